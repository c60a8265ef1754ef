// The house services of the demo village: entering it brings the bed's fee question,
// a running heart pill, the lit wish lanterns with two wishes, the bank's goods that
// may go into the logistics centre and a sale from the own portable stall (the
// house's own stalls open on request, HouseStalls.cpp); the accepted bed fee (9E 23) is
// answered with a night's rest that costs the fee and outlasts the heart pill.
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/houses/Houses.h"
#include "fixtures/HouseServiceWriter.h"
#include "platform/CodePage.h"

namespace {

constexpr uint32_t kHouseBedFee = 30;
constexpr uint16_t kCloth = 10001, kHerb = 10002;
// Wishers the village does not know: their lanterns name nobody. Neither wish is the
// player's, who may still make the day's wish in the lantern garden.
constexpr uint32_t kHouseStranger = 777001, kHouseSecondStranger = 777005;

}  // namespace

void TDevHouses::SendHouseServices() {
  Send(188, std::string(1, 39) + IntToBytes(kHouseBedFee));
  Send(188, fixtures::WriteTimedEffect(3, 1));
  Send(188, fixtures::WriteWishLanternsLit());
  Send(188, fixtures::WriteWishLanternList({{kHouseSecondStranger, 1, Utf8ToGbk("愿家人平安")}, {kHouseStranger, 7, Utf8ToGbk("愿年年有余")}}));
  // The bank's goods for the logistics centre: a right click on a row asks how many.
  Send(188, fixtures::WriteBankItemList({{kCloth, 12}, {kHerb, 40}}));
  const std::vector<TScenarioItems::TStallGoods>& goods = FScenario.Items.Stall;
  if (!goods.empty()) Send(189, fixtures::WriteStallSale(goods[0].Item, goods[0].Value, 1));
  Log("   the bed's fee, a heart pill, the wish lanterns, the bank's goods and a stall sale");
}

void TDevHouses::OnHouseServiceRequest(const std::string& m) {
  if (m.size() < 2 || static_cast<uint8_t>(m[1]) != 0x23) return;
  const bool paid = MoneyLeft() >= kHouseBedFee;
  if (paid) MoneyLeft() -= kHouseBedFee;
  Send(188, std::string{42, static_cast<char>(paid ? 1 : 2)} + IntToBytes(MoneyLeft()));
  // The night's sleep outlasts the heart pill.
  if (paid) Send(188, fixtures::WriteTimedEffect(3, 0));
  Log(paid ? "   a night's rest in the house" : "   no money for the bed");
}
