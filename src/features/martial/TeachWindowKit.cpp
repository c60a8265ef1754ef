/*
 * Holds the parts that the teaching windows draw and hit-test alike, so that a row painted by
 * ListRow at kRowTop + kRowStep * r is the same row RowAt finds under the mouse. The functions
 * keep no state: callers of the text functions pass screen positions, while RowAt takes a Y
 * already relative to the window.
 */
#include "features/martial/TeachWindowKit.h"

#include <cstdio>

#include "ui/GrBasic.h"
#include "ui/Ozm_ScrollBar.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"

namespace teach_kit {

TOzm_ScrollBar* MakeListBar(Twb_GrBasic* Window, int32_t X) {
  constexpr int32_t kBarTop = 169, kBarHeight = 148;
  auto* bar = new TOzm_ScrollBar(Window);
  bar->SetBounds(X, kBarTop, 27, kBarHeight);
  bar->SetUpButtonPicture("scr001");
  bar->SetUpButtonBounds(static_cast<uint16_t>(X + 4), kBarTop + 2, 18, 20);
  bar->SetDownButtonPicture("scr002");
  bar->SetDownButtonBounds(static_cast<uint16_t>(X + 4), kBarTop + kBarHeight - 22, 18, 20);
  bar->SetThumbPicture("scr003");
  bar->SetThumbBounds(static_cast<uint16_t>(X + 1), kBarTop + 24, 24, 20);
  // The thumb stops 8 pixels short of the down arrow's top.
  bar->Thumb->SetMaxPos(kBarTop + kBarHeight - 22 - 20 - 8);
  bar->TrackPicture = -1;
  bar->PageRows = 7;
  bar->SetVisible(true);
  return bar;
}

std::string Row(const std::string& Name, int32_t Level) {
  char buf[64];
  // A 10-byte name gets 18 spaces and level 7 becomes two spaces and a 7, 31 bytes in all. Padding
  // counts bytes, not characters.
  std::snprintf(buf, sizeof buf, "%-28s%3s", Name.c_str(), std::to_string(Level).c_str());
  return buf;
}

// Y 201 to 216 is row 0, 217 to 221 falls in the gap and gives -1, and 222 starts row 1.
int RowAt(int32_t Y) {
  for (int r = 0; r < 7; ++r)
    if (Y >= kRowTop + kRowStep * r && Y < kRowTop + kRowStep * r + kRowHeight) return r;
  return -1;
}

void Text(int32_t X, int32_t Y, const std::string& S, uint16_t Colour, int32_t Wrap) {
  WidgetPaint().DrawText(0, X, Y, 1, S, 16, Wrap, 0, Colour, 0);
}

void ListRow(int32_t X, int32_t Y, const std::string& S, bool Lit) {
  if (Lit)
    WidgetPaint().DrawText(0, X, Y, 0, S, 16, kRowWidth, kRed, kYellow, 0);
  else
    WidgetPaint().DrawText(0, X, Y, 1, S, 16, kRowWidth, 0, kWhite, 0);
}

}  // namespace teach_kit
