// The sea headquarters' war for a "sea_war = yes" account: on at once once the
// character is in the world (182/20 with 1), so that the sea war's herald (海战使者)
// asks which side the player takes; the side taken (9E 47: 2 attack, 1 defence) is
// logged.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/ships/Ships.h"

void TDevShips::StartSeaWar(const TScenarioAccount& a) {
  if (!a.SeaWar) return;
  Send(182, devbytes::Byte(20) + devbytes::Byte(1));
  Log("   the sea headquarters' war is on");
}

void TDevShips::OnSeaWarSide(const std::string& m) {
  if (m.size() < 3) return;
  const auto side = static_cast<uint8_t>(m[2]);
  Log(std::string("   the sea war's side taken: ") + (side == 2 ? "attack" : side == 1 ? "defence" : "unknown"));
}
