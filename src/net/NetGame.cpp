/*
 * Keeps one unowned game pointer; while it is null, calls reach gNoGame.
 */
#include "net/NetGame.h"

#include <utility>

namespace {
INetGame gNoGame;
INetGame* gGame = nullptr;
}  // namespace

INetGame& NetGame() { return gGame ? *gGame : gNoGame; }

INetGame* SetNetGame(INetGame* game) { return std::exchange(gGame, game); }
