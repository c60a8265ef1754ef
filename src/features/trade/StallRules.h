#pragma once
// The stall's rules that need no window: which goods the stall takes, how many kinds
// may carry a price, whether the ground where the owner stands holds a stall, how many
// pieces a buyer can pay for and carry, what the price input and the money withdrawal
// accept, and the requests' sub-codes of the two stalls (the personal stall opened by
// item 58257 and the portable one opened by item 37148).
#include <cstdint>
#include <functional>
#include <string>

#include "world/Role.h"

namespace stall_rules {

inline constexpr uint16_t kPersonalStallItem = 58257;
inline constexpr uint16_t kPortableStallItem = 37148;
// The storage pouch goes into a stall whatever its kind.
inline constexpr uint16_t kPouchItem = 58276;
// The waist pouch: not while it holds anything.
inline constexpr uint16_t kWaistPouchItem = 40943;
// The map where the personal stall is never set up.
inline constexpr uint16_t kNoStallMap = 2465;
inline constexpr int32_t kStoreKinds = 50;
inline constexpr uint16_t kPiecesPerKind = 1000;
// Carried money never goes above this.
inline constexpr uint64_t kPurseCap = 6000000;
// The placed-object kind of a stall.
inline constexpr uint8_t kStallObjectKind = 22;

// The requests' sub-codes after A0.
struct TStallCodes {
  uint8_t Put, Take, Price, Line, SetUp, PackUp, Buy;
};
inline constexpr TStallCodes kPersonalCodes{20, 21, 22, 23, 24, 25, 27};
inline constexpr TStallCodes kPortableCodes{41, 42, 43, 44, 45, 46, 48};
inline constexpr uint8_t kWithdrawCode = 50;
inline const TStallCodes& Codes(bool Portable) { return Portable ? kPortableCodes : kPersonalCodes; }

// Kinds of the item table (handling class) that a stall sells and takes in payment.
bool TradableKind(uint8_t Kind);

// How many kinds of the personal stall may have a price at once.
int32_t KindsForTradeLevel(uint16_t TradeLevel);

// The stocking list's row: a short name (below 11 bytes) whole, else cut.
std::string RowText(const std::string& Name, uint16_t Count, bool Portable);
// The price as the lists' hover line shows it: "name X count" and/or "金钱 money".
std::string PriceText(const TRoleStallRecord& Entry);
// The buy window's price line: "name x count", " + " between, "金钱 money".
std::string BuyPriceText(const TRoleStallRecord& Entry);

// What the stocking window knows of one bag cell clicked to go into the stall.
struct TPutCheck {
  bool SetUp = false;           // the own stall stands
  bool Listed = false;          // the item and value are a row of the stall already
  int32_t Kinds = 0;            // kinds in the stall store
  uint16_t Item = 0;
  bool PouchHasItems = false;   // the waist pouch holds anything
  uint8_t Kind = 0;             // the item table's handling class
  int SpecialKind = -1;
  uint8_t Tag = 0, FullValue = 0;
  uint16_t ListedCount = 0;     // pieces of this item and value in the stall
};
// The first refusal of a one-piece put (checks 1..7), or "" when it may go. WithCount
// false stops after the kind checks (the count prompt does its own counting).
std::string PutRefusal(const TPutCheck& C, bool WithCount = true);
// The count prompt's limit: the undamaged pieces, no more than the stall still takes;
// 0 with the refusal in Refusal.
uint16_t PutCountLimit(int32_t Whole, uint16_t Listed, std::string& Refusal);

// Where the owner stands when setting the stall up.
struct TSetUpPlace {
  bool Portable = false;
  bool Riding = false;     // a cart ridden or a ship boarded
  bool SetUp = false;
  int32_t PricedKinds = 0;
  uint8_t SceneKind = 0;   // 0 tile map, 1 element scene
  uint16_t Map = 0;
  int32_t X = 0, Y = 0;
};
struct TSetUpGround {
  // Tile map: the 16-pixel cell (column, row) is blocked or taken by a figure.
  std::function<bool(int32_t Col, int32_t Row)> TileTaken;
  // Element scene: the 20-pixel cell (row, column) is blocked (outside counts).
  std::function<bool(int32_t Row, int32_t Col)> ElementBlocked;
  // Another stall's footprint covers the point.
  std::function<bool(int32_t X, int32_t Y)> StallAt;
};
// The first refusal of setting up here, or "".
std::string SetUpRefusal(const TSetUpPlace& P, const TSetUpGround& G);

// What the buyer has for one stall entry.
struct TBuyer {
  uint32_t Money = 0;
  int32_t PriceItemsHeld = 0;  // undamaged pieces of the price item with value 0
  int32_t Held = 0;            // items held in the four bag sections and equipped
  int32_t MaxLoad = 0, Load = 0;
  uint8_t GoodsWeight = 0;
};
// The pieces the buyer can pay for, hold and carry (not yet capped by the stock).
int64_t MaxBuyable(const TRoleStallRecord& Entry, const TBuyer& B);
// The typed count of the buy window: -1 for text that is no count above zero; a count
// too long for any number buys the maximum.
int64_t BuyCount(const std::string& Text, int64_t Maximum);

// The unit-price input's three fields checked; the refusal, or "" with the price.
struct TPriceInput {
  std::string Refusal;
  uint16_t PriceItem = 0, PriceCount = 0;
  uint32_t Money = 0;
};
TPriceInput CheckPriceInput(const std::string& Name, const std::string& Count, const std::string& Money);

// The withdrawal window's OK: what it does with the typed amount.
enum class TWithdraw : uint8_t { Empty, NotDigits, OverPurseCap, OverStall, Zero, Send };
TWithdraw CheckWithdraw(const std::string& Text, uint32_t Purse, int64_t StallMoney, uint32_t& Amount);

}  // namespace stall_rules
