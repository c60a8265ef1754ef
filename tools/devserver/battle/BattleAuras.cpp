// The demo battle's timed auras: right after the battle's start the own unit's aura
// runs two seconds and the walker's eight (50/4: unit id, a byte, the seconds); the own
// client's end of its aura (0x31 0x04) is noted.
#include <string>

#include "devserver/battle/Battle.h"

namespace {

constexpr uint8_t kSectCode = 50, kAuraSub = 4;
constexpr uint8_t kOwnAuraSeconds = 2, kWalkerAuraSeconds = 8;

std::string AuraMessage(uint32_t Id, uint8_t Seconds) {
  std::string out(1, static_cast<char>(kAuraSub));
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((Id >> (8 * i)) & 0xFF));
  out.push_back('\0');
  out.push_back(static_cast<char>(Seconds));
  return out;
}

}  // namespace

void TDevBattle::SendBattleAuras() {
  Send(kSectCode, AuraMessage(OwnId(), kOwnAuraSeconds));
  if (!FScenario.Walkers.empty()) Send(kSectCode, AuraMessage(FScenario.Walkers[0].Id, kWalkerAuraSeconds));
  Log("   the own unit's and the walker's auras begin");
}

bool TDevBattle::OnAuraEnded(const std::string& m) {
  if (m.size() != 2 || static_cast<uint8_t>(m[1]) != 0x04) return false;
  Log("   the own unit's aura ended");
  return true;
}
