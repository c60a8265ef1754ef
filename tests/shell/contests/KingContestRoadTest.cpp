// The champion-king contest and the maze overlay as a player meets them, the whole
// client on the headless host against the local game server in this process: the
// ranking shows after the world, then the registration window with two teams; a click
// on the open team joins it and the server's record marks the own name there; leaving
// brings the prize box, whose withdrawal closes it and starts the contest small game.
// The maze map in the bag shows the overlay with the server's lit rooms; a key hides
// it.
#include <gtest/gtest.h>

#include <string>

#include "features/contests/KingBox.h"
#include "features/contests/KingContest.h"
#include "features/contests/KingForm.h"
#include "features/contests/MapEvents.h"
#include "features/contests/ShowMap.h"
#include "items/BagWindowAsks.h"
#include "platform/Types.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/ErrorLogCapture.h"
#include "shell/FrameShot.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/contests/ContestsState.h"

namespace {

struct KingContestRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ToLoginWindow();
    Login("king", "king1");
    ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    Frames(5);
  }
  int SeenRequest(const std::string& Bytes) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message == Bytes;
    return n;
  }
};

TEST_F(KingContestRoad, JoiningLeavingAndWithdrawingAPrize) {
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_KingForm) && SessionSlot(&TContestsState::wb_KingForm)->Visible; }));
  TQV_KingForm& form = *SessionSlot(&TContestsState::wb_KingForm);
  // The recommendation ranking came with the entry too and takes the input on top of
  // the registration window: the player closes it first.
  ASSERT_NO_FATAL_FAILURE(CloseTheListThatWaits());
  ASSERT_TRUE(KingContestState()->Team(1)->HasLeader());
  // The window as it stands, the mouse away from its rows.
  MoveTo(10, 590);
  Frames(2);
  MaybeSaveFrameOf(host.FrontBuffer());
  // The first row is team 1, which has no password.
  Click(form.Left + 100, form.Top + 80 + 4);
  ASSERT_TRUE(Until([&] { return SeenRequest(std::string("\x31\x67\x01", 3)) == 1; }));
  const std::string own = wb_ManManager->FOwnMan->GetName();
  ASSERT_TRUE(Until([&] { return KingContestState()->TeamOf(own) == 1; }));
  // Leaving: the third command.
  Click(332 + 114 * 2 + 10, 444 + 6);
  ASSERT_TRUE(Until([&] { return SeenRequest(std::string("\x31\x68\x01", 3)) == 1; }));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_KingBox) && SessionSlot(&TContestsState::wb_KingBox)->Visible; }));
  EXPECT_EQ(KingContestState()->TeamOf(own), 0);
  TQV_KingBox& box = *SessionSlot(&TContestsState::wb_KingBox);
  EXPECT_EQ(box.RowCount, 2);
  // The second prize: two wound medicines; one is taken.
  Click(box.Left + 60, box.Top + 80 + 21 + 4);
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible; }));
  EXPECT_EQ(wb_TextInputForm->Prompt, "  请输入数量 1..2");
  ClearField();
  Type("1");
  ClickOn(wb_TextInputForm->OKButton);
  ASSERT_TRUE(Until([&] { return SeenRequest(std::string("\x31\x6A\x01\x9E\x6D\x01\x00", 7)) == 1; }));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_KingBox) == nullptr; }));
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSmallGame == 62; }));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(KingContestRoad, TheMazeMapShowsTheLitRoomsUntilTheNextKey) {
  ASSERT_TRUE(Until([] { return MazeRoomLit(18); }));
  EXPECT_TRUE(MazeRoomLit(1));
  EXPECT_FALSE(MazeRoomLit(2));
  // What a click on the maze map in the bag calls (TODO: the click itself; the bag
  // window's page does not list the map the server puts in the bag).
  bag_asks::OpenMazeMap();
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_ShowMap) && SessionSlot(&TContestsState::wb_ShowMap)->Visible; }));
  EXPECT_EQ(wb_MenuHandler->ShowMapOpen, 1);
  Frames(2);
  MaybeSaveFrameOf(host.FrontBuffer());
  Key('A');
  ASSERT_TRUE(Until([] { return !SessionSlot(&TContestsState::wb_ShowMap)->Visible; }));
  EXPECT_EQ(wb_MenuHandler->ShowMapOpen, 0);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
