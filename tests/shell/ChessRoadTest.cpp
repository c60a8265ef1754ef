// Chinese chess as a player plays it, the whole client on the headless host against
// the local game server in this process: the player opens a chess table in the hall,
// the first walker sits down, Start begins the game with the walker moving first, so
// the player sees the board turned. The player drags a horse (sent in the first side's
// points), refuses the walker's draw offer, is checked, offers a draw that is refused,
// resigns, plays on as the first side, and at the third draw offer the walker agrees
// and will not go on: five seconds later the player leaves the table.
#include <gtest/gtest.h>

#include <string>

#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Ozm_CasinoMenu.h"
#include "features/minigames/Wix_ChessMan.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "world/ManManager.h"
#include "features/minigames/MinigamesState.h"

namespace {

class ChessRoad : public TDemoServerClient {
 protected:
  void EnterWorld() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  }
  bool MenuInMode(int mode) { return Until([&] { return SessionSlot(&TMinigamesState::wb_CasinoMenu) && SessionSlot(&TMinigamesState::wb_CasinoMenu)->FMode == mode; }, 30); }
  void ClickListRow(int r) { Click(SessionSlot(&TMinigamesState::wb_CasinoMenu)->Left + 150, SessionSlot(&TMinigamesState::wb_CasinoMenu)->Top + 90 + 25 * (r - 1) + 5); }
  bool Saw(const std::string& bytes) {
    for (const auto& m : server->Seen())
      if (m.Message == bytes) return true;
    return false;
  }
  // The chess row of the hall's pop-up; a public table 3 of ten minutes, which the
  // first walker joins; Start.
  void OpenAndStartChessTable() {
    ASSERT_NO_FATAL_FAILURE(RunCommand(2024));
    ASSERT_TRUE(MenuInMode(1));
    ClickListRow(2);
    ASSERT_TRUE(Until([&] { return SessionSlot(&TMinigamesState::wb_Casino) != nullptr && SessionSlot(&TMinigamesState::wb_Casino)->Visible && SessionSlot(&TMinigamesState::wb_Casino)->FType == 2; }, 50));
    TOzm_Casino& hall = *SessionSlot(&TMinigamesState::wb_Casino);
    Click(hall.Left + 44 + 117 * 2 + 30, hall.Top + 53 + 30);  // table 3
    ASSERT_TRUE(MenuInMode(2));
    Click(SessionSlot(&TMinigamesState::wb_CasinoMenu)->Left + 100, SessionSlot(&TMinigamesState::wb_CasinoMenu)->Top + 100 + 5);  // private
    ASSERT_TRUE(MenuInMode(3));
    Type("ab");
    Key(VK_RETURN);
    ASSERT_TRUE(MenuInMode(4));
    Click(SessionSlot(&TMinigamesState::wb_CasinoMenu)->Left + 120, SessionSlot(&TMinigamesState::wb_CasinoMenu)->Top + 170);  // no note
    ASSERT_TRUE(MenuInMode(9));
    ClickListRow(1);  // 岚霄币
    ASSERT_TRUE(MenuInMode(13));
    Type("1000");
    Key(VK_RETURN);
    ASSERT_TRUE(Until([&] { return SessionSlot(&TMinigamesState::wb_CasinoMenu) && SessionSlot(&TMinigamesState::wb_CasinoMenu)->FMode >= 5 && SessionSlot(&TMinigamesState::wb_CasinoMenu)->FMode <= 8; }, 30));
    Type("10");
    Key(VK_RETURN);
    ASSERT_TRUE(Until([&] { return hall.FStartReady; }, 50));
    Click(hall.Left + 190 + 20, hall.Top + 428 + 10);
  }
  // The piece on own point From dragged to own point To.
  void Drag(const Twix_ChessMan& g, uint8_t From, uint8_t To) {
    const int fx = g.PointAt(From).X + 20, fy = g.PointAt(From).Y + 20;
    const int tx = g.PointAt(To).X + 20, ty = g.PointAt(To).Y + 20;
    MoveTo(fx, fy);
    Push(THostEventKind::MouseDown, fx, fy);
    Frames(1);
    MoveTo((fx + tx) / 2, (fy + ty) / 2);
    MoveTo(tx, ty);
    Push(THostEventKind::MouseUp, tx, ty);
    Frames(2);
  }
};

TEST_F(ChessRoad, AgainstTheFirstWalker) {
  ASSERT_NO_FATAL_FAILURE(EnterWorld());
  ASSERT_NO_FATAL_FAILURE(OpenAndStartChessTable());
  ASSERT_TRUE(Until([&] { return ChessManGame() != nullptr && ChessManGame()->FMyTurn; }, 50));
  Twix_ChessMan& g = *ChessManGame();
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 37u);
  EXPECT_FALSE(g.FOwnSide);
  // The walker's central cannon stands on the own view's point 23 (71 to 68 turned).
  EXPECT_EQ(g.PieceOf(11).Position, 23);
  EXPECT_EQ(g.FOwnScore, 1500);

  Drag(g, 83, 64);
  ASSERT_TRUE(Until([&] { return Saw(std::string("\x98\x3C\x03\x19\x08\x1B\x00", 7)); }, 30));
  EXPECT_EQ(g.PieceOf(25).Position, 64);
  // The walker offers a draw; the player refuses, is taken a horse and checked.
  ASSERT_TRUE(Until([&] { return g.FDrawOffered; }, 30));
  Click(580, 310);
  ASSERT_TRUE(Until([&] { return Saw(std::string("\x98\x3E\x03\x02", 4)); }, 30));
  ASSERT_TRUE(Until([&] { return g.FCheckWarning && g.FMyTurn; }, 30));
  EXPECT_TRUE(g.PieceOf(24).Captured);
  EXPECT_EQ(g.FMoves[1], 2);
  // The player's draw offer is refused; then it resigns.
  Click(740, 200);
  ASSERT_TRUE(Until([&] { return g.FDrawRefused; }, 30));
  Click(740, 270);
  ASSERT_TRUE(Until([&] { return g.FContinueAsked; }, 30));
  EXPECT_TRUE(g.FLostNotice);
  EXPECT_EQ(g.EndText(), "你已认输 被认定输了这盘棋");
  // Play on: the player moves first now.
  Click(500, 310);
  ASSERT_TRUE(Until([&] { return g.FOwnSide && g.FMyTurn && !g.FGameOver; }, 30));
  Drag(g, 55, 46);
  ASSERT_TRUE(Until([&] { return Saw(std::string("\x98\x3C\x03\x0C\x37\x2E\x00", 7)); }, 30));
  ASSERT_TRUE(Until([&] { return g.FMyTurn; }, 30));
  // The third offer is agreed and the walker goes: the table is left five seconds on.
  Click(740, 200);
  Click(740, 200);
  ASSERT_TRUE(Until([&] { return g.FGameOver && g.FGameOverReason == 2; }, 30));
  EXPECT_EQ(g.EndText(), "对方不愿意继续 即将离开游戏");
  // Five seconds pass at once rather than in 250 frames.
  Frames(1);
  EXPECT_NE(ChessManGame(), nullptr);
  clock.Advance(5000);
  ASSERT_TRUE(Until([&] { return ChessManGame() == nullptr; }, 10));
  ASSERT_TRUE(Until([&] { return Saw(std::string("\x98\xBE\x03\x03", 4)); }, 50));
  ASSERT_TRUE(Until([&] { return Saw(std::string("\x98\x16\x05\x00", 4)); }, 50));
  EXPECT_NE(wb_SceneCtrl->FSceneKind, 3);
}

}  // namespace
