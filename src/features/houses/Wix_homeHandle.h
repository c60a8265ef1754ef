#pragma once
// The land plots and houses of the player. Created and freed with the game stage's
// world.
class Twix_homeHandle {};

// Present from the world's creation to its release.
inline Twix_homeHandle* wb_HomeHandle = nullptr;
