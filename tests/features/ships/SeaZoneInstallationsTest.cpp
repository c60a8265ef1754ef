// The sea headquarters' installation table built from a layout, and the fort zones'
// colours.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "features/ships/Ozm_BoatManager.h"

namespace {

// The low n bytes of v, lowest first: Le(1001, 2) gives E9 03.
std::string Le(uint32_t v, int n) {
  std::string s;
  for (int i = 0; i < n; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  return s;
}
// Nine bytes: kind, x, y and a four-byte durability. The reader steps through a layout by this
// length.
std::string Record(uint8_t kind, uint16_t x, uint16_t y, uint32_t durability) {
  return std::string(1, static_cast<char>(kind)) + Le(x, 2) + Le(y, 2) + Le(durability, 4);
}

TEST(SeaZoneInstallations, ALayoutFillsTheTableInOrderAndFortsColourTheirZones) {
  struct TCase {
    uint8_t OwnSide;
    uint16_t FortX;
    std::array<uint8_t, 2> Zones;
  };
  // The fort's x alone picks the zone: 5344 the first, 4816 the second, 5000 neither, although the
  // y of 300 is the same throughout. An own side of 0 or 1 colours it 2, an own side of 2 or 3
  // colours it 1.
  const TCase cases[] = {
      {2, 5344, {1, 0}}, {1, 5344, {2, 0}}, {0, 4816, {0, 2}}, {3, 4816, {0, 1}}, {2, 5000, {0, 0}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.OwnSide) << " " << c.FortX);
    TOzm_BoatManager boats;
    boats.FOwnSide = c.OwnSide;
    // The cannon comes first, so it is number 1 at index 0 and the fort number 2 at index 1.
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
  ASSERT_NE(boats.FMark, nullptr) << "the manager starts with its mark";
  // Only compared by address; the next layout replaces the mark, so this pointer must not be
  // followed after that.
  const Twix_SeaZoneMark* mark = boats.FMark.get();
  EXPECT_TRUE(boats.LoadInstallations(Le(1, 2) + Record(10, 1, 2, 3)));
  EXPECT_NE(boats.FMark.get(), mark) << "a layout read brings a new mark";
  mark = boats.FMark.get();
  EXPECT_FALSE(boats.LoadInstallations(Le(0, 2)));
  EXPECT_FALSE(boats.LoadInstallations(""));
  // A single byte is too short for the two-byte count, so it is turned down like an empty string.
  EXPECT_FALSE(boats.LoadInstallations(std::string(1, '\x01')));
  EXPECT_EQ(boats.FMark.get(), mark) << "a layout not read keeps the mark";
  ASSERT_EQ(boats.FInstallationCount, 1);
  // The count says 2 but the second record has only 5 of its 9 bytes. Reading stops there: the
  // count falls to the one whole record and the next place stays null.
  boats.LoadInstallations(Le(2, 2) + Record(60, 4, 5, 6) + Record(50, 7, 8, 9).substr(0, 5));  // the second is cut
  EXPECT_EQ(boats.FInstallationCount, 1);
  EXPECT_EQ(boats.FInstallations[0]->FKind, 60);
  EXPECT_EQ(boats.FInstallations[1], nullptr);

  // One record more than the table holds. The first thousand are kept in order, so index 999 has x
  // 999 and the record with x 1000 is dropped.
  std::string many = Le(1001, 2);
  for (int i = 0; i < 1001; ++i) many += Record(30, static_cast<uint16_t>(i), 0, 1);
  boats.LoadInstallations(many);
  EXPECT_EQ(boats.FInstallationCount, 1000);
  EXPECT_EQ(boats.FInstallations[999]->FX, 999);
}

// Each kind starts with its picture; the durability picks the damaged or broken one,
// a cannon or mine at 0 is no longer drawn. Only forts, blockhouses and cannons show
// numbers.
TEST(SeaZoneInstallations, TheDurabilityPicksThePicture) {
  struct TCase {
    uint8_t Kind;
    uint32_t Start;
    uint32_t Durability;
    uint32_t Picture;
    bool Numbers;
  };
  // The limits are met from both sides: a fort changes below 7000, a blockhouse below 4000.
  // 0x80000000 is negative when read as signed, so it counts as used up for a fort, while a mine
  // disappears only at exactly 0.
  const TCase cases[] = {
      {20, 41195, 7000, 41195, true},  {20, 41195, 6999, 41197, true},  {20, 41195, 1, 41197, true},
      {20, 41195, 0, 41199, true},     {20, 41195, 0x80000000, 41199, true},
      {30, 41201, 4000, 41201, true},  {30, 41201, 3999, 41202, true},  {30, 41201, 0, 41203, true},
      {40, 41200, 1, 41200, true},     {40, 41200, 0, 0, true},         {50, 41193, 0x80000000, 41193, false},
      {50, 41193, 0, 0, false},        {60, 41194, 0, 0, false},        {10, 0, 0, 0, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Kind) << " " << c.Durability);
    TOzm_BoatManager boats;
    // Loaded with 9999, above every limit, so FSprite shows the undamaged picture whatever the
    // case asks for next.
    boats.LoadInstallations(Le(1, 2) + Record(c.Kind, 1, 2, 9999));
    Twix_SeaZoneEqu& equ = *boats.FInstallations[0];
    EXPECT_EQ(equ.FSprite, c.Start);
    EXPECT_EQ(equ.PictureOfValue(c.Durability), c.Picture);
    EXPECT_EQ(equ.FDurability, 9999U) << "the picture alone changes";
    EXPECT_EQ(equ.FNumberDisplay != nullptr, c.Numbers);
  }
}

TEST(HitNumJump, TheUnitsStandRightAndHigherPlacesAreFurtherInTheirJump) {
  TKRS_HitNumJump number;
  // Left as after an earlier run, so Show has to undo both the hiding and the start time.
  number.FHidden = true;
  number.FStartTime = 5;
  number.Show(307, 100, 40);
  EXPECT_FALSE(number.FHidden);
  EXPECT_EQ(number.FStartTime, 0U);
  EXPECT_EQ(number.FDigitCount, 3);
  // Index 0 is the units. They stand at 100 + 60 = 160 and each higher place is 15 further left,
  // down to 85. All six places are filled, though only three digits count for 307.
  const int expected[][3] = {{7, 160, 0}, {0, 145, 1}, {3, 130, 2}, {0, 115, 3}, {0, 100, 4}, {0, 85, 5}};
  for (size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(number.FDigits[i].Digit, expected[i][0]);
    EXPECT_EQ(number.FDigits[i].X, expected[i][1]);
    EXPECT_EQ(number.FDigits[i].Y, 40);
    EXPECT_EQ(number.FDigits[i].Step, expected[i][2]);
  }
  // Six places: a larger value shows as the largest they hold.
  number.Show(1234567, 0, 0);
  EXPECT_EQ(number.FDigitCount, 6);
  // The value becomes 999999. Merely cutting off the seventh digit would leave 234567, with a 2
  // here and a 7 in the units.
  EXPECT_EQ(number.FDigits[5].Digit, 9);
  EXPECT_EQ(number.FDigits[0].Digit, 9);
}

}  // namespace
