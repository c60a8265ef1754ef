// A feature family may include every family below it.
#include "hud/ControlForm.h"
#include "battle/DZ_Fight.h"
#include "items/ItemForm.h"
