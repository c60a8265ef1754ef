#pragma once
// The card game's cards and sets: one 52-card deck, codes 1..52 (0 no card), rank
// r = ((c - 1) mod 13) + 1 (1 ace, 11..13 jack, queen, king) and suit
// s = ((c - 1) div 13) + 1 (1 clubs, 2 diamonds, 3 hearts, 4 spades). Every
// comparison goes by the order value of the rank, three lowest and two highest, and
// between equal ranks by the suit, clubs lowest.
//
// A set is one of the kinds below with its key card; the player's chosen cards are
// classified here and checked against the set on the table before they are sent.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace poker {

constexpr uint8_t kCards = 52, kClubThree = 3;
// Set kinds; kPassKind only travels on the wire.
constexpr uint8_t kFreeLead = 0, kSingle = 1, kPair = 2, kStraight = 3, kFullHouse = 4, kFourOfAKind = 5,
                  kStraightFlush = 6, kPassKind = 7;

inline bool ValidCard(uint8_t Code) { return Code >= 1 && Code <= kCards; }
inline uint8_t RankOf(uint8_t Code) { return static_cast<uint8_t>((Code - 1) % 13 + 1); }
inline uint8_t SuitOf(uint8_t Code) { return static_cast<uint8_t>((Code - 1) / 13 + 1); }
// Three 1, four..king 2..11, ace 12, two 13.
inline uint8_t OrderValue(uint8_t Rank) { return static_cast<uint8_t>((Rank + 10) % 13 + 1); }

// The texts of the set kinds 0..6 and of the suits 0..4 (0 "无"); empty outside.
const char* SetKindName(uint8_t Kind);
const char* SuitName(uint8_t Suit);

struct TPokerSet {
  uint8_t Kind = 0;
  uint8_t Value = 0;  // order value of the key card's rank
  uint8_t Suit = 0;   // suit of the key card
  bool operator==(const TPokerSet&) const = default;
};

// The set the chosen codes make; none for counts other than 1, 2 and 5 and for cards
// that make no set.
std::optional<TPokerSet> ClassifySet(const std::vector<uint8_t>& Codes);
// The same for five codes (each within 1..52).
std::optional<TPokerSet> ClassifyFive(std::array<uint8_t, 5> Codes);
// Whether the set may be played on the table's set (kind 0: a free lead; value 0: no
// key yet).
bool BeatsTable(const TPokerSet& Set, uint8_t TableKind, uint8_t TableValue, uint8_t TableSuit);
// The codes by rank ascending (ace first), taking the first lowest each time.
void SortByRank(std::vector<uint8_t>& Codes);
// The hand's order: by rank with the ace first, then by suit.
void SortCards(std::vector<uint8_t>& Codes);
// The card of the lowest order value, ties to the lowest suit; 0 for no card.
uint8_t LowestCard(const std::vector<uint8_t>& Codes);

}  // namespace poker
