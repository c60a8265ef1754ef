#pragma once
// The drawing steps the battle grid's layers share (grid marks, items on cells, map
// decorations, area effects, map objects): a cell's drawing position and on-screen
// test, the mark sheet's cells, the labels, the sprites and the item pictures and
// names. Each step also names itself to TDZ::FGridTrace, so that tests see what a
// layer drew and where.
#include <algorithm>
#include <cstdint>
#include <string>

#include "battle/DZ_Fight.h"

class TDZ;

namespace gridlayer {

// A cell's drawing position (its layout pixel plus the view origin) and whether it
// lies on screen: -96..899 across and -32..699 down. The position is kept as the
// cell's screen position (PixelX, PixelY), the answer in its on-screen flag; a cell
// outside the grid is off screen.
struct TCellSpot {
  int32_t X = 0, Y = 0;
  bool On = false;
};
TCellSpot PlaceCell(TDZ_Fight& F, int32_t Row, int32_t Column);
bool IsSpotOnScreen(int32_t X, int32_t Y);
// The cell belongs to the battle area.
bool InArea(const TDZ_Fight& F, int32_t Row, int32_t Column);

// Calls Visit(row, column, spot) for every cell of rows and columns 0..N (rows outer)
// that belongs to the battle area, once its drawing position and on-screen flag are
// refreshed, when it lies on screen.
template <class Visit>
void ForAreaCells(TDZ_Fight& F, Visit visit) {
  const int32_t last = std::min<int32_t>(F.FGridLast, TDZ_Fight::kGridMax);
  for (int32_t i = 0; i <= last; ++i)
    for (int32_t j = 0; j <= last; ++j) {
      if (F.FTerrain[i][j].Open == 0) continue;
      const TCellSpot s = PlaceCell(F, i, j);
      if (s.On) visit(i, j, s);
    }
}

// What lies on a cell: an item placed there (with its second value), else a laid
// mine (with the side that laid it); Item 0 when nothing.
struct TCellItem {
  uint16_t Item = 0;
  uint16_t Second = 0;
};
TCellItem CellItem(const TDZ_Fight& F, int32_t Row, int32_t Column);
// Mines are items 58027..58030.
inline bool IsMineItem(uint16_t Item) { return Item >= 58027 && Item <= 58030; }

// The value of a map-marker entry (flag u8, value i32, cell x i32, cell y i32).
int32_t MarkerValue(const uint8_t* Entry);

// A cell of one of the battle scene's sheets (picture Slot) at (X, Y), keyed.
void SheetCell(TDZ& Z, int32_t Slot, int32_t Row, int32_t Column, int32_t X, int32_t Y, int32_t Height,
               int32_t Width, int32_t OriginY, int32_t OriginX);
// The mark sheet "Chip2": a 96 x 33 cell of row 0, or of the grid-line row (origin y 49).
void Chip(TDZ& Z, int32_t Column, int32_t X, int32_t Y);
void GridLineChip(TDZ& Z, int32_t Column, int32_t X, int32_t Y);
// A white label (style 1, size 15).
void Label(TDZ& Z, const std::string& Text, int32_t X, int32_t Y);
// A yellow name centred under a cell picture: at (X + 48 - 4 x its bytes, Y).
void CentredName(TDZ& Z, const std::string& Name, int32_t X, int32_t Y);
// A creature sprite onto the battle screen (frame 1, colour effect 0, keyed with its
// shadow), facing Direction in Action.
void Sprite(TDZ& Z, uint32_t Code, int32_t X, int32_t Y, int32_t Direction, int32_t Action);
// The contest's animated ground marker, frame 0..41 (frames 0..11, 12..21 and 22..41
// from the three 194 x 410 marker sheets), keyed at (X - 50, Y - 380) for the cell at
// (X, Y).
void GroundMarker(TDZ& Z, int32_t Frame, int32_t X, int32_t Y);
// An item's worn picture at (X, Y); Variant is the picture variant it is asked with.
void ItemPicture(TDZ& Z, uint16_t Item, int32_t X, int32_t Y, int32_t Variant);
// The name the item table gives an item number; empty for a number no record carries.
std::string ItemName(uint16_t Item);

}  // namespace gridlayer

// Whether a ship part of battle kind 8 with scene code Code (below 100) shows on battle
// map Map for the own ship kind ShipKind, parts 8 and 9 hidden while Hide89.
bool IsShipPartShown(int32_t Code, int32_t Map, int32_t ShipKind, bool Hide89);
