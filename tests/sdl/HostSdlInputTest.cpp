/*
 * Builds SDL events by hand and checks what the input layer makes of them, with no window or real
 * device involved. Two free functions, one for key codes and one for the shift state, are checked
 * on plain values. The remaining tests go through a fixture that feeds one event at a time to a
 * translator and returns the host events it produced. The translator remembers held modifiers,
 * held mouse buttons and the mouse position between events, so the order of calls within a test is
 * part of what is tested. Each test gets a fresh fixture and so starts with nothing held.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "platform/sdl/HostSdlInput.h"

namespace {

// One row of the key table: the symbol the layout gives the key, its physical place, the modifier
// state and the expected Windows key code. A Vk of 0 means the key has no Windows code here.
struct TKeyCase {
  SDL_Keycode Sym;
  SDL_Scancode Scan;
  uint16_t Mod;
  uint16_t Vk;
};

// The modifier matters for the keypad: with KMOD_NUM its 1 is VK_NUMPAD1, without it VK_END. Shift
// leaves a letter's code alone, as Windows letter codes are the capital's ASCII value either way.
// Left and right Shift, Ctrl and Alt each share one code, and so do the two Enter keys.
TEST(HostSdlInput, KeyTable) {
  const TKeyCase cases[] = {
      {SDLK_a, SDL_SCANCODE_A, 0, 'A'},
      {SDLK_z, SDL_SCANCODE_Z, KMOD_SHIFT, 'Z'},
      {SDLK_0, SDL_SCANCODE_0, 0, '0'},
      {SDLK_7, SDL_SCANCODE_7, 0, '7'},
      // A French layout: the key in the place of Q types 'a' and is A to Windows.
      {SDLK_a, SDL_SCANCODE_Q, 0, 'A'},
      // A layout without Latin letters falls back to the key's place.
      {0x0444, SDL_SCANCODE_A, 0, 'A'},
      {0x0431, SDL_SCANCODE_COMMA, 0, VK_OEM_COMMA},
      {SDLK_F1, SDL_SCANCODE_F1, 0, VK_F1},
      {SDLK_F12, SDL_SCANCODE_F12, 0, VK_F12},
      {SDLK_LEFT, SDL_SCANCODE_LEFT, 0, VK_LEFT},
      {SDLK_UP, SDL_SCANCODE_UP, 0, VK_UP},
      {SDLK_RIGHT, SDL_SCANCODE_RIGHT, 0, VK_RIGHT},
      {SDLK_DOWN, SDL_SCANCODE_DOWN, 0, VK_DOWN},
      {SDLK_HOME, SDL_SCANCODE_HOME, 0, VK_HOME},
      {SDLK_END, SDL_SCANCODE_END, 0, VK_END},
      {SDLK_PAGEUP, SDL_SCANCODE_PAGEUP, 0, VK_PRIOR},
      {SDLK_PAGEDOWN, SDL_SCANCODE_PAGEDOWN, 0, VK_NEXT},
      {SDLK_INSERT, SDL_SCANCODE_INSERT, 0, VK_INSERT},
      {SDLK_DELETE, SDL_SCANCODE_DELETE, 0, VK_DELETE},
      {SDLK_RETURN, SDL_SCANCODE_RETURN, 0, VK_RETURN},
      {SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER, 0, VK_RETURN},
      {SDLK_ESCAPE, SDL_SCANCODE_ESCAPE, 0, VK_ESCAPE},
      {SDLK_TAB, SDL_SCANCODE_TAB, 0, VK_TAB},
      {SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE, 0, VK_BACK},
      {SDLK_SPACE, SDL_SCANCODE_SPACE, 0, VK_SPACE},
      {SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT, VK_SHIFT},
      {SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KMOD_RSHIFT, VK_SHIFT},
      {SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL, VK_CONTROL},
      {SDLK_RCTRL, SDL_SCANCODE_RCTRL, KMOD_RCTRL, VK_CONTROL},
      {SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT, VK_MENU},
      {SDLK_RALT, SDL_SCANCODE_RALT, KMOD_RALT, VK_MENU},
      {SDLK_KP_1, SDL_SCANCODE_KP_1, KMOD_NUM, VK_NUMPAD1},
      {SDLK_KP_0, SDL_SCANCODE_KP_0, KMOD_NUM, VK_NUMPAD0},
      {SDLK_KP_9, SDL_SCANCODE_KP_9, KMOD_NUM, VK_NUMPAD9},
      {SDLK_KP_1, SDL_SCANCODE_KP_1, 0, VK_END},
      {SDLK_KP_8, SDL_SCANCODE_KP_8, 0, VK_UP},
      {SDLK_KP_5, SDL_SCANCODE_KP_5, 0, VK_CLEAR},
      {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, KMOD_NUM, VK_DECIMAL},
      {SDLK_KP_PERIOD, SDL_SCANCODE_KP_PERIOD, 0, VK_DELETE},
      {SDLK_KP_PLUS, SDL_SCANCODE_KP_PLUS, 0, VK_ADD},
      {SDLK_KP_MINUS, SDL_SCANCODE_KP_MINUS, 0, VK_SUBTRACT},
      {SDLK_KP_MULTIPLY, SDL_SCANCODE_KP_MULTIPLY, 0, VK_MULTIPLY},
      {SDLK_KP_DIVIDE, SDL_SCANCODE_KP_DIVIDE, 0, VK_DIVIDE},
      {SDLK_SEMICOLON, SDL_SCANCODE_SEMICOLON, 0, VK_OEM_1},
      {SDLK_EQUALS, SDL_SCANCODE_EQUALS, 0, VK_OEM_PLUS},
      {SDLK_COMMA, SDL_SCANCODE_COMMA, 0, VK_OEM_COMMA},
      {SDLK_MINUS, SDL_SCANCODE_MINUS, 0, VK_OEM_MINUS},
      {SDLK_PERIOD, SDL_SCANCODE_PERIOD, 0, VK_OEM_PERIOD},
      {SDLK_SLASH, SDL_SCANCODE_SLASH, 0, VK_OEM_2},
      {SDLK_BACKQUOTE, SDL_SCANCODE_GRAVE, 0, VK_OEM_3},
      {SDLK_LEFTBRACKET, SDL_SCANCODE_LEFTBRACKET, 0, VK_OEM_4},
      {SDLK_BACKSLASH, SDL_SCANCODE_BACKSLASH, 0, VK_OEM_5},
      {SDLK_RIGHTBRACKET, SDL_SCANCODE_RIGHTBRACKET, 0, VK_OEM_6},
      {SDLK_QUOTE, SDL_SCANCODE_APOSTROPHE, 0, VK_OEM_7},
      {SDLK_CAPSLOCK, SDL_SCANCODE_CAPSLOCK, 0, VK_CAPITAL},
      {SDLK_PRINTSCREEN, SDL_SCANCODE_PRINTSCREEN, 0, VK_SNAPSHOT},
      {SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP, 0, 0},
  };
  // EXPECT lets the loop go on after a wrong row, so one run shows all of them; the symbol and
  // scancode tell which row it was.
  for (const TKeyCase& c : cases)
    EXPECT_EQ(SdlKeyToVirtualKey(c.Sym, c.Scan, c.Mod), c.Vk) << "sym " << c.Sym << " scancode " << c.Scan;
}

// The first argument holds SDL's keyboard modifiers, the second its mouse button mask. Left and
// right keys fold into one flag, while Num Lock, Caps Lock and the X1 button add nothing to the
// result.
TEST(HostSdlInput, ShiftState) {
  EXPECT_EQ(SdlShiftState(0, 0), 0);
  EXPECT_EQ(SdlShiftState(KMOD_RSHIFT | KMOD_LCTRL, 0), ssShift | ssCtrl);
  EXPECT_EQ(SdlShiftState(KMOD_RALT | KMOD_NUM | KMOD_CAPS, 0), ssAlt);
  EXPECT_EQ(SdlShiftState(0, SDL_BUTTON_LMASK | SDL_BUTTON_MMASK), ssLeft | ssMiddle);
  EXPECT_EQ(SdlShiftState(0, SDL_BUTTON_RMASK | SDL_BUTTON_X1MASK), ssRight);
}

class Translator : public ::testing::Test {
 protected:
  // Stands in for the code page conversion: one Chinese character becomes its two
  // GBK bytes, everything else passes.
  TSdlInputTranslator FInput{[](std::string_view utf8) {
    std::string out;
    // The loop header has no increment because each branch advances by what it consumed: three
    // UTF-8 bytes for the known character, one byte otherwise. Near the end substr returns fewer
    // than three bytes, which simply fails the comparison.
    for (size_t i = 0; i < utf8.size();) {
      if (utf8.substr(i, 3) == "\xE4\xB8\xAD") {
        out += "\xD6\xD0";
        i += 3;
      } else {
        out += utf8[i++];
      }
    }
    return out;
  }};
  std::deque<THostEvent> FOut;

  // Clears the queue first, so the result holds what this one event produced. Returning a copy
  // keeps an earlier result usable after the next call.
  std::vector<THostEvent> Feed(const SDL_Event& e) {
    FOut.clear();
    FInput.Translate(e, FOut);
    return std::vector<THostEvent>(FOut.begin(), FOut.end());
  }
  // The modifier state travels in the event itself, as SDL reports it, so a test must pass mod for
  // a key that is meant to be combined with Alt or Ctrl.
  std::vector<THostEvent> Key(Uint32 type, SDL_Keycode sym, SDL_Scancode scan, uint16_t mod = 0) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = sym;
    e.key.keysym.scancode = scan;
    e.key.keysym.mod = mod;
    return Feed(e);
  }
  // clicks is SDL's running count for presses in quick succession: 1 for a single click, 2 for the
  // second press of a double click.
  std::vector<THostEvent> Button(Uint32 type, uint8_t button, int x, int y, uint8_t clicks = 1) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    e.button.clicks = clicks;
    return Feed(e);
  }
  std::vector<THostEvent> Window(SDL_WindowEventID id) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = id;
    return Feed(e);
  }
};

// Reduces events to their kinds, so one comparison checks their number and their order together.
std::vector<THostEventKind> Kinds(const std::vector<THostEvent>& evs) {
  std::vector<THostEventKind> k;
  for (const auto& e : evs) k.push_back(e.Kind);
  return k;
}

TEST_F(Translator, TextArrivesOneCodePageByteAtATime) {
  SDL_Event e{};
  e.type = SDL_TEXTINPUT;
  // The literal is split before the a because a hex escape takes in every hex digit that follows,
  // and a is one.
  std::strcpy(e.text.text, "\xE4\xB8\xAD" "a");
  const auto evs = Feed(e);
  // Two GBK bytes for the Chinese character and one for the letter. ASSERT stops the test here on
  // a wrong count, before the indexing below.
  ASSERT_EQ(evs.size(), 3u);
  for (const auto& ev : evs) EXPECT_EQ(ev.Kind, THostEventKind::KeyPress);
  EXPECT_EQ(evs[0].Char, 0xD6);
  EXPECT_EQ(evs[1].Char, 0xD0);
  EXPECT_EQ(evs[2].Char, 'a');
}

TEST_F(Translator, KeysWithCharacterMessagesAsOnWindows) {
  auto evs = Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN);
  ASSERT_EQ(Kinds(evs), (std::vector{THostEventKind::KeyDown, THostEventKind::KeyPress}));
  EXPECT_EQ(evs[0].Key, VK_RETURN);
  EXPECT_EQ(evs[1].Char, 13);
  EXPECT_EQ(Key(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE)[1].Char, 8);
  EXPECT_EQ(Key(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE)[1].Char, 27);
  // Letters type through text input, not through the key.
  EXPECT_EQ(Kinds(Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A)), (std::vector{THostEventKind::KeyDown}));
  // With Alt held, Return gives its key-down but no character.
  EXPECT_EQ(Kinds(Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN, KMOD_LALT)),
            (std::vector{THostEventKind::KeyDown}));
  evs = Key(SDL_KEYUP, SDLK_RETURN, SDL_SCANCODE_RETURN);
  ASSERT_EQ(Kinds(evs), (std::vector{THostEventKind::KeyUp}));
  EXPECT_EQ(evs[0].Key, VK_RETURN);
  // A key whose code is 0 in the table produces no event at all, not a key-down with code 0.
  EXPECT_TRUE(Key(SDL_KEYDOWN, SDLK_VOLUMEUP, SDL_SCANCODE_VOLUMEUP).empty());
}

TEST_F(Translator, KeyShiftStateIncludesTheModifierJustPressed) {
  const auto evs = Key(SDL_KEYDOWN, SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL);
  ASSERT_EQ(evs.size(), 1u);
  EXPECT_EQ(evs[0].Key, VK_CONTROL);
  EXPECT_EQ(evs[0].Shift, ssCtrl);
  // A later mouse press carries the held modifier too.
  const auto press = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 5, 6);
  // SDL's button event has no modifier field, so Ctrl can come only from what the translator kept
  // of the key event before.
  EXPECT_EQ(press[0].Shift, ssCtrl | ssRight);
}

TEST_F(Translator, MouseButtonsPositionsAndDoubleClicks) {
  auto evs = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20);
  ASSERT_EQ(Kinds(evs), (std::vector{THostEventKind::MouseDown}));
  EXPECT_EQ(evs[0].Button, TMouseButton::mbLeft);
  // The state on a press already includes the button going down; on the release below it no longer
  // does.
  EXPECT_EQ(evs[0].Shift, ssLeft);
  EXPECT_EQ(evs[0].X, 10);
  EXPECT_EQ(evs[0].Y, 20);
  evs = Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 10, 20);
  EXPECT_EQ(evs[0].Kind, THostEventKind::MouseUp);
  EXPECT_EQ(evs[0].Shift, 0);

  evs = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 11, 21, 2);
  // The second press is still reported as a press, now flagged ssDouble, and the DblClick follows
  // it.
  ASSERT_EQ(Kinds(evs), (std::vector{THostEventKind::MouseDown, THostEventKind::DblClick}));
  EXPECT_EQ(evs[0].Shift, ssLeft | ssDouble);
  // A third click in a row is a plain press again.
  Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 11, 21, 2);
  EXPECT_EQ(Kinds(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 11, 21, 3)), (std::vector{THostEventKind::MouseDown}));

  // Positions outside the picture are pulled to its edge: x -40 becomes 0 and y 9000 becomes 599.
  // The stored mouse position is the clamped one.
  evs = Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_MIDDLE, -40, 9000);
  EXPECT_EQ(evs[0].Button, TMouseButton::mbMiddle);
  EXPECT_EQ(evs[0].X, 0);
  EXPECT_EQ(evs[0].Y, 599);
  EXPECT_EQ(FInput.MousePosition(), (TPoint{0, 599}));
  EXPECT_TRUE(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 1, 1).empty());

  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  motion.motion.x = 799;
  motion.motion.y = 300;
  evs = Feed(motion);
  ASSERT_EQ(Kinds(evs), (std::vector{THostEventKind::MouseMove}));
  EXPECT_EQ(evs[0].X, 799);
  // Left is still held from the third click and middle from the press after it, as neither was
  // released. ssDouble belonged to the one press and is gone. A release added above would change
  // this expectation.
  EXPECT_EQ(evs[0].Shift, ssLeft | ssMiddle);
}

TEST_F(Translator, FocusAndQuit) {
  // Leaves the left button held. No release is fed afterwards, so the empty shift state at the end
  // shows that the focus change cleared it.
  Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 1, 1);
  EXPECT_EQ(Kinds(Window(SDL_WINDOWEVENT_FOCUS_LOST)), (std::vector{THostEventKind::Deactivate}));
  EXPECT_EQ(Kinds(Window(SDL_WINDOWEVENT_FOCUS_GAINED)), (std::vector{THostEventKind::Activate}));
  // The button released while we had no focus is no longer held.
  SDL_Event motion{};
  motion.type = SDL_MOUSEMOTION;
  EXPECT_EQ(Feed(motion)[0].Shift, 0);
  // Window events other than the focus changes, such as a move, yield nothing.
  EXPECT_TRUE(Window(SDL_WINDOWEVENT_MOVED).empty());
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(Kinds(Feed(quit)), (std::vector{THostEventKind::Quit}));
}

}  // namespace
