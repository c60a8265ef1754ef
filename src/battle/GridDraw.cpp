// The drawing steps the battle grid's layers share.
#include "battle/GridDraw.h"

#include <cstring>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/MyImage.h"
#include "engine/pictures/DXSurItemDB.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/Rgb565.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/tables/ItemTable.h"
#include "world/MainRole.h"

namespace gridlayer {
namespace {

constexpr int32_t kChip2 = 0;
// Neighbouring cells lie 48 and 16 pixels apart, about half of this size, so their pictures
// interlock as diamonds.
constexpr int32_t kCellWidth = 96, kCellHeight = 33;
constexpr int32_t kGridLineOriginY = 49;

// The drawing helpers call this before they test their picture, so a step is traced even when
// nothing can be drawn.
void Trace(TDZ& Z, const char* What, int32_t Value, int32_t X, int32_t Y, const std::string& Text = {}) {
  if (Z.FGridTrace) Z.FGridTrace(What, Value, X, Y, Text);
}

}  // namespace

// The left and top margins let a cell go once it has left the screen; right and below, positions
// up to 99 pixels past 800 by 600 still count.
bool IsSpotOnScreen(int32_t X, int32_t Y) { return X >= -96 && X <= 899 && Y >= -32 && Y <= 699; }

// Besides answering, this writes the cell's pixel position and OnScreen flag. A layout x of 1000
// with the view at -80 gives 920, which is over 899 and so off screen. Outside the grid nothing is
// written and an empty spot returns.
TCellSpot PlaceCell(TDZ_Fight& F, int32_t Row, int32_t Column) {
  if (Row < 0 || Column < 0 || Row > TDZ_Fight::kGridMax || Column > TDZ_Fight::kGridMax) return {};
  CellRd& c = *F.Cell(Row, Column);
  // The cell's screen position is refreshed with the view: the units standing on it
  // take theirs from it.
  c.PixelX = c.LayoutX + F.FViewX;
  c.PixelY = c.LayoutY + F.FViewY;
  TCellSpot s{c.PixelX, c.PixelY, false};
  s.On = IsSpotOnScreen(s.X, s.Y);
  c.OnScreen = s.On ? 1 : 0;
  return s;
}

bool InArea(const TDZ_Fight& F, int32_t Row, int32_t Column) {
  // The bounds must be tested first, as they guard the index into FTerrain.
  return Row >= 0 && Column >= 0 && Row <= TDZ_Fight::kGridMax && Column <= TDZ_Fight::kGridMax &&
         F.FTerrain[Row][Column].Open != 0;
}

TCellItem CellItem(const TDZ_Fight& F, int32_t Row, int32_t Column) {
  if (Row < 0 || Column < 0 || Row > TDZ_Fight::kGridMax || Column > TDZ_Fight::kGridMax) return {};
  // FCells is indexed one higher than the cell numbers, so cell (0, 0) sits at [1][1].
  const CellRd& c = F.FCells[Row + 1][Column + 1];
  // A ground item hides a mine on the same cell. The second value is GroundItem2 here, but the
  // owner for a mine.
  if (c.GroundItem != 0) return {c.GroundItem, c.GroundItem2};
  const TDZ_Mine mine = F.Mine(Column, Row);
  return {mine.Item, mine.Owner};
}

int32_t MarkerValue(const uint8_t* Entry) {
  int32_t value = 0;
  // The value starts at the second byte and may be unaligned, hence the copy. Five bytes must be
  // readable.
  std::memcpy(&value, Entry + 1, 4);
  return value;
}

void SheetCell(TDZ& Z, int32_t Slot, int32_t Row, int32_t Column, int32_t X, int32_t Y, int32_t Height,
               int32_t Width, int32_t OriginY, int32_t OriginX) {
  // Slot 3, row 2, column 5 is traced as 3205; the digits stay distinct only for rows below 10 and
  // columns below 100.
  Trace(Z, "sheet", Slot * 1000 + Row * 100 + Column, X, Y);
  if (TMyImage* sheet = Z.Picture(Slot)) sheet->DrawCell(Row, Column, 0, 1, Y, X, Height, Width, OriginY, OriginX);
}

void Chip(TDZ& Z, int32_t Column, int32_t X, int32_t Y) {
  Trace(Z, "chip", Column, X, Y);
  if (TMyImage* chip = Z.Picture(kChip2)) chip->DrawCell(0, Column, 0, 1, Y, X, kCellHeight, kCellWidth, 0, 0);
}

void GridLineChip(TDZ& Z, int32_t Column, int32_t X, int32_t Y) {
  Trace(Z, "gridline", Column, X, Y);
  if (TMyImage* chip = Z.Picture(kChip2))
    chip->DrawCell(0, Column, 0, 1, Y, X, kCellHeight, kCellWidth, kGridLineOriginY, 0);
}

void Label(TDZ& Z, const std::string& Text, int32_t X, int32_t Y) {
  Trace(Z, "label", 0, X, Y, Text);
  Z.DrawBattleText(1, X, rgb565::kWhite, 15, Text, Y);
}

void CentredName(TDZ& Z, const std::string& Name, int32_t X, int32_t Y) {
  if (Name.empty()) return;
  // Each byte counts as 8 pixels, so half the text is 4 per byte: six bytes at X 100 start at 124.
  const int32_t x = X + 48 - 4 * static_cast<int32_t>(Name.size());
  Trace(Z, "name", 0, x, Y, Name);
  Z.DrawBattleText(1, x, rgb565::kYellow, 15, Name, Y);
}

void Sprite(TDZ& Z, uint32_t Code, int32_t X, int32_t Y, int32_t Direction, int32_t Action) {
  Trace(Z, "sprite", static_cast<int32_t>(Code), X, Y);
  Twb_PlainPic* screen = wb_ScreenPic;
  if (wb_MainRole && screen)
    wb_MainRole->DrawNpcSprite(X, Y, nullptr, Code, Action, Direction, 1, *screen, 0, 0, 1, 1, 0, 0);
}

void GroundMarker(TDZ& Z, int32_t Frame, int32_t X, int32_t Y) {
  if (Frame < 0 || Frame > 41) return;
  Trace(Z, "marker", Frame, X, Y);
  // The three sheets hold 12, 10 and 20 frames. Frame 25 is column 3 of the last one, cut from x
  // 582 to 776.
  const int32_t sheet = Frame <= 11 ? 0 : Frame <= 21 ? 1 : 2;
  const int32_t column = Frame - (sheet == 0 ? 0 : sheet == 1 ? 12 : 22);
  const Twb_Mem8bit* pic = Z.FContestExtra[static_cast<size_t>(sheet)].get();
  if (Twb_PlainPic* screen = wb_ScreenPic; screen && pic)
    screen->DrawRect(X - 50, Y - 380, *pic, TRect{194 * column, 0, 194 * column + 194, 410}, 1);
}

void ItemPicture(TDZ& Z, uint16_t Item, int32_t X, int32_t Y, int32_t Variant) {
  Trace(Z, "item", Item, X, Y, std::to_string(Variant));
  // The picture cache draws one look of an item; the variant only names the choice.
  if (wb_ItemPicDB) wb_ItemPicDB->DrawEquipPicturePick(0, 0, X, Y, Item);
}

std::string ItemName(uint16_t Item) {
  // Record 0 also answers the numbers no record carries: only its own number names it.
  const ItemRecord& r = GetItemRecord(Item);
  // An unknown item gives an empty name, which CentredName skips.
  return Item != 0 && r.Number == Item ? r.NameText() : std::string();
}

}  // namespace gridlayer
