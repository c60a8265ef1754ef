#pragma once
// What the own character's walking tells the stage: the end point of each leg it
// starts (throttled there to one walk report per 600 ms, the last point kept) and the
// point where it stopped. They are named events of the game session that the stage
// answers; outside the world nothing is sent, so the world's tests run without a stage.
#include <cstdint>

void WalkLinkReport(int32_t X, int32_t Y);
void WalkLinkSendStop(int32_t X, int32_t Y, int32_t Dir);
