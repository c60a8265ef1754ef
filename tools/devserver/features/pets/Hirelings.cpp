// The mercenary agent and the jail warden of an account with "hirelings = yes": both
// stand beside the start after the world (185/41). The warden's prison list request
// (8B 01) lists eleven inmates, the walkers first; a rescue (8B 02) succeeds (175/2),
// after which the client asks for the list again. A house purchase (9E 02) is logged
// with its map, plot and style for every account and left unanswered.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/pets/Pets.h"
#include "fixtures/demo/pets/PetsDemo.h"
#include "platform/CodePage.h"

namespace {

constexpr int kHirelingInmates = 11;
constexpr uint32_t kHirelingFirstInmate = 30001;

// An NPC the server places: number, cell, name and its one event.
std::string PlacedNpc(uint16_t Number, int32_t X, int32_t Y, const char* NameUtf8, int32_t Event) {
  return devbytes::PlacedNpc(Number, X, Y, Utf8ToGbk(NameUtf8), {static_cast<uint16_t>(Event)});
}

// The little-endian value of N bytes at From; 0 past the message's end.
uint32_t HirelingValue(const std::string& M, size_t From, int N) {
  uint32_t v = 0;
  for (int i = N - 1; i >= 0; --i) v = v << 8 | (From + i < M.size() ? static_cast<uint8_t>(M[From + i]) : 0u);
  return v;
}

}  // namespace

void TDevPets::SendHirelings(const TScenarioAccount& a) {
  FHirelings = a.Hirelings;
  if (!a.Hirelings) return;
  Send(185, PlacedNpc(1, fixtures::DemoMercenaryAgentCellX, fixtures::DemoMercenaryAgentCellY, "佣兵商人",
                      fixtures::DemoMercenaryAgentEvent));
  Send(185, PlacedNpc(fixtures::DemoWardenNpc, fixtures::DemoWardenCellX, fixtures::DemoWardenCellY, "牢头",
                      fixtures::DemoWardenEvent));
  Log("   the mercenary agent and the jail warden placed");
}

bool TDevPets::OnHirelingRequest(const std::string& m) {
  if (m.size() < 2) return false;
  const auto code = static_cast<uint8_t>(m[0]);
  const auto sub = static_cast<uint8_t>(m[1]);
  if (code == 0x9E && sub == 0x02) {
    const uint32_t map = HirelingValue(m, 2, 2), plot = HirelingValue(m, 4, 1), style = HirelingValue(m, 5, 1);
    Log("   a house of style " + std::to_string(style) + " bought on plot " + std::to_string(plot) + " of map " +
        std::to_string(map));
    return true;
  }
  if (!FHirelings || code != 0x8B) return false;
  if (sub == 0x01) {
    const uint32_t jail = HirelingValue(m, 2, 2);
    std::string inmates = devbytes::Byte(1) + std::string(2, '\0');
    for (int i = 0; i < kHirelingInmates; ++i) {
      const uint32_t id = static_cast<size_t>(i) < FScenario.Walkers.size() ? static_cast<uint32_t>(FScenario.Walkers[i].Id)
                                                                            : kHirelingFirstInmate + i;
      // Released on day i + 1 of the third month, at the double hour of the ox.
      inmates += devbytes::Le(id, 4) + devbytes::Le(2 * 2880 + 96 * i + 8, 4);
    }
    Send(175, inmates);
    Log("   the prison list of jail " + std::to_string(jail) + " sent");
    return true;
  }
  if (sub == 0x02) {
    const uint32_t jail = HirelingValue(m, 2, 2), id = HirelingValue(m, 4, 4);
    Send(175, devbytes::Byte(2) + std::string(2, '\0') + devbytes::Le(id, 4) + devbytes::Byte(1));
    Log("   inmate " + std::to_string(id) + " rescued from jail " + std::to_string(jail));
    return true;
  }
  return false;
}
