/*
 * Has a module register TWorldState as one of its states.
 */
#include "world/WorldState.h"

void RegisterWorldState(TGameModule& m) { m.State<TWorldState>(); }
