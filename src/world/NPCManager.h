#pragma once
// The NPCs of the current map. Created and freed with the game stage's world.
class Twb_NPCManager {};

// Present from the world's creation to its release.
inline Twb_NPCManager* wb_NPCManager = nullptr;
