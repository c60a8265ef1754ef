// The wedding and divorce answers of message 174 as the stage receives them: the
// fee, the spouse and partner names and the notices about known players.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "shell/MainForm.h"
#include "features/weddings/Invitations.h"
#include "features/weddings/Ozm_AskMarry.h"
#include "features/weddings/Ozm_BookWedding.h"
#include "features/weddings/Ozm_WedGift.h"
#include "shell/handlers/Introducer.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "features/weddings/WeddingsState.h"

namespace {

// Sends message 174 payloads, whose first byte picks the wedding action, and checks the resulting
// role fields, session windows, confirmation prompt, chat lines and outgoing requests. Windows
// live in session slots and outlast the message that opened them, so the order of messages within
// a test matters: an open window changes what the next message does. Players named in a payload
// are found by id, and Known registers the ones a test needs. TakeNotices returns the notices and
// empties the list, so each check covers only what happened since the previous one.
struct WeddingMessages : OthersFixture {
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> n = Notices();
    wb_NoteForm->FMessages.clear();
    return n;
  }
};

// The booking takes 2,000 off the money carried, leaving 0 when less is carried.
TEST_F(WeddingMessages, TheBookingFeeNeverTakesMoreThanIsCarried) {
  // The amounts lie on both sides of the fee: 2000 leaves exactly 0, and 1999 must also leave 0,
  // since an unsigned subtraction would wrap to a huge sum.
  const std::pair<uint32_t, uint32_t> cases[] = {{5000, 3000}, {2000, 0}, {1999, 0}, {0, 0}};
  for (auto [before, after] : cases) {
    // A booking charges nothing while the gift window is open, so the window left by the previous
    // case has to be closed first. If closing it asks for confirmation, the next line accepts.
    if (SessionSlot(&TWeddingsState::wb_WedGift)) SessionSlot(&TWeddingsState::wb_WedGift)->CancelClick();
    if (wb_OKCancelForm->Visible) wb_OKCancelForm->OK();
    // Removes whatever the closing above reported, so only the booking's own notices are compared.
    wb_NoteForm->FMessages.clear();
    wb_Role1->FMoney = before;
    Dispatch(174, U8(2) + U16(1));
    EXPECT_EQ(wb_Role1->FMoney, after) << before;
    EXPECT_EQ(TakeNotices(),
              (std::vector<std::string>{"预约成功", "请提供三样礼品给婚礼当天的来宾抽奖(身上有喜帖才能抽奖)"}));
  }
  wb_Role1->FMoney = 5000;
  // A result word of 0 means the booking failed: the money stays and a single notice is given.
  Dispatch(174, U8(2) + U16(0));
  EXPECT_EQ(wb_Role1->FMoney, 5000u);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"预约失败"});
  // The gift window the last booking opened is still there: no second fee.
  ASSERT_NE(SessionSlot(&TWeddingsState::wb_WedGift), nullptr);
  // Mode 1 is the window opened by a booking; sub-code 9 opens the same window in mode 2.
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_WedGift)->FMode, 1);
  Dispatch(174, U8(2) + U16(1));
  EXPECT_EQ(wb_Role1->FMoney, 5000u);
  // Only the success notice appears. The request to provide gifts goes with opening the window,
  // which did not happen again.
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"预约成功"});
}

// A new invitation list fills the open window; without one a failure is told.
TEST_F(WeddingMessages, InvitationListsReuseTheOpenWindow) {
  // The payload is a flag, a length byte and a name. With flag 0 and no window open there is
  // nothing to add the name to, so it becomes a notice.
  Dispatch(174, U8(4) + U8(0) + U8(1) + "x");
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"发送喜帖失败"});
  Dispatch(174, U8(4) + U8(1) + U8(5) + "first");
  TOzm_RcvInvit* const window = SessionSlot(&TWeddingsState::wb_RcvInvit);
  // With the window open, flag 0 appends the name and marks it as failed instead of giving a
  // notice.
  Dispatch(174, U8(4) + U8(0) + U8(4) + "more");
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->FNames, (std::vector<std::string>{"first", "more"}));
  EXPECT_EQ(window->FResults, (std::vector<std::string>{"成功", "失败"}));
  // Flag 1 starts the list afresh: "first" and "more" are gone, while the window object stays the
  // same.
  Dispatch(174, U8(4) + U8(1) + U8(6) + "second");
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_RcvInvit), window);
  EXPECT_EQ(window->FNames, std::vector<std::string>{"second"});
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(WeddingMessages, WindowsOpenOnceWithTheirTexts) {
  Known(20001, "阿牛");
  Dispatch(174, U8(1) + U32(96 * 3));
  // The grid is already open, so this second opener is ignored: the mode stays 1 and the base
  // stays 96 * 3, not 96 * 5.
  Dispatch(174, U8(16) + U32(96 * 5));
  ASSERT_NE(SessionSlot(&TWeddingsState::wb_BookWedding), nullptr);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_BookWedding)->FMode, 1);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_BookWedding)->FBase, 96u * 3);
  Dispatch(174, U8(9) + std::string(15, '\0'));
  ASSERT_NE(SessionSlot(&TWeddingsState::wb_WedGift), nullptr);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_WedGift)->FMode, 2);
  Dispatch(174, U8(10) + U32(30) + U8(4) + "Host");
  // A second card does not replace the one being read, so the host is still the first.
  Dispatch(174, U8(10) + U32(60) + U8(4) + "Next");
  ASSERT_NE(SessionSlot(&TWeddingsState::wb_ReadInvit), nullptr);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_ReadInvit)->FRecord.Host, "Host");
  Dispatch(174, U8(5) + U32(20001));
  ASSERT_NE(SessionSlot(&TWeddingsState::wb_AskMarry), nullptr);
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_AskMarry)->FProposer, 20001u);
  // The proposer's name comes from the known player 20001, and the own name opens the question.
  EXPECT_EQ(SessionSlot(&TWeddingsState::wb_AskMarry)->FQuestion, wb_Role1->GetName() + "，你愿意和阿牛白头偕老，不离不弃，携手共渡一辈子吗？");
}

TEST_F(WeddingMessages, DivorceAndVowQuestionsOnlyForKnownPlayers) {
  Dispatch(174, U8(11) + U32(30000));
  Dispatch(174, U8(17) + U32(30000));
  // Neither question is shown for id 30000, which belongs to no known player.
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  Known(20001, "阿牛");
  Dispatch(174, U8(11) + U32(20001));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "阿牛提出离婚的要求，你答应吗？");
  // The form keeps the asker's id in its tag, and the answer sent below carries the same id.
  EXPECT_EQ(wb_OKCancelForm->IntTag, 20001);
  // Refused: the answer names the asker with 2.
  Sent();
  wb_OKCancelForm->Cancel();
  // 20001 is 0x4E21, sent little-endian as 21 4E 00 00 and followed by the 2 for a refusal. The
  // explicit length 7 is needed because the literal contains zero bytes.
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x8A\x0C\x21\x4E\x00\x00\x02", 7)});
  Dispatch(174, U8(17) + U32(20001));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "你是否肯为了爱你眼前的人而死？");
  // The vow's answer has no request: nothing goes out.
  Sent();
  wb_OKCancelForm->OK();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(WeddingMessages, TheIntroducerBonusTellsTheChatOrTheNewPlayer) {
  Known(20001, "阿牛");
  Known(20002, "阿花");
  // C is the introducer and D the new player. With Shown 1 the text goes to the chat and loses the
  // name of whichever player is unknown; with Shown 0 nothing reaches the chat, and a notice
  // appears only when C is the own character.
  struct TCase {
    uint8_t Shown;
    int32_t C, D;
    std::vector<std::string> Chat, Notices;
  };
  const TCase cases[] = {
      {1, 20001, 20002, {"阿牛推荐优质玩家阿花，获得回馈红利 1 点"}, {}},
      {1, 30000, 20002, {"阿花，获得回馈红利 1 点"}, {}},
      {1, 20001, 30000, {"推荐介绍人成功，对方获得回馈红利 1 点"}, {}},
      {0, kOwn, 20002, {}, {"你不是新玩家或尚未储值或已推荐过"}},
      {0, 20001, 20002, {}, {}},
  };
  for (const TCase& c : cases) {
    Dispatch(174, U8(18) + U8(c.Shown) + U32(static_cast<uint32_t>(c.C)) + U32(static_cast<uint32_t>(c.D)));
    EXPECT_EQ(Chat(), c.Chat);
    EXPECT_EQ(TakeNotices(), c.Notices);
    // TakeNotices does not touch the chat lines, so they are emptied here before the next case.
    wb_NoteForm->FChatLines.clear();
  }
}

// The prompt itself needs the world's bonus form (tests/shell/contests/GiftMessagesTest.cpp).
TEST_F(WeddingMessages, TheIntroducerPrefixFollowsTheRegion) {
  EXPECT_EQ(IntroducerAccountPrefix(false, false, false, false), "GN");
  EXPECT_EQ(IntroducerAccountPrefix(true, false, false, false), "TD");
  EXPECT_EQ(IntroducerAccountPrefix(false, false, false, true), "HK");
  // Once the second flag is set, the third makes no difference to the prefix.
  EXPECT_EQ(IntroducerAccountPrefix(false, true, true, false), IntroducerAccountPrefix(false, true, false, false));
  EXPECT_NE(IntroducerAccountPrefix(true, false, false, false), IntroducerAccountPrefix(false, true, false, false));
}

// The divorce answer clears the spouse name even when neither player is known; the
// notice needs both.
TEST_F(WeddingMessages, TheDivorceAnswerClearsTheSpouseNameWhateverIsKnown) {
  // A is the asker and B the other player. Result 1 empties the spouse name and 0 keeps it. The
  // last case has one known player, which is not enough for a notice.
  struct TCase {
    int32_t A, B;
    uint8_t Result;
    std::string Spouse;
    std::vector<std::string> Notices;
  };
  Known(20001, "阿牛");
  Known(20002, "阿花");
  const TCase cases[] = {
      {30001, 30002, 1, "", {}},
      {20001, 20002, 1, "", {"阿牛与阿花同意离婚"}},
      {20001, 20002, 0, "阿花", {"不同意离婚"}},
      {20001, 30002, 0, "阿花", {}},
  };
  for (const TCase& c : cases) {
    // Restored for every case, because an accepted divorce in the previous one has emptied it.
    wb_Role1->FSpouseName = "阿花";
    Dispatch(174, U8(12) + U32(c.A) + U32(c.B) + U8(c.Result));
    EXPECT_EQ(wb_Role1->FSpouseName, c.Spouse);
    EXPECT_EQ(TakeNotices(), c.Notices);
  }
}

// Names of blanks are stored and clear their flags; names are cut to 16 bytes.
TEST_F(WeddingMessages, SpouseAndPartnerNames) {
  struct TCase {
    uint8_t Sub;
    std::string Name, Stored;
    uint8_t Flag;
  };
  const TCase cases[] = {
      {14, "   ", "   ", 0},
      {14, "阿花", "阿花", 1},
      {14, "0123456789abcdefXYZ", "0123456789abcdef", 1},
      {15, "", "", 0},
      {15, "阿青", "阿青", 1},
  };
  for (const TCase& c : cases) {
    // Both flags start at 1, so a 0 afterwards can only come from the message.
    wb_Role1->FMarried = wb_Role1->FPartnerFlag = 1;
    // The name has no length byte; it is the rest of the payload. The 19-byte sample is stored as
    // its first 16 bytes.
    Dispatch(174, U8(c.Sub) + c.Name);
    // Sub-code 14 concerns the spouse name and FMarried, 15 the partner name and FPartnerFlag.
    EXPECT_EQ(c.Sub == 14 ? wb_Role1->FSpouseName : wb_Role1->FPartnerName, c.Stored);
    EXPECT_EQ(c.Sub == 14 ? wb_Role1->FMarried : wb_Role1->FPartnerFlag, c.Flag) << c.Name;
  }
}

TEST_F(WeddingMessages, NoticesOfGiftsRefusalsCardsAndBonus) {
  Known(20001, "阿牛");
  Known(20002, "阿花");
  Dispatch(174, U8(3) + U8(3));
  // The text after the two ids is the reason, which ends up at the end of the notice.
  Dispatch(174, U8(7) + U32(20001) + U32(20002) + "缘分未到");
  Dispatch(174, U8(8) + U32(20002) + U16(1) + U16(2));
  Dispatch(174, U8(19) + U8(1) + U16(12));
  Dispatch(174, U8(19) + U8(0) + U16(3));
  // Five messages give six notices, because a successful exchange adds a hint on where to check
  // the items while a failed one does not. The two words after the sender's id in sub-code 8 do
  // not appear in its notice.
  EXPECT_EQ(TakeNotices(), (std::vector<std::string>{"没预约", "阿牛与阿花拒绝结成连理，缘分未到", "阿花寄喜帖给你",
                                                      "兑换成功，剩余红利点数：12",
                                                      "玩家可至灯笼中的装备，点选”其它”查看及核对物品",
                                                      "红利点数不足，剩余红利点数：3"}));
}

TEST_F(WeddingMessages, EveryPayloadCutAtEveryLength) {
  // Some samples are too short even when complete: sub-code 1 is followed by one byte here, where
  // the test above sends a four-byte value. Sub-codes 20 and 21 are sent with no data at all.
  const std::string samples[] = {
      U8(2) + U16(1), U8(3) + U8(1), U8(7) + U32(20001) + U32(20002) + "x", U8(8) + U32(20001) + U16(1) + U16(2),
      U8(12) + U32(1) + U32(2) + U8(1), U8(14) + "ab", U8(19) + U8(1) + U16(5),
      U8(1) + "t", U8(4) + U8(1) + "t", U8(5) + U32(20001), U8(9) + "t", U8(10) + "t", U8(11) + U32(20001),
      U8(16) + "t", U8(17) + U32(20001), U8(18) + U8(1) + U32(20001) + U32(20002), U8(20), U8(21),
  };
  for (const std::string& payload : samples)
    for (size_t n = 0; n <= payload.size(); ++n) {
      // Windows opened by one cut stay open for the next, so the handlers run with and without
      // their window present. A cut of 0 sends an empty payload without a sub-code.
      SCOPED_TRACE(testing::Message() << "cut at " << n);
      EXPECT_NO_THROW(Dispatch(174, payload.substr(0, n)));
      ASSERT_EQ(Ctrl().FStage, 3);
    }
}

}  // namespace
