/*
 * Names, orders and classifies card sets and decides whether one may be played on another.
 * ClassifySet checks the codes and passes five cards to ClassifyFive; both give a kind with the
 * order value and suit of one key card. BeatsTable then compares only these three numbers with the
 * table's.
 */
#include "features/minigames/PokerRules.h"

#include <algorithm>
#include <utility>

namespace poker {

const char* SetKindName(uint8_t Kind) {
  static const char* const kNames[7] = {"随意", "单张", "一对", "顺子", "葫芦", "四条", "同花顺"};
  return Kind < 7 ? kNames[Kind] : "";
}

const char* SuitName(uint8_t Suit) {
  static const char* const kNames[5] = {"无", "梅花", "方块", "红心", "黑桃"};
  return Suit < 5 ? kNames[Suit] : "";
}

namespace {

template <class T>
void PokerSortByRank(T& Codes) {
  // Selection sort by rank alone; the swaps may change the order of cards of equal rank, so
  // nothing may rely on suits here.
  for (size_t b = 0; b + 1 < Codes.size(); ++b) {
    size_t low = b;
    for (size_t j = b + 1; j < Codes.size(); ++j)
      if (RankOf(Codes[j]) < RankOf(Codes[low])) low = j;
    if (low != b) std::swap(Codes[b], Codes[low]);
  }
}

}  // namespace

void SortByRank(std::vector<uint8_t>& Codes) { PokerSortByRank(Codes); }

void SortCards(std::vector<uint8_t>& Codes) {
  std::stable_sort(Codes.begin(), Codes.end(), [](uint8_t a, uint8_t b) {
    if (RankOf(a) != RankOf(b)) return RankOf(a) < RankOf(b);
    return SuitOf(a) < SuitOf(b);
  });
}

uint8_t LowestCard(const std::vector<uint8_t>& Codes) {
  uint8_t best = 0;
  for (uint8_t c : Codes) {
    // Codes that are no card are passed over, so 0 comes back when none is valid.
    if (!ValidCard(c)) continue;
    if (best == 0 || OrderValue(RankOf(c)) < OrderValue(RankOf(best)) ||
        (OrderValue(RankOf(c)) == OrderValue(RankOf(best)) && SuitOf(c) < SuitOf(best)))
      best = c;
  }
  return best;
}

namespace {

TPokerSet PokerKeyed(uint8_t Kind, uint8_t Key) { return TPokerSet{Kind, OrderValue(RankOf(Key)), SuitOf(Key)}; }

}  // namespace

std::optional<TPokerSet> ClassifyFive(std::array<uint8_t, 5> c) {
  PokerSortByRank(c);
  const auto rank = [&](size_t k) { return RankOf(c[k]); };
  // After sorting, equal cards lie together, so counting the lowest and the highest rank is enough
  // to find 4+1 and 3+2 either way round. The key's suit may be any of the three or four, as
  // BeatsTable ignores it for these kinds.
  const auto i = std::count_if(c.begin(), c.end(), [&](uint8_t x) { return RankOf(x) == rank(0); });
  const auto j = std::count_if(c.begin(), c.end(), [&](uint8_t x) { return RankOf(x) == rank(4); });
  if (i == 4) return PokerKeyed(kFourOfAKind, c[0]);
  if (j == 4) return PokerKeyed(kFourOfAKind, c[4]);
  if (i == 3 && j == 2) return PokerKeyed(kFullHouse, c[0]);
  if (i == 2 && j == 3) return PokerKeyed(kFullHouse, c[4]);
  uint8_t key = 0;
  // Ten to ace sorts as 1, 10, 11, 12, 13, so the ace is checked apart and is the key.
  if (rank(0) == 1 && rank(1) == 10) {
    for (size_t k = 2; k < 5; ++k)
      if (rank(k) != rank(k - 1) + 1) return std::nullopt;
    key = c[0];
  } else {
    for (size_t k = 1; k < 5; ++k)
      if (rank(k) != rank(k - 1) + 1) return std::nullopt;
    // A run from two to six takes the two as key, value 13, and is the highest straight. Ace to
    // five takes the five, value 3, and is the lowest.
    key = rank(0) == 2 ? c[0] : c[4];
  }
  const bool flush = std::all_of(c.begin(), c.end(), [&](uint8_t x) { return SuitOf(x) == SuitOf(c[0]); });
  return PokerKeyed(flush ? kStraightFlush : kStraight, key);
}

std::optional<TPokerSet> ClassifySet(const std::vector<uint8_t>& Codes) {
  // Checked first because RankOf and SuitOf mean something only for codes 1 to 52.
  if (!std::all_of(Codes.begin(), Codes.end(), ValidCard)) return std::nullopt;
  switch (Codes.size()) {
    case 1: return PokerKeyed(kSingle, Codes[0]);
    case 2:
      if (RankOf(Codes[0]) != RankOf(Codes[1])) return std::nullopt;
      return PokerKeyed(kPair, SuitOf(Codes[0]) > SuitOf(Codes[1]) ? Codes[0] : Codes[1]);
    case 5: return ClassifyFive({Codes[0], Codes[1], Codes[2], Codes[3], Codes[4]});
    default: return std::nullopt;
  }
}

bool BeatsTable(const TPokerSet& Set, uint8_t TableKind, uint8_t TableValue, uint8_t TableSuit) {
  const uint8_t v = Set.Value, s = Set.Suit;
  switch (Set.Kind) {
    // Four of a kind goes on any kind except a straight flush or a higher four.
    case kFourOfAKind: return !(TableKind == kStraightFlush || (TableKind == kFourOfAKind && v < TableValue));
    case kStraightFlush:
      return TableKind != kStraightFlush || !(v < TableValue || (v == TableValue && s < TableSuit));
    case kSingle:
    case kPair:
    case kStraight:
    case kFullHouse:
      if (TableKind == kFreeLead) return true;
      if (TableKind != Set.Kind) return false;
      // Same kind but no key yet: any set of that kind will do.
      if (TableValue == 0) return true;
      if (v < TableValue) return false;
      // Suits break ties only up to the straight: on a pair of value 7 and suit 3, another of
      // value 7 passes with suit 4 and fails with suit 2.
      return !(Set.Kind <= kStraight && v == TableValue && s < TableSuit);
    default: return false;
  }
}

}  // namespace poker
