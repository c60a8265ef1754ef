// The bounty master as a player meets him, the whole client on the headless host
// against the local game server in this process: the hunter's permit is given once and
// then refused by the client itself, a posting asks the name on the shared prompt and
// the amount on the counter's own, refuses an amount above the money carried and sends
// one the money covers; the hunter's pay comes as the reward's notices, the permit's
// remaining time and the gift values.
#include <gtest/gtest.h>

#include <string>

#include "features/contests/ContestServices.h"
#include "features/contests/PrizeHunter.h"
#include "hud/NoteForm.h"
#include "shell/DemoServerClient.h"
#include "shell/ErrorLogCapture.h"
#include "ui/TextInputForm.h"
#include "ui/kits/Tol_Helpers.h"
#include "world/Role.h"
#include "fixtures/demo/contests/ContestsDemo.h"

namespace {

constexpr int kPermitReply = 0, kPostReply = 1, kPayReply = 2;

struct BountyRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ToLoginWindow();
    Login("demo", "demo1");
    ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    Frames(5);
  }
  void AskTheMaster(int Reply) { ASSERT_TRUE(ChooseReply("赏金总管", Reply)); }
  // The prompt shows Prompt; the typed text goes with Enter.
  void Answer(Twb_TextInputForm* const& Form, const std::string& Prompt, const std::string& Typed) {
    ASSERT_TRUE(Until([&] { return Form && Form->Visible; }, 50)) << Prompt;
    EXPECT_EQ(Form->Prompt, Prompt);
    Type(Typed);
    Key(VK_RETURN);
    ASSERT_TRUE(Until([&] { return !Form->Visible; }, 20));
  }
  // A posting on Name of Amount through both prompts.
  void Post(const std::string& Name, uint32_t Amount) {
    AskTheMaster(kPostReply);
    Answer(wb_TextInputForm, "请输入悬赏对象姓名", Name);
    ASSERT_NE(PrizeHunter(), nullptr);
    Twb_TextInputForm* const own = PrizeHunter()->AmountPrompt();
    Answer(own, "请输入悬赏金额", std::to_string(Amount));
  }
  static bool Carries(uint16_t Item) {
    const TRoleBagSection& bag = wb_Role1->Bag(3);
    for (int32_t i = 0; i < UsedOf(bag); ++i)
      if (bag.Entries[static_cast<size_t>(i)].Item == Item) return true;
    return false;
  }
};

TEST_F(BountyRoad, ThePermitIsGivenOnceAndThenRefusedWithoutAsking) {
  AskTheMaster(kPermitReply);
  ASSERT_TRUE(Until([&] { return Noticed("您已成功领取赏金猎人执照"); }));
  EXPECT_TRUE(Carries(TSC_PrizeHunterHandle::kPermit));
  EXPECT_EQ(PrizeHunter(), nullptr) << "the answer frees the counter's controller";
  AskTheMaster(kPermitReply);
  ASSERT_TRUE(Until([&] { return Noticed("您身上已经有赏金猎人执照了"); }));
  Frames(20);
  EXPECT_EQ(SentCount("\x65"), 1);
  EXPECT_EQ(TErrorLogCapture::Text(), "");
}

TEST_F(BountyRoad, APostingWantsTheMoneyAndSendsTheNameAndAmount) {
  // The demo character's purse as the server's entry filled it: a posting one more is
  // refused.
  const uint32_t purse = static_cast<uint32_t>(wb_Role1->FMoney);
  ASSERT_GT(purse, 0u);
  Post("Tom", purse + 1);
  ASSERT_TRUE(Until([&] { return Noticed("您的钱不够喔"); }));
  // The same controller and its own prompt take the next posting.
  TSC_PrizeHunterHandle* const first = PrizeHunter();
  Post("Tom", purse);
  EXPECT_EQ(PrizeHunter(), first);
  std::string posted("\x64\x03Tom", 5);
  for (int i = 0; i < 4; ++i) posted += static_cast<char>(purse >> (8 * i) & 0xFF);
  ASSERT_TRUE(Until([&] { return SentCount(posted) == 1; }));
  Frames(20);
  EXPECT_EQ(SentCount(posted), 1);
  EXPECT_EQ(TErrorLogCapture::Text(), "");
}

TEST_F(BountyRoad, TheHuntersPayComesAsTheRewardTheTimeLeftAndTheGiftValues) {
  AskTheMaster(kPayReply);
  ASSERT_TRUE(Until([&] { return Noticed("使用成功"); }));
  EXPECT_TRUE(Noticed("获得奖励金: " + std::to_string(fixtures::DemoBountyPayMoney)));
  EXPECT_TRUE(Noticed("获得: 鲨鱼饲料X3个"));
  EXPECT_TRUE(Noticed("剩余有效时间 " + FormatDuration(51)));
  const TContestServicesState* s = ContestServices();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->GiftValues[0], 5);
  EXPECT_TRUE(s->TestGiftFlag(3));
  EXPECT_EQ(TErrorLogCapture::Text(), "");
}

}  // namespace
