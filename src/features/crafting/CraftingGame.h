#pragma once
// The recipe rules' view of the running game: the own role, its advanced skills, the
// item table and the map.
#include "features/crafting/CraftChecks.h"
#include "features/crafting/RecipeListBuilder.h"

const IRecipeListGame& CraftingGame();
// The craft checks' view of the own role, its organisation and the beast.
ICraftGame& CraftChecksGame();
