// The lotteries of message 151 as the stage receives them: the colour-ball prize
// window, king card and word trade, and the number lottery's purchases, draw news and claims.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "features/minigames/Lotteries.h"
#include "features/minigames/LotteryWords.h"
#include "features/minigames/TB_ChangeGiftForm.h"
#include "features/minigames/TB_ChangeWordForm.h"
#include "features/minigames/TB_LotteryAnim.h"
#include "features/minigames/TB_Num_Gift_Form.h"
#include "support/HostileBytes.h"
#include "ui/Label.h"
#include "ui/OKCancelForm.h"
#include "ui/kits/TB_Image.h"
#include "ui/kits/TB_ListBox.h"
#include "world/Role.h"
#include "features/minigames/MinigamesState.h"

namespace {

// Feeds hand-built message 151 payloads to the game stage and checks what each leaves behind:
// windows, notices, chat lines, requests sent and the shared lottery state. A test joins a sub
// code to little fields, dispatches them as one message, then reads the result from the session's
// window slots, from Lotteries() or from the role. The lottery state and the trade-mode flag
// FCardExchange outlive a single message, so later messages in a test depend on earlier ones, and
// both are reset around each test. The last test replays samples of the sub codes cut short and
// altered, and asks only that nothing is thrown and the stage stays the same.
struct LotteryMessages : OthersFixture {
  void SetUp() override {
    OthersFixture::SetUp();
    ResetLotteries();
    // The flag is a static member, so a value left by one test would reach the next; at 1 it sends
    // the counts of sub code 11 to the trade window instead of the prize window.
    Twb_Role::FCardExchange = 0;
    // The trade tests use 20001 as the partner; the name given here is the one they expect in the
    // prompt and over the partner's side.
    OnMap(20001, "店小二");
  }
  void TearDown() override {
    ResetLotteries();
    Twb_Role::FCardExchange = 0;
    OthersFixture::TearDown();
  }
  void Lottery(uint8_t sub, const std::string& rest = "") { Dispatch(151, U8(sub) + rest); }
  // Reading also empties the list, so each comparison covers only the notices raised since the
  // last call.
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> n = Notices();
    wb_NoteForm->FMessages.clear();
    return n;
  }
  std::vector<std::string> TakeChat() {
    std::vector<std::string> c = Chat();
    wb_NoteForm->FChatLines.clear();
    return c;
  }
  // A drawn result for sub code 37: kind 4, the issue, six numbers and last the special number,
  // here 9.
  static std::string Draw(uint16_t issue) {
    return U8(4) + U16(issue) + std::string{3, 8, 15, 22, 30, 41, 9};
  }
  // Option 91 decides how a draw is shown: at 0 as chat lines, at 1 as the animated show.
  void Effects(uint8_t on) { settings.FOptions[91] = on; }
};

TEST_F(LotteryMessages, TheWordTradeEndsWithItsResult) {
  struct TCase {
    uint8_t Result;
    std::vector<std::string> Notices;
  };
  // Result 1 is a completed trade, 0 and 2 both read as cancelled, and 3 stands for an unknown
  // result, which gives no notice but still closes the window.
  const TCase cases[] = {{1, {"交易成功"}}, {0, {"交易取消"}}, {2, {"交易取消"}}, {3, {}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Result));
    // The partner's answer 1 accepts: it opens the trade window and sends the two-byte request
    // checked below.
    Lottery(16, U32(20001) + U8(1));
    ASSERT_NE(SessionSlot(&TMinigamesState::wb_ChangeWordForm), nullptr);
    EXPECT_EQ(SessionSlot(&TMinigamesState::wb_ChangeWordForm)->FSides[1].Name->Caption, "店小二");
    EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xA2\x01", 2)});
    Lottery(19, U8(c.Result));
    EXPECT_EQ(SessionSlot(&TMinigamesState::wb_ChangeWordForm), nullptr);
    EXPECT_EQ(TakeNotices(), c.Notices);
  }
  // Closing the trade window does not clear the trade mode; it is still on after the last round.
  EXPECT_EQ(Twb_Role::FCardExchange, 1);
}

TEST_F(LotteryMessages, TheTradeCarriesThePartnersOfferAndConfirmations) {
  Lottery(18);  // no trade open: nothing
  Lottery(20, U32(20001));
  EXPECT_TRUE(TakeNotices().empty());
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_ChangeWordForm), nullptr);
  // The partner's offer opens the window; unknown words and a short tail are skipped.
  Lottery(17, U8(3) + U16(40) + U8(17) + U16(2) + U8(0) + U16(4) + U8(23) + U16(4) + U8(5));
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_ChangeWordForm), nullptr);
  TB_ChangeWordForm& w = *SessionSlot(&TMinigamesState::wb_ChangeWordForm);
  EXPECT_TRUE(w.Visible);
  // Rows count from zero and words from one, so word 3 is row 2 and word 17 is row 16.
  const auto row = [&](int i) { return w.FSides[1].List->GetItem(i).Text; };
  EXPECT_EQ(row(2), lottery_words::WordText(3) + "x 40");
  EXPECT_EQ(row(16), "爪x 2");
  // A new offer resets the rows first.
  Lottery(17, U8(5) + U16(1));
  // Word 3 is absent from the second offer, so its row falls from 40 back to 0 instead of keeping
  // the old count.
  EXPECT_EQ(row(2), lottery_words::WordText(3) + "x 0");
  EXPECT_EQ(row(4), lottery_words::WordText(5) + "x 1");
  Lottery(22, U32(777));
  EXPECT_EQ(w.FSides[1].Money->Caption, "777");
  // Sub code 20 names who confirmed: the own id marks side 0, the partner's id marks side 1 and
  // also raises a notice.
  Lottery(20, U32(kOwn));
  EXPECT_TRUE(TakeNotices().empty());  // the own confirmation: no notice
  EXPECT_EQ(w.FSides[0].ConfirmButton->SourceRect.Left, 70);
  Lottery(20, U32(20001));
  EXPECT_EQ(w.FSides[1].ConfirmButton->SourceRect.Left, 70);
  // Sub code 18 carries no id and marks the partner's side as having confirmed a second time.
  Lottery(18);
  EXPECT_EQ(w.FSides[1].TradeButton->SourceRect.Left, 70);
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"对方已经确认了", "对方已经再度确认了"}));
}

TEST_F(LotteryMessages, AnExchangeRequestAsksAndTheAnswerSendsIt) {
  Lottery(15, U32(30000));  // nobody on the map
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  Lottery(15, U32(20001));
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "店小二想与你换彩球卡，是否同意？");
  wb_OKCancelForm->OK();
  // The answer echoes the asker's id in little-endian order, 20001 being 0x4E21 and so 21 4E 00
  // 00, followed by 1 for yes; a second request follows it.
  EXPECT_EQ(Sent(), (std::vector<std::string>{std::string("\xA2\x05\x21\x4E\x00\x00\x01", 7), std::string("\xA2\x01", 2)}));
  // The counts of the trade mode open the window, headed by the asker's name.
  Lottery(11, U8(3) + U16(4));
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_ChangeWordForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TMinigamesState::wb_ChangeWordForm)->Visible);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_ChangeWordForm)->FSides[1].Name->Caption, "店小二");
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_ChangeWordForm)->FOwned[2], 4);
  // Answer 2 is a refusal, which is told in a notice, unlike answer 1.
  Lottery(16, U32(20001) + U8(2));
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"拒绝与你换彩球卡"});
}

TEST_F(LotteryMessages, TheCountsFillThePrizeWindowAndTheTopUpsAddBalls) {
  // The counts come as pairs of a word and a 16-bit number: five balls of word 2 land in
  // FOwned[1].
  Lottery(11, U8(2) + U16(5) + U8(18) + U16(1));
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_ChangeGiftForm), nullptr);
  TB_ChangeGiftForm& w = *SessionSlot(&TMinigamesState::wb_ChangeGiftForm);
  EXPECT_TRUE(w.Visible);
  EXPECT_EQ(w.FOwned[1], 5);
  // A successful top-up adds one ball of the named word, taking word 17 from none to 1.
  Lottery(12, U8(1) + U8(17));
  EXPECT_EQ(w.FOwned[16], 1);
  // Word 19 lies past the last one, so it neither opens the choice window nor raises a notice;
  // word 18 is the king card and opens it.
  Lottery(12, U8(1) + U8(19));
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_ChooseWordForm), nullptr);
  Lottery(12, U8(1) + U8(18));
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_ChooseWordForm), nullptr);
  Lottery(12, U8(2));
  Lottery(14, U8(1));
  Lottery(14, U8(2));
  // Only four of the six messages speak: the top-up of word 17, the failed top-up, and the two
  // prize results.
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"储值成功，您得到一个「爪」", "彩球卡储值失败", "兑奖成功", "兑奖失败"}));
  // In trade mode the counts go to the trade window and leave the prize window's.
  Twb_Role::FCardExchange = 1;
  Lottery(11, U8(2) + U16(9));
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_ChangeWordForm), nullptr);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_ChangeWordForm)->FOwned[1], 9);
  EXPECT_EQ(w.FOwned[1], 5);
}

TEST_F(LotteryMessages, PurchasesCountGroupsAndSetThePoints) {
  // The number of groups is taken from the leading field, not from the groups that follow: one
  // group of six is sent here, yet the count becomes 3.
  Lottery(31, U16(3) + U32(880) + std::string{1, 2, 3, 4, 5, 6});
  Lottery(32, U16(2) + U32(870) + U16(0) + std::string{7, 8, 9, 10, 11, 12} + std::string{13, 14, 15, 16, 17, 18});
  Lottery(34, U8(2) + U32(860));
  ASSERT_TRUE(Lotteries().Purchase.has_value());
  EXPECT_EQ(Lotteries().Purchase->PlayerPicks, 3);
  EXPECT_EQ(Lotteries().Purchase->ComputerPicks, 2);
  // The points come from the last message, so a failed purchase still sets them.
  EXPECT_EQ(wb_Role1->FMoney, 860u);
  // A successful purchase gives two notices, the success and the group count; the failed one gives
  // a single notice.
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"购买玩家选号成功", "您的玩家选号已有3组", "购买电脑选号成功",
                                                    "您的电脑选号已有2组", "购买聪明包牌失败"}));
}

TEST_F(LotteryMessages, ADrawOfAnotherIssueIsAnnouncedAndLeavesTheWindowsOpen) {
  Effects(0);
  // Kind 1 names the current issue, 12, against which the later draws are compared.
  Lottery(37, U8(1) + U16(12));
  // A results reply for no window makes it, hidden, asking for the three drawn issues.
  Lottery(36, U16(0) + U16(0));
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_Num_Gift_Form), nullptr);
  EXPECT_FALSE(SessionSlot(&TMinigamesState::wb_Num_Gift_Form)->Visible);
  // The request holds a first and a last issue, 9 and 11: the three before the current 12.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xA2\x1A\x09\x00\x0B\x00", 6)});
  Lottery(37, Draw(11));
  EXPECT_EQ(TakeChat(), (std::vector<std::string>{"乐透讯息:第11期乐透彩开奖结果", "3,8,15,22,30,41,特别号:9"}));
  EXPECT_FALSE(Lotteries().Purchase->Drawn);
  EXPECT_FALSE(Lotteries().Purchase->Released);
  EXPECT_NE(SessionSlot(&TMinigamesState::wb_Num_Gift_Form), nullptr);
  // The window's own issue is drawn: the results close and the purchase is let go;
  // the window a reply made held no effect of the scene to end.
  const int32_t effects = wb_SceneCtrl->FEffectCount;
  Lottery(37, Draw(12));
  EXPECT_EQ(TakeChat().size(), 2u);
  EXPECT_TRUE(Lotteries().Purchase->Drawn);
  EXPECT_TRUE(Lotteries().Purchase->Released);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_Num_Gift_Form), nullptr);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_LotteryAnim), nullptr);
  EXPECT_EQ(wb_SceneCtrl->FEffectCount, effects);
  // Kind 2 only announces a coming draw, in one chat line and without numbers.
  Lottery(37, U8(2) + U16(13));
  EXPECT_EQ(TakeChat(), std::vector<std::string>{"乐透讯息:第13期乐透彩即将开奖"});
}

TEST_F(LotteryMessages, WithEffectsOnTheDrawPlaysAndAsksForTheIssue) {
  Effects(1);
  Lottery(37, Draw(12));
  // The show replaces the chat lines, so the numbers are not given away before it plays them.
  EXPECT_TRUE(TakeChat().empty());
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_LotteryAnim), nullptr);
  EXPECT_TRUE(SessionSlot(&TMinigamesState::wb_LotteryAnim)->Visible);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_LotteryAnim)->FIssue, 12);
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_LotteryAnim)->FNumbers[6], 9);
  // The request asks for the picks of the drawn issue, 12, sent as 0C 00.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\xA2\x1B\x0C\x00", 4)});
  // With the show up, the player's picks go to the panel beside it, without winnings.
  Lottery(38, U16(12) + U8(1) + U16(1) + std::string{1, 8, 15, 23, 30, 49} + std::string(32, '\x01'));
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_DataForm), nullptr);
  ASSERT_EQ(SessionSlot(&TMinigamesState::wb_DataForm)->FList->Count, 3);
  // The panel pads each number to two digits, so 1 and 8 read 01 and 08.
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_DataForm)->FList->GetItem(1).Text, "01,08,15,23,30,49");
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_Num_Gift_Form), nullptr);
  // A second draw starts a fresh show and panel.
  TB_LotteryAnim* first = SessionSlot(&TMinigamesState::wb_LotteryAnim);
  Lottery(37, Draw(13));
  EXPECT_NE(SessionSlot(&TMinigamesState::wb_LotteryAnim), first);
  // The panel is empty again because no picks for issue 13 have arrived yet.
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_DataForm)->FList->Count, 0);
}

TEST_F(LotteryMessages, ClaimsNameEachKnownKind) {
  std::string records;
  // Each record is a kind byte and 32 further bytes. Three records give only two claim notices, so
  // a kind without a name is passed over in silence.
  for (uint8_t kind : {1, 6, 5}) records += U8(kind) + std::string(32, '\0');
  Lottery(39, U16(0) + U32(0) + records);
  Lottery(40, U16(27));
  EXPECT_EQ(TakeNotices(),
            (std::vector<std::string>{"自选号码兑奖成功", "组合包牌兑奖成功", "第27期的奖已经兑过了"}));
  // A tail too short for a result must not create the results window.
  Lottery(41, U16(0) + "short");
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_Num_Gift_Form), nullptr);
  Lottery(42, U32(1) + U32(2) + U32(3) + U32(4));
  ASSERT_TRUE(Lotteries().LottoValues.has_value());
  EXPECT_EQ((*Lotteries().LottoValues)[3], 4u);
}

TEST_F(LotteryMessages, EverySubCodeCutAnywhereIsHarmless) {
  const std::vector<std::string> samples = {
      U8(11) + "x",        U8(12) + U8(1) + U8(5), U8(14) + U8(1),     U8(15) + U32(20001),
      U8(16) + U32(20001) + U8(1), U8(17) + U8(3) + U16(4) + U8(0), U8(18),    U8(19) + U8(1),
      U8(20) + U32(20001), U8(22) + U32(5),       U8(31) + U16(1) + U32(5) + "abcdef",
      U8(32) + U16(1) + U32(5) + U16(0) + "abcdef", U8(35) + U8(1) + U32(5), U8(36) + U16(1) + U16(2) + "t",
      U8(37) + Draw(3),    U8(37) + U8(5) + U8(1), U8(38) + U16(1) + U8(1) + U16(1) + "t",
      U8(39) + U16(0) + U32(0) + U8(1) + std::string(32, 'a'), U8(40) + U16(1), U8(41) + U16(1) + "t",
      U8(42) + U32(1) + U32(2) + U32(3) + U32(4), U8(41) + U16(1) + std::string(56, '\x01'),
      U8(38) + U16(1) + U8(6) + U16(0) + std::string(190, 'n'), U8(38) + U16(1) + U8(5) + U16(1) + std::string(130, '\x07'),
      U8(36) + U16(0) + U16(3) + std::string(117, '\x02'),
  };
  // Every prefix is sent, from length 0, which lacks even the sub code, up to the whole message.
  // Nothing is reset in between, so later cuts meet whatever windows and state the earlier ones
  // left.
  for (const std::string& s : samples)
    for (size_t n = 0; n <= s.size(); ++n) {
      // The samples already begin with their sub code, so they go straight to Dispatch rather than
      // through Lottery.
      EXPECT_NO_THROW(Dispatch(151, s.substr(0, n)));
      ASSERT_EQ(Ctrl().FStage, 3);
    }
  THostileBytes rng(151);
  for (int i = 0; i < 1000; ++i) {
    // Altered samples reach combinations that plain cutting cannot, such as a full-length message
    // with wrong field values.
    EXPECT_NO_THROW(Dispatch(151, rng.Mutate(samples[rng.Below(samples.size())])));
    ASSERT_EQ(Ctrl().FStage, 3);
  }
}

}  // namespace
