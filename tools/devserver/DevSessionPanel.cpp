// What the control panel shows of the own character right after the entry, as the
// scenario's [role] asks for it: partly filled pools and status values that turn the
// qi bar.
#include <string>

#include "devserver/DevSession.h"

namespace {
// Attribute codes of the pools (123) and their maxima.
constexpr uint8_t kEssenceMax = 21, kEssence = 22, kVitalityMax = 23, kVitality = 24, kSpiritMax = 25, kSpirit = 26,
                  kInner = 27, kInnerMax = 28;
// Slot kind of the status values (114).
constexpr uint8_t kStatusKind = 62;

std::string Value5(uint32_t v) {
  std::string s(1, '\x01');
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>(v >> (8 * i)));
  return s;
}
std::string Attribute(uint8_t code, uint32_t v) { return std::string(1, static_cast<char>(code)) + Value5(v); }
}  // namespace

uint32_t TDevSession::EntryClock() const {
  // Year 1, first quarter of the day, on the scenario's date.
  return 34561u + static_cast<uint32_t>(FScenario.Role.Month) * 2880u + static_cast<uint32_t>(FScenario.Role.Day) * 96u;
}

void TDevSession::SendPanelState() {
  const TScenarioRole& r = FScenario.Role;
  if (r.Pools != std::array<uint16_t, 4>{}) {
    Send(123, Attribute(kEssenceMax, 100) + Attribute(kEssence, r.Pools[0]) + Attribute(kVitalityMax, 200) +
                  Attribute(kVitality, r.Pools[1]) + Attribute(kSpiritMax, 100) + Attribute(kSpirit, r.Pools[2]) +
                  Attribute(kInnerMax, 100) + Attribute(kInner, r.Pools[3]));
    Log("   the pools: essence " + std::to_string(r.Pools[0]) + ", vitality " + std::to_string(r.Pools[1]) +
        ", spirit " + std::to_string(r.Pools[2]) + ", inner force " + std::to_string(r.Pools[3]));
  }
  std::string statuses;
  for (uint8_t s : r.Statuses) statuses += std::string{static_cast<char>(kStatusKind), static_cast<char>(s)} + Value5(1);
  if (!statuses.empty()) {
    Send(114, statuses);
    Log("   " + std::to_string(r.Statuses.size()) + " status values on");
  }
}
