// The quiz host as a player meets him, the whole client on the headless host against
// the demo's local game server: his first reply asks the server for the quiz
// challenge, which comes as activity messages (the sign-up with the money, a question,
// a right and a wrong answer, the summary and the prizes exchanged); the second buys
// with game points and shows the points left in the chat. A moment after the world the
// server asks for the activity token and the client answers it.
#include <gtest/gtest.h>

#include <string>

#include "SceneGameRoad.h"
#include "features/mall/activity/ActivityState.h"
#include "fixtures/demo/contests/ContestsDemo.h"
#include "hud/NoteForm.h"
#include "net/ServerProbes.h"
#include "world/Role.h"
#include "hud/HudState.h"

namespace {

struct QuizHostRoad : TSceneGameRoad {
  bool Choose(int Reply) {
    if (!TalkTo("智力大挑战主持")) {
      ADD_FAILURE() << "no quiz host among " << wb_NPCManager->FCount;
      return false;
    }
    if (!Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; })) return false;
    const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(Reply)];
    Click(r.Left + 4, r.Top + 4);
    return true;
  }
  static bool Noticed(const std::string& text) {
    for (const auto& n : wb_NoteForm->FMessages)
      if (n.Text == text) return true;
    return false;
  }
};

TEST_F(QuizHostRoad, TheQuizChallengeRunsFromTheSignUpToThePrizes) {
  ASSERT_TRUE(Choose(0));
  ASSERT_TRUE(Until([] { return Noticed("恭喜你兑换到『木剑 X1』！"); }, 200));
  EXPECT_TRUE(Noticed("「智力大挑战活动」，报名成功"));
  EXPECT_TRUE(Noticed("答对了"));
  EXPECT_TRUE(Noticed("答错了"));
  EXPECT_TRUE(Noticed("恭喜你兑换到『金创药 X5』！")) << "two records of one item, one summed notice";
  EXPECT_EQ(wb_Role1->FMoney, fixtures::DemoQuizMoney);
  const TActivityState* s = ActivityState();
  ASSERT_NE(s, nullptr);
  EXPECT_TRUE(s->FQuiz.Finished);
  EXPECT_EQ(s->FQuiz.Question, "「智力大挑战活动结束」");
  EXPECT_EQ(s->FQuiz.Answers[0], "累计答对7题");
  EXPECT_EQ(s->FQuiz.Answers[3], "本次活动答对率50％");
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(QuizHostRoad, ThePurchaseShowsItsResultAndThePointsLeft) {
  ASSERT_TRUE(Choose(1));
  ASSERT_TRUE(Until([] { return wb_Role1 && wb_Role1->FRemainingPoints == fixtures::DemoQuizPointsLeft; }, 200));
  EXPECT_TRUE(Noticed("购买成功"));
  bool line = false;
  for (const auto& c : wb_NoteForm->FChatLines)
    line = line || c.Text == "系统讯息: 剩下点数:4321    可玩期限：永久免费";
  EXPECT_TRUE(line);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(QuizHostRoad, TheActivityTokenIsAskedForAndAnswered) {
  // Two seconds after the world: 50/28, answered with 26 and the token.
  const auto answered = [&] {
    for (const TSeenRequest& r : server->Seen())
      if (r.Message == wb_probe::ActivityTokenReply()) return true;
    return false;
  };
  ASSERT_TRUE(Until(answered, 300));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
