#pragma once
// The NPC shop's data: the stock the shop offers, the two baskets the shop window
// fills (goods to buy from the stock, goods to sell from the bag) and the two flags
// that pace the requests. One object for the whole game stage.
#include <array>
#include <cstdint>

struct TStoreRecord {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint32_t Price = 0;
};

class TFep_Store {
 public:
  static constexpr int32_t kStockLimit = 200;
  static constexpr int32_t kBasketSize = 12;

  // Appends a stock record. A record with price 0 is written into the next place but
  // not counted, so the next record takes its place. False when the stock is full.
  bool AddStock(uint16_t Item, uint16_t Value, uint32_t Price, uint8_t Tag);
  // Puts a record into a basket; false when the basket is full.
  bool AddToBuyBasket(const TStoreRecord& Record);
  bool AddToSellBasket(const TStoreRecord& Record);
  void ClearBuyBasket();
  void ClearSellBasket();
  // While the shop is idle: sends the buy basket as the purchase request (item,
  // value and price of each entry) and clears the ready flag. An empty basket or a
  // trade under way sends nothing.
  void SendBuyBasket();

  std::array<TStoreRecord, kStockLimit> FStock{};
  int32_t FStockCount = 0;
  std::array<TStoreRecord, kBasketSize> FBuyBasket{};
  int32_t FBuyCount = 0;
  std::array<TStoreRecord, kBasketSize> FSellBasket{};
  int32_t FSellCount = 0;
  // Cleared while a sale or purchase is under way, set by its result.
  bool FTradeIdle = true;
  // Set when the shop's prices arrived or a refused request is over.
  bool FReady = false;
  int32_t FTab = 0;
};

// Made with the game stage; lives to its end.
inline TFep_Store* wb_Store = nullptr;
