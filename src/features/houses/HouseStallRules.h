#pragma once
// The rules of the house stalls, the storage furniture and the game table that need
// no window: which items a purchase order may name and how their names are shortened,
// the limits of an order and of the buyer's basket, where the storage furniture puts
// what it is given, and which small game each line of the game table starts.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace house_stalls {

// ---- The buying stall ----
constexpr size_t kMaxCandidates = 2500;
constexpr size_t kCandidateNameBytes = 12;
constexpr size_t kOrderNameBytes = 10;
constexpr int32_t kOrderSlots = 12;
constexpr uint32_t kMostOrdered = 200;
// The dearest order, and the dearest basket, the stalls take.
constexpr uint32_t kMostMoney = 6'000'000;

// The item number lies in one of the ranges a purchase order may name.
bool IsOrderable(uint16_t Item);
// An item name as the order list shows it: what follows the first ")", else what
// follows the character after the first "_" (nothing is cut that would leave nothing),
// then at most 12 bytes. The searches and cuts go by whole GBK characters, so a byte
// inside a double-byte character never counts as ")" or "_".
std::string CandidateName(std::string_view Name);
// A candidate of the order list is named by the kind bytes 1 and 2 of the item table.
bool IsCandidateKind(uint8_t Kind);

// The order input's OK: both texts digits only (else BadNumber), then the count at
// most 200, the money at most the purse and at most 6,000,000 (else Refused).
enum class TOrderCheck { BadNumber, Refused, Send };
TOrderCheck CheckOrder(const std::string& CountText, const std::string& MoneyText, uint32_t Purse, uint32_t& Count,
                       uint32_t& Money);

// ---- The selling stall's buyer ----
constexpr int32_t kBasketSize = 12;
// A row of Price added to the running Total still fits the purse and the limit.
bool BasketFits(int64_t Total, uint32_t Price, uint32_t Purse);

// ---- Storage furniture ----
// Cabinets are furniture kinds 1..8, bookcases 9..16; kinds 1..4 and 9..12 show all
// eight rows and scroll (capacity 2), the others only four (capacity 1).
bool IsCabinet(int32_t Kind);
bool IsBookcase(int32_t Kind);
uint8_t CapacityOf(int32_t Kind);
// Books are the secret manuals and notes: 33553..33557, 33624..33635, 56001..56999,
// 57001..57699 and 57701..57999.
bool IsBookItem(uint16_t Item);
// Why the cabinet refuses a bag entry of Section, in the order it asks.
enum class TStoreCheck { Store, NotStorable, EmptyPouchFirst, BooksOnly, Activated, Full };
struct TStoreFacts {
  bool Transferable = true;
  bool PouchHasItems = false;
  bool Activated = false;
  int32_t Count = 0;
};
TStoreCheck CheckCabinetStore(uint16_t Item, int Section, const TStoreFacts& Facts);

// ---- The game table ----
constexpr int32_t kGameEntries = 30;
// The game entry Entry (1..30) starts: 1..9 as they are, 10..15 one on, 16..30 two on
// (games 10 and 17 are not on the table); 0 for any other entry.
int32_t GameOfEntry(int32_t Entry);
// The 30 lines of the game table.
const std::vector<std::string>& GameNames();

}  // namespace house_stalls
