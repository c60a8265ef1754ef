/*
 * Holds the installed game side and window makers; while no side is installed, calls reach a
 * shared object with the defaults.
 */
#include "ui/UiGame.h"

#include <utility>

namespace {
IUiGame gNothing;
IUiGame* gGame = nullptr;
TSharedWindowMakers gMakers;
}  // namespace

IUiGame& UiGame() { return gGame ? *gGame : gNothing; }

IUiGame* SetUiGame(IUiGame* game) { return std::exchange(gGame, game); }

void SetSharedWindowMakers(TSharedWindowMakers makers) { gMakers = std::move(makers); }

const TSharedWindowMakers& SharedWindowMakers() { return gMakers; }
