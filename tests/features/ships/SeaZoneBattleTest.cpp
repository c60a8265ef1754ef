// The installations in a headquarters battle: a blockhouse entered by a click, a
// battery's shells and bursts, the frames' pace, and a layout read again freeing what
// the old installations held.
#include <gtest/gtest.h>

#include <string>

#include "ShipsFixture.h"
#include "world/RecordingView.h"

namespace {

using Strings = std::vector<std::string>;

// Builds the nine bytes of one installation: code, x and y in two bytes each, durability in four,
// low byte first. An x of 5000 is 0x1388 and goes in as 88 13. The caller puts the two-byte count
// in front.
std::string BattleRecord(uint8_t code, uint16_t x, uint16_t y, uint32_t durability) {
  std::string s{static_cast<char>(code)};
  for (uint32_t v : {uint32_t{x}, uint32_t{y}})
    for (int i = 0; i < 2; ++i) s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((durability >> (8 * i)) & 0xFF));
  return s;
}

class SeaZoneBattle : public TShipsTest {
 protected:
  // The count 03 00 has to match the three records behind it. Their order gives the numbers the
  // tests use, from 1 up.
  void SetUp() override {
    TShipsTest::SetUp();
    // A blockhouse (1), a battery (2) and a mine (3).
    Boats->LoadInstallations(std::string{'\x03', '\x00'} + BattleRecord(30, 5000, 4000, 5000) +
                             BattleRecord(40, 6000, 4200, 2000) + BattleRecord(50, 6500, 4500, 100));
  }
  // Looks the installation up afresh on each call, so after a reload number 1 is the first record
  // of the new layout. The result is dereferenced at once, so Number must exist in the table.
  Twix_SeaZoneEqu& Equ(uint16_t Number) { return *Boats->Installation(Number); }
};

// The first case meets every condition and each later one breaks one of them, so a wrong answer
// points at a single rule.
TEST_F(SeaZoneBattle, AClickOnABlockhouseAsksToEnterOnlyWhenTheOwnShipMay) {
  struct TCase {
    const char* What;
    uint16_t Number;
    uint16_t Durability;
    uint8_t Type, Side, InBlockhouse;
    bool Sends;
  } const cases[] = {
      {"may enter", 1, 80, 2, 1, 0, true},   {"not a blockhouse", 2, 80, 2, 1, 0, false},
      {"sunk", 1, 0, 2, 1, 0, false},        {"a small boat", 1, 80, 8, 1, 0, false},
      {"the attackers", 1, 80, 2, 2, 0, false}, {"already inside", 1, 80, 2, 0, 1, false},
  };
  TOzm_Boat& own = Captain(2, 5100, 4100);
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    own.FDurability = c.Durability;
    own.FType = c.Type;
    own.FSide = c.Side;
    own.FInBlockhouse = c.InBlockhouse;
    // A sent request sets this to 1 and the same boat serves all cases, so it is cleared before
    // each click.
    own.FRequestedBlockhouse = 0;
    Equ(c.Number).Click();
    EXPECT_EQ(SentHex(), c.Sends ? Strings{"9E 43 88 13 00 00 01 00"} : Strings{});
    EXPECT_EQ(own.FRequestedBlockhouse, c.Sends ? 1 : 0);
  }
  // Without an own ship nothing is asked.
  Boats->FOwnShip = nullptr;
  Equ(1).Click();
  EXPECT_EQ(SentHex(), Strings{});
}

TEST_F(SeaZoneBattle, ABatteryFiresAFlatShellWithItsFlashAndOthersDoNot) {
  Equ(2).FireFrom(6000, 4100, 7000, 4400);
  ASSERT_EQ(Equ(2).FShots.size(), 1U);
  const TOzm_Ammunition& shot = *Equ(2).FShots[0];
  EXPECT_EQ(shot.FKind, 13);
  EXPECT_EQ(shot.FState, TOzm_Ammunition::kFlat);
  // The target of the shot is kept on the installation itself.
  EXPECT_EQ(std::make_pair(Equ(2).FShotP, Equ(2).FShotQ), std::make_pair(uint16_t{7000}, uint16_t{4400}));
  ASSERT_NE(Equ(2).FEffects[0], nullptr);
  EXPECT_EQ(Equ(2).FEffects[0]->FType, 1);
  // The flash sits 15 left of and 10 above the firing point: 6000 - 15 = 5985 and 4100 - 10 =
  // 4090.
  EXPECT_EQ(std::make_pair(Equ(2).FEffects[0]->FX, Equ(2).FEffects[0]->FY), std::make_pair(5985, 4090));
  Equ(1).FireFrom(5000, 3900, 7000, 4400);
  EXPECT_TRUE(Equ(1).FShots.empty());
  EXPECT_EQ(Equ(1).FEffects[0], nullptr);

  // A burst put where one still plays takes its place.
  Equ(2).AttachEffect(2, 1, 10, 20);
  // Kept only to compare addresses. The second burst replaces the first in slot 1, so the pointer
  // must not be followed afterwards.
  const TOzm_AmmuFire* first = Equ(2).FEffects[1].get();
  Equ(2).AttachEffect(15, 1, 30, 40);
  EXPECT_NE(Equ(2).FEffects[1].get(), first);
  EXPECT_EQ(Equ(2).FEffects[1]->FType, 15);

  // The shell comes down and goes; a new layout frees the installations with theirs.
  wb_NowTime += 60'000;
  Boats->TickInstallations();
  EXPECT_TRUE(Equ(2).FShots.empty());
  // A shell is in the air again when the next layout is read, so the reload has to deal with an
  // installation that still holds one.
  Equ(2).FireFrom(6000, 4100, 7000, 4400);
  Boats->LoadInstallations(std::string{'\x01', '\x00'} + BattleRecord(40, 1, 2, 3));
  EXPECT_EQ(Boats->FInstallationCount, 1);
  EXPECT_TRUE(Equ(1).FShots.empty());
}

TEST_F(SeaZoneBattle, FramesTurnOncePerQuarterSecondThroughEight) {
  Twix_SeaZoneEqu& mine = Equ(3);
  mine.FLastFrameTime = wb_NowTime;
  wb_NowTime += 250;
  // Exactly 250 since the last turn is not enough; the frame turns only beyond that.
  mine.Animate();
  EXPECT_EQ(mine.FFrame, 0);
  for (int step = 1; step <= 8; ++step) {
    // The first pass comes 250 + 251 = 501 after the last turn and still moves one frame, so a
    // late call does not catch up. The eighth pass wraps from 7 to 0.
    wb_NowTime += 251;
    mine.Animate();
    EXPECT_EQ(mine.FFrame, step % 8);
  }
}

TEST_F(SeaZoneBattle, InstallationsNearTheViewEnterTheDrawList) {
  TRecordingView view;
  wb_MapView = &view;
  Boats->AddToDrawOrder(5000, 3700);
  EXPECT_EQ(view.Entered.size(), 2U) << "the mine far to the right is left out";
  view.Entered.clear();
  Boats->AddToDrawOrder(100, 100);
  EXPECT_TRUE(view.Entered.empty());
  // The view is a local of this test, so the global must let go of it before it goes out of scope.
  wb_MapView = nullptr;
}

}  // namespace
