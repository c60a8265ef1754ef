// The mahjong table's messages in the game stage: the start page, a scripted pair of
// hands checked as the table's state and the requests sent after each message, every
// message cut short, and the limits of the table's records.
#include "MahjongTableFixture.h"

namespace {

using namespace mj_stage;

TEST_F(MahjongMessages, TheStartPageCountsDownAndTheFirstSeatStarts) {
  Open({10001, 20002, 20003, 20004});
  ASSERT_NE(MjTable(), nullptr);
  EXPECT_EQ(Mj().FState, 1);
  EXPECT_EQ(Mj().FOwnSeat, 1);
  EXPECT_EQ(Mj().FTableNo, kMjTable);
  // A second a step from the first frame (20 ms): the fifth step, at 5,100 ms, sends
  // the start, once.
  Frames(254);
  EXPECT_EQ(Mj().FCountdown, 4);
  EXPECT_TRUE(Sent().empty());
  Frames(1);
  EXPECT_EQ(Mj().FCountdown, 5);
  EXPECT_EQ(Sent(), std::vector<std::string>{MjSent({0x98, 0x29, 3, kMjTable})});
  Frames(100);
  EXPECT_TRUE(Sent().empty());
  // The dice stop the rolling; a die of 0 keeps the page waiting.
  Handle(184, OneByte(51) + ByteString({3, 0, 5}));
  Frames(50);
  EXPECT_EQ(Mj().FState, 1);
  // Play begins 600 ms after the dice.
  Handle(184, OneByte(51) + ByteString({3, 4, 5}));
  EXPECT_FALSE(Mj().FDiceRolling);
  Frames(30);
  EXPECT_EQ(Mj().FState, 1);
  Frames(1);
  EXPECT_EQ(Mj().FState, 0);
  EXPECT_EQ(Mj().FStartTimer, nullptr);
  EXPECT_NE(Mj().FTurnTimer, nullptr);
  // Flowers dealt into the hand go back from the play page in one request.
  Handle(184, Deal(20002, {43, 11, 12, 45}));
  Frames(1);
  EXPECT_EQ(Sent(), std::vector<std::string>{MjSent({0x98, 0x2B, 3, kMjTable, 1, 43, 45})});
  EXPECT_EQ(MjJoin(Mj().Hand(1)), "11 12");
  Frames(1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MahjongMessages, AnotherSeatDoesNotStartTheTable) {
  Open();
  Frames(400);
  EXPECT_EQ(Mj().FCountdown, 5);
  EXPECT_TRUE(Sent().empty());
}

// Two hands from the deal to the table's close, as golden table states and requests.
TEST_F(MahjongMessages, AScriptedPairOfHands) {
  Open();
  AddOther(20001);
  const std::string none;
  struct Step {
    std::string Message;
    std::string State;
    std::vector<std::string> Sent;
    std::string Notice;
  } const kSteps[] = {
      {OneByte(51) + ByteString({2, 3, 4}), " [0] |  |  |  |  | river  | state 1", {}, none},
      {Deal(20001, {23, 11, 22, 24, 11, 35, 17}), "11 11 17 22 23 24 35 [0] |  |  |  |  | river  | state 1", {}, none},
      // Seat 1 (view 4) discards 11: the own pair may pung it, so no answer goes out.
      {OneByte(59) + ByteString({1, 1, 11}), "11 11 17 22 23 24 35 [0] |  |  |  |  | river 11 | state 1", {}, none},
      {OneByte(57) + ByteString({1, 2, 11}), "17 22 23 24 35 [0] | 11 11 11 |  |  |  | river  | state 1", {}, none},
      {OneByte(59) + ByteString({1, 2, 35}), "17 22 23 24 [0] | 11 11 11 |  |  |  | river 35 | state 1", {}, none},
      // Seat 3 (view 2) chows 35 with 34 and 36.
      {OneByte(60) + ByteString({1, 3, 35, 34, 36}), "17 22 23 24 [0] | 11 11 11 | 34 35 36 |  |  | river  | state 1", {},
       none},
      // Seat 3 discards 29, which offers nothing: the no-claim answer goes at once.
      {OneByte(59) + ByteString({1, 3, 29}), "17 22 23 24 [0] | 11 11 11 | 34 35 36 |  |  | river 29 | state 1",
       {MjSent({0x98, 0x34, 3, kMjTable, 2})}, none},
      // A drawn flower goes back at once and is never the drawn tile.
      {OneByte(58) + ByteString({1, 2, 43}), "17 22 23 24 [0] | 11 11 11 | 34 35 36 |  |  | river 29 | state 1",
       {MjSent({0x98, 0x2B, 3, kMjTable, 2, 43})}, "已摸牌"},
      {OneByte(53) + ByteString({2, 1, 18, 43}), "17 18 22 23 24 [0] | 11 11 11 43 | 34 35 36 |  |  | river 29 | state 1",
       {}, none},
      {OneByte(58) + ByteString({1, 2, 25}), "17 18 22 23 24 [25] | 11 11 11 43 | 34 35 36 |  |  | river 29 | state 1", {},
       "已摸牌"},
      // Discarding the drawn tile keeps the hand; another discard takes the drawn one in.
      {OneByte(59) + ByteString({1, 2, 25}), "17 18 22 23 24 [0] | 11 11 11 43 | 34 35 36 |  |  | river 29 25 | state 1",
       {}, none},
      {OneByte(58) + ByteString({1, 2, 26}), "17 18 22 23 24 [26] | 11 11 11 43 | 34 35 36 |  |  | river 29 25 | state 1",
       {}, "已摸牌"},
      {OneByte(59) + ByteString({1, 2, 17}),
       "18 22 23 24 26 [0] | 11 11 11 43 | 34 35 36 |  |  | river 29 25 17 | state 1", {}, none},
      {OneByte(61) + ByteString({2, 50}), "18 22 23 24 26 [0] | 11 11 11 43 | 34 35 36 |  |  | river 29 25 17 | state 1",
       {}, none},
      {OneByte(58) + ByteString({1, 2, 11}),
       "18 22 23 24 26 [11] | 11 11 11 43 | 34 35 36 |  |  | river 29 25 17 | state 1", {}, "已摸牌"},
      // The added kong: the drawn 11 goes, 19 comes, the pung shows the own marker.
      {OneByte(63) + ByteString({2, 11, 19}),
       "18 19 22 23 24 26 [0] | 11 51 11 43 | 34 35 36 |  |  | river 29 25 17 | state 1", {}, none},
      // Seat 4 (view 3) declares a concealed kong; seat 3 discards 22 (the own hand
      // may chow it on its turn) and seat 4 takes it as an exposed kong.
      {OneByte(56) + ByteString({1, 4, 15, 0}),
       "18 19 22 23 24 26 [0] | 11 51 11 43 | 34 35 36 |  |  | river 29 25 17 | state 1", {}, none},
      {OneByte(59) + ByteString({1, 3, 22}),
       "18 19 22 23 24 26 [0] | 11 51 11 43 | 34 35 36 |  |  | river 29 25 17 22 | state 1", {}, none},
      {OneByte(55) + ByteString({1, 4, 22, 0}),
       "18 19 22 23 24 26 [0] | 11 51 11 43 | 34 35 36 | 22 53 22 |  | river 29 25 17 | state 1", {}, none},
      // Seat 1 wins: every hand is known (seat 4's concealed kong three times).
      {OneByte(54) + ByteString({1, 5, 2, 1, 4, 0, 3, 31, 32, 33, 0, 2, 18, 19, 0, 0, 1, 15, 1, 16}),
       "18 19 [0] | 11 51 11 43 | 34 35 36 | 22 53 22 |  | river 29 25 17 | state 2", {}, "胡牌,合计台数5台"},
      // After the end draws, discards and added kongs change nothing, and 65 is not answered.
      {OneByte(58) + ByteString({1, 2, 27}), "18 19 [0] | 11 51 11 43 | 34 35 36 | 22 53 22 |  | river 29 25 17 | state 2",
       {}, none},
      {OneByte(59) + ByteString({1, 3, 28}), "18 19 [0] | 11 51 11 43 | 34 35 36 | 22 53 22 |  | river 29 25 17 | state 2",
       {}, none},
      {OneByte(63) + ByteString({2, 18, 19}), "18 19 [0] | 11 51 11 43 | 34 35 36 | 22 53 22 |  | river 29 25 17 | state 2",
       {}, none},
      {OneByte(65), "18 19 [0] | 11 51 11 43 | 34 35 36 | 22 53 22 |  | river 29 25 17 | state 2", {}, none},
      {OneByte(64) + U32(70000) + U32(50000) + U32(60000) + U32(60000),
       "18 19 [0] | 11 51 11 43 | 34 35 36 | 22 53 22 |  | river 29 25 17 | state 2", {}, none},
      // The server continues: the next deal begins a fresh hand in play.
      {OneByte(62) + OneByte(1), "18 19 [0] | 11 51 11 43 | 34 35 36 | 22 53 22 |  | river 29 25 17 | state 2",
       {MjSent({0x98, 0x33, 3, kMjTable, 2, 1})}, none},
      {Deal(20003, {5, 3, 4}), "03 04 05 [0] |  |  |  |  | river  | state 0", {}, none},
      {OneByte(65), "03 04 05 [0] |  |  |  |  | river  | state 0", {MjSent({0x98, 0x34, 3, kMjTable, 2})}, none},
      {OneByte(54) + OneByte(0), "03 04 05 [0] |  |  |  |  | river  | state 2", {}, "流  局"},
  };
  for (const Step& s : kSteps) {
    SCOPED_TRACE(static_cast<int>(static_cast<uint8_t>(s.Message[0])));
    Handle(184, s.Message);
    EXPECT_EQ(State(), s.State);
    EXPECT_EQ(Sent(), s.Sent);
    const std::string notices = Notices();
    if (s.Notice.empty()) {
      EXPECT_EQ(notices, "");
    } else {
      EXPECT_NE(notices.find(s.Notice), std::string::npos) << notices;
    }
    if (static_cast<uint8_t>(s.Message[0]) == 54 && s.Message.size() > 2) {
      EXPECT_EQ(MjJoin(Mj().FTaiCodes), "01 04");
      EXPECT_EQ(MjJoin(Mj().Hand(4)), "31 32 33");
      EXPECT_EQ(MjJoin(Mj().Hand(3)), "15 15 15 16");
      EXPECT_EQ(MjJoin(Mj().FConcealedKongs[2]), "15");
      EXPECT_EQ(Mj().FMeldCount, 1);
      EXPECT_EQ(Mj().FMelds[0].Kind, 2);  // the added kong keeps the pung's kind
      EXPECT_EQ(Mj().FMelds[0].Tile, 11);
    }
  }
  EXPECT_EQ(MjJoin(Mj().FTaiCodes), "37");
  EXPECT_EQ(Mj().FSeatScores, (std::array<int32_t, 4>{1000, 0, -1000, 500}));
  EXPECT_EQ(Mj().FHandScores, (std::array<int32_t, 4>{10000, -10000, 0, 0}));
  EXPECT_EQ(Mj().FDealerSeat, 3);
  EXPECT_EQ(Mj().FTilesLeft, 70);
  // The server closes the table: the game ends with result 0 and the table is gone.
  wb_SmallGameResult = 9;
  Handle(184, OneByte(62) + OneByte(2));
  EXPECT_EQ(MjTable(), nullptr);
  EXPECT_NE(wb_SceneCtrl->FSceneKind, 3);
  EXPECT_EQ(wb_SmallGameResult, 0);
  Sent();
  // Without a table every message does nothing.
  for (int sub = 51; sub <= 65; ++sub) Handle(184, OneByte(sub) + ByteString({1, 2, 11, 12, 13}));
  EXPECT_TRUE(Sent().empty());
}

TEST_F(MahjongMessages, ClaimsOnTheOwnSeat) {
  Open();
  Handle(184, Deal(20001, {12, 19, 19, 19, 22, 24, 30, 30, 30, 30}));
  // A chow of 23 with 22 and 24: the meld keeps its lowest tile, the list shows B, A, C.
  Handle(184, OneByte(59) + ByteString({1, 1, 23}));
  Handle(184, OneByte(60) + ByteString({1, 2, 23, 22, 24}));
  EXPECT_EQ(Mj().FMelds[0].Kind, 3);
  EXPECT_EQ(Mj().FMelds[0].Tile, 22);
  EXPECT_EQ(MjJoin(Mj().FExposed[0]), "22 23 24");
  EXPECT_EQ(MjJoin(Mj().Hand(1)), "12 19 19 19 30 30 30 30");
  // An own concealed kong: four tiles out, the replacement in.
  Handle(184, OneByte(56) + ByteString({1, 2, 30, 31}));
  EXPECT_EQ(MjJoin(Mj().Hand(1)), "12 19 19 19 31");
  EXPECT_EQ(MjJoin(Mj().FConcealedKongs[0]), "30");
  EXPECT_EQ(Mj().FMelds[1].Kind, 5);
  // The fourth of a concealed kong may be the drawn tile.
  Mj().FDrawnTile = 31;
  Mj().Hand(1) = {"12", "19", "19", "19", "31", "31", "31"};
  Handle(184, OneByte(56) + ByteString({1, 2, 31, 13}));
  EXPECT_EQ(MjJoin(Mj().Hand(1)), "12 13 19 19 19");
  EXPECT_EQ(Mj().FDrawnTile, 0);
  // An exposed kong of a discard: three tiles out, the replacement in, the own marker
  // between, and the discard below becomes the last one.
  Handle(184, OneByte(59) + ByteString({1, 3, 27}));
  Handle(184, OneByte(59) + ByteString({1, 1, 19}));
  EXPECT_EQ(Mj().FActions[TQOR_Mj::kPung], 1);
  EXPECT_EQ(Mj().FActions[TQOR_Mj::kKong], 1);
  Handle(184, OneByte(55) + ByteString({1, 2, 19, 21}));
  EXPECT_EQ(MjJoin(Mj().Hand(1)), "12 13 21");
  EXPECT_EQ(MjJoin(Mj().FExposed[0]), "22 23 24 19 51 19");
  EXPECT_EQ(Mj().FMelds[3].Kind, 4);
  EXPECT_EQ(Mj().FLastDiscard, 27);
  EXPECT_EQ(Mj().FActions[TQOR_Mj::kKong], 0);
  // A claim message without its result mark is ignored.
  Handle(184, OneByte(57) + ByteString({0, 2, 12}));
  EXPECT_EQ(MjJoin(Mj().Hand(1)), "12 13 21");
  EXPECT_EQ(Mj().FPungCount, 0);
}

// The added kong of another seat replaces the second of the first two equal entries,
// not an insert: the pung of 15 stays three entries long.
TEST_F(MahjongMessages, AnAddedKongShowsTheMarkerInPlace) {
  Open();
  Handle(184, Deal(20001, {1}));
  Handle(184, OneByte(57) + ByteString({1, 3, 15}));
  Handle(184, OneByte(53) + ByteString({3, 1, 16, 44}));
  Handle(184, OneByte(57) + ByteString({1, 3, 17}));
  Handle(184, OneByte(63) + ByteString({3, 17, 16}));
  EXPECT_EQ(MjJoin(Mj().FExposed[1]), "15 15 15 44 17 52 17");
  Handle(184, OneByte(63) + ByteString({3, 15, 16}));
  EXPECT_EQ(MjJoin(Mj().FExposed[1]), "15 52 15 44 17 52 17");
  EXPECT_EQ(Mj().FPungCount, 2);
}

// Every message cut at every length changes nothing (the deal's tiles excepted: any
// number of them is a deal) and sends nothing.
TEST_F(MahjongMessages, EveryMessageCutShortChangesNothing) {
  Open();
  Handle(184, Deal(20001, {11, 11, 12, 13, 22}));
  Handle(184, OneByte(59) + ByteString({1, 1, 9}));
  Sent();
  const std::string kWhole[] = {
      OneByte(51) + ByteString({1, 2, 3}),
      Deal(20001, {}),
      OneByte(53) + ByteString({2, 2, 14, 15, 41, 42}),
      OneByte(54) + ByteString({1, 5, 1, 4, 0, 1, 31, 1, 11, 0, 2, 11, 12, 0, 1, 15, 1, 16}),
      OneByte(55) + ByteString({1, 2, 11, 16}),
      OneByte(56) + ByteString({1, 3, 11, 16}),
      OneByte(57) + ByteString({1, 2, 11}),
      OneByte(58) + ByteString({1, 2, 25}),
      OneByte(59) + ByteString({1, 3, 11}),
      OneByte(60) + ByteString({1, 2, 11, 12, 13}),
      OneByte(61) + ByteString({2, 40}),
      OneByte(62) + ByteString({2}),
      OneByte(63) + ByteString({2, 11, 16}),
      OneByte(64) + U32(1) + U32(2) + U32(3) + U32(4),
  };
  for (const std::string& whole : kWhole) {
    for (size_t len = 1; len < whole.size(); ++len) {
      SCOPED_TRACE(std::to_string(static_cast<uint8_t>(whole[0])) + " cut at " + std::to_string(len));
      const std::string before = State();
      const auto scores = Mj().FSeatScores;
      const uint8_t dealer = Mj().FDealerSeat;
      Handle(184, whole.substr(0, len));
      ASSERT_NE(MjTable(), nullptr);
      EXPECT_EQ(State(), before);
      EXPECT_EQ(Mj().FSeatScores, scores);
      EXPECT_EQ(Mj().FDealerSeat, dealer);
      EXPECT_TRUE(Sent().empty());
    }
  }
}

// Seats outside 1-4, a dealer without a seat and full records are dropped, logged.
TEST_F(MahjongMessages, WritesStayInsideTheTablesLimits) {
  Open();
  Handle(184, Deal(99999, {11}));
  EXPECT_EQ(Mj().FDealerSeat, 0);
  EXPECT_EQ(Mj().FTurnSeat, 0);
  const std::string before = State();
  for (uint8_t seat : {0, 5, 255}) {
    Handle(184, OneByte(57) + ByteString({1, seat, 11}));
    Handle(184, OneByte(59) + ByteString({1, seat, 11}));
    Handle(184, OneByte(53) + ByteString({seat, 1, 12, 41}));
    Handle(184, OneByte(63) + ByteString({seat, 11, 12}));
    Handle(184, OneByte(61) + ByteString({seat, 12}));
  }
  EXPECT_EQ(State(), before);
  EXPECT_EQ(Mj().FTurnSeat, 0);
  // 71 discards keep 70; nine own pungs keep eight melds; 40 dealt tiles keep 30.
  for (int i = 0; i < 71; ++i) Handle(184, OneByte(59) + ByteString({1, 2, 11 + i % 9}));
  int kept = 0;
  for (const auto& s : Mj().FRiver) kept += s.Face != 0;
  EXPECT_EQ(kept, 70);
  for (int i = 0; i < 9; ++i) Handle(184, OneByte(57) + ByteString({1, 2, 11 + i}));
  EXPECT_EQ(Mj().FMeldCount, TQOR_Mj::kMeldSlots);
  Handle(184, OneByte(62) + OneByte(1));
  Sent();
  std::string many;
  for (int i = 0; i < 40; ++i) many += OneByte(11 + i % 9);
  Handle(184, Deal(10001, {}) + many);
  EXPECT_EQ(Mj().Hand(1).size(), TQOR_Mj::kTempSlots);
  EXPECT_EQ(Mj().FDealerSeat, 2);
  // Pattern codes past 38 name no pattern.
  Handle(184, OneByte(54) + ByteString({2, 1, 3, 38, 39, 255, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(MjJoin(Mj().FTaiCodes), "38");
}

TEST_F(MahjongMessages, AClaimedDiscardWithNoPatternIsNotOffered) {
  Open();
  Handle(184, Deal(20001, {2, 3, 4, 13, 14, 15, 22, 23, 24, 9, 5, 5}));
  Handle(184, OneByte(59) + ByteString({1, 1, 5}));
  Handle(184, OneByte(57) + ByteString({1, 2, 5}));
  Notices();
  Sent();
  // The pair of 9 completes the hand, but nothing counts: no win, the notice, "4".
  Handle(184, OneByte(59) + ByteString({1, 3, 9}));
  EXPECT_EQ(Notices(), "无台数");
  EXPECT_EQ(Mj().FActions[TQOR_Mj::kWin], 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{MjSent({0x98, 0x34, 3, kMjTable, 2})});
}

// A dealer dealt a complete hand wins at once ("天胡") and the win request carries
// the total, the hand, no concealed kong and the patterns in their order.
TEST_F(MahjongMessages, ADealtCompleteHandOffersTheWinAndItsRequest) {
  Open({10001, 20002, 20003, 20004});
  Handle(184, Deal(10001, {2, 3, 4, 5, 6, 7, 13, 14, 15, 22, 23, 24, 9, 9}));
  EXPECT_EQ(MjJoin(Mj().FTaiCodes), "00 01 10 38 35");
  ASSERT_EQ(Mj().FActions[TQOR_Mj::kWin], 1);
  EXPECT_TRUE(Mj().FWinReady);
  Mj().SendWin();
  EXPECT_EQ(Sent(), std::vector<std::string>{MjSent({0x98, 0x2C, 3, kMjTable, 18, 14, 2, 3, 4, 5, 6, 7, 9, 9, 13, 14, 15,
                                                      22, 23, 24, 0, 0, 1, 10, 38, 35})});
  EXPECT_EQ(Mj().FActions[TQOR_Mj::kWin], 0);
}

}  // namespace
