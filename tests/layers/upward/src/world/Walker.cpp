// The world reaching the scene controller, not in the baseline: refused.
#include "scene/SceneCtrl.h"
// Listed in the baseline: let through.
#include "scene/MapCtrl.h"
