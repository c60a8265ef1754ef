#pragma once
// A card code of the card game by its rank (1 ace .. 13 king) and suit (1 clubs .. 4
// spades), as the tests write their hands.
#include <cstdint>

inline uint8_t Card(int Rank, int Suit) { return static_cast<uint8_t>((Suit - 1) * 13 + Rank); }
