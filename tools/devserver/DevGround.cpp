// The local game server's ground: the items and relics lying on the scenario's map,
// sent when the character stands on it, and the hunters' chase requests.
#include <stdexcept>

#include "devserver/DevSession.h"
#include "net/ServerProbes.h"

namespace {

std::string U16Of(uint16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>(v >> 8)}; }

std::string U32Of(uint32_t v) {
  std::string s;
  for (int k = 0; k < 4; ++k) s.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
  return s;
}

}  // namespace

void TDevSession::SendGround(int map) {
  const bool here = map == FScenario.Map;
  // The list begins with the ground-list probe, which the client answers at once.
  std::string items = U16Of(0) + U16Of(0) + std::string(1, '\0') + U16Of(wb_probe::kGroundProbeX) +
                      U16Of(wb_probe::kGroundProbeY);
  std::string relics;
  if (here) {
    for (const TScenarioGroundItem& g : FScenario.GroundItems)
      items += U16Of(g.Item) + U16Of(g.Value) + std::string(1, static_cast<char>(g.Slot)) + U16Of(g.X) + U16Of(g.Y);
    for (const TScenarioRelic& r : FScenario.Relics)
      relics += U32Of(r.Owner) + U16Of(r.Item) + U16Of(r.Value) + U16Of(r.X) + U16Of(r.Y);
  }
  Send(61, items);
  Send(66, relics);
  Log("   " + std::to_string(here ? FScenario.GroundItems.size() : 0) + " ground items and " +
      std::to_string(here ? FScenario.Relics.size() : 0) + " relics on map " + std::to_string(map));
}

void TDevSession::OnHunterRequest(const std::string& m) {
  if ((m.size() - 1) % 2 != 0) throw std::runtime_error("the hunter ids end inside an id");
  if (!FInWorld) return;
  const bool chase = static_cast<uint8_t>(m[0]) == 0x82;
  std::string answer;
  for (size_t at = 1; at + 1 < m.size(); at += 2) {
    const uint16_t id = static_cast<uint16_t>(static_cast<uint8_t>(m[at]) | static_cast<uint8_t>(m[at + 1]) << 8);
    // Granted chases go after the player; a hunter that gave up goes home.
    answer += U16Of(id) + std::string(1, static_cast<char>(chase ? 1 : 4)) + U32Of(FOwnId);
    Log(std::string("   hunter ") + std::to_string(id) + (chase ? " chases the player" : " goes home"));
  }
  if (!answer.empty()) Send(161, answer);
}
