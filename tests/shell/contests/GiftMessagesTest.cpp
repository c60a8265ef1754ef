// The server messages that feed the gift windows, in the world's stage: the card bit
// sets and the claim's success of 169/151 kinds 52..56, the daily login state that
// opens the gift window once, and the referrer prompts of 174 owned by a hidden bonus
// form whose answers check the account before it goes out.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/contests/CardCollection.h"
#include "features/contests/DayLogin.h"
#include "features/contests/GiftOpeners.h"
#include "features/contests/OzmBonus.h"
#include "fixtures/ServerNoticeWriter.h"
#include "hud/NoteForm.h"
#include "shell/WorldStageFixture.h"
#include "support/OwnSender.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "features/contests/ContestsState.h"

namespace {

// Builds the body of a message such as 169: byte 151, the kind, then the kind's own data. Kind(53,
// W(1)) gives 97 35 01 00 in hex.
std::string Kind(int k, const std::string& rest = "") { return std::string{static_cast<char>(151), static_cast<char>(k)} + rest; }
// Two bytes, low byte first: W(400), which is 0x0190, gives 90 01.
std::string W(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

struct GiftMessages : WorldStage {
  bool ownSender = false;
  void SetUp() override {
    WorldStage::SetUp();
    // A sender is made only when the stage has none, and the flag makes TearDown free only one
    // made here.
    ownSender = wb_MsgSender == nullptr;
    if (ownSender) MakeLiveSender();
    // Sent() hands over the requests gathered so far and empties the list, so this call drops
    // whatever the setup sent.
    Sent();
  }
  // The stage comes down while the sender still exists; the sender is freed after it.
  void TearDown() override {
    WorldStage::TearDown();
    if (ownSender) FreeLiveSender();
  }
  // Gives an empty string both when there is no note form and when it holds no message, so a
  // comparison with "" means that no notice is waiting.
  std::string LastNotice() const {
    return wb_NoteForm && !wb_NoteForm->FMessages.empty() ? wb_NoteForm->FMessages.back().Text : std::string();
  }
};

TEST_F(GiftMessages, TheCardKindsFillTheBitSetsWholeOrBitByBit) {
  TCardCollectionState* cards = CardCollection();
  ASSERT_NE(cards, nullptr);
  // 800 bytes hold 6400 cards, a bit each. Card n sits in byte (n - 1) / 8 at bit n % 8, so card 8
  // is bit 0 of byte 0 and card 9 is bit 1 of byte 1.
  std::string image(800, '\0');
  image[0] = 0x01;  // card 8
  image[1] = 0x02;  // card 9
  Handle(169, Kind(52, image));
  EXPECT_TRUE(cards->IsCardCollected(8));
  EXPECT_TRUE(cards->IsCardCollected(9));
  EXPECT_FALSE(cards->IsCardCollected(1));
  Handle(169, Kind(53, W(1)));
  // Kind 53 adds one card and keeps the others: card 1 is bit 1 of byte 0, so 0x01 becomes 0x03.
  EXPECT_EQ(cards->Cards[0], 0x03);
  std::string sets(50, '\0');
  sets[0] = 0x04;  // set 2
  Handle(169, Kind(54, sets));
  EXPECT_TRUE(cards->IsCardSetClaimed(2));
  Handle(169, Kind(55, W(400)));
  // The 50 bytes of sets follow the same rule, which makes 400 the last set: byte 49, bit 0.
  EXPECT_TRUE(cards->IsCardSetClaimed(400));
  Handle(169, Kind(56, std::string(1, '\0')));
  EXPECT_EQ(LastNotice(), "领取成功");
  // A bit set cut short is dropped whole; a card past 6400 sets nothing.
  Handle(169, Kind(52, std::string(799, '\xFF')));
  // Card 2 is still missing, although the dropped image had every bit on; one copied byte would
  // have set it.
  EXPECT_FALSE(cards->IsCardCollected(2));
  Handle(169, Kind(53, W(6401)));
  // Card 6401 would belong to byte 800, just past the end. The last byte is checked to show that
  // the number is not pulled back into range either.
  EXPECT_EQ(cards->Cards[799], 0);
}

TEST_F(GiftMessages, TheDailyLoginStateOpensTheGiftWindowOnce) {
  wb_Role1->FDailyGiftShown = 0;
  // 0x0105 differs from the next message's 0x0005 only in bit 0x0100, and that bit keeps the
  // window shut.
  Handle(93, WriteDailyLogin(0x0105, 9));  // claimed: no window
  EXPECT_EQ(SessionSlot(&TContestsState::wb_DayLogin), nullptr);
  // The shown mark is cleared again so that the first message cannot influence the second.
  wb_Role1->FDailyGiftShown = 0;
  Handle(93, WriteDailyLogin(0x0005, 9));
  ASSERT_NE(SessionSlot(&TContestsState::wb_DayLogin), nullptr);
  TDay_Login* w = SessionSlot(&TContestsState::wb_DayLogin);
  EXPECT_TRUE(w->Visible);
  w->Close();
  TickAt(wb_NowTime + 20);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_DayLogin), nullptr);
  // 0x0006 lacks the claimed bit too, but this time the shown mark was not cleared, so no second
  // window may open.
  Handle(93, WriteDailyLogin(0x0006, 9));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_DayLogin), nullptr) << "offered once";
}

// The login values of the system notice (20, kind 4) offer the daily gift while keyed
// entry 5 holds a value, unless daily flag 10 says it was taken.
TEST_F(GiftMessages, TheLoginValuesOfferTheDailyGiftByKeyedEntryFiveAndFlagTen) {
  const std::string login = std::string(1, '\x04') + W(1) + W(0) + W(5) + W(0);
  Handle(20, login);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_DayLogin), nullptr) << "no keyed entry 5 yet";
  // Stores the value 3 under key 5; the same login message that did nothing before now opens the
  // window.
  Handle(169, Kind(49, std::string{'\x01', '\x05'}) + W(3));
  Handle(20, login);
  ASSERT_NE(SessionSlot(&TContestsState::wb_DayLogin), nullptr);
  EXPECT_TRUE(SessionSlot(&TContestsState::wb_DayLogin)->Visible);
  SessionSlot(&TContestsState::wb_DayLogin)->Close();
  TickAt(wb_NowTime + 20);
  ASSERT_EQ(SessionSlot(&TContestsState::wb_DayLogin), nullptr);
  // Kind 47 carries a flag number as two bytes and its new value as one, here flag 10 set to 1.
  Handle(169, Kind(47, W(10) + std::string(1, '\x01')));
  Handle(20, login);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_DayLogin), nullptr) << "flag 10 set";
  // Flag 10 goes back to 0 so that it no longer withholds the gift when entry 5 is emptied.
  Handle(169, Kind(47, W(10) + std::string(1, '\x00')));
  Handle(169, Kind(49, std::string{'\x01', '\x05'}) + W(0));
  Handle(20, login);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_DayLogin), nullptr) << "entry 5 without a value";
}

TEST_F(GiftMessages, TheReferrerPromptsBelongToAHiddenBonusForm) {
  Handle(174, std::string(1, '\x14'));
  ASSERT_NE(SessionSlot(&TContestsState::wb_Bonus), nullptr);
  EXPECT_FALSE(SessionSlot(&TContestsState::wb_Bonus)->Visible);
  ASSERT_TRUE(wb_TextInputForm->Visible);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入介绍人游戏帐号(※请填完整十码)");
  EXPECT_EQ(wb_TextInputForm->Editor->Text, "GN");
  Handle(174, std::string(1, '\x15'));  // the form is open: no second prompt
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入介绍人游戏帐号(※请填完整十码)");

  struct TCase {
    const char* Text;
    const char* Notice;
    std::vector<std::string> Requests;
  };
  // This is the number inside SC00010001, which makes that case the player's own account.
  wb_Role1->FId = 10001;
  // An accepted account goes out as 8A 10 and its number in four bytes, low byte first: 12345678
  // is 0x00BC614E. The explicit length 6 keeps the closing zero byte. Lower case letters pass, and
  // TD1234567 fails for having nine characters.
  const TCase cases[] = {
      {"td12345678", "", {std::string("\x8A\x10\x4E\x61\xBC\x00", 6)}},
      {"TD1234567", "请填完整十码", {}},
      {"XY12345678", "请正确输入帐号", {}},
      {"SC00010001", "介绍人不能是自己", {}},
  };
  for (const TCase& c : cases) {
    wb_NoteForm->FMessages.clear();
    TOzm_Bonus::OnReferrerAccount(true, c.Text);
    // The first answer already ends the form, so the later cases run without one and must still be
    // checked and answered.
    EXPECT_EQ(SessionSlot(&TContestsState::wb_Bonus), nullptr) << c.Text;
    EXPECT_EQ(LastNotice(), c.Notice) << c.Text;
    EXPECT_EQ(Sent(), c.Requests) << c.Text;
  }
  // The answer of a form that is already gone is still sound.
  TOzm_Bonus::OnReferrerAccount(false, "td12345678");
  // A cancelled prompt sends nothing, even with an account that was accepted above.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GiftMessages, TheReferralMenuTellsTheEventIsOverAndTheCheckInCodeIsCut) {
  OpenBonusWindow(1, std::string());
  ASSERT_NE(SessionSlot(&TContestsState::wb_Bonus), nullptr);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, SessionSlot(&TContestsState::wb_Bonus));
  SessionSlot(&TContestsState::wb_Bonus)->OnChoice(1);
  EXPECT_EQ(LastNotice(), "活动已结束");
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Bonus), nullptr);
  TickAt(wb_NowTime + 20);
  // The text is cut by position: the first ten characters are the code, the next twenty the pass
  // phrase.
  OpenBonusWindow(3, std::string("CODE012345") + std::string(20, 'p'));
  ASSERT_NE(SessionSlot(&TContestsState::wb_Bonus), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Bonus)->Code(), "CODE012345");
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Bonus)->PassPhrase(), std::string(20, 'p'));
  OpenBonusWindow(4, "x#@#(1..5)");  // one at a time
  // The second call neither replaces the open window nor changes its mode, which stays 3.
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Bonus)->Mode(), 3);
  SessionSlot(&TContestsState::wb_Bonus)->Close();
  TickAt(wb_NowTime + 20);
  OpenBonusWindow(4, "铁剑#@#(1..12)");
  // The text before #@# is the item's name, and the count is the upper end of the range after it:
  // (1..12) gives 12.
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Bonus)->CountText(), "12");
  SessionSlot(&TContestsState::wb_Bonus)->OnChoice(4);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Bonus), nullptr);
  EXPECT_EQ(wb_NoteForm->FChatLines.back().Text, "您身上目前有「12」个「铁剑」");
}

}  // namespace
