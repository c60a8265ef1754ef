// The top-up as a player meets it, the whole client on the headless host against the
// local game server in this process (account "topup": server group 150, every way
// open, 250 points): the payment pictures made at the entry, the second money button's
// menu with its card, refresh and page, the command panel's method choice with the
// prepaid card and the mobile window, and the play assistant's batch window sending
// its cards one after another (the first answered "too fast" and sent again).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "engine/Folders.h"
#include "features/mall/MallState.h"
#include "features/mall/PlayAssistantForm.h"
#include "features/mall/PlayAssistantWidgets.h"
#include "features/mall/QRcodeManager.h"
#include "features/mall/topup/BatchTopUpForm.h"
#include "features/mall/topup/MonthCardForm.h"
#include "features/mall/topup/RechargeForms.h"
#include "features/mall/topup/TopUpState.h"
#include "platform/Files.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/FrameShot.h"
#include "shell/TextProbe.h"
#include "ui/Button.h"
#include "ui/DragButton.h"
#include "ui/Editor.h"
#include "ui/Label.h"
#include "ui/MessageForm.h"
#include "ui/PasswdEditor.h"
#include "ui/cs_GeneralMemo.h"
#include "world/ManManager.h"

namespace {

// The stay's top-up windows, null while closed.
Twb_MonthCardForm* TopUpMenu() { return SessionSlot(&TMallState::wb_MonthCardForm); }
Twb_SelectRechargeForm* RechargeChoice() { return SessionSlot(&TMallState::wb_SelectRechargeForm); }
Twb_UsePointCardForm* PointCardWindow() { return SessionSlot(&TMallState::wb_UsePointCardForm); }
Twb_PhoneRechargeForm* PhoneWindow() { return SessionSlot(&TMallState::wb_PhoneRechargeForm); }

struct TopUpRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void Enter() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("topup", "topup1", 0));
  }
  void TypeInto(const Twb_GrBasic* editor, const std::string& text) {
    ClickOn(editor);
    ClearField();
    Type(text);
  }
  bool Boxed(const std::string& text) const {
    return wb_MessageForm && wb_MessageForm->Visible && wb_MessageForm->Caption == text;
  }
  void CloseBox() {
    ClickOn(wb_MessageForm->OKButton);
    ASSERT_TRUE(Until([] { return !wb_MessageForm->Visible; }, 30));
  }
  bool Noticed(const std::string& text) const {
    for (const auto& line : wb_NoteForm->FMessages)
      if (line.Text == text) return true;
    return false;
  }
  int LoggedCount(const std::string& part) const {
    return static_cast<int>(std::count_if(log.begin(), log.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; }));
  }
};

TEST_F(TopUpRoad, TheMoneyButtonsMenuTakesACardRefreshesOnceAndOpensAPage) {
  Enter();
  EXPECT_EQ(Ctrl().FServerNo, 150);
  EXPECT_EQ(TopUpPermissions(), 0x3E);
  EXPECT_EQ(wb_Role1->FCredit, 250u);
  // The payment pictures were made at the entry and their files are gone.
  ASSERT_TRUE(wb_QRcodeManager && wb_QRcodeManager->Loaded());
  EXPECT_NE(wb_QRcodeManager->AlipayPicture(), 0);
  EXPECT_EQ(wb_QRcodeManager->Data(TQRcodeManager::kAlipay).Address,
            "http://pay.example.invalid/Pay/index/index/gsid/150/user/TOPUP");
  EXPECT_FALSE(FileExists(wb_ProgramFolder + "mainpic\\TOPUP_Ali.bmp"));
  EXPECT_FALSE(FileExists(wb_ProgramFolder + "mainpic\\TOPUP_WeChat.bmp"));

  ClickOn(wb_MoneyButtons[1]);
  ASSERT_TRUE(Until([] { return TopUpMenu() && TopUpMenu()->Visible; }, 30));
  Twb_MonthCardForm& menu = *TopUpMenu();
  EXPECT_EQ(menu.Left, 115);
  EXPECT_EQ(menu.Width, 570);

  // Nine bytes are refused with the box; both fields are emptied.
  TypeInto(menu.CardEditor, "123456789");
  TypeInto(menu.PasswordEditor, "abcdefghij");
  ClickOn(menu.OKButton);
  ASSERT_TRUE(Until([&] { return Boxed("卡片资料错误，请重新输入"); }, 30));
  EXPECT_EQ(menu.CardEditor->Text, "");
  EXPECT_EQ(menu.PasswordEditor->Text, "");
  CloseBox();
  // Ten bytes go out; the server's answer comes as the result box.
  TypeInto(menu.CardEditor, "1234567890");
  TypeInto(menu.PasswordEditor, "abcdefghij");
  ClickOn(menu.OKButton);
  ASSERT_TRUE(Until([&] { return Logged("stored-value card 1234567890 of kind 0"); }));
  ASSERT_TRUE(Until([&] { return Boxed("卡片<1234567890>充值完成！共充值了100点"); }));
  CloseBox();
  EXPECT_TRUE(menu.Visible);
  EXPECT_EQ(wb_Role1->FCredit, 350u);

  // The first refresh goes at once, a second one a moment later is refused.
  ClickOn(menu.RefreshButton);
  ASSERT_TRUE(Until([&] { return Logged("top-up refresh"); }));
  Frames(20);
  ClickOn(menu.RefreshButton);
  Frames(10);
  EXPECT_TRUE(Noticed("还未到刷新时间"));
  EXPECT_EQ(LoggedCount("top-up refresh"), 1);

  // The first menu line opens the ATM page in the browser.
  Click(menu.Left + 180, menu.Top + 80);
  ASSERT_FALSE(host.OpenedUrls().empty());
  EXPECT_EQ(host.OpenedUrls().back(), "http://atm.example.invalid/atm/");

  ClickOn(menu.CancelButton);
  ASSERT_TRUE(Until([&] { return !menu.Visible; }, 30));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(TopUpRoad, TheCommandsChoiceLeadsToThePrepaidCardAndThePaymentPictures) {
  Enter();
  RunCommand(8008);
  ASSERT_TRUE(Until([] { return RechargeChoice() && RechargeChoice()->Visible; }, 30));
  Twb_SelectRechargeForm& choice = *RechargeChoice();
  EXPECT_EQ(choice.Width, 318);

  ClickOn(choice.AlipayButton);
  ASSERT_TRUE(Until([] { return PhoneWindow() && PhoneWindow()->Visible; }, 30));
  EXPECT_EQ(PhoneWindow()->FMode, 2);
  EXPECT_EQ(PhoneWindow()->PictureNo(), wb_QRcodeManager->AlipayPicture());
  ClickOn(PhoneWindow()->RefreshButton);
  ASSERT_TRUE(Until([&] { return Logged("top-up refresh"); }));
  ClickOn(PhoneWindow()->CloseBox);
  ASSERT_TRUE(Until([] { return PhoneWindow() == nullptr; }, 30));
  ClickOn(choice.WeChatButton);
  ASSERT_TRUE(Until([] { return PhoneWindow() && PhoneWindow()->Visible; }, 30));
  EXPECT_EQ(PhoneWindow()->PictureNo(), wb_QRcodeManager->WeChatPicture());
  ClickOn(PhoneWindow()->CloseBox);
  ASSERT_TRUE(Until([] { return PhoneWindow() == nullptr; }, 30));

  // The prepaid card: sent with kind 0, the window goes; the server says too fast.
  ClickOn(choice.CardButton);
  ASSERT_TRUE(Until([] { return PointCardWindow() && PointCardWindow()->Visible; }, 30));
  TypeInto(PointCardWindow()->CardEditor, "5555555555");
  TypeInto(PointCardWindow()->PasswordEditor, "pppppppppp");
  ClickOn(PointCardWindow()->OKButton);
  ASSERT_TRUE(Until([&] { return Logged("prepaid card 5555555555 of kind 0"); }));
  ASSERT_TRUE(Until([&] { return Boxed("操作太快"); }));
  EXPECT_EQ(PointCardWindow(), nullptr);
  CloseBox();
  ClickOn(choice.CloseBox);
  ASSERT_TRUE(Until([&] { return !choice.Visible; }, 30));
}

// The demo player's way (100 points, no top-up permission): the second money button's
// menu shows the balance; a card number typed into its field shows alone on the
// field's frame; the card taken raises the balance drawn at its place to 200.
TEST_F(TopUpRoad, TheDemoPlayersCardShowsAsTypedAndRaisesTheBalanceItShows) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  ClickOn(wb_MoneyButtons[1]);
  ASSERT_TRUE(Until([] { return TopUpMenu() && TopUpMenu()->Visible; }, 30));
  Twb_MonthCardForm& menu = *TopUpMenu();
  // The pointer rests on the window's empty top right, away from what is probed.
  const auto look = [&] {
    MoveTo(menu.Left + 480, menu.Top + 40);
    Frames(1);
  };
  const auto balance = [&](const std::string& text) { return ProbeText(menu.Left + 190, menu.Top + 260, text, 0x07FF); };
  look();
  EXPECT_TRUE(balance("点数:100").Shown());

  // The typed number, in the field's yellow, is all the yellow on the field's frame:
  // nothing of the frame's own is drawn under or beside it.
  TypeInto(menu.CardEditor, "1234567890");
  look();
  const Twb_Editor& field = *menu.CardEditor;
  const TPoint at = field.ParentOrigin(), frame = field.ScreenOrigin();
  // The caret's column stays out: it blinks right after the text.
  const int caret = at.X + field.TextStartX + 10 * field.CellWidth;
  const TBackBufferProbe typed = ProbeText(at.X + field.TextStartX, at.Y + field.CaretY, "1234567890", 0xFFE0,
                                     TRect{frame.X - 10, frame.Y, caret, frame.Y + 32});
  EXPECT_TRUE(typed.Shown()) << typed.Missing << " of " << typed.Glyph;
  EXPECT_EQ(typed.Stray, 0);
  const TBackBufferProbe after = ProbeText(0, 0, "", 0xFFE0, TRect{caret + 1, frame.Y, frame.X + 150, frame.Y + 32});
  EXPECT_EQ(after.Stray, 0) << "nothing written on the field past the text";

  TypeInto(menu.PasswordEditor, "abcdefghij");
  ClickOn(menu.OKButton);
  ASSERT_TRUE(Until([&] { return Boxed("卡片<1234567890>充值完成！共充值了100点"); }));
  CloseBox();
  ASSERT_TRUE(Until([] { return wb_Role1->FCredit == 200u; }));
  look();
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_TOPUP");
  EXPECT_TRUE(balance("点数:200").Shown());
  EXPECT_FALSE(balance("点数:100").Shown());
  // The mall's game points rose with it.
  EXPECT_EQ(wb_Role1->FRemainingPoints, 200u);
  ClickOn(menu.CancelButton);
  ASSERT_TRUE(Until([&] { return !menu.Visible; }, 30));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(TopUpRoad, TheAssistantsBatchSendsEachCardAfterTheAnswerToTheOneBefore) {
  Enter();
  Key(VK_F12);
  ASSERT_TRUE(Until([] { return Form3 && Form3->Visible; }, 30));
  const TPoint menu = Form3->N1->ScreenOrigin();
  MoveTo(menu.X + 4, menu.Y + 4);
  ASSERT_TRUE(Until([] { return Form3->N3->Visible; }, 30));
  ClickOn(Form3->N3);
  ASSERT_TRUE(Until([] { return Form4 && Form4->Visible; }, 30));
  TForm4& batch = *Form4;

  ClickOn(batch.Memo1);
  Type("1111111111 aaaaaaaaaa");
  Key(VK_RETURN);
  Type("1111111111 cccccccccc");
  Key(VK_RETURN);
  Type("2222222222 bbbbbbbbbb");
  ClickOn(batch.Button1);
  EXPECT_FALSE(batch.Button1->Enabled);
  ASSERT_TRUE(Until([&] {
    return std::find(batch.FResultLines.begin(), batch.FResultLines.end(), "冲卡完毕！") != batch.FResultLines.end();
  }));
  // The first card went twice (too fast, then taken), the copy never, the second once.
  EXPECT_EQ(LoggedCount("prepaid card 1111111111 of kind 1"), 2);
  EXPECT_EQ(LoggedCount("prepaid card 2222222222 of kind 1"), 1);
  EXPECT_EQ(batch.FResultLines,
            (std::vector<std::string>{"冲卡开始", "1111111111 成功", "2222222222 成功", "冲卡完毕！"}));
  EXPECT_FALSE(wb_MessageForm->Visible) << "the batch's answers show no box";
  Frames(2);
  EXPECT_TRUE(batch.Button1->Enabled);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
