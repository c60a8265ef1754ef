#include "world/Role.h"

Twb_Role* wb_Role1 = nullptr;
