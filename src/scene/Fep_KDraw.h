#pragma once
// The organisation headquarters view (scene kinds 6 and 7). Created and freed with the
// game stage's world.
class TFep_KDraw {};

// Present from the world's creation to its release.
inline TFep_KDraw* wb_HqDraw = nullptr;
