// The game hall as a player uses it, the whole client on the headless host against the
// local game server in this process: the command panel's game hall command opens the
// game-type pop-up, Go's page opens the hall with the first walker's table, a click on
// an empty table leads through the settings pop-ups (private, password "ab", no note,
// the 岚霄币 coin, a stake of 6,000,000, ten minutes), the server opens the table and
// seats a walker, and Start begins the Go game in place of the map.
#include <gtest/gtest.h>

#include <string>

#include "features/minigames/B_GoGame.h"
#include "engine/util/BackBuffer.h"
#include "shell/FrameShot.h"
#include "support/SurfacePixels.h"
#include "world/Man.h"
#include "world/PlayerManager.h"
#include "support/SentBytes.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Ozm_CasinoMenu.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "world/ManManager.h"
#include "features/minigames/MinigamesState.h"

namespace {

class GameHallRoad : public TDemoServerClient {
 protected:
  void EnterWorld() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  }
  std::string LastRequest() const { return server->Seen().empty() ? std::string() : server->Seen().back().Message; }
  bool MenuInMode(int mode) { return Until([&] { return SessionSlot(&TMinigamesState::wb_CasinoMenu) && SessionSlot(&TMinigamesState::wb_CasinoMenu)->FMode == mode; }, 30); }
  // Row r (from 1) of a list pop-up.
  void ClickListRow(int r) { Click(SessionSlot(&TMinigamesState::wb_CasinoMenu)->Left + 150, SessionSlot(&TMinigamesState::wb_CasinoMenu)->Top + 90 + 25 * (r - 1) + 5); }
};

TEST_F(GameHallRoad, APrivateGoTableIsOpenedAndStarted) {
  ASSERT_NO_FATAL_FAILURE(EnterWorld());
  ASSERT_NO_FATAL_FAILURE(RunCommand(2024));
  ASSERT_TRUE(MenuInMode(1));
  ClickListRow(1);  // 围棋
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMinigamesState::wb_Casino) != nullptr && SessionSlot(&TMinigamesState::wb_Casino)->Visible; }, 50))
      << (SessionSlot(&TMinigamesState::wb_CasinoMenu) ? "the pop-up is still open" : "the pop-up closed") << "; last request "
      << sender_test::ToHex(LastRequest());
  TOzm_Casino& hall = *SessionSlot(&TMinigamesState::wb_Casino);
  EXPECT_EQ(hall.FType, 1);
  EXPECT_EQ(hall.FTableCount, 16);
  ASSERT_TRUE(Until([&] { return hall.Table(2).State == 2 && !hall.FPeople.empty(); }, 30));
  EXPECT_EQ(hall.Table(2).Description.substr(22), std::string("欢迎来玩"));

  // Table 3: the third table of the top row.
  Click(hall.Left + 44 + 117 * 2 + 30, hall.Top + 53 + 30);
  ASSERT_TRUE(MenuInMode(2));
  EXPECT_EQ(hall.FSelected, 3);
  Click(SessionSlot(&TMinigamesState::wb_CasinoMenu)->Left + 100, SessionSlot(&TMinigamesState::wb_CasinoMenu)->Top + 100 + 5);  // 设定为私人台桌
  ASSERT_TRUE(MenuInMode(3));
  Type("ab");
  Key(VK_RETURN);
  ASSERT_TRUE(MenuInMode(4));
  Click(SessionSlot(&TMinigamesState::wb_CasinoMenu)->Left + 120, SessionSlot(&TMinigamesState::wb_CasinoMenu)->Top + 170);  // OK with no note
  ASSERT_TRUE(MenuInMode(9));
  ClickListRow(1);  // 岚霄币
  ASSERT_TRUE(MenuInMode(13));
  Type("6000000");
  Key(VK_RETURN);
  ASSERT_TRUE(MenuInMode(5));
  Type("10");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMinigamesState::wb_CasinoMenu) == nullptr; }, 30));
  const std::string opening = std::string("\x98\x19\x01\x03" "ab    " "\x0A", 11) + "桌长无讯息留言";
  ASSERT_TRUE(Until([&] { return LastRequest() == opening; }, 50)) << sender_test::ToHex(LastRequest());

  // The server opens table 3 and a walker sits down: Start blinks.
  ASSERT_TRUE(Until([&] { return hall.FStartReady; }, 50));
  EXPECT_EQ(hall.FSelected, 3);
  EXPECT_EQ(hall.FGameTable, 3);
  EXPECT_EQ(hall.Table(3).State, 3);
  EXPECT_TRUE(hall.FSettingsKept);
  Click(hall.Left + 190 + 20, hall.Top + 428 + 10);
  ASSERT_TRUE(Until([&] { return GoGame() != nullptr; }, 50)) << sender_test::ToHex(LastRequest());
  EXPECT_EQ(LastRequest(), std::string("\x98\x1B\x01\x03", 4));
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_Casino), nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 3);
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 36u);
  EXPECT_EQ(wb_SceneCtrl->FTableNo, 3);
  EXPECT_EQ(wb_SceneCtrl->FTableMoveMinutes, 10);
}

// The chips mahjong hall opened by the player: the walker's table and the scripted
// table of three stand on the first page, the hall's people in the list and, once
// table 7 is picked, its owner's name in the panel, read from the frame; a click on
// the map left of the hall walks while the hall stays; 离开 closes the hall (the server
// hears the leave), and then a click where the hall stood walks too.
TEST_F(GameHallRoad, TheChipsHallShowsItsTablesAndLeaveClosesIt) {
  ASSERT_NO_FATAL_FAILURE(EnterWorld());
  ASSERT_TRUE(OpenGameHall(4));  // 象棋麻将
  TOzm_Casino& hall = *SessionSlot(&TMinigamesState::wb_Casino);
  EXPECT_EQ(hall.FType, 5);
  ASSERT_TRUE(Until([&] { return hall.Table(7).State == 2 && !hall.FPeople.empty(); }, 50));
  EXPECT_EQ(hall.Table(2).State, 2);
  const std::string walker = KnownPlayerName(static_cast<int32_t>(DemoScenario().Walkers.front().Id));
  ASSERT_FALSE(walker.empty());
  EXPECT_EQ(hall.Table(7).Owner, walker);
  // Read from the frame: the first glyph of a name in its cell (two rows tall: a line's
  // text may stand a row low).
  const auto ink = [&](int x, int y) {
    Frames(1);
    return CountPixels(*GameBackBuffer(), TRect{hall.Left + x, hall.Top + y, hall.Left + x + 16, hall.Top + y + 32},
                       0xFFFF);
  };
  // The people list names the first walker.
  EXPECT_GT(ink(276, 335), 20) << "the people list";
  // A click on table 7 selects it: the panel names its owner after "桌长:".
  EXPECT_EQ(ink(90, 349), 0) << "no table selected";
  Click(hall.Left + 44 + 117 * 2 + 30, hall.Top + 189 + 30);
  EXPECT_EQ(hall.FSelected, 7);
  EXPECT_TRUE(hall.FJoinPossible);
  // The pointer off the table, so its hover panel does not cover the owner's line.
  MoveTo(120, 300);
  EXPECT_GT(ink(90, 349), 20) << "table 7's owner";
  MaybeSaveFrameOf(host.FrontBuffer());

  // The map left of the hall is the map's: the character walks there, the hall stays.
  Twb_Man& own = *wb_ManManager->FOwnMan;
  const int32_t x0 = own.GetX();
  ClickMap(120, 300);
  EXPECT_TRUE(Until([&] { return own.GetX() != x0; }, 100)) << "the click left of the hall walks";
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_Casino), &hall);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_CasinoMenu), nullptr) << "no table pop-up";

  // 离开 with no table of the player's leaves the hall.
  Click(hall.Left + 122 + 20, hall.Top + 428 + 10);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TMinigamesState::wb_Casino) == nullptr; }, 30));
  EXPECT_EQ(SentCount(std::string("\x98\x16\x05\x00", 4)), 1) << "the leave of the hall";
  // Where the hall stood the map takes the click again.
  const int32_t x1 = own.GetX();
  ClickMap(600, 300);
  EXPECT_TRUE(Until([&] { return own.GetX() != x1; }, 100)) << "the click where the hall stood walks";
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_CasinoMenu), nullptr);
}

}  // namespace
