#pragma once
// The small games the client makes by number: the scene games and the hall's table
// games, which the family makes when the scene asks for a game (TSmallGameAsked).
#include <cstdint>
#include <memory>

#include "scene/SmallGame.h"

// The game of number Game; null for a number this client has no game of.
std::unique_ptr<ISmallGame> MakeSceneSmallGame(uint32_t Game, int32_t Setup);
// The hall's table game of that number for the scene's table and the own character,
// else the scene game.
std::unique_ptr<ISmallGame> MakeSmallGame(uint32_t Game, int32_t Setup);
