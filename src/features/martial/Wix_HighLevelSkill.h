#pragma once
// The advanced life skills of the player. Created and freed with the game stage's
// world.
class Twix_HighLevelSkill {};

// Present from the world's creation to its release.
inline Twix_HighLevelSkill* wb_HighLevelSkill = nullptr;
