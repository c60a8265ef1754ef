// The shopkeeper's shop at the local game server: opening it (09) brings its stock
// (9) and the prices it pays for the bag's goods (27), which open the shop window; a
// purchase (0A) is paid from the server's purse of the character and answered with
// the goods (10), a sale (32) pays the prices into the purse and is answered with the
// results (52), and the client's refresh (+) with the prices again. After the first
// purchase the shopkeeper's thank-you letter waits (63); the bird's call (38) brings
// the mail list (62).
#include <algorithm>
#include <cstring>
#include <string>

#include "devserver/DevBytes.h"
#include "devserver/features/trade/Trade.h"

namespace {

// The stock: rations and a fish (demo item table), with their prices.
struct TGoods {
  uint16_t Item, Value;
  uint32_t Price;
};
constexpr TGoods kTradeStock[] = {{28007, 0, 30}, {20101, 0, 12}};
// What the shop pays for wood the player gathered and for its own fish (value 0, the
// fish's full value 1 as the tag).
constexpr uint16_t kWood = 20201, kFish = 20101;
constexpr uint32_t kWoodPrice = 5, kFishPrice = 6;
constexpr uint8_t kBought = 0, kNoMoney = 3;

}  // namespace

void TDevTrade::SendShopPrices() {
  Send(27, WordToBytes(kWood) + WordToBytes(0) + std::string(1, '\0') + IntToBytes(kWoodPrice) + WordToBytes(kFish) +
               WordToBytes(0) + std::string(1, '\1') + IntToBytes(kFishPrice));
}

void TDevTrade::OnOpenShop(const std::string& m) {
  if (!InWorld() || m.size() < 3) return;
  Log("   shop " + std::to_string(devbytes::Le16At(m, 1)) + " opened");
  std::string stock(1, '\0');
  for (const TGoods& g : kTradeStock) stock += WordToBytes(g.Item) + WordToBytes(g.Value) + IntToBytes(g.Price);
  Send(9, stock);
  SendShopPrices();
}

void TDevTrade::OnShopRefresh(const std::string&) {
  if (InWorld()) SendShopPrices();
}

void TDevTrade::OnShopPurchase(const std::string& m) {
  if (!InWorld()) return;
  std::string results;
  for (size_t at = 1; at + 8 <= m.size(); at += 8) {
    const uint16_t item = devbytes::Le16At(m, at), value = devbytes::Le16At(m, at + 2);
    const uint32_t price = devbytes::U32At(m, at + 4);
    const bool paid = price <= Purse();
    if (paid) Purse() -= price;
    results += std::string(1, static_cast<char>(paid ? kBought : kNoMoney)) + WordToBytes(item) + WordToBytes(value) + IntToBytes(Purse());
    Log("   bought " + std::to_string(item) + (paid ? " for " + std::to_string(price) : std::string(" refused")));
  }
  Send(10, results);
  if (!FLetterSent) {
    FLetterSent = true;
    // GBK: the shopkeeper, "thank you for your custom".
    FMailbox.push_back({"\xD4\xD3\xBB\xF5\xC9\xCC", "\xB6\xE0\xD0\xBB\xBB\xDD\xB9\xCB", "\xB6\xE0\xD0\xBB\xBB\xDD\xB9\xCB", false});
    SendMailWaiting();
  }
}

void TDevTrade::OnShopSale(const std::string& m) {
  if (!InWorld()) return;
  std::string results;
  for (size_t at = 1; at + 9 <= m.size(); at += 9) {
    const uint16_t item = devbytes::Le16At(m, at), value = devbytes::Le16At(m, at + 2);
    const auto tag = static_cast<uint8_t>(m[at + 4]);
    Purse() += devbytes::U32At(m, at + 5);
    results += std::string(1, static_cast<char>(kBought)) + WordToBytes(item) + WordToBytes(value) +
               std::string(1, static_cast<char>(tag)) + IntToBytes(Purse());
    Log("   sold " + std::to_string(item) + " for " + std::to_string(devbytes::U32At(m, at + 5)));
  }
  Send(52, results);
}

void TDevTrade::SendMailWaiting() { Send(63, IntToBytes(0) + std::string(1, '\x01')); }
