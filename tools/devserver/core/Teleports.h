#pragma once
// Teleports on the local server: the player's own, asked with a teleport item, and
// those of the walkers, which every client near them shows. A teleport request (99 22)
// starts the own effect (185/33, style 3); its end (99 1E destination, 99 21) puts the
// character back at the map's start. The walkers' effects start when their time has
// come, at the core's tick step "teleports" after the invitations; a walker in his
// teleport walks no more.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "devserver/DevFeature.h"

class TDevTeleports final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  void OnTeleportRequest(const std::string& m);
  // While in the world with walkers, the milliseconds since the entry.
  void SendWalkerTeleports(uint64_t elapsedMs);
  // On entering the world: none of the walkers' teleports played yet, or (Played) all
  // of them, on the connection that takes over a world whose first one played them.
  void Reset(bool Played);
  bool InTeleport(size_t Walker) const { return Walker < FTeleported.size() && FTeleported[Walker]; }

 private:
  std::vector<bool> FTeleported;
};
