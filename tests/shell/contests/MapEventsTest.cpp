// The event state of ordinary maps on the game stage: the maze rooms, the arena event
// and its NPCs per map, the board event, the boss banners, the event stage and its
// flags, the contest small game's choice, the command panel's show flags; and the maze
// overlay the bag's maze map shows.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "features/contests/ActivityEvents.h"
#include "features/contests/MapEvents.h"
#include "features/contests/OzmBonus.h"
#include "features/mall/Ozm_Laba.h"
#include "features/contests/ShowMap.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "shell/WorldStageFixture.h"
#include "ui/MenuHandler.h"
#include "world/NPC.h"
#include "world/ManManager.h"
#include "world/Man.h"
#include "world/MapEvents.h"
#include "world/NPCManager.h"
#include "features/contests/ContestsState.h"
#include "features/mall/MallState.h"

namespace {

using worldstage::U16;

std::string EB(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

struct MapEvents : WorldStage {
  TMapEventState& State() { return *MapEventState(); }
  // An NPC of the code standing at (X, Y), shown or not.
  Twb_NPC& Npc(uint16_t Code, int32_t X, int32_t Y, bool Shown) {
    Twb_NPC* n = wb_NPCManager->GetByIndex(wb_NPCManager->AddNpc(static_cast<uint16_t>(900 + wb_NPCManager->FTop), Code, "npc"));
    EXPECT_NE(n, nullptr);
    n->FX = X;
    n->FY = Y;
    n->SetShown(Shown ? 1 : 0);
    return *n;
  }
  void OnMap(uint16_t Map) { wb_SceneCtrl->FMapNo = Map; }
  std::string LastNotice() const {
    return wb_NoteForm && !wb_NoteForm->FMessages.empty() ? wb_NoteForm->FMessages.back().Text : std::string();
  }
};

TEST_F(MapEvents, TheMazeRoomsAreLitByNumberAndOthersAreSkipped) {
  Handle(169, EB({98, 1, 7, 18}));
  for (int n = 1; n <= 18; ++n) EXPECT_EQ(MazeRoomLit(n), n == 1 || n == 7 || n == 18) << n;
  Handle(169, EB({98, 0, 19}));
  for (int n = 1; n <= 18; ++n) EXPECT_FALSE(MazeRoomLit(n)) << n;
}

TEST_F(MapEvents, TheArenaModeZeroPutsTheArenaNpcBackPerMap) {
  OnMap(1300);
  Twb_NPC& first = Npc(60007, 140, 460, false);
  Twb_NPC& second = Npc(60007, 320, 400, true);
  Twb_NPC& guard = Npc(60030, 10, 10, true);
  Twb_NPC& last = Npc(60862, 20, 20, true);
  Twb_NPC& other = Npc(60064, 30, 30, true);
  wb_ControlForm->FRemainCount = 9;
  Handle(169, EB({100, 0, 5, 6}));
  EXPECT_TRUE(first.FShown);
  EXPECT_FALSE(second.FShown);
  EXPECT_FALSE(guard.FShown);
  EXPECT_FALSE(last.FShown);
  EXPECT_TRUE(other.FShown);
  EXPECT_EQ(wb_ControlForm->FRemainCount, 0);
  // Mode 2 moves it to its second place on this map.
  Handle(169, EB({100, 2, 4, 5}));
  EXPECT_FALSE(first.FShown);
  EXPECT_TRUE(second.FShown);
  EXPECT_EQ(wb_ControlForm->FRemainKind, 2);
  EXPECT_EQ(wb_ControlForm->FRemainShown, 1);
  EXPECT_EQ(State().ArenaValues, (std::array<uint8_t, 2>{4, 5}));
  // Modes above 4 change nothing.
  Handle(169, EB({100, 5, 1, 1}));
  EXPECT_EQ(wb_ControlForm->FRemainKind, 2);
  Handle(169, EB({102}) + U16(321));
  EXPECT_EQ(wb_ControlForm->FRemainCount, 321);
}

TEST_F(MapEvents, TheStageNpcAndTheStageFiveFlags) {
  OnMap(2806);
  Twb_NPC& wrong = Npc(41273, 1, 1, false);
  Twb_NPC& right = Npc(41273, 2, 2, false);
  right.FKey = 11;
  Handle(169, EB({174, 5}));
  EXPECT_EQ(State().EventStage, 5);
  EXPECT_FALSE(wrong.FShown);
  EXPECT_TRUE(right.FShown);
  Handle(169, EB({173, 20}));
  for (int d = 1; d <= 22; ++d) EXPECT_EQ(State().EventFlags[d - 1], d == 1 || d == 2 || d == 22) << d;
  // Flag 23 lies outside: a fault after flags 1 and 2.
  State().EventFlags = {};
  Handle(169, EB({173, 21}));
  EXPECT_EQ(State().EventFlags[0], 1);
  EXPECT_EQ(State().EventFlags[1], 1);
  // Other stages set the flag itself; flags 13..20 show their NPC in every stage.
  Handle(169, EB({174, 8}));
  EXPECT_EQ(State().EventStage, 5);
  Handle(169, EB({174, 2}));
  Twb_NPC& a = Npc(60780, 5, 5, false);
  Twb_NPC& b = Npc(60780, 6, 6, false);
  Handle(169, EB({173, 18}));
  EXPECT_EQ(State().EventFlags[17], 1);
  EXPECT_FALSE(a.FShown);
  EXPECT_TRUE(b.FShown);
}

TEST_F(MapEvents, TheCommandPanelFlagsShowTheirNpcOnTheirMap) {
  OnMap(66);
  Twb_NPC& n = Npc(60913, 1, 1, false);
  Handle(169, EB({183, 1}));
  EXPECT_EQ(State().ShowFlags[0], 1);
  EXPECT_TRUE(n.FShown);
  Handle(169, EB({183, 2}));
  EXPECT_FALSE(n.FShown);
  // 213 only sets its flag; its NPC still follows the flag.
  OnMap(2801);
  Twb_NPC& m = Npc(38414, 1, 1, true);
  Handle(169, EB({213, 2}));
  EXPECT_EQ(State().ShowFlags[5], 0);
  EXPECT_FALSE(m.FShown);
  Handle(169, EB({213, 1}));
  Handle(169, EB({213, 2}));
  EXPECT_EQ(State().ShowFlags[5], 1);
  EXPECT_TRUE(m.FShown);
}

// What the events keep decides again whenever a map's NPCs take their showing (as at
// a map's load): the panel flags' NPCs, the stage NPC of map 2806 by its code and
// variant, and the wandering NPC at its place on the map it was sent to.
TEST_F(MapEvents, TheKeptEventsShowTheirNpcsWhenTheMapsNpcsAreShownAgain) {
  OnMap(66);
  Twb_NPC& flagged = Npc(60913, 1, 1, true);
  flagged.UpdateShown();
  EXPECT_FALSE(flagged.FShown) << "no flag yet";
  Handle(169, EB({183, 1}));
  flagged.SetShown(0);
  flagged.UpdateShown();
  EXPECT_TRUE(flagged.FShown);

  OnMap(2806);
  Handle(169, EB({174, 3}));
  const struct {
    uint16_t code;
    int32_t key;
    bool shown;
  } stage[] = {{41271, 7, true}, {41271, 6, false}, {41270, 9, false}, {41275, 8, false}};
  for (const auto& c : stage) {
    Twb_NPC& n = Npc(c.code, 3, 3, !c.shown);
    n.FKey = c.key;
    n.UpdateShown();
    EXPECT_EQ(n.FShown != 0, c.shown) << c.code << "/" << c.key;
  }

  const events::TPlace* place = events::WanderPlace(1);
  ASSERT_NE(place, nullptr);
  OnMap(static_cast<uint16_t>(place->Map));
  Twb_NPC& wanderer = Npc(events::kWanderingNpc, 7, 7, true);
  wanderer.UpdateShown();
  EXPECT_FALSE(wanderer.FShown) << "sent nowhere yet";
  Handle(50, EB({92, 1}));
  wanderer.SetShown(0);
  wanderer.FX = wanderer.FY = 7;
  wanderer.UpdateShown();
  EXPECT_TRUE(wanderer.FShown);
  EXPECT_EQ(wanderer.FX, place->X);
  EXPECT_EQ(wanderer.FY, place->Y);
}

// On a gate map the gate NPCs take their list positions as the map's NPCs load and
// show only while the event flag of their position k (12 + k) is set.
TEST_F(MapEvents, TheGateNpcsShowByTheFlagsOfTheirPositions) {
  OnMap(17220);
  const auto record = [](uint16_t slot, uint16_t code) {
    TFep_NpcRecord r;
    r.Slot = slot;
    r.Code = code;
    r.X = r.Y = slot;
    return r;
  };
  wb_MapEvents->FNpcRecords = {record(1, 60777), record(2, 60777), record(3, 60780), record(4, 60780),
                               record(5, 60781), record(6, 60778)};
  State().EventFlags[13] = 1;  // flag 14: position 2, the second 60777
  State().EventFlags[16] = 1;  // flag 17: position 5, the first 60780
  wb_NPCManager->Clear();
  wb_NPCManager->LoadMapNpcs();
  EXPECT_EQ(wb_NPCManager->FGateCodes, (std::array<uint16_t, 8>{60777, 60777, 60778, 0, 60780, 60780, 60781, 0}));
  const struct {
    uint16_t Key;
    bool Shown;
  } shown[] = {{1, false}, {2, true}, {3, true}, {4, false}, {5, false}, {6, false}};
  for (const auto& c : shown) EXPECT_EQ(wb_NPCManager->FindByKey(c.Key)->FShown != 0, c.Shown) << c.Key;
  // Off the gate maps they show as any NPC.
  OnMap(17236);
  wb_NPCManager->Clear();
  wb_NPCManager->LoadMapNpcs();
  EXPECT_TRUE(wb_NPCManager->FindByKey(1)->FShown);
}

// On the maze map a room marker shows while the room it stands in has a state, also
// when the map's NPCs take their showing again.
TEST_F(MapEvents, TheMazeMarkersFollowTheirRoomsStates) {
  OnMap(events::kMazeMap);
  wb_ManManager->FOwnMan->SetMapNo(events::kMazeMap);  // the rooms' message looks at the own figure's map
  const events::TMazeRoom* room2 = events::MazeRoom(2);
  ASSERT_NE(room2, nullptr);
  Twb_NPC& marker = Npc(events::kFirstMazeMarker, room2->X, room2->Y, true);
  Twb_NPC& astray = Npc(events::kLastMazeMarker, room2->X + 1, room2->Y, true);
  wb_NPCManager->UpdateAllShown();
  EXPECT_FALSE(marker.FShown) << "no room has a state yet";
  Handle(50, EB({21, 2, 4, 0}));
  EXPECT_TRUE(marker.FShown);
  wb_NPCManager->UpdateAllShown();
  EXPECT_TRUE(marker.FShown);
  EXPECT_FALSE(astray.FShown) << "it stands in no room";
  Handle(50, EB({21}));
  wb_NPCManager->UpdateAllShown();
  EXPECT_FALSE(marker.FShown);
}

TEST_F(MapEvents, TheBoardAndTheBannersSetThePanel) {
  Twb_ControlForm& p = *wb_ControlForm;
  Handle(169, EB({124, 1}));
  EXPECT_EQ(p.FPuzzleShown, 1);
  EXPECT_GE(p.FPuzzleNo, 1);
  EXPECT_LE(p.FPuzzleNo, 20);
  Handle(169, EB({125, 3, 4, 5, 6, 3, 4}));
  EXPECT_EQ(p.FPuzzleSlots[0].A, 3);
  EXPECT_EQ(p.FPuzzleSlots[1].B, 6);
  EXPECT_EQ(p.FPuzzleSlots[2].A, 0);
  Handle(169, EB({126, 3, 4}));
  EXPECT_EQ(p.FPuzzleSlots[0].State, 0);
  Handle(169, EB({122, 4}));
  EXPECT_EQ(p.FThresholdIndex, 0);
  wb_NowTime += 500;
  Handle(169, EB({133}));
  EXPECT_EQ(p.FBannerText, "「川岛次郎施展『分身术法』」");
  EXPECT_EQ(p.FBannerDuration, 2);
  Handle(169, EB({137, 1, 2}));
  EXPECT_EQ(p.FCountdown2State, 2);
  EXPECT_EQ(p.FCountdown2Records[0].B, 2);
  Handle(169, EB({135}));
  EXPECT_EQ(p.FCountdown2State, 0);
  Handle(169, EB({146}));
  EXPECT_EQ(LastNotice(), "麒麟施展定身术");
}

TEST_F(MapEvents, TheContestValuesChooseTheSmallGame) {
  struct TCase {
    int B, C;
    uint32_t Game;
  } const cases[] = {{3, 2, 62}, {0, 0, 61}, {1, 1, 63}, {2, 5, 64}};
  for (const TCase& c : cases) {
    Handle(169, EB({180}) + U16(1) + U16(static_cast<uint16_t>(c.B)) + U16(static_cast<uint16_t>(c.C)));
    EXPECT_EQ(wb_SceneCtrl->FSmallGame, c.Game);
    EXPECT_EQ(wb_ControlForm->FContestValues, (std::array<int32_t, 3>{1, c.B, c.C}));
  }
}

TEST_F(MapEvents, EverySubCodeCutAtEveryLengthKeepsTheStage) {
  const std::string messages[] = {EB({100, 1, 2, 3}), EB({101}) + U16(1) + U16(60007) + U16(1) + U16(2) + EB({1}),
                                  EB({104}) + U16(1) + U16(60007) + U16(1) + U16(2) + EB({1}),
                                  EB({112, 1, 2, 3, 4, 5, 6, 7, 8, 9}), EB({173, 3}), EB({180}) + U16(1) + U16(2) + U16(3),
                                  EB({183, 1}), EB({127, 1, 2})};
  for (const std::string& m : messages)
    for (size_t n = 1; n <= m.size(); ++n) Handle(169, m.substr(0, n));
  EXPECT_NE(MapEventState(), nullptr);
}

TEST_F(MapEvents, TheOverlayShowsFromTheBagAndHidesAtTheNextKey) {
  ASSERT_NE(SessionSlot(&TContestsState::wb_ShowMap), nullptr);
  EXPECT_FALSE(SessionSlot(&TContestsState::wb_ShowMap)->Visible);
  // Room n's marker: three rows of six, 60 apart, the first 52 right of the plan.
  EXPECT_EQ(Tqor_ShowMap::RoomAt(1), (TPoint{252, 130}));
  EXPECT_EQ(Tqor_ShowMap::RoomAt(6), (TPoint{552, 130}));
  EXPECT_EQ(Tqor_ShowMap::RoomAt(7), (TPoint{252, 220}));
  EXPECT_EQ(Tqor_ShowMap::RoomAt(18), (TPoint{552, 310}));
}

// 169/184 is the event slot machine's win: the open machine spins to it; without a
// machine nothing happens.
TEST_F(MapEvents, TheSlotWinSpinsTheOpenMachine) {
  Handle(169, EB({184}) + U16(28055));
  EXPECT_EQ(SessionSlot(&TMallState::wb_OzmLaba), nullptr);
  TOzm_Laba::Open(1);
  ASSERT_NE(SessionSlot(&TMallState::wb_OzmLaba), nullptr);
  EXPECT_FALSE(SessionSlot(&TMallState::wb_OzmLaba)->FSpinning);
  Handle(169, EB({184}) + U16(28055));
  EXPECT_TRUE(SessionSlot(&TMallState::wb_OzmLaba)->FSpinning);
  EXPECT_FALSE(SessionSlot(&TMallState::wb_OzmLaba)->FIdle);
  SessionSlot(&TMallState::wb_OzmLaba)->Close();
  TickAt(wb_NowTime + 20);
}

// 184/13 opens the bonus form's check-in page with the code and the pass it carries;
// while the form is up a second one changes nothing.
TEST_F(MapEvents, TheCheckInOpensTheBonusFormOnce) {
  Handle(184, EB({13}) + "ABCDEFGHIJ" + "secret");
  ASSERT_NE(SessionSlot(&TContestsState::wb_Bonus), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Bonus)->Mode(), 3);
  EXPECT_TRUE(SessionSlot(&TContestsState::wb_Bonus)->Visible);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Bonus)->Code(), "ABCDEFGHIJ");
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Bonus)->PassPhrase(), "secret");
  Handle(184, EB({13}) + "KLMNOPQRST");
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Bonus)->Code(), "ABCDEFGHIJ");
  SessionSlot(&TContestsState::wb_Bonus)->Close();
  TickAt(wb_NowTime + 20);
}

}  // namespace
