#include "features/low/Low.h"
#include "features/high/High.h"
#include "hud/Panel.h"
