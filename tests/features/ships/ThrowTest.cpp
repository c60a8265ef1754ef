// The projectile manager of the throwing events and the headquarters mark: the throw
// table's file and its look-ups, a throw of the own character to its report and one
// of another character, the impacts, the slot tables' bounds, and the shared instance.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShipsFixture.h"
#include "features/ships/Ozm_AmmuFire.h"
#include "features/ships/Ozm_AmmuManager.h"
#include "features/ships/Ozm_Ammunition.h"
#include "fixtures/ThrowTableWriter.h"
#include "net/requests/ShipsRequests.h"
#include "support/LeBytes.h"
#include "support/LentItemRecords.h"
#include "support/SentBytes.h"

namespace {

struct Throws : TShipsTest {
  void SetUp() override {
    TShipsTest::SetUp();
    Scene.FMapNo = 1000;
    Items.Define(58107, 34);
  }
  void TearDown() override {
    TOzm_AmmuManager::Clear();
    TOzm_Ammunition::HitTargetOf = nullptr;
    TShipsTest::TearDown();
  }
  int CountOf(uint16_t Item) const { return Role.CountBagItem(Item); }
  TLentItemRecords Items{900};
};

TEST_F(Throws, TheThrowTableGivesTheElevationOfADistance) {
  TOzm_AmmuManager m;
  for (auto& row : m.FThrowTable) row = fixtures::RisingThrowRow(100, 10);
  // A throw to the right leaves the hand 30 pixels right of and 25 above the start.
  struct TCase {
    int32_t Distance, Angle;
  };
  const TCase cases[] = {{95, 15}, {100, 15}, {109, 15}, {110, 16}, {255, 30}, {399, 44}, {400, 45}, {900, 45}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Distance);
    EXPECT_EQ(m.GetThrowAngle(1000, 1000, 1030 + c.Distance, 975), c.Angle);
  }
  // A row that falls back: the first pair that holds the distance counts.
  for (auto& row : m.FThrowTable) row[10] = 50;
  EXPECT_EQ(m.GetThrowAngle(1000, 1000, 1030 + 195, 975), 25);
  // Without a file every distance reaches the last column.
  TOzm_AmmuManager none;
  EXPECT_EQ(none.GetThrowAngle(1000, 1000, 1030 + 95, 975), 45);
}

TEST_F(Throws, TheFileIsReadRowByRowAndItsFaultsReadZero) {
  TOzm_AmmuManager::TThrowTable t;
  const std::string row = fixtures::WriteThrowRow(fixtures::RisingThrowRow(100, 10));
  ASSERT_EQ(row.size(), TOzm_AmmuManager::kThrowRowBytes);
  // Padded numbers, a row cut short at the end.
  EXPECT_EQ(TOzm_AmmuManager::ReadThrowTable(row + row + row.substr(0, 100), t), 0);
  EXPECT_EQ(t[1], fixtures::RisingThrowRow(100, 10));
  EXPECT_EQ(t[2], fixtures::TThrowRow{}) << "the short last row is dropped";
  // Blanks and control characters at either end are ignored; letters, signs and an
  // empty cell are no number and read 0.
  std::string odd = row;
  odd.replace(0, 3, "\t7\n");
  odd.replace(4, 3, "x12");
  odd.replace(8, 3, "   ");
  odd.replace(12, 3, "-12");
  odd.replace(16, 3, "0 1");
  EXPECT_EQ(TOzm_AmmuManager::ReadThrowTable(odd, t), 4);
  EXPECT_EQ(t[0][0], 7);
  for (int c : {1, 2, 3, 4}) EXPECT_EQ(t[0][static_cast<size_t>(c)], 0) << c;
  EXPECT_EQ(t[0][5], 150);
  // 361 rows: the last is not taken.
  std::string many;
  for (int i = 0; i < 361; ++i) many += fixtures::WriteThrowRow(fixtures::RisingThrowRow(static_cast<uint16_t>(i), 1));
  EXPECT_EQ(TOzm_AmmuManager::ReadThrowTable(many, t), 0);
  EXPECT_EQ(t[359][0], 359);
}

TEST_F(Throws, TheOwnThrowCostsASnowballFliesFromTheHandAndReportsWhereItCameDown) {
  ASSERT_TRUE(Role.AddBagItem(58107, 0, 0, 200));
  ASSERT_TRUE(Role.AddBagItem(58107, 0, 0, 200));
  std::string asked;
  TOzm_Ammunition::HitTargetOf = [&asked](int32_t X, int32_t Y) {
    asked = std::to_string(X) + "," + std::to_string(Y);
    return U32(6001);
  };
  TOzm_AmmuManager& m = *TOzm_AmmuManager::Shared();
  for (auto& row : m.FThrowTable) row = fixtures::RisingThrowRow(60, 10);
  // The own figure stands at (400, 300).
  m.OnThrow(1, kOwnId, 17, 600, 280);
  EXPECT_EQ(CountOf(58107), 1);
  ASSERT_EQ(m.FShotCount, 1);
  const TOzm_Ammunition& s = *m.ShotAt(0);
  EXPECT_EQ(s.FKind, 11);
  EXPECT_EQ(s.FThrowKind, 1);
  EXPECT_EQ(s.FReportHit, 0);
  // From (395, 260), leaving the hand to the right.
  EXPECT_EQ(s.FStartX, 395 + 30);
  EXPECT_EQ(s.FStartY, 260 - 25);
  EXPECT_EQ(Own->FDir, 6) << "the thrower turns to the target";
  EXPECT_EQ(Own->FigureAction(), 4) << "and shows the throwing pose";
  // Drawn every frame, the pose lasts until its frame 7.
  for (int i = 0; i < 7; ++i) {
    wb_NowTime += Own->FFrameInterval + 60;
    Own->Tick();
    EXPECT_EQ(Own->FigureAction(), 4) << "frame " << int(Own->FFrame);
  }
  EXPECT_EQ(Own->FigureAction(), 7) << "then it stands again";
  // It flies on the frame clock, comes down once, reports, and is gone.
  std::vector<std::string> sent;
  for (int i = 0; i < 300 && m.FShotCount > 0; ++i) {
    wb_NowTime += 20;
    m.Tick();
    for (std::string r : Requests.Sent()) sent.push_back(r);
  }
  EXPECT_EQ(m.FShotCount, 0);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 4), "\x98\xA1" + U16(17));
  EXPECT_EQ(sent[0].size(), 13u);
  EXPECT_EQ(sent[0].substr(9), U32(6001));
  EXPECT_FALSE(asked.empty());

  // Another character's throw flies the same way but reports nothing and costs the
  // own bag nothing; one not on the map is not shown.
  Twb_Man* other = Mans.GetByIndex(Mans.AddMan(6001));
  other->SetMapNo(1000);
  other->PlaceAt(500, 500, 0);
  m.OnThrow(1, 6001, 18, 700, 500);
  m.OnThrow(1, 6002, 19, 700, 500);
  EXPECT_EQ(CountOf(58107), 1);
  ASSERT_EQ(m.FShotCount, 1);
  EXPECT_EQ(m.ShotAt(0)->FThrowKind, 0);
  for (int i = 0; i < 300 && m.FShotCount > 0; ++i) {
    wb_NowTime += 20;
    m.Tick();
  }
  EXPECT_EQ(m.FShotCount, 0);
  EXPECT_TRUE(Requests.Sent().empty());
}

TEST_F(Throws, AnImpactShowsTheHitOrTheSplashCentredOnItsPoint) {
  TOzm_AmmuManager& m = *TOzm_AmmuManager::Shared();
  struct TCase {
    uint16_t X, Y;
    uint32_t Character;
    int Fires;
    uint8_t Type;
    int32_t Left, Top, Follow;
  };
  const TCase cases[] = {
      {30500, 30400, 5000, 1, 12, 470, 370, 0},  // the own figure hit: 60 by 60
      {30500, 30400, 0, 1, 11, 450, 350, -1},    // nobody: the 100 by 100 splash
      {29999, 30400, 0, 0, 0, 0, 0, 0},          // below the bias: dropped
      {30500, 12, 5000, 0, 0, 0, 0, 0},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X << "," << c.Y);
    const int32_t before = m.FFireCount;
    m.OnThrowHit(1, 7, c.X, c.Y, c.Character, 0);
    ASSERT_EQ(m.FFireCount - before, c.Fires);
    if (!c.Fires) continue;
    const TOzm_AmmuFire& f = *m.FireAt(m.FFireBound - 1);
    EXPECT_EQ(f.FType, c.Type);
    EXPECT_EQ(f.FX, c.Left);
    EXPECT_EQ(f.FY, c.Top);
    EXPECT_EQ(f.FFollowIndex, c.Follow);
    EXPECT_EQ(f.FId, 7u);
    EXPECT_EQ(m.FHasFires, 1);
  }
  // A firecracker's effect byte 3 is kept as 1 for the character hit.
  m.OnThrowHit(2, 8, 30500, 30400, 5000, 3);
  EXPECT_EQ(Mans.FEffectVariant, 1);
  m.OnThrowHit(2, 8, 30500, 30400, 5000, 4);
  EXPECT_EQ(Mans.FEffectVariant, 2);
}

// Once a firecracker's or a strike's burst is over, the character it hit shows the
// firecracker's mark (15 seconds) or the strike's (10 seconds) in the variant the
// impact chose; a burst that hit nobody leaves every figure alone.
TEST_F(Throws, ABurstThatHitACharacterLeavesItsMarkOnHimWhenItIsOver) {
  struct TCase {
    uint8_t Type;
    uint32_t Character;
    uint8_t Effect, Marks, Kind;
  };
  const TCase cases[] = {{2, 5000, 3, 1, 1}, {2, 5000, 2, 1, 2}, {3, 5000, 4, 16, 4}, {2, 0, 0, 0, 0}, {3, 0, 0, 0, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Type) * 100 + c.Effect);
    Own->FMarks = 0;
    Own->FMarkKind = 0;
    TOzm_AmmuManager& m = *TOzm_AmmuManager::Shared();
    m.OnThrowHit(c.Type, 8, 30500, 30400, c.Character, c.Effect);
    ASSERT_EQ(m.FFireCount, 1);
    EXPECT_EQ(Own->FMarks, 0) << "not while the burst plays";
    // The burst plays as it is drawn, frame by frame.
    for (int i = 0; i < 200 && m.FFireCount > 0; ++i) {
      wb_NowTime += 70;
      m.DrawFires(0, 0);
      m.Tick();
    }
    EXPECT_EQ(m.FFireCount, 0);
    EXPECT_EQ(Own->FMarks, c.Marks);
    EXPECT_EQ(Own->FMarkKind, c.Kind);
    TOzm_AmmuManager::Clear();
  }
}

TEST_F(Throws, TheSlotTablesKeepTheirBoundsAndRefuseWhenFull) {
  TOzm_AmmuManager& m = *TOzm_AmmuManager::Shared();
  ASSERT_EQ(m.AddFlatShot(4, 13, 45, 100, 100, 400, 100, 1, 0, TOzm_Ammunition::kFlatShot), 0);
  ASSERT_EQ(m.AddFlatShot(5, 13, 45, 100, 100, 400, 100, 1, 0, TOzm_Ammunition::kFlatShot), 1);
  EXPECT_EQ(m.ShotAt(1)->FState, TOzm_Ammunition::kFlat);
  m.RemoveShot(5);
  EXPECT_EQ(m.FShotBound, 1);
  m.RemoveShot(4);
  EXPECT_EQ(m.FShotCount, 0);
  EXPECT_EQ(m.FShotBound, 1) << "with no slot taken the bound keeps its value";
  // (Type 17 has no pictures to read.)
  for (int i = 0; i < TOzm_AmmuManager::kSlots; ++i) ASSERT_GE(m.AddFire(9, 17, 0, 0, 0, 0), 0);
  EXPECT_EQ(m.AddFire(9, 17, 0, 0, 0, 0), -1);
  m.RemoveFire(9);
  EXPECT_EQ(m.FFireCount, 0);
  // A landed shell of the mark lies inert in its slot until the manager is cleared.
  m.MarkShot(7400, 3912);
  for (int i = 0; i < 200; ++i) {
    wb_NowTime += 20;
    m.Tick();
  }
  ASSERT_NE(m.ShotAt(0), nullptr);
  EXPECT_TRUE(m.ShotAt(0)->Landed());
  EXPECT_EQ(m.FireAt(0)->FType, 1) << "the mark's muzzle flash";
  // Cleared, the shared pointer is null; the mark's burst makes a fresh one.
  TOzm_AmmuManager::Clear();
  EXPECT_EQ(AmmuManager(), nullptr);
  TOzm_AmmuManager::Shared()->MarkBurst(5000, 4000, 1);
  ASSERT_NE(AmmuManager(), nullptr);
  EXPECT_EQ(AmmuManager()->FireAt(0)->FType, 2);
  EXPECT_EQ(AmmuManager()->FireAt(0)->FX, 5000 - 110);
  TOzm_AmmuManager::Shared()->MarkBurst(5000, 4000, 0);
  EXPECT_EQ(AmmuManager()->FireAt(1)->FType, 15);
  EXPECT_EQ(AmmuManager()->FireAt(1)->FY, 4000 - 80);
}

}  // namespace
