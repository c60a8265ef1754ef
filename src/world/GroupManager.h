#pragma once
// The table of the named groups. Created and freed with the game stage's world.
class Twb_GroupManager {};

// Present from the world's creation to its release.
inline Twb_GroupManager* wb_GroupManager = nullptr;
