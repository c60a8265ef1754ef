// The local server's slot machines (see DevSession.h): the ring machine opened for a
// prize choice, its spin drawing the first chosen prize and one double-up won; the
// event machine's ticket answered with a line prize (190/16), then with a mixed one
// (169/184), the old machine's with its line prize, the lucky machine's start with
// its line prize; an
// item-defined machine's start answered through the contest values.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/mall/Mall.h"
#include "fixtures/demo/mall/MallDemo.h"
#include "fixtures/RoleBlockWriter.h"

namespace {

constexpr uint8_t kSlotActivity = 50;
constexpr uint8_t kSlotOpenSub = 96, kSlotSpinSub = 97, kSlotDoubleSub = 98;

}  // namespace

bool TDevMall::OnSlotRequest(const std::string& m) {
  if (m.size() < 2) return false;
  const auto code = static_cast<uint8_t>(m[0]), sub = static_cast<uint8_t>(m[1]);
  if (code == 0xA2 && sub == 0x32) {
    // The item-defined machine's won item comes as the contest values' kind 58.
    Send(169, devbytes::Byte(151) + devbytes::Byte(58) + WordToBytes(fixtures::DemoSlotLinePrize));
    Log("   an item-defined slot machine pays its line prize");
    return true;
  }
  if (code != 0x31) return false;
  switch (sub) {
    case 0x3F:
      FSlotFirstPrize = m.size() >= 4 ? devbytes::Le16At(m, 2) : 0;
      Send(kSlotActivity, devbytes::Byte(kSlotOpenSub) + devbytes::Byte(1));
      Log("   the ring slot machine opens for prize " + std::to_string(FSlotFirstPrize));
      return true;
    case 0x40:
      Send(kSlotActivity, devbytes::Byte(kSlotSpinSub) + WordToBytes(FSlotFirstPrize));
      Log("   the ring slot machine draws " + std::to_string(FSlotFirstPrize));
      return true;
    case 0x41:
      if (m.size() >= 3 && (m[2] == 1 || m[2] == 2)) {
        Send(kSlotActivity, devbytes::Byte(kSlotDoubleSub) + WordToBytes(0) + devbytes::Byte(1));
        Log("   the ring slot machine's double-up is won");
      } else {
        Log("   the ring slot machine's prize is collected");
      }
      return true;
    case 0x42: Log("   the ring slot machine is left"); return true;
    case 0xB7:
      // The lucky machine asks no ticket: its start is answered with the won item as
      // the feature message's win.
      Send(190, devbytes::Byte(16) + WordToBytes(fixtures::DemoSlotLuckyLinePrize));
      Log("   the lucky slot machine pays " + std::to_string(fixtures::DemoSlotLuckyLinePrize));
      return true;
    default: return false;
  }
}

void TDevMall::SendSlotTicketPrize(uint16_t item) {
  if (item == fixtures::DemoSlotOldTicket) {
    Send(190, devbytes::Byte(16) + WordToBytes(fixtures::DemoSlotOldLinePrize));
    Log("   the old slot machine pays " + std::to_string(fixtures::DemoSlotOldLinePrize));
    return;
  }
  if (item != fixtures::DemoSlotTicket) return;
  // The line prize comes as the feature message's win (190/16), the mixed one as the
  // map event's (169/184).
  const bool line = FSlotTicketsUsed++ % 2 == 0;
  const uint16_t prize = line ? fixtures::DemoSlotLinePrize : fixtures::DemoSlotMixedPrize;
  if (line) Send(190, devbytes::Byte(16) + WordToBytes(prize));
  else Send(169, devbytes::Byte(184) + WordToBytes(prize));
  Log("   the event slot machine pays " + std::to_string(prize));
}

void TDevMall::SetSlotRole(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (a.Slots)
    spec.Bag.insert(spec.Bag.end(),
                    {{fixtures::DemoSlotTicket, 0, 1}, {fixtures::DemoSlotTicket, 0, 1}, {fixtures::DemoSlotOldTicket, 0, 1}});
}

void TDevMall::SetLuckySlotMoney(const TScenarioAccount& a, TEnterWorldSpec& spec) {
  if (!a.LuckySlots) return;
  spec.Money = RoleMoney() = fixtures::DemoSlotLuckyMoney;
}

void TDevMall::SendSlotOnlineTime(const TScenarioAccount& a) {
  if (!a.Slots) return;
  // The hunter clock carries the game clock (as the entry gave it) and the online time.
  Send(51, IntToBytes(EntryClock()) + IntToBytes(fixtures::DemoSlotOnlineUnits));
  Log("   the slot player has 1200 units of online time (25 hours)");
}
