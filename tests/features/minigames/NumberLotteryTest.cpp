// The number lottery's picks: exact counts, the packs' enumeration order against a
// plain enumeration of every six-number set, the purchase requests' fields and the
// composer thread's picks, complete or stopped.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "features/minigames/NumberLottery.h"

using namespace number_lottery;

namespace {

// Builds Pascal's triangle by addition, as a reference to hold CountCombinations against. n and k
// must stay below 50. For i = 0 the inner loop does not run, so no row before the first is read.
uint64_t LotteryPascal(int n, int k) {
  std::vector<std::vector<uint64_t>> c(50, std::vector<uint64_t>(50, 0));
  for (int i = 0; i < 50; ++i) {
    c[i][0] = 1;
    for (int j = 1; j <= i; ++j) c[i][j] = c[i - 1][j - 1] + c[i - 1][j];
  }
  return c[n][k];
}

// The picks of r numbers out of List in list order: plain nested loops, one per place.
std::vector<std::vector<uint8_t>> PlainPicks(const TNumbers& List, size_t r) {
  std::vector<std::vector<uint8_t>> out;
  std::vector<uint8_t> cur;
  // A lambda cannot name itself, so it is handed in as self. Each level of the recursion fills one
  // place.
  const auto go = [&](auto&& self, size_t from) -> void {
    if (cur.size() == r) return out.push_back(cur);
    for (size_t i = from; i < List.size(); ++i) {
      cur.push_back(List[i]);
      // Starting at i + 1 keeps the positions rising, so no element is used twice and each set
      // comes up once.
      self(self, i + 1);
      cur.pop_back();
    }
  };
  go(go, 0);
  return out;
}

std::vector<std::string> PickTexts(const std::vector<TPick>& picks) {
  std::vector<std::string> out;
  for (const TPick& p : picks) out.push_back(PickText(p));
  return out;
}

// The callback handed to each stores the pick and returns true, which asks for the next one; false
// would end the enumeration.
template <class Each>
std::vector<TPick> CollectPicks(Each&& each) {
  std::vector<TPick> out;
  each([&](const TPick& p) { return out.push_back(p), true; });
  return out;
}

// a and b together may hold six numbers at most, since the copy checks no bound; places left over
// stay 0.
TPick JoinPick(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
  TPick p{};
  std::copy(a.begin(), a.end(), p.begin());
  std::copy(b.begin(), b.end(), p.begin() + static_cast<std::ptrdiff_t>(a.size()));
  return p;
}

}  // namespace

TEST(NumberLottery, CountsAreExactForEveryPackSize) {
  for (int n = 0; n <= 49; ++n)
    for (int k = 0; k <= 6; ++k)
      ASSERT_EQ(CountCombinations(static_cast<uint8_t>(n), static_cast<uint8_t>(k)), k > n ? 0u : LotteryPascal(n, k))
          << n << " " << k;
  EXPECT_EQ(CountCombinations(49, 6), 13'983'816u);
  EXPECT_EQ(CountCombinations(5, 6), 0u);
  // A linked pack gives C(13, 6) = 1716. A smart pack fills the places its preferred numbers
  // leave: 2 of them and 14 others give C(14, 4) = 1001. A group pack multiplies: C(3, 2) x C(5,
  // 4) = 3 x 5 = 15.
  EXPECT_EQ(LinkedCount(13), 1716u);
  EXPECT_EQ(SmartCount(2, 14), 1001u);
  EXPECT_EQ(SmartCount(5, 44), 44u);
  EXPECT_EQ(GroupCount(3, 2, 5), 15u);
  // The money of a full pack passes 32 bits.
  EXPECT_EQ(PicksCost(LinkedCount(49)), 27'967'632'000ull);
}

TEST(NumberLottery, TheLinkedPackSortsAndTakesEverySixInOrder) {
  const std::vector<TPick> seven = CollectPicks([](auto f) { ForEachLinkedPick({1, 2, 3, 5, 7, 8, 9}, f); });
  // Each of the seven picks leaves out one number: the first lacks 9, the second 8, the last 1.
  ASSERT_EQ(seven.size(), 7u);
  EXPECT_EQ(PickText(seven.front()), "01 ,02 ,03 ,05 ,07 ,08");
  EXPECT_EQ(PickText(seven[1]), "01 ,02 ,03 ,05 ,07 ,09");
  EXPECT_EQ(PickText(seven.back()), "02 ,03 ,05 ,07 ,08 ,09");
  EXPECT_EQ(CollectPicks([](auto f) { ForEachLinkedPick({4, 9, 17, 23, 38, 49}, f); }).size(), 1u);
  // Every pick of twelve numbers, in the plain enumeration's order.
  const TNumbers twelve = {2, 5, 9, 11, 14, 20, 27, 31, 33, 40, 45, 48};
  std::vector<TPick> plain;
  for (const auto& p : PlainPicks(twelve, 6)) plain.push_back(JoinPick(p, {}));
  EXPECT_EQ(CollectPicks([&](auto f) { ForEachLinkedPick(twelve, f); }), plain);
  EXPECT_EQ(plain.size(), 924u);
}

TEST(NumberLottery, TheSmartPackPutsThePreferredFirst) {
  const TNumbers preferred = {4, 30};
  const TNumbers available = AvailableNumbers(preferred, {});
  // 49 numbers less the two preferred; filling four places from 47 gives C(47, 4) = 178365 picks.
  ASSERT_EQ(available.size(), 47u);
  const std::vector<TPick> picks = CollectPicks([&](auto f) { ForEachSmartPick(preferred, available, f); });
  ASSERT_EQ(picks.size(), 178'365u);
  EXPECT_EQ(PickText(picks.front()), "04 ,30 ,01 ,02 ,03 ,05");
  EXPECT_EQ(PickText(picks.back()), "04 ,30 ,46 ,47 ,48 ,49");
  const auto plain = PlainPicks(available, 4);
  for (size_t i : {size_t{0}, size_t{1}, size_t{4'711}, size_t{100'000}, picks.size() - 1})
    EXPECT_EQ(picks[i], JoinPick(preferred, plain[i])) << i;
  // Five preferred and nothing excluded: 44 picks, one for each other number.
  const TNumbers five = {3, 9, 21, 33, 47};
  const std::vector<TPick> last = CollectPicks([&](auto f) { ForEachSmartPick(five, AvailableNumbers(five, {}), f); });
  ASSERT_EQ(last.size(), 44u);
  std::set<uint8_t> ends;
  // With five places fixed the sixth is the one that varies; 44 different values prove that no
  // pick repeats.
  for (const TPick& p : last) ends.insert(p[5]);
  EXPECT_EQ(ends.size(), 44u);
}

TEST(NumberLottery, TheGroupPackKeepsEachGroupsOrder) {
  const std::vector<std::string> texts =
      PickTexts(CollectPicks([](auto f) { ForEachGroupPick({12, 3, 40}, 2, {7, 1, 22, 9, 15}, f); }));
  ASSERT_EQ(texts.size(), 15u);
  // Group 2 runs through its five choices for each pair of group 1, so picks 0 to 4 start with 12
  // and 3, 5 to 9 with 12 and 40, and 10 to 14 with 3 and 40.
  EXPECT_EQ(texts[0], "12 ,03 ,07 ,01 ,22 ,09");
  EXPECT_EQ(texts[5], "12 ,40 ,07 ,01 ,22 ,09");
  EXPECT_EQ(texts[14], "03 ,40 ,01 ,22 ,09 ,15");
  // Group 1 of exactly k numbers heads every pick as entered.
  for (const TPick& p : CollectPicks([](auto f) { ForEachGroupPick({40, 3}, 2, {5, 6, 7, 8, 9}, f); })) {
    EXPECT_EQ(p[0], 40);
    EXPECT_EQ(p[1], 3);
  }
  // Neither group is in rising order, so any sorting would show. C(5, 3) x C(7, 3) = 10 x 35 = 350
  // picks are compared.
  const TNumbers g1 = {30, 2, 17, 8, 44}, g2 = {1, 49, 20, 13, 6, 35, 11};
  std::vector<TPick> plain;
  for (const auto& a : PlainPicks(g1, 3))
    for (const auto& b : PlainPicks(g2, 3)) plain.push_back(JoinPick(a, b));
  EXPECT_EQ(CollectPicks([&](auto f) { ForEachGroupPick(g1, 3, g2, f); }), plain);
}

TEST(NumberLottery, RequestFieldsAreZeroFilledToTheirWidth) {
  EXPECT_EQ(OwnPickData({7, 1, 49, 3, 22, 15}), std::string({7, 1, 49, 3, 22, 15}));
  const std::string linked = LinkedPackData({9, 2, 40, 5, 6, 7, 8});
  ASSERT_EQ(linked.size(), 49u);
  // The numbers travel as entered: 9 stays in front of 2.
  EXPECT_EQ(linked.substr(0, 7), std::string({9, 2, 40, 5, 6, 7, 8}));
  EXPECT_EQ(linked.substr(7), std::string(42, '\0'));
  // Five preferred: 44 available numbers in the 48-byte field; one preferred fills it.
  const TNumbers five = {30, 4, 12, 19, 41};
  const std::string smart = SmartPackData(five, AvailableNumbers(five, {}));
  ASSERT_EQ(smart.size(), 53u);
  EXPECT_EQ(smart.substr(0, 5), std::string({30, 4, 12, 19, 41}));
  // The available numbers begin right after the 5-byte preferred field; 1 is the lowest that is
  // not preferred.
  EXPECT_EQ(smart[5], 1);
  EXPECT_EQ(smart.substr(5 + 44), std::string(4, '\0'));
  const std::string one = SmartPackData({25}, AvailableNumbers({25}, {}));
  EXPECT_EQ(one.substr(0, 5), std::string({25, 0, 0, 0, 0}));
  EXPECT_EQ(static_cast<uint8_t>(one.back()), 49);
  EXPECT_EQ(std::count(one.begin() + 5, one.end(), '\0'), 0);
  const std::string group = GroupPackData(2, {12, 3, 40}, {7, 1, 22, 9, 15});
  ASSERT_EQ(group.size(), 98u);
  // Byte 0 is how many numbers a pick takes from group 1 and byte 49 how many from group 2, 6 - 2
  // = 4. Each is followed by a 48-byte field, which makes 98.
  EXPECT_EQ(group[0], 2);
  EXPECT_EQ(group.substr(1, 4), std::string({12, 3, 40, 0}));
  EXPECT_EQ(group[49], 4);
  EXPECT_EQ(group.substr(50, 6), std::string({7, 1, 22, 9, 15, 0}));
}

namespace {

// Joins the batches into one list, so the comparison does not depend on how the composer cut them.
std::vector<TPick> DrainComposer(TB_AddComposeNums& c) {
  std::vector<TPick> out;
  for (TB_AddComposeNums::TBatch& b : c.FQueue.TakeAll()) out.insert(out.end(), b.begin(), b.end());
  return out;
}

}  // namespace

TEST(NumberLottery, TheComposerHandsOverEveryPickInOrder) {
  struct TCase {
    uint8_t Kind, K;
    TNumbers First, Second;
  };
  // The composer's kinds are 2 linked, 3 smart and 4 group, one lower than the kinds ListPicks
  // takes. The packs hold 1716 picks, C(14, 4) = 1001 with 33 numbers excluded, and C(6, 3) x C(8,
  // 3) = 20 x 56 = 1120.
  const TCase cases[] = {{2, 0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {}},
                         {3, 0, {7, 30}, AvailableNumbers({7, 30}, {1, 2, 3, 4, 5, 6, 8, 9, 10, 11, 12, 13, 14, 15, 16,
                                                                    17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29,
                                                                    31, 32, 33, 34, 35})},
                         {4, 3, {30, 2, 17, 8, 44, 19}, {1, 49, 20, 13, 6, 35, 11, 25}}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Kind));
    TB_AddComposeNums composer;
    composer.FKind = c.Kind;
    composer.FFirstNumbers = c.First;
    composer.FSecondNumbers = c.Second;
    composer.FGroup1Count = c.K;
    // The pack's fields are filled in before the thread that works on them is started.
    composer.Start();
    composer.WaitFor();
    ASSERT_TRUE(composer.Finished());
    std::vector<TPick> want;
    const auto keep = [&](const TPick& p) { return want.push_back(p), true; };
    if (c.Kind == 2) ForEachLinkedPick(c.First, keep);
    if (c.Kind == 3) ForEachSmartPick(c.First, c.Second, keep);
    if (c.Kind == 4) ForEachGroupPick(c.First, c.K, c.Second, keep);
    EXPECT_GE(want.size(), 1000u);
    EXPECT_EQ(DrainComposer(composer), want);
  }
}

TEST(NumberLottery, AStoppedComposerEndsWithinAPickAndKeepsItsOrder) {
  TB_AddComposeNums composer;
  composer.FKind = 2;
  // All 49 numbers make 13983816 picks, enough work for the stop to arrive in the middle.
  for (uint8_t n = 1; n <= 49; ++n) composer.FFirstNumbers.push_back(n);
  composer.Start();
  // Some picks arrive; then the stop request ends the enumeration early.
  while (composer.FQueue.Count() < 4) std::this_thread::yield();
  // Terminate asks for the stop; WaitFor then waits until the thread has ended, so the queue no
  // longer grows when it is drained.
  composer.Terminate();
  composer.WaitFor();
  ASSERT_TRUE(composer.Finished());
  const std::vector<TPick> got = DrainComposer(composer);
  ASSERT_LT(got.size(), size_t{13'983'816});
  // Has to hold before the comparison: the callback below stores a pick before it looks at the
  // size, so it cannot produce an empty list.
  ASSERT_FALSE(got.empty());
  std::vector<TPick> want;
  // Returns false once want is as long as got, so the composer's picks are compared with a prefix
  // of the same length.
  ForEachLinkedPick(composer.FFirstNumbers, [&](const TPick& p) { return want.push_back(p), want.size() < got.size(); });
  EXPECT_EQ(got, want);
}
