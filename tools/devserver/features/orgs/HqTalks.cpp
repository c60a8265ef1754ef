// The headquarters guards and lists at the local game server, reached by walking on the
// headquarters ground (west of the arrival: the schedule guard 192 pixels away, the war
// guard 384; a row higher: the bidding list, then the peak ranking), the booking they
// lead to (94 09 answered with 181/11, 94 0A logged and answered with 181/12), and the
// road encounter of the demo scene (188/61 with the scenario's outcome).
#include <cstdlib>
#include <cstring>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/orgs/Orgs.h"
#include "fixtures/DemoGame.h"
#include "platform/CodePage.h"

namespace {

// Days since 30 December 1899: 20 and 21 December 2026.
constexpr uint16_t kScheduleDay = 46376, kBookingDay = 46377;

std::string DoubleBytes(double v) {
  std::string b(sizeof v, '\0');
  std::memcpy(b.data(), &v, sizeof v);
  return b;
}

// Headquarters 1 opens at 20:00 of the schedule day, 3 at 18:00 the day after, the
// rest have no time.
std::string Schedule() {
  std::string p;
  for (int hq = 1; hq <= 8; ++hq) {
    const double at = hq == 1 ? kScheduleDay + 20.0 / 24 : hq == 3 ? kScheduleDay + 1 + 18.0 / 24 : 0.0;
    p += devbytes::Byte(hq) + DoubleBytes(at);
  }
  return p;
}

// Headquarters 1 and its twelve bids, highest first.
std::string Bids() {
  const char* names[] = {"天地会", "青云帮", "飞鹰堂", "铁剑门", "金刀寨", "白马庄",
                         "长风镖局", "落霞派", "云梦楼", "龙门客栈", "五湖会", "四海帮"};
  std::string p = devbytes::Byte(1);
  int64_t price = 1200000;
  for (const char* n : names) {
    const std::string name = Utf8ToGbk(n);
    p += devbytes::Byte(static_cast<int>(name.size())) + name + devbytes::Le(static_cast<uint64_t>(price), 8);
    price -= 75000;
  }
  return p;
}

}  // namespace

bool TDevOrgs::OnHeadquartersTalkWalkEnd(int x, int y) {
  const TScenario& s = FScenario;
  const auto near = [&](int dx, int dy) { return std::abs(x - dx) <= 40 && std::abs(y - dy) <= 40; };
  if (s.Scene != 0 && MapNow() == s.Scene && near(fixtures::DemoEncounterX, fixtures::DemoEncounterY)) {
    Send(188, devbytes::Byte(61) + devbytes::Byte(1) + devbytes::Byte(s.EncounterOutcome));
    Log("   a road encounter: scene 1, outcome " + std::to_string(s.EncounterOutcome));
    return true;
  }
  if (s.Headquarters == 0 || MapNow() != s.Headquarters) return false;
  const int hx = s.HeadquartersX, hy = s.HeadquartersY;
  if (near(hx - 192, hy)) {
    Send(181, devbytes::Byte(9) + Schedule());
    Log("   the schedule guard: headquarters 1 and 3 have attack times");
  } else if (near(hx - 384, hy)) {
    Send(181, devbytes::Byte(10));
    Log("   the war guard asks which side to join");
  } else if (near(hx - 192, hy - 192)) {
    Send(180, devbytes::Byte(1) + Bids());
    Log("   the bidding list of headquarters 1: 12 bids");
  } else if (near(hx - 384, hy - 192)) {
    // Rank 1 the first organisation, rank 2 empty, rank 3 one the table does not know.
    const uint32_t first = s.Orgs.empty() ? 1 : s.Orgs.front().Id;
    Send(181, devbytes::Byte(34) + devbytes::Le(first, 4) + devbytes::Le(9800, 4) + devbytes::Le(0, 8) +
                  devbytes::Le(777, 4) + devbytes::Le(5000, 4));
    Log("   the peak ranking of three places");
  } else {
    return false;
  }
  return true;
}

void TDevOrgs::OnHeadquartersBooking(const std::string& m) {
  if (!InWorld() || m.size() < 2) return;
  switch (static_cast<uint8_t>(m[1])) {
    case 0x09:
      // Slot 3 is held by headquarters 2, slot 5 by 6; headquarters 1 holds slot 4.
      Send(181, devbytes::Byte(11) + devbytes::Le(kBookingDay, 2) + devbytes::Byte(3) + devbytes::Byte(2) +
                    devbytes::Byte(5) + devbytes::Byte(6) + devbytes::Byte(4) + devbytes::Byte(1));
      Log("   the booking window: slots 3, 4 and 5 taken");
      return;
    case 0x0A:
      if (m.size() < 3) return;
      Log("   the attack time booked: slot code " + std::to_string(static_cast<uint8_t>(m[2])));
      Send(181, devbytes::Byte(12) + devbytes::Byte(static_cast<uint8_t>(m[2])) + devbytes::Byte(1));
      return;
    default: return;
  }
}
