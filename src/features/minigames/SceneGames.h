#pragma once
// The scene games the client makes by number, installed as the small-game maker at
// start-up (the hall's table games wrap it).
#include <cstdint>
#include <memory>

#include "scene/SmallGame.h"

// The game of number Game; null for a number this client has no game of.
std::unique_ptr<ISmallGame> MakeSceneSmallGame(uint32_t Game, int32_t Setup);
