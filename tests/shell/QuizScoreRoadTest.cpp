// The quiz challenge's points as a player spends them, the whole client on the headless
// host against the demo's local game server: command 8021 asks for the figures and
// shows them; the score window's second entry opens the exchange, where three of the
// 300-point group are bought and the server's prizes come back as notices.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/contests/QuizScore.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "world/ManManager.h"
#include "features/contests/ContestsState.h"
#include "fixtures/demo/contests/ContestsDemo.h"

namespace {

struct QuizScoreRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  }
  void OpenScore() {
    RunCommand(8021);
    ASSERT_TRUE(Until([&] { return SessionSlot(&TContestsState::wb_QorInquireQA) && SessionSlot(&TContestsState::wb_QorInquireQA)->Visible && SessionSlot(&TContestsState::wb_QorInquireQA)->FCount > 0; }));
  }
  void ClickEntry(int Entry) {
    const Tqor_Inquire_QA& w = *SessionSlot(&TContestsState::wb_QorInquireQA);
    Click(w.Left + 24, w.Top + Tqor_Inquire_QA::kEntryTop + Tqor_Inquire_QA::kEntryPitch * Entry + 6);
    Frames(3);
  }
};

TEST_F(QuizScoreRoad, ThePointsAreShownAndSpentOnPrizes) {
  OpenScore();
  EXPECT_EQ(SentCount(std::string("\x31\x0A", 2)), 1);
  ClickEntry(0);
  ASSERT_NE(SessionSlot(&TContestsState::wb_QorInquireQA), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_QorInquireQA)->FLines[0], "目前累计答对题数：" + std::to_string(fixtures::DemoQuizRightTotal) + "题");
  EXPECT_EQ(SessionSlot(&TContestsState::wb_QorInquireQA)->FLines[1], "目前累计积分：" + std::to_string(fixtures::DemoQuizScore) + "分");
  ClickOn(SessionSlot(&TContestsState::wb_QorInquireQA)->FCloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_QorInquireQA) == nullptr; }, 30));

  OpenScore();
  ClickEntry(1);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_QorQAExchange) && SessionSlot(&TContestsState::wb_QorQAExchange)->Visible; }, 30));
  Tqor_QA_Exchange& w = *SessionSlot(&TContestsState::wb_QorQAExchange);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_QorInquireQA), nullptr);
  Click(w.Left + 30 + 75 + 3, w.Top + 40 + 3);  // the 300-point group
  Frames(2);
  ASSERT_EQ(w.FGroup, 1);
  for (int i = 0; i < 4; ++i) {
    Click(w.Left + Tqor_QA_Exchange::kSpinX + 4, w.Top + Tqor_QA_Exchange::kSpinUpY + 4);
    Frames(2);
  }
  EXPECT_EQ(w.FQuantity, 3) << "950 points buy three";
  ClickOn(w.FExchangeButton);
  ASSERT_TRUE(Until([] { return Noticed("恭喜你兑换到『随身镖局 X3』！"); }, 100));
  EXPECT_EQ(SentCount(std::string("\x31\x0B\x2C\x01\x03\x00", 6)), 1);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_QorQAExchange), nullptr);

  // The server has taken the points: the next query shows what is left.
  OpenScore();
  ClickEntry(0);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_QorInquireQA)->FLines[1], "目前累计积分：" + std::to_string(fixtures::DemoQuizScore - 900) + "分");
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
