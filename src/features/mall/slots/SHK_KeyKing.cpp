/*
 * Shows the box ranking as a scrolling list. ShowRanking copies the rows, and FTopIndex then
 * decides which of them Draw puts on screen. The arrow buttons and the dragged thumb both change
 * that index, the buttons moving the thumb along with it. Paint draws the parts that do not
 * scroll.
 */
#include "features/mall/slots/SHK_KeyKing.h"

#include <algorithm>

#include "features/mall/slots/BoxWindowKit.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollButton.h"
#include "ui/ScrollThumb.h"
#include "ui/WidgetPaint.h"
#include "features/mall/MallState.h"

namespace {

constexpr uint16_t kRankTitle = 0x07FF, kRankHeader = 0xFE04, kRankText = 0xFFFF, kRankLit = 0xFFE0;
// The range of the thumb's top edge, inside the window.
constexpr int32_t kRankThumbTop = 42, kRankThumbBottom = 345;

// Places a button, gives it its picture and shows it, then returns it so that it can be built and
// stored in one expression. It serves the close button too, whose return value is dropped.
Twb_Button* RankButton(Twb_Button* b, const char* Picture, int32_t X, int32_t Y, int32_t W, int32_t H) {
  b->SetBounds(X, Y, W, H);
  SetButtonPicture(*b, Picture);
  b->Visible = true;
  return b;
}

}  // namespace

TSHK_KeyKing::TSHK_KeyKing() {
  IWidgetPaint& p = WidgetPaint();
  SetBounds(280, 40, 500, 450);
  SetBorderWidth(8);
  Picture = p.PictureNo("cser_1");
  FSide = p.PictureNo("cser_3");
  FCloseButton = new Twb_CloseButton(this);
  RankButton(FCloseButton, "cls002", 452, 5, 16, 16);
  FCloseButton->OnPress = [this](TShiftState, int) { Close(); };
  FUpButton = RankButton(new Twb_Button(this), "scr007", 455, 32, 12, 12);
  FUpButton->OnPress = [this](TShiftState, int) { ScrollBy(-1); };
  FDownButton = RankButton(new Twb_Button(this), "scr008", 455, 370, 12, 12);
  FDownButton->OnPress = [this](TShiftState, int) { ScrollBy(1); };
  FThumb = AddScrollThumb(this, p.PictureNo("cser_2"), 453, kRankThumbTop, 27, 15, 1, kRankThumbTop, kRankThumbBottom);
  FThumb->OnMove = [this] { ThumbMoved(); };
}

TSHK_KeyKing::~TSHK_KeyKing() {
  ForgetSessionSlot(&TMallState::wb_SHKKeyKing, this);
}

void TSHK_KeyKing::ShowRanking(const std::array<boxes::TRankRow, boxes::kRankRows>& Rows) {
  FRows = Rows;
  FEntries = boxes::kRankRows;
  // With 20 entries and 14 visible rows the top index reaches at most 6, and 20 < 6 + 14 is false,
  // so 14 rows are shown.
  FVisibleRows = FEntries < FTopIndex + boxes::kRankVisibleRows ? FEntries : boxes::kRankVisibleRows;
  SetVisible(true);
  if (wb_MenuHandler) wb_MenuHandler->SetFocus(this);
}

void TSHK_KeyKing::ScrollBy(int Rows) {
  // The inner max keeps the upper bound from going below 0 when there are fewer entries than
  // visible rows, since clamp needs its bounds in order. With 20 entries the index stays within 0
  // to 6.
  FTopIndex = std::clamp(FTopIndex + Rows, 0, std::max(0, FEntries - boxes::kRankVisibleRows));
  FThumb->PlaceForRow(FTopIndex, FEntries - boxes::kRankVisibleRows);
}

void TSHK_KeyKing::ThumbMoved() {
  // When everything fits there is no row range to map the thumb onto, so the index stays as it is.
  if (FEntries <= boxes::kRankVisibleRows) return;
  FTopIndex = FThumb->RowOfThumb(FEntries - boxes::kRankVisibleRows, FTopIndex);
}

void TSHK_KeyKing::Close() {
  if (wb_Cursor) wb_Cursor->Reset();
  ForgetSessionSlot(&TMallState::wb_SHKKeyKing, this);
  boxes::EndWindow(this);
}

void TSHK_KeyKing::Paint() {
  IWidgetPaint& p = WidgetPaint();
  p.DrawPicture(Picture, Left, Top, true);
  p.DrawPicture(FSide, Left + 24, Top + 40, true);
  boxes::BoxText(2, 465, Top + 15, "宝盒风云榜", 20, 320, kRankTitle);
  constexpr const char* kHeaders[4] = {"名次", "伺服器名称", "玩家姓名", "开盒数"};
  constexpr int32_t kHeaderX[4] = {45, 110, 260, 380};
  for (int i = 0; i < 4; ++i) boxes::BoxText(0, Left + kHeaderX[i], Top + 55, kHeaders[i], 20, 320, kRankHeader);
  boxes::BoxText(0, Left + 45, Top + 400, "目前开盒数:" + std::to_string(FOwnCount), 20, 320, kRankText);
}

void TSHK_KeyKing::Draw(Twb_MenuHandler& Handler) {
  if (!Visible) return;
  // Calls Paint itself and adds the rows afterwards, because their colour depends on the pointer
  // position that comes with Handler.
  Paint();
  for (int r = 0; r < FVisibleRows; ++r) {
    // The rank counts from 1, so its row lies at e - 1 in FRows. Scrolled to index 6, the first
    // line shows rank 7 from FRows[6].
    const int e = FTopIndex + r + 1;
    if (e > FEntries) break;
    const int32_t y = Top + 80 + 21 * r;
    // Lines are 21 pixels apart but light up over 16, so the 5-pixel gap between two lines belongs
    // to neither.
    const bool lit = Handler.MouseX >= Left + 45 && Handler.MouseX < Left + 450 && Handler.MouseY >= y &&
                     Handler.MouseY < y + 16;
    const uint16_t colour = lit ? kRankLit : kRankText;
    boxes::BoxText(0, boxes::RankNumberX(e, Left + 72), y, std::to_string(e) + ".", 20, 192, colour);
    const boxes::TRankRow& row = FRows[static_cast<size_t>(e - 1)];
    // A row without a player still shows its rank number, but no server, name or count.
    if (row.Player.empty()) continue;
    boxes::BoxText(0, 390, y, row.Server, 20, 192, colour);
    boxes::BoxText(0, 538, y, row.Player, 20, 192, colour);
    boxes::BoxText(0, 670, y, std::to_string(row.Boxes), 20, 192, colour);
  }
  HoverIfInside(Handler);
  DrawChildren(Handler);
}
