// The server's answers to a running event: the effects it adds, the event's yes/no
// question and the rest fee; and the music kind of a map.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventWorld.h"
#include "engine/Object.h"
#include "engine/util/FrameClock.h"
#include "fixtures/EventTableWriter.h"
#include "scene/Fep_Effect.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"

namespace {

using namespace fixtures;

// Runs the scene's handling of server answers against a small event table and reads the outcome
// from the effect queue and the event pack's flags. Effects 0 and 1 differ only in their value, 70
// or 71, so the value found in the queue tells which event ran.
class ServerAnswers : public TEventWorld {
 protected:
  void SetUp() override {
    TEventWorld::SetUp();
    // Event 0 notices text 70, event 1 text 71; effect 2 an NPC service.
    Pack().ReadMapEvents(BuildEventData({{"yes", 1, {}, {0}}, {"no", 1, {}, {1}}}, {},
                                        {OneValueEffect(14, 70), OneValueEffect(14, 71), OneValueEffect(19, 9)}));
    Pack().SetSource(&Npc);
  }
  // Stands in for the event's NPC: the tests compare its address with the source stored beside
  // each queued effect.
  TObject Npc;
};

TEST_F(ServerAnswers, TheQuestionsAnswerStartsItsEventOrOnlyEndsTheWait) {
  struct TCase {
    bool Pending;
    bool Yes;
    int32_t Queued;  // the text of the notice queued; 0 none
  };
  // With a question pending, yes runs event 0 and queues 70, while no runs event 1 and queues 71.
  // With none pending, either answer just clears the wait.
  for (const TCase& c : {TCase{true, true, 70}, TCase{true, false, 71}, TCase{false, true, 0}, TCase{false, false, 0}}) {
    Scene->ClearEffects();
    Pack().FWaitingResult = 1;
    Pack().FQuestionPending = c.Pending ? 1 : 0;
    // Index 0 is a real event, so "no question" has to be marked by -1 and not by zero.
    Pack().FQuestionYes = 0;
    Pack().FQuestionNo = 1;
    Scene->AnswerQuestion(c.Yes);
    EXPECT_EQ(Pack().FWaitingResult, 0);
    EXPECT_EQ(Pack().FQuestionPending, 0);
    if (c.Queued == 0) {
      EXPECT_EQ(Scene->FEffectCount, 0) << c.Pending << c.Yes;
      EXPECT_EQ(Pack().FQuestionYes, 0) << "without a question its events stay";
      continue;
    }
    ASSERT_EQ(Scene->FEffectCount, 1) << c.Yes;
    EXPECT_EQ(Scene->FEffects[0]->FP1, c.Queued);
    EXPECT_EQ(Scene->FEffectSources[0], &Npc);
    EXPECT_EQ(Pack().FQuestionYes, -1) << "an answered question is gone";
    // A second answer finds no question.
    Scene->AnswerQuestion(c.Yes);
    EXPECT_EQ(Scene->FEffectCount, 1);
  }
}

TEST_F(ServerAnswers, TheServersEffectsQueueForTheEventsNpcWithItsValue) {
  // Only 2 and 0 are indexes into the three effects of the table, so the queue holds kind 19 with
  // value 9, then the notice with 70, in the order of the list.
  Pack().FEffectIds = {2, 7, -1, 3200, 0};
  Scene->QueueServerEffects(65535);
  ASSERT_EQ(Scene->FEffectCount, 2) << "ids the map does not have are passed over";
  EXPECT_EQ(Scene->FEffects[0]->FKind, 19);
  EXPECT_EQ(Scene->FEffects[0]->FP1, 9);
  EXPECT_EQ(Scene->FEffects[1]->FP1, 70);
  for (int i = 0; i < 2; ++i) {
    // 65535 must come back unchanged; held as a signed 16-bit number it would read -1.
    EXPECT_EQ(Scene->FEffects[static_cast<size_t>(i)]->FAnswer, 65535);
    EXPECT_EQ(Scene->FEffectSources[static_cast<size_t>(i)], &Npc);
  }
}

struct TCampingLinks {
  int Sent = 0;
  // Must be declared before Camping, whose initializer already uses Session.Modules.
  TModuleSession Session;
  const TEventAnswer<TCampingItemSent> Camping{Session.Modules, [this](TCampingItemSent&) { ++Sent; }};
};

TEST_F(ServerAnswers, TheRestFeeAnswerEndsTheTalkAndTheHeadEffectEitherWay) {
  TCampingLinks links;
  for (bool ok : {true, false}) {
    Scene->ClearEffects();
    Scene->PushEffect(&Npc).FKind = 19;
    // This second effect shows that just the head is removed: it must move to the front with the
    // running flag cleared, so that a later frame can start it.
    Scene->PushEffect(&Npc).FKind = 14;
    Scene->FEffectRunning = 1;
    Pack().FTalkShown = 1;
    Pack().FWaitingResult = 1;
    // The counter runs on through both passes, so each pass checks the difference.
    const int before = links.Sent;
    Scene->OnRestFeeAnswer(ok);
    EXPECT_EQ(links.Sent - before, ok ? 1 : 0) << "only OK sends the pending camping item";
    EXPECT_EQ(Pack().FTalkShown, 0);
    EXPECT_EQ(Pack().FWaitingResult, 0);
    ASSERT_EQ(Scene->FEffectCount, 1);
    EXPECT_EQ(Scene->FEffects[0]->FKind, 14);
    EXPECT_EQ(Scene->FEffectRunning, 0);
  }
}

TEST_F(ServerAnswers, TheMusicKindComesFromTheOwnMap) {
  struct TCase {
    uint16_t Map;
    int32_t Kind;  // 0: the open land's pair, 1 on an odd clock and 4 on an even one
  };
  // Neighbouring numbers pin the edges of the ranges: 24 and 56 give kind 2 but 25 and 55 do not,
  // and 9801 to 9899 gives 3 while 9800 and 9900 fall back to the open land.
  const TCase cases[] = {{1305, 2}, {1300, 2}, {2850, 2}, {3399, 2}, {8100, 2}, {20, 2},   {24, 2},  {56, 2},
                         {60, 2},   {9801, 3}, {9899, 3}, {1000, 0}, {25, 0},   {55, 0},   {61, 0},  {9800, 0},
                         {9900, 0}, {1400, 0}, {21000, 0}};
  Twb_Man* own = wb_ManManager->FOwnMan;
  for (const TCase& c : cases) {
    own->SetMapNo(c.Map);
    // Map 1305 is itself of kind 2, so a lookup by the scene's map would fail on the rows of other
    // kinds.
    Scene->FMapNo = 1305;  // the own figure's map decides, not the scene's
    for (uint32_t now : {1'000'001u, 1'000'002u}) {
      wb_NowTime = now;
      const int32_t expected = c.Kind != 0 ? c.Kind : (now % 2 == 1 ? 1 : 4);
      EXPECT_EQ(Scene->GetMusicKind(), expected) << c.Map << " at " << now;
    }
  }
  EXPECT_STREQ(Twb_SceneCtrl::MusicNameOfKind(1), "BAK001");
  EXPECT_STREQ(Twb_SceneCtrl::MusicNameOfKind(2), "SCENE1");
  EXPECT_STREQ(Twb_SceneCtrl::MusicNameOfKind(3), "sea");
  EXPECT_STREQ(Twb_SceneCtrl::MusicNameOfKind(4), "SCENE2");
  // Kinds outside 1 to 4 have no name and yield a null pointer, which callers must expect.
  EXPECT_EQ(Twb_SceneCtrl::MusicNameOfKind(0), nullptr);
  EXPECT_EQ(Twb_SceneCtrl::MusicNameOfKind(5), nullptr);
}

}  // namespace
