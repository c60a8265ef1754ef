// The executor's talk effects open the dialogue box installed for the scene: the talk
// lines as pages (the player's turns first), the question with its replies, whose
// answer starts the reply's event; without a box the effect ends at once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "EventWorld.h"
#include "engine/util/NotBuilt.h"
#include "fixtures/EventTableWriter.h"
#include "scene/Fep_Effect.h"
#include "scene/TalkLink.h"
#include "world/NPC.h"

namespace {

struct TBoxSpy final : ITalkBox {
  int Talks = 0, Questions = 0;
  TObject* Speaker = nullptr;
  std::string Caption;
  std::vector<std::string> Pages, Replies;
  bool KeepsText = false;
  std::string Message;
  std::function<void(int32_t)> OnReply;
  bool ShowTalk(TObject* S, const std::string& C, const std::vector<std::string>& P) override {
    ++Talks;
    Speaker = S, Caption = C, Pages = P;
    return true;
  }
  bool AskQuestion(TObject* S, const std::string& C, const std::string* M, const std::vector<std::string>& R,
                   std::function<void(int32_t)> F) override {
    ++Questions;
    Speaker = S, Caption = C, Replies = R, OnReply = std::move(F);
    KeepsText = M == nullptr;
    if (M) Message = *M;
    return true;
  }
};

class TalkEffects : public TEventWorld {
 protected:
  void SetUp() override {
    TEventWorld::SetUp();
    ASSERT_TRUE(Pack().ReadTexts(0, fixtures::BuildTextTable({{11, "greeting"}, {12, "which?"}, {13, "sword"},
                                                              {14, "knife"}})));
    // Event 1 leaves a notice, the follow-up of the second reply.
    TFep_Effect notice;
    notice.FKind = 14;
    notice.FP1 = 11;
    Pack().FEffectTable = {notice};
    Pack().FEvents.resize(2);
    Pack().FEvents[1].Effects = {0};
    Npc.FName = "smith";
    Previous = SetTalkBox(&Box);
  }
  void TearDown() override {
    SetTalkBox(Previous);
    TEventWorld::TearDown();
  }
  TFep_Effect& Push(uint8_t Kind) {
    TFep_Effect& e = Scene->PushEffect(&Npc);
    e.FKind = Kind;
    return e;
  }
  TBoxSpy Box;
  ITalkBox* Previous = nullptr;
  Twb_NPC Npc;
};

TEST_F(TalkEffects, TalkLinesOpenTheBoxWithTheirTurnsAndWaitForIt) {
  Push(1).FLines = {-1, 11, 99};
  Scene->RunEffect();
  ASSERT_EQ(Box.Talks, 1);
  EXPECT_EQ(Box.Speaker, &Npc);
  EXPECT_EQ(Box.Caption, "smith");
  EXPECT_EQ(Box.Pages, (std::vector<std::string>{"", "greeting", ""}));
  EXPECT_EQ(Pack().FTalkShown, 1);
  EXPECT_EQ(Scene->FEffectCount, 1);
  EXPECT_EQ(Scene->FEffectRunning, 1);
}

TEST_F(TalkEffects, AQuestionsAnswerStartsTheEventOfTheChosenReply) {
  TFep_Effect& q = Push(9);
  q.FP1 = 12;
  q.FReplies = {{13, -1}, {14, 1}};
  q.FChoices = {-1, 1};
  Scene->RunEffect();
  ASSERT_EQ(Box.Questions, 1);
  EXPECT_FALSE(Box.KeepsText);
  EXPECT_EQ(Box.Message, "which?");
  EXPECT_EQ(Box.Replies, (std::vector<std::string>{"sword", "knife"}));
  EXPECT_EQ(Scene->FEffectCount, 1);
  // The box calls back while the question is still at the head.
  Box.OnReply(0);
  EXPECT_EQ(Scene->FEffectCount, 1);
  Box.OnReply(1);
  ASSERT_EQ(Scene->FEffectCount, 2);
  EXPECT_EQ(Scene->FEffects[1]->FKind, 14);
  EXPECT_EQ(Scene->FEffectSources[1], &Npc);

  // Text 54186 asks with the text the box already holds.
  Scene->PopEffect();
  Scene->PopEffect();
  Push(9).FP1 = 54186;
  Scene->RunEffect();
  EXPECT_TRUE(Box.KeepsText);
}

TEST_F(TalkEffects, WithoutABoxTheEffectEndsAtOnce) {
  SetTalkBox(nullptr);
  std::vector<std::string> seen;
  TNotBuiltSink old = SetNotBuiltSink([&](const std::string& what) { seen.push_back(what); });
  Push(1).FLines = {11};
  Push(9).FP1 = 12;
  Scene->RunEffect();
  EXPECT_EQ(Scene->FEffectCount, 1);
  Scene->RunEffect();
  EXPECT_EQ(Scene->FEffectCount, 0);
  SetNotBuiltSink(old);
  EXPECT_EQ(seen, (std::vector<std::string>{"talk window", "talk window"}));
  // Nothing is left open that would hold back the map's events.
  EXPECT_EQ(Pack().FTalkShown, 0);
}

TEST_F(TalkEffects, AChoiceListEndsAtOnceWithNothingShownOrHeldOpen) {
  std::vector<std::string> seen;
  TNotBuiltSink old = SetNotBuiltSink([&](const std::string& what) { seen.push_back(what); });
  TFep_Effect& list = Push(28);
  list.FChoiceList = {{7, 13}, {0, -1}};
  Push(14).FP1 = 11;  // queued behind it, it runs next
  Scene->RunEffect();
  SetNotBuiltSink(old);
  EXPECT_EQ(Box.Talks + Box.Questions, 0);
  EXPECT_EQ(Pack().FTalkShown, 0);
  EXPECT_EQ(Scene->FEffectRunning, 0);
  ASSERT_EQ(Scene->FEffectCount, 1);
  EXPECT_EQ(Scene->FEffects[0]->FKind, 14);
  EXPECT_TRUE(seen.empty());
}

}  // namespace
