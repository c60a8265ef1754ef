// The world map's geometry: the integer sheet scale against the extended-precision
// product it stands for, the page chooser and the three rule sets of positions at the
// ends of their ranges, the page offsets and the sheets of each page.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>

#include "hud/MapFormRules.h"

namespace {

using worldmap::TMarkKind;
using worldmap::TPoint2;

// The product is rounded to 64 significant bits first and cut toward zero second. The stored
// factor lies slightly below 0.0313. For 20,000 the shortfall is about 0.36 of the product's last
// bit, so it rounds up to 626 exactly; for 30,000 it is about 0.54, so the product stays one bit
// under 939 and the cut gives 938. Negative sums mirror the positive ones.
TEST(MapSheetScale, ExactSumsRoundTheProductToSixtyFourBitsNotTowardZero) {
  struct TCase {
    int32_t Sum, Scaled;
  } const kCases[] = {
      {30'000, 938}, {-30'000, -938}, {60'000, 1877}, {20'000, 626}, {0, 0}, {1, 0}, {-1, 0},
      {12'816, 401}, {13'816, 432}, {2'000, 62}, {-9'600, -300},
  };
  for (const TCase& c : kCases) EXPECT_EQ(worldmap::ScaleSheetSum(c.Sum), c.Scaled) << c.Sum;
}

#if defined(__x86_64__) && LDBL_MANT_DIG == 64
// Compiled just where long double has a 64-bit significand, since the hardware product is the
// reference here; on other targets the table above has to do.
TEST(MapSheetScale, MatchesTheExtendedProductOnRandomAndEdgeSums) {
  const long double factor = 0.0313L;
  // The constant is the nearest extended value: its significand is the integer factor.
  uint64_t significand = 0;
  // On x86-64 the first eight bytes of a long double are its significand, with the leading 1
  // stored explicitly; sign and exponent follow and are left out.
  std::memcpy(&significand, &factor, sizeof significand);
  EXPECT_EQ(significand, 0x80346DC5D6388659ull);
  // The multiplication does the rounding and truncl the cut. Even INT32_MAX scales to about 67
  // million, so the cast cannot overflow.
  auto expected = [&](int32_t s) { return static_cast<int32_t>(std::truncl(static_cast<long double>(s) * factor)); };
  std::mt19937 rng(20261213);
  // The second range is drawn separately because a draw over all 32-bit values would hardly ever
  // give a sum this small.
  std::uniform_int_distribution<int32_t> any(INT32_MIN, INT32_MAX), near(-70'000, 70'000);
  for (int i = 0; i < 200'000; ++i) {
    const int32_t a = any(rng), b = near(rng);
    // ASSERT ends the test at the first mismatch; a wrong rounding would otherwise print failures
    // by the thousand.
    ASSERT_EQ(worldmap::ScaleSheetSum(a), expected(a)) << a;
    ASSERT_EQ(worldmap::ScaleSheetSum(b), expected(b)) << b;
  }
  // Multiples of 10,000 are where a rounded product lands on a whole number.
  for (int32_t s : {INT32_MIN, INT32_MAX, INT32_MIN + 1, 10'000, -10'000, 20'000, 40'000, 50'000, 90'000, 1'000'000})
    EXPECT_EQ(worldmap::ScaleSheetSum(s), expected(s)) << s;
}
#endif

// Column and row go in and come out, and a rule may leave the row alone. The loop starts from
// column 5, so a case with 5 and kKept ends as it began. Cases sit on both sides of range ends,
// such as 9854 and 9855, and the scene matters: map 1368 gives (0, 0) in scene 1 and changes
// nothing in scene 0.
TEST(MapPageChooser, RulesSetTheColumnAndTheRowOrKeepTheRow) {
  constexpr int32_t kKept = 7;  // a row no rule sets, to see it kept
  struct TCase {
    uint8_t Scene;
    uint16_t Map;
    int32_t Col, Row;
  } const kCases[] = {
      {0, 1000, 1, kKept},  {0, 9000, 0, -1},     {0, 9135, 0, -1},    {0, 9125, 0, 1},     {0, 9133, 0, 1},
      {0, 9134, 5, kKept},  {0, 6000, 0, kKept},  {0, 9851, 3, 1},     {0, 9854, 3, 1},     {0, 9855, 5, kKept},
      {0, 9802, 3, 0},      {0, 9803, 3, 0},      {0, 9352, -1, kKept}, {0, 30000, 5, kKept}, {0, 1368, 5, kKept},
      {1, 1368, 0, 0},      {1, 1367, 0, kKept},  {1, 1369, 0, kKept}, {1, 1640, 0, 0},     {1, 14220, -1, 0},
      {1, 14272, -1, 0},    {1, 14273, 5, kKept}, {1, 8, 2, kKept},    {1, 7, 5, kKept},    {1, 24644, 2, -1},
      {1, 24645, 5, kKept}, {1, 10643, 3, 1},     {1, 30000, 5, kKept}, {3, 2887, 3, 0},    {1, 164, -1, 0},
  };
  for (const TCase& c : kCases) {
    int32_t col = 5, row = kKept;
    worldmap::ChoosePage(c.Scene, c.Map, col, row);
    EXPECT_EQ(col, c.Col) << int(c.Scene) << " " << c.Map;
    EXPECT_EQ(row, c.Row) << int(c.Scene) << " " << c.Map;
  }
  // A column-only rule keeps what the map before left.
  int32_t col = 0, row = 0;
  // The order matters: 9135 sets (0, -1), then 1000 replaces the column alone, leaving (1, -1).
  worldmap::ChoosePage(0, 9135, col, row);
  worldmap::ChoosePage(0, 1000, col, row);
  EXPECT_EQ((TPoint2{col, row}), (TPoint2{1, -1}));
}

// The same map can give different answers by kind: 13005 at (10, 10) is x 522 for the own marker,
// 527 for a listed one and no position for a tracked one. For map 1000 at (1000, 2000) the figures
// fit 12,816 + 1,000 scaled to 432 and 2,000 scaled to 62, each less 6: (426, 56).
TEST(MapPositions, EachKindOfPositionFollowsItsOwnRules) {
  // Serves as both the starting value and the mark for "no position", so such a case demands a
  // false result and an untouched point.
  const TPoint2 kNone{12345, 12345};
  struct TCase {
    TMarkKind Kind;
    uint8_t Scene;
    uint16_t Map;
    int32_t X, Y;
    TPoint2 At;
  } const kCases[] = {
      {TMarkKind::Own, 0, 1000, 0, 0, {395, -6}},
      {TMarkKind::Own, 0, 1000, 1000, 2000, {426, 56}},
      {TMarkKind::Own, 0, 9000, 0, 0, {395, -306}},
      {TMarkKind::Tracked, 1, 9000, 0, 0, {-6, -6}},
      {TMarkKind::Own, 0, 9353, 800, 900, {1426, -521}},
      {TMarkKind::Own, 0, 9050, 800, 900, {0, 0}},
      {TMarkKind::Own, 0, 9122, 0, 0, worldmap::kHiddenPoint},
      {TMarkKind::Own, 0, 9135, 0, 0, {464, -286}},
      {TMarkKind::Own, 0, 30000, 0, 0, {-6, -6}},
      {TMarkKind::Own, 0, 9350, 0, 0, {1197, -620}},
      {TMarkKind::Listed, 1, 9350, 0, 0, {1197, -620}},
      {TMarkKind::Tracked, 1, 9350, 0, 0, kNone},
      {TMarkKind::Listed, 1, 13005, 10, 10, {527, 257}},
      {TMarkKind::Own, 1, 13005, 10, 10, {522, 257}},
      {TMarkKind::Tracked, 1, 13005, 10, 10, kNone},
      {TMarkKind::Own, 1, 2450, 0, 0, worldmap::kHiddenPoint},
      {TMarkKind::Listed, 1, 2450, 0, 0, {1491, 201}},
      {TMarkKind::Own, 1, 1640, 0, 0, {215, 86}},
      {TMarkKind::Listed, 1, 15935, 0, 0, {215, 86}},
      {TMarkKind::Tracked, 1, 15950, 0, 0, {215, 86}},
      {TMarkKind::Tracked, 1, 14000, 0, 0, {1378, 451}},
      {TMarkKind::Listed, 1, 14000, 0, 0, {-6, -6}},
      {TMarkKind::Tracked, 1, 21000, 0, 0, {618, 92}},
      {TMarkKind::Tracked, 1, 23000, 0, 0, kNone},
      {TMarkKind::Listed, 1, 23000, 0, 0, {-6, -6}},
      {TMarkKind::Own, 1, 78, 0, 0, {1375, 338}},
      {TMarkKind::Listed, 1, 78, 0, 0, kNone},
      {TMarkKind::Own, 1, 4899, 0, 0, {951, 347}},
      {TMarkKind::Listed, 1, 4899, 0, 0, kNone},
      {TMarkKind::Own, 1, 1799, 0, 0, {7, 110}},
      {TMarkKind::Listed, 1, 1700, 0, 0, {16, 129}},
      {TMarkKind::Own, 1, 16100, 0, 0, {-250, 110}},
      {TMarkKind::Own, 1, 16101, 0, 0, kNone},
      {TMarkKind::Listed, 1, 9355, 0, 0, {-372, 61}},
      {TMarkKind::Own, 1, 30000, 0, 0, kNone},
      {TMarkKind::Own, 1, 24644, 0, 0, {1390, -175}},
      {TMarkKind::Own, 1, 24645, 0, 0, kNone},
      {TMarkKind::Own, 1, 24601, 0, 0, {1390, -175}},
  };
  for (const TCase& c : kCases) {
    // Set again for each case; otherwise a lookup that finds nothing would show the point of the
    // case before.
    TPoint2 at = kNone;
    const bool found = worldmap::WorldPoint(c.Kind, c.Scene, c.Map, c.X, c.Y, at);
    EXPECT_EQ(found, !(c.At == kNone)) << int(c.Kind) << " " << c.Map;
    EXPECT_EQ(at, c.At) << int(c.Kind) << " " << c.Map;
  }
}

// Column times 400 and row times 300, but columns 1 and -1 ignore the row. That matters because a
// column-only rule can leave an old row behind: (1, -1) must still give (400, 0). Row -2 counts in
// column 2, giving -600, and is ignored in column 0.
TEST(MapPages, OffsetsMoveTheRowOnlyInTheColumnsThatHaveRows) {
  struct TCase {
    int32_t Col, Row;
    TPoint2 Offset;
  } const kCases[] = {
      {1, -1, {400, 0}},  {-1, 1, {-400, 0}}, {0, -1, {0, -300}}, {0, 1, {0, 300}}, {0, -2, {0, 0}},
      {2, -2, {800, -600}}, {3, 1, {1200, 300}}, {3, -1, {1200, -300}},
  };
  for (const TCase& c : kCases) EXPECT_EQ(worldmap::PageOffset(c.Col, c.Row, 400, 300), c.Offset) << c.Col << c.Row;
}

// Order is part of the result, since a sheet drawn later covers an earlier one where they overlap.
// Pages without sheets, such as (3, -1) and (4, 0), give an empty list.
TEST(MapPages, EachPageDrawsItsSheetsInOrder) {
  struct TCase {
    int32_t Col, Row;
    std::vector<std::string> Keys;
  } const kCases[] = {
      {0, 0, {"Map031"}},           {3, 1, {"Map030", "Map032", "Map024"}}, {2, -1, {"Map026"}},
      {3, -1, {}},                  {-1, 1, {"Map027", "Map031"}},          {0, -1, {"Map025", "Map031"}},
      {2, -2, {"Map029", "Map026"}}, {4, 0, {}},
  };
  for (const TCase& c : kCases) {
    std::vector<std::string> keys;
    for (const worldmap::TSheet& s : worldmap::SheetsOfPage(c.Col, c.Row)) keys.push_back(s.Key);
    EXPECT_EQ(keys, c.Keys) << c.Col << " " << c.Row;
  }
}

}  // namespace
