// The top-up in game on a manual clock: the card fields, the menu's lines and pages
// with their permission bits, the refresh throttle shared by two windows, the payment
// addresses by band, the QR picture against the encoder's own matrix, the payment
// picture files written, read back and gone, and the batch window's list and answers.
#include <gtest/gtest.h>
#include <qrencode.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/pictures/Bitmap24.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/mall/QRcodeManager.h"
#include "features/mall/PlayAssistantWidgets.h"
#include "features/mall/QrPicture.h"
#include "features/mall/topup/BatchTopUpForm.h"
#include "features/mall/topup/MonthCardForm.h"
#include "features/mall/topup/RechargeForms.h"
#include "features/mall/topup/TopUpRules.h"
#include "features/mall/topup/TopUpState.h"
#include "fixtures/TopUpFixtures.h"
#include "net/Commute.h"
#include "support/FakeKeys.h"
#include "support/Headless.h"
#include "support/OwnSender.h"
#include "support/SentBytes.h"
#include "support/TempFolder.h"
#include "ui/Editor.h"
#include "ui/PasswdEditor.h"
#include "ui/cs_GeneralMemo.h"
#include "world/Role.h"

namespace {

using sender_test::Hex;

// ---- Rules ----

TEST(TopUpRules, CardFieldsAreTenToTwentyBytesEach) {
  const std::string nine(9, '1'), ten(10, '1'), twenty(20, '1'), more(21, '1');
  EXPECT_FALSE(CardFieldsValid(nine, ten));
  EXPECT_FALSE(CardFieldsValid(ten, nine));
  EXPECT_TRUE(CardFieldsValid(ten, ten));
  EXPECT_TRUE(CardFieldsValid(twenty, twenty));
  EXPECT_FALSE(CardFieldsValid(more, ten));
  EXPECT_FALSE(CardFieldsValid(ten, more));
}

TEST(TopUpRules, MenuLinesTheirPointsRectanglesAndCaptions) {
  struct TCase {
    int Line;
    TPoint Point;
    int Height;
    std::string Caption;
  } cases[] = {
      {1, {170, 76}, 16, "ATM购点"},
      {2, {170, 92}, 16, "新手看这边"},
      {3, {170, 108}, 16, "ATM订单查询"},
      {4, {170, 166}, 32, "MyCard线上购卡   "},  // up to its first space, then two more
      {5, {170, 200}, 16, "海外地区购卡"},
  };
  for (const TCase& c : cases) {
    EXPECT_EQ(TopUpMenuPoint(c.Line), c.Point) << c.Line;
    EXPECT_EQ(TopUpMenuRect(c.Line).Height(), c.Height) << c.Line;
    EXPECT_EQ(TopUpMenuRect(c.Line).Width(), 180) << c.Line;
    EXPECT_EQ(TopUpPageCaption(c.Line), c.Caption) << c.Line;
  }
  // 20 pixels below line 4's point is still line 4; between the lines nothing.
  EXPECT_EQ(TopUpMenuLineAt(175, 186), 4);
  EXPECT_EQ(TopUpMenuLineAt(175, 198), -1);
  EXPECT_EQ(TopUpMenuLineAt(175, 200), 5);
  EXPECT_EQ(TopUpMenuLineAt(169, 76), -1);
  EXPECT_EQ(TopUpMenuLineAt(349, 91), 1);
}

TEST(TopUpRules, PaymentAddressesByBand) {
  struct TCase {
    int32_t Group;
    std::string Alipay, WeChat;
  } cases[] = {
      {150, "h/Pay/index/index/gsid/150/user/ab00000123", "h/Pay/Index/windex/gsid/150/user/ab00000123"},
      {1, "h/JsPay/index/index/gsid/1/user/ab00000123", "h/JsPay/Index/windex/gsid/1/user/ab00000123"},
      {300, "h/Jxpay/index/index/gsid/300/user/ab00000123", "h/Jxpay/Index/windex/gsid/300/user/ab00000123"},
      {0, "h/Pay/index/index/gsid/0/user/ab00000123", "h/Pay/Index/windex/gsid/0/user/ab00000123"},
      {401, "h/Pay/index/index/gsid/401/user/ab00000123", "h/Pay/Index/windex/gsid/401/user/ab00000123"},
      {301, "", ""},
      {400, "", ""},
  };
  for (const TCase& c : cases) {
    const TPaymentAddresses a = PaymentAddresses("h", c.Group, "ab00000123");
    EXPECT_EQ(a.Alipay, c.Alipay) << c.Group;
    EXPECT_EQ(a.WeChat, c.WeChat) << c.Group;
  }
}

TEST(TopUpRules, AnAccountNeverLeadsAPictureFileOutOfItsFolder) {
  EXPECT_EQ(AccountForFileName("ab123"), "ab123");
  EXPECT_EQ(AccountForFileName("..\\..\\setting\\x"), "settingx");
  EXPECT_EQ(AccountForFileName("a/../b"), "ab");
  EXPECT_EQ(AccountForFileName("a.b"), "a.b");
}

TEST(TopUpRules, BatchLinesSkipDuplicatesShortFieldsAndMissingPasswords) {
  const std::vector<TBatchCard> cards = ParseBatchCards({"1234567890 abcdefghij", "1234567890 zzzzzzzzzz",
                                                         "12345 abcdefghij", "9999999999", "8888888888  abcdefghij",
                                                         "7777777777 abcdefghij extra"});
  ASSERT_EQ(cards.size(), 2u);
  EXPECT_EQ(cards[0].Card, "1234567890");
  EXPECT_EQ(cards[0].Password, "abcdefghij");
  // Fields split at single spaces: the second field of a double space is empty.
  EXPECT_EQ(cards[1].Card, "7777777777");
  std::vector<std::string> many;
  for (int i = 0; i < 60; ++i) many.push_back(std::to_string(1000000000 + i) + " abcdefghij");
  EXPECT_EQ(ParseBatchCards(many).size(), kBatchMaxCards);
}

TEST(TopUpRules, TheSettingsFileAndThePagesItLeadsTo) {
  TTempFolder folder;
  folder.Put("TopUp.ini", DemoTopUpIni());
  const TTopUpSettings s = ReadTopUpSettings(folder.Client("TopUp.ini"));
  EXPECT_EQ(TopUpPageAddress(s, 1), "http://atm.example.invalid/atm/");
  EXPECT_EQ(TopUpPageAddress(s, 3), "http://atm.example.invalid/atm/esun_atm4.asp");
  EXPECT_EQ(TopUpPageAddress(s, 4), "https://card.example.invalid/MyCardMicropayment/MyCardAgreement.aspx?gameid=demo");
  // A missing file: no host, no address, nothing opens.
  const TTopUpSettings none = ReadTopUpSettings(folder.Client("none.ini"));
  for (int line = 1; line <= 5; ++line) EXPECT_EQ(TopUpPageAddress(none, line), "") << line;
}

// ---- The QR picture ----

TEST(QrPicture, TheBitmapHoldsTheEncodersModulesWithAQuietZone) {
  TTempFolder folder;
  // 39 bytes: version 3 at level L, 29 modules.
  const std::string text = "http://pay.example.invalid/Pay/index/ab";
  ASSERT_EQ(text.size(), 39u);
  ASSERT_TRUE(WriteQrPicture(text, folder.Client("qr.bmp"), TQrWriteSettings{}, true));
  std::unique_ptr<QRcode, void (*)(QRcode*)> code(QRcode_encodeString(text.c_str(), 1, QR_ECLEVEL_L, QR_MODE_8, 1),
                                                 QRcode_free);
  ASSERT_TRUE(code);
  ASSERT_EQ(code->width, 29);
  const std::optional<TBitmap24> bmp = DecodeBmp24(folder.Get("qr.bmp"));
  ASSERT_TRUE(bmp);
  ASSERT_EQ(bmp->Width, 132);
  ASSERT_EQ(bmp->Height, 132);
  for (int y = 0; y < 132; ++y)
    for (int x = 0; x < 132; ++x) {
      const int mx = x / 4 - 2, my = y / 4 - 2;
      const bool dark = mx >= 0 && my >= 0 && mx < 29 && my < 29 && (code->data[my * 29 + mx] & 1) != 0;
      const uint8_t* p = bmp->PixelAt(x, y);
      ASSERT_EQ(p[0], dark ? 0 : 255) << x << "," << y;
      ASSERT_EQ(p[1], p[0]);
      ASSERT_EQ(p[2], p[0]);
    }
}

TEST(QrPicture, ASeriesWritesNumberedMembersBeforeTheSuffix) {
  TTempFolder folder;
  TQrWriteSettings series;
  series.Series = true;
  ASSERT_TRUE(WriteQrPicture(std::string(40, 'a'), folder.Client("pay.BMP"), series, true));
  EXPECT_TRUE(folder.Exists("pay-01.BMP"));
  EXPECT_TRUE(folder.Exists("pay-02.BMP"));
  EXPECT_FALSE(folder.Exists("pay.BMP"));
}

// ---- The windows ----

struct TopUp : THeadlessTest {
  TTempFolder Folder;
  Twb_Commute Commute;
  TOwnSender Sender;
  sender_test::TFakeKeys Keys;
  Twb_Role Role;
  TTopUpShared Shared;
  std::vector<std::string> Notices;

  void SetUp() override {
    THeadlessTest::SetUp();
    wb_Commute = &Commute;
    wb_MsgSender = Sender.get();
    Sender.SetCheckKeys(&Keys);
    wb_Role1 = &Role;
    wb_TopUp = &Shared;
    Shared.Settings.AtmHost = "http://atm";
    Shared.Settings.AtmFolder = "f";
    Shared.Settings.CardHost = "http://card";
    SetNoticeSink({[this](const std::string& text, int) { Notices.push_back(text); }, {}});
  }
  void TearDown() override {
    SetNoticeSink({});
    wb_TopUp = nullptr;
    wb_Role1 = nullptr;
    wb_MsgSender = nullptr;
    wb_Commute = nullptr;
    THeadlessTest::TearDown();
  }
  std::vector<std::string> Sent() { return sender_test::TakeQueued(Commute); }
};

TEST_F(TopUp, ConfirmSendsTenBytesRefusesNineAndEmptiesBoth) {
  Twb_MonthCardForm menu;
  menu.CardEditor->SetText("123456789");
  menu.PasswordEditor->SetText("abcdefghij");
  menu.Confirm();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(menu.CardEditor->Text, "");
  EXPECT_EQ(menu.PasswordEditor->Text, "");
  menu.CardEditor->SetText("1234567890");
  menu.PasswordEditor->SetText("abcdefghij");
  menu.Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex("C1 08 0A 00 '1234567890 0A 00 'abcdefghij 00")});
  EXPECT_EQ(menu.CardEditor->Text, "");
}

TEST_F(TopUp, OneRefreshInFiveSecondsFromEitherWindowAFreshWindowsFirstAtOnce) {
  Twb_MonthCardForm menu;
  menu.Refresh();
  EXPECT_EQ(Sent().size(), 1u);
  clock.Advance(3000);
  menu.Refresh();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Notices, std::vector<std::string>{"还未到刷新时间"});
  // The mobile window's first press goes at once and restarts the shared watch.
  Twb_PhoneRechargeForm phone;
  phone.Refresh();
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex("C1 05")});
  clock.Advance(3000);
  menu.Refresh();
  phone.Refresh();
  EXPECT_TRUE(Sent().empty());
  clock.Advance(2000);
  menu.Refresh();
  EXPECT_EQ(Sent().size(), 1u);
  EXPECT_EQ(Notices.size(), 3u);
}

TEST_F(TopUp, EachWayNeedsItsPermissionBits) {
  struct TCase {
    uint16_t Permissions;
    int Action;  // 0 ATM button, 1 card-brand button, 2 line 2, 3 line 4, 4 line 5
    std::string Notice;
    std::string Url;
  } cases[] = {
      {16, 0, "", "http://atm/f/"},
      {0, 0, "ATM 充值功能暂时未开放", ""},
      {16 | 32, 1, "", "http://card/MyCardMicropayment/MyCardAgreement.aspx?gameid="},
      {16, 1, "Mycard 充值功能暂时未开放", ""},
      // The card brand's pages need the ATM bit as well.
      {32, 1, "ATM 充值功能暂时未开放", ""},
      {32, 3, "ATM 充值功能暂时未开放", ""},
      {16, 3, "Mycard 充值功能暂时未开放", ""},
      {16, 2, "", "http://atm/f/index-06.htm"},
      // No home page is set: nothing opens, and nothing is said.
      {48, 4, "", ""},
  };
  for (const TCase& c : cases) {
    Shared.Permissions = c.Permissions;
    Notices.clear();
    const size_t opened = host.OpenedUrls().size();
    Twb_MonthCardForm menu;
    switch (c.Action) {
      case 0: menu.AtmButtonClick(); break;
      case 1: menu.CardBrandButtonClick(); break;
      default: {
        const TPoint p = TopUpMenuPoint(c.Action == 2 ? 2 : c.Action == 3 ? 4 : 5);
        menu.MouseDown({}, menu.Left + p.X + 5, menu.Top + p.Y + (c.Action == 3 ? 20 : 3));
      }
    }
    EXPECT_EQ(Notices, c.Notice.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.Notice})
        << c.Permissions << "/" << c.Action;
    if (c.Url.empty())
      EXPECT_EQ(host.OpenedUrls().size(), opened) << c.Permissions << "/" << c.Action;
    else
      EXPECT_EQ(host.OpenedUrls().back(), c.Url) << c.Permissions << "/" << c.Action;
  }
  // The mobile methods: bits 2 and 4.
  Shared.Permissions = 0;
  Notices.clear();
  Twb_SelectRechargeForm choice;
  choice.ChooseAlipay();
  choice.ChooseWeChat();
  EXPECT_EQ(Notices, (std::vector<std::string>{"支付宝充值功能暂时未开放", "微信充值功能暂时未开放"}));
}

TEST_F(TopUp, TheCardWindowRefusesWhileTheBatchWindowIsUpAndSendsKindZero) {
  TForm4 batch;
  Twb_UsePointCardForm card;
  card.CardEditor->SetText("1234567890");
  card.PasswordEditor->SetText("abcdefghij");
  batch.SetVisible(true);
  card.Confirm();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(card.CardEditor->Text, "1234567890");
  batch.SetVisible(false);
  card.Confirm();
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex("78 0A 00 '1234567890 0A 00 'abcdefghij 00")});
}

TEST_F(TopUp, TheBatchWaitsForEachAnswerResendsWhenTooFastAndStops) {
  TForm4 batch;
  const auto tick = [&](int frames) {
    for (int i = 0; i < frames; ++i) {
      wb_NowTime += 20;
      batch.Tick();
    }
  };
  batch.Memo1->SetText("1111111111 aaaaaaaaaa\r1111111111 bbbbbbbbbb\r22222 cccccccccc\r3333333333 dddddddddd\r");
  batch.Button1Click();
  EXPECT_FALSE(batch.Button1->Enabled);
  EXPECT_EQ(batch.FResultLines, std::vector<std::string>{"冲卡开始"});
  tick(14);
  EXPECT_TRUE(Sent().empty()) << "300 ms after the start";
  tick(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex("78 0A 00 '1111111111 0A 00 'aaaaaaaaaa 01")});
  EXPECT_TRUE(batch.IsWaiting());
  tick(50);
  EXPECT_TRUE(Sent().empty()) << "nothing more before the answer";
  // Too fast: the same card again after the next 300 ms, and no line.
  batch.ShowResult("1111111111", 8);
  batch.SetState(TForm4::kSending);
  tick(15);
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex("78 0A 00 '1111111111 0A 00 'aaaaaaaaaa 01")});
  batch.ShowResult("1111111111", 0);
  batch.SetState(TForm4::kSending);
  tick(15);
  EXPECT_EQ(Sent(), std::vector<std::string>{Hex("78 0A 00 '3333333333 0A 00 'dddddddddd 01")});
  batch.Button2Click();
  EXPECT_FALSE(batch.IsWaiting());
  tick(1);
  EXPECT_TRUE(batch.Button1->Enabled);
  EXPECT_EQ(batch.FResultLines, (std::vector<std::string>{"冲卡开始", "1111111111 成功", "冲卡中断！"}));
  // A new start with no valid line says so and leaves the start open.
  batch.Memo1->SetText("12345 678\r");
  batch.Button1Click();
  EXPECT_TRUE(batch.Button1->Enabled);
  EXPECT_EQ(batch.FResultLines, std::vector<std::string>{"无卡号信息"});
  tick(30);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(TopUp, PaymentPicturesAreWrittenReadBackAndTheirFilesGone) {
  TQRcodeManager qr;
  const std::string mainpic = Folder.Client("mainpic");
  EXPECT_FALSE(qr.BuildUrls(false, mainpic, "ab123", "", 150, "http://pay"));
  ASSERT_TRUE(qr.BuildUrls(true, mainpic, "ab123", "", 150, "http://pay"));
  EXPECT_EQ(qr.UserText(), "ab00000123");
  EXPECT_EQ(qr.Data(TQRcodeManager::kAlipay).Address, "http://pay/Pay/index/index/gsid/150/user/ab00000123");
  EXPECT_FALSE(qr.BuildPictures(false));
  EXPECT_FALSE(Folder.Exists("mainpic/ab123_Ali.bmp"));
  ASSERT_TRUE(qr.BuildPictures(true));
  ASSERT_TRUE(Folder.Exists("mainpic/ab123_Ali.bmp"));
  ASSERT_TRUE(Folder.Exists("mainpic/ab123_WeChat.bmp"));
  // One file missing: nothing loads, the other stays for the next try.
  std::filesystem::rename(Folder.Real("mainpic/ab123_WeChat.bmp"), Folder.Real("mainpic/aside.bmp"));
  EXPECT_FALSE(qr.LoadPictures());
  EXPECT_TRUE(Folder.Exists("mainpic/ab123_Ali.bmp"));
  std::filesystem::rename(Folder.Real("mainpic/aside.bmp"), Folder.Real("mainpic/ab123_WeChat.bmp"));
  ASSERT_TRUE(qr.LoadPictures());
  EXPECT_FALSE(Folder.Exists("mainpic/ab123_Ali.bmp"));
  EXPECT_FALSE(Folder.Exists("mainpic/ab123_WeChat.bmp"));
  TQRcodeData& ali = qr.Data(TQRcodeManager::kAlipay);
  EXPECT_EQ(ali.Width, ali.Height);
  EXPECT_EQ((ali.Width / 4 - 4 - 17) % 4, 0) << "a whole version's modules";
  // u32 width, u32 height, u32 byte count, then the pixels: the corner is white.
  ASSERT_EQ(ali.Stream.Size(), 12 + 2 * ali.Width * ali.Height);
  const uint8_t* m = ali.Stream.Memory();
  EXPECT_EQ(m[0] | m[1] << 8, ali.Width);
  EXPECT_EQ(m[8] | m[9] << 8 | m[10] << 16, 2 * ali.Width * ali.Height);
  EXPECT_EQ(m[12] | m[13] << 8, 0xFFFF);
  // The files of an account with path separators stay in the folder.
  ASSERT_TRUE(qr.BuildUrls(true, mainpic, "..\\..\\x", "", 150, "http://pay"));
  ASSERT_TRUE(qr.BuildPictures(true));
  EXPECT_TRUE(Folder.Exists("mainpic/x_Ali.bmp"));
}

}  // namespace
