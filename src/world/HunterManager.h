#pragma once
// The wandering hunters of the current map. Created and freed with the game stage's world.
class Twb_HunterManager {};

// Present from the world's creation to its release.
inline Twb_HunterManager* wb_HunterManager = nullptr;
