#pragma once
// The games of a game-hall table played in place of the map: Go (small game 36),
// Chinese chess (37), mahjong (38) and five-in-a-row (39). Each exists while its small
// game runs; its global pointer is set while it lives, so the table's messages reach
// it, and cleared when the scene frees it. Chips mahjong (55) and the card game (56)
// start from the hall the same way.
#include <cstdint>
#include <memory>
#include <vector>

#include "scene/SmallGame.h"

constexpr uint32_t kGoGame = 36, kChessGame = 37, kMahjongGame = 38, kGoBangGame = 39, kChipsTableGame = 55,
                   kCardTableGame = 56;

bool IsTableGame(uint32_t Game);
// The games the hall's tables start: the above, chips mahjong and the card game.
bool IsHallTableGame(uint32_t Game);
// The game of number Game for the table's players (character ids in seat order), the
// own character and the table number; null for another number.
std::unique_ptr<ISmallGame> MakeTableGame(uint32_t Game, const std::vector<int32_t>& Players, int32_t Own,
                                          uint16_t Table);
