/*
 * Shows a long text in a scrolling field above two buttons, filling a fixed 800 x 600 picture. The
 * constructor wraps the text and fixes the layout; after that only the top line changes. Keys,
 * wheel turns and scroll bar clicks all go through ScrollBy, which keeps that line in range, so
 * Paint and Thumb can use it unchecked. Key and Click give an answer, or 0 while the dialog goes
 * on.
 */
#include "platform/DrawnTextDialog.h"

#include <algorithm>

#include "platform/BoxFont.h"
#include "platform/DrawnMessageBox.h"

namespace {

constexpr int kMargin = 6;
constexpr int kTextPad = 4;
constexpr int kButtonTop = 20;
constexpr int kDialogButtonHeight = 20;

constexpr uint16_t kFace = TDrawnMessageBox::kFace;
constexpr uint16_t kFrame = TDrawnMessageBox::kFrame;
constexpr uint16_t kTitle = TDrawnMessageBox::kTitle;
constexpr uint16_t kTitleText = TDrawnMessageBox::kTitleText;
constexpr uint16_t kText = TDrawnMessageBox::kText;
constexpr uint16_t kButtonFace = TDrawnMessageBox::kButtonFace;
constexpr uint16_t kField = 0xFFFF;
constexpr uint16_t kTrack = 0xDEFB;
constexpr uint16_t kThumb = 0x8410;

// A small triangle pointing up or down, centred in a square.
void Arrow(TDirectDrawSurface& s, const TRect& r, bool up, uint16_t colour) {
  // Row 0 is the tip, one pixel wide, and row 3 the base, seven wide; pointing down, the same rows
  // are laid from the bottom up.
  const int cx = (r.Left + r.Right) / 2, cy = (r.Top + r.Bottom) / 2;
  for (int row = 0; row < 4; ++row) {
    const int y = up ? cy - 2 + row : cy + 1 - row;
    s.FillRect(TRect{cx - row, y, cx + row + 1, y + 1}, colour);
  }
}

}  // namespace

TDrawnTextDialog::TDrawnTextDialog(const TTextDialog& dialog) : FDialog(dialog) {
  FLineHeight = BoxFont().Height() + 4;
  FTitleHeight = FLineHeight + 6;
  FField = TRect{kMargin, FTitleHeight + kMargin, kWidth - kMargin, kHeight - kPanelHeight};
  // The scroll bar is kept beside the text at all times so that the cut does not
  // depend on whether it shows.
  const int textWidth = FField.Width() - 2 - kScrollBarWidth - 2 * kTextPad;
  // The field runs from 6 to 794, so a line may take 788 - 2 - 16 - 8 = 762 pixels: less the
  // frame, the bar and the padding.
  for (const std::string& line : FDialog.Lines) TDrawnMessageBox::Wrap(line, textWidth, FLines);
  // With a font 16 pixels high a line takes 20 and the field is 479 high, which shows (479 - 2 -
  // 8) / 20 = 23 whole lines. At least one is counted, so that paging still moves.
  FVisible = std::max(1, (FField.Height() - 2 - 2 * kTextPad) / FLineHeight);
  const int panelTop = kHeight - kPanelHeight;
  FOk = Bounds(FDialog.OkLeft, panelTop + kButtonTop, 61, kDialogButtonHeight);
  FCancel = Bounds(FDialog.CancelLeft, panelTop + kButtonTop, 60, kDialogButtonHeight);
}

int TDrawnTextDialog::MaxTopLine() const { return std::max(0, static_cast<int>(FLines.size()) - FVisible); }

void TDrawnTextDialog::ScrollBy(int lines) { FTop = std::clamp(FTop + lines, 0, MaxTopLine()); }

int TDrawnTextDialog::Key(int vk) {
  switch (vk) {
    case VK_UP: ScrollBy(-1); break;
    case VK_DOWN: ScrollBy(1); break;
    case VK_PRIOR: ScrollBy(-FVisible); break;
    case VK_NEXT: ScrollBy(FVisible); break;
    // Moving by the greatest top line reaches the start from anywhere, and End reaches the last
    // page the same way.
    case VK_HOME: ScrollBy(-MaxTopLine()); break;
    case VK_END: ScrollBy(MaxTopLine()); break;
    case VK_ESCAPE: return IDCANCEL;
    default: break;
  }
  return 0;
}

TRect TDrawnTextDialog::UpArrow() const {
  // The arrows are squares set one pixel inside the field, so they leave its frame uncovered.
  return Bounds(FField.Right - 1 - kScrollBarWidth, FField.Top + 1, kScrollBarWidth, kScrollBarWidth);
}

TRect TDrawnTextDialog::DownArrow() const {
  return Bounds(FField.Right - 1 - kScrollBarWidth, FField.Bottom - 1 - kScrollBarWidth, kScrollBarWidth,
                kScrollBarWidth);
}

TRect TDrawnTextDialog::Track() const {
  return TRect{FField.Right - 1 - kScrollBarWidth, UpArrow().Bottom, FField.Right - 1, DownArrow().Top};
}

TRect TDrawnTextDialog::Thumb() const {
  // This test also keeps the division by MaxTopLine below from dividing by zero.
  if (!Scrolls()) return TRect{};
  const TRect track = Track();
  const int lines = static_cast<int>(FLines.size());
  const int length = std::max(8, track.Height() * FVisible / lines);
  const int top = track.Top + (track.Height() - length) * FTop / MaxTopLine();
  return TRect{track.Left, top, track.Right, top + length};
}

int TDrawnTextDialog::Click(int x, int y) {
  if (FOk.Contains(x, y)) return IDOK;
  if (FCancel.Contains(x, y)) return IDCANCEL;
  // Without scrolling no bar is painted, so clicks where it would stand do nothing.
  if (!Scrolls()) return 0;
  if (UpArrow().Contains(x, y)) {
    ScrollBy(-1);
  } else if (DownArrow().Contains(x, y)) {
    ScrollBy(1);
  } else if (Track().Contains(x, y)) {
    // The track pages towards the click, as a scroll bar's does.
    ScrollBy(y < Thumb().Top ? -FVisible : FVisible);
  }
  return 0;
}

void TDrawnTextDialog::Paint(TDirectDrawSurface& s) const {
  s.Fill(kFace);
  s.FillRect(TRect{0, 0, kWidth, FTitleHeight}, kTitle);
  TDrawnMessageBox::DrawText(s, kMargin + 2, (FTitleHeight - BoxFont().Height()) / 2, FDialog.Caption, kTitleText);

  s.FillRect(FField, kField);
  TDrawnMessageBox::FrameRect(s, FField, kFrame);
  // The end is held to the number of lines, as a short text does not fill the field.
  const int last = std::min(static_cast<int>(FLines.size()), FTop + FVisible);
  int y = FField.Top + 1 + kTextPad;
  for (int i = FTop; i < last; ++i, y += FLineHeight)
    TDrawnMessageBox::DrawText(s, FField.Left + 1 + kTextPad, y, FLines[static_cast<size_t>(i)], kText);

  if (Scrolls()) {
    s.FillRect(Track(), kTrack);
    // The thumb goes over the track, so it has to be painted after it.
    s.FillRect(Thumb(), kThumb);
    for (const TRect& r : {UpArrow(), DownArrow()}) {
      s.FillRect(r, kButtonFace);
      TDrawnMessageBox::FrameRect(s, r, kFrame);
    }
    Arrow(s, UpArrow(), true, kText);
    Arrow(s, DownArrow(), false, kText);
  }

  s.FillRect(TRect{0, kHeight - kPanelHeight, kWidth, kHeight - kPanelHeight + 1}, kFrame);
  TDrawnMessageBox::FrameRect(s, TRect{0, 0, kWidth, kHeight}, kFrame);
  const std::pair<const TRect*, const std::string*> buttons[] = {{&FOk, &FDialog.OkLabel},
                                                                 {&FCancel, &FDialog.CancelLabel}};
  for (const auto& [r, label] : buttons) {
    s.FillRect(*r, kButtonFace);
    TDrawnMessageBox::FrameRect(s, *r, kFrame);
    TDrawnMessageBox::DrawText(s, r->Left + (r->Width() - TDrawnMessageBox::TextWidth(*label)) / 2,
                               r->Top + (r->Height() - BoxFont().Height()) / 2, *label, kText);
  }
}
