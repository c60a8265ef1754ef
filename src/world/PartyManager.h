#pragma once
// The party table. Created and freed with the game stage's world.
class Twb_PartyManager {};

// Present from the world's creation to its release.
inline Twb_PartyManager* wb_PartyManager = nullptr;
