// Message 209, the entry into a battle: who stops walking, the sea battle's message
// and ride, the battle flag, a short entry that changes nothing, the battle scene
// taking over and the map change or jump that ends it; what the entry closes and the
// exit shows again.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "OthersFixture.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/util/FileLog.h"
#include "items/ItemsState.h"
#include "support/TestLogs.h"
#include "features/martial/DrillWugon.h"
#include "features/pets/PureListForm.h"
#include "features/pets/cs_MercenaryForm.h"
#include "fixtures/EventTableWriter.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/crafting/Fep_ComChooseForm1.h"
#include "features/crafting/Fep_ComChooseForm2.h"
#include "features/trade/AuctionForms.h"
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/SC_SellsHandle.h"
#include "hud/ControlForm.h"
#include "hud/SysButton.h"
#include "items/Ozm_TextInputForm.h"
#include "platform/Machine.h"
#include "scene/B_WeatherManager.h"
#include "scene/Fep_Effect.h"
#include "scene/Fep_EventPack.h"
#include "scene/MovingProps.h"
#include "scene/SceneCtrl.h"
#include "shell/stage/GameSeams.h"
#include "support/TempFolder.h"
#include "ui/Cursor.h"
#include "ui/Ozm_OKCancelForm.h"
#include "world/Horse.h"
#include "world/FightState.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "features/trade/TradeState.h"
#include "features/martial/MartialState.h"
#include "features/pets/PetsState.h"
#include "features/crafting/CraftingState.h"
#include "scene/SceneStayState.h"

namespace {

// Checks what the stage does with message 209 by dispatching hand-built payloads and reading the
// state they change. The bytes from Entry go through Dispatch into dz.FRequest, into the battle
// object in wb_DZ_Fight and on to the role, the scene and the open forms. The fixture puts its own
// TDZ into the global wb_DZ for the length of a test. A battle left running is still there at the
// next dispatch, so tests that need a fresh entry first end it with message 8, with message 113
// for the own character, or with LeaveBattle.
struct BattleEntry : OthersFixture {
  TDZ dz;
  TDZ* savedDz = nullptr;
  void SetUp() override {
    OthersFixture::SetUp();
    savedDz = wb_DZ;
    wb_DZ = &dz;
  }
  // LeaveBattle runs while wb_DZ still points at dz and the base fixture is still up, so a battle
  // a test left open ends here. The saved pointer goes back before dz is destroyed with the
  // fixture.
  void TearDown() override {
    dz.LeaveBattle();
    wb_DZ = savedDz;
    OthersFixture::TearDown();
  }
  // Builds the full 24-byte payload. Counted from 0, the battle number is at 0, the kind at 9, the
  // map number (e) at 12 and the event index at 20, here 0 for no event. The other small values
  // are fillers that differ from each other.
  static std::string Entry(uint8_t kind, uint32_t e, uint16_t number = 7) {
    return U16(number) + U32(1) + U8(1) + U8(2) + U8(3) + U8(kind) + U8(4) + U8(5) + U32(e) + U32(6) + U16(0) +
           U16(8);
  }
  void Walk() {
    Own().PlaceAt(1200, 900, 4);
    Own().FGoalX = 1400;
  }
  // Walk stands the figure at x 1200 with a goal of 1400, so a goal still at 1400 means that
  // nothing stopped the walk.
  bool Walking() { return Own().FGoalX == 1400; }
};

TEST_F(BattleEntry, TheOwnFigureStopsExceptOnTheMapsThatWalkOn) {
  struct {
    uint16_t map;
    // Map 1745 lies right beside 1744 and still stops the figure: the maps that walk on are single
    // numbers, not a range around 1744.
    bool walking;
  } const cases[] = {{1000, false}, {1744, true}, {64, true}, {1755, true}, {1745, false}};
  for (const auto& c : cases) {
    Own().SetMapNo(c.map);
    // The walk is set up afresh for each map, because an entry that stops the figure changes the
    // goal the next round would look at.
    Walk();
    ASSERT_TRUE(Walking());
    Dispatch(209, Entry(1, 0));
    EXPECT_EQ(Walking(), c.walking) << c.map;
  }
  EXPECT_EQ(dz.FRequest.BattleNo, 7);
  EXPECT_EQ(dz.FRequest.Kind, 1);
}

TEST_F(BattleEntry, TheSeaBattleTellsTheShipAndTheBattleFlagFollowsTheKind) {
  Dispatch(209, Entry(8, 0));
  const std::vector<std::string> sent = Sent();
  EXPECT_NE(std::find(sent.begin(), sent.end(), std::string("\x9C\x28\x02", 3)), sent.end());
  struct {
    uint8_t kind;
    uint32_t e;
    // For kind 3 the map decides: 5609 and 5708 set the flag, while 5608 and 5709, one step
    // outside, do not. Kinds 5 and 19 set it with map 0. The step from 5708 to 5709 also shows
    // that an entry takes the flag from 1 back to 0.
    uint8_t flag;
  } const cases[] = {{3, 5608, 0}, {3, 5609, 1}, {3, 5708, 1}, {3, 5709, 0}, {5, 0, 1}, {19, 0, 1}, {9, 0, 0}};
  for (const auto& c : cases) {
    Dispatch(209, Entry(c.kind, c.e));
    EXPECT_EQ(wb_Role1->FBattleFlag, c.flag) << int(c.kind) << " " << c.e;
  }
  // Kind 5 brings the flag to 1 before the lock is set. The entry for map 5608 would otherwise
  // make it 0, as the first row of the table shows.
  Dispatch(209, Entry(5, 0));
  wb_Role1->FBattleFlagLock = 1;
  Dispatch(209, Entry(3, 5608));
  EXPECT_EQ(wb_Role1->FBattleFlag, 1) << "the lock keeps it";
}

TEST_F(BattleEntry, AShortEntryChangesNothing) {
  const std::string full = Entry(8, 5609, 99);
  Walk();
  // Starts at 3 so that the reset to 0 by a complete entry can be told from a count nobody
  // touched.
  wb_Role1->FBattleCount = 3;
  Sent();
  // Sends each cut of the payload from 0 to 23 bytes. Even the one that lacks only the last byte
  // must be dropped before anything is applied, so the length has to be checked ahead of the first
  // change.
  for (size_t n = 0; n < full.size(); ++n) Dispatch(209, full.substr(0, n));
  EXPECT_TRUE(Walking());
  EXPECT_EQ(wb_Role1->FBattleFlag, 0);
  EXPECT_EQ(wb_Role1->FBattleCount, 3);
  EXPECT_EQ(dz.FRequest.BattleNo, 0);
  EXPECT_TRUE(Sent().empty());
  Dispatch(209, full);
  EXPECT_EQ(wb_Role1->FBattleCount, 0);
  EXPECT_EQ(dz.FRequest.BattleNo, 99);
}

TEST_F(BattleEntry, TheEntryMakesTheBattleObjectOnceAndAMapChangeEndsIt) {
  ASSERT_EQ(wb_DZ_Fight, nullptr);
  struct {
    uint8_t kind;
    uint32_t map;
    // The cap does not follow from the kind alone: kind 3 gives 55 on map 21208, 250 on 5602 and
    // 50 on 16018.
    uint8_t cap;
  } const cases[] = {{12, 100, 250}, {3, 21208, 55}, {3, 5602, 250}, {3, 16018, 50}, {9, 0, 50}, {29, 0, 250}};
  for (const auto& c : cases) {
    Dispatch(209, Entry(c.kind, c.map));
    TDZ_Fight* fight = wb_DZ_Fight;
    ASSERT_NE(fight, nullptr) << int(c.kind);
    EXPECT_EQ(fight->FBattleKind, c.kind);
    EXPECT_EQ(fight->FMapId, static_cast<int32_t>(c.map));
    EXPECT_EQ(fight->FUnitCap, c.cap) << int(c.kind) << " " << c.map;
    // 400, 300 is the middle of the 800 by 600 screen, set without any mouse message.
    EXPECT_EQ(fight->FMouseX, 400);
    EXPECT_EQ(fight->FMouseY, 300);
    // A second entry while the battle runs keeps its object.
    fight->FRandIndex = 77;
    Dispatch(209, Entry(c.kind, c.map));
    EXPECT_EQ(wb_DZ_Fight, fight);
    // A new object could be given the address of a freed one, so the marked field is needed
    // besides the equal pointer to show that the battle was kept.
    EXPECT_EQ(fight->FRandIndex, 77);
    Dispatch(8, U16(1000) + U16(600) + U16(500) + U8(2));
    EXPECT_EQ(wb_DZ_Fight, nullptr) << "the map change ends the battle";
  }
}

TEST_F(BattleEntry, TheBattleSceneTakesOverAndAMoveOfTheOwnCharacterEndsIt) {
  Own().SetMapNo(1000);
  // Set by hand so that the check for 0 after the jump has something to see cleared.
  wb_SceneCtrl->FFightPending = 1;
  Dispatch(209, Entry(7, 611100, 1));
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 2);
  EXPECT_EQ(dz.FSetupRequested, 1);
  EXPECT_EQ(dz.FRequest.BattleNo, 1);
  EXPECT_EQ(dz.FRequest.MapNo, 611100);
  // Another character's jump leaves the battle alone; the own character's ends it.
  OnMap(10002, "Other");
  Dispatch(113, U32(10002) + U16(1000) + U16(700) + U16(600) + U8(2));
  EXPECT_NE(wb_DZ_Fight, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 2);
  // The own character is on map 1000 already and jumps within it, so it is the jump that ends the
  // battle here, not a different map number.
  Dispatch(113, U32(kOwn) + U16(1000) + U16(700) + U16(600) + U8(2));
  EXPECT_EQ(wb_DZ_Fight, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 0) << "the map's kind again";
  EXPECT_EQ(wb_SceneCtrl->FFightPending, 0);
  // The fog battle shows the fog; any other entry clears it.
  Dispatch(209, Entry(14, 645600));
  EXPECT_EQ(dz.FFogShown, 1);
  // The fog battle has not been left, so this entry arrives while it runs and must take the fog
  // away itself: FFogShown goes from 1 to 0 with no exit in between.
  Dispatch(209, Entry(14, 645601));
  EXPECT_EQ(dz.FFogShown, 0);
}

// Every entry closes the map's windows (the prison list among them); the weather falls on the battle maps
// 5625..5640 of kind 3 and the fog drifts over the kind-14 battle on map 645600. The battle's end
// gives the player's weather switch back and takes the fog away.
TEST_F(BattleEntry, TheEntryClosesTheMapsWindowsAndBringsTheGroundsWeatherAndFog) {
  struct TCase {
    uint8_t kind;
    uint32_t map;
    bool weather;
    // 5624 and 5641 lie just outside the weather's range. Kind 2 on 5630 and kind 13 on 645600
    // have a fitting map but the wrong kind, so both values must match.
    bool fog;
  } const cases[] = {{3, 5624, false, false}, {3, 5625, true, false},     {3, 5640, true, false},
                     {3, 5641, false, false}, {2, 5630, false, false},    {14, 645600, false, true},
                     {14, 645601, false, false}, {13, 645600, false, false}};
  Twb_SceneCtrl& scene = *wb_SceneCtrl;
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.kind) << " map " << c.map);
    // Weather from the round before would pass for weather brought by this entry, so it is stopped
    // first.
    StopWeather();
    scene.FWeatherOn = 0;
    Tcs_MercenaryForm::Ensure().SetVisible(true);
    Tcs_PureListForm::Ensure().Open({Tcs_Prisoner{1, "p", 0}});
    ASSERT_NE(TOzm_DrillWugon::Open(0), nullptr);
    int answers = 0;
    auto* prompt = new TOzm_TextInputForm(TOzm_TextInputForm::kNoList);
    wb_MenuHandler->AddForm(wb_OzmTextInputForm = prompt);
    // The callback counts a yes and a no alike, so 0 means the prompt was closed without being
    // answered. It holds a reference to this round's counter and must not be called after the
    // round.
    prompt->AskText("name", [&](bool, const std::string&) { ++answers; });

    Dispatch(209, Entry(c.kind, c.map));
    ASSERT_NE(wb_DZ_Fight, nullptr);
    EXPECT_FALSE(SessionSlot(&TPetsState::wb_MercenaryForm)->Visible);
    EXPECT_EQ(SessionSlot(&TMartialState::wb_DrillWugon), nullptr);
    EXPECT_EQ(wb_OzmTextInputForm, nullptr);
    EXPECT_EQ(answers, 0) << "the prompt goes unanswered";
    // The mercenary form is checked as hidden straight after the entry; the prison list is looked
    // at only once the menu handler has worked through its queues.
    wb_MenuHandler->ProcessQueues();
    EXPECT_FALSE(SessionSlot(&TPetsState::wb_PrisonListForm)->Visible) << "the prison list goes with the map";
    EXPECT_EQ(wb_Weather != nullptr && wb_Weather->FKind == 1, c.weather);
    // FForcedWeather is 0 when nothing is forced. With the player's switch at 0, forced weather
    // stores 2, from which the exit restores FWeatherOn to 0.
    EXPECT_EQ(scene.FForcedWeather, c.weather ? 2 : 0) << "the switch, off, is kept for the battle's end";
    EXPECT_EQ(SessionValue(&TSceneStayState::wb_MovingPic) != nullptr, c.fog);
    EXPECT_EQ(dz.FFogShown, c.fog ? 1 : 0);

    dz.LeaveBattle();
    EXPECT_EQ(SessionValue(&TSceneStayState::wb_MovingPic), nullptr);
    EXPECT_EQ(scene.FForcedWeather, 0);
    EXPECT_EQ(scene.FWeatherOn, 0);
  }
  StopWeather();
}

// An auction open when a fight begins is left (the server hears it) with the word that
// the batches are safe.
TEST_F(BattleEntry, AFightLeavesTheAuctionAndSaysTheBatchesAreKept) {
  TSC_SellsHandle::Create();
  ASSERT_NE(SessionSlot(&TTradeState::wb_SellsMainForm), nullptr);
  // Drops what opening the auction sent, so a leave request found later comes from the entry.
  Sent();
  Dispatch(209, Entry(3, 5624));
  wb_MenuHandler->ProcessQueues();
  // Leaving hides the main form but keeps the object in its slot, while the handle's slot becomes
  // empty. Code that asks whether an auction is open cannot go by the form's pointer.
  ASSERT_NE(SessionSlot(&TTradeState::wb_SellsMainForm), nullptr);
  EXPECT_FALSE(SessionSlot(&TTradeState::wb_SellsMainForm)->Visible);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle), nullptr);
  EXPECT_EQ(Notices(), std::vector<std::string>{"PK中..玩家拍卖物品不会遗失.."});
  bool left = false;
  for (const std::string& m : Sent()) left = left || m.starts_with(std::string("\x24\x02", 2));
  EXPECT_TRUE(left) << "the auction's leave request";
  // A later fight finds no auction to leave.
  dz.LeaveBattle();
  Dispatch(209, Entry(3, 5624));
  // The list still holds the first fight's line; leaving the auction a second time would have made
  // it two.
  EXPECT_EQ(Notices(), std::vector<std::string>{"PK中..玩家拍卖物品不会遗失.."}) << "said once";
}

// The automatic advanced-skill work stops for a battle unless it is in the middle of
// a work step of its own (work states 3 to 5).
TEST_F(BattleEntry, TheAutomaticWorkStopsUnlessAWorkStepRuns) {
  ASSERT_NE(SessionSlot(&TWorldState::wb_HighLevelSkill), nullptr);
  // The first element names std::pair so that the list's type can be deduced, and the rest can
  // then be plain braces. States 2 and 3 sit on either side of the limit, and 5 is the last state
  // that keeps the work going.
  for (const auto& [state, stops] : {std::pair{0, true}, {2, true}, {3, false}, {5, false}}) {
    SCOPED_TRACE(state);
    SessionSlot(&TWorldState::wb_HighLevelSkill)->FRunning = 1;
    Own().FWorkState = state;
    Dispatch(209, Entry(1, 0));
    EXPECT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill)->FRunning, stops ? 0 : 1);
    // Stopping also puts the work state back to 0, as with state 2; a protected state such as 3
    // stays as it was.
    EXPECT_EQ(Own().FWorkState, stops ? 0 : state);
    dz.LeaveBattle();
  }
  // The last round, state 5, leaves the work running, so both values are reset by hand.
  SessionSlot(&TWorldState::wb_HighLevelSkill)->FRunning = 0;
  Own().FWorkState = 0;
}

TEST_F(BattleEntry, ASparBattlePressesTheWaitBoxOnlyWhileItsAnswerIsAwaited) {
  TOzm_OKCancelForm* box = wb_OzmOKCancelForm;
  ASSERT_NE(box, nullptr);
  for (bool awaited : {false, true}) {
    int answers = 0;
    // A yes adds 100 and a cancel adds 1, so the total tells them apart: 1 is exactly one cancel,
    // 2 would be two, and 100 or more would mean the box was accepted.
    box->ConfirmWithCountdown(0, "wait", 60, [&](bool ok, int32_t) { answers += ok ? 100 : 1; });
    SessionValue(&TItemsState::FDuelPending) = awaited ? 1 : 0;
    wb_NowTime += 1000;
    Dispatch(209, Entry(12, 9601));
    EXPECT_EQ(answers, awaited ? 1 : 0) << "cancelled once, only when awaited";
    EXPECT_EQ(SessionValue(&TItemsState::FDuelPending), 0);
    Dispatch(8, U16(1000) + U16(600) + U16(500) + U8(2));
    // In the round where no answer is awaited the box is still open. It is cancelled here, after
    // the check and while the counter its callback refers to still exists.
    box->Cancel();
  }
  // Another kind leaves the awaited answer alone.
  SessionValue(&TItemsState::FDuelPending) = 1;
  Dispatch(209, Entry(11, 0));
  EXPECT_EQ(SessionValue(&TItemsState::FDuelPending), 1);
}

TEST_F(BattleEntry, TheEntryEndsTheRideTheShipWindowAndTheSectContestArts) {
  Own().SetHorse(1);
  Sent();
  Dispatch(209, Entry(7, 611100));
  const std::vector<std::string> sent = Sent();
  EXPECT_NE(std::find(sent.begin(), sent.end(), std::string("\x9F\x02\x02", 3)), sent.end());
  Dispatch(8, U16(1000) + U16(600) + U16(500) + U8(2));

  // A sea battle brings the control panel back in place of the ship's window.
  TOzm_BoatManager boats;
  wb_BoatManager = &boats;
  boats.FOwnShipControl = 1;
  ASSERT_NE(wb_ControlForm, nullptr);
  // The panel starts hidden with FOwnShipControl at 1. The sea entry shows it, and the map change
  // that ends the battle hides it again.
  wb_ControlForm->SetVisible(false);
  Dispatch(209, Entry(8, 990200));
  EXPECT_TRUE(wb_ControlForm->Visible);
  Dispatch(8, U16(1000) + U16(600) + U16(500) + U8(2));
  EXPECT_FALSE(wb_ControlForm->Visible);
  // boats is a local object, so the global pointer must be cleared before the test returns.
  wb_BoatManager = nullptr;
}

TEST_F(BattleEntry, TheExitQueuesTheHudButtonsAndDropsTheHeadEffectWithoutABattle) {
  ASSERT_EQ(wb_DZ_Fight, nullptr);
  // Emptied first, so that each button found in the queue was put there by the exit.
  wb_MenuHandler->ShowQueue.clear();
  wb_SceneCtrl->PushEffect(nullptr);
  wb_SceneCtrl->FEffectRunning = 1;
  wb_Role1->FSectSkillHold = 1;
  wb_Role1->FHeldSpeed = 30;
  // Moves the clock on, so that LastMoveTime can equal it only if the exit writes the time.
  wb_NowTime += 5000;
  dz.LeaveBattle();
  for (Twb_SysButton* b : wb_SysButtons) {
    ASSERT_NE(b, nullptr);
    EXPECT_NE(std::find(wb_MenuHandler->ShowQueue.begin(), wb_MenuHandler->ShowQueue.end(), b),
              wb_MenuHandler->ShowQueue.end());
  }
  EXPECT_EQ(wb_SceneCtrl->FEffectCount, 0);
  EXPECT_EQ(wb_SceneCtrl->FEffectRunning, 0);
  // The two fields add up to 31 before the exit; the sum checks both at once.
  EXPECT_EQ(wb_Role1->FSectSkillHold + wb_Role1->FHeldSpeed, 0);
  EXPECT_EQ(wb_MenuHandler->LastMoveTime, wb_NowTime);
}

// A shop window whose hiding fails once.
struct FailingShop : TFep_Store_Form {
  bool armed = true;
  void SetVisible(bool value) override {
    if (armed) {
      // Disarmed before the throw, so that a later call goes through to the real form.
      armed = false;
      throw std::runtime_error("shop hiding failed");
    }
    TFep_Store_Form::SetVisible(value);
  }
};

TEST_F(BattleEntry, AFailingShopStepStillClosesTheCraftingWindows) {
  TTempFolder dir{TTempFolder::Enter{}};
  CreateTestLogs();
  auto shop = std::make_unique<FailingShop>();
  // The slot only borrows the window, which the unique_ptr here frees at the end of the test. The
  // entry must therefore empty the slot even though hiding the window threw.
  TradeState()->wb_StoreForm = shop.get();
  OpenComChooseForm1(0);
  OpenComChooseForm2(1);
  ASSERT_NE(SessionSlot(&TCraftingState::wb_ComChooseForm1), nullptr);
  ASSERT_NE(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);
  wb_NoteForm->FDisplayMode = 2;
  wb_NoteForm->FInteractive = true;
  Dispatch(209, Entry(7, 611100));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_StoreForm), nullptr);
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm1), nullptr);
  EXPECT_EQ(SessionSlot(&TCraftingState::wb_ComChooseForm2), nullptr);
  EXPECT_FALSE(wb_NoteForm->FInteractive);
  EXPECT_NE(wb_DZ_Fight, nullptr) << "the entry goes on";
  // The exception does not come out of Dispatch; its text ends up in the error log, which is why
  // the test creates the logs first.
  EXPECT_NE(Slurp(wb_ErrorLog->FileName()).find("shop hiding failed"), std::string::npos);
  FreeLogs();
}

uint64_t LittleMemory() { return 3'999'999; }

TEST_F(BattleEntry, TheMemoryGuardTellsThePlayerOnlyWhenAsked) {
  SetAvailableMemoryProbe(&LittleMemory);
  EXPECT_TRUE(dz.IsMemoryLow(0));
  EXPECT_TRUE(Notices().empty());
  // Both calls report low memory. The argument decides only whether the player gets the notice, so
  // the list is still empty after the call with 0.
  EXPECT_TRUE(dz.IsMemoryLow(1));
  EXPECT_EQ(Notices(), std::vector<std::string>{" 所剩记忆体不足"});
  // The probe outlives the test, so the made-up one is taken out again.
  SetAvailableMemoryProbe(nullptr);
}

// The entry sets the fight's start up: without an event (the u16 at 20 is 0) from its
// own values, the opponent listed; with one from the event's battle record, whose
// conditions and effects give the battle's end rules. The start-rule byte is the end
// rule set either way.
TEST_F(BattleEntry, TheEntrySetsUpTheFightsStartWithOrWithoutItsEvent) {
  // Same 24-byte layout as Entry, with the fields the setup reads left open: the opponent 46099 is
  // at 2, the two flag bytes at 6 and 7, the side mode 4 at 10, the closing value 6 at 16 and the
  // event index at 20.
  const auto entry = [](uint8_t firstFlag, uint8_t startRule, uint16_t event) {
    return U16(7) + U32(46099) + U8(firstFlag) + U8(startRule) + U8(0) + U8(1) + U8(4) + U8(0) + U32(1000) + U32(6) +
           U16(event) + U16(0);
  };
  Dispatch(209, entry(1, 1, 0));
  ASSERT_NE(wb_DZ_Fight, nullptr);
  // This reference and s point into the battle object, which the map change below destroys. The
  // second half takes a new reference for that reason.
  TDZ_Fight& fight = *wb_DZ_Fight;
  const TDZ_StartSetup& s = fight.FSetup;
  EXPECT_EQ(s.Opponent, 46099);
  EXPECT_EQ(s.SideMode, 4);
  EXPECT_EQ(s.Closing, 6);
  EXPECT_EQ(s.EventIndex, 0);
  ASSERT_EQ(s.Npcs.size(), 1u);
  // A listed NPC's id is 100,000,000 plus its number: 46099 becomes 100,046,099.
  EXPECT_EQ(s.Npcs[0].Id, 100'046'099) << "the opponent listed";
  // The end rules are read only after this call, which fills them from the setup. With both flag
  // bytes at 1, FDecided and OnOwnDown become 1; the second entry sends 0 for both and gets 0.
  fight.TakeStartRules();
  EXPECT_EQ(fight.FDecided, 1);
  EXPECT_EQ(fight.FEndRules[0].OnOwnDown, 1);
  EXPECT_EQ(fight.FEndRules[1].NpcDownId, 0);
  Dispatch(8, U16(1000) + U16(600) + U16(500) + U8(2));
  ASSERT_EQ(wb_DZ_Fight, nullptr);

  // Event 1 of the map: NPC 12's fall loses the battle, NPC 7's wins it, and so does
  // the goal cell (5, 6).
  ASSERT_NE(wb_EventPack, nullptr);
  using fixtures::BattleEffect;
  // In the record for map 1000 the first condition list fills FEndRules[0], the losing side, and
  // the second fills FEndRules[1], the winning one. Type 1 names an NPC, so {1, 12, ...} gives
  // NpcDownId 12; type 4 names a cell, so {4, 0, 0, 5, 6} gives CellX 5 and CellY 6.
  wb_EventPack->ReadMapEvents(fixtures::BuildEventData(
      {{"fight", 1, {}, {0}}}, {},
      {BattleEffect(0, -1, -1, 0, 0, {}, 0, 0),
       BattleEffect(1000, -1, -1, 0, 0, {{7, "甲", 1, 1}}, 0, 0, {{1, 12, 0, 0, 0}}, {{1, 7, 0, 0, 0}, {4, 0, 0, 5, 6}})}));
  Dispatch(209, entry(0, 0, 1));
  ASSERT_NE(wb_DZ_Fight, nullptr);
  TDZ_Fight& event = *wb_DZ_Fight;
  EXPECT_EQ(event.FSetup.EventIndex, 1);
  event.TakeStartRules();
  EXPECT_EQ(event.FDecided, 0);
  EXPECT_EQ(event.FEndRules[0].OnOwnDown, 0);
  EXPECT_EQ(event.FEndRules[0].NpcDownId, 12);
  EXPECT_EQ(event.FEndRules[1].NpcDownId, 7);
  EXPECT_EQ(event.FEndRules[1].CellX, 5);
  EXPECT_EQ(event.FEndRules[1].CellY, 6);
}

}  // namespace
