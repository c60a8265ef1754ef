#pragma once
// The craft checks' view of the running game.
#include "features/crafting/CraftChecks.h"

// The craft checks' view of the own role, its organisation and the beast.
ICraftGame& CraftChecksGame();
