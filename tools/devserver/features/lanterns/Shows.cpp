// The shows over the map on the local game server: with the scenario's shows on, a
// timed programme after the entry into the world: sky lanterns, light overlays, a firework
// show, one group of fireworks and a wedding with its flight.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/lanterns/Shows.h"

bool TDevShows::OnOverlayExpired(const std::string& m) {
  // 9F 3A 03 and the key: the overlay is taken off the player.
  if (m.size() != 5 || m[2] != 3) return false;
  const uint16_t key = devbytes::Read16(m, 3);
  Log("   light overlay " + std::to_string(key) + " ran out");
  Send(50, devbytes::Byte(130) + devbytes::Byte(3) + IntToBytes(OwnId()) + WordToBytes(key));
  return true;
}

void TDevShows::TickShows(uint64_t elapsedMs) {
  if (!FScenario.Effects.Shows || FScenario.Walkers.empty()) return;
  const TScenarioWalker& first = FScenario.Walkers[0];
  const TScenarioWalker& second = FScenario.Walkers[FScenario.Walkers.size() > 1 ? 1 : 0];
  const int x = FScenario.MapX, y = FScenario.MapY;
  // A show of the scenario's map plays for the players on it: one that falls due while
  // the player is elsewhere passes without them.
  const bool here = Session().OnScenarioMap();
  // In their order, each when the player is free.
  const auto due = [&](int step, uint64_t atMs) {
    if (FShowSteps != step || elapsedMs < atMs || TakeoverWaits(elapsedMs)) return false;
    FShowSteps = step + 1;
    if (!here)
      Log("   show " + std::to_string(step) + " of map " + std::to_string(FScenario.Map) +
          " passes: the player is on map " + std::to_string(MapNow()));
    return here;
  };
  const auto lantern = [&](uint16_t item, uint32_t sender, int lx, int ly, const std::string& label,
                           const std::string& name) {
    std::string label8 = label.substr(0, 8);
    label8.resize(8, '\0');
    Send(184, devbytes::Byte(1) + WordToBytes(item) + WordToBytes(static_cast<uint16_t>(FScenario.Map)) + IntToBytes(sender) +
                  IntToBytes(static_cast<uint32_t>(lx)) + IntToBytes(static_cast<uint32_t>(ly)) + label8 + name);
  };
  if (due(0, 2000)) {
    // A lantern of the first walker and one of a player the client does not know.
    lantern(40498, first.Id, x - 120, y + 20, "\xC6\xBD\xB0\xB2\xCF\xB2\xC0\xD6", std::string());
    lantern(40497, 9, x + 140, y + 60, "\xBB\xA8\xBA\xC3\xD4\xC2\xD4\xB2", "  \xD4\xB6\xB7\xBD\xC0\xB4\xBF\xCD  ");
    Log("   two sky lanterns rise");
  }
  if (due(1, 3000)) {
    // The player wears the golden ring for good; the first walker the stacked light
    // for eight seconds.
    Send(50, devbytes::Byte(130) + devbytes::Byte(2) + IntToBytes(OwnId()) + WordToBytes(1) + IntToBytes(0));
    Send(50, devbytes::Byte(130) + devbytes::Byte(2) + IntToBytes(first.Id) + WordToBytes(2) + IntToBytes(8));
    Log("   light overlays granted");
  }
  if (due(2, 5000)) {
    Send(177, devbytes::Byte(6));
    Log("   a firework show in a random style");
  }
  if (due(3, 30000)) {
    Send(177, devbytes::Byte(1) + IntToBytes(static_cast<uint32_t>(x)) + IntToBytes(static_cast<uint32_t>(y - 150)) + devbytes::Byte(2) + devbytes::Byte(5));
    Log("   one group of fireworks over the start");
  }
  if (due(4, 40000)) {
    Send(174, devbytes::Byte(6) + IntToBytes(first.Id) + IntToBytes(second.Id));
    Log("   the walkers' wedding is announced");
  }
}
