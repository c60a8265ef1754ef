// The item rules reaching the fight above them, not listed: refused.
#include "battle/DZ_Fight.h"
