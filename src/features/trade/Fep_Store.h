#pragma once
// The NPC shop's data: the stock the shop offers, the two baskets the shop window
// fills (places of the stock to buy, entries of the bag section on show to sell),
// their totals, the tab on show and the two flags that pace the requests. One object
// for the whole game stage; a shop visit starts it afresh (Reset) and its close
// empties it again.
//
// Indices: the buy basket holds 1-based stock places, the sell basket 1-based entry
// places of the bag section on show, 0 for an empty place. A stock place at or past
// the stock count, or a bag place that holds nothing, is ignored everywhere.
#include <array>
#include <cstdint>
#include <string>

struct TRoleBagEntry;
struct TRoleBagSection;

struct TStoreRecord {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  int32_t Price = 0;
};

class TFep_Store {
 public:
  static constexpr int32_t kStockLimit = 200;
  static constexpr int32_t kBasketSize = 12;
  // Confirmations at least this far apart.
  static constexpr uint32_t kConfirmGap = 2500;
  static constexpr uint8_t kPriceMark = 128;
  static constexpr uint8_t kOffered = 16;

  // Back to the state of a new visit: no stock, empty baskets, buy tab, both flags
  // set, bag section 0, nothing selected.
  void Reset();

  // Appends a goods record. A record with price 0 is written into the next place but
  // not counted, so the next record takes its place. Nothing once 200 are stored.
  void AddStockEntry(uint16_t Item, uint16_t Value, int32_t Price, uint8_t Tag);
  // The stock record at a 0-based place, or null at or past the stock count.
  const TStoreRecord* StockAt(int32_t Index) const;

  // A 1-based stock place into the buy basket (one piece; the same place may stand
  // several times). Nothing when the basket is full, the place holds no goods, or
  // the load would pass the character's capacity ("空间或负重不足").
  void AddToBuyBasket(int32_t Stock);
  // A 1-based entry of the bag section on show into the sell basket, marked offered
  // (state 128 becomes 144). Only an entry of state exactly 128 with a price.
  void AddToSellBasket(int32_t Bag);
  // Takes a basket position (0..11) out; the later places move down. The sell
  // basket's entry loses its offered mark.
  void RemoveFromBuyBasket(int32_t Position);
  void RemoveFromSellBasket(int32_t Position);
  void ClearBuyBasket();
  void ClearSellBasket();
  void RecalcBuyTotal();
  void RecalcSellTotal();
  // The buy basket as the purchase list (also when empty: the code byte alone);
  // closing waits for the next price list. Nothing while a sale is outstanding.
  void SendBuyList();
  // The confirm button: within the request pace, with ready set and a basket filled,
  // and at least 2,500 ms after the last confirm: the sell basket goes out (the buy
  // basket waits for the sale's result), or, with nothing to sell, the buy basket.
  // True when a list went out.
  bool Confirm();
  // The clear button: the basket of the tab on show, while ready.
  void ClearTabBasket();

  // The bag section (0..3) that holds items of a kind byte.
  static int32_t SectionOfKind(uint8_t Kind);
  // The entries of a bag section 0..3 of the own character; 0 for any other.
  static int32_t SectionCount(int32_t Section);
  // The entry at a 0-based place of the section on show, or null.
  TRoleBagEntry* BagEntry(int32_t Index) const;
  // The entry the shop buys and that is in no other state (state exactly 128 with a
  // price).
  static bool Sellable(const TRoleBagEntry& E);
  // The buy basket plus one piece of the stock place would pass the capacity.
  bool IsOverweight(int32_t Stock) const;

  // The right click on a stock cell (buy tab) or a bag cell (sell tab), by 0-based
  // place: the quantity prompt for that item, or "空间或负重不足" when no piece fits.
  void AskBuyQuantity(int32_t Index);
  void AskSellQuantity(int32_t Index);
  // The prompt's and the confirmation's answers.
  void BuyQuantityEntered(bool Ok, int32_t N);
  void BuyQuantityConfirmed(bool Ok, int32_t N);
  void SellQuantityEntered(bool Ok, int32_t N);
  void SellQuantityConfirmed(bool Ok, int32_t N);
  // The largest quantity of one stock place: money / price, free load / weight and
  // 300 less the items held; -1 for a place without goods or an item of weight 0.
  int32_t BuyLimit(int32_t Index) const;

  std::array<TStoreRecord, kStockLimit> FStock{};
  int32_t FStockCount = 0;
  std::array<int32_t, kBasketSize> FBuyBasket{};
  std::array<int32_t, kBasketSize> FSellBasket{};
  int32_t FBuyCount = 0;
  int32_t FSellCount = 0;
  int32_t FBuyTotal = 0;
  int32_t FSellTotal = 0;
  uint8_t FTab = 0;  // 0 buy, 1 sell
  // Cleared while a sale list is outstanding, set by either result.
  bool FReady = true;
  // Cleared while a purchase list is outstanding, set by the next price list.
  bool FClosable = true;
  int32_t FSection = 0;  // the bag section on show, 0..3
  uint32_t FLastConfirm = 0;
  bool FConfirmed = false;  // a confirm went out this visit
  int32_t FSelected = -1;   // the 0-based place last right-clicked
  int32_t FLimit = 0;       // the largest quantity it allows

 private:
  static TRoleBagSection* Section(int32_t Section);
  const TStoreRecord* BasketRecord(int32_t Position) const;
};

// The purchase and sale records as they travel: item, value, price (8 bytes) and
// item, value, tag, price (9 bytes), little-endian.
std::string ShopBuyRecord(const TStoreRecord& R);
std::string ShopSellRecord(uint16_t Item, uint16_t Value, uint8_t Tag, uint32_t Price);
