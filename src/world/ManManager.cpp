#include "world/ManManager.h"

Twb_ManManager* wb_ManManager = nullptr;
