// The mouse on the battle field, headless on a manual clock: a press on a cell acts or
// moves and the bytes that go out, the continuous action over several gauges, the
// companion items, the end panel, the dragged buttons and the summoning items; then
// the own unit's arrival on a ground item, its standing work, the timed items of the
// contests and the hints of the guided battles.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BattleGrids.h"
#include "battle/BattleCommand.h"
#include "battle/DZ.h"
#include "battle/FightCommandFixture.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "engine/util/NotBuilt.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "support/LentItemRecords.h"
#include "scene/SceneCtrl.h"
#include "world/MapEvents.h"

namespace {

using sender_test::ToHex;
using Strings = std::vector<std::string>;

// One column right of the own unit, which the bench puts on row 20, column 21; the expected
// packets below show it as 14 00 15 00. Both share a row, so only the column tells the two cells
// apart.
constexpr int kFoeRow = 20, kFoeColumn = 22;

// Gives each test a fresh fight on an open field with a foe beside the own unit, and drives it
// through the mouse entry points. Restart is the hook that derived fixtures extend, each calling
// its parent's first; table tests also call it per row, so no row inherits marks, gauge or
// selection from the one before.
struct FightMouse : FightCommandBench {
  Twb_SceneCtrl scene;
  TNotBuiltSink savedSink;
  Strings reached;

  void SetUp() override {
    FightCommandBench::SetUp();
    wb_SceneCtrl = &scene;
    // The lambda holds this, so it must not stay installed longer than the fixture lives; the
    // earlier sink is kept here and TearDown puts it back.
    savedSink = SetNotBuiltSink([this](const std::string& what) { reached.push_back(what); });
  }
  void TearDown() override {
    SetNotBuiltSink(savedSink);
    wb_SceneCtrl = nullptr;
    FightCommandBench::TearDown();
  }
  void Restart() override {
    // The parent's Restart comes first, because everything after it writes into the fight and the
    // own unit it leaves behind.
    FightCommandBench::Restart();
    grids::OpenField(F(), 40);
    F().TrackMaxSide(2);
    // Command numbers and entries both count from 1 here. Every command gets a single entry whose
    // art is 1000 plus its number, so command 2 has art 1002 and each art can be traced to its
    // command.
    for (int n = 1; n < TDZ_Fight::kCommands; ++n) {
      F().FCommands[n].EntryCount = 1;
      F().FCommands[n].Entries[1].ArtId = 1000 + n;
    }
    // ActFlag 1 is a standing unit; a move sets it to 0, and a walking unit gets no move marks.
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
    // Runs last, once the foe's record, FNpcCount and both presences are in place, so that the
    // merge finds the foe.
    F().MergeUnitLists();
  }
  // Points the mouse at the middle of a cell.
  void PointAt(int Row, int Column) {
    // Layout position plus view offset gives the screen position, and 48, 16 lands inside the
    // cell. MouseMoved turns that back into a row and column, which the two asserts compare. A
    // failed assert leaves only this helper, not the calling test.
    const CellRd& c = *F().Cell(Row, Column);
    F().MouseMoved(c.LayoutX + F().FViewX + 48, c.LayoutY + F().FViewY + 16);
    ASSERT_EQ(F().FCursorY, Row);
    ASSERT_EQ(F().FCursorX, Column);
  }
  void Press(int Row, int Column) {
    PointAt(Row, Column);
    // Clicks at the position PointAt has just stored. The release must follow, or the button would
    // still count as held when the next press or the standing work runs.
    F().ClickCell(F().FMouseX, F().FMouseY, 0);
    F().MouseReleased();
  }
  // Picks a command from the open panel, as a click on its button does.
  void Pick(int Command) {
    // An open panel at level 1 with the command under the mouse is the state a click on its button
    // would find. Running it also lays the command's marks, so a pick of 2 leaves the neighbouring
    // foe attack marked.
    F().FCmdState.Enabled = 1;
    F().FCmdState.Level = 1;
    F().FCmdState.HoverCommand = static_cast<uint8_t>(Command);
    F().RunSelectedCommand(true);
  }
  // The codes of what went out.
  std::vector<int> Codes() {
    // Takes the messages through Sent, which empties the queue: a test can read one batch as codes
    // or as bytes, not both. The cast matters because codes such as 215 would turn negative where
    // char is signed.
    std::vector<int> out;
    for (const std::string& m : Sent()) out.push_back(static_cast<uint8_t>(m[0]));
    return out;
  }
};

TEST_F(FightMouse, AClickOnAMarkedFoeStrikesItAndSendsTheAction) {
  Pick(2);
  ASSERT_EQ(F().Cell(kFoeRow, kFoeColumn)->AttackMark, 1);
  // Throws away whatever the pick itself sent, so that the count below is the strike's alone.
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
  // With Action back at 0, the spent gauge is the only thing left to hold this press back.
  Press(kFoeRow, kFoeColumn);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Own().Action, 0);
}

TEST_F(FightMouse, APressBelowAFullGaugeOnlyLooksAtTheCellAndTheEndPanel) {
  Pick(2);
  Sent();
  // The standing work tests below use 43 as a full gauge, so 42 is one short of it.
  Own().Gauge = 42;
  F().FEndCode = 4;
  // Pick left command 2 here. It is cleared so that the press is not taken for one on that button.
  F().FCmdState.HoverCommand = 0;
  F().MouseMoved(400, 10);
  F().ClickCell(400, 10, 0);
  // The end panel is looked at before the gauge counts, so its click registers even though the
  // unit cannot act yet.
  EXPECT_EQ(F().FEndClicked, 1);
  Press(kFoeRow, kFoeColumn);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Own().Action, 0);
}

// Most commands use their own number as the action byte. Command 27 shares byte 3 with command 3,
// and command 17 joins its entry on as a last digit: entry 2 gives 17 * 10 + 2 = 172, entry 3
// gives 173. All of them leave under code 215.
TEST_F(FightMouse, TheActionByteOfEachCommand) {
  const struct {
    int command, entry, action;
  } rows[] = {{2, 0, 2}, {3, 0, 3}, {27, 0, 3}, {17, 2, 172}, {17, 3, 173}, {6, 0, 6}};
  for (const auto& r : rows) {
    Restart();
    F().FCmdState.Selection[0] = static_cast<uint8_t>(r.command);
    F().FCmdState.Selection[1] = static_cast<uint8_t>(r.entry);
    // The mark is set by hand, so a row depends on the selected command and entry and not on how
    // far that command reaches.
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
  // Even with its cell marked, a press on the own position sends nothing and leaves the unit
  // standing.
  F().Cell(Own().Y, Own().X)->RangeMark = 1;
  Press(Own().Y, Own().X);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Own().ActFlag, 1);

  // Two rows below the own unit, within its move radius of 3. The unit's row and column change at
  // once on the press, while ActFlag 0 and Action 1 show the walk as still under way.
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
  // Armed is only a request. The first strike turns it into FRepeatOn and stores the struck cell,
  // which the later rounds aim at without the mouse.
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
    // Press has released the button, so the strike that follows can come only from the standing
    // work.
    ASSERT_EQ(F().FMouseHeld, 0);
    F().RunStandingWork();
    EXPECT_EQ(Codes(), std::vector<int>{215}) << gauge;
    EXPECT_EQ(Own().Action, 2) << gauge;
    EXPECT_EQ(Own().AimX, kFoeColumn) << gauge;
  }
  // Cancelling speaks only when a repeat is running: the first call says so and ends it, and the
  // second finds nothing to end and stays silent.
  F().CancelRepeat();
  EXPECT_EQ(Said(), Strings{"取消连续动作"});
  F().CancelRepeat();
  EXPECT_TRUE(Said().empty());
}

TEST_F(FightMouse, CompanionItemsGoOutAsTheCompanionsActionWithTheirAim) {
  // Selected directly and with the mark set by hand, so the item fields below and the aim are all
  // that the click has to work with.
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
  // Low bytes come first: 58029 is 0xE2AD and goes out as AD E2, the value 0x0102 as 02 01, then
  // the tag 7 as 07.
  EXPECT_NE(ToHex(out[0]).find("AD E2 02 01 07"), std::string::npos) << ToHex(out[0]);
  EXPECT_EQ(F().FPendingItemId, 0);
  EXPECT_EQ(F().FItemTextSent, 1);
  // Sending uses the item up on the unit: ItemId and the pending id are cleared, while
  // ActionItemId keeps 58029 for the action now running.
  EXPECT_EQ(Own().ItemId, 0);
  EXPECT_EQ(Own().ActionItemId, 58029);
}

// An item action takes its level from the basic skill of its kind: poison for the
// companion items and kind 32, medicine for kinds 18 to 20, hidden weapons for kind 6.
TEST_F(FightMouse, AnItemActionsLevelIsTheRolesPoisonMedicineOrHiddenWeaponSkill) {
  // Each record is an id and its kind: 16001 is of kind 6, 28001 of kind 19, inside the medicine
  // range, and 30010 of kind 32.
  TLentItemRecords items(9000);
  items.Define(16001, 6);
  items.Define(28001, 19);
  items.Define(30010, 32);
  // Three different levels, so that a level read from the wrong skill shows up as a wrong number.
  Role().FBasicSkills[8].Level = 37;   // poison
  Role().FBasicSkills[9].Level = 52;   // medicine
  Role().FBasicSkills[14].Level = 81;  // hidden weapons
  const struct {
    uint16_t item;
    int32_t effect;
    uint16_t level;
  } rows[] = {{58029, 800901, 37}, {30010, 800901, 37}, {28001, 801001, 52}, {16001, 801401, 81}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.item);
    // The first two rows both expect 37, so without this reset the second could pass on the level
    // left by the first.
    Own().ActionLevel = 0;
    F().FCmdState.Selection[0] = 0;
    F().SelectItemCommand(r.item, 1, 0);
    EXPECT_EQ(Own().EffectId, r.effect);
    EXPECT_EQ(Own().ActionLevel, r.level);
    // Keeps this row's item from still being pending when the next one is selected.
    F().FPendingItemId = 0;
  }
}

TEST_F(FightMouse, TheEndPanelAndTheSummonedHelperEndTheBattleOnce) {
  F().FStage = 6;
  F().MouseMoved(316, 6);
  F().ClickCell(316, 6, 0);
  // Code 33 goes out at once; a reported code carries 1000.
  EXPECT_EQ(F().FEndCode, 1033);
  // The keyed copy is the code XORed with a number below 200 taken from FRandIndex. For an index
  // of 0 that is 1001 % 200 = 1, and 1 ^ 1033 = 1032. It covers the code after the 1000 was added,
  // so both must change together.
  EXPECT_EQ(F().FEndCodeKeyed, ((1001 + F().FRandIndex) % 200) ^ 1033);

  Restart();
  // The counter has to reach 8: at 7 the check does nothing, at 8 it ends the battle and sets the
  // counter back to 0. That reset is what keeps the last call below from ending it again once
  // FEndCode is cleared.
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
  // The button's corner is at 100, 300, so a mouse at 110, 310 hovers over it, which the drag
  // needs.
  b.ButtonX = 100;
  b.ButtonY = 300;
  F().FCmdState.Enabled = 1;
  F().FCmdState.Level = 1;
  F().MouseMoved(110, 310);
  ASSERT_EQ(F().FCmdState.HoverCommand, 2);
  // A third argument of 1 starts the drag on the hovered button; the presses on cells pass 0.
  F().ClickCell(110, 310, 1);
  ASSERT_EQ(F().FDragging, 1);
  F().MouseMoved(200, 450);
  // The button is placed 24 left of and above the mouse: 200 - 24 = 176 and 450 - 24 = 426. The
  // offset of 10 at which it was grabbed plays no part.
  EXPECT_EQ(b.ButtonX, 176);
  EXPECT_EQ(b.ButtonY, 426);
  // Would put the button at 226, 496, which is too low. The whole move is refused, so the column
  // stays as well as the row.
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
  // Noting the item starts the count at 1 only when none is running. A second use at 5 neither
  // restarts nor advances it.
  F().FItem48007 = 5;
  F().NoteSummonItem(48007);
  EXPECT_EQ(F().FItem48007, 5);
}

TEST_F(FightMouse, AConfusedUnitDoesNotActAndKindFifteenRefusesCellsPastItsSiegeMap) {
  Pick(2);
  Sent();
  // The foe stays marked from the pick, so the status alone stops the strike.
  Own().Status[10] = 1;
  Press(kFoeRow, kFoeColumn);
  EXPECT_TRUE(Sent().empty());
  // One coordinate past 150 is enough to refuse a cell, whichever it is; 150 itself is still
  // allowed on both axes.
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
  // Code 228 is the request to pick the item up. Rows with neither notice nor code are refused in
  // silence, as 58027 is in kind 7 and 16001 in kind 11, while 58027 on map 9602 is refused with a
  // notice. The arrange functions capture nothing, since they are kept as plain pointers, and so
  // get the fixture as an argument.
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
         // Fills 300 entries and sets both counters to match, so the bag is full whether it is
         // judged by its entries or by its counts.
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
    // Comes after the kind and map are set and before the queue is emptied, so a row can change
    // the fight without its setup counting as output.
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
  // The squad entry is found by the member's id, not by position. With every carried slot taken,
  // the first arrival offers nothing; freeing slot 5 alone is enough for the second.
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
  // The squads are global, so they are emptied again for the tests that follow; the bytes above
  // were the item 34 12, row 14 00, column 15 00 and the ground picture 09.
  wb_WarFieldSquads = {};
}

// ---- The standing work and the timed items ----

TEST_F(FightMouse, TheRolesInnerPowerFallsAtOnceAndRisesAfterTheHealPulse) {
  // A drop from 100 to 80 is taken over at once and starts no pulse, so HealTicks stays 0. The
  // rise to 90 is taken too, but sets HealTicks to 1, and while that is not 0 a further rise to 95
  // has to wait.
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
  // In kind 11 the role's vitality is not copied onto the unit, so its life keeps the 321 of the
  // earlier syncs.
  F().FBattleKind = 11;
  Role().FVitality = 5;
  F().SyncOwnLifeFromRole();
  EXPECT_EQ(Own().Life, 321);
}

TEST_F(FightMouse, ConfusionHandsTheOwnUnitToTheAutomaticFightingAtAFullGauge) {
  Role().FStatus[10] = 3;
  // Too low to hand the unit over. FStatusChanged has to survive this run, since it is what makes
  // the second run try again once the gauge reaches 43.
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
  // The unit fights on side 3 while confused; its real side is kept in SavedSide. The handover
  // also queues command 11 and spends the gauge.
  EXPECT_EQ(Own().Side, 3);
  EXPECT_EQ(Own().SavedSide, 1);
  EXPECT_EQ(Own().QueuedCommand, 11);
  EXPECT_EQ(Own().Gauge, 0);
}

TEST_F(FightMouse, TheStandingWorkCentresOnceThenMarksTheMovesAndOpensThePanel) {
  Own().PixelX = 700;
  Own().PixelY = 500;
  // Away from the 400 that the first run sets, so the check proves that the mouse was moved.
  // Centring takes the follow state to 1 and the next run to 2.
  F().FMouseX = 10;
  F().RunStandingWork();
  EXPECT_EQ(F().FFollowState, 1);
  EXPECT_EQ(F().FMouseX, 400);
  EXPECT_EQ(F().FPanelDirty, 1);
  F().RunStandingWork();
  EXPECT_EQ(F().FFollowState, 2);
  // Cleared first, so that the last check can tell whether a hidden panel is left alone: an opened
  // one would set the flag again.
  F().FPanelDirty = 0;
  F().FPanelHidden = 1;
  F().RunStandingWork();
  EXPECT_EQ(F().FPanelDirty, 0);
}

TEST_F(FightMouse, TimedItemsEndAfterTheirTimeWithTheUsersName) {
  // The duration depends on the item and on where it is used: timer 4 lasts 30 s in kind 11 but 60
  // s in kind 13, and timer 6 lasts 120 s on map 100 but 30 s on map 9602.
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
    // A timer object exists only while its item is active; ending the item leaves the pointer
    // null. The caption holds the user's name and becomes the start of the notice.
    F().FTimers[r.timer] = std::make_unique<TGTime>();
    F().FTimers[r.timer]->Caption = "甲";
    // Pins the limit to the millisecond: one short of the duration nothing ends, and exactly at
    // the duration the item does.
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
    // Looks the number up without inserting it; an unknown text number gives an empty string.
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
    // The global points into this fixture, so TearDown takes it back before the texts go.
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
    // Each entry pairs a speaker's CharId with a text number. The foe has CharId 1, -1 accepts any
    // unit, and the pair of zeros ends the sequence.
    F().FTalkTable[0] = {1, 500};   // the foe speaks
    F().FTalkTable[1] = {-1, 501};  // any unit
    F().FTalkTable[2] = {0, 0};
    texts.texts = {{500, "0123456789"}, {501, ""}};
  }
};

TEST_F(Hints, TheFirstHintShowsAtOnceAndEachStaysByItsLength) {
  F().StepHints();
  EXPECT_EQ(F().FHintShown, 0);
  // The display time is 800 plus a share for the length: ten characters add 380, and the empty
  // second text gets the bare 800.
  EXPECT_EQ(F().FHintTime, 1180);
  EXPECT_EQ(F().FPanelHidden, 1);
  // A hint gives way only when more than its time has passed. At exactly 1180 it stays, and one
  // millisecond later the next one is up.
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
  // Hiding the panel by hand after the end shows that a finished sequence releases it again on a
  // later step, not just once.
  F().FPanelHidden = 1;
  F().StepHints();
  EXPECT_EQ(F().FPanelHidden, 0);
  F().StepHints();
  EXPECT_EQ(F().FPanelHidden, 0);
}

TEST_F(Hints, ALaterFirstHintWaitsAndTheEndPanelReleasesThePanel) {
  // The sequence starts at entry 1 instead of 0, and such a start is not shown on the first step:
  // the panel stays visible until the wait is over.
  F().FHintBase = 1;
  F().StepHints();
  EXPECT_EQ(F().FPanelHidden, 0);
  clock.Advance(2001);
  F().StepHints();
  EXPECT_EQ(F().FHintShown, 1);
  EXPECT_EQ(F().FPanelHidden, 1);
  // Stage 6 brings the panel back even though the hint has not run out. In kind 7 the step does
  // not touch FPanelHidden at all.
  F().FStage = 6;
  F().StepHints();
  EXPECT_EQ(F().FPanelHidden, 0);
  F().FBattleKind = 7;
  F().FStage = 0;
  F().FPanelHidden = 1;
  F().StepHints();
  EXPECT_EQ(F().FPanelHidden, 1);  // not a guided battle
}

// ---- The war field of battle kind 19 and its HUD ----

struct WarField : FightMouse {
  TDZ dz;
  // Owns the HUD; hud and wb_Warkind19Form only point at it.
  std::unique_ptr<Tqor_Warkind_19_Form> form;
  Tqor_Warkind_19_Form* hud = nullptr;
  uint32_t savedNow = wb_NowTime;
  // Screen position of the small map's top left corner, so kMapX + 31, kMapY + 26 is the point 31,
  // 26 on the map.
  static constexpr int kMapX = 729, kMapY = 19;
  // Squads are numbered from 1, so squad n is FSquads[n - 1], and 0 means that none is selected.
  static constexpr int kOwnSquad = 5, kOtherSquad = 3;

  void Restart() override {
    FightMouse::Restart();
    F().FBattleKind = 19;
    // Every restart builds a new form, so the HUD starts without a state or selection. The raw
    // pointer and the global both have to be set again, or they would refer to the old one.
    form = std::make_unique<Tqor_Warkind_19_Form>();
    hud = form.get();
    hud->FSquads[kOwnSquad - 1].LeaderId = Own().Id;
    hud->FSquads[kOtherSquad - 1].LeaderId = 2002;
    // The other squad's leader stands two cells right of the own unit.
    Human& p = F().FPlayers[1];
    p.Used = 1;
    p.Id = p.CharId = 2002;
    p.Side = 1;
    p.Y = Own().Y;
    p.X = Own().X + 2;
    p.Name = "阿青";
    F().FPlayerCount = 2;
    wb_Warkind19Form = hud;
    wb_WarFieldHeroes = {};
    // A fixed time from which the cooldown rows count back; TearDown restores the real value.
    wb_NowTime = 100'000;
  }
  void TearDown() override {
    wb_Warkind19Form = nullptr;
    wb_WarFieldHeroes = {};
    wb_NowTime = savedNow;
    FightMouse::TearDown();
  }
  // The own squad selected, aiming slot 1 with hero 4 (type 3).
  void Aim(uint8_t WeaponKind, int32_t Effect) {
    // State 3 is aiming. Slots and heroes count from 1 like the squads, so slot 1 is Weapons[0]
    // and hero 4 is wb_WarFieldHeroes[3]. The six choices all differ, so a packet shows which one
    // was taken.
    hud->FState = 3;
    hud->FSelectedSquad = kOwnSquad;
    hud->FSelectedSlot = 1;
    hud->FSquads[kOwnSquad - 1].Weapons[0].Kind = WeaponKind;
    hud->FHero = 4;
    wb_WarFieldHeroes[3].Type = 3;
    wb_WarFieldHeroes[3].Choices = {0x1111, 0x2222, 0x3333, 0x4444, 0x5555, 0x6666};
    Own().EffectId = Effect;
  }
  // A left press at a screen point, as the battle scene passes it on.
  void PressAt(int X, int Y) {
    // Goes through the battle scene instead of calling ClickCell, so the HUD gets its say before
    // the field does.
    dz.MouseDown(X, Y, 0);
    dz.MouseUp(X, Y);
  }
  Strings SentHex() {
    Strings out;
    for (const std::string& m : Sent()) out.push_back(ToHex(m));
    return out;
  }
};

TEST_F(WarField, AClickOnASquadLeaderWatchesItsSquadAndTheOwnLeaderIsNotAnnounced) {
  hud->FState = 2;
  hud->FSelectedSquad = kOwnSquad;
  // Without a gauge the unit cannot act, so what changes comes from the HUD's selection alone.
  Own().Gauge = 0;
  Said();
  PointAt(Own().Y, Own().X + 2);
  PressAt(F().FMouseX, F().FMouseY);
  EXPECT_EQ(hud->FSelectedSquad, kOtherSquad);
  EXPECT_EQ(Said(), Strings{"锁定观看阿青"});
  // A unit that leads no squad changes nothing.
  F().FPlayers[1].Id = 3003;
  PressAt(F().FMouseX, F().FMouseY);
  EXPECT_EQ(hud->FSelectedSquad, kOtherSquad);
  EXPECT_TRUE(Said().empty());
  PointAt(Own().Y, Own().X);
  PressAt(F().FMouseX, F().FMouseY);
  EXPECT_EQ(hud->FSelectedSquad, kOwnSquad);
  EXPECT_TRUE(Said().empty());
  // Outside the watching state a click picks nothing.
  hud->FState = 1;
  F().FPlayers[1].Id = 2002;
  PointAt(Own().Y, Own().X + 2);
  PressAt(F().FMouseX, F().FMouseY);
  EXPECT_EQ(hud->FSelectedSquad, kOwnSquad);
  EXPECT_TRUE(Sent().empty());
}

// The own action of a squad's leader: the plain attack reaches as far as the squad's
// first weapon, an aimed siege weapon brings its art, shape and reaches.
TEST_F(WarField, TheSquadLeadersActionTakesItsReachFromTheSquadsWeapons) {
  // An aimed weapon's effect is its art times 100 plus 1, so art 4201 gives 420101. Its kind picks
  // the shape: 4 for kinds 0 and 1, 1 for kind 2, 8 for kind 3. Arts 4110 and 4126 cut the area to
  // 0 whatever the weapon holds. An effect of -1 marks the row that does not check it.
  const struct {
    const char* name;
    uint8_t state, kind;
    uint16_t art;
    int32_t effect;
    uint8_t shape, reach, area;
  } rows[] = {
      {"the plain attack", 1, 3, 4200, -1, 8, 6, 1},
      {"a weapon of kind 0", 3, 0, 4200, 420001, 4, 6, 2},
      {"a weapon of kind 1", 3, 1, 4201, 420101, 4, 6, 2},
      {"a weapon of kind 2", 3, 2, 4202, 420201, 1, 6, 2},
      {"a weapon of kind 3", 3, 3, 4203, 420301, 8, 6, 2},
      {"the one-cell art 4110", 3, 3, 4110, 411001, 8, 6, 0},
      {"the one-cell art 4126", 3, 0, 4126, 412601, 4, 6, 0},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.name);
    Restart();
    hud->FState = r.state;
    hud->FSelectedSquad = kOwnSquad;
    // Slot 2 makes an aimed action read Weapons[1], while the plain attack reads Weapons[0]; both
    // get the same values, so each row finds its weapon.
    hud->FSelectedSlot = 2;
    TWarFieldSquad& squad = hud->FSquads[kOwnSquad - 1];
    squad.Weapons[0] = {r.kind, r.art, 6, 2};
    squad.Weapons[1] = {r.kind, r.art, 6, 2};
    Own().EffectId = 100101;
    F().SetupActionArea(0, 0);
    if (r.effect >= 0) {
      EXPECT_EQ(Own().EffectId, r.effect);
    }
    EXPECT_EQ(Own().RangeShape, r.shape);
    EXPECT_EQ(Own().AttackRange, r.reach);
    EXPECT_EQ(Own().AreaRange, r.area);
  }
  // Watching another squad, or no squad chosen, the action is the unit's own.
  for (uint8_t watched : {uint8_t{kOtherSquad}, uint8_t{0}}) {
    Restart();
    hud->FState = 0;
    Own().EffectId = 100101;
    F().SetupActionArea(0, 0);
    // Measured with the HUD idle, these are the unit's own reaches. The second half repeats the
    // setup with a squad weapon of 9 and 3 present and must arrive at the same numbers.
    const uint8_t reach = Own().AttackRange, area = Own().AreaRange;
    Restart();
    hud->FState = 3;
    hud->FSelectedSquad = watched;
    hud->FSelectedSlot = 1;
    hud->FSquads[kOtherSquad - 1].Weapons[0] = {3, 4200, 9, 3};
    Own().EffectId = 100101;
    F().SetupActionArea(0, 0);
    EXPECT_EQ(Own().EffectId, 100101) << int(watched);
    EXPECT_EQ(Own().AttackRange, reach) << int(watched);
    EXPECT_EQ(Own().AreaRange, area) << int(watched);
  }
}

TEST_F(WarField, ASiegeWeaponAimedOnTheSmallMapSendsThePendingChoiceTheCastAndItsZone) {
  Aim(3, 408901);
  hud->FPendingChoice = 2;
  Own().Gauge = 0;
  Sent();
  PressAt(kMapX + 31, kMapY + 26);
  Strings out = SentHex();
  ASSERT_EQ(out.size(), 3u);
  // The pending choice 2 picks 0x2222, sent as 22 22, followed by the own id 1001 as E9 03 00 00.
  EXPECT_EQ(out[0], "D1 06 02 22 22 E9 03 00 00");
  // The cast carries the own id, the art without its last two digits (408901 / 100 = 4089, or F9
  // 0F) and the own cell twice, row 20 and column 21.
  EXPECT_EQ(out[1], "D1 07 E9 03 00 00 F9 0F 14 00 15 00 14 00 15 00");
  EXPECT_EQ(out[2].substr(0, 6), "D1 0E ");
  const int zone = std::stoi(out[2].substr(6), nullptr, 16);
  // The point 31, 26 lies in zone 20, and each zone has four numbers of its own: 4 * 20 - 3 = 77
  // up to 80, one of which is drawn.
  EXPECT_GE(zone, 77);
  EXPECT_LE(zone, 80);
  EXPECT_EQ(hud->FPendingChoice, 0);
  // Without a pending choice the cast and the zone go alone.
  PressAt(kMapX + 60, kMapY + 150);
  out = SentHex();
  ASSERT_EQ(out.size(), 2u);
  EXPECT_EQ(out[0].substr(0, 5), "D1 07");

  // The first two rows miss the map by one pixel; row 150, pressed above, is still on it. The
  // others press at the map's corner and each give a different cause: the weapon kind, the art,
  // the watched squad or the HUD state.
  const struct {
    const char* name;
    void (*arrange)(WarField&);
    int x, y;
  } refused[] = {
      {"left of the small map", [](WarField&) {}, kMapX - 1, kMapY + 26},
      {"below the small map", [](WarField&) {}, kMapX + 31, kMapY + 151},
      {"a weapon of kind 2", [](WarField& t) { t.hud->FSquads[kOwnSquad - 1].Weapons[0].Kind = 2; }, kMapX, kMapY},
      {"another art", [](WarField& t) { t.Own().EffectId = 408801; }, kMapX, kMapY},
      {"another squad watched", [](WarField& t) { t.hud->FSelectedSquad = kOtherSquad; }, kMapX, kMapY},
      {"the watching state", [](WarField& t) { t.hud->FState = 2; }, kMapX, kMapY},
  };
  for (const auto& r : refused) {
    Restart();
    Aim(4, 409101);
    Own().Gauge = 0;
    r.arrange(*this);
    Sent();
    PressAt(r.x, r.y);
    EXPECT_TRUE(Sent().empty()) << r.name;
  }
}

TEST_F(WarField, TheSmallMapZonesGoByRowAndTheRightHalf) {
  // The row picks a band of two zones, and from x 31 on the second of them is used: at y 13, x 30
  // gives zone 23 and x 31 gives 24. Rows 0 and 191 lie outside the bands and fall back to zone 1,
  // or 2 on the right.
  const struct {
    int x, y, zone;
  } rows[] = {{0, 1, 23},  {30, 13, 23}, {31, 13, 24}, {0, 14, 21},  {31, 26, 20},  {0, 100, 9},
              {0, 101, 7}, {0, 138, 1},  {0, 190, 1},  {0, 0, 1},    {31, 0, 2},    {0, 191, 1}};
  for (const auto& r : rows) {
    Sent();
    // The number within a zone is random, so several draws are held against the zone's limits;
    // zone 23 allows 89 to 92.
    for (int draw = 0; draw < 8; ++draw) {
      F().SendMiniMapCast(r.x, r.y);
      const std::vector<std::string> out = Sent();
      ASSERT_EQ(out.size(), 2u) << r.y;
      const int z = static_cast<uint8_t>(out[1][2]);
      EXPECT_GE(z, 4 * r.zone - 3) << r.x << "," << r.y;
      EXPECT_LE(z, 4 * r.zone) << r.x << "," << r.y;
    }
  }
  // Outside the war field, and for a negative own id, nothing goes.
  F().FBattleKind = 7;
  F().SendMiniMapCast(31, 26);
  EXPECT_TRUE(Sent().empty());
  F().FBattleKind = 19;
  Own().Id = -5;
  // A refused cast must not use up the choice, so the id is checked before the choice is sent and
  // cleared.
  hud->FPendingChoice = 1;
  F().SendMiniMapCast(31, 26);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(hud->FPendingChoice, 1);
}

TEST_F(WarField, TheSkillCheckRefusesByHeroTypeAndCooldown) {
  // The refusal depends on type and art together: type 3 is stopped for 408901 but not for 409101,
  // type 4 for 409101. Types 13 to 15 are refused without a message, and only on the own cell.
  const struct {
    const char* name;
    uint8_t type, slot, slotKind;
    uint32_t lastUse;
    int32_t effect;
    bool ownCell, allowed;
    Strings said;
  } rows[] = {
      {"type 1, slot 2 on the own cell", 1, 2, 0, 0, 0, true, false, {"不能对自己施展"}},
      {"type 1, slot 2 elsewhere", 1, 2, 0, 0, 0, false, true, {}},
      {"type 1, slot 1 on the own cell", 1, 1, 0, 0, 0, true, true, {}},
      {"type 3, its siege art on the own cell", 3, 1, 0, 0, 408901, true, false, {"请点选「小地图」"}},
      {"type 3, the other siege art", 3, 1, 0, 0, 409101, true, true, {}},
      {"type 4, its siege art on the own cell", 4, 1, 0, 0, 409101, true, false, {"请点选「小地图」"}},
      {"type 4 elsewhere", 4, 1, 0, 0, 409101, false, true, {}},
      {"type 13 on the own cell", 13, 1, 0, 0, 413301, true, false, {}},
      {"type 14 on the own cell", 14, 1, 0, 0, 413601, true, false, {}},
      {"type 14, another art", 14, 1, 0, 0, 413701, true, true, {}},
      {"type 15 on the own cell", 15, 1, 0, 0, 413901, true, false, {}},
      {"type 15 elsewhere", 15, 1, 0, 0, 413901, false, true, {}},
      {"cooling down: 9.999 s of 10", 0, 3, 2, 90'001, 0, false, false, {}},
      {"cooled down: 10 s of 10", 0, 3, 2, 90'000, 0, false, true, {}},
      {"a slot of kind 1 has no cooldown", 0, 3, 1, 99'999, 0, false, true, {}},
  };
  for (const auto& r : rows) {
    Restart();
    hud->FHero = 7;
    wb_WarFieldHeroes[6].Type = r.type;
    hud->FSelectedSlot = r.slot;
    // Slot kind, cooldown in seconds and last use in milliseconds. With the time at 100'000, a
    // last use at 90'001 leaves 9'999 ms, one too few, while 90'000 gives the full ten seconds.
    hud->FSlots[r.slot - 1] = {r.slotKind, 10, r.lastUse};
    Own().EffectId = r.effect;
    const int row = r.ownCell ? Own().Y : kFoeRow, column = r.ownCell ? Own().X : kFoeColumn;
    EXPECT_EQ(F().CheckModeTarget(row, column), r.allowed) << r.name;
    EXPECT_EQ(Said(), r.said) << r.name;
  }
}

TEST_F(WarField, TheOwnSquadsSkillActsOnlyWhereTheCheckAllowsIt) {
  Aim(3, 408901);
  // Gauge, selected command and mark would all let the strike through, so the skill check is the
  // one thing that stops the first press.
  Own().Gauge = 50;
  F().FCmdState.Selection[0] = 2;
  F().Cell(Own().Y, Own().X)->AttackMark = 1;
  Sent();
  Said();
  Press(Own().Y, Own().X);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Own().Action, 0);
  EXPECT_EQ(Said(), Strings{"请点选「小地图」"});
  // Watching another squad the own unit's action is not checked.
  hud->FSelectedSquad = kOtherSquad;
  Press(Own().Y, Own().X);
  EXPECT_EQ(Own().Action, 2);
  EXPECT_EQ(SentHex().size(), 1u);
}

TEST_F(WarField, ARightClickTakesTheHudBackToWatchingWithTheOwnSquadsSettings) {
  hud->FState = 3;
  hud->FPendingChoice = 4;
  Own().Gauge = 0;
  // One mark of each sort, to show that leaving the aiming state clears all three.
  F().Cell(3, 4)->RangeMark = F().Cell(5, 6)->AttackMark = F().Cell(7, 8)->AreaMark = 1;
  dz.MouseDown(10, 10, 1);
  EXPECT_EQ(hud->FState, 2);
  EXPECT_EQ(hud->FPendingChoice, 0);
  EXPECT_EQ(F().Cell(3, 4)->RangeMark + F().Cell(5, 6)->AttackMark + F().Cell(7, 8)->AreaMark, 0);
  EXPECT_EQ(hud->FSelectedSquad, 0) << "the first release only returns to watching";
  // Watching another squad, the next one selects the own squad; its unset settings
  // become 1.
  hud->FSelectedSquad = kOtherSquad;
  // Only the zeros are replaced; the 3 and the 2 already set have to survive.
  hud->FSquads[kOwnSquad - 1].Settings = {0, 3, 0, 2};
  F().Cell(3, 4)->RangeMark = 1;
  dz.MouseDown(10, 10, 1);
  EXPECT_EQ(hud->FSelectedSquad, kOwnSquad);
  EXPECT_EQ(hud->FSquads[kOwnSquad - 1].Settings, (std::array<uint8_t, 4>{1, 3, 1, 2}));
  EXPECT_EQ(F().Cell(3, 4)->RangeMark, 1) << "watching keeps the marks";
}

TEST_F(WarField, TheOwnUnitMovesOnlyWhileTheHudIsIdle) {
  F().Cell(22, 21)->RangeMark = 1;
  // The cell is marked and the unit is ready, so the watching state alone blocks the move; the
  // same press in state 0 goes through.
  hud->FState = 2;
  Press(22, 21);
  EXPECT_EQ(F().FMoveSent, 0);
  EXPECT_EQ(Own().Y, 20);
  hud->FState = 0;
  Press(22, 21);
  EXPECT_EQ(F().FMoveSent, 1);
  EXPECT_EQ(Own().Y, 22);
}

TEST_F(WarField, ThePlainAttackUnderTheContinuousActionSetsTheContinueFlagElseDropsTheAction) {
  hud->FState = 3;
  Own().EffectId = 0;
  Own().Action = 3;
  // With a repeat running, the action is not dropped: the HUD is told to continue and stays in the
  // aiming state.
  F().FRepeatOn = 1;
  SendBattleAction(215, 0, 0);
  EXPECT_EQ(hud->FContinue, 1);
  EXPECT_EQ(hud->FState, 3);
  // Without it the action is dropped as a released click: the HUD goes back to watching.
  Own().EffectId = 0;
  F().FRepeatOn = 0;
  // The earlier call left FContinue at 1, so the last check also shows that dropping the action
  // clears the flag.
  SendBattleAction(215, 0, 0);
  EXPECT_EQ(hud->FState, 2);
  EXPECT_EQ(hud->FContinue, 0);
}

}  // namespace
