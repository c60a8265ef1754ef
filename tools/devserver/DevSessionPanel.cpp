// What the control panel shows of the own character right after the entry, as the
// scenario's [role] asks for it: partly filled pools and status values that turn the
// qi bar; and the life skill's training after a gathering or building step.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"
#include "devserver/core/DemoRole.h"

namespace {
// Attribute codes of the pools (123) and their maxima.
constexpr uint8_t kEssenceMax = 21, kVitalityMax = 23, kVitality = 24, kSpiritMax = 25, kSpirit = 26, kInner = 27, kInnerMax = 28;
// Slot kind of the status values (114).
constexpr uint8_t kStatusKind = 62;

}  // namespace

uint32_t TDevSession::EntryClock() const {
  // Year 1, first quarter of the day, on the scenario's date.
  return 34561u + static_cast<uint32_t>(FScenario.Role.Month) * 2880u + static_cast<uint32_t>(FScenario.Role.Day) * 96u;
}

void TDevSession::SendPanelState() {
  const TScenarioRole& r = FScenario.Role;
  if (r.Pools != std::array<uint16_t, 4>{}) {
    Send(123, devbytes::Attribute(kEssenceMax, 100) + devbytes::Attribute(kEssenceAttribute, r.Pools[0]) + devbytes::Attribute(kVitalityMax, 200) +
                  devbytes::Attribute(kVitality, r.Pools[1]) + devbytes::Attribute(kSpiritMax, 100) + devbytes::Attribute(kSpirit, r.Pools[2]) +
                  devbytes::Attribute(kInnerMax, 100) + devbytes::Attribute(kInner, r.Pools[3]));
    Log("   the pools: essence " + std::to_string(r.Pools[0]) + ", vitality " + std::to_string(r.Pools[1]) +
        ", spirit " + std::to_string(r.Pools[2]) + ", inner force " + std::to_string(r.Pools[3]));
  }
  std::string statuses;
  for (uint8_t s : r.Statuses) statuses += std::string{static_cast<char>(kStatusKind), static_cast<char>(s)} + devbytes::Value5(1);
  if (!statuses.empty()) {
    Send(114, statuses);
    Log("   " + std::to_string(r.Statuses.size()) + " status values on");
  }
}

void TDevSession::SendLifeSkillStep(uint8_t cls, int steps) {
  // The gathering class's life skill gains a level each step, up to 60; the essence
  // stays where the scenario's role has it.
  const uint8_t level = static_cast<uint8_t>(steps < 60 ? steps : 60);
  Send(188, std::string{54, static_cast<char>(cls), static_cast<char>(level)} +
                IntToBytes(static_cast<uint32_t>(100 * steps)) + WordToBytes(static_cast<uint16_t>(FScenario.Role.Pools[0])));
  Log("   life skill " + std::to_string(cls) + " at level " + std::to_string(level));
}
