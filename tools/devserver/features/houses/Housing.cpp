// The own house of an account with "houses = yes": the village's first plot carries
// it, a neighbour offers his house for rent once the player is inside, and the housing
// requests of the house attributes window, its menus, input and confirmation windows
// are granted with the result the estate office gives.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/houses/Houses.h"
#include "platform/CodePage.h"

namespace {

// The walker 店小二 (a player the client knows) rents out plot 3's house of the second
// village.
constexpr uint32_t kHousingLandlord = 20001;
constexpr uint16_t kHousingOfferedHouse = 23105;
constexpr uint32_t kHousingRent = 50'000;
// What the system pays for a house or a plot sold to it.
constexpr uint32_t kHousingSalePay = 500'000;

using devbytes::Byte;
using devbytes::U32At;

std::string HousingText(const std::string& Gbk) { return "\"" + GbkToUtf8(Gbk) + "\""; }

}  // namespace

bool TDevHouses::OwnsVillageHouse() {
  const TScenarioAccount* a = FScenario.FindAccount(Account());
  return a && a->Houses;
}

void TDevHouses::SendHousingOffer() {
  if (!OwnsVillageHouse() || FHousingOfferSent) return;
  FHousingOfferSent = true;
  Send(188, Byte(11) + WordToBytes(kHousingOfferedHouse) + IntToBytes(kHousingLandlord) + IntToBytes(kHousingRent));
  Log("   a neighbour offers his house for rent");
}

bool TDevHouses::OnHousingRequest(const std::string& m) {
  if (m.size() < 2) return false;
  const auto sub = static_cast<uint8_t>(m[1]);
  const std::string map = WordToBytes(static_cast<uint16_t>(MapNow()));
  const std::string rest = m.substr(2);
  const auto has = [&](size_t n) { return rest.size() >= n; };
  switch (sub) {
    case 0x03:
      RoleMoney() += kHousingSalePay;
      Send(188, Byte(3) + map + Byte(0) + IntToBytes(kHousingSalePay) + IntToBytes(0) + IntToBytes(RoleMoney()));
      Log("   the house sold to the system");
      return true;
    case 0x04:
    case 0x05:
      Send(188, Byte(sub) + map + Byte(1) + rest);
      Log(std::string("   ") + (sub == 4 ? "granted to " : "revoked from ") + HousingText(rest));
      return true;
    case 0x06:
      Send(188, Byte(6) + map);
      Log("   every grant of the house revoked");
      return true;
    case 0x08:
      if (!has(1)) return true;
      Send(188, Byte(8) + map + Byte(rest[0] == 1 ? 1 : 2));
      Log("   the organisation's grant changed");
      return true;
    case 0x09:
      Send(188, Byte(9) + map + Byte(has(1) ? static_cast<uint8_t>(rest[0]) : 0));
      Log("   the signboard set: " + HousingText(has(1) ? rest.substr(1) : std::string()));
      return true;
    case 0x0B:
      if (!has(8)) return true;
      Send(188, Byte(12) + IntToBytes(U32At(rest, 0)) + IntToBytes(U32At(rest, 4)) + Byte(1));
      Log("   the house rented out for " + std::to_string(U32At(rest, 4)));
      return true;
    case 0x0C:
    case 0x1B:
      Log(std::string("   the offer ") + (!rest.empty() && rest.back() == 1 ? "accepted" : "declined"));
      return true;
    case 0x0D:
      if (FHousingLoanLeft > 0) --FHousingLoanLeft;
      Send(188, Byte(14) + map + Byte(0) + Byte(FHousingLoanLeft));
      Log("   a loan instalment paid");
      return true;
    case 0x0F:
      Send(188, Byte(15) + map + Byte(0));
      Log("   the house tax paid");
      return true;
    case 0x19:
      if (!has(3)) return true;
      RoleMoney() += kHousingSalePay;
      Send(188, Byte(32) + rest.substr(0, 2) + Byte(rest[2]) + Byte(1) + IntToBytes(RoleMoney()) +
                    IntToBytes(kHousingSalePay) + IntToBytes(0));
      Log("   the plot sold to the system");
      return true;
    case 0x1A:
      if (!has(11)) return true;
      RoleMoney() += U32At(rest, 7);
      Send(188, Byte(36) + IntToBytes(U32At(rest, 3)) + IntToBytes(RoleMoney()) + Byte(1));
      Log("   the plot sold to " + std::to_string(U32At(rest, 3)));
      return true;
    case 0x1E:
      if (!has(3)) return true;
      Send(188, Byte(37) + rest.substr(0, 2) + Byte(rest[2]) + Byte(0));
      Log("   the land tax paid");
      return true;
    case 0x1F:
    case 0x20: Log("   housing request 9E " + std::to_string(sub) + " taken"); return true;
    default: return false;
  }
}
