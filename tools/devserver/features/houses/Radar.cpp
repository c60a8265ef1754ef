// The resource radar, the worker list of a resource area and the important messages
// at the local game server. A survey (A0 01) finds the ore area 3 north-east of the
// character: the first answer is level 3 (the radar sweeps, then blinks yellow), the
// later ones level 0 (on the area: apply and cancel offered). Applying (A0 02, area,
// 1) places area 3 as the player's own, which ends the radar; cancelling (2) is only
// logged. The owner asking who may work on his area (A0 07) hears of the first two
// walkers and of a stranger the client does not know (189/9).
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/houses/Radar.h"

namespace {

constexpr uint16_t kRadarArea = 3, kRadarOre = 59001;
constexpr uint8_t kRadarFirstLevel = 3, kRadarDirection = 2;
constexpr uint32_t kRadarStranger = 777003;
constexpr uint64_t kAnnouncementMs = 60'000;

}  // namespace

bool TDevRadar::OnRadarRequest(const std::string& m) {
  if (m.size() < 2 || !InWorld()) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  if (sub == 0x01) {
    const uint8_t level = FSurveys++ == 0 ? kRadarFirstLevel : 0;
    Send(189, devbytes::Byte(1) + devbytes::Byte(1) + devbytes::Byte(level) + devbytes::Byte(kRadarDirection) +
                  WordToBytes(kRadarArea));
    Log("   a survey: area " + std::to_string(kRadarArea) + " at level " + std::to_string(level));
    return true;
  }
  if (sub == 0x02 && m.size() >= 5) {
    const auto area = static_cast<uint16_t>(static_cast<uint8_t>(m[2]) | static_cast<uint8_t>(m[3]) << 8);
    const auto action = static_cast<uint8_t>(m[4]);
    if (action == 1) {
      const auto at = [](int v) { return WordToBytes(static_cast<uint16_t>(v < 0 ? 0 : v)); };
      Send(189, devbytes::Byte(2) + WordToBytes(kRadarOre) + IntToBytes(OwnId()) + WordToBytes(area) +
                    at(FScenario.MapX + 120) + at(FScenario.MapY - 140) + devbytes::Byte(1));
      Log("   area " + std::to_string(area) + " claimed");
    } else {
      Log("   the search for area " + std::to_string(area) + " cancelled");
    }
    return true;
  }
  if (sub == 0x07 && m.size() >= 4) {
    std::string ids;
    for (size_t i = 0; i < FScenario.Walkers.size() && i < 2; ++i) ids += IntToBytes(FScenario.Walkers[i].Id);
    ids += IntToBytes(kRadarStranger);
    Send(189, devbytes::Byte(9) + m.substr(2, 2) + ids);
    Log("   the workers of area " + std::to_string(static_cast<uint8_t>(m[2]) | static_cast<uint8_t>(m[3]) << 8));
    return true;
  }
  return false;
}

void TDevRadar::TickAnnouncements(uint64_t elapsedMs) {
  if (FScenario.Chat.Announcement.empty()) return;
  while (FAnnouncementsSent < elapsedMs / kAnnouncementMs) {
    ++FAnnouncementsSent;
    Send(188, devbytes::Byte(66) + FScenario.Chat.Announcement);
  }
}
