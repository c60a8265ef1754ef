// Message 209, the entry into a battle: who stops walking, the sea battle's message
// and ride, the battle flag, and a short entry that changes nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "OthersFixture.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "world/Role.h"

namespace {

struct BattleEntry : OthersFixture {
  TDZ dz;
  TDZ* savedDz = nullptr;
  void SetUp() override {
    OthersFixture::SetUp();
    savedDz = wb_DZ;
    wb_DZ = &dz;
  }
  void TearDown() override {
    wb_DZ = savedDz;
    OthersFixture::TearDown();
  }
  static std::string Entry(uint8_t kind, uint32_t e, uint16_t number = 7) {
    return U16(number) + U32(1) + U8(1) + U8(2) + U8(3) + U8(kind) + U8(4) + U8(5) + U32(e) + U32(6) + U16(0) +
           U16(8);
  }
  void Walk() {
    Own().PlaceAt(1200, 900, 4);
    Own().FGoalX = 1400;
  }
  bool Walking() { return Own().FGoalX == 1400; }
};

TEST_F(BattleEntry, TheOwnFigureStopsExceptOnTheMapsThatWalkOn) {
  struct {
    uint16_t map;
    bool walking;
  } const cases[] = {{1000, false}, {1744, true}, {64, true}, {1755, true}, {1745, false}};
  for (const auto& c : cases) {
    Own().SetMapNo(c.map);
    Walk();
    ASSERT_TRUE(Walking());
    Dispatch(209, Entry(1, 0));
    EXPECT_EQ(Walking(), c.walking) << c.map;
  }
  EXPECT_EQ(dz.FBattleNumber, 7);
  EXPECT_EQ(dz.FBattleKind, 1);
}

TEST_F(BattleEntry, TheSeaBattleTellsTheShipAndTheBattleFlagFollowsTheKind) {
  Dispatch(209, Entry(8, 0));
  const std::vector<std::string> sent = Sent();
  EXPECT_NE(std::find(sent.begin(), sent.end(), std::string("\x9C\x28\x02", 3)), sent.end());
  struct {
    uint8_t kind;
    uint32_t e;
    uint8_t flag;
  } const cases[] = {{3, 5608, 0}, {3, 5609, 1}, {3, 5708, 1}, {3, 5709, 0}, {5, 0, 1}, {19, 0, 1}, {9, 0, 0}};
  for (const auto& c : cases) {
    Dispatch(209, Entry(c.kind, c.e));
    EXPECT_EQ(wb_Role1->FBattleFlag, c.flag) << int(c.kind) << " " << c.e;
  }
  Dispatch(209, Entry(5, 0));
  wb_Role1->FBattleFlagLock = 1;
  Dispatch(209, Entry(3, 5608));
  EXPECT_EQ(wb_Role1->FBattleFlag, 1) << "the lock keeps it";
}

TEST_F(BattleEntry, AShortEntryChangesNothing) {
  const std::string full = Entry(8, 5609, 99);
  Walk();
  wb_Role1->FBattleCount = 3;
  Sent();
  for (size_t n = 0; n < full.size(); ++n) Dispatch(209, full.substr(0, n));
  EXPECT_TRUE(Walking());
  EXPECT_EQ(wb_Role1->FBattleFlag, 0);
  EXPECT_EQ(wb_Role1->FBattleCount, 3);
  EXPECT_EQ(dz.FBattleNumber, 0);
  EXPECT_TRUE(Sent().empty());
  Dispatch(209, full);
  EXPECT_EQ(wb_Role1->FBattleCount, 0);
  EXPECT_EQ(dz.FBattleNumber, 99);
}

TEST_F(BattleEntry, TheEntryMakesTheBattleObjectOnceAndAMapChangeEndsIt) {
  ASSERT_EQ(wb_DZ_Fight, nullptr);
  struct {
    uint8_t kind;
    uint32_t map;
    uint8_t cap;
  } const cases[] = {{12, 100, 250}, {3, 21208, 55}, {3, 5602, 250}, {3, 16018, 50}, {9, 0, 50}, {29, 0, 250}};
  for (const auto& c : cases) {
    Dispatch(209, Entry(c.kind, c.map));
    TDZ_Fight* fight = wb_DZ_Fight;
    ASSERT_NE(fight, nullptr) << int(c.kind);
    EXPECT_EQ(fight->FBattleKind, c.kind);
    EXPECT_EQ(fight->FMapId, static_cast<int32_t>(c.map));
    EXPECT_EQ(fight->FUnitCount, c.cap) << int(c.kind) << " " << c.map;
    EXPECT_EQ(fight->FMouseX, 400);
    EXPECT_EQ(fight->FMouseY, 300);
    // A second entry while the battle runs keeps its object.
    fight->FRandIndex = 77;
    Dispatch(209, Entry(c.kind, c.map));
    EXPECT_EQ(wb_DZ_Fight, fight);
    EXPECT_EQ(fight->FRandIndex, 77);
    Dispatch(8, U16(1000) + U16(600) + U16(500) + U8(2));
    EXPECT_EQ(wb_DZ_Fight, nullptr) << "the map change ends the battle";
  }
}

}  // namespace
