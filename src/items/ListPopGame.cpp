/*
 * Hands out the installed game side, or a static do-nothing fallback while none is installed.
 */
#include "items/ListPopGame.h"

#include <utility>

namespace {
IListPopGame gNoListPopGame;
IListPopGame* gListPopGame = nullptr;
}  // namespace

IListPopGame& ListPopGame() { return gListPopGame ? *gListPopGame : gNoListPopGame; }

IListPopGame* SetListPopGame(IListPopGame* game) { return std::exchange(gListPopGame, game); }
