#pragma once
// SDL input in the client's terms: keys as Windows virtual-key numbers with shift
// states, typed text as single bytes of the client's code page, mouse presses with
// double clicks, focus changes as activation. Kept apart from the window so that the
// translation is a plain function of SDL events.
#include <SDL.h>

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "platform/Host.h"

// The virtual-key number of a key, 0 for keys the client has no number for. The
// keycode (the layout's meaning) decides letters, digits and punctuation; the
// scancode (the key's place) decides the rest and stands in for layouts whose
// letters are not Latin. Keypad digits follow Num Lock.
uint16_t SdlKeyToVirtualKey(SDL_Keycode sym, SDL_Scancode scancode, uint16_t mod);

// Shift, Alt and Ctrl from SDL's modifier bits, mouse buttons from SDL's button mask.
TShiftState SdlShiftState(uint16_t mod, uint32_t buttonMask);

class TSdlInputTranslator {
 public:
  // Converts typed UTF-8 text into the client's code page.
  using TTextConverter = std::function<std::string(std::string_view)>;
  explicit TSdlInputTranslator(TTextConverter toClientText) : FToClientText(std::move(toClientText)) {}

  // Mouse positions are clamped into a frame of this size.
  void SetFrameSize(int width, int height) {
    FFrameW = width;
    FFrameH = height;
  }
  // Appends the events one SDL event means for the client (often none, sometimes
  // several: text arrives byte by byte, a double click follows its press).
  void Translate(const SDL_Event& e, std::deque<THostEvent>& out);
  TPoint MousePosition() const { return FMouse; }

 private:
  TPoint FramePoint(int x, int y) const;
  THostEvent Make(THostEventKind kind) const;

  TTextConverter FToClientText;
  int FFrameW = 800;
  int FFrameH = 600;
  uint16_t FMod = 0;        // modifiers as of the last key event
  uint32_t FButtons = 0;    // SDL button mask of the buttons held
  TPoint FMouse{};
};
