/*
 * Turns a map number and a position on that map into a point on one of four pictures, by table
 * lookup alone. The hundreds of the number choose the region, the last two digits choose a row,
 * and the row gives either the finished point or a corner to which the scaled position is added.
 * IsOnRegionMap answers separately from its own lists, and PlaceOnRegionMap does not consult it,
 * so a change to the maps of a region may have to be made in both places.
 */
#include "hud/RegionMapRules.h"

#include <initializer_list>
#include <iterator>

namespace regionmap {

namespace {

// With Fixed nonzero, X and Y are the answer whatever the position on the map; with zero they are
// the corner from which the scaled position counts.
struct TRow {
  uint16_t X, Y;
  uint8_t Fixed;
};
// Last two digits First..Last of a region's maps use row Row (-1: no place).
struct TRowRange {
  // Both ends belong to the range. Row is signed because negative values are markers, not indexes.
  uint8_t First, Last;
  int8_t Row;
};
// The tables differ in length, so each region carries its own counts for the search and the bounds
// check.
struct TRegion {
  const TRow* Rows;
  size_t RowCount;
  const TRowRange* Ranges;
  size_t RangeCount;
};

constexpr TRow kRows1[] = {{40, 355, 1},  {28, 259, 0},   {311, 183, 0}, {594, 280, 0}, {310, 376, 0}, {56, 83, 0},
                           {879, 328, 0}, {1102, 218, 0}, {1230, 230, 1}, {760, 310, 1}, {1322, 258, 1}, {805, 330, 1},
                           {70, 110, 1},  {220, 270, 1},  {255, 110, 1}, {110, 170, 1}, {560, 215, 1}, {365, 390, 1},
                           {65, 310, 1},  {450, 210, 1},  {700, 300, 1}, {75, 180, 1},  {260, 255, 1}, {760, 375, 1}};
// Digits in no range use the row of the same number: map 1305 takes row 5, while 1345 is listed
// and takes row 0. Inserting a row in the middle would therefore shift unlisted maps as well as
// the listed ones.
constexpr TRowRange kRanges1[] = {{45, 45, 0},  {47, 47, 0},  {67, 67, 0},  {51, 52, 1},  {48, 49, 3},  {64, 64, 7},
                                  {27, 29, 8},  {36, 37, 8},  {10, 10, 9},  {34, 35, 9},  {40, 41, 9},  {46, 46, 9},
                                  {50, 50, 9},  {53, 55, 9},  {60, 60, 9},  {65, 66, 9},  {22, 26, 10}, {30, 30, 10},
                                  {42, 42, 10}, {44, 44, 10}, {56, 56, 10}, {38, 38, 18}, {61, 61, 19}, {68, 68, 19},
                                  {33, 33, 22}, {62, 63, 23}};

constexpr TRow kRows2[] = {{24, 402, 1},  {6, 48, 0},    {518, 424, 0}, {592, 205, 0}, {470, 50, 1},
                           {46, 90, 1},   {777, 260, 1}, {415, 365, 1}, {143, 318, 1}, {300, 190, 1},
                           {660, 435, 1}, {385, 232, 1}, {13, 267, 1},  {182, 237, 1}, {133, 224, 1},
                           {464, 156, 1}, {239, 250, 1}, {510, 305, 1}, {16, 366, 1}};
constexpr TRowRange kRanges2[] = {
    {77, 77, 0},  {81, 81, 0},  {90, 90, 0},  {4, 4, 5},    {76, 76, 5},  {80, 80, 5},  {88, 88, 5},  {5, 5, 6},
    {71, 72, 6},  {74, 74, 6},  {87, 87, 6},  {89, 89, 6},  {92, 92, 6},  {6, 11, 4},   {37, 37, 4},  {40, 40, 4},
    {51, 70, 4},  {22, 23, 7},  {34, 34, 7},  {38, 39, 7},  {41, 48, 7},  {73, 73, 7},  {78, 79, 7},  {82, 82, 7},
    {91, 91, 7},  {24, 24, 8},  {25, 25, 9},  {26, 26, 10}, {27, 27, 11}, {28, 28, 12}, {35, 36, 12}, {75, 75, 12},
    {29, 29, 13}, {30, 30, 14}, {49, 49, 14}, {83, 84, 14}, {86, 86, 14}, {31, 31, 15}, {50, 50, 15}, {32, 32, 16},
    {93, 93, 16}, {33, 33, 17}};

constexpr TRow kRows3[] = {{787, 483, 1}, {537, 350, 0}, {272, 262, 0}, {8, 298, 0},   {253, 447, 0}, {510, 153, 0},
                           {214, 22, 0},  {701, 207, 0}, {871, 133, 0}, {762, 419, 1}, {368, 580, 1}, {293, 279, 1},
                           {313, 362, 1}, {227, 304, 1}, {388, 468, 1}, {60, 361, 1},  {118, 320, 1}, {711, 405, 1},
                           {282, 83, 1},  {1000, 176, 1}, {121, 447, 1}, {76, 426, 1}, {36, 413, 1}, {283, 577, 1}};
constexpr TRowRange kRanges3[] = {{51, 52, 6},  {61, 61, 6},  {10, 10, 9},  {47, 47, 9},  {49, 49, 9},
                                  {64, 67, 9},  {20, 21, 10}, {36, 36, 10}, {50, 50, 10}, {48, 48, 18},
                                  {53, 58, 18}, {62, 62, 18}, {22, 22, 19}, {59, 60, 19}, {63, 63, 19}};

constexpr TRow kRows4[] = {{900, 440, 1},  {544, 280, 0},  {842, 203, 0},  {304, 388, 0}, {284, 173, 0}, {1072, 104, 0},
                           {51, 109, 0},   {103, 127, 1},  {451, 213, 1},  {665, 308, 1}, {363, 418, 1}, {335, 281, 1},
                           {1267, 132, 1}, {446, 418, 1},  {945, 225, 1},  {804, 357, 1}, {731, 304, 1}, {972, 292, 1},
                           {329, 187, 1},  {1157, 153, 1}, {1113, 170, 1}, {1239, 206, 1}, {535, 500, 1}, {92, 206, 1}};
// Up to 7 the row is e itself; above, every e not listed uses row 9.
constexpr TRowRange kRanges4[] = {
    {0, 7, -2},   {52, 52, 0},  {82, 83, 0},  {53, 53, 1},  {54, 54, 2},  {55, 55, 3},  {50, 51, 4},  {56, 56, 4},
    {57, 57, 5},  {32, 35, 6},  {58, 58, 6},  {8, 10, 7},   {15, 15, 7},  {39, 39, 7},  {59, 59, 7},  {63, 63, 7},
    {85, 85, 7},  {11, 14, 8},  {60, 62, 8},  {69, 71, 8},  {84, 84, 8},  {18, 18, 10}, {20, 20, 11}, {21, 21, 12},
    {80, 81, 12}, {98, 98, 12}, {22, 22, 13}, {23, 23, 14}, {75, 75, 14}, {24, 24, 15}, {25, 25, 16}, {26, 26, 17},
    {72, 72, 17}, {27, 27, 18}, {90, 90, 18}, {19, 19, 19}, {28, 28, 19}, {40, 40, 19}, {29, 29, 20}, {44, 44, 20},
    {30, 30, 21}, {49, 49, 21}, {38, 38, 22}, {31, 31, 23}, {73, 73, -1}, {76, 79, -1}, {91, 92, -1}, {95, 95, -1},
    {97, 97, -1}, {99, 99, -1}};

// The order matters: region 1 is at index 0, and lookups use the region number minus one.
constexpr TRegion kRegions[] = {{kRows1, std::size(kRows1), kRanges1, std::size(kRanges1)},
                                {kRows2, std::size(kRows2), kRanges2, std::size(kRanges2)},
                                {kRows3, std::size(kRows3), kRanges3, std::size(kRanges3)},
                                {kRows4, std::size(kRows4), kRanges4, std::size(kRanges4)}};

// The range tables write these two markers as plain -1 and -2, so the values here must stay equal
// to those.
constexpr int kNoRow = -1, kOwnRow = -2;

// Map 8 and maps 8204 and 8205 belong to a region although their hundreds do not say so, hence the
// separate tests after the switch.
uint8_t RegionOfMap(uint16_t Map) {
  switch (Map / 100) {
    case 13: return 1;
    case 28: return 2;
    case 33: return 3;
    case 81: return 4;
    default: break;
  }
  if (Map == 8) return 2;
  if (Map == 8204 || Map == 8205) return 4;
  return 0;
}

// Region must be 1 to 4, as it indexes kRegions. The single maps have to be settled before the
// search: by its digits map 8 would get row 4 instead of 18, and 8204 would get row 4 instead of
// 21.
int RowOfMap(uint8_t Region, uint16_t Map) {
  if (Map == 8) return 18;
  if (Map == 8204 || Map == 8205) return 21;
  const int e = Map % 100;
  const TRegion& r = kRegions[Region - 1];
  for (size_t i = 0; i < r.RangeCount; ++i)
    if (e >= r.Ranges[i].First && e <= r.Ranges[i].Last) return r.Ranges[i].Row == kOwnRow ? e : r.Ranges[i].Row;
  // Region 4 gathers its unlisted maps on one row, so 8145 lands on row 9 at (665, 308).
  return Region == 4 ? 9 : e;
}

bool In(int e, std::initializer_list<int> List) {
  for (int v : List)
    if (v == e) return true;
  return false;
}

}  // namespace

TRegionPicture PictureOf(uint8_t Region) {
  switch (Region) {
    case 1: return {"SMap002", 1374, 600};
    case 2: return {"SMap003", 820, 600};
    case 3: return {"SMap004", 1100, 650};
    case 4: return {"SMap005", 1374, 600};
    default: return {};
  }
}

// Hundreds without a case pass. Numbers below 100 pass only for 8, and 8200 to 8299 only for 8204
// and 8205.
bool IsOnRegionMap(uint16_t Map) {
  const int q = Map / 100, e = Map % 100;
  switch (q) {
    case 0: return e == 8;
    case 13: return e <= 68 && !In(e, {31, 32, 39, 43, 57, 58, 59});
    case 28: return e <= 93 && !(e >= 12 && e <= 21) && e != 85;
    case 33: return e <= 67 && !(e >= 39 && e <= 46);
    case 81: return !In(e, {19, 73, 76, 77, 78, 79, 91, 92, 95, 97, 99});
    case 82: return e == 4 || e == 5;
    default: return true;
  }
}

// The product is taken in 64 bits, since 17 times a large V would overflow 32.
int32_t ScaleToRegion(int32_t V) {
  // 0.10625 is 17 / 160: the product is kept exact so that halves are halves.
  const int64_t n = static_cast<int64_t>(V) * 17;
  int64_t q = n / 160, r = n % 160;
  // Division truncates towards zero, so a negative V leaves a negative remainder; this turns the
  // quotient into the floor. For V = -10, q -1 and r -10 become -2 and 150, and the rounding below
  // brings q back to -1.
  if (r < 0) r += 160, --q;
  // V = 80 gives exactly 8.5 and stays at the even 8; V = 240 gives 25.5 and goes up to 26.
  if (2 * r > 160 || (2 * r == 160 && (q & 1) != 0)) ++q;
  return static_cast<int32_t>(q);
}

TRegionPlace PlaceOnRegionMap(uint16_t Map, int32_t X, int32_t Y) {
  const uint8_t region = RegionOfMap(Map);
  if (region == 0) return {};
  const int row = RowOfMap(region, Map);
  const TRegion& r = kRegions[region - 1];
  // The region is still reported when the map has no place on it. This also catches digits that
  // fall through to a row the table does not have, such as 1331 with 24 rows.
  if (row == kNoRow || row < 0 || static_cast<size_t>(row) >= r.RowCount) return {region, 0, 0};
  const TRow& at = r.Rows[row];
  if (at.Fixed != 0) return {region, at.X, at.Y};
  // Map 1301 at (1000, 800) uses the corner (28, 259); the scaled 106 and 85 give (134, 344).
  return {region, at.X + ScaleToRegion(X), at.Y + ScaleToRegion(Y)};
}

}  // namespace regionmap
