/*
 * Forwards the given text to NotBuilt under the "scene" area.
 */
#include "scene/SceneNotBuilt.h"

void SceneNotBuilt(const std::string& Call) { NotBuilt("scene", Call); }
