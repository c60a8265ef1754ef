// The secure trade at the local game server.
//
// The trade (1C 01): asked of a walker (01), the server opens it (31) and the walker
// puts a fish, 200 in money, 5 training points and 3 coins on his side (32, 33,
// 188/93, 172/51). The player's items (03) are echoed (32), money (04) acknowledged
// when the purse holds it (33), coins (05) and points (06) echoed (172/51, 188/93).
// The steps (02): cancel (0) cancels (35/0); confirm (1) has the walker confirm too
// (35/1) and asks the final question (35/4); taking the confirmation back (2) is
// echoed (35/3); the final yes (3) has the walker say yes (35/5) and carries the
// trade out (34), the purse paying the money offered and taking the walker's; the
// final no (4) ends it.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/trade/Trade.h"
#include "net/ServerProbes.h"

namespace {

using devbytes::Byte;
constexpr uint16_t kGhostWalkerFish = 20101;
constexpr uint32_t kGhostWalkerMoney = 200, kGhostWalkerCoins = 3;
constexpr uint16_t kGhostWalkerPoints = 5;

}  // namespace

bool TDevTrade::OnPlayerTradeRequest(const std::string& m) {
  if (m == wb_probe::HouseProbeReply()) return false;
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  if (!a || m.size() < 3 || m[1] != 0x01) return false;
  const std::string own = IntToBytes(a->Id);
  const auto step = static_cast<uint8_t>(m[2]);
  if (step == 0x01 && m.size() >= 7) {
    const uint32_t id = devbytes::U32At(m, 3);
    bool walker = false;
    for (const TScenarioWalker& w : FScenario.Walkers) walker = walker || w.Id == id;
    if (!walker) return false;
    FPlayerTrade = TPlayerTrade{true, id, 0};
    const std::string partner = IntToBytes(id);
    Send(31, own + partner);
    Send(32, Byte(1) + Byte(1) + partner + Byte(1) + WordToBytes(4) + WordToBytes(kGhostWalkerFish) + WordToBytes(0) +
                 Byte(1) + Byte(0));
    Send(33, partner + IntToBytes(kGhostWalkerMoney));
    Send(188, Byte(93) + partner + WordToBytes(kGhostWalkerPoints));
    Send(172, Byte(51) + partner + IntToBytes(kGhostWalkerCoins));
    Log("   a trade with " + std::to_string(id));
    return true;
  }
  if (!FPlayerTrade.Open || step == 0x01) return false;
  const std::string partner = IntToBytes(FPlayerTrade.Partner);
  switch (step) {
    case 0x02: {
      const uint8_t command = m.size() > 3 ? static_cast<uint8_t>(m[3]) : 0;
      if (command == 0) {
        Send(35, Byte(0) + own);
        FPlayerTrade.Open = false;
      } else if (command == 1) {
        Send(35, Byte(1) + partner);
        Send(35, Byte(4));
      } else if (command == 2) {
        Send(35, Byte(3) + own);
      } else if (command == 3) {
        Send(35, Byte(5));
        Send(34, std::string());
        Purse() = Purse() - FPlayerTrade.Money + kGhostWalkerMoney;
        FPlayerTrade.Open = false;
        Log("   the trade is carried out");
      } else {
        FPlayerTrade.Open = false;
      }
      return true;
    }
    case 0x03:
      if (m.size() < 12) return true;
      Send(32, Byte(1) + Byte(1) + own + m.substr(3, 1) + m.substr(4, 7) + Byte(0));
      return true;
    case 0x04: {
      if (m.size() < 7) return true;
      const uint32_t amount = devbytes::U32At(m, 3);
      if (amount > Purse()) return true;
      FPlayerTrade.Money = amount;
      Send(33, own + IntToBytes(amount));
      return true;
    }
    case 0x05:
      if (m.size() >= 7) Send(172, Byte(51) + own + m.substr(3, 4));
      return true;
    case 0x06:
      if (m.size() >= 7) Send(188, Byte(93) + own + m.substr(3, 2));
      return true;
    default: return true;
  }
}
