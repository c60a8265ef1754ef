#pragma once
// The items lying on the current map. Created and freed with the game stage's world.
class Twb_GdItemManager {};

// Present from the world's creation to its release.
inline Twb_GdItemManager* wb_GdItemManager = nullptr;
