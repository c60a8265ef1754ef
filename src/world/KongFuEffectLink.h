#pragma once
// The martial-art effect over a character: one frame of effect EffectNo drawn at the
// screen point (X, Y), as its source and its target. Variant 0 copies the effect's
// pictures keyed, any other adds them onto the scene. The effects live with the
// martial arts' effect cache above the world, which answers the named event; outside
// the world the effect is reported as not built.
#include <cstdint>

void DrawKongFuEffect(int32_t EffectNo, int32_t X, int32_t Y, uint8_t Variant);
