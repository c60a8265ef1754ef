// The card table without a server: the seats and the deal's order from the cut card,
// the own hand and its checks, the Play button's notices and requests, the free lead
// after everyone passed, the turn countdown's play, the shown plays and their answers,
// the mouse on the hand, the leave notice and the score form's marks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PokerCards.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/minigames/Tol_Poker.h"
#include "net/Commute.h"
#include "support/OwnSender.h"
#include "support/SentBytes.h"
#include "world/Role.h"

namespace {

constexpr uint32_t kOwn = 10001, kRight = 20003, kTop = 20004, kLeft = 20001;
constexpr uint8_t kTable = 7;

std::string Codes(std::initializer_list<uint8_t> c) { return std::string(c.begin(), c.end()); }

struct CardTable : ::testing::Test {
  CardTable() {
    wb_NowTime = 800'000;
    wb_Commute = &Commute;
    wb_MsgSender = Sender.get();
    Role.FId = kOwn;
    wb_Role1 = &Role;
    SavedNotices = SetNoticeSink({[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    // The server lists the table from the left player on.
    T.BeginSeats();
    T.OnSeats({kLeft, kOwn, kRight, kTop}, 20, 1, 100, kTable);
  }
  ~CardTable() override {
    SetNoticeSink(SavedNotices);
    wb_Role1 = nullptr;
    wb_MsgSender = nullptr;
    wb_Commute = nullptr;
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : sender_test::TakeQueued(Commute)) out.push_back(sender_test::ToHex(m));
    return out;
  }
  // The hand dealt and the play begun, the requests so far taken.
  void Deal(const std::string& Hand) {
    T.OnPhase(1);
    T.OnOwnCards(Card(13, 1), Hand);
    T.OnPhase(2);
    Sent();
  }
  std::vector<uint8_t> Selected() const {
    std::vector<uint8_t> out;
    for (const auto& c : T.Seat(1).Cards)
      if (c.Selected) out.push_back(c.Code);
    return out;
  }
  void Select(std::initializer_list<uint8_t> Codes) {
    for (uint8_t code : Codes)
      for (int j = 1; j <= 13; ++j)
        if (T.Seat(1).Cards[j - 1].Code == code) T.ToggleCard(j);
  }
  Twb_Commute Commute;
  TOwnSender Sender;
  Twb_Role Role;
  TNoticeSink SavedNotices;
  std::vector<std::string> Notices;
  TTol_Poker T;
};

TEST_F(CardTable, SeatOneIsTheOwnPlayerAndTheCutCardMovesTheDeal) {
  EXPECT_EQ(T.Seat(1).Id, kOwn);
  EXPECT_EQ(T.Seat(2).Id, kRight);
  EXPECT_EQ(T.Seat(3).Id, kTop);
  EXPECT_EQ(T.Seat(4).Id, kLeft);
  EXPECT_EQ(T.FTableNo, kTable);
  EXPECT_EQ(T.FDealStart, 1);
  const struct {
    int32_t From;
    uint8_t Cut;
    int32_t Start;
  } cases[] = {
      {1, Card(7, 1), 3},   // a seven: (7 - 1) mod 4 = 2 seats on
      {1, Card(13, 4), 1},  // a king: 12 mod 4 = 0
      {2, Card(4, 2), 1},   // a four: 3 seats on from seat 2
      {4, Card(1, 3), 4},   // an ace stays
      {3, 0, 3},            // no card: the deal stays where it was, never seat 0
      {3, 53, 3},
  };
  for (const auto& c : cases) {
    T.FDealStart = c.From;
    T.OnOwnCards(c.Cut, Codes({3}));
    EXPECT_EQ(T.FDealStart, c.Start) << "cut " << int(c.Cut) << " from seat " << c.From;
  }
  EXPECT_EQ(T.FCutCard, 0);
}

TEST_F(CardTable, TheDealGoesOneCardAnUpdateFromTheDealStartAndIsReportedOnce) {
  T.OnPhase(1);
  EXPECT_EQ(T.FState, TTol_Poker::kWashing);
  T.OnOwnCards(Card(7, 1), Codes({Card(5, 1), Card(3, 1)}));
  EXPECT_EQ(T.FState, TTol_Poker::kCutShown);
  EXPECT_EQ(T.FDealStart, 3);
  EXPECT_EQ(T.DealtSeat(0), 3);
  EXPECT_EQ(T.DealtSeat(1), 4);
  EXPECT_EQ(T.DealtSeat(2), 1);
  EXPECT_EQ(T.DealtSeat(5), 4);
  wb_NowTime += 3000;
  T.Update();
  EXPECT_EQ(T.FState, TTol_Poker::kCutShown) << "the cut card shows for 3,000 ms";
  wb_NowTime += 20;
  T.Update();
  ASSERT_EQ(T.FState, TTol_Poker::kDealing);
  for (int i = 1; i <= 52; ++i) {
    T.Update();
    ASSERT_EQ(T.FDeckCount, 52 - i);
  }
  EXPECT_TRUE(Sent().empty());
  T.Update();
  T.Update();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 BD 07 02"}));
  EXPECT_EQ(T.FDealNotShown, 0);
  // The wash's end is reported too.
  T.OnWashDone();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 BD 07 01"}));
}

TEST_F(CardTable, TheOwnHandIsSortedAndCodesOffTheDeckOrPastThirteenAreDropped) {
  std::string hand = Codes({0, Card(2, 4), 60, Card(1, 3), Card(1, 1), Card(3, 2)});
  for (int r = 4; r <= 13; ++r) hand += static_cast<char>(Card(r, 1));
  T.OnOwnCards(Card(5, 1), hand);  // fourteen good codes
  const std::vector<uint8_t> want = {Card(1, 1), Card(1, 3), Card(2, 4), Card(3, 2), Card(4, 1), Card(5, 1), Card(6, 1),
                                     Card(7, 1), Card(8, 1), Card(9, 1), Card(10, 1), Card(11, 1), Card(12, 1)};
  EXPECT_EQ(T.OwnHand(), want);
  EXPECT_EQ(T.Seat(1).CardCount, 13);
}

TEST_F(CardTable, ThePlayButtonChecksTheChosenCards) {
  const std::string hand = Codes({Card(3, 1), Card(4, 2), Card(4, 3), Card(5, 1), Card(6, 1), Card(7, 1), Card(8, 1),
                                  Card(9, 4), Card(10, 1), Card(11, 1), Card(12, 1), Card(13, 1), Card(2, 4)});
  const struct {
    const char* What;
    std::vector<uint8_t> Chosen;
    const char* Notice;
    const char* Sent;  // "" nothing
    bool Cleared;
  } cases[] = {
      {"six cards", {Card(3, 1), Card(4, 2), Card(5, 1), Card(6, 1), Card(7, 1), Card(8, 1)}, "错误牌组", "", true},
      {"the club three held back", {Card(4, 2), Card(4, 3)}, "要先出梅花3", "", true},
      {"three cards", {Card(3, 1), Card(4, 2), Card(4, 3)}, "错误牌组", "", true},
      {"four cards", {Card(3, 1), Card(4, 2), Card(4, 3), Card(5, 1)}, "错误牌组", "", true},
      {"no set", {Card(3, 1), Card(4, 2)}, "", "", false},
      {"the club three alone", {Card(3, 1)}, "", "98 BE 07 01 01 03", true},
      {"a straight from the club three", {Card(3, 1), Card(4, 3), Card(5, 1), Card(6, 1), Card(7, 1)}, "",
       "98 BE 07 01 03 03 1E 05 06 07", true},
      {"nothing chosen", {}, "", "", true},
  };
  for (const auto& c : cases) {
    Deal(hand);
    T.OnTurn(kOwn);
    for (uint8_t code : c.Chosen) Select({code});
    Notices.clear();
    T.OnPlayClick();
    EXPECT_EQ(Notices, c.Notice[0] ? std::vector<std::string>{c.Notice} : std::vector<std::string>{}) << c.What;
    EXPECT_EQ(Sent(), c.Sent[0] ? std::vector<std::string>{c.Sent} : std::vector<std::string>{}) << c.What;
    EXPECT_EQ(Selected().empty(), c.Cleared) << c.What;
  }
  // Not the player's turn: nothing happens.
  Deal(hand);
  Select({Card(3, 1)});
  T.OnPlayClick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Selected().size(), 1u);
}

TEST_F(CardTable, AfterEveryonePassedThePlayerLeadsFreely) {
  Deal(Codes({Card(5, 1), Card(5, 2), Card(9, 3), Card(12, 4)}));
  T.OnTurn(kOwn);
  Select({Card(9, 3)});
  T.OnPlayClick();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 BE 07 01 01 " + sender_test::ToHex(Codes({Card(9, 3)}))}));
  T.OnPlayed(kOwn, 1, 0, 7, 3, Codes({Card(9, 3)}));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 BE 07 04"}));
  EXPECT_EQ(T.Seat(1).CardCount, 12);
  // A pair on a single is refused without a word while the single lies there.
  T.FLastPlayer = kRight;
  T.OnTurn(kOwn);
  Select({Card(5, 1), Card(5, 2)});
  T.OnPlayClick();
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(Selected().size(), 2u) << "a refused set stays chosen";
  EXPECT_TRUE(Notices.empty());
  // The others pass: the player's own single still lies there, and any set leads.
  T.FLastPlayer = kOwn;
  for (uint32_t id : {kRight, kTop, kLeft}) T.OnPlayed(id, 7, 0, 0, 0, "");
  EXPECT_EQ(Sent(), (std::vector<std::string>(3, "98 BE 07 04")));
  EXPECT_TRUE(T.FFeeling->Playing(2, 9)) << "the pass bubble";
  T.OnTurn(kOwn);
  EXPECT_EQ(T.FTableKind, 0);
  T.OnPlayClick();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 BE 07 01 02 " + sender_test::ToHex(Codes({Card(5, 1), Card(5, 2)}))}));
}

TEST_F(CardTable, TheCountdownPassesOnAnotherLeadAndElsePlaysTheLowestCard) {
  // Only twos left: the lowest is the club two.
  Deal(Codes({Card(2, 4), Card(2, 1)}));
  T.FTurnSeconds = 2;
  T.OnTurn(kOwn);
  ASSERT_EQ(T.FCountdown->Running, 1);
  wb_NowTime += 1001;
  T.Update();
  EXPECT_TRUE(Sent().empty());
  wb_NowTime += 1001;
  T.Update();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 BE 07 01 01 02"}));
  // Another player's set lies there: the countdown passes.
  T.OnPlayed(kRight, 1, 0, 13, 4, Codes({Card(2, 3)}));
  Sent();
  T.OnTurn(kOwn);
  wb_NowTime += 2500;
  T.Update();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 BE 07 02"}));
  // Not the player's turn: its end does nothing.
  T.OnTurn(kTop);
  T.OnCountdownEnd();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(CardTable, AShownPlayLeavesTheHandAndIsAnswered) {
  Deal(Codes({Card(3, 1), Card(4, 1), Card(4, 2)}));
  T.OnPlayed(kOwn, 2, 0, 2, 2, Codes({Card(4, 1), Card(4, 2)}));
  EXPECT_EQ(T.OwnHand(), (std::vector<uint8_t>{Card(3, 1)}));
  EXPECT_EQ(T.FTableKind, 2);
  EXPECT_EQ(T.FShowLastPlay, 1);
  EXPECT_EQ(T.FLastPlaySeat, 1);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 BE 07 04"}));
  T.Seat(1).CardCount = 1;
  T.OnPlayed(kOwn, 1, 0, 1, 1, Codes({Card(3, 1)}));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 BE 07 05"})) << "the own hand is empty";
  // A four of a kind plays its effect by the selector; more than five codes are cut.
  T.OnPlayed(kTop, 5, 1, 7, 4, Codes({9, 22, 35, 48, 1, 2}));
  EXPECT_TRUE(T.FFourShort->Playing);
  EXPECT_FALSE(T.FFourLong->Playing);
  EXPECT_EQ(T.Seat(3).PlayedCount, 5);
  EXPECT_EQ(T.Seat(3).CardCount, 8);
  T.OnPlayed(kLeft, 6, 0, 7, 4, Codes({44, 45, 46, 47, 48}));
  EXPECT_TRUE(T.FFlushLong->Playing);
  // A pass clears the seat's set; an id without a seat is not read.
  T.OnPlayed(kTop, 7, 0, 0, 0, "");
  EXPECT_EQ(T.Seat(3).PlayedCount, 0);
  EXPECT_FALSE(T.OnPlayed(55555, 1, 0, 1, 1, Codes({3})));
}

TEST_F(CardTable, ClicksOnTheHandToggleTheTopmostCardInPlayOnly) {
  T.OnOwnCards(Card(5, 1), Codes({Card(3, 1), Card(4, 1), Card(5, 1)}));
  T.Seat(1).CardCount = 3;
  const TRect first = T.Seat(1).Cards[0].Rect, second = T.Seat(1).Cards[1].Rect;
  T.MouseDown(0, 0, first.Left + 2, first.Top + 5);
  EXPECT_TRUE(Selected().empty()) << "no clicks before the play";
  T.FState = TTol_Poker::kPlaying;
  T.MouseDown(0, 0, first.Left + 2, first.Top + 5);
  EXPECT_EQ(Selected(), (std::vector<uint8_t>{Card(3, 1)}));
  T.MouseDown(0, 0, second.Left, second.Top + 5);  // where the first and second overlap
  EXPECT_EQ(Selected(), (std::vector<uint8_t>{Card(3, 1), Card(4, 1)}));
  T.MouseDown(0, 0, second.Left + 15 + 60, second.Top + 5);  // the last card is 66 wide
  EXPECT_EQ(Selected().size(), 3u);
  T.MouseDown(0, 0, first.Left + 2, first.Top + 5);
  EXPECT_EQ(Selected().size(), 2u) << "a second click lowers it";
  T.MouseDown(1, 0, first.Left + 2, first.Top + 5);
  EXPECT_EQ(Selected().size(), 2u) << "the right button does nothing";
  T.ClearSelection();
  EXPECT_TRUE(Selected().empty());
}

TEST_F(CardTable, LeavingNamesTheLossAndEndsWithTheExit) {
  T.OnLeaveClick();
  EXPECT_EQ(T.FLeaveBox->Visible, 1);
  EXPECT_EQ(Notices, (std::vector<std::string>{"现在离开会损失1300两"}));
  T.OnLeaveCancelled();
  EXPECT_EQ(T.FLeaveBox->Visible, 0);
  T.OnLeaveConfirmed();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 BE 07 03", "98 16 05 00"}));
  T.OnEmoteChosen(4);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 C0 07 04"}));
  EXPECT_TRUE(T.FFeeling->Playing(1, 4));
}

TEST_F(CardTable, TheScoreFormMarksEachHalvingOfTheMultiplier) {
  const struct {
    uint8_t Multiplier;
    int32_t Marks;
  } cases[] = {{0, 0}, {1, 0}, {2, 1}, {4, 2}, {8, 3}, {128, 7}, {3, 1}};
  for (const auto& c : cases) EXPECT_EQ(TTol_PScoreForm::MarksOf(c.Multiplier), c.Marks) << int(c.Multiplier);
  // The result: the round is over, the form counts down, the winner deals next.
  T.FMyTurn = 1;
  T.OnResult(kTop, 900, {{kOwn, 3, 2, 300}, {kRight, 1, 1, 100}, {kLeft, 5, 4, 500}, {kLeft, 5, 4, 500}});
  EXPECT_EQ(T.FState, TTol_Poker::kRoundOver);
  EXPECT_EQ(T.FDealStart, 3);
  EXPECT_EQ(T.FMyTurn, 0);
  EXPECT_EQ(T.FScoreForm->Visible, 1);
  EXPECT_EQ(T.FScoreForm->Countdown->Value, 15);
  EXPECT_TRUE(T.FWin->Playing);
  T.OnAgainClick();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"98 BF 07 02"}));
  EXPECT_EQ(T.FScoreForm->Visible, 0);
}

}  // namespace
