// The wedding matchmaker of the demo: her spot on the map brings the booking grid,
// and the wedding requests are answered the way the game server answers them.
#include <cstdlib>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/weddings/Weddings.h"

namespace {

// The matchmaker stands a little below and left of the start point.
constexpr int kMatchmakerX = 960, kMatchmakerY = 1060;
constexpr uint16_t kGiftBun = 10004;

// A 36-byte wedding record: time, the host's name, three gifts.
std::string WeddingRecord(uint32_t time, const std::string& host, uint16_t gift) {
  std::string r = IntToBytes(time) + devbytes::Byte(static_cast<int>(host.size())) + host;
  r.resize(21, '\0');
  r += WordToBytes(gift) + WordToBytes(0) + devbytes::Byte(1);
  r.resize(36, '\0');
  return r;
}

}  // namespace

bool TDevWeddings::OnWeddingWalkEnd(int x, int y) {
  if (MapNow() != FScenario.Map || std::abs(x - kMatchmakerX) > 40 || std::abs(y - kMatchmakerY) > 40) return false;
  SendBookingGrid();
  return true;
}

void TDevWeddings::SendBookingGrid() {
  const uint32_t base = EntryClock() / 96 * 96;
  std::string grid = devbytes::Byte(1) + IntToBytes(base);
  // The first walker holds tomorrow's second slot, the second the fourth day's last.
  const auto booking = [&](size_t walker, int cell, int day, int slot) {
    if (walker >= FScenario.Walkers.size()) return;
    grid += devbytes::Byte(cell) + WeddingRecord(base + 96u * day + 24u * slot, FScenario.Walkers[walker].Name, kGiftBun);
  };
  booking(0, 6, 1, 1);
  booking(1, 16, 3, 3);
  Send(174, grid);
  Log("   the matchmaker shows the wedding bookings");
}

void TDevWeddings::OnWeddingRequest(const std::string& m) {
  if (m.size() < 2) return;
  const auto sub = static_cast<uint8_t>(m[1]);
  switch (sub) {
    case 0x01: return SendBookingGrid();
    case 0x06:
      if (m.size() < 6) return;
      Log("   a proposal to " + std::to_string(devbytes::U32At(m, 2)));
      return;
    case 0x02:
      if (m.size() < 6) return;
      Log("   a wedding booked at quarter " + std::to_string(devbytes::U32At(m, 2)));
      Send(174, devbytes::Byte(2) + WordToBytes(1));
      return;
    case 0x03:
    case 0x08: {
      Log(std::string("   wedding gifts ") + (sub == 0x03 ? "set" : "changed"));
      Send(174, devbytes::Byte(3) + devbytes::Byte(1));
      if (FScenario.Walkers.size() < 2) return;
      Send(174, devbytes::Byte(5) + IntToBytes(FScenario.Walkers[1].Id));
      Log("   " + std::to_string(FScenario.Walkers[1].Id) + " proposes");
      return;
    }
    case 0x04: {
      // Every name gets its card: the list goes back as sent.
      Send(174, devbytes::Byte(4) + devbytes::Byte(1) + m.substr(2));
      Log("   wedding cards sent");
      return;
    }
    case 0x07: {
      if (m.size() < 7) return;
      const bool yes = m[6] == 1;
      Log(std::string("   the proposal ") + (yes ? "accepted" : "refused"));
      if (FScenario.Walkers.size() < 2) return;
      const TScenarioWalker& w = FScenario.Walkers[1];
      const uint32_t base = EntryClock() / 96 * 96;
      Send(174, devbytes::Byte(10) + WeddingRecord(base + 96u * 3 + 72u, w.Name, kGiftBun));
      return;
    }
    default:
      return;
  }
}
