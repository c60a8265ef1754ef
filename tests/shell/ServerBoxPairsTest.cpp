// Every pair of the boxes the local game server brings at and after the entry into the
// world, the second arriving while the first waits: the free-PK notice (the daily login
// of the entry), the waiter's party invitation (half a minute later) and his duel
// challenge (with the scheduled events, at 150 s; a player in a party is not
// challenged, so the invitation is declined here). To meet in one session, each box's
// message is handed to the client's dispatch with the bytes the server sends; the
// player answers by the boxes' buttons. The second box never ends the game or answers
// the first: it shows once the first is answered, and each answer reaches the server
// once.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fixtures/ServerNoticeWriter.h"
#include "net/Commute.h"
#include "shell/DemoServerClient.h"
#include "support/LeBytes.h"
#include "ui/Button.h"
#include "ui/OKCancelForm.h"

namespace {

constexpr uint32_t kWaiter = 20001;

struct TServerBox {
  const char* Name;
  std::function<void(TStageContext&)> Arrive;
  std::function<Twb_ConfirmForm*()> Box;
  std::string PromptPart;  // a part of its prompt, GBK
  bool Ok;                 // the button the player presses: OK, else Cancel
  std::string Answer;      // the request the answer sends; empty: none
};

const std::vector<TServerBox>& ServerBoxes() {
  static const std::vector<TServerBox> boxes = {
      {"the free-PK notice",
       [](TStageContext& stage) {
         stage.FPkAgreementShown = false;  // once a run: each pair stands for a new run
         stage.DispatchServerMessage(93, WriteDailyLogin(257, 1));
       },
       [] { return wb_OKCancelFormBig; }, "本游戏为自由PK游戏", true, ""},
      {"the party invitation", [](TStageContext& stage) { stage.DispatchServerMessage(46, U32(kWaiter)); },
       [] { return wb_OKCancelForm; }, "想邀你加入队伍", false, U8(0x2D) + U8(0) + U32(kWaiter)},
      {"the duel challenge", [](TStageContext& stage) { stage.DispatchServerMessage(50, U8(0) + U32(kWaiter)); },
       [] { return wb_OKCancelForm; }, "想向你挑战", false, U8(0x31) + U8(2) + U32(kWaiter)},
  };
  return boxes;
}

struct ServerBoxPairs : TDemoServerClient {
  bool Waits(const TServerBox& b) {
    const Twb_ConfirmForm* box = b.Box();
    return box && box->Visible && wb_MenuHandler->ModalOwner == box && box->Prompt.find(b.PromptPart) != std::string::npos;
  }
  void Press(const TServerBox& b) { ClickOn(b.Ok ? b.Box()->OKButton : b.Box()->CancelButton); }
  int Answers(const TServerBox& b) { return b.Answer.empty() ? 0 : SentCount(b.Answer); }
};

TEST_F(ServerBoxPairs, TheSecondBoxWaitsForTheFirstAndThePlayerAnswersBoth) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  FAcceptPkBox = false;
  Frames(100);  // the walkers' party stands
  for (const TServerBox& first : ServerBoxes())
    for (const TServerBox& second : ServerBoxes()) {
      if (&first == &second) continue;  // each comes once a session
      SCOPED_TRACE(std::string(first.Name) + ", then " + second.Name);
      const int firstAnswers = Answers(first), secondAnswers = Answers(second);
      first.Arrive(Ctrl());
      ASSERT_TRUE(Until([&] { return Waits(first); }, 20));
      second.Arrive(Ctrl());
      Frames(25);
      EXPECT_TRUE(Waits(first));
      if (second.Box() != first.Box()) {
        EXPECT_FALSE(second.Box()->Visible);
      }
      EXPECT_EQ(Answers(first), firstAnswers);
      EXPECT_EQ(Answers(second), secondAnswers);
      EXPECT_FALSE(app->Terminated());

      Press(first);
      ASSERT_TRUE(Until([&] { return Waits(second); }, 50));
      Press(second);
      Frames(25);
      EXPECT_EQ(Answers(first), firstAnswers + (first.Answer.empty() ? 0 : 1));
      EXPECT_EQ(Answers(second), secondAnswers + (second.Answer.empty() ? 0 : 1));
      EXPECT_FALSE(app->Terminated());
      EXPECT_EQ(Ctrl().FStage, 3);
      EXPECT_TRUE(wb_Commute->FConnected);
      EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
      EXPECT_EQ(wb_MenuHandler->OpeningsWaiting(), 0u);
    }
  EXPECT_EQ(Seen("SendLeaveGame"), 0);
}

}  // namespace
