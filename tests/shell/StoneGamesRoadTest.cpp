// Go and five-in-a-row as a player plays them, the whole client on the headless host
// against the local game server in this process: the player opens a table of the game
// in the hall, the first walker sits down, Start begins the game, and the walker plays:
// Go opens with the walker's stone, takes the player's second stone and marks the ko
// point there, passes, proposes a draw that the player accepts, and the player plays
// no more and leaves; in five-in-a-row the player refuses the walker's draw offer,
// lays five in a row, is asked after the game over whether to play again, plays again
// and then leaves.
#include <gtest/gtest.h>

#include <string>

#include "features/minigames/B_GoGame.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Ozm_CasinoMenu.h"
#include "hud/NoteForm.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "support/SentBytes.h"
#include "world/ManManager.h"
#include "features/minigames/MinigamesState.h"

namespace {

class StoneGamesRoad : public TDemoServerClient {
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
  // The game-type row of the hall's pop-up; a public table 3 with ten of the game's
  // move-time units, which the first walker joins; Start.
  void OpenAndStartTable(int row, uint8_t type, const char* moveTime) {
    ASSERT_NO_FATAL_FAILURE(RunCommand(2024));
    ASSERT_TRUE(MenuInMode(1));
    ClickListRow(row);
    ASSERT_TRUE(Until([&] { return SessionSlot(&TMinigamesState::wb_Casino) != nullptr && SessionSlot(&TMinigamesState::wb_Casino)->Visible && SessionSlot(&TMinigamesState::wb_Casino)->FType == type; }, 50));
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
    Type(moveTime);
    Key(VK_RETURN);
    ASSERT_TRUE(Until([&] { return hall.FStartReady; }, 50));
    Click(hall.Left + 190 + 20, hall.Top + 428 + 10);
  }
  static int PointX(int x) { return 285 + 21 * x + 10; }
  static int PointY(int y) { return 45 + 21 * y + 10; }
  // The yes (or OK) or no button of the game's shown message form.
  void AnswerForm(TB_StoneGame& game, bool yes) {
    const TB_SGameBtn& b = yes ? *game.FForm->YesButton : *game.FForm->NoButton;
    Click(b.X + 10, b.Y + 10);
  }
  bool FormSays(TB_StoneGame& game, const std::string& text) {
    return Until([&] {
      std::string all;
      for (const auto& l : game.FForm->Lines) all += l.Text;
      return game.FForm->Shown && all == text;
    }, 250);
  }
};

TEST_F(StoneGamesRoad, GoAgainstTheFirstWalker) {
  ASSERT_NO_FATAL_FAILURE(EnterWorld());
  ASSERT_NO_FATAL_FAILURE(OpenAndStartTable(1, 1, "10"));
  ASSERT_TRUE(Until([&] { return GoGame() != nullptr && GoGame()->Stone(3, 3) == 1; }, 50));
  TB_GoGame& go = *GoGame();
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 36u);
  EXPECT_EQ(go.FOwnColour, 2);
  EXPECT_EQ(go.FPanels[0].Items[TB_PlayerPanel::kScore].Text, "1200");
  EXPECT_EQ(go.FPanels[0].Items[TB_PlayerPanel::kMoves].Text, "25手");
  EXPECT_EQ(go.FPanels[0].Items[TB_PlayerPanel::kClock].Text.substr(0, 2), "9:");
  // The rules first.
  ASSERT_TRUE(FormSays(go, "胜利条件1.食子数大于对手或2.已方总棋子数>180"));
  AnswerForm(go, true);
  ASSERT_TRUE(Until([&] { return go.FTurn[go.FOwnSeat]; }, 30));

  Click(PointX(9), PointY(9));
  ASSERT_TRUE(Until([&] { return Saw(std::string("\x98\x50\x03\x01\x02\x09\x09", 7)); }, 30));
  ASSERT_TRUE(Until([&] { return go.FTurn[go.FOwnSeat] && go.FPanels[0].Items[TB_PlayerPanel::kMoves].Text == "24手"; }, 30));
  // The second stone is taken at once and its point is the ko point.
  Click(PointX(5), PointY(5));
  ASSERT_TRUE(Until([&] { return go.FKo && go.Stone(5, 5) == 0; }, 30));
  EXPECT_EQ(go.FPanels[1].Items[TB_PlayerPanel::kCaptures].Text, "食子:1");
  Click(PointX(5), PointY(5));
  ASSERT_TRUE(Until([&] {
    return wb_NoteForm && !wb_NoteForm->FMessages.empty() &&
           wb_NoteForm->FMessages.back().Text == "此点为打劫点，下一手才能下";
  }, 20));
  // The third: the walker passes.
  Click(PointX(7), PointY(7));
  ASSERT_TRUE(FormSays(go, "对方放弃这一手"));
  AnswerForm(go, true);
  // The fourth: the walker proposes a draw; the player agrees and plays no more.
  Click(PointX(11), PointY(11));
  ASSERT_TRUE(FormSays(go, "要求和局...，同意吗？"));
  AnswerForm(go, true);
  ASSERT_TRUE(Until([&] { return Saw(std::string("\x98\x52\x03\x01\x02\x01", 6)); }, 30));
  ASSERT_TRUE(FormSays(go, "是否再玩一局？"));
  AnswerForm(go, false);
  ASSERT_TRUE(Until([&] { return GoGame() == nullptr; }, 30));
  EXPECT_TRUE(Saw(std::string("\x98\x53\x03\x02", 4)));
  EXPECT_TRUE(Saw(std::string("\x98\xBE\x03\x03", 4)));
  EXPECT_TRUE(Saw(std::string("\x98\x16\x05\x00", 4)));
  EXPECT_NE(wb_SceneCtrl->FSceneKind, 3);
}

TEST_F(StoneGamesRoad, FiveInARowAgainstTheFirstWalker) {
  ASSERT_NO_FATAL_FAILURE(EnterWorld());
  ASSERT_NO_FATAL_FAILURE(OpenAndStartTable(3, 4, "20"));
  ASSERT_TRUE(Until([&] { return GoBangGame() != nullptr && GoBangGame()->FActive; }, 50));
  TB_GoBang& g = *GoBangGame();
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 39u);
  EXPECT_EQ(g.FOwnColour, 1);
  EXPECT_EQ(g.FPanels[0].Items[TB_PlayerPanel::kScore].Text, "1000");
  for (int x = 5; x <= 9; ++x) {
    ASSERT_TRUE(Until([&] { return g.FClocks[g.FOwnSeat].Running; }, 30)) << x;
    Click(PointX(x), PointY(9));
    if (x == 7) {
      // The walker offers a draw after the third stone; the player refuses.
      ASSERT_TRUE(FormSays(g, "要求和局...，同意吗？"));
      AnswerForm(g, false);
      ASSERT_TRUE(Until([&] { return Saw(std::string("\x98\x6F\x03\x01\x02\x02", 6)); }, 30));
    }
  }
  ASSERT_TRUE(Until([&] { return Saw(std::string("\x98\x71\x03\x01\x01\x09\x09\x02", 8)); }, 30));
  EXPECT_EQ(g.FPanels[0].Items[TB_PlayerPanel::kMoves].Text, "第5手");
  ASSERT_TRUE(FormSays(g, "你赢了！是否再玩一局？"));
  AnswerForm(g, true);
  ASSERT_TRUE(Until([&] { return Saw(std::string("\x98\x70\x03\x01", 4)); }, 30));
  // The next game starts on an empty board.
  ASSERT_TRUE(Until([&] { return g.FActive && g.Stone(9, 9) == 0; }, 30));
  Click(705 + 40, 186 + 20);  // resign
  ASSERT_TRUE(FormSays(g, "确定要认输？"));
  AnswerForm(g, true);
  ASSERT_TRUE(FormSays(g, "你输了！是否再玩一局？"));
  AnswerForm(g, false);
  ASSERT_TRUE(Until([&] { return GoBangGame() == nullptr; }, 30));
  EXPECT_TRUE(Saw(std::string("\x98\x70\x03\x02", 4)));
  EXPECT_TRUE(Saw(std::string("\x98\xBE\x03\x03", 4)));
}

}  // namespace
