// The sea hall's maze as a player meets it, the whole client on the headless host
// against the demo's local game server: the hall's entry brings the events' state and
// the maze's open rooms, whose markers stand; walking up to room 1's marker resets the
// maze and hides them all; room 5's brings the maze battle the client asks for, with a
// fighter slot's art before it and the own unit's side states in it; room 17's moves
// the character to another server: input waits while the client closes its connection
// and logs in again at the new address with its id, and takes input again once the
// move is done.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "ErrorLogCapture.h"
#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "features/contests/ActivityEvents.h"
#include "fixtures/DemoSeaHall.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"

namespace {

struct SeaMazeRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void EnterMaze() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("maze", "maze1"));
    ASSERT_NO_FATAL_FAILURE(EnterSeaHall());
    ASSERT_TRUE(Until([&] { return Logged("the maze: rooms 1, 5, 9, 13 and 17 stand open"); }));
    Frames(3);
  }
  // Walks there in legs the view shows above the control panel, waiting for each
  // arrival.
  void WalkTo(int32_t X, int32_t Y) {
    for (int leg = 0; leg < 12 && (Own().GetX() != X || Own().GetY() != Y); ++leg) {
      const int32_t x = Own().GetX() + std::clamp(X - Own().GetX(), -300, 300);
      const int32_t y = Own().GetY() + std::clamp(Y - Own().GetY(), -220, 140);
      ClickMap(x - wb_MapCtrl->FViewX, y - wb_MapCtrl->FViewY);
      ASSERT_TRUE(Until([&] { return Own().GetX() == x && Own().GetY() == y; }, 600))
          << "at " << Own().GetX() << "," << Own().GetY() << " for " << x << "," << y;
      Frames(3);
    }
  }
  static Twb_Man& Own() { return *wb_ManManager->FOwnMan; }
  static const Twb_NPC* Marker(int K) {
    const std::string name = "迷宫标记" + std::to_string(K);
    for (int32_t i = 0; i < wb_NPCManager->FTop; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == name) return n;
    return nullptr;
  }
  static std::string MarkersShown() {
    std::string shown;
    for (int k = 1; k <= 6; ++k) shown += Marker(k) && Marker(k)->FShown ? '1' : '0';
    return shown;
  }
};

TEST_F(SeaMazeRoad, TheHallShowsTheOpenRoomsAndRoomOneResetsTheMaze) {
  ASSERT_NO_FATAL_FAILURE(EnterMaze());
  // The markers stand on their rooms' points, with the marker stone's figure.
  ASSERT_NE(Marker(1), nullptr);
  EXPECT_EQ(Marker(1)->FX, 200);
  EXPECT_EQ(Marker(1)->FY, 1740);
  EXPECT_EQ(Marker(6)->FX, 2020);
  EXPECT_EQ(Marker(1)->GetFigure(), 38660);
  EXPECT_EQ(MarkersShown(), "111110") << "the rooms 1, 5, 9, 13 and 17";
  const TActivityEventsState& s = *ActivityEventsState();
  EXPECT_EQ(s.MazeRooms[0], 1);
  EXPECT_EQ(s.MazeRooms[16], 1);
  EXPECT_EQ(s.MazeRooms[20], 0);
  // The events' state the hall's entry brought.
  EXPECT_EQ(s.Treasures[0].Code, 59000);
  EXPECT_EQ(s.Treasures[0].Map, 1000);
  EXPECT_EQ(s.Regions[0], 1);
  EXPECT_EQ(s.Regions[1], 0);
  EXPECT_EQ(s.Regions[2], 0);
  EXPECT_EQ(s.WanderMap, 0);
  EXPECT_TRUE(Noticed("蛟龙圣兽 出现在恒山13100,400"));
  // West past the door's row, then south to beside room 1's marker.
  ASSERT_NO_FATAL_FAILURE(WalkTo(400, 900));
  ASSERT_NO_FATAL_FAILURE(WalkTo(400, 1700));
  ASSERT_NO_FATAL_FAILURE(WalkTo(260, 1700));
  ASSERT_TRUE(Until([] { return MarkersShown() == "000000"; })) << MarkersShown();
  EXPECT_TRUE(Logged("the maze is reset"));
  for (uint16_t state : ActivityEventsState()->MazeRooms) EXPECT_EQ(state, 0);
  EXPECT_TRUE(logs.Text().empty()) << logs.Text();
}

TEST_F(SeaMazeRoad, RoomFiveBringsTheMazeBattleWithItsSideStates) {
  ASSERT_NO_FATAL_FAILURE(EnterMaze());
  // South from the arrival to beside room 5's marker.
  ASSERT_NO_FATAL_FAILURE(WalkTo(800, 1320));
  ClickMap(800 - wb_MapCtrl->FViewX, 1380 - wb_MapCtrl->FViewY);
  ASSERT_TRUE(Until([&] { return Logged("an attack (kind 3, battle map 12022)"); })) << "the group of room 5";
  ASSERT_TRUE(Until([&] { return Logged("the maze foe's self-made art"); }));
  const auto& arts = wb_KFManager->FFighterSelfMadeRecords[7];
  ASSERT_EQ(arts.size(), 1u);
  EXPECT_EQ(arts[0][0] | arts[0][1] << 8, 12001);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind == 2 && wb_DZ_Fight; }));
  ASSERT_TRUE(Until([&] { return Logged("the maze battle's side states"); }, 600));
  Frames(3);
  const TActivityEventsState& s = *ActivityEventsState();
  EXPECT_EQ(s.OwnEffects[2], 1) << "effect 3 set";
  EXPECT_EQ(s.OwnEffects[1], 0) << "effect 2 set and ended";
  const TDZ_Fight& f = *wb_DZ_Fight;
  int32_t own = -1;
  for (int32_t i = 0; i < f.FUnitCount && own < 0; ++i)
    if (f.FUnits[i].Used && f.FUnits[i].Id == Own().FId) own = i;
  ASSERT_GE(own, 0);
  const events::TUnitSideState& u = s.Units[static_cast<size_t>(own)];
  EXPECT_EQ(u.FirstValue, 5);
  EXPECT_EQ(u.SecondValue, 7);
  EXPECT_EQ(u.Counter, 60);
  EXPECT_EQ(u.LastDrop, 30);
  EXPECT_TRUE(logs.Text().empty()) << logs.Text();
}

TEST_F(SeaMazeRoad, RoomSeventeenMovesTheCharacterToAnotherServer) {
  ASSERT_NO_FATAL_FAILURE(EnterMaze());
  // Round the dais on its west side, then beside room 17's marker.
  ASSERT_NO_FATAL_FAILURE(WalkTo(500, 760));
  ASSERT_NO_FATAL_FAILURE(WalkTo(500, 320));
  // The click, then frame by frame: the server's move arrives at the walk's end.
  wb_NoteForm->SetVisible(false);
  MoveTo(660 - wb_MapCtrl->FViewX, 300 - wb_MapCtrl->FViewY);
  Push(THostEventKind::MouseDown, 660 - wb_MapCtrl->FViewX, 300 - wb_MapCtrl->FViewY);
  Push(THostEventKind::MouseUp, 660 - wb_MapCtrl->FViewX, 300 - wb_MapCtrl->FViewY);
  ASSERT_TRUE(Until([&] { return Ctrl().FInputBlocked; }, 100));
  EXPECT_EQ(Ctrl().FServerAddress, "127.0.0.1");
  // While the move runs a click on the map walks nowhere: the character goes on to
  // where it was going and no further west; input stays blocked until the move is done.
  const int32_t walkedTo = wb_ManManager->FOwnMan->GetX();
  Push(THostEventKind::MouseDown, 100, 300);
  Push(THostEventKind::MouseUp, 100, 300);
  bool held = true;
  int32_t westmost = walkedTo;
  const bool done = Until(
      [&] {
        if (Logged("the move is done")) return true;
        held = held && Ctrl().FInputBlocked;
        if (wb_ManManager && wb_ManManager->FOwnMan && wb_SceneCtrl && wb_SceneCtrl->FMapNo == fixtures::kDemoSeaHallMap)
          westmost = std::min(westmost, wb_ManManager->FOwnMan->GetX());
        return false;
      },
      600);
  ASSERT_TRUE(done) << "the server's last line: " << log.back();
  EXPECT_TRUE(held);
  EXPECT_GE(westmost, walkedTo);
  if (wb_NoteForm) wb_NoteForm->SetVisible(true);
  // The client logs in again at the new address with its id, and the world there is
  // followed by the move's end.
  EXPECT_TRUE(Logged("the moved character 10191 arrives"));
  EXPECT_FALSE(Ctrl().FInputBlocked);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0 && wb_ManManager->FOwnMan; }));
  EXPECT_EQ(Own().FId, 10191);
  EXPECT_EQ(Ctrl().FStage, 3);
  Frames(5);
  // Input is taken again: a click walks.
  const int32_t x0 = Own().GetX();
  ClickMap(Own().GetX() - wb_MapCtrl->FViewX + 80, Own().GetY() - wb_MapCtrl->FViewY);
  EXPECT_TRUE(Until([&] { return Own().GetX() == x0 + 80; }, 300)) << "at " << Own().GetX();
  EXPECT_TRUE(logs.Text().empty()) << logs.Text();
}

}  // namespace
