#include "features/trade/Fep_Store.h"

#include <string>

#include "net/requests/BankRequests.h"

bool TFep_Store::AddStock(uint16_t Item, uint16_t Value, uint32_t Price, uint8_t Tag) {
  if (FStockCount >= kStockLimit) return false;
  FStock[static_cast<size_t>(FStockCount)] = TStoreRecord{Item, Value, Tag, Price};
  if (Price != 0) ++FStockCount;
  return true;
}

bool TFep_Store::AddToBuyBasket(const TStoreRecord& Record) {
  if (FBuyCount >= kBasketSize) return false;
  FBuyBasket[static_cast<size_t>(FBuyCount++)] = Record;
  return true;
}

bool TFep_Store::AddToSellBasket(const TStoreRecord& Record) {
  if (FSellCount >= kBasketSize) return false;
  FSellBasket[static_cast<size_t>(FSellCount++)] = Record;
  return true;
}

void TFep_Store::ClearBuyBasket() {
  FBuyBasket = {};
  FBuyCount = 0;
}

void TFep_Store::ClearSellBasket() {
  FSellBasket = {};
  FSellCount = 0;
}

void TFep_Store::SendBuyBasket() {
  if (!FTradeIdle || FBuyCount == 0 || !wb_MsgSender) return;
  std::string text;
  const auto put = [&text](uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) text.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
  };
  for (int32_t i = 0; i < FBuyCount; ++i) {
    const TStoreRecord& r = FBuyBasket[static_cast<size_t>(i)];
    put(r.Item, 2);
    put(r.Value, 2);
    put(r.Price, 4);
  }
  SendStoreText10(*wb_MsgSender, text);
  FTradeIdle = false;
  FReady = false;
}
