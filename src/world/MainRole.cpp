#include "world/MainRole.h"

Tmainrole* wb_MainRole = nullptr;
