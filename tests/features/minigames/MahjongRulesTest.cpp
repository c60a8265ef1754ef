// The mahjong table's own rules: the seats by view, the hand kept sorted through the
// work array, the claims a hand allows, the split of a hand into groups, the win test
// with its tai patterns, the kong choices and the chow test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/minigames/QOR_Mj.h"
#include "platform/Clock.h"

namespace {

// Joins with single spaces and turns an empty list into "", so one string comparison checks
// content, order and count together, and a mismatch prints readably.
std::string MjJoin(const std::vector<std::string>& l) {
  std::string s;
  for (const auto& t : l) s += (s.empty() ? "" : " ") + t;
  return s;
}

// The tables below write tiles as plain numbers, but the hand holds two-digit texts, so 5 has to
// become "05" before it is stored.
std::vector<std::string> MjTexts(const std::vector<int>& tiles) {
  std::vector<std::string> out;
  for (int t : tiles) out.push_back(TQOR_Mj::TileText(t));
  return out;
}

// The player's own id. It comes first in the list of four ids, which is why the own seat starts as
// 1; the other ids serve as opponents, 20002 also as the other dealer.
constexpr int32_t kMjOwn = 10001;

// Each test gets a fresh table on a manual clock. The clock is declared before the table and
// installed before the table is built, and teardown goes the other way round, so the table never
// outlives the installed clock.
struct MahjongRules : ::testing::Test {
  TManualClock clock;
  std::unique_ptr<TQOR_Mj> mj;
  void SetUp() override {
    SetClock(&clock);
    mj = std::make_unique<TQOR_Mj>(std::vector<int32_t>{kMjOwn, 20002, 20003, 20004}, kMjOwn, 7);
  }
  void TearDown() override {
    mj.reset();
    SetClock(nullptr);
  }
  // The river holding these discards in order.
  void River(const std::vector<int>& tiles) {
    // The tables reuse one game object, so the whole river is cleared first; otherwise a shorter
    // river would keep discards of the case before it.
    mj->FRiver = {};
    for (size_t i = 0; i < tiles.size(); ++i) {
      const int t = tiles[i];
      // A slot stores a tile below 11 whole with 0 beside it, and any other tile as its ones digit
      // and tens digit: 5 becomes {5, 0}, 14 becomes {4, 1} and 31 becomes {1, 3}.
      mj->FRiver[i] = t < 11 ? TQOR_Mj::TRiverSlot{t, 0} : TQOR_Mj::TRiverSlot{t % 10, t / 10};
    }
  }
};

TEST_F(MahjongRules, SeatsViewsPortraitsAndTheSortedHand) {
  EXPECT_EQ(mj->FOwnSeat, 1);
  mj->FOwnSeat = 3;
  // From seat 3: seat 1 sits at the top, seat 2 on the left, seat 4 on the right.
  const uint8_t kViews[] = {0, 3, 4, 1, 2, 0};
  // Views count from the own seat as 1. From seat 3, seat 4 is (4 - 3 + 4) % 4 + 1 = 2 and seat 1
  // is (1 - 3 + 4) % 4 + 1 = 3. Seats 0 and 5 are not at the table and must give 0.
  for (uint8_t seat = 0; seat <= 5; ++seat) EXPECT_EQ(mj->ViewOfSeat(seat), kViews[seat]) << int{seat};
  struct {
    uint8_t Figure, Portrait;
  } const kPortraits[] = {{2, 3}, {3, 3}, {12, 3}, {4, 4}, {128, 5}, {138, 5}, {129, 6}, {139, 6},
                          {130, 7}, {131, 8}, {132, 9}, {5, 1}, {0, 1}, {133, 1}};
  for (const auto& c : kPortraits) EXPECT_EQ(TQOR_Mj::PortraitOf(c.Figure), c.Portrait) << int{c.Figure};
  // Merging through the work array keeps the hand sorted.
  mj->Hand(1) = {"05", "19"};
  // The tiles go in out of order, and 7 and 12 belong between the 05 and 19 already held, so
  // simply appending them to the hand would fail the check.
  for (int t : {31, 7, 12}) mj->PutTemp(t);
  mj->CollectHand();
  mj->RebuildHand();
  EXPECT_EQ(MjJoin(mj->Hand(1)), "05 07 12 19 31");
  // Rebuilding must leave every slot zero again. The thirty puts that follow depend on it, since
  // they fit only into an empty work array.
  EXPECT_EQ(mj->FTemp, (std::array<int32_t, TQOR_Mj::kTempSlots>{}));
  // The work array has 30 slots: the 31st tile is dropped.
  for (int i = 0; i < 30; ++i) EXPECT_TRUE(mj->PutTemp(11));
  EXPECT_FALSE(mj->PutTemp(12));
  // A reset empties every list and shows 70 tiles in the wall.
  mj->FTilesLeft = 3;
  // Each list gets a value first, so that finding it empty after the reset proves something. These
  // arrays are indexed by view minus 1, so index 2 is view 3.
  mj->FExposed[2] = {"11"};
  mj->FConcealedKongs[3] = {"12"};
  mj->FTaiCodes = {"01"};
  mj->FChowPicks = {"02"};
  mj->FState = 0;
  mj->Reset();
  EXPECT_EQ(mj->FTilesLeft, 70);
  EXPECT_EQ(mj->FState, 1);
  EXPECT_TRUE(mj->FDiceRolling);
  for (uint8_t v = 1; v <= 4; ++v) {
    EXPECT_TRUE(mj->FHands[v - 1u].empty());
    EXPECT_TRUE(mj->FExposed[v - 1u].empty());
    EXPECT_TRUE(mj->FConcealedKongs[v - 1u].empty());
  }
  EXPECT_TRUE(mj->FTaiCodes.empty());
  EXPECT_TRUE(mj->FChowPicks.empty());
  // The work array still held the thirty 11s from above, so this shows that Reset clears it too.
  EXPECT_EQ(mj->FTemp, (std::array<int32_t, TQOR_Mj::kTempSlots>{}));
}

TEST_F(MahjongRules, DecompositionTriesPungsFirstThenRunsThenThePair) {
  TQOR_Mj::TGroups g{};
  const uint8_t kPungs[] = {1, 1, 1, 2, 2, 2, 3, 3, 3};
  // The arguments are the sorted tiles, their count, the group slot to fill first and the groups
  // found. Nine tiles give three groups here, with no pair required.
  ASSERT_TRUE(DecomposeHand(kPungs, 9, 0, g));
  for (uint8_t i = 0; i < 3; ++i) {
    EXPECT_EQ(g[i].Kind, 2);
    EXPECT_EQ(g[i].Tile, i + 1);
  }
  // Pungs first fail here: the pung of 1 leaves 2 3 4 5 5 ..., so the run must be tried.
  g = {};
  const uint8_t kGates[] = {1, 1, 1, 2, 3, 4, 5, 5, 6, 7, 8, 9, 9, 9};
  ASSERT_TRUE(DecomposeHand(kGates, 14, 0, g));
  // Kind 1 is a pair, 2 a pung and 3 a run named by its lowest tile. The fourteen tiles split as
  // 111, 234, 55, 678 and 999, and the groups are stored in that order.
  const TQOR_Mj::TMeld kWant[] = {{2, 1}, {3, 2}, {1, 5}, {3, 6}, {2, 9}};
  for (size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(g[i].Kind, kWant[i].Kind) << i;
    EXPECT_EQ(g[i].Tile, kWant[i].Tile) << i;
  }
  // Runs never take honours, never cross a suit, and no length of 3n+1 splits.
  const std::vector<std::vector<uint8_t>> kNot = {{31, 32, 33}, {8, 9, 11}, {1, 1, 1, 2}, {5, 6}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 15, 15, 16}};
  for (const auto& t : kNot) {
    g = {};
    EXPECT_FALSE(DecomposeHand(t.data(), static_cast<int>(t.size()), 0, g)) << t.size();
  }
  // No group is written past the seventh slot.
  g = {};
  // Starting at slot 6 leaves room for one group, but these nine tiles need three, so the split
  // has to fail instead of writing on.
  EXPECT_FALSE(DecomposeHand(kPungs, 9, 6, g));
}

// Which claims the own hand allows (flags 1 win, 2 concealed kong, 3 pung, 4 chow,
// 8 kong on the discard or an added kong).
TEST_F(MahjongRules, FindActionsOffersTheClaimsTheHandAllows) {
  // One row sets up the table before a single FindActions call. A 0 for the drawn tile or the own
  // last discard means there is none, and the own seat is 1, so TurnSeat 1 is the player's turn.
  struct Case {
    const char* Name;
    uint8_t Kind;
    std::vector<int> Hand;
    int Drawn;
    std::vector<int> River;
    uint8_t TurnSeat, MyLastDiscard, DiscarderView;
    std::vector<std::string> Exposed;
    std::string Flags;
  } const kCases[] = {
      {"chow below on the own turn seat", 2, {2, 3, 15, 15, 21}, 0, {1}, 1, 0, 4, {}, "4"},
      {"chow around", 2, {2, 4, 15}, 0, {3}, 1, 0, 4, {}, "4"},
      {"chow above", 2, {12, 13}, 0, {14}, 1, 0, 4, {}, "4"},
      {"no chow off the own turn", 2, {2, 3}, 0, {1}, 2, 0, 4, {}, ""},
      {"no chow of honours", 2, {32, 33}, 0, {31}, 1, 0, 4, {}, ""},
      {"no chow of a full hand", 2, {2, 3, 5, 6, 7, 11, 12, 13, 15, 16, 17, 21, 22, 23}, 0, {1}, 1, 0, 4, {}, ""},
      {"pung", 2, {5, 5, 9}, 0, {5}, 2, 0, 4, {}, "3"},
      {"no pung of the own last discard", 2, {5, 5, 9}, 0, {5}, 2, 5, 4, {}, ""},
      {"pung and kong", 2, {5, 5, 5, 9}, 0, {5}, 2, 0, 4, {}, "3 8"},
      {"concealed kong with the drawn tile", 3, {7, 7, 7, 9}, 7, {}, 1, 0, 0, {}, "2"},
      {"concealed kong of four in the hand", 1, {7, 7, 7, 7, 9}, 0, {}, 1, 0, 0, {}, "2"},
      {"no kong claim on the own draw", 3, {7, 7, 7, 9}, 0, {7}, 1, 0, 0, {}, ""},
      {"added kong of an exposed pung", 3, {9, 12}, 0, {}, 1, 0, 0, {"09", "09", "09"}, "8"},
      {"added kong only on the own turn", 3, {9, 12}, 0, {}, 2, 0, 0, {"09", "09", "09"}, ""},
      {"nothing after the own discard", 2, {5, 5, 5, 9}, 0, {5}, 1, 0, 1, {}, ""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    // Reset empties the lists the previous case left, the exposed tiles among them; the fields a
    // case depends on are then set one by one.
    mj->Reset();
    mj->Hand(1) = MjTexts(c.Hand);
    mj->FDrawnTile = static_cast<uint8_t>(c.Drawn);
    River(c.River);
    mj->FTurnSeat = c.TurnSeat;
    mj->FMyLastDiscard = c.MyLastDiscard;
    mj->FDiscarderView = c.DiscarderView;
    mj->FExposed[0] = c.Exposed;
    mj->FindActions(c.Kind);
    std::string flags;
    // Flags are gathered in rising order, so the expected text must list them that way: a
    // discarded 5 against 5 5 5 9 gives "3 8".
    for (uint8_t f : {1, 2, 3, 4, 8})
      if (mj->FActions[f]) flags += (flags.empty() ? "" : " ") + std::to_string(f);
    EXPECT_EQ(flags, c.Flags);
    // The test fills only the river, so this value shows that FindActions rebuilt the tile from
    // its split slot, {4, 1} giving 14, and took 0 for an empty river.
    EXPECT_EQ(mj->FLastDiscard, c.River.empty() ? 0 : c.River.back());
    // Action 6 is on in every case, even when no claim is offered, so it is checked apart from the
    // claim flags.
    EXPECT_EQ(mj->FActions[6], 1);
    // Flag 8 covers two different kongs, and this field tells them apart: it stays false for the
    // kong on a discard and is true only when an exposed pung is extended.
    EXPECT_EQ(mj->FAddKongReady, c.Flags == "8" && c.Kind == 3);
    if (mj->FAddKongReady) {
      EXPECT_EQ(mj->FAddKongTile, 9);
    }
  }
}

// The win test and its tai: the hand, the own melds and the flags in, the pattern
// codes in their order and the total out.
TEST_F(MahjongRules, CheckWinCountsThePatterns) {
  using M = TQOR_Mj::TMeld;
  struct Case {
    const char* Name;
    // Hand, winning tile and three tiles per meld must make 14: ten tiles, a claimed 9 and one
    // pung give 10 + 1 + 3. The wrong-size case has only 12 + 1 and must not win.
    std::vector<int> Hand;
    int Drawn, Claim;
    std::vector<M> Melds;
    std::vector<std::string> Flowers;
    bool Dealer;
    // The order of the codes is part of the expectation and is not always numeric; 35 follows 38,
    // for example.
    std::string Codes;
    // The total is the sum of the patterns' tai. The dealer's plain hand scores 5 when self-drawn
    // and 18 when dealt complete, so code 35 alone adds 13.
    int Total;
    // Rows that stop early keep these defaults. With Draws at 0, a complete dealt hand earns code
    // 35 and a first draw code 34; RoundWind 1 makes the pung of 31 earn code 02, which it does
    // not earn at 0.
    int Draws = 1, RiverTiles = 0, RoundWind = 0;
  } const kCases[] = {
      {"eight flowers win whatever the hand", {1, 2, 4, 5, 7, 8, 11, 13, 15, 17, 21, 23, 25}, 27, 0, {},
       {"41", "42", "43", "44", "45", "46", "47", "48"}, false, "26 38", 14},
      {"a dealer's self-drawn plain hand", {2, 3, 4, 5, 6, 7, 13, 14, 15, 22, 23, 24, 9}, 9, 0, {}, {}, true,
       "00 01 10 38", 5},
      {"a claimed discard with no pattern", {2, 3, 4, 13, 14, 15, 22, 23, 24, 9}, 0, 9, {{2, 5}}, {}, false, "", 0},
      {"three dragon pungs", {35, 35, 35, 36, 36, 36, 37, 37, 37, 2, 3, 4, 9}, 9, 0, {}, {}, false, "12 01 24 20 38", 21},
      {"two dragon pungs and a dragon pair", {35, 35, 35, 36, 36, 36, 37, 2, 3, 4, 5, 6, 7}, 37, 0, {}, {}, false,
       "01 19 20 38", 10},
      {"one dragon pung", {35, 35, 35, 2, 3, 4, 5, 6, 7, 13, 14, 15, 9}, 9, 0, {}, {}, false, "01 04 38", 3},
      {"nine gates of characters", {1, 1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 9, 9}, 5, 0, {}, {}, false, "01 23 31 38", 23},
      {"no nine gates of bamboo", {11, 11, 11, 12, 13, 14, 15, 16, 17, 18, 19, 19, 19}, 15, 0, {}, {}, false, "01 23 38", 10},
      {"all pungs with one exposed", {12, 12, 12, 23, 23, 23, 31, 31, 31, 9}, 9, 0, {{2, 5}}, {}, false, "12 01 18", 7},
      {"all pungs concealed", {5, 5, 5, 12, 12, 12, 23, 23, 23, 31, 31, 31, 9}, 9, 0, {}, {}, false, "27 01 38", 15},
      {"seven pairs", {1, 1, 5, 5, 9, 9, 13, 13, 17, 17, 25, 25, 31}, 31, 0, {}, {}, false, "01 13 38", 4},
      {"thirteen orphans with a duplicate", {1, 9, 11, 19, 21, 29, 31, 32, 33, 34, 35, 36, 37}, 35, 0, {}, {}, false,
       "01 29 38", 15},
      {"the last tile after four melds", {9}, 9, 0, {{2, 2}, {2, 12}, {2, 22}, {2, 32}}, {}, false, "16", 2},
      {"the last tile claimed", {9}, 0, 9, {{2, 2}, {2, 12}, {2, 22}, {2, 32}}, {}, false, "16", 2},
      {"a dealt complete hand", {2, 3, 4, 5, 6, 7, 13, 14, 15, 22, 23, 24, 9, 9}, 0, 0, {}, {}, true, "00 01 10 38 35",
       18, 0},
      {"a first draw before eight discards", {2, 3, 4, 5, 6, 7, 13, 14, 15, 22, 23, 24, 9}, 9, 0, {}, {}, false,
       "01 10 38 34", 17, 0, 1},
      {"a pung of the round's wind", {31, 31, 31, 2, 3, 4, 5, 6, 7, 13, 14, 15, 9}, 9, 0, {}, {}, false, "01 38 02", 3,
       1, 0, 1},
      {"the same run twice", {2, 3, 4, 2, 3, 4, 13, 14, 15, 22, 23, 24, 9}, 9, 0, {}, {}, false, "01 08 10 38", 5},
      {"the three suits' run", {2, 3, 4, 12, 13, 14, 22, 23, 24, 31, 31, 31, 9}, 9, 0, {}, {}, false, "01 09 38", 3},
      {"a full run of a suit", {11, 12, 13, 14, 15, 16, 17, 18, 19, 21, 22, 23, 9}, 9, 0, {}, {}, false,
       "01 11 10 38", 6},
      {"an incomplete hand", {1, 2, 4, 5, 7, 8, 11, 13, 15, 17, 21, 23, 25}, 27, 0, {}, {}, true, "", 0},
      {"a hand of the wrong size", {2, 3, 4, 5, 6, 7, 13, 14, 15, 22, 23, 24}, 9, 0, {}, {}, true, "", 0},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.Name);
    mj->Reset();
    mj->Hand(1) = MjTexts(c.Hand);
    mj->FDrawnTile = static_cast<uint8_t>(c.Drawn);
    mj->FClaimOpen = c.Claim != 0;
    mj->FClaimTile = c.Claim;
    mj->FDealerId = c.Dealer ? kMjOwn : 20002;
    // A claimed tile is another seat's discard, so the turn moves to seat 2; a self-drawn win
    // needs the own seat to be on turn.
    mj->FTurnSeat = c.Claim != 0 ? 2 : 1;
    mj->FDrawCount = c.Draws;
    mj->FRoundWind = static_cast<uint8_t>(c.RoundWind);
    std::vector<int> river(static_cast<size_t>(c.RiverTiles), 18);
    // The claimed tile goes in last because the end of the river is the latest discard.
    if (c.Claim) river.push_back(c.Claim);
    River(river);
    // CheckWin is called directly here, without the FindActions call that would work out the last
    // discard, so the test sets it by hand.
    mj->FLastDiscard = c.Claim;
    for (const M& m : c.Melds) {
      mj->RecordMeld(m.Kind, m.Tile);
      // A meld is recorded both as a group and as exposed tiles. Repeating one tile three times
      // suits the pungs used in this table; a run would need three different texts.
      for (int i = 0; i < 3; ++i) mj->FExposed[0].push_back(TQOR_Mj::TileText(m.Tile));
    }
    for (const std::string& f : c.Flowers) mj->FExposed[0].push_back(f);
    mj->CheckWin();
    EXPECT_EQ(MjJoin(mj->FTaiCodes), c.Codes);
    // A complete hand is not enough: the claimed discard with no pattern splits correctly but
    // totals 0, so no win may be offered.
    EXPECT_EQ(mj->FActions[TQOR_Mj::kWin], c.Total > 0 ? 1 : 0);
    EXPECT_EQ(mj->FWinReady, c.Total > 0);
    if (c.Total > 0) {
      EXPECT_EQ(mj->FTaiTotal, c.Total);
    }
  }
}

// Seven pairs of dots 2 to 8 always split into runs and a pair, so the big wheel's
// own test never finds them (the server's result names it).
TEST_F(MahjongRules, TheBigWheelIsNeverFoundByTheClient) {
  // With the drawn 28 these tiles split as 22 23 24 twice, 25 26 27 twice and a pair of 28.
  mj->Hand(1) = MjTexts({22, 22, 23, 23, 24, 24, 25, 25, 26, 26, 27, 27, 28});
  mj->FDrawnTile = 28;
  mj->FDealerId = 20002;
  mj->CheckWin();
  EXPECT_EQ(MjJoin(mj->FTaiCodes).find("33"), std::string::npos);
  // Finding code 13, seven pairs, shows the hand was recognised as a win, so the missing 33 is not
  // merely the result of an empty code list.
  EXPECT_NE(MjJoin(mj->FTaiCodes).find("13"), std::string::npos);
}

TEST_F(MahjongRules, KongChoicesAndTheChowTest) {
  struct Case {
    std::vector<int> Hand;
    int Drawn;
    // Each choice is the first and last position in the hand. Three 3s with a drawn 3 give {0, 2},
    // since the fourth tile is not in the hand yet; four held 3s give {0, 3}.
    std::vector<std::pair<int, int>> Choices;
  } const kKongs[] = {
      {{3, 3, 3, 9, 12}, 3, {{0, 2}}},
      {{3, 3, 3, 3, 9}, 12, {{0, 3}}},
      {{3, 3, 3, 3, 9, 9, 9, 9}, 0, {{0, 3}, {4, 7}}},
      {{3, 3, 3, 9}, 0, {}},
      {{3, 3}, 3, {}},
      // A hand of five fours offers four choices; no fifth is kept.
      {{1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5}, 0, {{0, 3}, {4, 7}, {8, 11}, {12, 15}}},
  };
  for (const Case& c : kKongs) {
    mj->Hand(1) = MjTexts(c.Hand);
    mj->FDrawnTile = static_cast<uint8_t>(c.Drawn);
    std::vector<std::pair<int, int>> got;
    for (const auto& k : mj->FindKongChoices()) got.emplace_back(k.First, k.Last);
    EXPECT_EQ(got, c.Choices) << c.Hand.size();
  }
  struct Chow {
    int Discard;
    std::string A, B;
    bool Run;
  } const kChows[] = {
      {3, "01", "02", true}, {3, "05", "04", true}, {3, "02", "04", true}, {3, "04", "02", true},
      {3, "01", "05", false}, {3, "03", "04", false}, {11, "09", "10", true},
  };
  for (const Chow& c : kChows) {
    River({18, c.Discard});
    mj->FChowPicks = {c.A, c.B};
    // River positions count from 1, so 2 is the discard placed after the 18. The order of the two
    // picks does not matter: 05 04 and 04 02 both make a run with 3.
    EXPECT_EQ(mj->IsChowWithDiscard(2), c.Run) << c.A << " " << c.B;
  }
  // A chow needs two picked tiles, so a single pick is refused.
  mj->FChowPicks = {"01"};
  EXPECT_FALSE(mj->IsChowWithDiscard(2));
  mj->FChowPicks = {"01", "02"};
  EXPECT_FALSE(mj->IsChowWithDiscard(0));
  EXPECT_FALSE(mj->IsChowWithDiscard(71));
}

}  // namespace
