/*
 * Raises the window event and reports the windows as not built when unanswered.
 */
#include "world/FamousWarLink.h"

#include "engine/util/NotBuilt.h"
#include "world/session/GameEvents.h"

void OpenFamousWarWindow(int32_t Parameter) {
  if (!RaiseGameEvent(TFamousWarWindowAsked{Parameter}))
    NotBuilt("features/contests", "the famous-sect war's hire window and shop");
}
