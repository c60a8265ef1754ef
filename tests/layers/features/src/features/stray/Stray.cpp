#include "features/low/Low.h"
