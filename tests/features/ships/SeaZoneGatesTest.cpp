// The gates' barrier masks written into a loaded tile map's ship-blocking tiles.
#include <gtest/gtest.h>

#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/SeaZoneGates.h"
#include "scene/TileWorld.h"

namespace {

// Which tiles of a block the map blocks now, as the mask's rows.
sea_gates::TGateMask BlockOf(const TFep_Draw& Map, uint8_t Area) {
  int32_t tx = 0, ty = 0;
  sea_gates::GateBlockOrigin(Area, tx, ty);
  sea_gates::TGateMask m{};
  for (int32_t r = 0; r < sea_gates::kRows; ++r)
    for (int32_t c = 0; c < sea_gates::kColumns; ++c)
      m[static_cast<size_t>(r)][static_cast<size_t>(c)] = Map.IsSea((tx + c) * 48 + 10, (ty + r) * 48 + 10) ? 1 : 0;
  return m;
}

int Count(const sea_gates::TGateMask& M) {
  int n = 0;
  for (const auto& row : M)
    for (uint8_t v : row) n += v;
  return n;
}

class SeaZoneGates : public tileworld::TTileWorld {
 protected:
  void SetUp() override {
    TTileWorld::SetUp();
    AddMap("9857", fixtures::TTileMapSpec(50, 50));
    Make().LoadMap("9857");
    wb_Draw = Map.get();
  }
  void TearDown() override {
    wb_Draw = nullptr;
    TTileWorld::TearDown();
  }
};

TEST_F(SeaZoneGates, TheMasksHaveTheirTilesAndTheLastTileOfTheBlockIsNeverSet) {
  struct TCase {
    uint8_t Number;
    int Tiles;
    std::array<int, 11> FirstColumnOfRow;  // -1: an empty row
  } const cases[] = {
      {0, 21, {-1, 1, 0, 0, 0, 1, -1, 9, 9, 9, -1}},
      {1, 53, {0, 0, 0, 0, 0, 2, 4, 6, 7, 9, -1}},
      {2, 41, {0, 0, 0, 0, 0, 1, 10, 9, 9, 9, -1}},
      {3, 0, {-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Number));
    const sea_gates::TGateMask m = sea_gates::GateMask(c.Number);
    EXPECT_EQ(Count(m), c.Tiles);
    for (size_t r = 0; r < m.size(); ++r) {
      const auto first = std::find(m[r].begin(), m[r].end(), 1);
      EXPECT_EQ(first == m[r].end() ? -1 : static_cast<int>(first - m[r].begin()), c.FirstColumnOfRow[r]) << r;
    }
    EXPECT_EQ(m[10][11], 0);
  }
  // Mask 2 leaves the gap in the middle of its row 4.
  EXPECT_EQ(sea_gates::GateMask(2)[4][5], 0);
  EXPECT_EQ(sea_gates::GateMask(1)[4][5], 1);
}

TEST_F(SeaZoneGates, ApplyingAMaskRewritesOnlyItsBlock) {
  // Everything around the blocks is set, the last tile of block 1 too.
  for (int32_t x = 90; x < 120; ++x)
    for (int32_t y = 100; y < 130; ++y) Map->SetShipBlocked(x, y, true);
  sea_gates::ApplyGateMask(1, 2);
  EXPECT_EQ(BlockOf(*Map, 1), sea_gates::GateMask(2));
  sea_gates::ApplyGateMask(1, 1);
  EXPECT_EQ(BlockOf(*Map, 1), sea_gates::GateMask(1)) << "only the last mask's tiles stay";
  EXPECT_TRUE(Map->IsSea(104 * 48, 109 * 48)) << "the tile left of the block is untouched";
  EXPECT_TRUE(Map->IsSea(117 * 48, 120 * 48 - 1));
  sea_gates::ApplyGateMask(1, 7);
  EXPECT_EQ(Count(BlockOf(*Map, 1)), 0) << "an unknown mask opens the whole block";
  // Area 0 (a gate elsewhere) rewrites the block of area 2.
  sea_gates::ApplyGateMask(0, 0);
  EXPECT_EQ(BlockOf(*Map, 2), sea_gates::GateMask(0));
  EXPECT_EQ(sea_gates::GateAreaOfPosition(5344, 5584), 1);
  EXPECT_EQ(sea_gates::GateAreaOfPosition(4816, 5966), 2);
  EXPECT_EQ(sea_gates::GateAreaOfPosition(5344, 5966), 0);
}

// A gate in the layout bars or opens its channel by the own side; a side change read
// again rebuilds the barrier, and a destroyed gate leaves it broken.
TEST_F(SeaZoneGates, TheOwnSideDecidesTheGatesBarrier) {
  TOzm_BoatManager boats;
  std::string layout{'\x02', '\x00'};
  for (const auto& [x, y] : {std::pair{5344, 5584}, std::pair{4816, 5966}})
    layout += std::string{'\x14', static_cast<char>(x & 0xFF), static_cast<char>(x >> 8), static_cast<char>(y & 0xFF),
                          static_cast<char>(y >> 8), '\x10', '\x27', 0, 0};
  struct TCase {
    uint8_t Side, Mask;
  } const cases[] = {{0, 2}, {1, 2}, {2, 1}, {3, 1}, {0, 2}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Side));
    boats.FOwnSide = c.Side;
    ASSERT_TRUE(boats.LoadInstallations(layout));
    EXPECT_EQ(BlockOf(*Map, 1), sea_gates::GateMask(c.Mask));
    EXPECT_EQ(BlockOf(*Map, 2), sea_gates::GateMask(c.Mask));
  }
  boats.PaintFortZone(2, 0);
  EXPECT_EQ(BlockOf(*Map, 2), sea_gates::GateMask(0));
  EXPECT_EQ(BlockOf(*Map, 1), sea_gates::GateMask(2));
}

}  // namespace
