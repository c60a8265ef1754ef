// The number lottery on the local game server: the issue on sale is announced at the
// entry (with the pastimes), and the purchase requests (A2 15-19) are answered as a
// server does: the picks are priced at 2000 each, the money is taken when it suffices,
// own and computer picks come back with the groups held, packs with success or
// failure; every answer carries the money left.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/DevSession.h"

namespace {

constexpr uint32_t kPickPrice = 2000;
constexpr uint16_t kIssueOnSale = 12;
// More computer picks than this in one request are the server's limit of an issue.
constexpr uint16_t kMostComputerPicks = 1000;

uint64_t Choose(uint64_t n, uint64_t k) {
  if (k > n) return 0;
  uint64_t c = 1;
  for (uint64_t i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

// The numbers of a zero-filled field.
uint64_t Filled(const std::string& m, size_t at, size_t width) {
  uint64_t n = 0;
  for (size_t i = at; i < at + width && i < m.size(); ++i) n += m[i] != 0;
  return n;
}

}  // namespace

void TDevSession::SendLotteryIssue() {
  if (!FScenario.Effects.Pastimes) return;
  Send(151, devbytes::Byte(37) + devbytes::Byte(1) + WordToBytes(kIssueOnSale));
}

bool TDevSession::PayForPicks(uint64_t Picks) {
  const uint64_t cost = Picks * kPickPrice;
  if (Picks == 0 || cost > FRoleMoney) return false;
  FRoleMoney -= static_cast<uint32_t>(cost);
  return true;
}

bool TDevSession::OnNumberLotteryRequest(const std::string& m) {
  if (m.size() < 2 || static_cast<uint8_t>(m[0]) != 0xA2) return false;
  const uint8_t sub = static_cast<uint8_t>(m[1]);
  switch (sub) {
    case 0x15: {
      if (m.size() < 8 || !PayForPicks(1)) break;
      ++FOwnPickGroups;
      Send(151, devbytes::Byte(31) + WordToBytes(FOwnPickGroups) + IntToBytes(FRoleMoney) + m.substr(2, 6));
      Log("   an own lottery pick is bought");
      return true;
    }
    case 0x16: {
      if (m.size() < 4) break;
      const uint16_t count = devbytes::Le16At(m, 2);
      if (count > kMostComputerPicks || !PayForPicks(count)) break;
      FComputerPickGroups = static_cast<uint16_t>(FComputerPickGroups + count);
      std::string picks;
      for (uint16_t i = 0; i < count; ++i)
        for (int n = 0; n < 6; ++n) picks += devbytes::Byte(1 + (i * 7 + n * 8) % 49);
      Send(151, devbytes::Byte(32) + WordToBytes(FComputerPickGroups) + IntToBytes(FRoleMoney) + WordToBytes(0) + picks);
      Log("   " + std::to_string(count) + " computer lottery picks are bought");
      return true;
    }
    case 0x17: case 0x18: case 0x19: {
      uint64_t picks = 0;
      if (sub == 0x17 && m.size() >= 51) {
        picks = Choose(Filled(m, 2, 49), 6);
      } else if (sub == 0x18 && m.size() >= 55) {
        const uint64_t preferred = Filled(m, 2, 5);
        if (preferred >= 1 && preferred <= 5) picks = Choose(Filled(m, 7, 48), 6 - preferred);
      } else if (sub == 0x19 && m.size() >= 100) {
        const uint8_t k = static_cast<uint8_t>(m[2]);
        if (k >= 1 && k <= 5) picks = Choose(Filled(m, 3, 48), k) * Choose(Filled(m, 52, 48), 6u - k);
      }
      const bool bought = PayForPicks(picks);
      Send(151, devbytes::Byte(33 + (sub - 0x17)) + devbytes::Byte(bought ? 1 : 2) + IntToBytes(FRoleMoney));
      Log(std::string("   a lottery pack of ") + std::to_string(picks) + " picks is " + (bought ? "bought" : "refused"));
      return true;
    }
    default: return false;
  }
  Log("   a lottery purchase is refused");
  return true;
}
