// The server's result notices and the in-game mail: the notice table with its
// clean-ups, the arrival notice and its answers, the mail list and the opened mail
// with the windows they open, and the mail to a whole organisation.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "features/trade/Fep_EditMailForm.h"
#include "features/trade/Fep_ListMailForm.h"
#include "features/trade/Fep_Mail.h"
#include "features/trade/Fep_Store.h"
#include "hud/BirdButton.h"
#include "hud/ControlForm.h"
#include "support/LentItemRecords.h"
#include "ui/Fep_Editor.h"
#include "ui/Fep_ListBox.h"
#include "world/Role.h"

#include "OthersFixture.h"
#include "features/trade/TradeState.h"

namespace {

// The ticket is what code 58 clears out of the bag; the cargo stands for goods that must stay then
// and leave by count.
constexpr uint16_t kMailTicket = 40322, kCargo = 21005;

// Runs the mail messages against the control form's bird button, which carries the mail state:
// FMailWaiting, FNoLetter and FBirdState. Code 26 shows a result and cleans up after it, 63
// announces mail, 62 brings the list, 70 the opened mails and 152 answers a mail to the
// organisation. FBirdState decides whether a list may open its window, so the tests set it before
// they dispatch.
struct TradeMail : OthersFixture {
  std::unique_ptr<TLentItemRecords> records;

  void SetUp() override {
    OthersFixture::SetUp();
    records = std::make_unique<TLentItemRecords>(200);
    records->Define(kMailTicket, 20);
    records->Define(kCargo, 20);
    wb_Role1->ClearBag();
    // Checked before Bird(), which reads through the form. A fatal failure in SetUp makes the test
    // framework skip the test body.
    ASSERT_NE(wb_ControlForm, nullptr);
    ASSERT_NE(Bird(), nullptr);
  }
  void TearDown() override {
    records.reset();
    OthersFixture::TearDown();
  }
  static Twb_BirdButton* Bird() { return wb_ControlForm->FBird; }
  // Fills the subject with zero bytes to its fixed 30: "hello" gets 25 of them. The text must not
  // be longer than 30, as the unsigned subtraction would wrap.
  static std::string Subject(const std::string& s) { return s + std::string(30 - s.size(), '\0'); }
  // One entry of code 62. It is 32 bytes plus the sender's name, so 34 for "Wu".
  static std::string ListEntry(const std::string& sender, uint8_t read, const std::string& subject) {
    return U8(static_cast<uint8_t>(sender.size())) + sender + U8(read) + Subject(subject);
  }
  // One mail of code 70. The second length byte covers subject and body together, 38 for "body
  // one", so a body may have at most 225 bytes here.
  static std::string Mail(const std::string& sender, const std::string& subject, const std::string& body) {
    return U8(static_cast<uint8_t>(sender.size())) + sender + U8(static_cast<uint8_t>(30 + body.size())) +
           Subject(subject) + body;
  }
};

TEST_F(TradeMail, ResultCodesShowTheirNoticeAndTheirCleanUp) {
  struct Case {
    const char* name;
    std::string payload;
    uint32_t moneyBefore, moneyAfter;
    std::vector<std::string> notices;
  };
  // Code 79 takes 200 and stops at 0, so 150 becomes 0 and does not wrap around, while 1000
  // becomes 800. Codes 3 and 8 append the name that follows the code, 28 ignores what follows, and
  // 100 shows it as the notice itself.
  const std::vector<Case> cases = {
      {"wedding fee from 150", U8(79), 150, 0, {"进入结婚礼堂缴交礼金200元"}},
      {"wedding fee from 200", U8(79), 200, 0, {"进入结婚礼堂缴交礼金200元"}},
      {"wedding fee from 1000", U8(79), 1000, 800, {"进入结婚礼堂缴交礼金200元"}},
      {"mail sent, with the name", U8(3) + "Lin", 5, 5, {"信件已成功寄给：Lin"}},
      {"unknown player", U8(8) + "Wu", 5, 5, {"寄件失败,查无以下玩家：Wu"}},
      {"plain notice", U8(28) + "ignored", 5, 5, {"钱不够"}},
      {"server text", U8(100) + "hello", 5, 5, {"hello"}},
      {"unlisted code 6", U8(6), 5, 5, {}},
      {"unlisted code 30", U8(30), 5, 5, {}},
      {"unlisted code 90", U8(90), 5, 5, {}},
      {"unlisted code 200", U8(200), 5, 5, {}},
      {"chat line only", U8(102) + "line", 5, 5, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wb_Role1->FMoney = c.moneyBefore;
    wb_NoteForm->FMessages.clear();
    Dispatch(26, c.payload);
    EXPECT_EQ(wb_Role1->FMoney, c.moneyAfter);
    EXPECT_EQ(Notices(), c.notices);
  }
  // The chat is not cleared between the cases, so this single line also shows that the other codes
  // wrote nothing there.
  EXPECT_EQ(Chat(), std::vector<std::string>{"line"});
}

// The server's permit (101) arms the battle's escape refusal of a carried item 51323;
// without a battle it has nothing to arm.
TEST_F(TradeMail, TheServersPermitArmsTheBattlesItemCheck) {
  // No battle exists yet, and the permit is not kept for later: the fight made next does not
  // report the item although the bag holds it.
  Dispatch(26, U8(101));
  auto fight = std::make_unique<TDZ_Fight>();
  wb_DZ_Fight = fight.get();
  records->Define(51323, 20);
  ASSERT_TRUE(wb_Role1->AddBagItem(51323, 0, 0, 1));
  EXPECT_FALSE(fight->HasItem51323());
  Dispatch(26, U8(101));
  EXPECT_EQ(fight->FBodyguardCheck, 1);
  EXPECT_TRUE(fight->HasItem51323());
  // The slot is a plain pointer and the fight dies with this scope, so it is emptied before
  // TearDown can look at it.
  wb_DZ_Fight = nullptr;
}

TEST_F(TradeMail, ExpiredLotteryTicketsAllLeaveTheBagAndConsignedGoodsLeaveByCount) {
  // The tickets get different values, 0 to 2 and later 9, and the cargo lies between them: code 58
  // goes by the item number alone and has to search the whole bag.
  for (int i = 0; i < 3; ++i) wb_Role1->AddBagItem(kMailTicket, static_cast<uint16_t>(i), 0, 0);
  wb_Role1->AddBagItem(kCargo, 4, 0, 2);
  wb_Role1->AddBagItem(kMailTicket, 9, 0, 0);
  Dispatch(26, U8(58));
  EXPECT_EQ(wb_Role1->CountBagItem(kMailTicket), 0);
  EXPECT_EQ(wb_Role1->CountBagItem(kCargo), 1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"字花已过期"});

  wb_Role1->AddBagItem(kCargo, 4, 0, 2);
  wb_Role1->AddBagItem(kCargo, 4, 0, 2);
  // Three pieces of cargo are in the bag now and the last byte takes two. The cut message below
  // lacks that byte, so no count is assumed and the one piece stays.
  Dispatch(26, U8(14) + U8(2) + U16(kCargo) + U16(4) + U8(2));
  EXPECT_EQ(wb_Role1->CountBagItem(kCargo), 1);
  Dispatch(26, (U8(14) + U8(2) + U16(kCargo) + U16(4)));  // cut: nothing leaves
  EXPECT_EQ(wb_Role1->CountBagItem(kCargo), 1);
}

TEST_F(TradeMail, AFullBagReadiesTheShopAgain) {
  SessionSlot(&TTradeState::wb_Store)->FReady = false;
  // Code 39 has to set the store's FReady again, which was switched off above.
  Dispatch(26, U8(39));
  EXPECT_TRUE(SessionSlot(&TTradeState::wb_Store)->FReady);
}

TEST_F(TradeMail, MailArrivalByStateAndSender) {
  Known(501, "Lin");
  struct Case {
    const char* name;
    uint32_t sender;
    uint8_t state;
    uint8_t waitingBefore;
    uint8_t waitingAfter;
    std::vector<std::string> notices;
    std::vector<std::string> sent;
  };
  // State 250 is a probe: it is answered with "$" and leaves the waiting mark as it was. Sender 0
  // sets or clears the mark directly. Numbers above 100'000'000 are game masters, and the rest is
  // the number shown, so 100'000'007 is GM7. A full mailbox is reported only for a sender whose
  // name is known.
  const std::vector<Case> cases = {
      {"probe from a player", 501, 250, 0, 0, {}, {"$"}},
      {"probe from the system", 100'000'000, 250, 1, 1, {}, {"$"}},
      {"no sender, state 0 clears", 0, 0, 1, 0, {}, {}},
      {"no sender, state 1 sets", 0, 1, 0, 1, {}, {}},
      {"the system", 100'000'000, 1, 0, 0, {"系统寄信给你"}, {}},
      {"a game master", 100'000'007, 1, 0, 0, {"客服中心 GM7寄信给你"}, {}},
      {"a known player's mailbox full", 501, 255, 0, 0, {"Lin想寄信给你，但信箱已满"}, {}},
      {"an unknown player's mailbox full", 502, 255, 0, 0, {}, {}},
      {"new mail", 501, 1, 0, 1, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Bird()->SetMailWaiting(c.waitingBefore != 0);
    // Set to 1 before each case, so the 0 checked after the loop can only come from the last one,
    // the new mail.
    Bird()->FNoLetter = 1;
    wb_NoteForm->FMessages.clear();
    Dispatch(63, U32(c.sender) + U8(c.state));
    EXPECT_EQ(Bird()->FMailWaiting, c.waitingAfter);
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(Sent(), c.sent);
  }
  EXPECT_EQ(Bird()->FNoLetter, 0);  // new mail is unread
}

TEST_F(TradeMail, AMailListIsStoredAndOnlyShownWhenNoMailIsOpen) {
  Bird()->FBirdState = 2;  // a mail is being read
  Bird()->FNoLetter = 1;
  // The list is stored at once, but with a mail open the state stays 2 and no list window is made.
  Dispatch(62, ListEntry("Lin", 1, "hello") + ListEntry("Wu", 0, "news"));
  ASSERT_NE(wb_MailList, nullptr);
  ASSERT_EQ(wb_MailList->Count(), 2);
  EXPECT_EQ(wb_MailList->FEntries[1].Sender, "Wu");
  EXPECT_EQ(wb_MailList->FEntries[1].Subject, "news");
  EXPECT_EQ(Bird()->FBirdState, 2);
  EXPECT_EQ(Bird()->FNoLetter, 0);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_ListMailForm), nullptr);

  // A cut entry keeps the ones before it and ends the message; idle, a whole list is
  // shown in the list window.
  Bird()->FBirdState = 0;
  // The second entry has 10 of its 34 bytes. The one whole entry replaces the two stored before,
  // yet the window stays closed even though the bird is idle.
  Dispatch(62, ListEntry("Lin", 1, "hello") + ListEntry("Wu", 0, "news").substr(0, 10));
  EXPECT_EQ(wb_MailList->Count(), 1);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_ListMailForm), nullptr);
  Dispatch(62, ListEntry("Lin", 1, "hello"));
  ASSERT_NE(SessionSlot(&TTradeState::wb_ListMailForm), nullptr);
  EXPECT_TRUE(SessionSlot(&TTradeState::wb_ListMailForm)->Visible);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_ListMailForm)->FList->Items.size(), 1u);
  EXPECT_EQ(Bird()->FBirdState, 1);
}

TEST_F(TradeMail, OpenedMailTakesOnlyWholeMails) {
  struct Case {
    const char* name;
    std::string payload;
    std::vector<std::string> bodies;  // of the opened-mail list afterwards
    uint8_t state;  // 2 once a mail is shown
  };
  const std::string first = Mail("Lin", "hi", "body one");
  // Mails are taken until one does not fit. A length of 20 cannot hold the 30 bytes of the
  // subject, so the list ends before it. If there is no whole mail at all, as with 20 of 43 bytes,
  // the list and the bird's state stay as they were.
  const std::vector<Case> cases = {
      {"two mails", first + Mail("Wu", "re", "two"), {"body one", "two"}, 2},
      {"a length below the subject ends the list", first + U8(2) + "Wu" + U8(20) + Subject("x"), {"body one"}, 2},
      {"no whole mail changes nothing", first.substr(0, 20), {"old"}, 0},
      {"empty changes nothing", "", {"old"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_NE(wb_MailRead, nullptr);
    // A recognisable old mail, so that a list left alone can be told from one that was emptied.
    wb_MailRead->FEntries = {TMailEntry{"x", "y", "old", 0}};
    Bird()->FBirdState = 0;
    Dispatch(70, c.payload);
    std::vector<std::string> bodies;
    for (const TMailEntry& e : wb_MailRead->FEntries) bodies.push_back(e.Body);
    EXPECT_EQ(bodies, c.bodies);
    EXPECT_EQ(Bird()->FBirdState, c.state);
  }
  Dispatch(70, first);
  EXPECT_EQ(wb_MailRead->FEntries[0].Subject, "hi");
  EXPECT_EQ(wb_MailRead->FEntries[0].Sender, "Lin");
}

TEST_F(TradeMail, OrganisationMailCostsAndReach) {
  // Kind 1 names the cost and opens the form with its recipient filled in. Kind 2 reports too
  // little money and puts the bird back to idle, and kind 3 tells how many were reached.
  Dispatch(152, U8(1) + U32(300));
  ASSERT_NE(SessionSlot(&TTradeState::wb_OrgMailForm), nullptr);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_OrgMailForm)->FRecipient->Text, "全组织人员");
  EXPECT_EQ(Bird()->FBirdState, 3);
  Dispatch(152, U8(2) + U32(300));
  EXPECT_EQ(Bird()->FBirdState, 0);
  Dispatch(152, U8(3) + U32(12));
  Dispatch(152, U8(4) + U32(12));
  Dispatch(152, "");
  // Three notices for five messages: kind 4 and the empty message add none.
  EXPECT_EQ(Notices(), (std::vector<std::string>{"寄信给全组织人员，共需花费：300", "组织里的钱不够，需花费：300",
                                                 "已经成功寄给12人"}));
}

}  // namespace
