#pragma once
// The martial-art effect over a character: one frame of effect EffectNo drawn at the
// screen point (X, Y), as its source and its target. Variant 0 copies the effect's
// pictures keyed, any other adds them onto the scene. The effects live with the
// martial arts above the world; the game installs the drawing at start-up, and
// without it the effect is reported as not built.
#include <cstdint>
#include <functional>

using TKongFuEffectDraw = std::function<void(int32_t EffectNo, int32_t X, int32_t Y, uint8_t Variant)>;

// Installs the drawing; returns the previous one.
TKongFuEffectDraw SetKongFuEffectDraw(TKongFuEffectDraw Draw);
void DrawKongFuEffect(int32_t EffectNo, int32_t X, int32_t Y, uint8_t Variant);
