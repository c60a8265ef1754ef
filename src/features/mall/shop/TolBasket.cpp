/*
 * Keeps the basket's units packed at the front of a fixed array, so the first Units entries are
 * the held ones and the rest are zero. Add, Remove and Clear change Units, Total and Weight
 * together with the entries, and the limits and the order text are worked out from these.
 */
#include "features/mall/shop/TolBasket.h"

#include <algorithm>
#include <cstring>

#include "engine/util/WireBytes.h"

TTolRefusal TTolBasket::Add(const TTolGoods& Goods, int32_t Q, const TTolPurse& Purse) {
  // The prompt has no upper bound: every sum is taken wide, so a huge quantity is
  // refused instead of wrapping round.
  const int64_t q = Q;
  if (Units + q > kUnits) return TTolRefusal::Units;
  if (q * Goods.Weight + Weight + Purse.Load > Purse.MaxLoad) return TTolRefusal::Load;
  if (q * Goods.Price + Total > static_cast<int64_t>(Purse.Points)) return TTolRefusal::Points;
  if (Goods.SingleUnit == 1 && CountOf(Goods.Item) > 0) return TTolRefusal::SingleUnit;
  // The unit check above keeps Units++ inside the array. A quantity of 0 or less skips the loop
  // and still returns None.
  for (int64_t i = 0; i < q; ++i) {
    TTolBasketEntry& e = Entries[static_cast<size_t>(Units++)];
    std::memset(&e, 0, sizeof e);
    e.Item = Goods.Item;
    e.Shown = Goods.Shown;
    e.Price = Goods.Price;
    Weight += Goods.Weight;
    Total += Goods.Price;
  }
  return TTolRefusal::None;
}

bool TTolBasket::Remove(int32_t Index, const std::function<uint8_t(uint16_t)>& WeightOf) {
  if (Index < 0 || Index >= Units) return false;
  const TTolBasketEntry& gone = Entries[static_cast<size_t>(Index)];
  // The reference points into the slot the copy below overwrites, so price and item are read
  // first. An entry holds no weight, so WeightOf must give the same weight Add put on.
  Total -= gone.Price;
  Weight -= WeightOf ? WeightOf(gone.Item) : 0;
  std::copy(Entries.begin() + Index + 1, Entries.begin() + Units, Entries.begin() + Index);
  --Units;
  std::memset(&Entries[static_cast<size_t>(Units)], 0, sizeof(TTolBasketEntry));
  return true;
}

void TTolBasket::Clear() {
  Units = 0;
  Total = 0;
  Weight = 0;
  std::memset(Entries.data(), 0, sizeof Entries);
}

int32_t TTolBasket::CountOf(uint16_t Item) const {
  return static_cast<int32_t>(std::count_if(Entries.begin(), Entries.begin() + Units,
                                            [Item](const TTolBasketEntry& e) { return e.Item == Item; }));
}

// Each item is counted at its first unit, and its later units are marked so the outer loop skips
// them. Units of 7, 9, 7 give 7 with 2, then 9 with 1: eight bytes.
std::string TTolBasket::Order() const {
  std::array<bool, kUnits> counted{};
  std::string order;
  for (int32_t i = 0; i < Units; ++i) {
    const uint16_t item = Entries[static_cast<size_t>(i)].Item;
    if (item == 0 || counted[static_cast<size_t>(i)]) continue;
    uint16_t n = 0;
    for (int32_t j = i; j < Units; ++j)
      if (Entries[static_cast<size_t>(j)].Item == item) {
        counted[static_cast<size_t>(j)] = true;
        ++n;
      }
    order += WordToBytes(item) + WordToBytes(n);
  }
  return order;
}

const char* TolRefusalText(TTolRefusal R) {
  switch (R) {
    case TTolRefusal::Units: return "超出商城可购买上限！";
    case TTolRefusal::Load: return "超出负重";
    case TTolRefusal::Points: return "游戏点数不足";
    case TTolRefusal::SingleUnit: return "已达限购物品上限了！";
    case TTolRefusal::None: break;
  }
  return "";
}

TTolTier TolTierOf(int32_t Level) {
  static constexpr TTolTier kTiers[] = {{1, "黄金", 0xFE04},     {2, "白金", 0xC618},     {3, "翡翠", 0x07E0},
                                        {4, "蓝宝", 0x07FF},     {5, "红宝", 0xF800},     {6, "紫钻一星", 0xF81F},
                                        {7, "紫钻二星", 0xF81F}, {8, "紫钻三星", 0xF81F}};
  return Level >= 1 && Level <= 8 ? kTiers[Level - 1] : TTolTier{};
}
