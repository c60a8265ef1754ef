// The sea maps' names and safe harbours, the direction codes and compass bearings of
// a course, and the sine table.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>

#include "features/ships/SeaMaps.h"
#include "ui/FeatureHelpers.h"

namespace {

TEST(SeaMaps, EverySeaMapHasItsZoneNameInStandardNumerals) {
  const std::map<int32_t, std::string> named = {
      {9801, "第一海域"},     {9802, "第二海域"},     {9803, "第三海域"},     {9804, "第四海域"},
      {9805, "第五海域"},     {9806, "第六海域"},     {9807, "第七海域"},     {9808, "第八海域"},
      {9809, "第九海域"},     {9810, "第十海域"},     {9811, "第十一海域"},   {9812, "第十二海域"},
      {9813, "第十三海域"},   {9814, "第十四海域"},   {9815, "第十五海域"},   {9816, "第十六海域"},
      {9817, "第十七海域"},   {9818, "第十八海域"},   {9819, "第十九海域"},   {9820, "第二十海域"},
      {9821, "第二十一海域"}, {9822, "第二十二海域"}, {9823, "第二十三海域"}, {9824, "第二十四海域"},
      {9825, "第二十五海域"}, {9826, "第二十六海域"}, {9827, "第二十七海域"}, {9828, "第二十八海域"},
      {9829, "第二十九海域"}, {9830, "第三十海域"},   {9853, "艋舯港"},       {9854, "赤嵌港"},
  };
  // Running through the whole hundred also covers the gaps, such as 9831 to 9852 between the last
  // zone and the two ports, which must give an empty name.
  for (int32_t map = 9800; map <= 9899; ++map) {
    const auto it = named.find(map);
    EXPECT_EQ(GetSeaZoneName(map), it == named.end() ? "" : it->second) << map;
  }
  // Land maps whose number only looks like a zone's past 9800 have no zone name.
  for (int32_t map : {1, 10, 9799, 9900, 19601}) EXPECT_EQ(GetSeaZoneName(map), "") << map;
}

TEST(SeaMaps, TheSafeHarbourTakesItsLeftAndTopEdgesButNotItsRightAndBottom) {
  struct TCase {
    int32_t Map;
    TRect Zone;
  };
  const TCase harbours[] = {
      {9801, {10320, 1776, 10512, 2016}}, {9804, {1200, 4704, 1487, 5072}}, {9812, {10944, 8736, 11088, 9120}},
      {9813, {9936, 720, 10176, 912}},    {9823, {11616, 4752, 11808, 5040}},
  };
  for (const TCase& h : harbours) {
    SCOPED_TRACE(h.Map);
    const TRect& z = h.Zone;
    // For 9804 the harbour takes in x 1200 to 1486 and y 4704 to 5071; 1487 and 5072 are already
    // outside.
    EXPECT_TRUE(IsInSeaSafeZone(h.Map, z.Left, z.Top));
    EXPECT_TRUE(IsInSeaSafeZone(h.Map, z.Right - 1, z.Bottom - 1));
    EXPECT_FALSE(IsInSeaSafeZone(h.Map, z.Right, z.Top));
    EXPECT_FALSE(IsInSeaSafeZone(h.Map, z.Left, z.Bottom));
    EXPECT_FALSE(IsInSeaSafeZone(h.Map, z.Left - 1, z.Top));
    EXPECT_FALSE(IsInSeaSafeZone(h.Map, z.Left, z.Top - 1));
    // The rectangle belongs to its map alone.
    EXPECT_FALSE(IsInSeaSafeZone(h.Map + 1, z.Left, z.Top));
  }
  // The starting values do not matter, as the test looks at the result alone.
  TRect none{1, 2, 3, 4};
  EXPECT_FALSE(SeaSafeZoneOf(9802, none));
}

TEST(SeaMaps, NumeralIndexKnowsTheTenNumeralsOnly) {
  const char* numerals[] = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};
  for (int32_t i = 0; i < 10; ++i) EXPECT_EQ(NumeralIndex(numerals[i]), i + 1) << i;
  // 0 stands for no numeral, so the index starts at 1. The whole text has to match: two numerals
  // together or a trailing space do not count.
  for (const char* other : {"", "零", "十一", "1", "一 "}) EXPECT_EQ(NumeralIndex(other), 0) << other;
}

// The ships' direction codes are the widget helpers' DirectionTowards.
TEST(SeaMaps, TheDirectionCodeIsTheNearestOfEightSectors) {
  struct TCase {
    int32_t X1, Y1;
    int Direction;
  };
  // From (100, 100): counter-clockwise from up; boundaries 22.5 degrees either side.
  const TCase cases[] = {
      {100, 50, 0},  {50, 50, 1},   {50, 100, 2},  {50, 150, 3},  {100, 150, 4}, {150, 150, 5},
      {150, 100, 6}, {150, 50, 7},  {100, 100, 4}, {110, 0, 0},   {150, 0, 7},   {0, 130, 2},
      {0, 150, 3},   {190, 130, 6}, {190, 140, 5},
  };
  // The pair at x 190 shows a boundary: 30 down over 90 across is 18.4 degrees and stays with 6,
  // while 40 over 90 is 24 degrees and goes to 5. A course of no length gives 4.
  for (const TCase& c : cases) {
    EXPECT_EQ(DirectionTowards(100, 100, c.X1, c.Y1), c.Direction) << c.X1 << "," << c.Y1;
  }
}

TEST(SeaMaps, TheCompassPointsBearTheirDegreesAndStraightDownIs180) {
  struct TCase {
    int32_t X1, Y1;
    int32_t Bearing;
  };
  const TCase cases[] = {
      {100, 0, 0},     {200, 0, 45},  {200, 100, 90},  {200, 200, 135},
      {100, 200, 180}, {0, 200, 225}, {0, 100, 270},   {0, 0, 315},
  };
  for (const TCase& c : cases) {
    const int d = DirectionTowards(100, 100, c.X1, c.Y1);
    EXPECT_EQ(CourseBearing(d, 100, 100, c.X1, c.Y1), c.Bearing) << c.X1 << "," << c.Y1;
  }
  // Direction codes run from 0 to 7; 8 is outside and gives 0 whatever the points are.
  EXPECT_EQ(CourseBearing(8, 100, 100, 150, 0), 0);
}

TEST(SeaMaps, ARatioOfExactlyTkOver100BearsKDegrees) {
  // The table holds tangents times 100 as whole numbers, so 45 degrees is 100. The entry for 90,
  // which has no finite tangent, is capped at 65535.
  EXPECT_EQ(kShipTangents[1], 2);
  EXPECT_EQ(kShipTangents[45], 100);
  EXPECT_EQ(kShipTangents[75], 372);
  EXPECT_EQ(kShipTangents[89], 5729);
  EXPECT_EQ(kShipTangents[90], 65535);
  for (int32_t k = 1; k <= 89; ++k) {
    SCOPED_TRACE(k);
    const int32_t t = kShipTangents[static_cast<size_t>(k)];
    // Up and to the right, then its mirror down and to the left.
    EXPECT_EQ(CourseBearing(DirectionTowards(0, 1000, t, 900), 0, 1000, t, 900), k);
    EXPECT_EQ(CourseBearing(DirectionTowards(t, 900, 0, 1000), t, 900, 0, 1000), 180 + k);
    // A hair past the ratio rounds up to the next degree.
    EXPECT_EQ(CourseBearing(DirectionTowards(0, 1000, 10 * t + 1, 0), 0, 1000, 10 * t + 1, 0), k + 1);
  }
  // Steeper than T[89] and past T[90]: 90 from the vertical.
  EXPECT_EQ(CourseBearing(6, 0, 10, 6000, 9), 90);
  EXPECT_EQ(CourseBearing(6, 0, 10, 1000000, 9), 90);
}

TEST(SeaMaps, TheSineTableIsTheNegativeSineOfEachDegree) {
  TSineTable table{};
  BuildSineTable(table);
  ASSERT_EQ(table.size(), 361u);
  EXPECT_DOUBLE_EQ(table[0], 0);
  EXPECT_DOUBLE_EQ(table[90], -1);
  EXPECT_DOUBLE_EQ(table[270], 1);
  EXPECT_NEAR(table[30], -0.5, 1e-12);
  // The sine of a full turn is not exactly 0 in floating point, so this needs a tolerance where
  // index 0 does not. Both ends, 0 and 360, are stored, which makes 361 entries.
  EXPECT_NEAR(table[360], 0, 1e-12);
  for (size_t i = 0; i <= 360; ++i) EXPECT_DOUBLE_EQ(table[i], -std::sin(static_cast<double>(i) * M_PI / 180)) << i;
}

}  // namespace
