// The children's route files: line codes, positions after a walk, the city rows, the
// region legs, and the readers against cut and mutated files.
#include <gtest/gtest.h>

#include "fixtures/ChildRouteWriter.h"
#include "support/HostileBytes.h"
#include "world/Child_Route.h"

namespace {

// Map 6000 has lines 4 (130-pixel steps to the right) and 9; map 9852 has line 5.
TChild_Route Routes() {
  TChild_Route r;
  r.LoadLines(WriteChildLineFile({StraightLine(4, 6000, 2800, 100, 100, 130, 0),
                                  StraightLine(9, 6000, 6001, 200, 300, 0, 10),
                                  StraightLine(5, 9852, 10701, 50, 60, 3, 4)}));
  r.LoadCityRows(WriteCityChildFile({
      {{10701, 100, 100}, {10701, 229, 100}, {10701, 230, 100}, {10702, 900, 900}, {10702, 1030, 900}},
      {{1300, 0, 5}, {1300, 10, 10}, {0, 50, 50}, {1300, 20, 10}},
      {}, {}, {}, {{2800, 1, 1}},
  }));
  return r;
}

TEST(ChildRoute, LineCodesPickMapLineAndDirection) {
  const TChild_Route r = Routes();
  const TChildLine l642 = r.GetLine(642);
  EXPECT_EQ(l642.MapKey, 6000);
  EXPECT_EQ(l642.LineNo, 4);
  EXPECT_EQ(l642.Direction, 2);
  EXPECT_EQ(l642.Points[0].X, 100 + 19 * 130);  // reversed
  EXPECT_EQ(l642.Points[19].X, 100);
  const TChildLine l691 = r.GetLine(691);
  EXPECT_EQ(l691.LineNo, 9);
  EXPECT_EQ(l691.Points[0].Y, 300);  // file order
  EXPECT_EQ(l691.Destination, 6001);
  const TChildLine l9851 = r.GetLine(9851);
  EXPECT_EQ(l9851.MapKey, 9852);
  EXPECT_EQ(l9851.LineNo, 5);
  const TChildLine none = r.GetLine(651);
  EXPECT_EQ(none.MapKey, 0);
  EXPECT_EQ(none.Points[0].X, 0);
}

TEST(ChildRoute, PositionsAlongALine) {
  const TChild_Route r = Routes();
  struct {
    uint16_t Code;
    int32_t Seconds;
    bool Found;
    int32_t Index;
  } cases[] = {
      {641, 2, true, 3},     // 260 div 130 = 2 is not above 2; 390 div 130 = 3 is
      {641, 0, true, 0},     // not walked yet: the first point
      {641, 18, true, 19},   // 2470 div 130 = 19 is above 18 only at the last segment
      {641, 19, true, 19},   // the whole line walked
      {641, 17, true, 18},
      {651, 5, false, 0},    // no such line
      {9851, 0, true, 0},
      {9851, 1, true, 19},   // 5-pixel steps: 95 pixels in all
  };
  for (const auto& c : cases) {
    bool found = false;
    int32_t index = -1;
    r.LinePositionAt(c.Code, c.Seconds, found, index);
    EXPECT_EQ(found, c.Found) << c.Code << " " << c.Seconds;
    EXPECT_EQ(index, c.Index) << c.Code << " " << c.Seconds;
  }
}

TEST(ChildRoute, CityRowsKeepTheirNonEmptyPointsAndAChangeOfMapCostsNothing) {
  const TChild_Route r = Routes();
  EXPECT_EQ(r.CityRow(0).size(), 5u);
  EXPECT_EQ(r.CityRow(1).size(), 2u);  // x 0 and map 0 are empty
  EXPECT_TRUE(r.CityRow(5).empty());   // a sixth row is not kept
  bool found = false;
  int32_t index = -1;
  // 129 then 1: the sum reaches 130 at the second segment.
  r.CityPositionAt(0, 0, found, index);
  EXPECT_TRUE(found);
  EXPECT_EQ(index, 2);
  // 130 by the second point, the change of map adds nothing, then 130 more.
  r.CityPositionAt(0, 1, found, index);
  EXPECT_EQ(index, 4);
  r.CityPositionAt(0, 2, found, index);
  EXPECT_EQ(index, 4);  // walked through: the last point
  for (int32_t row : {2, 7}) {  // a row without points, a row not kept
    found = false;
    r.CityPositionAt(row, 0, found, index);
    EXPECT_FALSE(found);
    EXPECT_EQ(index, 0);
  }
}

TEST(ChildRoute, RegionLegsAndCityNumbers) {
  struct {
    int32_t Region, L1, L2, L3;
  } cases[] = {{1000, 121, 642, 691}, {9353, 531, 532, 551}, {9852, 9811, 9812, 9851}, {1234, 0, 0, 77}};
  for (const auto& c : cases) {
    int32_t region = c.Region, l2 = -1, l3 = 77;
    TChild_Route::GetRegionLegs(region, l2, l3);
    EXPECT_EQ(region, c.L1);
    EXPECT_EQ(l2, c.L2);
    EXPECT_EQ(l3, c.L3);
  }
  EXPECT_EQ(TChild_Route::GetCityNumber(1300), 13);
  EXPECT_EQ(TChild_Route::GetCityNumber(1399), 13);
  EXPECT_EQ(TChild_Route::GetCityNumber(10701), 107);
  EXPECT_EQ(TChild_Route::GetCityNumber(6000), 6);
  EXPECT_EQ(TChild_Route::GetCityNumber(9852), 98);
  EXPECT_EQ(TChild_Route::GetCityNumber(9804), 7);
  EXPECT_EQ(TChild_Route::GetCityNumber(6001), -1);
}

TEST(ChildRouteHostile, CountsBeyondTheBytesTakeOnlyTheWholeEntries) {
  const std::string lines = WriteChildLineFile({StraightLine(4, 6000, 2800, 1, 1, 1, 1), StraightLine(5, 6000, 1, 1, 1, 1, 1)});
  const std::string city = WriteCityChildFile({{{1300, 1, 1}}, {{2800, 2, 2}}});
  for (size_t n = 0; n <= lines.size(); ++n) {
    TChild_Route r;
    r.LoadLines(std::string_view(lines).substr(0, n));
    EXPECT_EQ(r.FLines.size(), n < 2 ? 0u : (n - 2) / 86) << n;
  }
  for (size_t n = 0; n <= city.size(); n += 7) {
    TChild_Route r;
    r.LoadCityRows(std::string_view(city).substr(0, n));
    EXPECT_EQ(r.FCityRowCount, n < 2 ? 0u : (n - 2) / 800) << n;
  }
  // A count of 65535 over a few bytes.
  TChild_Route r;
  r.LoadLines(std::string("\xFF\xFF", 2) + lines.substr(2));
  EXPECT_EQ(r.FLines.size(), 2u);
}

TEST(ChildRouteHostile, MutatedFilesNeverReadPastTheirBytes) {
  const std::string lines = WriteChildLineFile({StraightLine(4, 6000, 2800, 1, 1, 1, 1), StraightLine(1, 9852, 1300, 9, 9, 5, 5)});
  const std::string city = WriteCityChildFile({{{1300, 1, 1}, {1300, 400, 1}}, {{2800, 2, 2}}});
  THostileBytes rng(60);
  for (int i = 0; i < 400; ++i) {
    TChild_Route r;
    r.LoadLines(rng.Mutate(lines));
    r.LoadCityRows(rng.Mutate(city));
    bool found = false;
    int32_t index = 0;
    r.LinePositionAt(static_cast<uint16_t>(rng.Below(10000)), static_cast<int32_t>(rng.Below(256)), found, index);
    EXPECT_GE(index, 0);
    EXPECT_LE(index, 19);
    r.CityPositionAt(static_cast<int32_t>(rng.Below(6)), static_cast<int32_t>(rng.Below(256)), found, index);
    EXPECT_LE(index, 99);
  }
}

}  // namespace
