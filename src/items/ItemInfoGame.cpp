/*
 * Holds one replaceable, non-owned game pointer, with a default instance answering while that
 * pointer is null.
 */
#include "items/ItemInfoGame.h"

#include <utility>

namespace {
IItemInfoGame gNoItemInfoGame;
IItemInfoGame* gItemInfoGame = nullptr;
}  // namespace

IItemInfoGame& ItemInfoGame() { return gItemInfoGame ? *gItemInfoGame : gNoItemInfoGame; }

IItemInfoGame* SetItemInfoGame(IItemInfoGame* game) { return std::exchange(gItemInfoGame, game); }
