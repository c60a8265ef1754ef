#pragma once
// The geometry of the world map: which page follows a map, where a map position lies on
// the world-map mosaic, which sheets a page draws, and the place labels over them. Pure
// rules over plain numbers, so that the window (MapForm.h) only gathers its inputs.
#include <cstdint>
#include <string>
#include <vector>

namespace worldmap {

struct TPoint2 {
  int32_t X = 0, Y = 0;
  bool operator==(const TPoint2&) const = default;
};

// The point no page shows: the marker is "drawn" there, off every screen.
inline constexpr TPoint2 kHiddenPoint{-2000, -2000};

// A scaled world coordinate of a map coordinate sum: the sum times 0.0313 in 80-bit
// extended precision (its 64-bit significand rounded to nearest, ties to even), then
// truncated toward zero. Done in integers so that every build gives the same pixel.
int32_t ScaleSheetSum(int32_t Sum);

// The page the player's map asks for. Col and Row are updated in place; a rule that
// names only the column leaves Row as it was, and a map without a rule leaves both.
void ChoosePage(uint8_t SceneKind, uint16_t MapNo, int32_t& Col, int32_t& Row);

// The three kinds of marked position; they share most rules but not all.
enum class TMarkKind : uint8_t { Own, Listed, Tracked };

// The world point of a map position, or false where no rule gives one. Own positions
// use the tile-map rules in scene kind 0 and the table rules in every other scene;
// listed and tracked positions always use the table rules.
bool WorldPoint(TMarkKind Kind, uint8_t SceneKind, uint16_t MapNo, int32_t X, int32_t Y, TPoint2& Out);

// The page offsets of page (Col, Row), with the page steps of the window.
TPoint2 PageOffset(int32_t Col, int32_t Row, int32_t PageWidth, int32_t PageHeight);

// A mosaic sheet: its picture key and the world point of its top-left corner.
struct TSheet {
  const char* Key;
  int32_t X, Y;
};
// The sheets of page (Col, Row) in drawing order (later over earlier).
std::vector<TSheet> SheetsOfPage(int32_t Col, int32_t Row);

// The four constant name tables the labels take their texts from.
enum class TNameTable : uint8_t { WorldPlaces, Villages, Scenes, Caves };
std::string NameText(TNameTable Table, int32_t Index);

struct TLabel {
  int32_t X, Y;
  TNameTable Table;
  int16_t Index;
  uint16_t Colour;
};
// The 76 place labels in drawing order.
const std::vector<TLabel>& Labels();
// The world points of the four city icons.
const std::vector<TPoint2>& CityIcons();

}  // namespace worldmap
