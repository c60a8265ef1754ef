#pragma once
// The text shown over a character while the mouse is on it.
#include <cstdint>

class Twb_Man;
class TDirectDrawSurface;

// How far above its foot line a character's hover label stands, in pixels.
constexpr int32_t kHoverLabelRise = 120;

// The character's shown name, centred on it, kHoverLabelRise pixels above its foot
// (ViewX, ViewY: the view origin); nothing for an empty name.
void DrawHoverLabel(const Twb_Man& Man, TDirectDrawSurface& Surface, int32_t ViewX, int32_t ViewY);
