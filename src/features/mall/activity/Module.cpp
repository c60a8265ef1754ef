// The activity messages' module: the state the quiz, the game points and the deletion
// date live in. The messages themselves are the shell's activity family
// (shell/handlers/ActivityMessages.cpp), which reaches the stage's counters.
#include "features/mall/activity/ActivityState.h"
#include "world/session/GameModule.h"

void RegisterActivity(TGameModule& m) { m.State<TActivityState>(); }
