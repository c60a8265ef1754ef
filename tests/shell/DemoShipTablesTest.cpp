// The demo folder's ship tables as the client reads them: the sample ship parts of
// every family and the two NPC ships of sea zone 4, homed in open water outside its
// safe harbour.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Folders.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/SeaMaps.h"
#include "features/ships/ShipTables.h"
#include "support/DemoFolder.h"
#include "support/TempFolder.h"

namespace {

TEST(DemoShipTables, TheDemoFolderHoldsTheSamplePartsAndNpcShips) {
  TTempFolder tmp;
  std::string why;
  ASSERT_TRUE(CopyDemoGame(tmp.Real(), why)) << why;
  const std::string saved = wb_DataFolder;
  FindResourceFolders(tmp.Client());
  ForgetShipItems();
  {
    TOzm_BoatManager boats;
    boats.LoadShipItems();
    boats.LoadNpcShipTable();
    std::vector<int> codes;
    for (const TShipItem& item : ShipItemTable().Items()) {
      codes.push_back(item.Code);
      EXPECT_FALSE(item.Name.empty()) << int(item.Code);
      EXPECT_GT(item.Durability, 0) << int(item.Code);
    }
    EXPECT_EQ(codes, (std::vector<int>{10, 11, 12, 20, 21, 22, 23, 24, 30, 50, 60, 61, 62, 80, 90, 99}));
    EXPECT_EQ(boats.FindShipItem(99), 15);
    EXPECT_EQ(ShipItemTable().GetPartName(30), "货仓");
    for (uint32_t id : {100000013u, 100000025u}) {
      SCOPED_TRACE(id);
      const int32_t at = boats.FindNpcRoute(id);
      ASSERT_GE(at, 0);
      const TNpcShip& ship = boats.FNpcShips.Ships()[static_cast<size_t>(at)];
      EXPECT_FALSE(ship.Name.empty());
      EXPECT_FALSE(IsInSeaSafeZone(9804, ship.HomeX, ship.HomeY));
      EXPECT_LT(ship.HomeX, 12800);
      EXPECT_LT(ship.HomeY, 9600);
    }
    EXPECT_EQ(boats.FNpcShips.Count(), 2);
  }
  ForgetShipItems();
  wb_DataFolder = saved;
}

}  // namespace
