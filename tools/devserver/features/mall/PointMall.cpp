// The point exchange's list and the point mall: the client asks with C1 06 01 and
// C1 06 02; the scenario's prizes answer the first with the notice 93/9/1, the demo's
// two mall categories the second with 93/9/2. Each opening of the mall (31 77) is
// answered with the account's game points (50/111). A basket bought (9F 33 and its
// {item, units} pairs) is priced from the catalogue and paid from the account's
// points, four fifths of it when the mall's coupon was used for it: the goods come
// into the bag (36), the result (50/95: 1 bought, 2 too few points or goods not sold)
// and the points left (50/111) follow.
#include <cstdint>
#include <map>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/mall/Mall.h"
#include "fixtures/ServerNoticeWriter.h"

namespace {

constexpr uint16_t kMallCouponItem = 63068;
constexpr uint8_t kMallResult = 95, kMallBought = 1, kMallRefused = 2;

// The wear byte of a whole piece of the mall's goods (the demo item table's full
// values): the sword 10, the salve and the bun 1.
uint8_t MallGoodsWear(uint16_t item) { return item == 10002 ? 10 : 1; }

// The catalogue's unit prices by item.
std::map<uint16_t, uint32_t> MallPrices() {
  std::map<uint16_t, uint32_t> prices;
  for (const TMallCategorySpec& c : DemoMallCatalogue())
    for (const auto& series : c.Series)
      for (const auto& [item, price] : series.second) prices[item] = price;
  return prices;
}

}  // namespace

void TDevMall::OnListRequest(const std::string& m) {
  const uint8_t kind = m.size() > 2 ? static_cast<uint8_t>(m[2]) : 0;
  if (kind == 2) {
    const auto catalogue = DemoMallCatalogue();
    Send(93, WriteMallCatalogueNotice(catalogue));
    Log("   the point mall's catalogue: " + std::to_string(catalogue.size()) + " categories");
    return;
  }
  if (kind != 1) {
    Log("   list request " + std::to_string(kind));
    return;
  }
  const auto& prizes = FScenario.Notices.Prizes;
  Send(93, WriteExchangeListNotice(prizes));
  Log("   the point exchange's list: " + std::to_string(prizes.size()) + " prizes");
}

bool TDevMall::OnMallPurchase(const std::string& m) {
  if (m.size() < 2 || static_cast<uint8_t>(m[1]) != 0x33) return false;
  const std::map<uint16_t, uint32_t> prices = MallPrices();
  std::string order, goods;
  uint64_t total = 0;
  bool sold = true;
  for (size_t at = 2; at + 4 <= m.size(); at += 4) {
    const uint16_t item = devbytes::Le16At(m, at), units = devbytes::Le16At(m, at + 2);
    order += " " + std::to_string(item) + "x" + std::to_string(units);
    const auto price = prices.find(item);
    if (price == prices.end()) {
      sold = false;
      continue;
    }
    total += uint64_t{price->second} * units;
    for (uint16_t k = 0; k < units; ++k)
      goods += WordToBytes(item) + WordToBytes(0) + devbytes::Byte(MallGoodsWear(item));
  }
  if (FMallCoupon) total = total * 4 / 5;
  const bool paid = sold && !goods.empty() && total <= FPoints;
  Log("   the point mall's basket" + std::string(paid ? " bought:" : " refused:") + order + " for " +
      std::to_string(total) + " of " + std::to_string(FPoints) + " points" + (FMallCoupon ? " with the coupon" : ""));
  FMallCoupon = false;
  if (paid) {
    FPoints -= static_cast<uint32_t>(total);
    Send(36, std::string(9, '\0') + goods);
  }
  Send(50, devbytes::Byte(kMallResult) + devbytes::Byte(paid ? kMallBought : kMallRefused));
  SendGamePoints();
  return true;
}

bool TDevMall::OnExchangeRequest(const std::string& m) {
  if (m.size() < 6) return false;
  const uint16_t line = devbytes::Le16At(m, 2), count = devbytes::Le16At(m, 4);
  const auto& prizes = FScenario.Notices.Prizes;
  if (line < 1 || line > prizes.size() || count == 0) {
    Log("   the point exchange refused: line " + std::to_string(line) + " x" + std::to_string(count));
    return true;
  }
  const auto [item, price] = prizes[line - 1];
  const uint64_t cost = uint64_t{price} * count;
  if (cost > FPlayCoins) {
    Log("   the point exchange refused: " + std::to_string(count) + " x " + std::to_string(item) + " for " +
        std::to_string(cost) + " of " + std::to_string(FPlayCoins) + " coins");
    return true;
  }
  FPlayCoins -= static_cast<uint32_t>(cost);
  std::string goods;
  for (uint16_t k = 0; k < count; ++k) goods += WordToBytes(item) + WordToBytes(0) + devbytes::Byte(MallGoodsWear(item));
  Log("   the point exchange: " + std::to_string(count) + " x " + std::to_string(item));
  Send(36, std::string(9, '\0') + goods);
  SendPlayCoinsNow();
  return true;
}

void TDevMall::SendPlayCoins(const TScenarioAccount& a) {
  FPlayCoins = static_cast<uint32_t>(a.PlayCoins);
  if (FPlayCoins > 0) SendPlayCoinsNow();
}

void TDevMall::SendPlayCoinsNow() { Send(172, devbytes::Byte(50) + devbytes::Le(FPlayCoins, 4)); }

bool TDevMall::OnMallOpened(const std::string& m) {
  if (m != std::string("\x31\x77", 2)) return false;
  Log("   the point mall is opened: " + std::to_string(FPoints) + " points");
  SendGamePoints();
  return true;
}

void TDevMall::NoteMallCoupon(uint16_t item) {
  if (item == kMallCouponItem) FMallCoupon = true;
}
