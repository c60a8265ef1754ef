#pragma once
// The point mall's basket: one entry per unit bought, at most 50 units, within the
// player's game points and carrying capacity. Buying the basket sends each item
// number once, in the order it first went in, with its unit count.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#pragma pack(push, 1)
// 12 bytes a unit.
struct TTolBasketEntry {
  uint16_t Item;
  uint16_t Count;  // always 0
  uint8_t Shown;   // the item record's display byte, handed to the item description
  uint16_t Price;  // game points of the unit
  uint8_t Spare[5];
};
#pragma pack(pop)
static_assert(sizeof(TTolBasketEntry) == 12, "basket entry size");

// One goods entry offered, as the basket needs it.
struct TTolGoods {
  uint16_t Item = 0;
  uint16_t Price = 0;
  uint8_t SingleUnit = 0;
  uint8_t Shown = 0;
  uint8_t Weight = 0;
};

// What the player has to buy with.
struct TTolPurse {
  int64_t Load = 0;  // the load stored at the mall's opening
  int64_t MaxLoad = 0;
  uint32_t Points = 0;
};

enum class TTolRefusal { None, Units, Load, Points, SingleUnit };

class TTolBasket {
 public:
  static constexpr int32_t kUnits = 50;

  std::array<TTolBasketEntry, kUnits> Entries{};
  int32_t Units = 0;
  int64_t Total = 0;   // game points
  int64_t Weight = 0;  // the units' item weights

  // Q units of the goods, checked in order: the 50 units, the load (reaching the
  // maximum exactly passes), the points (exactly enough passes), an item the basket
  // may hold once already in it. A refused quantity changes nothing; 0 adds nothing.
  TTolRefusal Add(const TTolGoods& Goods, int32_t Q, const TTolPurse& Purse);
  // The unit at Index (0-based) taken out, its price and its item's weight (WeightOf)
  // off the totals, the later units moving forward; false beyond the units held.
  bool Remove(int32_t Index, const std::function<uint8_t(uint16_t)>& WeightOf);
  void Clear();
  int32_t CountOf(uint16_t Item) const;
  // {u16 item, u16 units} per distinct item, in the order of first appearance; empty
  // for an empty basket.
  std::string Order() const;
};

// The notice of a refusal ("" for none).
const char* TolRefusalText(TTolRefusal R);

// The member tier the own bag's section 5 shows: for n from 8 down to 1, the first
// item 62960 + n whose section-5 tag is set; 0 for none. Its name and colour.
struct TTolTier {
  int32_t Level = 0;
  const char* Name = "";
  uint16_t Color = 0;
};
template <class TTagOf>
TTolTier TolMemberTier(TTagOf TagOf);
TTolTier TolTierOf(int32_t Level);

template <class TTagOf>
TTolTier TolMemberTier(TTagOf TagOf) {
  for (int32_t n = 8; n >= 1; --n)
    if (TagOf(static_cast<uint16_t>(62960 + n)) != 0) return TolTierOf(n);
  return {};
}
