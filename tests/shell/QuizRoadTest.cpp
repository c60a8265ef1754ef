// The quiz window as a player meets it, the whole client on the headless host against
// the demo's local game server: the quiz host's first reply asks the server for the
// ten-question quiz (181/15 with ten answer codes), which the player answers row by
// row to the end, the server counting ten right; the second asks for a pumpkin riddle
// (184/96), which the player lets run out of time.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/contests/StitchQA.h"
#include "fixtures/DemoGame.h"
#include "hud/NoteForm.h"
#include "hud/TalkForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "features/contests/ContestsState.h"
#include "hud/HudState.h"

namespace {

struct QuizRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  // Beside the quiz host, a click on him and on his reply.
  bool Choose(int Reply) {
    const Twb_NPC* npc = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !npc; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "答题先生") npc = n;
    if (!npc) {
      ADD_FAILURE() << "no quiz host among " << wb_NPCManager->FCount;
      return false;
    }
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(npc->FX + 96, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
    if (!Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; })) {
      ADD_FAILURE() << "no question: talk shown " << SessionSlot(&THudState::wb_TalkForm)->Visible;
      return false;
    }
    const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(Reply)];
    Click(r.Left + 4, r.Top + 4);
    return true;
  }
  // A click on row 0..3 of the open quiz, then on its OK button.
  void Answer(int Row) {
    TOzm_StitchQA* quiz = SessionSlot(&TContestsState::wb_StitchQA);
    Click(quiz->Left + 60, quiz->Top + 150 + 35 * Row + 10);
    ClickOn(quiz->FOkButton);
  }
  bool Noticed(const std::string& text) const {
    for (const auto& n : wb_NoteForm->FMessages)
      if (n.Text == text) return true;
    return false;
  }
};

TEST_F(QuizRoad, TenRightAnswersReachTheServer) {
  ASSERT_TRUE(Choose(0));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_StitchQA) != nullptr && SessionSlot(&TContestsState::wb_StitchQA)->Visible; }));
  TOzm_StitchQA* quiz = SessionSlot(&TContestsState::wb_StitchQA);
  EXPECT_EQ(quiz->FKind, 1);
  ASSERT_EQ(quiz->FQuestions.size(), 10u);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, quiz);
  for (uint8_t i = 0; i < 10; ++i) {
    ASSERT_EQ(SessionSlot(&TContestsState::wb_StitchQA), quiz) << "question " << i + 1;
    EXPECT_EQ(quiz->FIndex, i);
    const uint8_t slot = quiz->FAnswers[i];
    ASSERT_TRUE(slot >= 1 && slot <= 4) << "the code gives a slot for this character";
    Answer(slot - 1);
  }
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_StitchQA) == nullptr; }));
  ASSERT_TRUE(Until([&] { return Logged("the ten-question quiz ends with 10 right"); }));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(QuizRoad, APumpkinRiddleLeftUnansweredTimesOut) {
  ASSERT_TRUE(Choose(1));
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_StitchQA) != nullptr && SessionSlot(&TContestsState::wb_StitchQA)->Visible; }));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA)->FKind, 3);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_StitchQA)->FSecondsLeft, 20);
  ASSERT_TRUE(Until([] { return SessionSlot(&TContestsState::wb_StitchQA) == nullptr; }, 1200)) << "twenty seconds and a little more";
  EXPECT_TRUE(Noticed("时间到！请多加练习..."));
  ASSERT_TRUE(Until([&] { return Logged("the pumpkin riddle is answered with 5"); }));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
