#pragma once
// The skill games that map events start.
#include <cstdint>
#include <memory>

#include "scene/SmallGame.h"

// The skill game of number Game; null for a number that is none of them.
std::unique_ptr<ISmallGame> MakeSkillGame(uint32_t Game);
