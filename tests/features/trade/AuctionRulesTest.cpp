// The auction's and the card market's own checks without their windows: the bid floor
// and the batch price's bounds, the rank lines and their rewrite when a channel's
// batch changes, the card market's offer records and the sell dialog's checks in
// their order.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "features/trade/AuctionRules.h"
#include "net/PayloadReader.h"
#include "support/LeBytes.h"
#include "support/LentItemRecords.h"

namespace {

using namespace auction;

// A bid must exceed the price by more than 100, so 1,100 on a price of 1,000 fails and 1,101
// passes.
TEST(AuctionRules, BidFloorAndBatchPriceEdges) {
  EXPECT_FALSE(BidAccepted(1'000, 1'100));
  EXPECT_TRUE(BidAccepted(1'000, 1'101));
  EXPECT_FALSE(BidAccepted(0, -500)) << "a negative amount counts as 0";
  EXPECT_TRUE(BidAccepted(0, 101));
  // The price is 4,294,967,040 and the bid 256 above it. Cut to 32 bits, the bid would become 0
  // and be refused.
  EXPECT_TRUE(BidAccepted(0xFFFF'FF00u, 0x1'0000'0000LL)) << "no wrap past the price's 32 bits";
  struct Case {
    int64_t Typed;
    std::optional<uint32_t> Sent;
  };
  // A batch price runs from 1 to 11,999,999. Outside that range there is no value at all, so a
  // caller cannot mistake a refusal for a price of 0.
  for (const Case& c : {Case{11'999'999, 11'999'999u}, Case{12'000'000, std::nullopt}, Case{1, 1u},
                        Case{0, std::nullopt}, Case{-5, std::nullopt}}) {
    SCOPED_TRACE(c.Typed);
    EXPECT_EQ(LotPrice(c.Typed), c.Sent);
  }
}

TEST(AuctionRules, RankHeaderAndLinesAreCutWholeAndPadded) {
  // Header and line are both 25 bytes wide, counting two bytes for each Chinese character: 8 + 13
  // + 4 for the header, 22 for the name and 3 for the right-aligned rank in a line. This keeps the
  // rank column straight.
  EXPECT_EQ(RankHeader(2), "第二频道" + std::string(13, ' ') + "顺位");
  EXPECT_EQ(RankLine("bun", 3), "bun" + std::string(19, ' ') + "  3");
  // 21 single bytes and a double-byte character: the character would straddle byte
  // 22, so it goes whole and the name is padded.
  const std::string name = std::string(21, 'a') + "包";
  EXPECT_EQ(RankLine(name, 12), std::string(21, 'a') + " " + " 12");
  // The rank is read back out of the finished text, so the fixed columns are also the storage
  // format that the rewriting functions depend on.
  EXPECT_EQ(RankOf(RankLine(name, 12)), 12);
  EXPECT_EQ(RankName(RankLine("bun", 3)), "bun");
}

// Each line moves one rank up, and the line at rank 0 is dropped because its batch has left. C
// stands once in the queue, at place 2, so it takes rank 2 directly; B is not queued and goes from
// 1 to 0.
TEST(AuctionRules, ABatchChangeMovesTheChannelsLinesUp) {
  std::vector<std::string> lines = {RankLine("A", 0), RankLine("B", 1), RankLine("C", 3)};
  const std::array<std::string, 5> queue = {"X", "Y", "C", "", ""};
  EXPECT_TRUE(RankShift(lines, queue));
  EXPECT_EQ(lines, (std::vector<std::string>{RankLine("B", 0), RankLine("C", 2)}));

  // An item twice in the queue, or at place 0, or a rank past 6: one place up only.
  struct Case {
    const char* What;
    int Rank;
    std::array<std::string, 5> Queue;
    int After;
  };
  // The last two rows show the limit: rank 6 follows the queue to place 4, while rank 7 ignores
  // the same place and only drops to 6.
  const Case cases[] = {
      {"twice in the queue", 4, {"D", "D", "", "", ""}, 3},
      {"at place 0", 3, {"D", "", "", "", ""}, 2},
      {"rank 7", 7, {"", "", "", "", "D"}, 6},
      {"rank 6 at place 4", 6, {"", "", "", "", "D"}, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    std::vector<std::string> one = {RankLine("D", c.Rank)};
    RankShift(one, c.Queue);
    EXPECT_EQ(one, std::vector<std::string>{RankLine("D", c.After)});
  }

  // A line whose rank does not read stays as it is, and is counted.
  std::vector<std::string> odd = {std::string(22, 'z') + " ab", RankLine("E", 2)};
  int unreadable = 0;
  RankShift(odd, {}, &unreadable);
  EXPECT_EQ(odd, (std::vector<std::string>{std::string(22, 'z') + " ab", RankLine("E", 1)}));
  EXPECT_EQ(unreadable, 1);
  std::vector<std::string> none;
  EXPECT_FALSE(RankShift(none, queue)) << "a channel without lines is not rebuilt";
}

TEST(AuctionRules, ANamedBatchNextInLineTakesRankOneOnItsFirstLineOnly) {
  // Rank 0 means on sale and rank 1 means next. The search stops at the first line of the name, so
  // a first line at rank 0 ends it with false and the later line at rank 5 is left alone.
  std::vector<std::string> lines = {RankLine("A", 4), RankLine("A", 5)};
  EXPECT_TRUE(RankNamedNext(lines, "A"));
  EXPECT_EQ(lines, (std::vector<std::string>{RankLine("A", 1), RankLine("A", 5)}));
  std::vector<std::string> selling = {RankLine("A", 0), RankLine("A", 5)};
  EXPECT_FALSE(RankNamedNext(selling, "A")) << "the first line of the name is on sale now";
  EXPECT_EQ(selling[1], RankLine("A", 5));
  // Channels 2 and 4 have lines, so the joined list holds a header at 0, A at 1, a header at 2 and
  // B at 3. The headers array keeps each header's index, or -1 for a channel that has no lines and
  // gets no header.
  std::array<std::vector<std::string>, kChannels> perChannel = {{{}, {RankLine("A", 1)}, {}, {RankLine("B", 2)}}};
  std::array<int16_t, kChannels> headers{};
  const std::vector<std::string> all = BuildRankList(perChannel, headers);
  EXPECT_EQ(all, (std::vector<std::string>{RankHeader(2), RankLine("A", 1), RankHeader(4), RankLine("B", 2)}));
  EXPECT_EQ(headers, (std::array<int16_t, kChannels>{-1, 0, -1, 2}));
}

// Builds one offer of 37 bytes. The name field is 16 bytes whatever the name's length, zero-filled
// or cut, while nameLength is written as given, so a test can make the two disagree.
std::string CardRecord(int32_t seller, int32_t money, uint8_t nameLength, const std::string& name, uint8_t kind) {
  std::string field = name;
  field.resize(16, '\0');
  return U32(static_cast<uint32_t>(seller)) + U16(800) + U16(30) + U32(static_cast<uint32_t>(money)) + U16(2) +
         U16(10004) + U16(0) + U8(1) + U8(nameLength) + field + U8(kind);
}

TEST(AuctionRules, CardOffersAreWholeRecordsWithTheirNamesInTheirField) {
  // The second record claims 40 name bytes in a field of 16. Reading must still advance by the
  // field, not by the claimed length. The two bytes at the end are too few for a record and stay
  // unread.
  const std::string payload = CardRecord(7, -1, 3, "Lin", 1) + CardRecord(8, 500, 40, "0123456789abcdefXYZ", 0) + "xy";
  TPayloadReader r(payload, 169);
  int cut = 0;
  const std::vector<TCardOffer> offers = ReadCardOffers(r, &cut);
  ASSERT_EQ(offers.size(), 2u);
  EXPECT_EQ(offers[0].Seller, 7);
  EXPECT_EQ(offers[0].Money, -1);
  EXPECT_EQ(offers[0].Name, "Lin");
  EXPECT_EQ(offers[0].CardKind, 1);
  EXPECT_EQ(offers[0].Item, 10004);
  EXPECT_EQ(offers[0].ItemTag, 1);
  EXPECT_EQ(offers[1].Name, "0123456789abcdef") << "a length past the field is cut to it";
  EXPECT_EQ(cut, 1);
  EXPECT_EQ(r.Left(), 2u);
}

// A short number is two leading characters and a number, which is written with eight digits to
// make ten bytes in all. A blank before the digits is accepted, so "ab 99" ends in 00000099, but a
// missing number or a trailing letter is refused.
TEST(AuctionRules, ShortCardNumbersAreRewrittenOrRefused) {
  EXPECT_EQ(ShortCardNumber("ab123"), "ab00000123");
  EXPECT_EQ(ShortCardNumber("ab 99"), "ab00000099");
  EXPECT_EQ(ShortCardNumber("ab12345678"), "ab12345678");
  EXPECT_EQ(ShortCardNumber("ab-1234567"), std::nullopt) << "a sign would make it 11 bytes";
  EXPECT_EQ(ShortCardNumber("ab"), std::nullopt);
  EXPECT_EQ(ShortCardNumber("ab12x"), std::nullopt);
}

// The record's name as the table keeps it: a length byte, then the bytes.
void NameRecord(ItemRecord& r, const std::string& name) {
  r.Name[0] = static_cast<uint8_t>(name.size());
  std::copy(name.begin(), name.end(), r.Name + 1);
}

TEST(AuctionRules, TheSellDialogChecksInItsOrder) {
  TLentItemRecords records(300);
  const uint16_t savedCount = ItemCount;
  // ItemCount is global, so its old value is kept above and put back at the end of the test.
  ItemCount = std::max<uint16_t>(ItemCount, 310);  // the names are looked up to the table's count
  auto& bun = records.Define(10004, 20);
  // The handling class decides whether an item may be traded here: 1 passes and the seal's 4 is
  // refused.
  bun.HandlingClass = 1;
  bun.FullValue = 50;
  NameRecord(bun, "bun");
  auto& seal = records.Define(10006, 20);
  seal.HandlingClass = 4;
  NameRecord(seal, "seal");
  // Nine characters are the shortest password accepted with a short number; the second case fails
  // with eight. A 16-byte number needs a 16-byte password.
  const std::string pw(9, 'p');
  struct Case {
    const char* What;
    TCardForm Form;
    const char* Notice;  // "" for silent, nullptr for accepted
    TCardField Focus;
    bool Emptied;
  };
  // The form's texts are number, password, item name, item count and money, in that order. Item
  // and count must come together, and money may stand alone. A value that is not digits or is too
  // large also empties its field, whereas the other refusals keep what was typed.
  const Case cases[] = {
      {"no number", {"", pw, "", "", "10"}, "请输入正确数字", TCardField::Number, false},
      {"short password", {"ab123", "pppppppp", "", "", "10"}, "请输入正确数字", TCardField::Password, false},
      {"unknown item", {"ab123", pw, "cake", "2", ""}, "无此样物品,请输入正确的物品名称", TCardField::ItemName, false},
      {"untradable item", {"ab123", pw, "seal", "2", ""}, "此样物品不能交易", TCardField::ItemName, false},
      {"count without item", {"ab123", pw, "", "2", ""}, "请输入物品名称", TCardField::ItemName, false},
      {"item without count", {"ab123", pw, "bun", "", ""}, "请输入正确数字", TCardField::ItemCount, false},
      {"neither count nor money", {"ab123", pw, "", "", ""}, "请输入正确数字", TCardField::Money, false},
      {"count not digits", {"ab123", pw, "bun", "2a", ""}, "", TCardField::ItemCount, true},
      {"count 65001", {"ab123", pw, "bun", "65001", ""}, "交易数量不能超过 65000", TCardField::ItemCount, true},
      {"count 65000", {"ab123", pw, "bun", "65000", ""}, nullptr, TCardField::Number, false},
      {"money not digits", {"ab123", pw, "", "", "1-0"}, "", TCardField::Money, true},
      {"money 6000001", {"ab123", pw, "", "", "6000001"}, "交易金额不能超过 6000000", TCardField::Money, true},
      {"money 6000000", {"ab123", pw, "", "", "6000000"}, nullptr, TCardField::Number, false},
      {"short number with a sign", {"ab-1234567", pw, "", "", "10"}, "请输入正确数字", TCardField::Number, false},
      {"11-byte number", {"ab123456789", std::string(16, 'p'), "", "", "10"}, "请输入正确数字", TCardField::Number,
       false},
      {"16 and a short password", {std::string(16, 'n'), pw, "", "", "10"}, "请输入正确数字", TCardField::Number, false},
      {"16 and 16", {std::string(16, 'n'), std::string(16, 'p'), "", "", "10"}, nullptr, TCardField::Number, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    const TCardVerdict v = CheckCardForm(c.Form);
    EXPECT_EQ(v.Ok, c.Notice == nullptr);
    // For an accepted form the focus and emptied columns are only fillers and are not compared.
    if (!c.Notice) continue;
    EXPECT_EQ(v.Notice, c.Notice);
    EXPECT_EQ(v.Focus, c.Focus);
    EXPECT_EQ(v.EmptyField, c.Emptied);
  }
  const TCardVerdict items = CheckCardForm({"ab123", pw, "bun", "3", ""});
  ASSERT_TRUE(items.Ok);
  EXPECT_EQ(items.Number, "ab00000123");
  EXPECT_FALSE(items.Long);
  EXPECT_EQ(items.Item, 10004);
  EXPECT_EQ(items.ItemCount, 3);
  // The stack byte comes from the item record's FullValue, set to 50 above, and not from the typed
  // count of 3.
  EXPECT_EQ(items.StackByte, 50);
  EXPECT_EQ(CheckCardForm({"ab123", pw, "bun", "", ""}).NoticeColour, 2);
  EXPECT_EQ(CheckCardForm({"ab123", pw, "seal", "2", ""}).NoticeColour, 0) << "the item name's notices are colour 0";
  ItemCount = savedCount;
}

}  // namespace
