#pragma once
// Message 185's training between master and apprentice (the martial-arts module
// registers it).
#include <cstdint>

class TDispatch;
class Twb_Role;

// Registers the sub-codes of the master-and-apprentice training.
void RegisterMasterHandlers(TDispatch& d);
// An apprentice expelled from a built-in sect keeps four fifths of every skill level
// (rounded); in a player-founded sect or without one the levels stay.
void ApplyExpulsionPenalty(Twb_Role& Role, uint16_t Sect);
