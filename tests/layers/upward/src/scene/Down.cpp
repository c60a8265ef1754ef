// The scene may include the world below it.
#include "world/Man.h"
// The scene reaching a feature family above it, not listed: refused.
#include "hud/ControlForm.h"
