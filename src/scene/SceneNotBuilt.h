#pragma once
// Transitional: the scene's old way into the register of what is not built. Every
// place of the client calls NotBuilt(area, what) (engine/util/NotBuilt.h) with the
// folder that will fill it; this name stays only while server-message handler files
// still include it, and goes with their last use.
#include <string>

#include "engine/util/NotBuilt.h"

inline void SceneNotBuilt(const std::string& Call) { NotBuilt("scene", Call); }
