/*
 * Keeps the installed game side, unowned, and answers with an empty one when none is set.
 */
#include "shell/input/GameInput.h"

#include <utility>

namespace {
IGameInput gNothing;
IGameInput* gGame = nullptr;
}  // namespace

IGameInput& GameInput() { return gGame ? *gGame : gNothing; }

IGameInput* SetGameInput(IGameInput* game) { return std::exchange(gGame, game); }
