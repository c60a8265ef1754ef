#include "features/high/High.h"
