#include "battle/DZ.h"

TDZ* wb_DZ = nullptr;
