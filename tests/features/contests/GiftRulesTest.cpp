// The rules of the daily login gift, the card-set collection and the bonus form: the
// streak's current day and shown days, the claim's limits, the card files and bit
// sets, the put-in and claim checks, the recycle runs and the referrer account.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/tables/DayLoginItemTBManager.h"
#include "features/contests/CardCollection.h"
#include "features/contests/DayLogin.h"
#include "features/contests/OzmBonus.h"
#include "fixtures/CardFileWriter.h"
#include "fixtures/EffectTableWriter.h"
#include "fixtures/TableBytes.h"
#include "support/TempFolder.h"
#include "world/Role.h"

namespace {

// Dates in the cases are written as offsets from this number, so the expectations depend on the
// distance in days and not on the value itself.
constexpr int64_t kToday = 46000;

// Builds a table of days 1 to Days by writing a real file and loading it, so the loader is
// exercised too. Only the first item pair is filled, with two pieces of item 10001. The load is
// checked with EXPECT because gtest's ASSERT macros need a function that returns void.
TDayLoginItemTBManager LoginTable(int32_t Days) {
  std::vector<fixtures::TDayLoginSpec> days;
  for (int32_t d = 1; d <= Days; ++d) {
    fixtures::TDayLoginSpec s;
    s.Day = d;
    s.Items[0][0] = 10001;
    s.Items[0][1] = 2;
    days.push_back(s);
  }
  TTempFolder dir;
  dir.Put("DayLoginItem.dat", fixtures::BuildDayLoginFile(days));
  TDayLoginItemTBManager t;
  EXPECT_TRUE(t.Load(dir.Client("DayLoginItem.dat")));
  return t;
}

TEST(DayLoginRules, TheCurrentDayFollowsTheStoredStateAndTheDate) {
  struct TCase {
    uint16_t State;
    int64_t Date;
    int32_t MaxDay, Day;
    bool Claimed;
  };
  // The low byte of the state is the day and the high byte the claimed flag: 0x0105 is day 5,
  // claimed. With yesterday's date it moves on to 5 + 1 = 6, unless the table ends at day 5.
  const TCase cases[] = {
      {0x0105, kToday - 1, 30, 6, false},  // claimed yesterday: the next day
      {0x0105, kToday - 1, 5, 1, false},   // past the table's end: day 1
      {0x0005, kToday - 1, 30, 1, false},  // yesterday's gift missed
      {0x0105, kToday - 2, 30, 1, false},  // two days back
      {0x0105, kToday + 1, 30, 1, false},  // a date ahead
      {0x0105, kToday, 30, 5, true},       // today, claimed
      {0x0007, kToday, 30, 7, false},      // today, waiting
  };
  for (const TCase& c : cases) {
    const day_login::TLoginDay d = day_login::CurrentDay(c.State, c.Date, kToday, c.MaxDay);
    EXPECT_EQ(d.Day, c.Day) << c.State << " " << c.Date;
    EXPECT_EQ(d.Claimed, c.Claimed) << c.State << " " << c.Date;
  }
}

TEST(DayLoginRules, SixteenDaysAreShownEndingAtTheTablesLast) {
  // The window starts at the current day unless that would run past the table's end: 30 - 16 + 1 =
  // 15 is the latest start for thirty days, so day 3 starts at itself and day 25 at 15.
  EXPECT_EQ(day_login::FirstShownDay(3, 30), 3);
  EXPECT_EQ(day_login::FirstShownDay(25, 30), 15);  // 15..30, day 25 the eleventh row
  EXPECT_EQ(25 - day_login::FirstShownDay(25, 30) + 1, 11);
  // The start is not clamped. With seven days it falls below 1, so a caller has to pass over rows
  // before day 1.
  EXPECT_LT(day_login::FirstShownDay(5, 7), 1);  // a week: days 1..7 only
}

TEST(DayLoginRules, TheRewardTextLeavesOutEmptyPairs) {
  const std::map<uint16_t, std::string> names = {{1, "甲"}, {2, "乙"}, {3, "丙"}};
  // The lookup uses at(), which throws for an unknown index. Asking for the name of item 0 would
  // therefore fail the test, not just add an empty name.
  const auto name = [&](uint16_t i) { return names.at(i); };
  // The leading 3 stays out of the text; the pairs after it are (1, 5), (2, 0) and (3, 1). A zero
  // count drops the middle pair together with its plus sign.
  EXPECT_EQ(day_login::RewardText({3, 1, 5, 2, 0, 3, 1}, name), "甲X5+丙X1");
  EXPECT_EQ(day_login::RewardText({3, 1, 5, 2, 2, 0, 0}, name), "甲X5+乙X2");
  EXPECT_EQ(day_login::RewardText({3, 0, 0, 0, 0, 0, 0}, name), "");
}

TEST(DayLoginRules, AClaimIsRefusedWhenClaimedOrWhenTheGiftDoesNotFit) {
  const TDayLoginItemTBManager table = LoginTable(7);
  // Every gift in this table weighs 2 * 10 = 20, which puts the load limit between 979 and 980
  // when the maximum is 1000.
  const auto weight = [](uint16_t) { return 10; };  // day rows: 2 pieces of weight 10
  using day_login::TClaim;
  struct TCase {
    uint16_t State;
    int64_t Date;
    int32_t Load, MaxLoad, Held;
    TClaim Result;
  };
  // Both limits are exclusive: 979 + 20 = 999 passes and 980 + 20 = 1000 does not, just as 297 + 2
  // = 299 held items pass and 298 + 2 = 300 do not. Days 3 and 4 carry the same gift, so the case
  // with yesterday's date does not show which row was used.
  const TCase cases[] = {
      {0x0103, kToday, 0, 1000, 0, TClaim::AlreadyClaimed},
      {0x0103, kToday - 1, 0, 1000, 0, TClaim::Send},  // yesterday's claim does not block
      {0x0003, kToday, 0, 1000, 0, TClaim::Send},
      {0x0003, kToday, 980, 1000, 0, TClaim::Refused},  // load + weight = the maximum
      {0x0003, kToday, 979, 1000, 0, TClaim::Send},
      {0x0003, kToday, 0, 1000, 298, TClaim::Refused},  // would reach 300 items
      {0x0003, kToday, 0, 1000, 297, TClaim::Send},
      {0x0009, kToday, 0, 1000, 0, TClaim::Refused},  // no row for day 9
  };
  for (const TCase& c : cases)
    EXPECT_EQ(day_login::CheckClaim(c.State, c.Date, kToday, table, weight, c.Load, c.MaxLoad, c.Held), c.Result)
        << c.State << " load " << c.Load << " held " << c.Held;
}

// Within a byte the order is rotated: cards 1 to 7 take bits 1 to 7 and card 8 takes bit 0. Card 8
// gives byte 7 / 8 = 0 with mask 1, while card 9 gives byte 8 / 8 = 1 with mask 2. Stored data
// depends on this layout, so a plain (N - 1) % 8 shift would misread it.
TEST(CardBits, BitNUsesMaskOneShiftNModEightOfByteNMinusOneDivEight) {
  TCardCollectionState s;
  s.SetCardCollected(8, true);
  EXPECT_EQ(s.Cards[0], 0x01);
  s.SetCardCollected(9, true);
  EXPECT_EQ(s.Cards[1], 0x02);
  s.SetCardCollected(1, true);
  EXPECT_EQ(s.Cards[0], 0x03);
  EXPECT_TRUE(s.IsCardCollected(8));
  EXPECT_TRUE(s.IsCardCollected(9));
  EXPECT_FALSE(s.IsCardCollected(10));
  // Clearing one card must leave its neighbours alone: 0x03 without card 8 is 0x02, which is still
  // card 1.
  s.SetCardCollected(8, false);
  EXPECT_EQ(s.Cards[0], 0x02);
  // Outside 1..6400 nothing is read or written.
  s.SetCardCollected(0, true);
  s.SetCardCollected(6401, true);
  s.SetCardCollected(-5, true);
  EXPECT_FALSE(s.IsCardCollected(0));
  EXPECT_FALSE(s.IsCardCollected(6401));
  // The highest valid card lands in byte 6399 / 8 = 799, the last one that the range 1..6400 can
  // reach.
  s.SetCardCollected(6400, true);
  EXPECT_EQ(s.Cards[799], 0x01);
  s.SetCardSetClaimed(400, true);
  EXPECT_TRUE(s.IsCardSetClaimed(400));
  EXPECT_FALSE(s.IsCardSetClaimed(401));
}

// Fills the first ten card slots with 16101 to 16110 and leaves the rest at their defaults, which
// the rules count as no card; hence the total of 10 in the row text.
TCardSetInfo TenCardSet(uint16_t Number) {
  TCardSetInfo s;
  s.Number = Number;
  s.Name = "set";
  for (size_t k = 0; k < 10; ++k) s.Cards[k] = static_cast<uint16_t>(16101 + k);
  return s;
}

TEST(CardSets, RowsCountTheCollectedCardsOfTheListPosition) {
  TCardCollectionState s;
  const TCardSetInfo set = TenCardSet(2);
  // Each list position owns sixteen bits, counted from position 0, so position 1 starts at bit 17
  // and these four cards are bits 17, 19, 21 and 23.
  for (int32_t j : {1, 3, 5, 7}) s.SetCardCollected(16 * 1 + j, true);  // list position 1
  EXPECT_EQ(cards::SetRowText(s, set, 1), "set                     4/10");
  for (int32_t j = 1; j <= 10; ++j) s.SetCardCollected(16 + j, true);
  // Once every card is in, the row drops both the padding and the count and shows the bare name.
  EXPECT_EQ(cards::SetRowText(s, set, 1), "set");
  // A set without cards counts as completed.
  TCardSetInfo empty;
  // Position 0 has none of its bits set, position 1 is full and the empty set has nothing missing,
  // which makes two.
  EXPECT_EQ(cards::CompletedSets(s, {TenCardSet(1), set, empty}), 2);
}

TEST(CardSets, OnlyTheLeadingMetRequirementsAreGold) {
  std::vector<TCardEffectInfo> effects(3);
  effects[0].Required = 1;
  effects[1].Required = 3;
  effects[2].Required = 2;
  // Counting stops at the first unmet requirement. With two completed sets the row needing 3 ends
  // the run, so the later row needing 2 is not gold although it is met.
  EXPECT_EQ(cards::GoldEffectRows(effects, 2), 1u);
  EXPECT_EQ(cards::GoldEffectRows(effects, 3), 3u);
  EXPECT_EQ(cards::GoldEffectRows(effects, 0), 0u);
}

TEST(CardSets, PutInOffersTheLastPositionAndClaimNeedsEveryCard) {
  TCardCollectionState s;
  TCardSetInfo set = TenCardSet(3);
  // The same card sits in slots 2 and 8, which are positions 3 and 9 counted from 1. The later one
  // is offered.
  set.Cards[2] = 16200;
  set.Cards[8] = 16200;
  int32_t position = 0;
  EXPECT_EQ(cards::CheckPutIn(s, set, 16200, position), cards::TCardCheck::Send);
  EXPECT_EQ(position, 9);
  // The set number goes out low byte first, followed by the position. The explicit length is
  // needed because the text contains a zero byte, where a plain literal would be cut off.
  EXPECT_EQ(cards::PutInRequest(set.Number, 9), std::string("\x0C\x05\x03\x00\x09", 5));
  s.SetCardCollected(cards::SetNumberBit(3, 9), true);
  // Position 3 is still open here, yet the answer is AlreadyIn: the check looks only at the last
  // matching position and does not fall back to an earlier one.
  EXPECT_EQ(cards::CheckPutIn(s, set, 16200, position), cards::TCardCheck::AlreadyIn);
  EXPECT_EQ(cards::CheckPutIn(s, set, 16499, position), cards::TCardCheck::NotInSet);

  EXPECT_EQ(cards::CheckClaim(s, set), cards::TCardCheck::NotComplete);
  for (int32_t j = 1; j <= 10; ++j) s.SetCardCollected(cards::SetNumberBit(3, j), true);
  EXPECT_EQ(cards::CheckClaim(s, set), cards::TCardCheck::Send);
  EXPECT_EQ(cards::ClaimRequest(3), std::string("\x0C\x04\x03\x00", 4));
  s.SetCardSetClaimed(3, true);
  EXPECT_EQ(cards::CheckClaim(s, set), cards::TCardCheck::AlreadyClaimed);

  // Set number 0 or past 400 addresses no bit: refused, never another set's bits.
  for (uint16_t bad : {uint16_t{0}, uint16_t{401}}) {
    set.Number = bad;
    EXPECT_EQ(cards::CheckClaim(s, set), cards::TCardCheck::BadSetNumber);
    // Card 16101 does belong to the set, so the refusal can come only from the set number.
    EXPECT_EQ(cards::CheckPutIn(s, set, 16101, position), cards::TCardCheck::BadSetNumber);
  }
}

TEST(CardFiles, TheSetsAndEffectsFilesReadBackAndRangeErrorsStopTheLoad) {
  std::vector<TCardSetInfo> sets;
  std::string problem;
  ASSERT_TRUE(ReadCardSets(fixtures::BuildCardSetsFile(fixtures::DemoCardSets()), sets, problem));
  ASSERT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].Number, 1);
  EXPECT_EQ(sets[0].Name, "江湖初识");
  EXPECT_EQ(sets[1].Cards[2], 16101);
  EXPECT_EQ(sets[0].RewardMoney, 500);
  EXPECT_EQ(sets[0].RewardCount1, 2);

  struct TCase {
    const char* What;
    void (*Spoil)(fixtures::TCardSetSpec&);
  };
  // Each value lies outside its field's range, such as 65536 for a 16-bit set number or 256 for an
  // 8-bit count.
  const TCase bad[] = {
      {"set number", [](fixtures::TCardSetSpec& s) { s.Number = "65536"; }},
      {"card", [](fixtures::TCardSetSpec& s) { s.Cards[13] = "70000"; }},
      {"count", [](fixtures::TCardSetSpec& s) { s.RewardCount2 = "256"; }},
      {"money", [](fixtures::TCardSetSpec& s) { s.RewardMoney = "-1"; }},
  };
  for (const TCase& c : bad) {
    std::vector<fixtures::TCardSetSpec> specs = fixtures::DemoCardSets();
    // The second record is the spoiled one, so the empty result shows that a good first record is
    // not kept when a later one fails.
    c.Spoil(specs[1]);
    EXPECT_FALSE(ReadCardSets(fixtures::BuildCardSetsFile(specs), sets, problem)) << c.What;
    EXPECT_TRUE(sets.empty()) << c.What;
  }
  // Text that is no number reads 0; a count past the file gives the whole records.
  std::vector<fixtures::TCardSetSpec> specs = fixtures::DemoCardSets();
  specs[0].RewardItem2 = "abc";
  // The file declares nine records but holds two; the load still succeeds with those two.
  ASSERT_TRUE(ReadCardSets(fixtures::BuildCardSetsFile(specs, 9), sets, problem));
  EXPECT_EQ(sets.size(), 2u);
  EXPECT_EQ(sets[0].RewardItem2, 0);
  EXPECT_NE(problem, "");

  const std::vector<TCardEffectInfo> effects =
      ReadCardEffects(fixtures::BuildCardEffectsFile({{5, 6, 5, 0, 0}, {120, 1, 50, 7, 3}}), problem);
  ASSERT_EQ(effects.size(), 2u);
  // The requirement is padded to three columns, and an effect pair of zeros is left out of the
  // row.
  EXPECT_EQ(CardEffectRow(effects[0]), "完成  5套　臂力+5");
  EXPECT_EQ(CardEffectRow(effects[1]), "完成120套　最大精+50、胆识+3");
}

TEST(BonusRules, TheReferrerAccountIsCheckedBeforeItIsSent) {
  using bonus::TReferrer;
  struct TCase {
    const char* Text;
    TReferrer Result;
  };
  // Prefixes are accepted in either case and eight digits must follow. HK00000042 parses to 42,
  // the player's own number, and is refused as Self; only the number is passed in for that
  // comparison, not a prefix.
  const TCase cases[] = {
      {"td12345678", TReferrer::Send}, {"GN12345678", TReferrer::Send},  {"TD1234567", TReferrer::Incomplete},
      {"XX12345678", TReferrer::Wrong}, {"TD1234567a", TReferrer::Wrong}, {"HK00000042", TReferrer::Self},
  };
  for (const TCase& c : cases) {
    uint32_t number = 0;
    EXPECT_EQ(bonus::CheckReferrerAccount(c.Text, 42, number), c.Result) << c.Text;
  }
  uint32_t number = 0;
  bonus::CheckReferrerAccount("td12345678", 42, number);
  EXPECT_EQ(number, 12345678u);  // 4E 61 BC 00 on the wire
}

TEST(BonusRules, RecycleCountsSortedRunsUpToTheCount) {
  const bonus::TPiece a{100, 1, 0}, b{200, 2, 0};
  // Equal pieces are deliberately not adjacent: they must be gathered into one record per kind,
  // here three of a and two of b.
  const std::vector<bonus::TPiece> pieces = {a, b, a, a, b};
  const auto five = bonus::RecycleRecords(pieces, 5);
  ASSERT_EQ(five.size(), 2u);
  EXPECT_EQ(five[0].Piece.Item, 100);
  EXPECT_EQ(five[0].Count, 3);
  EXPECT_EQ(five[1].Piece.Item, 200);
  EXPECT_EQ(five[1].Count, 2);
  const auto four = bonus::RecycleRecords(pieces, 4);
  ASSERT_EQ(four.size(), 2u);
  // The limit counts pieces, not records: four pieces are three of a and one of b, so the second
  // run is cut short.
  EXPECT_EQ(four[1].Count, 1);
  // After the leading # each record takes seven bytes: the item low byte first, three bytes for
  // the other two fields, then a two-byte count. Two records give 1 + 2 * 7 = 15.
  EXPECT_EQ(bonus::RecycleRequest(four), std::string("#\x64\x00\x01\x00\x00\x03\x00\xC8\x00\x02\x00\x00\x01\x00", 15));
  ASSERT_EQ(bonus::RecycleRecords(pieces, 1).size(), 1u);
  EXPECT_EQ(bonus::RecycleRecords(pieces, 1)[0].Count, 1);
  EXPECT_TRUE(bonus::RecycleRecords({}, 3).empty());
}

TEST(BonusRules, TheDiscardTakesAtMostTheCarriedPiecesEachAtItsOwnPoint) {
  TRoleBagSection bag;
  for (int32_t i = 0; i < 12; ++i) bag.Entries[static_cast<size_t>(i)] = {40001, 0, 0, 1, 0, 0};
  bag.Entries[12] = {40001, 0, 0, 1, 19, 0};  // a drop under way
  bag.Used = 13;
  int32_t calls = 0;
  // Thirty pieces are asked for, but only twelve qualify: the thirteenth entry is excluded by its
  // nonzero fifth field. The callback runs once per record, so it must not be called ahead for
  // skipped entries.
  const std::string records = bonus::DiscardRecords(bag, 3, {40001, 0, 0}, 30, [&] {
    ++calls;
    return bonus::TDropPoint{100 + calls, 200};
  });
  EXPECT_EQ(records.size(), 12u * 9u);
  EXPECT_EQ(calls, 12);
  // Records are nine bytes long with the low byte of the first coordinate at offset 5. The values
  // 101 and 102 show that each record got its own point, in call order.
  EXPECT_EQ(static_cast<uint8_t>(records[5]), 101);
  EXPECT_EQ(static_cast<uint8_t>(records[9 + 5]), 102);
}

TEST(BonusRules, TheStackTextKeepsTheCountAndThePrizeRequestsFollowTheMode) {
  std::string name, rest, count;
  // The name ends at the #@# mark, which is dropped. The count is the upper number of the range,
  // while the rest keeps the whole bracket.
  bonus::SplitStackText("铁剑#@#(1..12)", name, rest, count);
  EXPECT_EQ(name, "铁剑");
  EXPECT_EQ(rest, "(1..12)");
  EXPECT_EQ(count, "12");
  EXPECT_EQ(bonus::PrizeSubCode(5), 100);
  EXPECT_EQ(bonus::PrizeSubCode(6), 101);
  EXPECT_EQ(bonus::PrizeSubCode(7), 102);
  // The data byte depends on the mode as well as on the second argument: mode 6 turns 1 into 3,
  // while mode 7 gives 2 for 2.
  EXPECT_EQ(bonus::PrizeDataByte(6, 1), 3);
  EXPECT_EQ(bonus::PrizeDataByte(7, 2), 2);
}

}  // namespace
