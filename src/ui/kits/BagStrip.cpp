/*
 * Builds the section tabs and scroll bars of a bag strip under a given parent and fits a bar to
 * the rows in use. The Make functions return the widgets already placed; FitBagStripRows works on
 * the shared bar and on row arrays that the caller keeps, with entries 1 to 4 for the sections and
 * entry 0 left alone.
 */
#include "ui/kits/BagStrip.h"

#include <algorithm>

#include "ui/Ozm_ScrollBar.h"
#include "ui/ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr int32_t kBagStripHeight = 166, kBagStripArrow = 20;
}  // namespace

std::array<Twb_TabButton*, 4> MakeBagSectionTabs(Twb_GrBasic* Parent, int32_t X0, int32_t Y,
                                                  const std::function<std::string(const std::string&)>& Key,
                                                  const std::function<void(int32_t)>& OnTab) {
  std::array<Twb_TabButton*, 4> tabs{};
  for (int32_t t = 1; t <= 4; ++t) {
    auto* b = new Twb_TabButton(Parent);
    b->SetBounds(X0 + 50 * t, Y, 56, 20);
    SetButtonPicture(*b, Key("tab00" + std::to_string(t)));
    b->Tag = t;
    // OnTab is copied into the handler, because the reference ends with this call while the button
    // lives on.
    b->OnPress = [OnTab, t](TShiftState, int) { OnTab(t); };
    tabs[static_cast<size_t>(t - 1)] = b;
  }
  return tabs;
}

Twb_ScrollBar* MakeBagStripScrollBar(Twb_GrBasic* Parent, int32_t X, int32_t Y) {
  auto* bar = new Twb_ScrollBar(Parent);
  bar->SetLook({.Up = "scr001", .Down = "scr002", .Thumb = "scr003", .ArrowWidth = 26, .ArrowHeight = kBagStripArrow,
                .TrackWidth = 26, .ThumbWidth = 26, .ThumbHeight = kBagStripArrow});
  bar->SetBounds(X, Y, 26, kBagStripHeight);
  // The way between the two arrows: 166 - 2 * 20 = 126.
  bar->TrackLength = kBagStripHeight - 2 * kBagStripArrow;
  return bar;
}

TOzm_ScrollBar* MakeBagStripOzmScrollBar(Twb_GrBasic* Parent, int32_t X, int32_t Y) {
  auto* bar = new TOzm_ScrollBar(Parent);
  bar->TrackPicture = -1;
  bar->SetUpButtonPicture("scr001");
  bar->SetDownButtonPicture("scr002");
  bar->SetThumbPicture("scr003");
  bar->SetBounds(X, Y, 26, kBagStripHeight);
  bar->SetUpButtonBounds(X + 2, Y, 22, kBagStripArrow);
  bar->SetDownButtonBounds(X + 2, Y + kBagStripHeight - kBagStripArrow, 22, kBagStripArrow);
  bar->SetThumbBounds(X + 2, Y + 22, 22, kBagStripArrow);
  bar->PageRows = 1;
  bar->SetVisible(true);
  return bar;
}

void FitBagStripRows(TOzm_ScrollBar& Bar, const std::array<int32_t, 5>& Used, int32_t Columns, int32_t Tab,
                     std::array<int32_t, 5>& FirstRow, std::array<int32_t, 5>& LastRow) {
  for (size_t s = 1; s <= 4; ++s) {
    // Rounds up to whole rows: 13 entries at 6 a row give (13 + 5) / 6 - 1 = 2, and an empty
    // section gives -1, raised to 0. Columns must not be zero.
    LastRow[s] = std::max((Used[s] + Columns - 1) / Columns - 1, 0);
    FirstRow[s] = std::clamp(FirstRow[s], 0, LastRow[s]);
  }
  Bar.SetCount(LastRow[static_cast<size_t>(Tab)] + 1);
  Bar.FirstRow = FirstRow[static_cast<size_t>(Tab)];
  // Comes last, once the bar has its new count and first row.
  Bar.PlaceThumb();
}
