#include "features/high/High.h"
#include "features/low/Low.h"
