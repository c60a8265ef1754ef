#include "items/ItemInfoGame.h"

#include <utility>

namespace {
IItemInfoGame gNothing;
IItemInfoGame* gGame = nullptr;
}  // namespace

IItemInfoGame& ItemInfoGame() { return gGame ? *gGame : gNothing; }

IItemInfoGame* SetItemInfoGame(IItemInfoGame* game) { return std::exchange(gGame, game); }
