// The stall's rules as tables: the order of the refusals when goods go in, the piece
// limits, the ground a stall needs (the cells' edges, a neighbour), the priced kinds
// by trade level, what a buyer can pay for and carry, the price input's refusals, the
// money withdrawal's edges and the pending price list's order.
#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>
#include <utility>

#include "engine/util/StrUtils.h"
#include "features/trade/StallRules.h"
#include "support/LentItemRecords.h"
#include "world/StallControl.h"

namespace {

using namespace stall_rules;

// An input that passes every check, so a refusal in the table comes from what a row changed. Tag
// equal to FullValue makes the piece whole, and 3 kinds stay well under the limit of 50.
TPutCheck GoodBun() {
  TPutCheck c;
  c.Item = 10004;
  c.Kind = 1;
  c.Tag = c.FullValue = 1;
  c.Kinds = 3;
  return c;
}

// Where two rules could both apply, a row breaks both and expects the earlier one's text. That
// fixes the order: stall set up, number of kinds, filled pouch, kind, wear, count. Swapping two
// checks in PutRefusal would change a message here.
TEST(StallRules, PutRefusalsComeInTheirOrder) {
  struct Case {
    const char* what;
    // The lambdas capture nothing, which lets them convert to plain function pointers.
    void (*change)(TPutCheck&);
    const char* refusal;
  };
  const Case cases[] = {
      {"a whole bun", [](TPutCheck&) {}, ""},
      {"set up, and everything else wrong too",
       [](TPutCheck& c) {
         c.SetUp = true;
         c.Kinds = 50;
         c.Item = kWaistPouchItem;
         c.PouchHasItems = true;
       },
       "摆摊时不能做这件事"},
      {"a 51st kind, before the pouch",
       [](TPutCheck& c) {
         c.Kinds = 50;
         c.Item = kWaistPouchItem;
         c.PouchHasItems = true;
       },
       "随身摊内的物品种类已达上限"},
      {"fifty kinds, the goods listed already",
       [](TPutCheck& c) {
         // Fifty kinds shut out only a new kind; goods already listed add to a kind that is
         // counted.
         c.Kinds = 50;
         c.Listed = true;
       },
       ""},
      {"the waist pouch still filled, before its kind",
       [](TPutCheck& c) {
         c.Item = kWaistPouchItem;
         c.PouchHasItems = true;
         c.Kind = 7;
       },
       "请先卸下霹雳腰包上的东西"},
      {"a kind the stall does not take", [](TPutCheck& c) { c.Kind = 7; }, "随身摊不能摆这种东西"},
      {"kind 11", [](TPutCheck& c) { c.Kind = 11; }, ""},
      {"the stall permit itself", [](TPutCheck& c) { c.Item = kPersonalStallItem; }, "随身摊不能摆这种东西"},
      {"the storage pouch, whatever its kind",
       [](TPutCheck& c) {
         c.Item = kPouchItem;
         c.Kind = 4;
       },
       ""},
      {"special kind 1", [](TPutCheck& c) { c.SpecialKind = 1; }, "随身摊不能摆这种东西"},
      {"a worn piece, before the count",
       [](TPutCheck& c) {
         // A tag of 0 against a FullValue of 1 is a worn piece. The count of 1,000 would be
         // refused too, but later.
         c.Tag = 0;
         c.ListedCount = 1000;
       },
       "已使用过或已受损的物品不能放入随身摊"},
      {"999 listed", [](TPutCheck& c) { c.ListedCount = 999; }, ""},
      {"1,000 listed", [](TPutCheck& c) { c.ListedCount = 1000; }, "再也放不下这样物品"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // A fresh copy for each row, so changes do not pile up.
    TPutCheck c = GoodBun();
    k.change(c);
    EXPECT_EQ(PutRefusal(c), k.refusal);
  }
  // The count prompt stops after the kind checks: wear and count are its own.
  TPutCheck worn = GoodBun();
  // The table refuses this same tag when the second argument is left out.
  worn.Tag = 0;
  EXPECT_EQ(PutRefusal(worn, false), "");
}

// The limit is the smaller of the whole pieces and the room up to 1,000. With 40 whole and 990
// listed, 10 fit; with 5 whole, all 5 do; 1,200 into an empty stall stop at 1,000. A full stall
// and a lack of whole pieces both give 0, with different texts.
TEST(StallRules, TheCountPromptOffersWhatTheStallStillTakes) {
  struct Case {
    int32_t whole;
    uint16_t listed, limit;
    const char* refusal;
  } const cases[] = {
      {40, 990, 10, ""},  {5, 990, 5, ""}, {40, 1000, 0, "再也放不下这样物品"},
      {0, 0, 0, "无完整的物品可放入随身摊"}, {1200, 0, 1000, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.whole) + " whole, " + std::to_string(c.listed) + " listed");
    // Filled beforehand to show that the call also clears the text when it succeeds.
    std::string refusal = "stale";
    EXPECT_EQ(PutCountLimit(c.whole, c.listed, refusal), c.limit);
    EXPECT_EQ(refusal, c.refusal);
  }
}

TEST(StallRules, KindsThatMayCarryAPriceFollowTheTradeLevel) {
  // From 1 to 100 the result is level / 10 + 1, at most 10: 39 gives 3 + 1 = 4, and 100 gives 10
  // rather than 11. Level 0 and levels above 100 give no priced kinds.
  const std::pair<uint16_t, int32_t> cases[] = {{0, 0},  {1, 1},  {9, 1},   {10, 2},  {25, 3}, {39, 4},
                                                {89, 9}, {90, 10}, {100, 10}, {101, 0}, {65535, 0}};
  for (const auto& [level, kinds] : cases) EXPECT_EQ(KindsForTradeLevel(level), kinds) << level;
}

TEST(StallRules, RowsCutLongNamesOnWholeCharacters) {
  EXPECT_EQ(RowText("包子", 20, false), "包子 X 20");
  EXPECT_EQ(RowText("abcdefghij", 3, false), "abcdefghij X 3") << "ten bytes stay whole";
  // Twelve bytes are cut to ten, five whole characters, and two dots are added.
  EXPECT_EQ(RowText("上好的兵器刀", 7, false), "上好的兵器.. X 7");
  // Eleven bytes with a double-byte character across the tenth byte: the character
  // goes whole.
  EXPECT_EQ(RowText("a上好的兵器", 1, false), "a上好的兵.. X 1");
  // With the flag set, the character across the tenth byte is kept instead, so eleven bytes
  // remain. The dots still follow, and the x is a small one.
  EXPECT_EQ(RowText("a上好的兵器", 1, true), "a上好的兵器.. x 1");
}

// A flat ground of 16-pixel cells free except the ones listed.
TSetUpGround Ground(std::set<std::pair<int32_t, int32_t>> TakenTiles, int32_t ElementColumns,
                    bool Neighbour = false) {
  // The two cell callbacks take their arguments in opposite order: TileTaken column then row,
  // ElementBlocked row then column. The captures are copies, because the returned ground outlives
  // this function's parameters.
  TSetUpGround g;
  g.TileTaken = [TakenTiles](int32_t Col, int32_t Row) { return Col < 0 || Row < 0 || TakenTiles.count({Col, Row}) > 0; };
  // Columns run from 0 to ElementColumns - 1; rows have no lower edge on the map, only the one at
  // 0.
  g.ElementBlocked = [ElementColumns](int32_t Row, int32_t Col) { return Row < 0 || Col < 0 || Col >= ElementColumns; };
  // Answers the same for every place, so a neighbour is either everywhere or nowhere.
  g.StallAt = [Neighbour](int32_t, int32_t) { return Neighbour; };
  return g;
}

TEST(StallRules, SettingUpNeedsFreeGroundAndPricedGoods) {
  // The base place is asked about tiles; rows that set SceneKind to 1 are asked about element
  // cells instead. Y 300 gives 300 / 16 = 18 as the first row.
  TSetUpPlace base;
  base.PricedKinds = 1;
  base.X = 400;
  base.Y = 300;
  struct Case {
    const char* what;
    void (*change)(TSetUpPlace&);
    TSetUpGround ground;
    const char* refusal;
  };
  const Case cases[] = {
      {"open ground", [](TSetUpPlace&) {}, Ground({}, 100), ""},
      {"riding, though set up and unpriced",
       [](TSetUpPlace& p) {
         // Riding is refused ahead of the other two, which would each have a text of their own.
         p.Riding = true;
         p.SetUp = true;
         p.PricedKinds = 0;
       },
       Ground({}, 100), "此地不宜摆摊"},
      {"set up already", [](TSetUpPlace& p) { p.SetUp = true; }, Ground({}, 100), "摊位已经摆好了"},
      {"nothing priced", [](TSetUpPlace& p) { p.PricedKinds = 0; }, Ground({}, 100), "目前随身摊内无任何可供贩卖的物品"},
      // Columns (400 - 140) / 16 = 16 .. 33, rows 18 .. 27.
      {"a taken cell at the corner", [](TSetUpPlace&) {}, Ground({{33, 27}}, 100), "这个地方太小了"},
      {"a taken cell just outside", [](TSetUpPlace&) {}, Ground({{34, 27}, {15, 18}, {20, 17}, {20, 28}}, 100), ""},
      {"a neighbour's stall", [](TSetUpPlace&) {}, Ground({}, 100, true), "这个地方太小了"},
      {"element scene, x 106: the first column is 0",
       [](TSetUpPlace& p) {
         // 106 and 105 lie on either side of the left edge: one pixel less puts the first column
         // at -1, which the ground reports as blocked.
         p.SceneKind = 1;
         p.X = 106;
       },
       Ground({}, 100), ""},
      {"element scene, x 105: the first column is -1",
       [](TSetUpPlace& p) {
         p.SceneKind = 1;
         p.X = 105;
       },
       Ground({}, 100), "这个地方太小了"},
      {"element scene, the right edge", [](TSetUpPlace& p) { p.SceneKind = 1; }, Ground({}, 26), "这个地方太小了"},
      {"element scene, x 120",
       [](TSetUpPlace& p) {
         p.SceneKind = 1;
         p.X = 120;
       },
       Ground({}, 100), ""},
      {"element scene, x 120, portable: wider",
       [](TSetUpPlace& p) {
         // The same x passes in the row above without Portable, so the wider footprint alone
         // pushes it over the left edge.
         p.SceneKind = 1;
         p.Portable = true;
         p.X = 120;
       },
       Ground({}, 100), "这个地方太小了"},
      {"the map without stalls",
       [](TSetUpPlace& p) {
         p.SceneKind = 1;
         p.Map = kNoStallMap;
       },
       Ground({}, 100), "此地不宜摆摊"},
      {"the portable stall on that map",
       [](TSetUpPlace& p) {
         // Portable lifts the map's ban shown in the row above. X stays at 400, where the wider
         // footprint fits.
         p.SceneKind = 1;
         p.Map = kNoStallMap;
         p.Portable = true;
       },
       Ground({}, 100), ""},
      {"another scene kind", [](TSetUpPlace& p) { p.SceneKind = 2; }, Ground({}, 100), "此地不宜摆摊"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TSetUpPlace p = base;
    c.change(p);
    EXPECT_EQ(SetUpRefusal(p, c.ground), c.refusal);
  }
}

// The result is the smallest of what money, price pieces, bag room and load allow. In the first
// row 250 / 100 = 2 and 5 / 2 = 2, so 2. An entry without any price gives 0, not an unlimited
// number.
TEST(StallRules, TheMostABuyerCanPayForHoldAndCarry) {
  const auto entry = [](uint16_t PriceItem, uint16_t PriceCount, uint32_t Money, uint16_t Count = 50) {
    StallEntry e;
    e.Item = 10001;
    e.Count = Count;
    e.PriceItem = PriceItem;
    e.PriceItemCount = PriceCount;
    e.PriceMoney = Money;
    return e;
  };
  TBuyer rich;
  rich.Money = 250;
  rich.PriceItemsHeld = 5;
  rich.MaxLoad = 1000;
  struct Case {
    const char* what;
    StallEntry e;
    TBuyer b;
    int64_t most;
  };
  // Each buyer is a copy with one thing changed. Copies are taken in sequence, so a change to rich
  // or loaded must come before the lines that copy them.
  TBuyer poor = rich;
  poor.Money = 99;
  TBuyer full = rich;
  // The bag takes 300 of the goods: 300 held leave no room, 299 leave one.
  full.Held = 300;
  TBuyer nearlyFull = rich;
  nearlyFull.Held = 299;
  TBuyer loaded = rich;
  // 1000 - 990 leaves 10, and 10 / 7 = 1 piece. At 1001 the load is already over, and the answer
  // is 0 rather than a negative number.
  loaded.GoodsWeight = 7;
  loaded.Load = 990;
  TBuyer overloaded = loaded;
  overloaded.Load = 1001;
  const Case cases[] = {
      {"2 pieces and 100 money each: 5 pieces and 250 money buy 2", entry(10004, 2, 100), rich, 2},
      {"items only", entry(10004, 2, 0), rich, 2},
      {"money only", entry(0, 0, 100), rich, 2},
      {"money short", entry(0, 0, 100), poor, 0},
      {"no price", entry(0, 0, 0), rich, 0},
      {"the bag full", entry(0, 0, 1), full, 0},
      {"room for one", entry(0, 0, 1), nearlyFull, 1},
      {"weightless goods: room and money", entry(0, 0, 1), rich, 250},
      {"heavy goods: the load left", entry(0, 0, 1), loaded, 1},
      {"a load above the limit", entry(0, 0, 1), overloaded, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The entry's count of 50 does not cap this: at a price of 1 the answer is 250, from the
    // money, with room for 300.
    EXPECT_EQ(MaxBuyable(c.e, c.b), c.most);
  }
}

TEST(StallRules, TheBuyCountIsAWholeNumberAboveZero) {
  // With 2 as the most, 3 comes back as 2, and so does a number too long for 64 bits. Text that is
  // not all digits, or is zero, gives -1.
  const std::pair<const char*, int64_t> cases[] = {
      {"1", 1}, {"2", 2}, {"3", 2}, {"0", -1}, {"", -1}, {"2a", -1}, {"-1", -1}, {"99999999999999999999999", 2}};
  for (const auto& [typed, count] : cases) EXPECT_EQ(BuyCount(typed, 2), count) << typed;
}

TEST(StallRules, ThePriceInputRefusesInOrder) {
  TBlankItemTable blank;
  TLentItemRecords lent(1);
  // Names are kept with their length first.
  const auto name = [](ItemRecord& r, const std::string& text) {
    r.Name[0] = static_cast<uint8_t>(text.size());
    std::memcpy(r.Name + 1, text.data(), text.size());
  };
  ItemRecord& bun = lent.Define(10004, 20);
  name(bun, "包子");
  bun.HandlingClass = 1;
  ItemRecord& book = lent.Define(20001, 20);
  name(book, "秘籍");
  book.HandlingClass = 5;
  // Set by hand to cover the two records just defined.
  ItemCount = 2;
  struct Case {
    const char *name, *count, *money, *refusal;
    uint16_t item, pieces;
    // Rows with two bad fields show the order: name, then pieces, then money, so the unknown name
    // wins over the money x. Without a name, pieces of 0 pass but 3 ask for one. All three empty
    // is accepted as no price. 4294967296 is 2^32, one more than the 32-bit sum can hold.
    uint32_t paid;
  } const cases[] = {
      {"馒头", "", "x", "无此样物品,请输入正确的物品名称", 0, 0, 0},
      {"秘籍", "", "", "此样物品不能交易", 0, 0, 0},
      {"包子", "", "", "请输入物品数量", 0, 0, 0},
      {"包子", "0", "", "请输入大于1的整数", 0, 0, 0},
      {"包子", "2a", "", "请输入大于1的整数", 0, 0, 0},
      {"", "2a", "", "请输入大于1的整数", 0, 0, 0},
      {"", "3", "", "请输入物品名称", 0, 0, 0},
      {"", "0", "", "", 0, 0, 0},
      {"包子", "2", "1o0", "请输入大于1的整数", 0, 0, 0},
      {"包子", "2", "100", "", 10004, 2, 100},
      {"", "", "", "", 0, 0, 0},
      {"", "", "4294967296", "请输入大于1的整数", 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "|" + c.count + "|" + c.money);
    const TPriceInput in = CheckPriceInput(c.name, c.count, c.money);
    EXPECT_EQ(in.Refusal, c.refusal);
    // The price fields are compared only when the input was accepted.
    if (!in.Refusal.empty()) continue;
    EXPECT_EQ(in.PriceItem, c.item);
    EXPECT_EQ(in.PriceCount, c.pieces);
    EXPECT_EQ(in.Money, c.paid);
  }
}

TEST(StallRules, WithdrawalEdges) {
  struct Case {
    const char* typed;
    uint32_t purse;
    int64_t stall;
    // A purse of 5,999,000 may take 1,000 to reach 6,000,000 but not 1,001. The row with 999999999
    // stays under the stall's sum, so that only the purse can refuse it. An empty stall refuses 1
    // as too much.
    TWithdraw result;
  } const cases[] = {
      {"", 0, 5000, TWithdraw::Empty},
      {"12a", 0, 5000, TWithdraw::NotDigits},
      {"1001", 5999000, 5000, TWithdraw::OverPurseCap},
      {"1000", 5999000, 5000, TWithdraw::Send},
      {"999999999", 0, 2000000000, TWithdraw::OverPurseCap},
      {"5001", 0, 5000, TWithdraw::OverStall},
      {"0", 0, 5000, TWithdraw::Zero},
      {"1", 0, 0, TWithdraw::OverStall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    uint32_t amount = 7;
    EXPECT_EQ(CheckWithdraw(c.typed, c.purse, c.stall, amount), c.result);
    // The amount is looked at only when it is to be sent; for the other results nothing is asked
    // of it.
    if (c.result == TWithdraw::Send) {
      EXPECT_EQ(amount, static_cast<uint32_t>(std::stoul(c.typed)));
    }
  }
}

TEST(StallRules, PendingPricesKeepTheirOrder) {
  std::vector<StallEntry> list;
  // An empty list gives -1, the same answer as goods that are not in it.
  EXPECT_EQ(FindPendingStallPrice(list, 1, 0), -1);
  // 40000 would be negative as a signed 16-bit number. It is added twice with different prices,
  // and both entries are kept.
  AddPendingStallPrice(list, StallEntry{40000, 1, 0, 0, 0, 0, 100});
  AddPendingStallPrice(list, StallEntry{40001, 1, 0, 0, 0, 0, 5});
  AddPendingStallPrice(list, StallEntry{40000, 1, 0, 0, 0, 0, 200});
  // Item and second number must both match, and the first match counts, so the price of 100 is
  // found at index 0.
  EXPECT_EQ(FindPendingStallPrice(list, 40000, 1), 0) << "item numbers above 32,767 are found";
  EXPECT_EQ(FindPendingStallPrice(list, 40000, 2), -1);
  // Takes out just the first match. The entry of 5 moves up to index 0 and the later 200 to index
  // 1.
  RemovePendingStallPrice(list, 40000, 1);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].PriceMoney, 5u);
  EXPECT_EQ(list[1].PriceMoney, 200u) << "the later price of the same goods waits next";
  // Removing goods that are not listed changes nothing.
  RemovePendingStallPrice(list, 9, 9);
  EXPECT_EQ(list.size(), 2u);
}

TEST(StallRules, DecimalsRefuseWhatOverflows) {
  struct Case {
    const char* text;
    uint64_t limit;
    bool ok;
    uint64_t value;
  } const cases[] = {
      {"0", 10, true, 0},          {"10", 10, true, 10},        {"11", 10, false, 0},
      {"", 10, false, 0},          {"1 ", 10, false, 0},        {"65535", 0xFFFF, true, 65535},
      {"65536", 0xFFFF, false, 0}, {"18446744073709551616", UINT64_MAX, false, 0},
      {"18446744073709551615", UINT64_MAX, true, UINT64_MAX},
  };
  for (const Case& c : cases) {
    uint64_t v = 0;
    EXPECT_EQ(ParseDecimal(c.text, c.limit, v), c.ok) << c.text;
    // The value is compared only on success; what a refusal leaves in v is not fixed here.
    if (c.ok) {
      EXPECT_EQ(v, c.value) << c.text;
    }
  }
}

}  // namespace
