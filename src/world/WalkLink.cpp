/*
 * Forwards walking as session events; RaiseGameEvent's result is ignored, so nothing is reported.
 */
#include "world/WalkLink.h"

#include "world/session/GameEvents.h"

void WalkLinkReport(int32_t X, int32_t Y) { RaiseGameEvent(TWalkReported{X, Y}); }

void WalkLinkSendStop(int32_t X, int32_t Y, int32_t Dir) { RaiseGameEvent(TWalkStopped{X, Y, Dir}); }
