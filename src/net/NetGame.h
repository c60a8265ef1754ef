#pragma once
// What the connection itself reads of the game: the own role's birth record, which the
// check bytes mix in, and whether the send throttle is off. Everything a request
// carries comes to its builder as an argument; the game-tier caller reads it and does
// what follows the request. The game installs its answers at start-up; a test of the
// network client installs a fake. Without one, every answer is that of a client with
// no character: no role, no fight; and each answer given so names itself in the
// register of what is not built (engine/util/NotBuilt.h).
#include <array>
#include <cstdint>

#include "engine/util/NotBuilt.h"

class INetGame {
 public:
  virtual ~INetGame() = default;

  // The own role's birth record, which the check bytes mix in; null without a role.
  virtual const std::array<uint8_t, 8>* OwnBirth() const { NotBuilt("world", "own birth record"); return nullptr; }
  // A battle is on or the own figure is aboard a ship: the send throttle is off.
  virtual bool SendUnthrottled() const { NotBuilt("battle", "unthrottled send"); return false; }
  // A firearm art's slot replaces the slot a choice of art names; other arts leave it.
  virtual void FirearmSlotOf(uint8_t& slot, uint16_t art) const {
    (void)slot;
    (void)art;
    NotBuilt("items", "firearm slot");
  }
};

// The installed game, or a default that answers as above.
INetGame& NetGame();
// Installs the game (not owned; null restores the default). Returns the previous one.
INetGame* SetNetGame(INetGame* game);
