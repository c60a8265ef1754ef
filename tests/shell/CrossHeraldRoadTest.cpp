// The cross-server herald on the meadow as a player meets him, the whole client on the
// headless host against the demo's local game server: his first reply brings the
// cross-server ranking, which opens as the board of its first 100 rows; the second the
// rumours (where an NPC appeared, a game master's chat line); the third the battles of
// the cross-server lobby, which fill the battle table.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/contests/CrossBattle.h"
#include "features/contests/Qor_WCGForm.h"
#include "fixtures/DemoGame.h"
#include "hud/NoteForm.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "features/contests/ContestsState.h"

namespace {

struct CrossHeraldRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  bool Choose(int Reply) { return ChooseReply("跨服传令使", Reply); }
  static bool Chatted(const std::string& Text) {
    for (const auto& l : wb_NoteForm->FChatLines)
      if (l.Text == Text) return true;
    return false;
  }
};

TEST_F(CrossHeraldRoad, TheHeraldShowsTheRankingTheRumoursAndTheBattles) {
  ASSERT_TRUE(Choose(0));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_WCGHistoryForm) && SessionSlot(&TContestsState::wb_WCGHistoryForm)->Visible; }, 50));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGHistoryForm)->FMode, 0);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGHistoryForm)->FRows.size(), 100u);
  ClickOn(SessionSlot(&TContestsState::wb_WCGHistoryForm)->FDownButton);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGHistoryForm)->FTop, 1);
  // The close box at (300, 6) of the window.
  const Twb_GrBasic* close = ChildAt(*SessionSlot(&TContestsState::wb_WCGHistoryForm), 300, 6);
  ASSERT_NE(close, nullptr);
  ClickOn(close);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_WCGHistoryForm) == nullptr; }, 30));

  ASSERT_TRUE(Choose(1));
  ASSERT_TRUE(Until([] { return Chatted("<全>GM:GM250: 各服英雄，今晚跨服战役开打！"); }, 50));
  bool appeared = false;
  for (const auto& n : wb_NoteForm->FMessages) appeared |= n.Text.find(" 出现在衡山12900,9800") != std::string::npos;
  EXPECT_TRUE(appeared);

  ASSERT_TRUE(Choose(2));
  ASSERT_TRUE(Until([] { return Noticed("人数不足，或不合理"); }, 50));
  TCrossBattleState* s = CrossBattleState();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->Battle(1)->Id, 777u);
  EXPECT_EQ(s->Battle(2)->Count, 4);
  EXPECT_EQ(CreatorServer(s->Battle(2)->Creator), "TD3");
  EXPECT_EQ(TErrorLogCapture::Text(), "");
}

}  // namespace
