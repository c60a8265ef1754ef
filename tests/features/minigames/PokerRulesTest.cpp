// The card game's set rules: the order of cards, which chosen cards make a set and
// with which key, how a set compares with the set on the table; and every five-card
// set of the deck against a classifier by rank counts written here. That last test
// runs for some seconds under the sanitizers: it walks all 2,598,960 sets.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "PokerCards.h"
#include "features/minigames/PokerRules.h"

namespace {

using poker::TPokerSet;

constexpr int C = 1, D = 2, H = 3, S = 4;

TEST(PokerRules, OrderValuesRunFromTheThreeToTheTwo) {
  EXPECT_EQ(poker::OrderValue(3), 1);
  EXPECT_EQ(poker::OrderValue(4), 2);
  EXPECT_EQ(poker::OrderValue(13), 11);
  EXPECT_EQ(poker::OrderValue(1), 12);
  EXPECT_EQ(poker::OrderValue(2), 13);
  EXPECT_EQ(poker::RankOf(Card(12, S)), 12);
  EXPECT_EQ(poker::SuitOf(Card(12, S)), S);
  EXPECT_EQ(Card(3, C), poker::kClubThree);
}

TEST(PokerRules, ChosenCardsMakeTheirSetWithItsKey) {
  const struct {
    const char* What;
    std::vector<uint8_t> Codes;
    std::optional<TPokerSet> Set;
  } cases[] = {
      {"a single", {Card(7, H)}, TPokerSet{1, 5, H}},
      {"a pair of threes keys the higher suit", {Card(3, H), Card(3, C)}, TPokerSet{2, 1, H}},
      {"the same pair the other way round", {Card(3, C), Card(3, H)}, TPokerSet{2, 1, H}},
      {"two ranks are no pair", {Card(3, C), Card(4, C)}, std::nullopt},
      {"ace to king from ten: the ace keys", {Card(1, C), Card(10, D), Card(11, H), Card(12, S), Card(13, C)},
       TPokerSet{3, 12, C}},
      {"ace to five: the five keys", {Card(2, D), Card(1, C), Card(3, H), Card(5, S), Card(4, C)}, TPokerSet{3, 3, S}},
      {"two to six: the two keys", {Card(6, C), Card(2, H), Card(3, D), Card(4, S), Card(5, C)}, TPokerSet{3, 13, H}},
      {"jack to two goes round the corner", {Card(11, C), Card(12, D), Card(13, H), Card(1, S), Card(2, C)}, std::nullopt},
      {"nine to king", {Card(9, C), Card(10, D), Card(11, H), Card(12, S), Card(13, C)}, TPokerSet{3, 11, C}},
      {"a straight of one suit", {Card(5, D), Card(6, D), Card(7, D), Card(8, D), Card(9, D)}, TPokerSet{6, 7, D}},
      {"ace-high flush straight", {Card(1, S), Card(10, S), Card(11, S), Card(12, S), Card(13, S)}, TPokerSet{6, 12, S}},
      {"three kings and two fours key a king", {Card(13, C), Card(4, D), Card(13, H), Card(4, S), Card(13, S)},
       TPokerSet{4, 11, 0}},
      {"three fours and two kings key a four", {Card(4, C), Card(13, D), Card(4, H), Card(13, S), Card(4, S)},
       TPokerSet{4, 2, 0}},
      {"four nines and one more", {Card(9, C), Card(9, D), Card(9, H), Card(9, S), Card(2, C)}, TPokerSet{5, 7, 0}},
      {"one more below four aces", {Card(1, C), Card(1, D), Card(1, H), Card(1, S), Card(13, C)}, TPokerSet{5, 12, 0}},
      {"two pairs and a card", {Card(5, C), Card(5, D), Card(8, H), Card(8, S), Card(9, C)}, std::nullopt},
      {"three of a kind and two singles", {Card(5, C), Card(5, D), Card(5, H), Card(8, S), Card(9, C)}, std::nullopt},
      {"three cards", {Card(5, C), Card(5, D), Card(5, H)}, std::nullopt},
      {"four cards", {Card(5, C), Card(5, D), Card(5, H), Card(5, S)}, std::nullopt},
      {"six cards", {Card(3, C), Card(4, C), Card(5, C), Card(6, C), Card(7, C), Card(8, C)}, std::nullopt},
      {"nothing", {}, std::nullopt},
      {"a code off the deck", {53}, std::nullopt},
  };
  for (const auto& c : cases) {
    std::optional<TPokerSet> got = poker::ClassifySet(c.Codes);
    // The suit of a four or full house's key card is never compared.
    if (got && (got->Kind == 4 || got->Kind == 5)) got->Suit = 0;
    EXPECT_EQ(got.has_value(), c.Set.has_value()) << c.What;
    if (got && c.Set) {
      EXPECT_EQ(got->Kind, c.Set->Kind) << c.What;
      EXPECT_EQ(got->Value, c.Set->Value) << c.What;
      EXPECT_EQ(got->Suit, c.Set->Suit) << c.What;
    }
  }
}

TEST(PokerRules, EachKindBeatsTheTableItMay) {
  // A set against every kind on the table (0 free lead .. 6), the table's key being
  // value 6, hearts.
  const struct {
    const char* What;
    TPokerSet Set;
    const char* Beats;  // per table kind 0..6: '1' accepted
  } cases[] = {
      {"a higher single", {1, 7, C}, "1100000"},
      {"a lower single", {1, 5, S}, "1000000"},
      {"an equal single of a higher suit", {1, 6, S}, "1100000"},
      {"an equal single of a lower suit", {1, 6, D}, "1000000"},
      {"a higher pair", {2, 8, C}, "1010000"},
      {"an equal pair of a lower suit", {2, 6, C}, "1000000"},
      {"a higher straight", {3, 9, C}, "1001000"},
      {"an equal straight of a lower suit", {3, 6, D}, "1000000"},
      {"a higher full house", {4, 9, C}, "1000100"},
      {"an equal full house, whatever the suit", {4, 6, C}, "1000100"},
      {"a lower four of a kind beats all but a higher four and a flush straight", {5, 2, C}, "1111100"},
      {"a higher four of a kind", {5, 9, C}, "1111110"},
      {"a lower flush straight beats all but a higher one", {6, 5, S}, "1111110"},
      {"a higher flush straight", {6, 9, C}, "1111111"},
      {"an equal flush straight of a lower suit", {6, 6, D}, "1111110"},
      {"an equal flush straight of a higher suit", {6, 6, S}, "1111111"},
  };
  for (const auto& c : cases)
    for (uint8_t table = 0; table <= 6; ++table)
      EXPECT_EQ(poker::BeatsTable(c.Set, table, 6, H), c.Beats[table] == '1') << c.What << ", table kind " << int(table);
  // A table with no key yet takes any set of its kind.
  EXPECT_TRUE(poker::BeatsTable({1, 1, C}, 1, 0, 0));
}

TEST(PokerRules, NoSingleBeatsTheTwoOfSpades) {
  const uint8_t two = Card(2, S);
  const TPokerSet table = *poker::ClassifySet({two});
  for (uint8_t c = 1; c <= poker::kCards; ++c) {
    if (c == two) continue;
    EXPECT_FALSE(poker::BeatsTable(*poker::ClassifySet({c}), 1, table.Value, table.Suit)) << int(c);
  }
}

TEST(PokerRules, TheHandSortsByRankAndTheLowestCardIsTheThree) {
  std::vector<uint8_t> hand = {Card(2, S), Card(1, H), Card(3, S), Card(1, C), Card(13, D), Card(3, D)};
  poker::SortCards(hand);
  EXPECT_EQ(hand, (std::vector<uint8_t>{Card(1, C), Card(1, H), Card(2, S), Card(3, D), Card(3, S), Card(13, D)}));
  EXPECT_EQ(poker::LowestCard(hand), Card(3, D));
  EXPECT_EQ(poker::LowestCard({Card(2, C), Card(2, D)}), Card(2, C)) << "a hand of twos plays a two";
  EXPECT_EQ(poker::LowestCard({}), 0);
}

// The test's own classifier: counts per rank; kinds 0 (none), 3..6 with the key's
// order value.
TPokerSet CountedFive(const std::array<uint8_t, 5>& codes) {
  std::array<int, 14> count{};
  bool flush = true;
  for (uint8_t c : codes) {
    ++count[poker::RankOf(c)];
    flush = flush && poker::SuitOf(c) == poker::SuitOf(codes[0]);
  }
  for (int r = 1; r <= 13; ++r) {
    if (count[r] == 4) return {5, poker::OrderValue(static_cast<uint8_t>(r)), 0};
    if (count[r] == 3)
      for (int q = 1; q <= 13; ++q)
        if (count[q] == 2) return {4, poker::OrderValue(static_cast<uint8_t>(r)), 0};
  }
  // Straights by their lowest rank: 1..5 keyed by the five, 2..6 by the two, 10..ace
  // by the ace, the others by the top card; jack to two does not count.
  const auto run = [&](std::initializer_list<int> ranks) {
    for (int r : ranks)
      if (count[r] != 1) return false;
    return true;
  };
  for (int low = 1; low <= 9; ++low)
    if (run({low, low + 1, low + 2, low + 3, low + 4})) {
      const int key = low == 2 ? 2 : low + 4;
      return {static_cast<uint8_t>(flush ? 6 : 3), poker::OrderValue(static_cast<uint8_t>(key)), 0};
    }
  if (run({10, 11, 12, 13, 1})) return {static_cast<uint8_t>(flush ? 6 : 3), 12, 0};
  return {0, 0, 0};
}

TEST(PokerRules, EveryFiveCardSetAgreesWithACountingClassifier) {
  std::array<int, 7> kinds{};
  std::array<uint8_t, 5> h{};
  for (h[0] = 1; h[0] <= 48; ++h[0])
    for (h[1] = h[0] + 1; h[1] <= 49; ++h[1])
      for (h[2] = h[1] + 1; h[2] <= 50; ++h[2])
        for (h[3] = h[2] + 1; h[3] <= 51; ++h[3])
          for (h[4] = h[3] + 1; h[4] <= 52; ++h[4]) {
            const std::optional<TPokerSet> got = poker::ClassifyFive(h);
            const TPokerSet want = CountedFive(h);
            const uint8_t kind = got ? got->Kind : 0;
            ++kinds[kind];
            if (kind != want.Kind || (got && got->Value != want.Value)) {
              ADD_FAILURE() << int(h[0]) << " " << int(h[1]) << " " << int(h[2]) << " " << int(h[3]) << " "
                            << int(h[4]) << ": kind " << int(kind) << " want " << int(want.Kind);
              return;
            }
          }
  // 10 runs of ranks (jack to two excluded), each 4^5 ways, 4 of them of one suit.
  EXPECT_EQ(kinds[6], 40);
  EXPECT_EQ(kinds[3], 10 * 1024 - 40);
  EXPECT_EQ(kinds[5], 13 * 48);
  EXPECT_EQ(kinds[4], 13 * 4 * 12 * 6);
  EXPECT_EQ(kinds[0] + kinds[3] + kinds[4] + kinds[5] + kinds[6], 2'598'960);
}

}  // namespace
