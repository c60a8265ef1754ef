// The hud reaching a feature family above it, not listed: refused.
#include "features/martial/KFManager.h"
// The fight is below the hud: let through.
#include "battle/DZ_Fight.h"
