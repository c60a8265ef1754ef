#pragma once
// Calls of the scene into parts of the game that do not exist yet go through the
// client's one register of what is not built (engine/util/NotBuilt.h).
#include <string>

#include "engine/util/NotBuilt.h"

void SceneNotBuilt(const std::string& Call);
