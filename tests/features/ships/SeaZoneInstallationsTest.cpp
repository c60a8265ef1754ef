// The sea headquarters' installation table built from a layout, and the fort zones'
// colours.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "features/ships/Ozm_BoatManager.h"

namespace {

std::string Le(uint32_t v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}
std::string Record(uint8_t kind, uint16_t x, uint16_t y, uint32_t durability) {
  return std::string(1, static_cast<char>(kind)) + Le(x, 2) + Le(y, 2) + Le(durability, 4);
}

TEST(SeaZoneInstallations, ALayoutFillsTheTableInOrderAndFortsColourTheirZones) {
  struct TCase {
    uint8_t OwnSide;
    uint16_t FortX;
    std::array<uint8_t, 2> Zones;
  };
  const TCase cases[] = {
      {2, 5344, {1, 0}}, {1, 5344, {2, 0}}, {0, 4816, {0, 2}}, {3, 4816, {0, 1}}, {2, 5000, {0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.OwnSide) << " " << c.FortX);
    TOzm_BoatManager boats;
    boats.FOwnSide = c.OwnSide;
    boats.LoadInstallations(Le(2, 2) + Record(40, 100, 200, 7000) + Record(20, c.FortX, 300, 9000));
    ASSERT_EQ(boats.FInstallationCount, 2);
    const Twix_SeaZoneEqu& cannon = *boats.FInstallations[0];
    EXPECT_EQ(cannon.FKind, 40);
    EXPECT_EQ(cannon.FX, 100);
    EXPECT_EQ(cannon.FY, 200);
    EXPECT_EQ(cannon.FDurability, 7000U);
    EXPECT_EQ(cannon.FNumber, 1);
    EXPECT_EQ(cannon.FFortRegion, 0);
    EXPECT_EQ(boats.FInstallations[1]->FNumber, 2);
    EXPECT_EQ(boats.FFortZoneSide, c.Zones);
  }
}

TEST(SeaZoneInstallations, ACountOfZeroKeepsTheTableAndANewLayoutReplacesIt) {
  TOzm_BoatManager boats;
  boats.LoadInstallations(Le(1, 2) + Record(10, 1, 2, 3));
  boats.LoadInstallations(Le(0, 2));
  boats.LoadInstallations("");
  ASSERT_EQ(boats.FInstallationCount, 1);
  boats.LoadInstallations(Le(2, 2) + Record(60, 4, 5, 6) + Record(50, 7, 8, 9).substr(0, 5));  // the second is cut
  EXPECT_EQ(boats.FInstallationCount, 1);
  EXPECT_EQ(boats.FInstallations[0]->FKind, 60);
  EXPECT_EQ(boats.FInstallations[1], nullptr);

  std::string many = Le(1001, 2);
  for (int i = 0; i < 1001; ++i) many += Record(30, static_cast<uint16_t>(i), 0, 1);
  boats.LoadInstallations(many);
  EXPECT_EQ(boats.FInstallationCount, 1000);
  EXPECT_EQ(boats.FInstallations[999]->FX, 999);
}

}  // namespace
