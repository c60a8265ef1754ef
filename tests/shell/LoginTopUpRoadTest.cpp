// The windows a refused login opens, played by typed keys and clicks against the local
// game server: the real-name registration of the "realname" account and the top-up
// window of the "expired" one.
#include <gtest/gtest.h>

#include "DemoServerClient.h"
#include "features/mall/topup/RealNameForm.h"
#include "features/mall/topup/RealNameRules.h"
#include "features/mall/topup/SaveMonthCardForm.h"
#include "items/Ozm_Form.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/SysUtils.h"
#include "ui/Button.h"
#include "ui/MessageForm.h"
#include "ui/PasswdEditor.h"
#include "world/ManManager.h"

namespace {

struct LoginTopUpRoad : TDemoServerClient {
  void SetUp() override {
    TDemoServerClient::SetUp();
    ToLoginWindow();
  }

  // An ID number of someone born `years` years before today, `days` days earlier in
  // that month (the test's clock keeps the day away from a month's edges).
  static std::string BornYearsAgo(int years, int days) {
    const TDateTimeParts d = DecodeDateTime(Now());
    const std::string digits = Format("110105%04d%02d%02d123", d.Year - years, d.Month, d.Day - days);
    return digits + IdCheckCharacter(digits);
  }

  void Register(std::string_view name, std::string_view id) {
    Twb_MonthCardForm3& f = *wb_MonthCardForm3;
    ClickOn(f.NameEditor);
    Type(name);
    Key(VK_TAB);
    Type(id);
    ClickOn(f.SubmitButton);
    Frames(3);
  }
  bool BoxSays(const std::string& text) const {
    return wb_MessageForm && wb_MessageForm->Visible && wb_MessageForm->Caption == text;
  }
};

TEST_F(LoginTopUpRoad, ARealNameRefusedThenAnAdultRegisteredEntersTheWorld) {
  Login("realname", "realname1");
  ASSERT_TRUE(Until([&] { return wb_MonthCardForm3 && wb_MonthCardForm3->Visible; }));
  Twb_MonthCardForm3& form = *wb_MonthCardForm3;
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &form);
  ASSERT_GE(form.SubmitButton->Picture, 0);
  ASSERT_GE(form.ResetButton->Picture, 0);

  // One Chinese character is too short a name: the box, and nothing sent.
  Register("李", BornYearsAgo(30, 1));
  ASSERT_TRUE(BoxSays("您所提供的认证资讯不规范"));
  EXPECT_EQ(form.NameEditor->Text, "");
  ClickOn(wb_MessageForm->OKButton);
  Frames(3);
  EXPECT_TRUE(form.Visible);
  EXPECT_EQ(wb_MenuHandler->Focus, form.NameEditor);
  // A wrong check character.
  std::string wrong = BornYearsAgo(30, 1);
  wrong.back() = wrong.back() == '1' ? '2' : '1';
  Register("李四", wrong);
  ASSERT_TRUE(BoxSays("您所提供的认证资讯不规范"));
  ClickOn(wb_MessageForm->OKButton);
  Frames(3);
  EXPECT_EQ(Seen("SendRealNameRegistration"), 0);

  // An adult's number with a small x is sent with x, the name without spaces.
  const std::string id = "11010519491231002x";
  Register("李 四", id);
  ASSERT_TRUE(Until([&] { return Seen("SendRealNameRegistration") == 1; }));
  for (const TSeenRequest& r : server->Seen()) {
    if (r.Name != "SendRealNameRegistration") continue;
    EXPECT_EQ(r.Message, std::string("\x01\x01\x04\x00", 4) + "李四" + std::string("\x12\x00", 2) + id);
  }
  // The server takes it (50), then accepts the login: the window goes, the world comes.
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }, 600));
  EXPECT_EQ(wb_MonthCardForm3, nullptr);
}

TEST_F(LoginTopUpRoad, AMinorsNumberEndsTheGame) {
  Login("realname", "realname1");
  ASSERT_TRUE(Until([&] { return wb_MonthCardForm3 && wb_MonthCardForm3->Visible; }));
  // Eighteen today is not yet old enough.
  Register("王五", BornYearsAgo(18, 0));
  ASSERT_TRUE(BoxSays("很抱歉，您属于未成年人，无法继续游戏，游戏即将结束。请您好好学习，天天向上。"));
  EXPECT_EQ(Seen("SendRealNameRegistration"), 0);
  ClickOn(wb_MessageForm->OKButton);
  ASSERT_TRUE(Until([&] { return app->Terminated(); }));
}

TEST_F(LoginTopUpRoad, TheExpiredAccountsGiftChoiceAndItsCancel) {
  Login("expired", "expired1");
  ASSERT_TRUE(Until([&] { return wb_SaveMonthCardForm && wb_SaveMonthCardForm->Visible; }));
  EXPECT_FALSE(wb_LoginForm->Visible);
  Twb_SaveMonthCardForm& topUp = *wb_SaveMonthCardForm;
  EXPECT_EQ(wb_MenuHandler->Focus, topUp.CardEditor);
  const size_t sent = server->Seen().size();

  // A "GH" code in the gift range: the gift window with its first gift chosen.
  Type("GH426200");
  Key(VK_TAB);
  Type("secret");
  Key(VK_RETURN);
  Frames(3);
  EXPECT_EQ(wb_SaveMonthCardForm, nullptr);
  ASSERT_NE(wb_ShoesOrDrug, nullptr);
  Twb_ShoesOrDrug& gift = *wb_ShoesOrDrug;
  EXPECT_TRUE(gift.Visible);
  EXPECT_EQ(gift.FList, 2);
  EXPECT_EQ(gift.FCard, "GH426200  ");
  EXPECT_EQ(gift.FSelected, 1);
  // A click on the second gift's row chooses it.
  Click(gift.Left + 42, gift.Top + 20 + 40 + 4);
  EXPECT_EQ(gift.FSelected, 2);
  // Its cancel brings back a cleared top-up window.
  ClickOn(gift.CancelButton);
  ASSERT_TRUE(Until([&] { return wb_SaveMonthCardForm && wb_SaveMonthCardForm->Visible; }));
  EXPECT_EQ(wb_ShoesOrDrug, nullptr);
  EXPECT_EQ(wb_SaveMonthCardForm->CardEditor->Text, "");

  // A plain card: the login waits for the answer; the card itself never leaves.
  Type("12345678");
  Key(VK_TAB);
  Type("abc");
  ClickOn(wb_SaveMonthCardForm->OKButton);
  ASSERT_TRUE(Until([&] { return wb_SaveMonthCardForm == nullptr; }));
  EXPECT_TRUE(Ctrl().FConnecting);
  Frames(5);
  EXPECT_EQ(server->Seen().size(), sent);
}

TEST_F(LoginTopUpRoad, AnOtherAccountCodeAndThePromotionChoice) {
  Login("expired", "expired1");
  ASSERT_TRUE(Until([&] { return wb_SaveMonthCardForm && wb_SaveMonthCardForm->Visible; }));
  Type("TE7");
  Key(VK_TAB);
  Type("pw");
  Key(VK_RETURN);
  Frames(3);
  ASSERT_NE(wb_MonthCardForm2, nullptr);
  EXPECT_EQ(wb_MonthCardForm2->FCode, "TE00000007");
  EXPECT_EQ(wb_MenuHandler->Focus, wb_MonthCardForm2->AccountEditor);
  // Its cancel goes back to the top-up window.
  ClickOn(wb_MonthCardForm2->CancelButton);
  ASSERT_TRUE(Until([&] { return wb_SaveMonthCardForm && wb_SaveMonthCardForm->Visible; }));
  EXPECT_EQ(wb_MonthCardForm2, nullptr);

  // A "GF" code asks thirty days or points; with the client's edition switches on,
  // before the world as in it, the choice offers the points alone.
  Type("GF5");
  Key(VK_TAB);
  Type("pw");
  Key(VK_RETURN);
  Frames(3);
  ASSERT_NE(wb_OzmForm, nullptr);
  EXPECT_TRUE(wb_OzmForm->Visible);
  ASSERT_GE(wb_OzmForm->FRowTexts.size(), 2u);
  EXPECT_EQ(wb_OzmForm->FRowTexts[0], "GF00000005");
  EXPECT_EQ(wb_OzmForm->FRowTexts[1], "pw        ");
  ASSERT_EQ(wb_OzmForm->FRows.size(), 1u);
  EXPECT_EQ(wb_OzmForm->FRows[0].Text, "1.『储值点数』");
}

TEST_F(LoginTopUpRoad, TheTopUpWindowsCancelEndsTheGame) {
  Login("expired", "expired1");
  ASSERT_TRUE(Until([&] { return wb_SaveMonthCardForm && wb_SaveMonthCardForm->Visible; }));
  ClickOn(wb_SaveMonthCardForm->CancelButton);
  ASSERT_TRUE(Until([&] { return app->Terminated(); }));
}

}  // namespace
