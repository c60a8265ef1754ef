// The rules of the wedding windows that need no window: the booking grid's time
// limits, its date labels across the year and its name lines, the card's slot, the
// gift multiset and the friend-list cap.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/weddings/WeddingRules.h"

using namespace weddings;

namespace {

// For each cell, the last period at which a free cell books and the last at which an
// own booking may be taken back (-1 never, 11 always), over periods 0..11.
TEST(WeddingRules, BookingAndTakeBackFollowThePeriodOfTheDay) {
  struct TCase {
    int Day, Slot, LastBook, LastTakeBack;
  };
  // Periods run on through the days, 12 to a day and 3 to a slot, so a cell starts at 12 * Day + 3
  // * Slot. Booking closes 4 periods before that start and taking back 2 before: day 1 slot 0
  // starts at 12, which gives 8 and 10. Results outside the day are written as -1 or 11.
  const TCase cases[] = {
      {0, 0, -1, -1}, {0, 1, -1, 1}, {0, 2, 2, 4}, {0, 3, 5, 7},
      {1, 0, 8, 10},  {1, 1, 11, 11}, {2, 0, 11, 11}, {7, 3, 11, 11},
  };
  for (const TCase& c : cases)
    for (int h = 0; h <= 11; ++h) {
      SCOPED_TRACE(testing::Message() << "day " << c.Day << " slot " << c.Slot << " period " << h);
      EXPECT_EQ(CanBook(c.Day, c.Slot, h), h <= c.LastBook);
      EXPECT_EQ(CanTakeBack(c.Day, c.Slot, h), h <= c.LastTakeBack);
    }
}

TEST(WeddingRules, DateLabelsRunIntoTheNextMonthAndYear) {
  struct TCase {
    uint32_t Month, Day;  // of the base, from 0 and 1
    std::vector<std::string> Labels;
  };
  // Every month has 30 days, so the 30th is followed by the 1st, and after month 12 comes month 1.
  // One-digit numbers carry a leading space.
  const TCase cases[] = {
      {11, 28, {"12月28日", "12月29日", "12月30日", " 1月 1日", " 1月 2日", " 1月 3日", " 1月 4日", " 1月 5日"}},
      {0, 1, {" 1月 1日", " 1月 2日", " 1月 3日", " 1月 4日", " 1月 5日", " 1月 6日", " 1月 7日", " 1月 8日"}},
      {8, 30, {" 9月30日", "10月 1日", "10月 2日", "10月 3日", "10月 4日", "10月 5日", "10月 6日", "10月 7日"}},
  };
  for (const TCase& c : cases) {
    // Three years on and a few quarters into the day: only month and day count.
    const uint32_t base = 3 * 34560 + c.Month * 2880 + (c.Day - 1) * 96 + 50;
    std::vector<std::string> labels;
    for (const auto& [m, d] : DateLabels(base)) labels.push_back(m + "月" + d + "日");
    EXPECT_EQ(labels, c.Labels) << c.Month << "/" << c.Day;
  }
}

TEST(WeddingRules, NamesSplitIntoTwoCellLinesWithoutBreakingACharacter) {
  struct TCase {
    std::string Name, Line1, Line2;
  };
  // A Chinese character takes two cells. Up to 8 cells stay on one line; a longer name ends each
  // line once it holds at least 7, so four Chinese characters make 8 while "a一二三" stops at 7. What
  // the second line cannot take is dropped, as "op" is here.
  const TCase cases[] = {
      {"阿牛", "阿牛", ""},
      {"abcdefgh", "abcdefgh", ""},
      {"一二三四五六七八", "一二三四", "五六七八"},
      {"abcdefghijkl", "abcdefg", "hijkl"},
      {"abcdefghijklmnop", "abcdefg", "hijklmn"},
      {"a一二三四五", "a一二三", "四五"},
  };
  for (const TCase& c : cases) {
    const auto [one, two] = NameLines(c.Name);
    EXPECT_EQ(one, c.Line1) << c.Name;
    EXPECT_EQ(two, c.Line2) << c.Name;
  }
}

TEST(WeddingRules, ARecordIsZeroFilledAndItsNameCut) {
  std::string bytes = std::string("\x1E\x00\x00\x00", 4) + static_cast<char>(40) + std::string(40, 'n');
  TWeddingRecord r = ReadWeddingRecord(bytes);
  EXPECT_EQ(r.Time, 30u);
  EXPECT_EQ(r.Host, std::string(16, 'n'));
  // The gifts start at the fixed offset 21 (4 time, 1 length, 16 name), so an overlong name runs
  // into them and its bytes are read as an item number.
  EXPECT_EQ(r.Gifts[0].Item, ('n' | 'n' << 8));
  r = ReadWeddingRecord(std::string("\x01", 1));
  EXPECT_EQ(r.Time, 1u);
  EXPECT_EQ(r.Host, "");
  EXPECT_EQ(r.Gifts[2].Item, 0);
  // Only the time within the day counts, at 24 quarters a slot: 30 falls in slot 1, periods 3 to
  // 5, and 95 in slot 3, periods 9 to 11.
  EXPECT_EQ(SlotPeriodsOf(30), (std::pair<std::string, std::string>{"卯", "巳"}));
  EXPECT_EQ(SlotPeriodsOf(96 * 4 + 95), (std::pair<std::string, std::string>{"酉", "亥"}));
}

TEST(WeddingRules, TheBookingPayloadStopsAtABadCellKeepingWhatCameBefore) {
  const auto entry = [](uint8_t cell, const std::string& name) {
    std::string record = std::string(4, '\0') + static_cast<char>(name.size()) + name;
    record.resize(36, '\0');
    return static_cast<char>(cell) + record;
  };
  uint32_t base = 0;
  // Cells on the wire count from 1, so cell 1 lands at index 0 and cell 32 at index 31; 0 and 33
  // are out of range.
  std::array<TBookingCell, 32> cells;
  std::string why;
  EXPECT_TRUE(ReadBookingPayload(std::string("\x60\x00\x00\x00", 4) + entry(1, "a") + entry(32, "b"), base, cells, why));
  EXPECT_EQ(base, 96u);
  EXPECT_EQ(cells[0].Name, "a");
  EXPECT_EQ(cells[31].Name, "b");
  for (uint8_t bad : {uint8_t{0}, uint8_t{33}}) {
    EXPECT_FALSE(ReadBookingPayload(std::string("\x60\x00\x00\x00", 4) + entry(6, "c") + entry(bad, "d") + entry(7, "e"),
                                    base, cells, why));
    EXPECT_EQ(cells[5].Name, "c");
    EXPECT_EQ(cells[6].Name, "");
  }
  // Read low byte first this is 0x80000000, a base with the top bit set, which is refused like a
  // payload too short for a base.
  EXPECT_FALSE(ReadBookingPayload(std::string("\x00\x00\x00\x80", 4), base, cells, why));
  EXPECT_FALSE(ReadBookingPayload("", base, cells, why));
}

TEST(WeddingRules, GiftsCompareAsMultisetsOfItemNumbers) {
  using G = std::array<TWeddingGiftWire, 3>;
  struct TCase {
    G A, B;
    bool Same;
  };
  // Only the item number counts, not the other two fields or the order. The last pair holds the
  // same distinct items in different numbers, so comparing plain sets would not do.
  const TCase cases[] = {
      {{{{1, 5, 1}, {2, 0, 0}, {3, 0, 0}}}, {{{3, 9, 9}, {1, 0, 0}, {2, 0, 0}}}, true},
      {{{{1, 0, 0}, {1, 0, 0}, {0, 0, 0}}}, {{{1, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, false},
      {{{{0, 0, 0}, {0, 0, 0}, {7, 0, 0}}}, {{{7, 0, 0}, {0, 0, 0}, {0, 0, 0}}}, true},
      {{{{1, 0, 0}, {2, 0, 0}, {2, 0, 0}}}, {{{1, 0, 0}, {1, 0, 0}, {2, 0, 0}}}, false},
  };
  for (const TCase& c : cases) EXPECT_EQ(SameGiftItems(c.A, c.B), c.Same);
  // Rows hold five items and the last row counts from 0, so 21 items fill rows 0 to 4. An empty
  // list still has row 0.
  EXPECT_EQ(LastRowOf(0), 0);
  EXPECT_EQ(LastRowOf(5), 0);
  EXPECT_EQ(LastRowOf(7), 1);
  EXPECT_EQ(LastRowOf(21), 4);
  for (uint8_t k : {4, 5, 8, 9, 12}) EXPECT_TRUE(RefusedAsGift(10001, k)) << int{k};
  // These are refused by number, since kind 20 alone passes, as the next check shows.
  for (uint16_t item : {12020, 12847, 13017, 18113, 24065, 58406, 40386}) EXPECT_TRUE(RefusedAsGift(item, 20)) << item;
  EXPECT_FALSE(RefusedAsGift(10001, 20));
  EXPECT_EQ(GiftTabOfKind(9), 1);
  EXPECT_EQ(GiftTabOfKind(17), 2);
  EXPECT_EQ(GiftTabOfKind(33), 3);
  EXPECT_EQ(GiftTabOfKind(34), 4);
  EXPECT_EQ(GiftTabOfKind(35), 3);
  EXPECT_EQ(GiftTabOfKind(40), 0);
}

TEST(WeddingRules, TheFriendListSendsAtMostOneNameMoreThanTheCardsAndNeverPastFiftyOne) {
  std::vector<std::string> ten;
  for (int i = 0; i < 10; ++i) ten.push_back("f" + std::to_string(i));
  EXPECT_EQ(FriendInvitations(ten, 3), (std::vector<std::string>{"f0", "f1", "f2", "f3"}));
  EXPECT_EQ(FriendInvitations(ten, 20).size(), 10u);
  EXPECT_EQ(FriendInvitations({}, 3), std::vector<std::string>{});
  // Blank and overlong names are skipped and do not count.
  EXPECT_EQ(FriendInvitations({"  ", std::string(17, 'x'), "a", "b"}, 1), (std::vector<std::string>{"a", "b"}));
  std::vector<std::string> many(80, "name");
  // 100 cards would allow 101 names and 80 are there, so the cap of 51 decides.
  EXPECT_EQ(FriendInvitations(many, 100).size(), 51u);
  // The second length says 5 but two bytes remain, and the shortened name is kept. The literals
  // are split because a hex escape would otherwise swallow the "ab" after it.
  EXPECT_EQ(ReadNameList(std::string("\x02" "ab" "\x05" "xy", 6)), (std::vector<std::string>{"ab", "xy"}));
}

}  // namespace
