/*
 * Decides what both stalls allow and words their rows, prices and refusals, working purely on
 * values passed in. The windows collect the facts into plain structs, call a check here, and then
 * either show the returned text or send their request. A refusal is a text for the player, and an
 * empty one means the action may go ahead; checks run in a fixed order, so the first failing one
 * decides what is shown. Nothing is kept between calls, and the ground is read through the
 * caller's functions.
 */
#include "features/trade/StallRules.h"

#include <algorithm>
#include <limits>

#include "engine/tables/ItemTable.h"
#include "engine/util/StrUtils.h"

namespace stall_rules {

bool TradableKind(uint8_t Kind) { return Kind == 1 || Kind == 2 || Kind == 10 || Kind == 11; }

// Levels 1 to 9 allow one kind, 10 to 19 two, 89 allows nine, and 90 to 100 stay at ten. Level 0
// and levels above 100 allow none.
int32_t KindsForTradeLevel(uint16_t TradeLevel) {
  if (TradeLevel == 0 || TradeLevel > 100) return 0;
  return TradeLevel >= 90 ? 10 : TradeLevel / 10 + 1;
}

// Lengths are in bytes, so a name of 10 bytes is shown whole and one of 11 is cut. The personal
// stall keeps up to 10 bytes, the portable one up to 20.
std::string RowText(const std::string& Name, uint16_t Count, bool Portable) {
  const std::string count = std::to_string(Count);
  if (Name.size() < 11) return Name + " X " + count;
  // A long name is cut on a whole character, so a row never ends in half a one.
  return Portable ? CutGbk(Name, 20) + ".. x " + count : CutGbk(Name, 10) + ".. X " + count;
}

std::string PriceText(const TRoleStallRecord& Entry) {
  std::string text;
  if (Entry.PriceItem != 0) {
    const std::string name = KnownItemName(Entry.PriceItem);
    // An item without a known name adds nothing, and the money part then starts without its
    // leading space.
    if (!name.empty()) text = name + " X " + std::to_string(Entry.PriceItemCount);
  }
  if (Entry.PriceMoney != 0) text += (text.empty() ? "金钱 " : " 金钱 ") + std::to_string(Entry.PriceMoney);
  return text;
}

std::string BuyPriceText(const TRoleStallRecord& Entry) {
  std::string text;
  if (Entry.PriceItem != 0) text = KnownItemName(Entry.PriceItem) + " x " + std::to_string(Entry.PriceItemCount);
  if (!text.empty() && Entry.PriceMoney != 0) text += " + ";
  if (Entry.PriceMoney != 0) text += "金钱 " + std::to_string(Entry.PriceMoney);
  return text;
}

std::string PutRefusal(const TPutCheck& C, bool WithCount) {
  if (C.SetUp) return "摆摊时不能做这件事";
  // A kind that is already listed needs no new slot, so it passes even when the store is full.
  if (!C.Listed && C.Kinds >= kStoreKinds) return "随身摊内的物品种类已达上限";
  if (C.Item == kWaistPouchItem && C.PouchHasItems) return "请先卸下霹雳腰包上的东西";
  // The pouch skips the handling-class test but not the special-kind test on the next line. The
  // personal stall's own item is refused whatever its class.
  const bool kindPasses = C.Item == kPouchItem || (C.Item != kPersonalStallItem && TradableKind(C.Kind));
  if (!kindPasses || C.SpecialKind == 1) return "随身摊不能摆这种东西";
  if (!WithCount) return "";
  if (C.Tag != C.FullValue) return "已使用过或已受损的物品不能放入随身摊";
  if (C.ListedCount >= kPiecesPerKind) return "再也放不下这样物品";
  return "";
}

// The smaller of what the bag has and what the stall still takes: with 30 whole pieces and 990
// listed, the limit is min(30, 1000 - 990) = 10.
uint16_t PutCountLimit(int32_t Whole, uint16_t Listed, std::string& Refusal) {
  Refusal.clear();
  if (Whole <= 0) {
    Refusal = "无完整的物品可放入随身摊";
    return 0;
  }
  if (Listed >= kPiecesPerKind) {
    Refusal = "再也放不下这样物品";
    return 0;
  }
  return static_cast<uint16_t>(std::min<int32_t>(Whole, kPiecesPerKind - Listed));
}

std::string SetUpRefusal(const TSetUpPlace& P, const TSetUpGround& G) {
  if (P.Riding) return "此地不宜摆摊";
  if (P.SetUp) return "摊位已经摆好了";
  if (P.PricedKinds == 0) return "目前随身摊内无任何可供贩卖的物品";
  const char* kSmall = "这个地方太小了";
  // Division truncates toward zero, as the cells are counted: a left edge a little
  // left of the map gives column 0, further left a negative one (blocked).
  if (P.SceneKind == 0) {
    // The footprint reaches 140 pixels to each side and 140 down from the owner. At X 400, Y 320
    // that is columns 16 to 33 and rows 20 to 28, and one taken cell refuses the place. A missing
    // TileTaken refuses too.
    for (int32_t row = P.Y / 16; row <= (P.Y + 140) / 16; ++row)
      for (int32_t col = (P.X - 140) / 16; col <= (P.X + 140) / 16; ++col)
        if (!G.TileTaken || G.TileTaken(col, row)) return kSmall;
  } else if (P.SceneKind == 1 && (P.Portable || P.Map != kNoStallMap)) {
    const int32_t depth = P.Portable ? 140 : 150, half = P.Portable ? 140 : 125;
    for (int32_t row = P.Y / 20; row <= (P.Y + depth) / 20; ++row)
      for (int32_t col = (P.X - half) / 20; col <= (P.X + half) / 20; ++col)
        if (!G.ElementBlocked || G.ElementBlocked(row, col)) return kSmall;
  } else {
    return "此地不宜摆摊";
  }
  if (G.StallAt && G.StallAt(P.X, P.Y)) return kSmall;
  return "";
}

// A price of 2 items and 100 money, with 9 items and 350 money held, allows min(4, 3) = 3 pieces.
// With 12 of load left and goods weighing 5, that drops to 2. Goods without a price yield 0, and
// weightless goods are bound by bag room alone.
int64_t MaxBuyable(const TRoleStallRecord& Entry, const TBuyer& B) {
  const int64_t byItems = Entry.PriceItemCount > 0 ? B.PriceItemsHeld / Entry.PriceItemCount : 0;
  const int64_t byMoney = Entry.PriceMoney > 0 ? int64_t{B.Money} / Entry.PriceMoney : 0;
  int64_t a = 0;
  if (Entry.PriceItemCount > 0 && Entry.PriceMoney > 0) a = std::min(byItems, byMoney);
  else if (Entry.PriceItemCount > 0) a = byItems;
  else if (Entry.PriceMoney > 0) a = byMoney;
  if (a <= 0) return 0;
  const int64_t room = 300 - int64_t{B.Held};
  const int64_t carry = B.GoodsWeight > 0 ? (int64_t{B.MaxLoad} - B.Load) / B.GoodsWeight : room;
  return std::max<int64_t>(0, std::min({a, room, carry}));
}

int64_t BuyCount(const std::string& Text, int64_t Maximum) {
  if (!IsDigitsOnly(Text)) return -1;
  uint64_t n = 0;
  // Digits past any number still ask for more than the stall has: the maximum.
  if (!ParseDecimal(Text, std::numeric_limits<uint32_t>::max(), n)) return Maximum;
  // Zero is no count, while a number above the maximum is lowered to it: 12 typed with a maximum
  // of 5 gives 5.
  if (n == 0) return -1;
  return std::min<int64_t>(static_cast<int64_t>(n), Maximum);
}

// Refusal has to be looked at first, because PriceItem may already be filled when the money is
// refused. Three empty fields pass and give a price of zero.
TPriceInput CheckPriceInput(const std::string& Name, const std::string& Count, const std::string& Money) {
  TPriceInput r;
  const char* kWhole = "请输入大于1的整数";
  uint64_t count = 0, money = 0;
  const bool countRead = !Count.empty() && ParseDecimal(Count, 0xFFFF, count);
  if (!Name.empty()) {
    const int k = FindItemIndexByName(Name);
    if (k == 0) return r.Refusal = "无此样物品,请输入正确的物品名称", r;
    const ItemRecord& rec = ItemTable[static_cast<size_t>(k)];
    if (!TradableKind(rec.HandlingClass)) return r.Refusal = "此样物品不能交易", r;
    if (Count.empty()) return r.Refusal = "请输入物品数量", r;
    if (!countRead || count == 0) return r.Refusal = kWhole, r;
    r.PriceItem = rec.Number;
  }
  if (!Count.empty()) {
    if (!countRead) return r.Refusal = kWhole, r;
    if (count > 0 && Name.empty()) return r.Refusal = "请输入物品名称", r;
  }
  if (!Money.empty() && !ParseDecimal(Money, std::numeric_limits<uint32_t>::max(), money))
    return r.Refusal = kWhole, r;
  r.PriceCount = static_cast<uint16_t>(count);
  r.Money = static_cast<uint32_t>(money);
  return r;
}

// Amount is written only for Send. With 5999000 in the purse, 2000 is over the cap, while 1000
// just fits if the stall holds that much.
TWithdraw CheckWithdraw(const std::string& Text, uint32_t Purse, int64_t StallMoney, uint32_t& Amount) {
  if (Text.empty()) return TWithdraw::Empty;
  uint64_t a = 0;
  if (!IsDigitsOnly(Text)) return TWithdraw::NotDigits;
  // The editor holds nine digits; anything longer is above the cap as well.
  if (!ParseDecimal(Text, kPurseCap, a) || a + Purse > kPurseCap) return TWithdraw::OverPurseCap;
  if (static_cast<int64_t>(a) > StallMoney) return TWithdraw::OverStall;
  if (a == 0) return TWithdraw::Zero;
  Amount = static_cast<uint32_t>(a);
  return TWithdraw::Send;
}

}  // namespace stall_rules
