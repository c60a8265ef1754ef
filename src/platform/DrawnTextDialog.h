#pragma once
// The host's own dialog of a long text and two buttons (TTextDialog), drawn in the
// box font over the whole 800 x 600 window: a caption bar, the text in a sunken
// field with a scroll bar of its own, and a panel of 89 pixels at the bottom holding
// the two buttons. Lines wider than the field go on in the next line, cut between
// characters. The host feeds it wheel turns, keys and clicks until a button answers;
// everything here works on plain pixels, so it runs without a window.
#include <string>
#include <vector>

#include "platform/Host.h"
#include "platform/Surface.h"
#include "platform/Types.h"

class TDrawnTextDialog {
 public:
  static constexpr int kWidth = 800;
  static constexpr int kHeight = 600;
  static constexpr int kPanelHeight = 89;
  static constexpr int kScrollBarWidth = 16;
  // Lines one wheel notch moves.
  static constexpr int kWheelLines = 3;

  explicit TDrawnTextDialog(const TTextDialog& dialog);

  // The text's lines as shown, after cutting the long ones (GBK).
  const std::vector<std::string>& Lines() const { return FLines; }
  int TopLine() const { return FTop; }
  int VisibleLines() const { return FVisible; }
  int MaxTopLine() const;
  // False when every line fits: no scroll bar shows and nothing scrolls.
  bool Scrolls() const { return MaxTopLine() > 0; }

  // Moves the text by lines (negative towards its start), held at both ends.
  void ScrollBy(int lines);
  // A wheel turn: positive notches move towards the start, as the wheel's away turn.
  void Wheel(int notches) { ScrollBy(-notches * kWheelLines); }
  // A key (VK_UP, VK_DOWN, VK_PRIOR, VK_NEXT, VK_HOME, VK_END scroll; VK_ESCAPE
  // declines): the answer, or 0.
  int Key(int vk);
  // A click at (x, y) of the dialog: the answer of the button there, or 0 after
  // scrolling by the scroll bar's arrows or its track.
  int Click(int x, int y);

  void Paint(TDirectDrawSurface& surface) const;

  // Where the parts stand, for the host's drawing and the tests.
  const TRect& OkButton() const { return FOk; }
  const TRect& CancelButton() const { return FCancel; }
  const TRect& TextField() const { return FField; }
  TRect UpArrow() const;
  TRect DownArrow() const;
  // The thumb within the track between the arrows (empty when nothing scrolls).
  TRect Thumb() const;

 private:
  TRect Track() const;

  TTextDialog FDialog;
  std::vector<std::string> FLines;
  TRect FField, FOk, FCancel;
  int FLineHeight = 0;
  int FTitleHeight = 0;
  int FVisible = 1;
  int FTop = 0;
};
