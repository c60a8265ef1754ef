// The server's answers to an event in the game stage: the effects it adds (125), the
// question's answer (129) and the rest fee (139), through the dispatch.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "fixtures/EventTableWriter.h"
#include "net/KeySchedule.h"
#include "scene/Fep_Effect.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "hud/CommandForm.h"
#include "ui/OKCancelForm.h"

namespace {

using namespace fixtures;

struct EventAnswers : OthersFixture {
  void SetUp() override {
    OthersFixture::SetUp();
    // Events 0 and 1 notice texts 70 and 71; effect 2 is an NPC service.
    wb_EventPack->ReadMapEvents(BuildEventData({{"yes", 1, {}, {0}}, {"no", 1, {}, {1}}}, {},
                                               {OneValueEffect(14, 70), OneValueEffect(14, 71), OneValueEffect(19, 9)}));
    wb_SceneCtrl->ClearEffects();
    // The rest request carries a check byte of the session keys.
    FSavedKeys = wb_KeySchedule;
    BuildSessionKeySchedule(std::string("\x01\x02\x03\x04", 4));
  }
  void TearDown() override {
    wb_KeySchedule = FSavedKeys;
    OthersFixture::TearDown();
  }
  Twb_KeySchedule FSavedKeys;
  Twb_SceneCtrl& Scene() { return *wb_SceneCtrl; }
  TFep_EventPack& Pack() { return *wb_EventPack; }
};

TEST_F(EventAnswers, TheServersEffectsJoinTheQueueAndAreAcknowledged) {
  const std::string ack("\x24\x05\x01", 3);
  struct TCase {
    std::string Payload;
    std::vector<int32_t> Queued;  // the FP1 of the effects queued, in order
    bool Acknowledged;
  };
  const TCase cases[] = {
      {U32(70000) + U16(0), {}, false},      // past 65535: only the wait ends
      {U32(5) + U16(2) + U16(0) + "\x01", {9, 70}, true},  // an odd last byte is no id
      {U32(5) + U16(40), {}, true},          // an id the map does not have
  };
  for (const TCase& c : cases) {
    Scene().ClearEffects();
    Pack().FWaitingResult = 1;
    Dispatch(125, c.Payload);
    EXPECT_EQ(Pack().FWaitingResult, 0);
    std::vector<int32_t> queued;
    for (const auto& e : Scene().FEffects) {
      queued.push_back(e->FP1);
      EXPECT_EQ(e->FAnswer, 5);
    }
    EXPECT_EQ(queued, c.Queued);
    EXPECT_EQ(Sent(), c.Acknowledged ? std::vector<std::string>{ack} : std::vector<std::string>{});
  }
  // Without ids the wait ends and the answer is acknowledged; the chain's resume is
  // the event system's.
  Pack().FWaitingResult = 1;
  Dispatch(125, "");
  EXPECT_EQ(Pack().FWaitingResult, 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{ack});
}

TEST_F(EventAnswers, TheToggleAnswersTheEventsQuestion) {
  struct TCase {
    uint8_t Result;
    int32_t Queued;  // the text of the notice effect queued; 0 none
  };
  for (const TCase& c : {TCase{1, 70}, TCase{2, 71}, TCase{3, 71}, TCase{4, 0}, TCase{0, 0}}) {
    Scene().ClearEffects();
    Pack().FQuestionPending = 1;
    Pack().FQuestionYes = 0;
    Pack().FQuestionNo = 1;
    Dispatch(129, U8(c.Result));
    if (c.Queued == 0) {
      EXPECT_EQ(Scene().FEffectCount, 0) << int(c.Result);
      EXPECT_EQ(Pack().FQuestionPending, 1) << "other results leave the question";
      continue;
    }
    ASSERT_EQ(Scene().FEffectCount, 1) << int(c.Result);
    EXPECT_EQ(Scene().FEffects[0]->FP1, c.Queued);
    EXPECT_EQ(Pack().FQuestionPending, 0);
  }
}

TEST_F(EventAnswers, TheRestFeeIsAskedAndItsAnswerEndsTheHeadEffect) {
  for (bool ok : {true, false}) {
    Scene().ClearEffects();
    Scene().PushEffect(nullptr).FKind = 19;
    Dispatch(139, U32(100));
    ASSERT_TRUE(wb_OKCancelForm->Visible);
    EXPECT_EQ(wb_OKCancelForm->Prompt, "休息要花银两 100 ,要休息吗?");
    ASSERT_TRUE(wb_OKCancelForm->OnConfirm);
    wb_OKCancelForm->OnConfirm(ok, 0);
    EXPECT_EQ(Scene().FEffectCount, 0) << ok;
    const std::vector<std::string> sent = Sent();
    if (ok) {
      ASSERT_EQ(sent.size(), 1u);
      EXPECT_EQ(sent[0].substr(0, 2), std::string("\x57\x01", 2)) << "the rest request";
    } else {
      EXPECT_TRUE(sent.empty());
    }
    wb_OKCancelForm->Cancel();
  }
}

// The merchant's item asked for the rest (its dialogue's first line): the paid rest
// names the item's bag slot first, once; a rest of its own sends the rest alone.
TEST_F(EventAnswers, TheRestTheMerchantsItemAskedForNamesItsSlotFirst) {
  ASSERT_NE(wb_CommandForm, nullptr);
  wb_CommandForm->FMerchantSlot = 9;
  for (const int32_t pending : {58204, 58204, 0}) {
    if (pending) wb_CommandForm->FPendingNpcCode = pending;
    Scene().ClearEffects();
    Scene().PushEffect(nullptr).FKind = 19;
    Dispatch(139, U32(100));
    ASSERT_TRUE(wb_OKCancelForm->OnConfirm);
    wb_OKCancelForm->OnConfirm(true, 0);
    const std::vector<std::string> sent = Sent();
    SCOPED_TRACE(pending);
    ASSERT_EQ(sent.size(), pending ? 2u : 1u);
    if (pending) {
      EXPECT_EQ(sent[0], std::string("\xA3\x0F\x01\x09", 4));
    }
    EXPECT_EQ(sent.back().substr(0, 2), std::string("\x57\x01", 2));
    EXPECT_EQ(wb_CommandForm->FPendingNpcCode, 0);
    wb_OKCancelForm->Cancel();
  }
}

}  // namespace
