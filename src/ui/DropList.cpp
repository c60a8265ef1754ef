#include "ui/DropList.h"

#include <algorithm>

#include "ui/WidgetPaint.h"
#include "ui/WindowLook.h"

namespace {
constexpr uint16_t kDropFrame = 0x8410;
constexpr uint16_t kDropBack = 0xFFFF;
constexpr uint16_t kDropRowBack = 0xEF7D;
}  // namespace

Twb_DropList::Twb_DropList(Twb_GrBasic* parent) : Twb_GrBasic(parent) {
  Visible = true;
  Enabled = true;
  Width = 120;
  Height = FBoxHeight;
  FontColor = kWindowText;
}

void Twb_DropList::SetItemIndex(int32_t index) {
  FIndex = index >= 0 && index < static_cast<int32_t>(Items.size()) ? index : -1;
}

std::string Twb_DropList::Text() const { return FIndex >= 0 ? Items[static_cast<size_t>(FIndex)] : std::string(); }

void Twb_DropList::SetBounds(int32_t left, int32_t top, int32_t width, int32_t height) {
  Twb_GrBasic::SetBounds(left, top, width, height);
  FBoxHeight = height;
}

void Twb_DropList::Close() {
  FOpen = false;
  Height = FBoxHeight;
}

void Twb_DropList::Paint() {
  IWidgetPaint& p = WidgetPaint();
  const TPoint o = ScreenOrigin();
  p.FillRect(TRect{o.X, o.Y, o.X + Width, o.Y + FBoxHeight}, kDropFrame);
  p.FillRect(TRect{o.X + 1, o.Y + 1, o.X + Width - 1, o.Y + FBoxHeight - 1}, kDropBack);
  p.DrawText(0, o.X + 3, o.Y + (FBoxHeight - 15) / 2, 1, Text(), 15, 0, 0, FontColor, 0);
  p.FillRect(TRect{o.X + Width - 14, o.Y + 6, o.X + Width - 4, o.Y + 10}, kDropFrame);
  if (!FOpen) return;
  for (size_t i = 0; i < Items.size(); ++i) {
    const int32_t y = o.Y + FBoxHeight + static_cast<int32_t>(i) * kRowHeight;
    p.FillRect(TRect{o.X, y, o.X + Width, y + kRowHeight},
               static_cast<int32_t>(i) == FIndex ? kDropFrame : kDropRowBack);
    p.DrawText(0, o.X + 3, y + 1, 1, Items[i], 15, 0, 0, FontColor, 0);
  }
}

void Twb_DropList::MouseDown(TShiftState, int, int y) {
  if (!Enabled) return;
  if (!FOpen) {
    FOpen = true;
    Height = FBoxHeight + static_cast<int32_t>(Items.size()) * kRowHeight;
    // Windows draw their children last to first: the first child is drawn last, so
    // the open entries lie over the controls beside the list.
    if (Parent) {
      auto& entries = Parent->Children.Entries;
      const int at = Parent->Children.IndexOf(this);
      if (at > 0) std::rotate(entries.begin(), entries.begin() + at, entries.begin() + at + 1);
    }
    return;
  }
  const int32_t row = (y - ScreenOrigin().Y - FBoxHeight) / kRowHeight;
  const bool onEntry = y - ScreenOrigin().Y >= FBoxHeight && row < static_cast<int32_t>(Items.size());
  Close();
  if (!onEntry || row == FIndex) return;
  FIndex = row;
  if (OnChange) OnChange();
}
