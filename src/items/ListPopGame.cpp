#include "items/ListPopGame.h"

#include <utility>

namespace {
IListPopGame gNothing;
IListPopGame* gGame = nullptr;
}  // namespace

IListPopGame& ListPopGame() { return gGame ? *gGame : gNothing; }

IListPopGame* SetListPopGame(IListPopGame* game) { return std::exchange(gGame, game); }
