/*
 * Registers the scene's per-stay record as a state of the module.
 */
#include "scene/SceneStayState.h"

void RegisterSceneStayState(TGameModule& m) { m.State<TSceneStayState>(); }
