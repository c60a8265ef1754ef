#pragma once
// The children listed for the player's family windows. Created and freed with the game stage's world.
class TOzm_KidManager {};

// Present from the world's creation to its release.
inline TOzm_KidManager* wb_KidManager = nullptr;
