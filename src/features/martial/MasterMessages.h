#pragma once
// Message 185's training between master and apprentice: its handlers are the martial
// arts' state's (MartialState.h), registered by the module.
#include <cstdint>

class Twb_Role;

// An apprentice expelled from a built-in sect keeps four fifths of every skill level
// (rounded); in a player-founded sect or without one the levels stay.
void ApplyExpulsionPenalty(Twb_Role& Role, uint16_t Sect);
