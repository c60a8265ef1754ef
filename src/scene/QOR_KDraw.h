#pragma once
// The house view (scene kinds 8 and 9). Created and freed with the game stage's
// world.
class TQOR_KDraw {};

// Present from the world's creation to its release.
inline TQOR_KDraw* wb_HouseDraw = nullptr;
