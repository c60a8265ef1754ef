#include "battle/DZ_Fight.h"

TDZ_Fight* wb_DZ_Fight = nullptr;
