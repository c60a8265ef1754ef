/*
 * Turns SDL keyboard, text, mouse, focus and quit events into the host's own events, which
 * Translate appends to the caller's queue. A key is looked up on the keypad first, then by the
 * character it types, then by its place on the keyboard, and 0 from one lookup passes it on to the
 * next. The translator remembers the modifiers, held buttons and last mouse position between
 * calls, and Make stamps them on the events it builds. So Translate has to update that state
 * before it calls Make, and SDL events have to be fed in the order they arrived.
 */
#include "platform/sdl/HostSdlInput.h"

#include <algorithm>

namespace {

// Returns 0 for a key outside the keypad, which sends SdlKeyToVirtualKey on to its next lookup.
// Num Lock matters only to the digits and the period; the operators and Enter give the same code
// either way.
uint16_t KeypadKey(SDL_Scancode sc, bool numLock) {
  // Without Num Lock the keypad is a second set of cursor keys.
  switch (sc) {
    case SDL_SCANCODE_KP_0: return numLock ? VK_NUMPAD0 : VK_INSERT;
    case SDL_SCANCODE_KP_1: return numLock ? VK_NUMPAD1 : VK_END;
    case SDL_SCANCODE_KP_2: return numLock ? VK_NUMPAD2 : VK_DOWN;
    case SDL_SCANCODE_KP_3: return numLock ? VK_NUMPAD3 : VK_NEXT;
    case SDL_SCANCODE_KP_4: return numLock ? VK_NUMPAD4 : VK_LEFT;
    case SDL_SCANCODE_KP_5: return numLock ? VK_NUMPAD5 : VK_CLEAR;
    case SDL_SCANCODE_KP_6: return numLock ? VK_NUMPAD6 : VK_RIGHT;
    case SDL_SCANCODE_KP_7: return numLock ? VK_NUMPAD7 : VK_HOME;
    case SDL_SCANCODE_KP_8: return numLock ? VK_NUMPAD8 : VK_UP;
    case SDL_SCANCODE_KP_9: return numLock ? VK_NUMPAD9 : VK_PRIOR;
    case SDL_SCANCODE_KP_PERIOD: return numLock ? VK_DECIMAL : VK_DELETE;
    case SDL_SCANCODE_KP_MULTIPLY: return VK_MULTIPLY;
    case SDL_SCANCODE_KP_PLUS: return VK_ADD;
    case SDL_SCANCODE_KP_MINUS: return VK_SUBTRACT;
    case SDL_SCANCODE_KP_DIVIDE: return VK_DIVIDE;
    case SDL_SCANCODE_KP_ENTER: return VK_RETURN;
    default: return 0;
  }
}

// Letters, digits and the punctuation keys of a US layout, by the character a key types.
uint16_t CharacterKey(SDL_Keycode sym) {
  // Virtual key codes of letters are the ASCII capitals, while SDL's letter keycodes are the small
  // letters: SDLK_c is 2 past SDLK_a and gives 'A' + 2 = 'C'.
  if (sym >= SDLK_a && sym <= SDLK_z) return static_cast<uint16_t>('A' + (sym - SDLK_a));
  if (sym >= SDLK_0 && sym <= SDLK_9) return static_cast<uint16_t>('0' + (sym - SDLK_0));
  switch (sym) {
    case SDLK_SEMICOLON: return VK_OEM_1;
    case SDLK_EQUALS: return VK_OEM_PLUS;
    case SDLK_COMMA: return VK_OEM_COMMA;
    case SDLK_MINUS: return VK_OEM_MINUS;
    case SDLK_PERIOD: return VK_OEM_PERIOD;
    case SDLK_SLASH: return VK_OEM_2;
    case SDLK_BACKQUOTE: return VK_OEM_3;
    case SDLK_LEFTBRACKET: return VK_OEM_4;
    case SDLK_BACKSLASH: return VK_OEM_5;
    case SDLK_RIGHTBRACKET: return VK_OEM_6;
    case SDLK_QUOTE: return VK_OEM_7;
    default: return 0;
  }
}

// Goes by the key's position, whatever the layout prints on it. It serves the keys that type no
// character known to CharacterKey, and also letters, digits and punctuation on layouts where those
// positions type something else.
uint16_t PlaceKey(SDL_Scancode sc) {
  if (sc >= SDL_SCANCODE_A && sc <= SDL_SCANCODE_Z) return static_cast<uint16_t>('A' + (sc - SDL_SCANCODE_A));
  // SDL's scancodes run 1 to 9 with 0 after 9, so the zero can't join this range and has its own
  // case below.
  if (sc >= SDL_SCANCODE_1 && sc <= SDL_SCANCODE_9) return static_cast<uint16_t>('1' + (sc - SDL_SCANCODE_1));
  if (sc >= SDL_SCANCODE_F1 && sc <= SDL_SCANCODE_F12) return static_cast<uint16_t>(VK_F1 + (sc - SDL_SCANCODE_F1));
  switch (sc) {
    case SDL_SCANCODE_0: return '0';
    case SDL_SCANCODE_RETURN: return VK_RETURN;
    case SDL_SCANCODE_ESCAPE: return VK_ESCAPE;
    case SDL_SCANCODE_BACKSPACE: return VK_BACK;
    case SDL_SCANCODE_TAB: return VK_TAB;
    case SDL_SCANCODE_SPACE: return VK_SPACE;
    case SDL_SCANCODE_LEFT: return VK_LEFT;
    case SDL_SCANCODE_RIGHT: return VK_RIGHT;
    case SDL_SCANCODE_UP: return VK_UP;
    case SDL_SCANCODE_DOWN: return VK_DOWN;
    case SDL_SCANCODE_HOME: return VK_HOME;
    case SDL_SCANCODE_END: return VK_END;
    case SDL_SCANCODE_PAGEUP: return VK_PRIOR;
    case SDL_SCANCODE_PAGEDOWN: return VK_NEXT;
    case SDL_SCANCODE_INSERT: return VK_INSERT;
    case SDL_SCANCODE_DELETE: return VK_DELETE;
    // The client asks for Shift, Ctrl and Alt, not for their left or right key.
    case SDL_SCANCODE_LSHIFT: case SDL_SCANCODE_RSHIFT: return VK_SHIFT;
    case SDL_SCANCODE_LCTRL: case SDL_SCANCODE_RCTRL: return VK_CONTROL;
    case SDL_SCANCODE_LALT: case SDL_SCANCODE_RALT: return VK_MENU;
    case SDL_SCANCODE_LGUI: return VK_LWIN;
    case SDL_SCANCODE_RGUI: return VK_RWIN;
    case SDL_SCANCODE_APPLICATION: return VK_APPS;
    case SDL_SCANCODE_CAPSLOCK: return VK_CAPITAL;
    case SDL_SCANCODE_NUMLOCKCLEAR: return VK_NUMLOCK;
    case SDL_SCANCODE_SCROLLLOCK: return VK_SCROLL;
    case SDL_SCANCODE_PAUSE: return VK_PAUSE;
    case SDL_SCANCODE_PRINTSCREEN: return VK_SNAPSHOT;
    case SDL_SCANCODE_SEMICOLON: return VK_OEM_1;
    case SDL_SCANCODE_EQUALS: return VK_OEM_PLUS;
    case SDL_SCANCODE_COMMA: return VK_OEM_COMMA;
    case SDL_SCANCODE_MINUS: return VK_OEM_MINUS;
    case SDL_SCANCODE_PERIOD: return VK_OEM_PERIOD;
    case SDL_SCANCODE_SLASH: return VK_OEM_2;
    case SDL_SCANCODE_GRAVE: return VK_OEM_3;
    case SDL_SCANCODE_LEFTBRACKET: return VK_OEM_4;
    case SDL_SCANCODE_BACKSLASH: return VK_OEM_5;
    case SDL_SCANCODE_RIGHTBRACKET: return VK_OEM_6;
    case SDL_SCANCODE_APOSTROPHE: return VK_OEM_7;
    default: return 0;
  }
}

// The control character that follows these keys as a character of its own (editors
// ignore it, but it arrives).
uint8_t ControlCharacter(uint16_t vk) {
  switch (vk) {
    case VK_BACK: return 8;
    case VK_TAB: return 9;
    case VK_RETURN: return 13;
    case VK_ESCAPE: return 27;
    default: return 0;
  }
}

// Translate lets only the left, right and middle buttons through, so the default stands for the
// left one.
TMouseButton ButtonOf(uint8_t sdlButton) {
  switch (sdlButton) {
    case SDL_BUTTON_RIGHT: return TMouseButton::mbRight;
    case SDL_BUTTON_MIDDLE: return TMouseButton::mbMiddle;
    default: return TMouseButton::mbLeft;
  }
}

}  // namespace

// The character goes before the place so that letters follow the layout: on a French keyboard the
// key at the US Q position types a and gives 'A'. The key at the 1 position types & there, which
// CharacterKey doesn't know, so PlaceKey gives '1'. A result of 0 means the key has no virtual
// key.
uint16_t SdlKeyToVirtualKey(SDL_Keycode sym, SDL_Scancode scancode, uint16_t mod) {
  if (const uint16_t keypad = KeypadKey(scancode, (mod & KMOD_NUM) != 0)) return keypad;
  if (const uint16_t byChar = CharacterKey(sym)) return byChar;
  return PlaceKey(scancode);
}

TShiftState SdlShiftState(uint16_t mod, uint32_t buttonMask) {
  TShiftState s = 0;
  if (mod & KMOD_SHIFT) s |= ssShift;
  if (mod & KMOD_ALT) s |= ssAlt;
  if (mod & KMOD_CTRL) s |= ssCtrl;
  if (buttonMask & SDL_BUTTON_LMASK) s |= ssLeft;
  if (buttonMask & SDL_BUTTON_RMASK) s |= ssRight;
  if (buttonMask & SDL_BUTTON_MMASK) s |= ssMiddle;
  return s;
}

// With an 800x600 frame, x = -5 becomes 0 and x = 812 becomes 799. The inner max keeps the upper
// bound from falling below 0 while the frame size is 0, as std::clamp needs ordered bounds.
TPoint TSdlInputTranslator::FramePoint(int x, int y) const {
  // Outside the letterboxed frame SDL reports positions past its edges.
  return TPoint{std::clamp(x, 0, std::max(FFrameW - 1, 0)), std::clamp(y, 0, std::max(FFrameH - 1, 0))};
}

THostEvent TSdlInputTranslator::Make(THostEventKind kind) const {
  THostEvent ev;
  ev.Kind = kind;
  ev.Shift = SdlShiftState(FMod, FButtons);
  ev.X = FMouse.X;
  ev.Y = FMouse.Y;
  return ev;
}

void TSdlInputTranslator::Translate(const SDL_Event& e, std::deque<THostEvent>& out) {
  switch (e.type) {
    case SDL_QUIT:
      out.push_back(Make(THostEventKind::Quit));
      break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        out.push_back(Make(THostEventKind::Activate));
      } else if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        // Releases that happen elsewhere never reach us.
        FButtons = 0;
        // Both are cleared before Make, so the Deactivate event already reports nothing held.
        FMod = 0;
        out.push_back(Make(THostEventKind::Deactivate));
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Stored even when the key maps to nothing, because later mouse events take their modifiers
      // from here.
      FMod = e.key.keysym.mod;
      const uint16_t vk = SdlKeyToVirtualKey(e.key.keysym.sym, e.key.keysym.scancode, e.key.keysym.mod);
      if (vk == 0) break;
      THostEvent ev = Make(e.type == SDL_KEYDOWN ? THostEventKind::KeyDown : THostEventKind::KeyUp);
      ev.Key = vk;
      out.push_back(ev);
      // Enter gives KeyDown with VK_RETURN and then KeyPress with 13; with Ctrl or Alt held, only
      // the KeyDown. Printable characters come through SDL_TEXTINPUT instead.
      if (e.type == SDL_KEYDOWN && !(FMod & (KMOD_ALT | KMOD_CTRL)))
        if (const uint8_t ch = ControlCharacter(vk)) {
          THostEvent press = Make(THostEventKind::KeyPress);
          press.Char = ch;
          out.push_back(press);
        }
      break;
    }
    case SDL_TEXTINPUT: {
      // Each byte of the converted text becomes its own KeyPress, so a Chinese character in GBK
      // arrives as two in a row, lead byte first.
      const std::string bytes = FToClientText ? FToClientText(e.text.text) : std::string(e.text.text);
      for (const char c : bytes) {
        THostEvent press = Make(THostEventKind::KeyPress);
        press.Char = static_cast<uint8_t>(c);
        out.push_back(press);
      }
      break;
    }
    case SDL_MOUSEMOTION:
      FMouse = FramePoint(e.motion.x, e.motion.y);
      out.push_back(Make(THostEventKind::MouseMove));
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const uint8_t b = e.button.button;
      // Leaves before the position and held buttons change, so side buttons have no effect.
      if (b != SDL_BUTTON_LEFT && b != SDL_BUTTON_RIGHT && b != SDL_BUTTON_MIDDLE) break;
      FMouse = FramePoint(e.button.x, e.button.y);
      const bool down = e.type == SDL_MOUSEBUTTONDOWN;
      // A press counts itself among the held buttons, a release no longer does.
      if (down)
        FButtons |= SDL_BUTTON(b);
      else
        FButtons &= ~SDL_BUTTON(b);
      THostEvent ev = Make(down ? THostEventKind::MouseDown : THostEventKind::MouseUp);
      ev.Button = ButtonOf(b);
      // SDL counts clicks in a quick series: the 2nd and 4th press are double clicks, the 1st and
      // 3rd are not. The lower bound rules out a count of 0, which is even too.
      const bool doubleClick = down && e.button.clicks >= 2 && e.button.clicks % 2 == 0;
      if (doubleClick) ev.Shift |= ssDouble;
      out.push_back(ev);
      // Follows its MouseDown in the queue. Make works out Shift afresh, so ssDouble marks only
      // the MouseDown.
      if (doubleClick) out.push_back(Make(THostEventKind::DblClick));
      break;
    }
    default:
      break;
  }
}
