// The battle ground code of a point of the tile map and the rescue points of blocked
// arrivals on the big world maps.
#include <gtest/gtest.h>

#include "TileWorld.h"

namespace {

using fixtures::TTileMapSpec;
using tileworld::TTileWorld;

struct FightGround : TTileWorld {
  // The battle is at the centre of tile (20, 20) of a 40 x 40 map: (20, 20) is the
  // tile the computation rounds (956, 956) up to.
  static constexpr uint16_t kX = 19 * 48 + 20, kY = 19 * 48 + 20;
  TTileMapSpec Spec{40, 40};
  // The battle ground of the point on a map made of Spec: loaded once, then its
  // layers and lists replaced by the spec's.
  uint16_t Compute(uint8_t mode, uint16_t x = kX, uint16_t y = kY) {
    if (!Map) {
      AddMap("3200", TTileMapSpec(40, 40));
      Make().LoadMap("3200");
    }
    for (int c = 0; c < 40; ++c)
      for (int r = 0; r < 40; ++r)
        for (int k = 0; k < 5; ++k) Map->SetLayer(c, r, k, Spec.Layer(c, r, k));
    for (size_t list = 0; list < 4; ++list) {
      Map->FObjectCount[list] = static_cast<int32_t>(Spec.Lists[list].size());
      for (size_t i = 0; i < Spec.Lists[list].size(); ++i)
        Map->FObjects[list][i] = {Spec.Lists[list][i].Com, Spec.Lists[list][i].Col, Spec.Lists[list][i].Row};
    }
    Map->ComputeFightGround(x, y, mode);
    return Map->FFightGround;
  }
  // Ground code `code` on the first n tiles of the 11 x 11 square around (20, 20).
  void Ground(int code, int n) {
    for (int i = 0; i < n; ++i) Spec.Layer(15 + i % 11, 15 + i / 11, 0) = static_cast<uint8_t>(code);
  }
};

TEST_F(FightGround, TheDominantGroundAndTheMode) {
  Ground(44, 80);
  EXPECT_EQ(Compute(2), 10002);
  EXPECT_EQ(Compute(0), 11002);
  EXPECT_EQ(Compute(5), 11002);
  Spec = TTileMapSpec(40, 40);
  Ground(44, 73);  // 73 of 121 is not over 60 percent; 48 dirt tiles neither
  EXPECT_EQ(Compute(1), 10001);
  Spec = TTileMapSpec(40, 40);
  Ground(44, 74);
  EXPECT_EQ(Compute(4), 10002);
  Spec = TTileMapSpec(40, 40);
  Spec.Fill(0, 0, 39, 39, 0, 62);  // snow everywhere
  EXPECT_EQ(Compute(3), 10003);
  Spec.Fill(0, 0, 39, 39, 0, 34);  // desert
  EXPECT_EQ(Compute(3), 10004);
  Spec.Fill(0, 0, 39, 39, 0, 12);
  EXPECT_EQ(Compute(3), 10001);
  Spec.Fill(0, 0, 39, 39, 0, 20);  // a road counts for no class
  EXPECT_EQ(Compute(3), 10001);
  // Tiles outside the map are not counted: in a corner, 49 of 121 tiles exist.
  Spec.Fill(0, 0, 39, 39, 0, 0);
  EXPECT_EQ(Compute(1, 10, 10), 10001);
  EXPECT_EQ(Compute(1), 10000);
}

TEST_F(FightGround, ReliefAddsAHundredForMountainsAndTwoForWater) {
  struct TCase {
    int Mountains, Water;
    uint16_t Code;
  };
  const TCase cases[] = {{0, 0, 10000}, {1, 0, 10100}, {0, 1, 10200}, {2, 2, 10200}, {3, 2, 10100}, {2, 3, 10200}};
  for (const TCase& c : cases) {
    Spec = TTileMapSpec(40, 40);
    for (int i = 0; i < c.Mountains; ++i) Spec.Layer(16 + i, 14, 3) = 7;  // rows 14..26 count
    for (int i = 0; i < c.Water; ++i) Spec.Layer(17 + i, 17, 0) = i % 2 ? 90 : 80;
    EXPECT_EQ(Compute(1), c.Code) << c.Mountains << " mountains, " << c.Water << " water";
  }
  // Outside the counted squares nothing is seen; code 84 is no water here.
  Spec = TTileMapSpec(40, 40);
  Spec.Layer(25, 20, 3) = 7;
  Spec.Layer(23, 20, 0) = 80;
  Spec.Layer(20, 20, 0) = 84;
  EXPECT_EQ(Compute(1), 10000);
}

TEST_F(FightGround, ABuildingNextToThePointDecidesAlone) {
  const std::pair<uint32_t, uint16_t> cases[] = {{3250, 10311}, {3269, 10311}, {3270, 10310}, {3285, 10310},
                                                 {3290, 10314}, {3301, 10314}, {3302, 10313}, {3309, 10313},
                                                 {3310, 10312}, {3333, 10312}};
  for (const auto& [com, code] : cases) {
    Spec = TTileMapSpec(40, 40);
    Spec.Fill(0, 0, 39, 39, 0, 80);  // water all round, which the building overrides
    Spec.Lists[0] = {{3249, 20, 20}, {com, 21, 19}, {3250, 20, 20}};
    EXPECT_EQ(Compute(1), code) << com;
  }
  Spec.Lists[0] = {{3290, 19, 21}};
  EXPECT_EQ(Compute(0), 11314);
  // Two tiles away, or in another list, it is not next to the point.
  Spec.Lists[0] = {{3290, 22, 20}};
  Spec.Lists[1] = {{3290, 20, 20}};
  EXPECT_EQ(Compute(1), 10201);
}

TEST_F(FightGround, TheTileIsTheDivisionRoundedUp) {
  Spec.Lists[0] = {{3290, 3, 3}};
  EXPECT_EQ(Compute(1, 96, 96), 10314);   // exactly tile 2: 2, within 1 of 3
  EXPECT_EQ(Compute(1, 97, 97), 10314);   // 3
  EXPECT_EQ(Compute(1, 48 * 4 + 1, 48 * 4 + 1), 10000);  // 5: too far
}

TEST_F(FightGround, ABlockedArrivalMovesToTheRescueTileOfItsRegion) {
  TFep_Draw& map = Make();
  struct TCase {
    int Map, X, Y, ToX, ToY;
  };
  const TCase cases[] = {
      {3000, 5000, 4000, 4896, 5184},  // region column 2, row 2: tile (102, 108)
      {6000, 5000, 4000, 5568, 5040},  // the same point on map 6000: (116, 105)
      {1000, 0, 0, 25 * 48, 21 * 48},
      {2000, 12814, 9598, 226 * 48, 176 * 48},  // the last region reaches to 12815
      {4000, 2112, 1920, 61 * 48, 76 * 48},
      {5000, 2110, 1918, 28 * 48, 18 * 48},
      {3000, 2111, 100, 2111, 100},    // the right edge of column 0 is in no region
      {3000, 100, 1919, 100, 1919},    // nor the bottom edge of row 0
      {3000, 12815, 100, 12815, 100},
      {3000, 100, 9600, 100, 9600},
      {3000, -1, 100, -1, 100},
      {7000, 5000, 4000, 5000, 4000},  // other maps keep the point
      {1500, 5000, 4000, 5000, 4000},
      {0, 5000, 4000, 5000, 4000},
  };
  for (const TCase& c : cases) {
    int32_t x = c.X, y = c.Y;
    map.RescuePoint(c.Map, x, y);
    EXPECT_EQ(x, c.ToX) << c.Map << " " << c.X << "," << c.Y;
    EXPECT_EQ(y, c.ToY) << c.Map << " " << c.X << "," << c.Y;
  }
}

}  // namespace
