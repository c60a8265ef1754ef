// The lottery words: every prize's rule and the balls it takes, the prize window's
// pages, moves, counts and exchange, the king card, and the trade window's own offer
// and steps, in a game session of their own.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/GameNotice.h"
#include "features/minigames/Lotteries.h"
#include "features/minigames/LotteryWords.h"
#include "features/minigames/TB_ChangeGiftForm.h"
#include "features/minigames/TB_ChangeWordForm.h"
#include "hud/CommandFixture.h"
#include "items/Ozm_TextInputForm.h"
#include "support/AnswerBoxes.h"
#include "ui/AddButton.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/Label.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "ui/kits/TB_ComboBox.h"
#include "ui/kits/TB_Image.h"
#include "ui/kits/TB_Label.h"
#include "ui/kits/TB_ListBox.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/minigames/MinigamesState.h"

// Declared outside the unnamed namespace on purpose: inside it, this would name a separate
// function with internal linkage and no body, and the call in SetUp would not link.
void RegisterGameHall(TGameModule& m);

namespace {

using namespace lottery_words;

// Words are numbered from 1 while the array starts at 0, so word w lands in slot w - 1. A key of 0
// or one above kWords would index outside the array. Words not named stay at zero through c{}.
TCounts Counts(const std::map<int, int>& Words) {
  TCounts c{};
  for (const auto& [w, n] : Words) c[static_cast<size_t>(w - 1)] = n;
  return c;
}

// Every verse word once, then the given words set to their counts.
TCounts VerseOnceAnd(const std::map<int, int>& Words) {
  // The second loop overwrites the 1 and does not add to it. {{1, 3}} therefore means three balls
  // of word 1 in all: one for the verse and two extras.
  std::map<int, int> all;
  for (int w = 1; w <= kVerseWords; ++w) all[w] = 1;
  for (const auto& [w, n] : Words) all[w] = n;
  return Counts(all);
}

// Keeps the order it is given. The picked lists are compared as vectors, so a run that wraps has
// to be written as 12, 13, 14, 1, 2 and not sorted.
std::vector<TEntry> OnesOf(std::vector<int> Words) {
  std::vector<TEntry> e;
  for (int w : Words) e.push_back({static_cast<uint8_t>(w), 1});
  return e;
}

// A is taken by value, so the append leaves the caller's list alone. Equal words are not merged:
// in the prize 0 rows word 1 appears once with the verse and again with its extras.
std::vector<TEntry> Joined(std::vector<TEntry> A, const std::vector<TEntry>& B) {
  A.insert(A.end(), B.begin(), B.end());
  return A;
}

TEST(LotteryWordRules, EachPrizeTakesItsBallsOrIsRefused) {
  struct TCase {
    const char* Name;
    int32_t Prize;
    TCounts Allotted;
    std::optional<std::vector<TEntry>> Picked;  // none: refused
    uint8_t Code;
  };
  const std::vector<int> verse = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14};
  // Prize 0 takes the fourteen verse words and six extras. Counts of 3 and 5 for words 1 and 4
  // leave 2 + 4 extras, which is enough; 3 and 4 leave 2 + 3, which is refused. With 3 of word 2
  // and 9 of word 9 the extras are 2 and then only 4 of the 8 left. Prize 10 gathers four balls in
  // word order, 1 + 2 + 1 of words 2, 7 and 9; balls of word 16 do not help it.
  const std::vector<TCase> cases = {
      {"prize 0, extras 2 + 4", 0, VerseOnceAnd({{1, 3}, {4, 5}}),
       Joined(OnesOf(verse), {{1, 2}, {4, 4}}), 0x01},
      {"prize 0, extras 2 + 3", 0, VerseOnceAnd({{1, 3}, {4, 4}}), std::nullopt, 0x01},
      {"prize 0, a verse word missing", 0, Counts({{1, 20}}), std::nullopt, 0x01},
      {"prize 0, the last word gives only what is needed", 0, VerseOnceAnd({{2, 3}, {9, 9}}),
       Joined(OnesOf(verse), {{2, 2}, {9, 4}}), 0x01},
      {"prize 1", 1, VerseOnceAnd({{3, 2}}), OnesOf(verse), 0x02},
      {"prize 2", 2, Counts({{6, 1}, {7, 2}, {13, 1}, {14, 1}, {1, 1}}), OnesOf({6, 7, 13, 14}), 0x03},
      {"prize 2 without word 13", 2, Counts({{6, 1}, {7, 1}, {14, 1}}), std::nullopt, 0x03},
      {"prize 4", 4, Counts({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}}), OnesOf({1, 2, 3, 4, 5, 6, 7}),
       0x04},
      {"prize 5", 5, Counts({{8, 1}, {9, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}, {14, 1}}),
       OnesOf({8, 9, 10, 11, 12, 13, 14}), 0x05},
      {"prize 6, six of word 4", 6, Counts({{4, 7}, {1, 2}, {2, 2}}), std::vector<TEntry>{{4, 6}}, 0x06},
      {"prize 6, four of word 4 and words 1, 2", 6, Counts({{4, 4}, {1, 1}, {2, 1}}),
       std::vector<TEntry>{{4, 4}, {1, 1}, {2, 1}}, 0x06},
      {"prize 6, two of word 4", 6, Counts({{4, 2}, {1, 5}}), std::nullopt, 0x06},
      {"prize 6, three of word 4 and two others", 6, Counts({{4, 3}, {1, 1}, {15, 5}, {2, 1}}), std::nullopt, 0x06},
      {"prize 7 wraps from 14 to 1", 7, Counts({{12, 1}, {13, 1}, {14, 1}, {1, 1}, {2, 1}}), OnesOf({12, 13, 14, 1, 2}),
       0x07},
      {"prize 7 takes the first run", 7,
       Counts({{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {12, 1}, {13, 1}, {14, 1}}), OnesOf({1, 2, 3, 4, 5}), 0x07},
      {"prize 7, four in a row", 7, Counts({{3, 2}, {4, 2}, {5, 2}, {6, 2}, {8, 1}}), std::nullopt, 0x07},
      {"prize 8 as prize 7", 8, Counts({{9, 1}, {10, 1}, {11, 1}, {12, 1}, {13, 1}}), OnesOf({9, 10, 11, 12, 13}), 0x18},
      {"prize 9", 9, Counts({{2, 3}, {5, 1}, {9, 1}, {11, 1}, {14, 1}}), OnesOf({2, 5, 9, 11}), 0x08},
      {"prize 9, three kinds", 9, Counts({{2, 3}, {5, 1}, {9, 1}, {15, 1}}), std::nullopt, 0x08},
      {"prize 10, five of word 3", 10, Counts({{3, 5}}), std::vector<TEntry>{{3, 4}}, 0x09},
      {"prize 10 across words", 10, Counts({{2, 1}, {7, 2}, {9, 3}}), std::vector<TEntry>{{2, 1}, {7, 2}, {9, 1}}, 0x09},
      {"prize 10, three balls", 10, Counts({{2, 1}, {7, 2}, {16, 4}}), std::nullopt, 0x09},
      {"prize 11", 11, Counts({{15, 2}}), OnesOf({15}), 0x10},
      {"prize 18", 18, Counts({{22, 1}}), OnesOf({22}), 0x17},
      {"prize 18 without word 22", 18, Counts({{21, 1}}), std::nullopt, 0x17},
      {"golden hoe", 103, Counts({{6, 1}, {7, 1}, {13, 1}, {14, 1}}), OnesOf({6, 7, 13, 14}), 0x0D},
  };
  for (const TCase& c : cases) {
    // All rows share the same expectations, so the trace puts the row's name into a failure
    // message.
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(PrizeCode(c.Prize), c.Code);
    // The check and the pick are held to the same column: CanExchange must say yes exactly where
    // PickBalls returns a list, since the window relies on both agreeing.
    EXPECT_EQ(CanExchange(c.Prize, c.Allotted), c.Picked.has_value());
    EXPECT_EQ(PickBalls(c.Prize, c.Allotted), c.Picked);
  }
  // Prize 3 checks the rule of prize 2; numbers that are no prize always pass.
  EXPECT_TRUE(CanExchange(3, Counts({{6, 1}, {7, 1}, {13, 1}, {14, 1}})));
  EXPECT_FALSE(CanExchange(3, Counts({{6, 1}})));
  EXPECT_TRUE(CanExchange(19, TCounts{}));
  // The body is the prize code, then three bytes per entry: the word and its count, low byte
  // first. The length 7 is spelled out because the literal holds zero bytes; without it the string
  // would end after 0D 06 01.
  EXPECT_EQ(ExchangeBody(0x0D, OnesOf({6, 14})), std::string("\x0D\x06\x01\x00\x0E\x01\x00", 7));
}

TEST(LotteryWordRules, TheWordsTheirTextsAndTheHintsThatNameThem) {
  EXPECT_EQ(WordText(15), "刀");
  EXPECT_EQ(WordText(22), "千");
  // Numbers on either side of the range, 0 and 23, give an empty text instead of reading outside
  // the table.
  EXPECT_EQ(WordText(0), "");
  EXPECT_EQ(WordText(23), "");
  // The round trip also proves that no two words share a text, since the lookup could return only
  // one number for both.
  for (int w = 1; w <= kWords; ++w) EXPECT_EQ(WordOfText(WordText(w)), w);
  // 0 is the answer for an unknown text; it cannot be mistaken for a word because words start at
  // 1.
  EXPECT_EQ(WordOfText("x"), 0);
  EXPECT_EQ(PrizeHint(2), "收集「" + WordText(6) + "」「" + WordText(7) + "」「" + WordText(13) + "」「" + WordText(14) + "」各一个");
  EXPECT_EQ(PrizeHint(3), PrizeHint(2));
  EXPECT_EQ(PrizeHint(11), "收集一个「刀」字");
  // Count 0x0102 goes out as 02 01, low byte first. Words with no balls are left out, so an offer
  // of nothing is an empty body and not a row of zeros.
  EXPECT_EQ(OfferBody(Counts({{3, 2}, {20, 0x0102}})), std::string("\x03\x02\x00\x14\x02\x01", 6));
  EXPECT_EQ(OfferBody(TCounts{}), "");
}

// A fixture that gives each test its own session and catches the notices it raises. Modules keeps
// to the order after Handlers because it is constructed from it, and members are built in the
// order they are declared.
struct LotteryWordWindows : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  std::vector<std::string> Said;
  TNoticeSink SavedNotices;

  void SetUp() override {
    TCommandTest::SetUp();
    // The sink's lambda captures this fixture, so the former sink is kept and put back in
    // TearDown; a notice sent after the fixture is gone would otherwise write into a dead Said.
    SavedNotices = SetNoticeSink({[this](const std::string& t, int) { Said.push_back(t); }, nullptr});
    RegisterGameHall(Modules);
    // The game hall is registered first, so that the session is made from modules that already
    // hold it.
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    ResetLotteries();
  }
  void TearDown() override {
    // A test may end with the tool prompt still open; it is closed while the session still exists.
    if (wb_OzmTextInputForm) wb_OzmTextInputForm->Close();
    // The global pointer is cleared before the session is destroyed, so it does not point at a
    // dead object while the destructor runs.
    wb_GameSession = nullptr;
    Session.reset();
    ResetLotteries();
    SetNoticeSink(SavedNotices);
    TCommandTest::TearDown();
  }
  std::vector<std::string> Notices() {
    // Swapping hands over the notices and empties Said, so each call sees only what was said since
    // the one before. An expectation that skips the call leaves its notices for the next.
    std::vector<std::string> out;
    out.swap(Said);
    return out;
  }
  // One entry of a counts reply: the word, then the count's low and high byte. Entry(22, 0x0102)
  // gives 16 02 01. The braced list keeps zero bytes that a C string would cut off.
  static std::string Entry(uint8_t Word, uint16_t Count) {
    return std::string{static_cast<char>(Word), static_cast<char>(Count & 0xFF), static_cast<char>(Count >> 8)};
  }
  // Uses EXPECT because gtest's ASSERT macros return without a value and so do not compile in a
  // function that returns a reference.
  TB_ChangeGiftForm& Gift() {
    TB_ChangeGiftForm* w = TB_ChangeGiftForm::EnsureCreated();
    EXPECT_NE(w, nullptr);
    return *w;
  }
  // Gives "owned/allotted" as the labels show them, for a word numbered from 1.
  static std::string Shown(const TB_ChangeGiftForm& w, int Word) {
    return w.FOwnedLabels[static_cast<size_t>(Word - 1)]->Caption + "/" +
           w.FAllottedLabels[static_cast<size_t>(Word - 1)]->Caption;
  }
};

TEST_F(LotteryWordWindows, PagesHoldSevenWordsAndTheLastOnlyWord22) {
  TB_ChangeGiftForm& w = Gift();
  w.Show();
  EXPECT_EQ(w.FPage, 0);
  EXPECT_TRUE(w.FWordLabels[0]->Visible);
  EXPECT_TRUE(w.FPlusButtons[6]->Visible);
  EXPECT_FALSE(w.FWordLabels[7]->Visible);
  w.FPrevButton->OnPress(0, 0);  // on page 0: nothing
  EXPECT_EQ(w.FPage, 0);
  // Two presses more than there are pages: 22 words in sevens fill pages 0 to 2 with 21 and leave
  // one for page 3, where further presses do nothing.
  for (int i = 0; i < 5; ++i) w.FNextButton->OnPress(0, 0);
  EXPECT_EQ(w.FPage, 3);
  int shown = 0;
  for (int i = 0; i < kWords; ++i) shown += w.FWordLabels[static_cast<size_t>(i)]->Visible;
  EXPECT_EQ(shown, 1);
  EXPECT_TRUE(w.FMinusButtons[21]->Visible);
  EXPECT_EQ(w.FWordLabels[21]->Caption, "千");
  EXPECT_FALSE(w.FNote->Visible);
  w.FPrevButton->OnPress(0, 0);
  EXPECT_EQ(w.FPage, 2);
  EXPECT_TRUE(w.FWordLabels[14]->Visible);
}

TEST_F(LotteryWordWindows, TheCountsReplyAndTheMovesOfBalls) {
  TB_ChangeGiftForm& w = Gift();
  // Words 0 and 23 are outside the range and are skipped without upsetting the entries after them.
  // The last two bytes are an entry for word 3 cut short, which must not be counted.
  w.SetCounts(Entry(2, 5) + Entry(0, 9) + Entry(23, 9) + Entry(22, 0x0102) + "\x03\x01");
  EXPECT_EQ(Shown(w, 2), "5/0");
  EXPECT_EQ(Shown(w, 22), "258/0");
  EXPECT_EQ(Shown(w, 3), "0/0");
  // The buttons count from 0, so index 1 is word 2. Two balls up and one back turn 5/0 into 4/1.
  w.FPlusButtons[1]->OnPress(1, 0);
  w.FPlusButtons[1]->OnPress(1, 0);
  w.FMinusButtons[1]->OnPress(1, 0);
  EXPECT_EQ(Shown(w, 2), "4/1");
  w.FPlusButtons[2]->OnPress(2, 0);   // nothing owned
  w.FMinusButtons[2]->OnPress(2, 0);  // nothing allotted
  EXPECT_EQ(Shown(w, 3), "0/0");
  // AllotBall also takes the index from 0: 21 is word 22.
  w.AllotBall(21);
  w.FResetButton->OnPress(0, 0);
  EXPECT_EQ(Shown(w, 2), "5/0");
  EXPECT_EQ(Shown(w, 22), "258/0");
  w.AllotBall(1);
  // An empty reply clears both sides: the ball of word 2 allotted just above is gone as well, not
  // handed back.
  w.SetCounts("");
  EXPECT_EQ(Shown(w, 2), "0/0");
  EXPECT_TRUE(Requests.Sent().empty());
}

TEST_F(LotteryWordWindows, APrizeIsCheckedAskedAndItsBallsSent) {
  TB_ChangeGiftForm& w = Gift();
  w.SetCounts(Entry(3, 5) + Entry(15, 1));
  // Five balls of word 3 are owned but none is allotted, and only allotted balls count towards a
  // prize.
  w.PrizeClick(10);
  EXPECT_EQ(Notices(), std::vector<std::string>{"兑换球数不足"});
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  for (int i = 0; i < 5; ++i) w.AllotBall(2);
  w.PrizeClick(10);
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要兑换《乾坤诀x5》");
  wb_OKCancelForm->OK();
  // Prize 10 has code 09 and takes 4 of the 5 allotted balls of word 3.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A2 02 09 03 04 00"});
  EXPECT_EQ(Shown(w, 3), "0/1");  // one ball stays allotted
  // Cancel sends nothing.
  w.AllotBall(14);
  w.PrizeClick(11);
  wb_OKCancelForm->Cancel();
  EXPECT_TRUE(Requests.Sent().empty());
  // The allotment changed after the check: the rule is tested again and nothing goes.
  w.PrizeClick(11);
  w.UnallotBall(14);
  wb_OKCancelForm->OK();
  EXPECT_TRUE(Requests.Sent().empty());
  // The ball is back among the owned and was not spent, although the question was answered with
  // OK.
  EXPECT_EQ(Shown(w, 15), "1/0");
}

TEST_F(LotteryWordWindows, TheGoldenToolSetAsksForTheTool) {
  TB_ChangeGiftForm& w = Gift();
  w.SetCounts(Entry(6, 1) + Entry(7, 1) + Entry(13, 1) + Entry(14, 1));
  // Indices from 0 for words 6, 7, 13 and 14.
  for (int i : {5, 6, 12, 13}) w.AllotBall(i);
  w.PrizeClick(kToolSetPrize);
  ASSERT_NE(wb_OzmTextInputForm, nullptr);
  EXPECT_EQ(wb_OzmTextInputForm->Prompt, "黄金工具组");
  EXPECT_EQ(wb_OzmTextInputForm->Entries.size(), 6u);
  EXPECT_EQ(wb_OzmTextInputForm->Entries[3], "黄金锄头");
  // A second click while the prompt is open asks nothing more.
  TOzm_TextInputForm* first = wb_OzmTextInputForm;
  w.PrizeClick(kToolSetPrize);
  EXPECT_EQ(wb_OzmTextInputForm, first);
  // A tool of another set asks nothing; the set's own asks to confirm.
  const auto choose = [&](const std::string& tool) {
    // A failed ASSERT leaves only this lambda, not the test, and needs the lambda to return void.
    ASSERT_NE(wb_OzmTextInputForm, nullptr);
    wb_OzmTextInputForm->Editor->SetText(tool);
    wb_OzmTextInputForm->OKButton->MouseDown(0, 0, 0);
    Frame();
  };
  choose("铁锄头");
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  // The refused tool spent nothing, so the balls are still allotted and the prize can be asked for
  // again.
  w.PrizeClick(kToolSetPrize);
  choose("黄金锄头");
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要兑换黄金锄头");
  wb_OKCancelForm->OK();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A2 02 0D 06 01 00 07 01 00 0D 01 00 0E 01 00"});
  EXPECT_EQ(Shown(w, 6), "0/0");
}

TEST_F(LotteryWordWindows, AWonWordAndTheKingCardAtCountZero) {
  TB_ChangeGiftForm& w = Gift();
  // The won word counts from 0, so 4 is word 5 and the last valid value is 21. The 22 below
  // changes no count and raises no notice.
  w.AddWonWord(4);
  w.AddWonWord(22);  // above the words: nothing
  EXPECT_EQ(Shown(w, 5), "1/0");
  EXPECT_EQ(Notices(), std::vector<std::string>{"储值成功，您得到一个「" + WordText(5) + "」"});
  TB_ChooseWordForm::Open();
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_ChooseWordForm), nullptr);
  TB_ChooseWordForm* choice = SessionSlot(&TMinigamesState::wb_ChooseWordForm);
  TB_ChooseWordForm::Open();  // one already open stays
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_ChooseWordForm), choice);
  // A text that is no word keeps the form open and sends nothing.
  choice->FWords->SetText("x");
  choice->ConfirmClick();
  EXPECT_EQ(Notices(), std::vector<std::string>{"请选择所要的字"});
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_ChooseWordForm), choice);
  choice->FWords->SetText("鞭");
  choice->ConfirmClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A2 03 13"});
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_ChooseWordForm), nullptr);
  // Word 18 had no ball: it stays at none.
  EXPECT_EQ(Shown(w, 18), "0/0");
  // With two balls of word 18 a confirmed choice takes one, 2 to 1. The first choice found none,
  // and the count stayed at 0 instead of wrapping below it.
  w.SetCounts(Entry(18, 2));
  TB_ChooseWordForm::Open();
  // The form is fetched from the slot again, because the earlier pointer belongs to the form that
  // closed on confirming.
  SessionSlot(&TMinigamesState::wb_ChooseWordForm)->FWords->SetText("春");
  SessionSlot(&TMinigamesState::wb_ChooseWordForm)->ConfirmClick();
  EXPECT_EQ(Shown(w, 18), "1/0");
}

TEST_F(LotteryWordWindows, TheOwnOfferMoneyAndStepsOfTheTrade) {
  TB_ChangeWordForm* w = TB_ChangeWordForm::EnsureCreated();
  ASSERT_NE(w, nullptr);
  Role.FMoney = 500;
  w->SetMyCounts(Entry(3, 4) + Entry(16, 2));
  // Each amount is typed into the prompt the row's click asks; a cancelled prompt and
  // an answer that is no number change nothing.
  const auto amount = [&](int32_t row, bool ok, int32_t number) {
    // Rows count from 0: row 2 is word 3 and row 15 is word 16.
    w->WordRowClick(row);
    ASSERT_TRUE(wb_TextInputForm->WaitsForAnswer());
    if (ok) AnswerNumber(*wb_TextInputForm, number);
    else CancelPrompt(*wb_TextInputForm);
    Advance(300);
  };
  w->WordRowClick(2);
  ASSERT_TRUE(wb_TextInputForm->Visible);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入《" + WordText(3) + "》字的数量(0~4)");
  // One more than the four owned: the answer is refused with a notice, and no offer is sent.
  AnswerNumber(*wb_TextInputForm, 5);
  Advance(300);
  EXPECT_EQ(Notices(), std::vector<std::string>{"数字已超过上限"});
  EXPECT_TRUE(Requests.Sent().empty());
  amount(2, true, 3);
  amount(15, true, 2);
  EXPECT_EQ(w->FSides[0].List->GetItem(2).Text, WordText(3) + "x 3");
  // Each change sends the whole offer again, not the difference, so the second message repeats
  // word 3 before adding word 16.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"A2 06 03 03 00", "A2 06 03 03 00 10 02 00"}));
  amount(2, true, 0);
  amount(15, true, 0);
  // An amount of 0 takes the word out of the offer. When the last one goes, the message is sent
  // with an empty body.
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"A2 06 10 02 00", "A2 06"}));
  amount(15, false, 1);
  amount(15, true, -1);
  EXPECT_TRUE(Requests.Sent().empty());
  // Money: at most the own.
  w->MoneyClick();
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入金钱(0~500)");
  AnswerNumber(*wb_TextInputForm, 501);
  Advance(300);
  EXPECT_EQ(Notices(), std::vector<std::string>{"数字已超过上限"});
  w->MoneyClick();
  AnswerNumber(*wb_TextInputForm, 300);
  Advance(300);
  EXPECT_EQ(w->FSides[0].Money->Caption, "300");
  // 300 is 0x012C, sent as four bytes, low byte first.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A2 0B 2C 01 00 00"});
  // Confirm locks the offer and enables trading; trade presses once.
  EXPECT_FALSE(w->FSides[0].TradeButton->Enabled);
  w->FSides[0].ConfirmButton->MouseDown(0, 0, 0);
  EXPECT_EQ(w->FSides[0].ConfirmButton->SourceRect.Left, 70);
  EXPECT_FALSE(w->FSides[0].List->Enabled);
  EXPECT_FALSE(w->FSides[0].MoneyCaption->Enabled);
  EXPECT_FALSE(w->FSides[0].ConfirmButton->Enabled);
  // The button is disabled by now, so this press must send nothing; a second A2 07 would show up
  // in the list below.
  w->FSides[0].ConfirmButton->MouseDown(0, 0, 0);
  w->FSides[0].TradeButton->MouseDown(0, 0, 0);
  w->FSides[0].TradeButton->MouseDown(0, 0, 0);
  EXPECT_EQ(SentHex(), (std::vector<std::string>{"A2 07", "A2 08"}));
  // The partner's side takes no clicks.
  w->FSides[1].ConfirmButton->MouseDown(0, 0, 0);
  EXPECT_TRUE(Requests.Sent().empty());
  w->FCloseButton->OnPress(0, 0);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"A2 09"});
  EXPECT_EQ(SessionSlot(&TMinigamesState::wb_ChangeWordForm), nullptr);
}

TEST_F(LotteryWordWindows, ThePartnersRowsResetBeforeItsOffer) {
  TB_ChangeWordForm* w = TB_ChangeWordForm::EnsureCreated();
  ASSERT_NE(w, nullptr);
  // The partner's word counts from 0 as well: 4 is word 5.
  w->SetPartnerOffer(4, 7);
  EXPECT_EQ(w->FSides[1].List->GetItem(4).Text, WordText(5) + "x 7");
  w->ClearOffer(1);
  for (int i = 0; i < kWords; ++i) EXPECT_EQ(w->FSides[1].List->GetItem(i).Text, WordText(i + 1) + "x 0");
  // Above 2147483647, the largest signed 32-bit value, so the caption would turn negative if the
  // amount passed through a signed type.
  w->SetMoney(1, 4000000000u);
  EXPECT_EQ(w->FSides[1].Money->Caption, "4000000000");
}

}  // namespace
