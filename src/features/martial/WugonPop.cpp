/*
 * Lays out, draws and hit-tests a scrolling pop-up list whose height, picture and level column
 * depend on the owner kind. The owner hands its texts to SetRows, and a click goes back to it
 * through OnRow. Draw and MouseDown both find the row through RowAt, so the highlighted row and
 * the clicked one agree.
 */
#include "features/martial/WugonPop.h"

#include <utility>

#include "engine/pictures/Rgb565.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"

namespace {
constexpr int32_t kPopRowTop = 22, kPopRowStep = 20;
}  // namespace

// Any owner kind other than 2 is taken as 1. The list starts hidden.
TOzm_WugonPop::TOzm_WugonPop(uint8_t OwnerKind) : FOwnerKind(OwnerKind == 2 ? 2 : 1) {
  SetBounds(90, 50, 184, FOwnerKind == 2 ? 180 : 120);
  Picture = WidgetPaint().PictureNo(FOwnerKind == 2 ? "cwugon29" : "cwugon6");
  CreateScroller();
  SetVisible(false);
}

void TOzm_WugonPop::SetRows(std::vector<std::string> Rows) {
  FRows = std::move(Rows);
  SetItemCount(static_cast<int32_t>(FRows.size()));
  SyncThumb();
}

void TOzm_WugonPop::CreateScroller() {
  TOzm_PopForm::CreateScroller();
  FTrackPicture = UseCwugonScroller();
}

// Both ends count, so 17 of the 20 pixels of a step answer and 3 do not: with Top 50, row 1 covers
// y 92 to 108, and 109 to 111 give -1.
int32_t TOzm_WugonPop::RowAt(int x, int y) const {
  for (int32_t k = 0; k < VisibleRows; ++k) {
    const int32_t top = Top + kPopRowTop + kPopRowStep * k;
    if (x >= Left + 5 && x <= Left + 132 && y >= top && y <= top + 16) return k;
  }
  return -1;
}

void TOzm_WugonPop::Draw(Twb_MenuHandler& handler) {
  if (!Visible) return;
  IWidgetPaint& p = WidgetPaint();
  if (FOwnerKind == 2)
    p.DrawPictureRect(Picture, Left, Top, TRect{0, 0, 184, 180}, true);
  else
    p.DrawPicture(Picture, Left, Top, true);
  // The track is cut to the height: at height 120 its upper part is 71 pixels long and the end
  // piece follows directly at Top + 91.
  p.DrawPictureRect(FTrackPicture, Left + Width - 16, Top + 20, TRect{0, 0, 15, Height - 49}, true);
  p.DrawPictureRect(FTrackPicture, Left + Width - 16, Top + Height - 29, TRect{0, 190, 15, 200}, true);
  const int32_t hover = RowAt(handler.MouseX, handler.MouseY);
  for (int32_t k = 0; k < VisibleRows; ++k) {
    const auto row = static_cast<size_t>(TopRow + k);
    if (row >= FRows.size()) break;
    const int32_t y = Top + kPopRowTop + kPopRowStep * k;
    const bool over = k == hover;
    p.DrawText(0, Left + 5, y, over ? 0 : 1, FRows[row], 15, 200, over ? rgb565::kRed : 0, over ? rgb565::kGreen : rgb565::kBlue, 0);
    // The levels are set apart from the texts and may be fewer, hence the separate size test.
    if (FOwnerKind == 1 && row < FLevels.size())
      p.DrawText(0, Left + 141, y, 1, std::to_string(FLevels[row]), 15, 128, 0, FLevels[row] < 60 ? rgb565::kRed : rgb565::kBlue, 0);
  }
  HoverIfInside(handler);
  DrawChildren(handler);
}

void TOzm_WugonPop::MouseDown(TShiftState, int x, int y) {
  const int32_t k = RowAt(x, y);
  if (k < 0) return;
  const int32_t row = TopRow + k;
  // Only rows that exist go to the owner: the list may have changed under the pop-up.
  if (row >= static_cast<int32_t>(FRows.size())) return;
  Selected = row;
  if (OnRow) OnRow(row);
}
