#pragma once
// The bodies left on the current map. Created and freed with the game stage's world.
class Twb_BodyManager {};

// Present from the world's creation to its release.
inline Twb_BodyManager* wb_BodyManager = nullptr;
