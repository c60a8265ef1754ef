// The point mall's rules without its window: the bulletin file, the basket's limits
// and the bytes of its purchase, the member tier and the item activation rule.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tables/Role_SyncInfo.h"
#include "engine/util/GameNotice.h"
#include "items/ItemActivation.h"
#include "features/mall/shop/TolBasket.h"
#include "features/mall/shop/TolBulletins.h"
#include "fixtures/DemoMallArt.h"
#include "fixtures/ServerNoticeWriter.h"

namespace {

using fixtures::BuildTolBulletinFile;
using fixtures::TTolBulletinRow;

// ---- The bulletin file ----

TEST(TolBulletins, RowsAfterTheHeaderWithContinuationsAndIgnoredRows) {
  // Five rows check how the parser groups them. The row before number 1 has no bulletin to join
  // and is dropped, and the row with an empty number adds "two" to First while its title is
  // ignored. Second has an empty text and gets no line, not one empty line. The closing blank
  // lines must not create a third bulletin.
  const std::string file =
      BuildTolBulletinFile({{"", "", "before any bulletin"},
                            {"1", "First", "one"},
                            {"", "ignored title", "two"},
                            {"2", "Second", ""},
                            {"", "", ""}},
                           {"1\tnot read\tbefore the header"}) +
      "\r\n\r\n";
  const std::vector<TTol_Bulletin> list = tol_bulletins::Parse(file);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].Title, "First");
  EXPECT_EQ(list[0].Lines, (std::vector<std::string>{"one", "two"}));
  EXPECT_EQ(list[1].Title, "Second");
  EXPECT_TRUE(list[1].Lines.empty());
}

TEST(TolBulletins, ASecondHeaderStartsTheListAgain) {
  // Two complete files are joined, so the header occurs twice. The second header has to discard
  // Old and Older; if it were skipped as an ordinary row, the list would hold three bulletins.
  const std::string file = BuildTolBulletinFile({{"1", "Old", "old text"}, {"2", "Older", "x"}}) +
                           BuildTolBulletinFile({{"1", "New", "new text"}});
  const std::vector<TTol_Bulletin> list = tol_bulletins::Parse(file);
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Title, "New");
  EXPECT_EQ(list[0].Lines, std::vector<std::string>{"new text"});
}

TEST(TolBulletins, TextIsCutInto38ByteLinesNeverInsideACharacter) {
  struct Case {
    const char* name;
    std::string text;
    // The expected size in bytes of each line, in order. The sizes in a case add up to the length
    // of its text, as in 37 + 12 = 49 for the split character.
    std::vector<size_t> lengths;
  };
  const std::string ascii100(100, 'a');
  // A double-byte character at bytes 38 and 39 (1-based): the first line stops at 37.
  const std::string split = std::string(37, 'b') + "公" + std::string(10, 'c');
  // Characters only, the first line ends one byte short.
  std::string chinese;
  // 25 characters of two bytes make 50 bytes, expected as lines of 38 and 12, that is 19 and 6
  // whole characters.
  for (int i = 0; i < 25; ++i) chinese += "商";
  const std::vector<Case> cases = {
      {"100 bytes", ascii100, {38, 38, 24}},
      {"a character at byte 38", split, {37, 12}},
      {"exactly 38", std::string(38, 'e'), {38}},
      {"characters only", chinese, {38, 12}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string& text = c.text;
    const std::vector<TTol_Bulletin> list = tol_bulletins::Parse(BuildTolBulletinFile({{"1", "t", text}}));
    ASSERT_EQ(list.size(), 1u);
    // Joining the lines must give the input back byte for byte, which shows that a cut neither
    // drops a byte nor adds a separator.
    std::string joined;
    std::vector<size_t> lengths;
    for (const std::string& l : list[0].Lines) {
      lengths.push_back(l.size());
      joined += l;
    }
    EXPECT_EQ(lengths, c.lengths);
    EXPECT_EQ(joined, text) << "nothing lost";
    for (const std::string& l : list[0].Lines) {
      // The walk counts two bytes for a lead byte of 0x80 or more. If a line ended after the first
      // half of a character, i would step past the end and come out as size + 1.
      size_t i = 0;
      while (i < l.size()) i += static_cast<uint8_t>(l[i]) >= 0x80 ? 2 : 1;
      EXPECT_EQ(i, l.size()) << "a line ends inside a character: " << l;
    }
  }
}

TEST(TolBulletins, TitlesAreCutAt60Bytes) {
  // 59 letters and a two-byte character make 61 bytes. Cutting at exactly 60 would leave half a
  // character, so the character goes entirely and 59 bytes remain.
  const std::string title = std::string(59, 't') + "公";
  const std::vector<TTol_Bulletin> list = tol_bulletins::Parse(BuildTolBulletinFile({{"1", title, "x"}}));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Title, std::string(59, 't'));
}

TEST(TolBulletins, AMissingFileLeavesTheListAlone) {
  // The list starts with an entry so that a failed load can be told from one that clears first and
  // then fails to read.
  std::vector<TTol_Bulletin> list = {{"kept", {}}};
  EXPECT_FALSE(tol_bulletins::Load("/nonexistent/TolBulletin.dat", list));
  ASSERT_EQ(list.size(), 1u);
  EXPECT_EQ(list[0].Title, "kept");
}

// ---- The basket ----

constexpr TTolGoods kA{101, 7, 0, 3, 2};
// B differs from A in price (11 against 7) and in weight (5 against 2), so a sum that used the
// wrong item's values would show up in the removal test.
constexpr TTolGoods kB{202, 11, 0, 4, 5};

// The purse holds the load already carried, the maximum load and the points. With no load and a
// million points, the unit limit of 50 or the single-unit rule is what can refuse these goods.
TTolPurse Rich() { return {0, 60000, 1'000'000}; }

TEST(TolBasket, LimitsAtTheirBoundaries) {
  // The second Add is judged on the basket's contents plus the new units. With 2 units of A inside
  // and 3 more, the load is 10 + 5 x 2 = 20 and the price 5 x 7 = 35, both exactly allowed. The
  // huge quantity must fall to the unit limit first, since 7 x 2,000,000,000 does not fit in 32
  // bits.
  struct Case {
    const char* name;
    int32_t before;  // units of A already in the basket
    int32_t q;
    TTolPurse purse;
    TTolRefusal expected;
  };
  // A weighs 2 and costs 7.
  const std::vector<Case> cases = {
      {"48 units and 3 more", 48, 3, Rich(), TTolRefusal::Units},
      {"48 units and 2 more", 48, 2, Rich(), TTolRefusal::None},
      {"the unit limit before the points", 48, 3, {0, 60000, 0}, TTolRefusal::Units},
      {"load reaching the maximum exactly", 2, 3, {10, 20, 1000}, TTolRefusal::None},
      {"one unit past the maximum load", 2, 4, {10, 20, 1000}, TTolRefusal::Load},
      {"points exactly enough", 2, 3, {0, 1000, 35}, TTolRefusal::None},
      {"one point short", 2, 3, {0, 1000, 34}, TTolRefusal::Points},
      {"the load before the points", 0, 1, {20, 20, 0}, TTolRefusal::Load},
      {"a huge quantity", 0, 2'000'000'000, Rich(), TTolRefusal::Units},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TTolBasket basket;
    // The starting units go in with the rich purse, so the case's own purse is tested by the
    // second Add alone. A start of 0 units is accepted as well.
    ASSERT_EQ(basket.Add(kA, c.before, Rich()), TTolRefusal::None);
    const TTolBasket before = basket;
    EXPECT_EQ(basket.Add(kA, c.q, c.purse), c.expected);
    // A refusal is all or nothing: 48 units and 3 more stay 48, they are not filled up to 50.
    const int32_t added = c.expected == TTolRefusal::None ? c.q : 0;
    EXPECT_EQ(basket.Units, c.before + added);
    EXPECT_EQ(basket.Total, 7 * (c.before + added));
    EXPECT_EQ(basket.Weight, 2 * (c.before + added));
    if (c.expected != TTolRefusal::None) {
      EXPECT_EQ(basket.Order(), before.Order());
    }
  }
  EXPECT_STREQ(TolRefusalText(TTolRefusal::Units), "超出商城可购买上限！");
  EXPECT_STREQ(TolRefusalText(TTolRefusal::Load), "超出负重");
  EXPECT_STREQ(TolRefusalText(TTolRefusal::Points), "游戏点数不足");
  EXPECT_STREQ(TolRefusalText(TTolRefusal::SingleUnit), "已达限购物品上限了！");
}

TEST(TolBasket, ASingleUnitItemGoesInOnce) {
  TTolBasket basket;
  TTolGoods once = kA;
  // The flag is set on a copy, so kA can still be added repeatedly in the other tests. The second
  // Add fails with 49 places left, which shows that the refusal comes from the item and not from
  // the unit limit.
  once.SingleUnit = 1;
  EXPECT_EQ(basket.Add(once, 1, Rich()), TTolRefusal::None);
  EXPECT_EQ(basket.Add(once, 1, Rich()), TTolRefusal::SingleUnit);
  EXPECT_EQ(basket.Units, 1);
}

TEST(TolBasket, QuantityZeroAddsNothing) {
  TTolBasket basket;
  EXPECT_EQ(basket.Add(kA, 0, Rich()), TTolRefusal::None);
  EXPECT_EQ(basket.Units, 0);
  EXPECT_TRUE(basket.Order().empty());
}

TEST(TolBasket, CheckoutListsEachItemOnceInTheOrderOfFirstAppearance) {
  TTolBasket basket;
  basket.Add(kA, 3, Rich());
  basket.Add(kB, 2, Rich());
  basket.Add(kA, 1, Rich());
  // Each item takes four bytes, its number and its count, both low byte first: 101 is 65 00 with 3
  // + 1 = 4 units, 202 is CA 00 with 2. The length 8 is given because the zero bytes would
  // otherwise end the string after the first byte.
  EXPECT_EQ(basket.Order(), std::string("\x65\x00\x04\x00\xCA\x00\x02\x00", 8));
  // The basket itself is not changed by listing it.
  EXPECT_EQ(basket.Units, 6);
}

TEST(TolBasket, RemovingAMiddleUnitShiftsTheRest) {
  TTolBasket basket;
  basket.Add(kA, 1, Rich());
  basket.Add(kB, 1, Rich());
  basket.Add(kA, 1, Rich());
  // Remove gets the weight of the unit it takes out through this lookup, so the lookup has to know
  // every item in the basket.
  const auto weightOf = [](uint16_t item) -> uint8_t { return item == kB.Item ? kB.Weight : kA.Weight; };
  EXPECT_TRUE(basket.Remove(1, weightOf));
  EXPECT_EQ(basket.Units, 2);
  EXPECT_EQ(basket.Entries[0].Item, kA.Item);
  EXPECT_EQ(basket.Entries[1].Item, kA.Item);
  // The place freed at the end must read as item 0 again. The sums fall by B's share: 25 - 11 = 14
  // points and 9 - 5 = 4 weight.
  EXPECT_EQ(basket.Entries[2].Item, 0);
  EXPECT_EQ(basket.Total, 14);
  EXPECT_EQ(basket.Weight, 4);
  // Index 2 was valid before the removal and is now equal to Units, one past the last entry. It is
  // refused and changes nothing.
  EXPECT_FALSE(basket.Remove(2, weightOf));
  EXPECT_EQ(basket.Units, 2);
}

// ---- The member tier ----

TEST(TolTier, TheHighestTierCarriedWins) {
  // Stands in for the bag: the callback answers 1 for a carried item and 0 for others, so the tier
  // depends on the list alone and not on its order.
  const auto tier = [](std::vector<uint16_t> carried) {
    return TolMemberTier([&](uint16_t item) -> uint8_t {
      for (uint16_t c : carried)
        if (c == item) return 1;
      return 0;
    });
  };
  EXPECT_EQ(tier({}).Level, 0);
  EXPECT_EQ(tier({62961}).Level, 1);
  EXPECT_STREQ(tier({62961}).Name, "黄金");
  EXPECT_EQ(tier({62961}).Color, 0xFE04);
  // The level is the item's distance from 62960, so 62968 gives 8 and beats the 1 of 62961. The
  // case with 62965 listed first shows that the later, lower item does not replace it.
  EXPECT_EQ(tier({62961, 62968}).Level, 8);
  EXPECT_STREQ(tier({62961, 62968}).Name, "紫钻三星");
  EXPECT_EQ(tier({62965, 62962}).Color, 0xF800);
  // 62960 and 62969 lie just outside the range on either side and count as no tier.
  EXPECT_EQ(tier({62960, 62969}).Level, 0);
}

// ---- The item activation rule ----

TEST(ItemActivation, ListedItemsAtRestPassOthersAreRefusedWithTheNotice) {
  std::vector<std::string> notices;
  // The sink writes into the local vector by reference, so the previous sink has to be put back
  // before this test returns.
  const TNoticeSink before = SetNoticeSink({[&](const std::string& t, int) { notices.push_back(t); }, nullptr});
  // For 13103 and 11178 the number is (value's low two bits x 256) + tag, and 1000 means at rest:
  // value 7 keeps 3, giving 768 + 232 = 1000, while value 2 gives 512 + 232 = 744 and is refused.
  // For 26098 the value itself has to be 1000, whatever those two bits would give.
  struct Case {
    uint16_t item, value;
    uint8_t tag;
    bool refused;
  };
  const std::vector<Case> cases = {
      {13103, 0x0003, 0xE8, false},  // (3 x 256) + 232 = 1000: at rest
      {13103, 0x0002, 0xE8, true},
      {11178, 0x0007, 0xE8, false},  // only the value's low two bits count
      {11178, 0x0000, 0x00, true},
      {26098, 1000, 0x00, false},
      {26098, 1001, 0xE8, true},
      {26099, 0, 0, true},
      {10001, 0, 0, false},  // not listed
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    notices.clear();
    EXPECT_EQ(CheckItemActivated(c.item, c.value, c.tag), c.refused);
    EXPECT_EQ(notices, c.refused ? std::vector<std::string>{"该物品已启用，无法执行此动作"} : std::vector<std::string>{});
  }
  SetNoticeSink(before);
}

// ---- The catalogue's names ----

TEST(MallCatalogue, LongNamesAreCutBeforeACharacterTheyWouldSplit) {
  TRole_SyncInfo sync;
  // The first double-byte character would occupy bytes 30 and 31 of the name. It does not fit
  // whole, so both the category's and the series' name end after 29 letters.
  const std::string name = std::string(29, 'n') + "公告";
  sync.ParseMallCatalogue(BuildMallCatalogue({{name, {{name, {{101, 9}}}}}}));
  ASSERT_EQ(MallCatalogue.size(), 1u);
  EXPECT_EQ(MallCatalogue[0].Name, std::string(29, 'n'));
  ASSERT_EQ(MallCatalogue[0].Series.size(), 1u);
  EXPECT_EQ(MallCatalogue[0].Series[0].Name, std::string(29, 'n'));
  EXPECT_EQ(MallCatalogue[0].Series[0].Entries[0].SingleUnit, 0);
}

}  // namespace
