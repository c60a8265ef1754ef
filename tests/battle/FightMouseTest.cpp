// The mouse on the battle field, headless on a manual clock: a press on a cell acts or
// moves and the bytes that go out, the continuous action over several gauges, the
// companion items, the end panel, the dragged buttons and the summoning items; then
// the own unit's arrival on a ground item, its standing work, the timed items of the
// contests and the hints of the guided battles.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleGrids.h"
#include "battle/FightCommandFixture.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/NotBuilt.h"
#include "features/contests/Qor_Warkind_19_Form.h"
#include "scene/SceneCtrl.h"
#include "world/MapEvents.h"

namespace {

using sender_test::ToHex;
using Strings = std::vector<std::string>;

constexpr int kFoeRow = 20, kFoeColumn = 22;

struct FightMouse : FightCommandBench {
  Twb_SceneCtrl scene;
  TNotBuiltSink savedSink;
  Strings reached;

  void SetUp() override {
    FightCommandBench::SetUp();
    wb_SceneCtrl = &scene;
    savedSink = SetNotBuiltSink([this](const std::string& what) { reached.push_back(what); });
  }
  void TearDown() override {
    SetNotBuiltSink(savedSink);
    wb_SceneCtrl = nullptr;
    FightCommandBench::TearDown();
  }
  void Restart() override {
    FightCommandBench::Restart();
    grids::OpenField(F(), 40);
    F().TrackMaxSide(2);
    for (int n = 1; n < TDZ_Fight::kCommands; ++n) {
      F().FCommands[n].EntryCount = 1;
      F().FCommands[n].Entries[1].ArtId = 1000 + n;
    }
    Own().ActFlag = 1;
    Own().MoveRadius = 3;
    F().AddUnitPresence(1, Own().Y, Own().X, Own().Side, 0);
    // A foe next to the own unit.
    Human& foe = F().FNpcs[0];
    foe.Used = 1;
    foe.Id = 100'000'001;
    foe.CharId = 1;
    foe.Side = 2;
    foe.Y = kFoeRow;
    foe.X = kFoeColumn;
    foe.Life = foe.LifeMax = 300;
    foe.ActFlag = 1;
    F().FNpcCount = 1;
    F().AddUnitPresence(1, foe.Y, foe.X, foe.Side, 0);
    F().MergeUnitLists();
  }
  // Points the mouse at the middle of a cell.
  void PointAt(int Row, int Column) {
    const CellRd& c = *F().Cell(Row, Column);
    F().MouseMoved(c.LayoutX + F().FViewX + 48, c.LayoutY + F().FViewY + 16);
    ASSERT_EQ(F().FCursorY, Row);
    ASSERT_EQ(F().FCursorX, Column);
  }
  void Press(int Row, int Column) {
    PointAt(Row, Column);
    F().ClickCell(F().FMouseX, F().FMouseY, 0);
    F().MouseReleased();
  }
  // Picks a command from the open panel, as a click on its button does.
  void Pick(int Command) {
    F().FCmdState.Enabled = 1;
    F().FCmdState.Level = 1;
    F().FCmdState.HoverCommand = static_cast<uint8_t>(Command);
    F().RunSelectedCommand(true);
  }
  // The codes of what went out.
  std::vector<int> Codes() {
    std::vector<int> out;
    for (const std::string& m : Sent()) out.push_back(static_cast<uint8_t>(m[0]));
    return out;
  }
};

TEST_F(FightMouse, AClickOnAMarkedFoeStrikesItAndSendsTheAction) {
  Pick(2);
  ASSERT_EQ(F().Cell(kFoeRow, kFoeColumn)->AttackMark, 1);
  Sent();
  Press(kFoeRow, kFoeColumn);
  const std::vector<std::string> out = Sent();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(static_cast<uint8_t>(out[0][0]), 215);
  EXPECT_EQ(Own().Action, 2);
  EXPECT_EQ(Own().AttackMode, 2);
  EXPECT_EQ(Own().AimY, kFoeRow);
  EXPECT_EQ(Own().AimX, kFoeColumn);
  EXPECT_EQ(Own().Gauge, 0);  // the action spends the gauge
  EXPECT_EQ(F().FAimShown, 1);
  // The action carries its aim keyed.
  EXPECT_EQ(Own().TargetYKeyed, KeyAimCell(F(), kFoeRow, true));
  EXPECT_EQ(Own().TargetXKeyed, KeyAimCell(F(), kFoeColumn, false));
  // A second press before the gauge fills again does nothing but look at the cell.
  Own().Action = 0;
  Press(kFoeRow, kFoeColumn);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Own().Action, 0);
}

TEST_F(FightMouse, APressBelowAFullGaugeOnlyLooksAtTheCellAndTheEndPanel) {
  Pick(2);
  Sent();
  Own().Gauge = 42;
  F().FEndCode = 4;
  F().FCmdState.HoverCommand = 0;
  F().MouseMoved(400, 10);
  F().ClickCell(400, 10, 0);
  EXPECT_EQ(F().FEndClicked, 1);
  Press(kFoeRow, kFoeColumn);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Own().Action, 0);
}

TEST_F(FightMouse, TheActionByteOfEachCommand) {
  const struct {
    int command, entry, action;
  } rows[] = {{2, 0, 2}, {3, 0, 3}, {27, 0, 3}, {17, 2, 172}, {17, 3, 173}, {6, 0, 6}};
  for (const auto& r : rows) {
    Restart();
    F().FCmdState.Selection[0] = static_cast<uint8_t>(r.command);
    F().FCmdState.Selection[1] = static_cast<uint8_t>(r.entry);
    F().Cell(kFoeRow, kFoeColumn)->AttackMark = 1;
    PointAt(kFoeRow, kFoeColumn);
    F().ClickCell(F().FMouseX, F().FMouseY, 0);
    EXPECT_EQ(Own().Action, r.action) << r.command << "/" << r.entry;
    EXPECT_EQ(Codes(), std::vector<int>{215}) << r.command;
    if (r.command == 3 || r.command == 27) {
      EXPECT_EQ(Own().TargetY, Own().Y);  // the strike starts from the own cell
      EXPECT_EQ(Own().AimY, kFoeRow);
    }
  }
}

TEST_F(FightMouse, AClickOnAMoveMarkedCellMovesTheOwnUnitButNotOntoItsOwnCell) {
  F().Cell(Own().Y, Own().X)->RangeMark = 1;
  Press(Own().Y, Own().X);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Own().ActFlag, 1);

  F().Cell(22, 21)->RangeMark = 1;
  Press(22, 21);
  EXPECT_EQ(Codes(), std::vector<int>{211});
  EXPECT_EQ(Own().Y, 22);
  EXPECT_EQ(Own().X, 21);
  EXPECT_EQ(Own().ActFlag, 0);
  EXPECT_EQ(Own().Action, 1);
  EXPECT_EQ(F().FMoveSent, 1);
}

TEST_F(FightMouse, TheContinuousActionRepeatsOverThreeGaugesWithoutAButton) {
  Pick(2);
  F().FRepeatArmed = 1;
  Sent();
  Said();
  Press(kFoeRow, kFoeColumn);
  EXPECT_EQ(Said(), Strings{"连续动作开启"});
  EXPECT_EQ(F().FRepeatOn, 1);
  EXPECT_EQ(F().FRepeatY, kFoeRow);
  EXPECT_EQ(Codes(), std::vector<int>{215});
  for (int gauge = 0; gauge < 3; ++gauge) {
    // The action is over, the gauge full again and the panel open: the standing work
    // picks the same command and strikes the same cell.
    Own().Action = 0;
    Own().Gauge = 43;
    F().FCmdState.Enabled = 1;
    ASSERT_EQ(F().FMouseHeld, 0);
    F().RunStandingWork();
    EXPECT_EQ(Codes(), std::vector<int>{215}) << gauge;
    EXPECT_EQ(Own().Action, 2) << gauge;
    EXPECT_EQ(Own().AimX, kFoeColumn) << gauge;
  }
  F().CancelRepeat();
  EXPECT_EQ(Said(), Strings{"取消连续动作"});
  F().CancelRepeat();
  EXPECT_TRUE(Said().empty());
}

TEST_F(FightMouse, CompanionItemsGoOutAsTheCompanionsActionWithTheirAim) {
  F().FCmdState.Selection[0] = 5;
  F().Cell(kFoeRow, kFoeColumn)->AttackMark = 1;
  Own().ItemId = 58029;
  Own().ItemValue = 0x0102;
  Own().ItemTag = 7;
  F().FPendingItemId = 58029;
  PointAt(kFoeRow, kFoeColumn);
  F().ClickCell(F().FMouseX, F().FMouseY, 0);
  const std::vector<std::string> out = Sent();
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(ToHex(out[0]).substr(0, 5), "97 2D");
  EXPECT_NE(ToHex(out[0]).find("AD E2 02 01 07"), std::string::npos) << ToHex(out[0]);
  EXPECT_EQ(F().FPendingItemId, 0);
  EXPECT_EQ(F().FItemTextSent, 1);
  EXPECT_EQ(Own().ItemId, 0);
  EXPECT_EQ(Own().ActionItemId, 58029);
}

TEST_F(FightMouse, TheEndPanelAndTheSummonedHelperEndTheBattleOnce) {
  F().FStage = 6;
  F().MouseMoved(316, 6);
  F().ClickCell(316, 6, 0);
  // Code 33 goes out at once; a reported code carries 1000.
  EXPECT_EQ(F().FEndCode, 1033);
  EXPECT_EQ(F().FEndCodeKeyed, ((1001 + F().FRandIndex) % 200) ^ 1033);

  Restart();
  F().FItem48007 = 7;
  F().CheckItem48007();
  EXPECT_EQ(F().FEndCode, 0);
  F().FItem48007 = 8;
  F().CheckItem48007();
  EXPECT_EQ(F().FEndCode, 1006) << "code 6, reported at once";
  EXPECT_EQ(F().FItem48007, 0);
  F().FEndCode = 0;
  F().CheckItem48007();
  EXPECT_EQ(F().FEndCode, 0);
}

TEST_F(FightMouse, ADraggedButtonKeepsItsLastPlaceAboveThePanel) {
  TableStructure& b = F().FCommands[2];
  b.Enabled = 1;
  b.ButtonX = 100;
  b.ButtonY = 300;
  F().FCmdState.Enabled = 1;
  F().FCmdState.Level = 1;
  F().MouseMoved(110, 310);
  ASSERT_EQ(F().FCmdState.HoverCommand, 2);
  F().ClickCell(110, 310, 1);
  ASSERT_EQ(F().FDragging, 1);
  F().MouseMoved(200, 450);
  EXPECT_EQ(b.ButtonX, 176);
  EXPECT_EQ(b.ButtonY, 426);
  F().MouseMoved(250, 520);
  EXPECT_EQ(b.ButtonX, 176);
  EXPECT_EQ(b.ButtonY, 426);
}

TEST_F(FightMouse, ASecondGuardIsRefusedAndTheHelperCountsOnce) {
  F().NoteSummonItem(48005);
  EXPECT_TRUE(Said().empty());
  F().NoteSummonItem(48005);
  EXPECT_EQ(Said(), Strings{"贴身护卫己经被召唤"});
  F().NoteSummonItem(48007);
  EXPECT_EQ(F().FItem48007, 1);
  F().FItem48007 = 5;
  F().NoteSummonItem(48007);
  EXPECT_EQ(F().FItem48007, 5);
}

TEST_F(FightMouse, AConfusedUnitDoesNotActAndKindFifteenRefusesCellsPastItsSiegeMap) {
  Pick(2);
  Sent();
  Own().Status[10] = 1;
  Press(kFoeRow, kFoeColumn);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(F().SiegeCellBlocked(151, 3));
  EXPECT_TRUE(F().SiegeCellBlocked(3, 200));
  EXPECT_FALSE(F().SiegeCellBlocked(150, 150));
}

// ---- The own unit's arrival on a ground item ----

struct GroundItem : FightMouse {
  // Puts item G under the own unit and runs the arrival's pick-up.
  void Arrive(uint16_t G) {
    F().Cell(Own().Y, Own().X)->GroundItem = G;
    F().PickUpGroundItem();
  }
};

TEST_F(GroundItem, ThePickUpNoticesAndWhatGoesOut) {
  const struct {
    const char* name;
    int kind, map;
    uint16_t item;
    void (*arrange)(GroundItem&);
    Strings notes;
    std::vector<int> codes;
  } rows[] = {
      {"a token after the headquarters fell", 5, 9606, 40421, [](GroundItem& t) { t.F().FHqFinished = 1; },
       {"胜败已定,无法捡拾虎符"}, {}},
      {"a token with 300 items held", 5, 9606, 33731,
       [](GroundItem& t) {
         TRoleBagSection& bag = t.Role().Bag(1);
         for (int i = 0; i < 300; ++i) bag.Entries[static_cast<size_t>(i)].Item = 1;
         bag.Used = bag.Count = 300;
       },
       {"空间不足"}, {}},
      {"a token with room", 5, 9606, 40425, [](GroundItem&) {}, {}, {228}},
      {"a companion item is never picked up by walking", 7, 611100, 58027, [](GroundItem&) {}, {}, {}},
      {"kind 12 on 9602: too heavy whatever the load", 12, 9602, 58027, [](GroundItem&) {},
       {"负重不足,无法捡拾"}, {}},
      {"an item within the load", 7, 611100, 16001, [](GroundItem&) {}, {}, {228}},
      {"the gathering kinds pick up whatever lies there", 23, 0, 16001, [](GroundItem&) {}, {}, {228}},
      {"the contests pick up their tokens only", 11, 0, 16001, [](GroundItem&) {}, {}, {}},
  };
  for (const auto& r : rows) {
    Restart();
    F().FBattleKind = static_cast<uint8_t>(r.kind);
    F().FMapId = r.map;
    r.arrange(*this);
    Sent();
    Arrive(r.item);
    EXPECT_EQ(Said(), r.notes) << r.name;
    EXPECT_EQ(Codes(), r.codes) << r.name;
  }
}

TEST_F(GroundItem, TheWarFieldOffersTheItemToTheOwnSquadEntryWhenASlotIsFree) {
  F().FBattleKind = 19;
  wb_WarFieldSquads = {};
  wb_WarFieldSquads[3].MemberId = Own().Id;
  for (auto& c : wb_WarFieldSquads[3].Carried) c.Item = 1;
  F().Cell(Own().Y, Own().X)->GroundPic = 9;
  Arrive(0x1234);
  EXPECT_TRUE(Sent().empty());
  wb_WarFieldSquads[3].Carried[5].Item = 0;
  Arrive(0x1234);
  EXPECT_EQ([&] {
    Strings hex;
    for (const std::string& m : Sent()) hex.push_back(ToHex(m));
    return hex;
  }(), Strings{"D1 04 34 12 14 00 15 00 09"});
  wb_WarFieldSquads = {};
}

// ---- The standing work and the timed items ----

TEST_F(FightMouse, TheRolesInnerPowerFallsAtOnceAndRisesAfterTheHealPulse) {
  Own().InnerPower = 100;
  Role().FVitality = 321;
  Role().FInnerForce = 80;
  F().SyncOwnLifeFromRole();
  EXPECT_EQ(Own().Life, 321);
  EXPECT_EQ(Own().InnerPower, 80);
  EXPECT_EQ(Own().HealTicks, 0);
  Role().FInnerForce = 90;
  F().SyncOwnLifeFromRole();
  EXPECT_EQ(Own().InnerPower, 90);
  EXPECT_EQ(Own().HealTicks, 1);
  Role().FInnerForce = 95;
  F().SyncOwnLifeFromRole();
  EXPECT_EQ(Own().InnerPower, 90);  // the pulse still runs
  Own().HealTicks = 0;
  F().SyncOwnLifeFromRole();
  EXPECT_EQ(Own().InnerPower, 95);
  F().FBattleKind = 11;
  Role().FVitality = 5;
  F().SyncOwnLifeFromRole();
  EXPECT_EQ(Own().Life, 321);
}

TEST_F(FightMouse, ConfusionHandsTheOwnUnitToTheAutomaticFightingAtAFullGauge) {
  Role().FStatus[10] = 3;
  Own().Gauge = 10;
  F().FStatusChanged = 1;
  F().RunStandingWork();
  EXPECT_EQ(F().FAutoOn, 0);
  EXPECT_EQ(F().FStatusChanged, 1);  // tried again later
  EXPECT_TRUE(Sent().empty());
  Own().Status[10] = 0;
  Own().Gauge = 43;
  F().RunStandingWork();
  EXPECT_EQ(F().FAutoOn, 1);
  EXPECT_EQ(Own().Side, 3);
  EXPECT_EQ(Own().SavedSide, 1);
  EXPECT_EQ(Own().QueuedCommand, 11);
  EXPECT_EQ(Own().Gauge, 0);
}

TEST_F(FightMouse, TheStandingWorkCentresOnceThenMarksTheMovesAndOpensThePanel) {
  Own().PixelX = 700;
  Own().PixelY = 500;
  F().FMouseX = 10;
  F().RunStandingWork();
  EXPECT_EQ(F().FFollowState, 1);
  EXPECT_EQ(F().FMouseX, 400);
  EXPECT_EQ(F().FPanelDirty, 1);
  F().RunStandingWork();
  EXPECT_EQ(F().FFollowState, 2);
  F().FPanelDirty = 0;
  F().FPanelHidden = 1;
  F().RunStandingWork();
  EXPECT_EQ(F().FPanelDirty, 0);
}

TEST_F(FightMouse, TimedItemsEndAfterTheirTimeWithTheUsersName) {
  const struct {
    int kind, map;
    size_t timer;
    uint64_t lasts;
    const char* note;
  } rows[] = {
      {11, 0, 4, 30'000, "甲使用狂暴丹结束"},
      {13, 100, 4, 60'000, "甲使用狂暴丹结束"},
      {13, 100, 6, 120'000, "甲使用不平衡慢跑鞋结束"},
      {13, 9602, 6, 30'000, "甲使用不平衡慢跑鞋结束"},
      {11, 0, 5, 30'000, "甲使用铁甲丸结束"},
  };
  for (const auto& r : rows) {
    Restart();
    F().FBattleKind = static_cast<uint8_t>(r.kind);
    F().FMapId = r.map;
    F().FTimers[r.timer] = std::make_unique<TGTime>();
    F().FTimers[r.timer]->Caption = "甲";
    clock.Advance(r.lasts - 1);
    F().EndTimedItems();
    EXPECT_TRUE(Said().empty()) << r.kind << " " << r.timer;
    clock.Advance(1);
    F().EndTimedItems();
    EXPECT_EQ(Said(), Strings{r.note});
    EXPECT_EQ(F().FTimers[r.timer], nullptr);
  }
}

// ---- Hints ----

struct Texts : TMapEvents {
  std::map<int32_t, std::string> texts;
  bool StartEvent(int32_t, TObject*) override { return false; }
  std::string GetText(int32_t n) const override {
    const auto it = texts.find(n);
    return it == texts.end() ? std::string() : it->second;
  }
  bool HunterMayApproach(int32_t) const override { return false; }
  bool Happen(TObject*, int32_t) override { return false; }
};

struct Hints : FightMouse {
  Texts texts;
  void SetUp() override {
    FightMouse::SetUp();
    wb_MapEvents = &texts;
  }
  void TearDown() override {
    wb_MapEvents = nullptr;
    FightMouse::TearDown();
  }
  void Restart() override {
    FightMouse::Restart();
    F().FBattleKind = 3;
    F().FTimers[1]->Restart();
    F().FTalkTable[0] = {1, 500};   // the foe speaks
    F().FTalkTable[1] = {-1, 501};  // any unit
    F().FTalkTable[2] = {0, 0};
    texts.texts = {{500, "0123456789"}, {501, ""}};
  }
};

TEST_F(Hints, TheFirstHintShowsAtOnceAndEachStaysByItsLength) {
  F().StepHints();
  EXPECT_EQ(F().FHintShown, 0);
  EXPECT_EQ(F().FHintTime, 1180);
  EXPECT_EQ(F().FPanelHidden, 1);
  clock.Advance(1180);
  F().StepHints();
  EXPECT_EQ(F().FHintShown, 0);  // not yet
  clock.Advance(1);
  F().StepHints();
  EXPECT_EQ(F().FHintShown, 1);
  EXPECT_EQ(F().FHintTime, 800);  // an empty text still shows
  clock.Advance(801);
  F().StepHints();
  EXPECT_EQ(F().FPanelHidden, 0);  // the end of the sequence brings the panel back
  F().FPanelHidden = 1;
  F().StepHints();
  EXPECT_EQ(F().FPanelHidden, 0);
  F().StepHints();
  EXPECT_EQ(F().FPanelHidden, 0);
}

TEST_F(Hints, ALaterFirstHintWaitsAndTheEndPanelReleasesThePanel) {
  F().FHintBase = 1;
  F().StepHints();
  EXPECT_EQ(F().FPanelHidden, 0);
  clock.Advance(2001);
  F().StepHints();
  EXPECT_EQ(F().FHintShown, 1);
  EXPECT_EQ(F().FPanelHidden, 1);
  F().FStage = 6;
  F().StepHints();
  EXPECT_EQ(F().FPanelHidden, 0);
  F().FBattleKind = 7;
  F().FStage = 0;
  F().FPanelHidden = 1;
  F().StepHints();
  EXPECT_EQ(F().FPanelHidden, 1);  // not a guided battle
}

}  // namespace
