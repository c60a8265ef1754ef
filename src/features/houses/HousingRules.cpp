/*
 * Works out housing answers from plain values: furniture kinds, tax classes, menu texts, the
 * furniture names message and the checks before paying tax, pricing goods or taking them back. The
 * step functions return the first obstacle they meet, or the action to take, and leave acting on
 * it to the caller. Typed prices pass through ParseAmount, and house numbers are resolved to plots
 * by Twix_homeHandle.
 */
#include "features/houses/HousingRules.h"

#include <array>

#include "engine/util/ParseDecimal.h"
#include "features/houses/Wix_homeHandle.h"

namespace housing_rules {

bool IsFurnitureItem(uint16_t Item) { return Item >= kFirstFurniture && Item <= kLastFurniture; }

uint8_t FurnitureKindOf(uint16_t Item) {
  // By item number from 49501 on.
  static constexpr std::array<uint8_t, 22> kKinds = {1,  2, 8,  7,  22, 3,  4,  6,  5,  19, 18,
                                                     12, 11, 20, 21, 14, 13, 16, 15, 10, 9,  17};
  // The range test guards the index, so the table needs an entry for every number up to
  // kLastFurniture. Item 49503 has index 2 and is kind 8; 0 means no furniture.
  return IsFurnitureItem(Item) ? kKinds[Item - kFirstFurniture] : 0;
}

int32_t FurnitureRows(int32_t Count) {
  // Full rows, one more for a remainder, and two extra: a count of 0 still gives 2.
  return Count / kFurnitureColumns + 2 + (Count % kFurnitureColumns != 0 ? 1 : 0);
}

uint8_t HouseTaxClass(uint8_t HouseKind) {
  switch (HouseKind) {
    case 1: case 2: case 7: case 8: return 3;
    case 3: case 4: case 5: case 6: case 9: case 10: case 11: return 2;
    case 12: case 13: case 17: case 18: return 5;
    case 14: case 15: case 16: case 19: case 20: return 4;
    default: return 1;
  }
}

THomeMenu HomeMenuOf(uint8_t Mode) {
  switch (Mode) {
    case 0: return {"请选择授权方式", {"1. 授权给组织所有人", "2. 输入被授权人姓名", "3. 查看授权名单"}};
    case 1:
      return {"请选择取消授权方式",
              {"1. 取消授权给组织所有人", "2. 输入取消被授权人姓名", "3. 取消全部授权人(不含组织)", "4. 查看授权名单"}};
    case 2:
      return {"请选择想放置的招牌",
              {"1. 门派招牌", "2. 武器店招牌", "3. 杂货店招牌", "4. 防具店招牌", "5. 木工所招牌", "6. 食堂招牌",
               "7. 不放置招牌"},
              23};
    case 3:
      return {"请选择家俱授权使用方式",
              {"1. 输入被授权人姓名", "2. 输入取消被授权人姓名", "3. 授权给组织所有人", "4. 取消授权给组织所有人",
               "5. 取消全部授权人使用", "6. 查看授权名单"},
              23};
    case 4: return {"请点选欲缴纳房税之房子", {}};
    case 5:
      return {"请点选要如何处理此空地",
              {"1. 我要卖掉此空地给系统", "2. 我要在此空地建造房子", "3. 我要缴纳此空地税", "4. 我要卖掉此空地给他人"}};
    default: return {};
  }
}

std::string FurnitureNamesPayload(uint8_t Sub, uint8_t Slot, std::string_view Text) {
  // An empty text gives an empty payload, without even the two leading bytes.
  if (Text.empty()) return {};
  std::string out{static_cast<char>(Sub), static_cast<char>(Slot)};
  size_t from = 0;
  while (true) {
    const size_t comma = Text.find(',', from);
    std::string_view name = Text.substr(from, comma == std::string_view::npos ? std::string_view::npos : comma - from);
    // A name's length travels in one byte.
    if (name.size() > 255) name = name.substr(0, 255);
    // "AB,C" becomes Sub, Slot, 2, A, B, 1, C. Empty names are kept as a length of 0, so a
    // trailing comma adds one.
    out += static_cast<char>(name.size());
    out.append(name);
    if (comma == std::string_view::npos) break;
    from = comma + 1;
  }
  return out;
}

bool ParseAmount(const std::string& Text, uint32_t& Value) {
  uint64_t v = 0;
  if (!ParseDecimal(std::string_view(Text), 2'147'483'647u, v)) return false;
  // Value changes only after a successful parse.
  Value = static_cast<uint32_t>(v);
  return true;
}

TTaxStep HouseTaxStep(uint32_t Tax, uint32_t Money, bool TaxItem, bool ItemHeld, bool DeedHeld) {
  // The plain payment needs more money than the tax: 500 against a tax of 500 is NoMoney.
  if (!TaxItem || !ItemHeld) return Tax < Money ? TTaxStep::Send : TTaxStep::NoMoney;
  // With the item, twelve times the tax must be held, and exactly that much is enough. The 64-bit
  // product keeps a large tax from wrapping.
  if (static_cast<uint64_t>(Money) < 12ull * Tax) return TTaxStep::NoMoney;
  return DeedHeld ? TTaxStep::UseItemAndSend : TTaxStep::NoDeed;
}

TStallPrice StallPriceStep(const std::string& Text, int32_t StallCount, uint32_t& Price) {
  // Price is already written when Full or TooDear comes back, so callers must go by the result.
  if (!ParseAmount(Text, Price)) return TStallPrice::BadNumber;
  if (StallCount >= kStallRows) return TStallPrice::Full;
  if (Price > kStallPriceLimit) return TStallPrice::TooDear;
  return TStallPrice::Send;
}

bool TakeBackFits(int32_t Weight, int32_t Load, int32_t MaxLoad, int32_t Held) {
  // The load must stay below the maximum: 40 onto 60 fails at 100.
  return static_cast<int64_t>(Weight) + Load < MaxLoad && Held < kHeldLimit;
}

bool DeedPlot(uint16_t Word, uint16_t& PlotMap, uint8_t& PlotNo) {
  const bool house = (Word >= 23001 && Word <= 23999) || (Word >= 24001 && Word <= 24999);
  // Outside the two ranges, 24000 included, the lookup is skipped and this function leaves both
  // outputs untouched.
  return house && Twix_homeHandle::PlotOfHouseMap(Word, PlotMap, PlotNo);
}

}  // namespace housing_rules
