#pragma once
// A message box the host draws in its own window when the system's box cannot open
// (no zenity, no message-box service): a caption bar, the text wrapped in the box
// font (BoxFont.h) and the buttons of the box's kind, painted into a picture that
// the host shows over its frame. The host feeds it clicks and keys until it answers.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Surface.h"
#include "platform/Types.h"

class TDrawnMessageBox {
 public:
  struct TButton {
    TRect Rect;  // in the box
    int Answer = IDOK;
    const char* Label = "";
  };

  // Texts in GBK; flags as the host's MessageBox (MB_OK, MB_OKCANCEL, MB_YESNO).
  TDrawnMessageBox(const std::string& gbkText, const std::string& gbkCaption, int flags);

  int Width() const { return FWidth; }
  int Height() const { return FHeight; }
  const std::vector<TButton>& Buttons() const { return FButtons; }
  const std::vector<std::string>& Lines() const { return FLines; }

  // Paints the whole box into a surface of Width() x Height().
  void Paint(TDirectDrawSurface& surface) const;
  // The answer of the button at (x, y) of the box, or 0 when none is there.
  int AnswerAt(int x, int y) const;
  // Enter takes the first button, Escape the last (the cautious one).
  int AnswerForEnter() const { return FButtons.front().Answer; }
  int AnswerForEscape() const { return FButtons.back().Answer; }

  // The widest a line of text may run, and the most lines shown (the rest is cut
  // with a last line of "...").
  static constexpr int kTextWidth = 560;
  static constexpr int kMaxLines = 24;

  // The colours of the host's drawn dialogs (RGB565).
  static constexpr uint16_t kFace = 0xC618;     // light grey
  static constexpr uint16_t kFrame = 0x2104;    // near black
  static constexpr uint16_t kTitle = 0x0010;    // navy
  static constexpr uint16_t kTitleText = 0xFFFF;
  static constexpr uint16_t kText = 0x0000;
  static constexpr uint16_t kButtonFace = 0xE73C;

  // The pieces the host's other drawn dialogs share, all in the box font:
  // the width of a text, a text drawn at (x, y) from its top left, a paragraph cut
  // into lines no wider than a width between characters (never inside a double-byte
  // one), and a one-pixel frame.
  static int TextWidth(const std::string& text);
  static void DrawText(TDirectDrawSurface& surface, int x, int y, const std::string& text, uint16_t colour);
  static void Wrap(const std::string& paragraph, int width, std::vector<std::string>& lines);
  static void FrameRect(TDirectDrawSurface& surface, const TRect& r, uint16_t colour);

 private:

  std::string FCaption;
  std::vector<std::string> FLines;
  std::vector<TButton> FButtons;
  int FWidth = 0;
  int FHeight = 0;
  int FLineHeight = 0;
};
