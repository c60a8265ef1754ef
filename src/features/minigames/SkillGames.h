#pragma once
// The skill games that map events start and the small-game maker that makes them.
#include <cstdint>
#include <memory>

#include "scene/SmallGame.h"

// The skill game of number Game; null for a number that is none of them.
std::unique_ptr<ISmallGame> MakeSkillGame(uint32_t Game);
// Joins the skill games to the maker the client already has (a second install keeps
// the first).
void InstallSkillGames();
