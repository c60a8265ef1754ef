// The quiz challenge's score window and points exchange as the player uses them: the
// query and its figures, the menu's two entries, and the exchange's quantity rules,
// spin arrows, groups and the bytes of an exchange.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/contests/QuizScore.h"
#include "hud/CommandFixture.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/PictureStrip.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/contests/ContestsState.h"

// Drives both windows from outside, by simulated clicks, keys and clock steps, and judges them by
// painted texts, notices and request bytes. The fixture fills the module with the contest windows,
// builds a session on it and publishes the session in wb_GameSession, where SessionSlot finds the
// open windows. The exchange is reached through the score window, whose figures the tests set
// directly. Reading the sent requests also empties them, so each comparison covers what was sent
// since the last reading.
void RegisterContestWindows(TGameModule& m);

namespace {

// Modules holds on to Handlers and Session is built on Modules, so the members must keep this
// order; destruction then runs the other way round.
struct QuizScore : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;

  void SetUp() override {
    TCommandTest::SetUp();
    Paint.Numbers["famark24"] = 330;
    // A 70 by 30 opaque area makes PressButton's point, 5 pixels in from the corner, hit the
    // button.
    Paint.Opaque[330] = {TRect{0, 0, 70, 30}};
    RegisterContestWindows(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    Requests.Sent();
  }
  void TearDown() override {
    // The global goes first, so it does not point at a session that is being destroyed.
    wb_GameSession = nullptr;
    Session.reset();
    TCommandTest::TearDown();
  }
  void PressButton(Twb_GrBasic* B) {
    const TPoint o = B->ScreenOrigin();
    Click(o.X + 5, o.Y + 5);
    // One millisecond past the pressed time, so the press is over before the test looks at its
    // result.
    Advance(kPressedFrameMs + 1);
  }
  void ClickEntry(int Entry) {
    // Entry counts from 0 although the menu numbers its lines from 1; the window's corner is taken
    // to be at 300, 200.
    Click(300 + 20, 200 + Tqor_Inquire_QA::kEntryTop + Tqor_Inquire_QA::kEntryPitch * Entry + 5);
    Frame();
  }
  // The exchange window with Points to spend.
  Tqor_QA_Exchange& Exchange(uint32_t Points) {
    OpenQuizScore();
    Frame();
    // The figures are set by hand in place of a reply: the count of right answers first, then the
    // points.
    SessionSlot(&TContestsState::wb_QorInquireQA)->SetFigures(7, Points);
    ClickEntry(1);
    EXPECT_NE(SessionSlot(&TContestsState::wb_QorQAExchange), nullptr);
    // Drops the score window's own query, so a test sees only the requests of the exchange.
    Requests.Sent();
    return *SessionSlot(&TContestsState::wb_QorQAExchange);
  }
  void ClickGroup(int Group) {
    // Six groups to a row, 75 pixels apart, rows 20 apart. Group 14 is column 2 of row 2: 150 + 30
    // + 150 + 3 = 333 across and 60 + 40 + 40 + 3 = 143 down.
    Click(150 + 30 + 75 * (Group % 6) + 3, 60 + 40 + 20 * (Group / 6) + 3);
    Frame();
  }
  void SpinUp() {
    Click(150 + Tqor_QA_Exchange::kSpinX + 4, 60 + Tqor_QA_Exchange::kSpinUpY + 4);
    Frame();
  }
  void SpinDown() {
    Click(150 + Tqor_QA_Exchange::kSpinX + 4, 60 + Tqor_QA_Exchange::kSpinDownY + 4);
    Frame();
  }
  void Type(const std::string& Bytes) {
    // The keys arrive one by one, but the quantity is looked at only after the one frame that
    // follows them.
    for (char c : Bytes) H->KeyPress(c);
    Frame();
  }
};

TEST_F(QuizScore, TheScoreWindowAsksForTheFiguresAndShowsThemOnEntryOne) {
  OpenQuizScore();
  Frame();
  ASSERT_NE(SessionSlot(&TContestsState::wb_QorInquireQA), nullptr);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 0A"});
  EXPECT_FALSE(TextsOf("1.「 查询答对题数与积分 」").empty());
  OpenQuizScore();
  EXPECT_TRUE(SentHex().empty()) << "one score window, one query";
  SessionSlot(&TContestsState::wb_QorInquireQA)->SetFigures(7, 950);
  ClickEntry(0);
  EXPECT_FALSE(TextsOf("目前累计答对题数：7题").empty());
  EXPECT_FALSE(TextsOf("目前累计积分：950分").empty());
  // In the score state the entries are dead; the close box still closes.
  ClickEntry(1);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_QorQAExchange), nullptr);
  PressButton(SessionSlot(&TContestsState::wb_QorInquireQA)->FCloseButton);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_QorInquireQA), nullptr);
}

TEST_F(QuizScore, EntryTwoOpensTheExchangeWithTheFiguresOnce) {
  Tqor_QA_Exchange& w = Exchange(950);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_QorInquireQA), nullptr) << "the score window gives way to the exchange";
  EXPECT_EQ(w.FPoints, 950u);
  EXPECT_EQ(w.FCount, 7u);
  EXPECT_EQ(w.FQuantityEditor->Text, "0");
  // A second score window's entry 2 leaves the open exchange alone.
  OpenQuizScore();
  Frame();
  ClickEntry(1);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_QorQAExchange), &w);
  EXPECT_NE(SessionSlot(&TContestsState::wb_QorInquireQA), nullptr);
}

TEST_F(QuizScore, TheQuantityStaysWithinThePoints) {
  Tqor_QA_Exchange& w = Exchange(950);
  ClickGroup(1);  // 300 points
  EXPECT_EQ(w.FGroup, 1);
  // Five presses, yet 950 points cover only three at 300: 900 leaves 50, and a fourth would need
  // 1200.
  for (int i = 0; i < 5; ++i) SpinUp();
  EXPECT_EQ(w.FQuantity, 3);
  EXPECT_EQ(w.FQuantityEditor->Text, "3");
  EXPECT_FALSE(TextsOf("目前累计积分：950  兑换后剩余：50").empty());
  SpinDown();
  EXPECT_EQ(w.FQuantityEditor->Text, "2");
  // Typed: a quantity the points do not cover, or not a number, goes back to "0".
  struct TCase {
    const char* Typed;
    uint16_t Quantity;
    const char* Shown;
  } cases[] = {{"4", 0, "0"}, {"3", 3, "3"}, {"2x", 0, "0"}, {"1", 1, "1"}};
  for (const TCase& c : cases) {
    // Emptied first, because typed keys would otherwise join the text of the case before.
    w.FQuantityEditor->Clear();
    Type(c.Typed);
    EXPECT_EQ(w.FQuantity, c.Quantity) << c.Typed;
    EXPECT_EQ(w.FQuantityEditor->Text, c.Shown) << c.Typed;
  }
  // A dearer group keeps the quantity until the next frame tests it again.
  ClickGroup(14);  // 2000 points
  EXPECT_EQ(w.FGroup, 14);
  EXPECT_EQ(w.FQuantity, 0);
  EXPECT_EQ(w.FQuantityEditor->Text, "0");
}

TEST_F(QuizScore, AnExchangeSendsThePriceAndQuantityOrAsksForAQuantity) {
  Tqor_QA_Exchange& w = Exchange(950);
  // With a quantity of 0 the button only gives a notice; the window stays open and is used again
  // below.
  PressButton(w.FExchangeButton);
  EXPECT_EQ(LastNotice(), "未选择需兑换的数量！");
  EXPECT_TRUE(SentHex().empty());
  ClickGroup(1);
  for (int i = 0; i < 3; ++i) SpinUp();
  PressButton(w.FExchangeButton);
  // After 31 0B come two 16-bit numbers, low byte first: 2C 01 is 0x012C, the price 300, and 03 00
  // is the quantity 3.
  EXPECT_EQ(SentHex(), std::vector<std::string>{"31 0B 2C 01 03 00"});
  EXPECT_EQ(SessionSlot(&TContestsState::wb_QorQAExchange), nullptr);
}

TEST_F(QuizScore, AGroupListsOnlyItsPrizes) {
  Tqor_QA_Exchange& w = Exchange(5000);
  struct TCase {
    int Group;
    size_t Prizes;
  } cases[] = {{0, 2}, {1, 1}, {6, 3}, {14, 1}};
  for (const TCase& c : cases) {
    ClickGroup(c.Group);
    // Forgets the icons painted so far, so the count below comes from a single frame.
    Paint.Clear();
    Frame();
    size_t count = 0;
    w.ShownPrizes(count);
    EXPECT_EQ(count, c.Prizes) << c.Group;
    EXPECT_EQ(Paint.Icons.size(), c.Prizes) << c.Group;
  }
}

}  // namespace
