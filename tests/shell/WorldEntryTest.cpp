// The enter-world message (30) in the game stage: the own figure's look cut from the
// middle of the role part and checked against it, the role block's fields and
// refusals, the bag list's limits, and every cut and mutation of the message handled
// without a fault.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "battle/BattleState.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/GameNotice.h"
#include "fixtures/RoleBlockWriter.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "StageFixture.h"

namespace {

constexpr uint16_t kBagItem = 500;     // given a record of kind 5 (bag section 1)
constexpr uint16_t kNoRecordItem = 501;

struct WorldEntry : StageFixture {
  ItemRecord savedRecord{};
  uint16_t savedIndex = 0;

  void SetUp() override {
    StageFixture::SetUp();
    GoTo(3);
    ASSERT_NE(wb_Role1, nullptr);
    savedRecord = ItemTable[1];
    savedIndex = ItemIndexMap[kBagItem];
    ItemTable[1].Kind = 5;
    ItemIndexMap[kBagItem] = 1;
  }
  void TearDown() override {
    ItemTable[1] = savedRecord;
    ItemIndexMap[kBagItem] = savedIndex;
    StageFixture::TearDown();
  }
  static TEnterWorldSpec Spec() {
    TEnterWorldSpec s;
    s.Id = 10001;
    s.Name = "Hero";
    s.Map = 1000;
    s.X = 1200;
    s.Y = 900;
    s.Clock = 34561;
    s.Money = 777;
    s.Level = 7;
    s.Sex = 2;
    return s;
  }
  void Enter(const std::string& payload) {
    Receive(30, payload);
    TickAt(wb_NowTime + 20);
  }
  Twb_Man& Own() { return *wb_ManManager->FOwnMan; }
};

TEST_F(WorldEntry, TheLookPlacesTheOwnFigureAndTheRoleBlockFillsTheRecord) {
  TEnterWorldSpec s = Spec();
  s.Bag = {{kBagItem, 3, 9}, {kNoRecordItem, 1, 1}, {kBagItem, 4, 8}};
  Enter(WriteEnterWorld(s));
  EXPECT_EQ(Own().GetMapNo(), 1000);
  EXPECT_EQ(Own().GetX(), 1200);
  EXPECT_EQ(Own().GetY(), 900);
  EXPECT_EQ(Own().GetName(), "Hero");
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 1000);
  EXPECT_EQ(wb_SceneCtrl->FAwaitingPlacement, 1);
  EXPECT_EQ(wb_Role1->FMoney, 777u);
  EXPECT_EQ(wb_Role1->FLevel, 7);
  EXPECT_EQ(wb_Role1->FSex, 2);
  EXPECT_EQ(wb_Role1->FGoodEvil, 0);  // the wire's 2000
  // The item without a record is skipped; the entries after it still load.
  EXPECT_EQ(wb_Role1->FBagCount, 2);
  EXPECT_EQ(wb_Role1->Bag(1).Entries[1].Value, 4);

  Receive(49, "");
  TickAt(wb_NowTime + 20);
  EXPECT_EQ(wb_SceneCtrl->FAwaitingPlacement, 0);
}

// What the worn pieces add to the element values is summed as the record arrives, to
// the same values the equip path's sums give.
TEST_F(WorldEntry, TheWornPiecesElementSumsComeWithTheRecord) {
  constexpr uint16_t kBlade = 502;
  const ItemRecord savedBlade = ItemTable[2];
  const uint16_t savedBladeIndex = ItemIndexMap[kBlade];
  ItemTable[2] = ItemRecord{};
  ItemTable[2].Kind = 1;
  ItemTable[2].Effects[0] = {2101, 7};
  ItemTable[2].Effects[1] = {2602, 5};
  ItemIndexMap[kBlade] = 2;
  ASSERT_NE(SessionSlot(&TWorldState::wb_HighLevelSkill), nullptr);
  TEnterWorldSpec s = Spec();
  s.Equip[5] = {kBlade, 1, 1};
  Enter(WriteEnterWorld(s));
  const Twix_HighLevelSkill& h = *SessionSlot(&TWorldState::wb_HighLevelSkill);
  const std::array<int32_t, 8> loaded = {h.FSunAttack,  h.FMoonAttack,  h.FStarAttack, h.FSunDefence,
                                         h.FMoonDefence, h.FStarDefence, h.FIceAttack,  h.FIceDefence};
  EXPECT_EQ(loaded, (std::array<int32_t, 8>{7, 0, 0, 5, 5, 5, 0, 5}));
  *SessionSlot(&TWorldState::wb_HighLevelSkill) = Twix_HighLevelSkill{};
  RecomputeEquipSums();
  EXPECT_EQ((std::array<int32_t, 8>{h.FSunAttack, h.FMoonAttack, h.FStarAttack, h.FSunDefence, h.FMoonDefence,
                                    h.FStarDefence, h.FIceAttack, h.FIceDefence}),
            loaded);
  ItemTable[2] = savedBlade;
  ItemIndexMap[kBlade] = savedBladeIndex;
}

TEST_F(WorldEntry, AGoodEvilAbove34767EndsTheBlockWithWhatCameBeforeKept) {
  TEnterWorldSpec s = Spec();
  s.GoodEvilWire = 34768;
  Enter(WriteEnterWorld(s));
  EXPECT_EQ(wb_Role1->FSex, 2);      // before the refused field
  EXPECT_EQ(wb_Role1->FLevel, 0);    // after it
  // The look came first: the figure stands on its map, but the scene was not entered.
  EXPECT_EQ(Own().GetMapNo(), 1000);
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 0);
}

TEST_F(WorldEntry, TheBagListStopsAtTheBagLimit) {
  TEnterWorldSpec s = Spec();
  s.Bag.assign(600, TRoleBagItem{kBagItem, 1, 1});
  Enter(WriteEnterWorld(s));
  EXPECT_EQ(wb_Role1->FBagCount, Twb_Role::kBagLimit);
  EXPECT_EQ(wb_Role1->Bag(1).Used, TRoleBagSection::kEntries);
  // The list was read to its end: the role block after it loaded.
  EXPECT_EQ(wb_Role1->FMoney, 777u);
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 1000);
}

TEST_F(WorldEntry, ABagCountBeyondThePayloadCutsNoLookAndLoadsNothing) {
  TEnterWorldSpec s = Spec();
  s.BagCountOverride = 60000;
  Enter(WriteEnterWorld(s));
  EXPECT_EQ(Ctrl().FStage, 3);
  EXPECT_EQ(wb_Role1->FMoney, 0u);
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 0);
}

TEST_F(WorldEntry, EveryCutAndMutationIsHandledWithoutAFault) {
  TEnterWorldSpec s = Spec();
  s.Bag = {{kBagItem, 3, 9}, {kNoRecordItem, 1, 1}};
  const std::string full = WriteEnterWorld(s);
  const size_t lookEnd = 4 + 2 + 2 * 5 + 9 * 5 + kRoleLookSize;
  for (size_t n = 0; n < full.size(); ++n) {
    SCOPED_TRACE(n);
    wb_SceneCtrl->FMapNo = 0;
    Enter(full.substr(0, n));
    EXPECT_EQ(Ctrl().FStage, 3);
    // The scene is entered only once the whole message is there.
    EXPECT_EQ(wb_SceneCtrl->FMapNo, 0);
    if (n >= lookEnd) {
      EXPECT_EQ(Own().GetMapNo(), 1000);
    }
  }
  uint32_t seed = 12345;
  for (int i = 0; i < 400; ++i) {
    std::string m = full;
    for (int k = 0; k < 4; ++k) {
      seed = seed * 1103515245u + 12345u;
      m[(seed >> 8) % m.size()] = static_cast<char>(seed >> 24);
    }
    Enter(m);
    EXPECT_EQ(Ctrl().FStage, 3);
  }
}

TEST_F(WorldEntry, WarningLettersAreCountedPerLetter) {
  std::vector<std::string> notices;
  const TNoticeSink before = SetNoticeSink(TNoticeSink{[&](const std::string& t, int) { notices.push_back(t); }, {}});
  TEnterWorldSpec s = Spec();
  s.Bag = {{58137, 1, 1}, {kBagItem, 1, 1}, {58119, 1, 1}, {58137, 2, 1}};
  Enter(WriteEnterWorld(s));
  SetNoticeSink(before);
  EXPECT_EQ(notices, (std::vector<std::string>{"目前身上有2封警告函，超过三封就被开除，慎思...",
                                               "目前身上有1封警告函，超过三封就被开除，慎思..."}));
}

TEST_F(WorldEntry, AWornItemLeavesTheBagAndDressesTheFigure) {
  TEnterWorldSpec s = Spec();
  s.Bag = {{kBagItem, 3, 9}, {kBagItem, 4, 8}};
  s.Equip[0] = {kBagItem, 3, 9};
  s.Equip[2] = {27173, 1, 1};  // the effect that halves the own move in battle
  Enter(WriteEnterWorld(s));
  EXPECT_EQ(wb_Role1->FEquip[0].Item, kBagItem);
  EXPECT_EQ(wb_Role1->FBagCount, 1);
  EXPECT_EQ(wb_Role1->Bag(1).Used, 1);  // compacted
  EXPECT_EQ(wb_Role1->Bag(1).Entries[0].Value, 4);
  EXPECT_EQ(Own().FLook1.Item, kBagItem);
  EXPECT_EQ(Own().FLook2.Item, 27173);
  // The own figure's look reached the battle's state.
  EXPECT_EQ(SessionValue(&TBattleState::FMoveHalved), 1);
}

TEST_F(WorldEntry, AFreshRoleBlockTakesTheLookAndTheValues) {
  TEnterWorldSpec s = Spec();
  s.X = 1300;
  s.Money = 4242;
  const std::string block = WriteRoleLook(s) + WriteRoleBlock(s);
  Receive(159, block);
  TickAt(wb_NowTime + 20);
  EXPECT_EQ(Own().GetX(), 1300);
  EXPECT_EQ(wb_Role1->FMoney, 4242u);
  // Cut anywhere, what came before the cut stays and nothing faults.
  for (size_t n = 0; n < block.size(); ++n) {
    Receive(159, block.substr(0, n));
    TickAt(wb_NowTime + 20);
  }
  EXPECT_EQ(Ctrl().FStage, 3);
}

}  // namespace
