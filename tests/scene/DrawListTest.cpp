// The frame's draw list: kept sorted by foot line, then x, whatever the order of
// entry; equal keys placed by the bisection rule; at most 2000 entries, the rest
// dropped without a write past the list; objects being freed leave it.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <random>
#include <utility>
#include <vector>

#include "MapRecorder.h"
#include "engine/LogCapture.h"
#include "scene/MapCtrl.h"

namespace {

using TKeys = std::pair<int32_t, int32_t>;  // (sort y, sort x)

class DrawListTest : public ::testing::Test {
 protected:
  void SetUp() override { wb_MapCtrl = FMap.get(); }
  void TearDown() override { wb_MapCtrl = nullptr; }

  // Enters one component per key pair, its value the pair's position in Keys.
  void Enter(const std::vector<TKeys>& Keys) {
    for (size_t i = 0; i < Keys.size(); ++i)
      FMap->AddDrawOrder(nullptr, static_cast<int32_t>(i), Keys[i].second, Keys[i].first);
  }
  std::vector<TKeys> Listed() const {
    std::vector<TKeys> out;
    for (int32_t i = 0; i < FMap->FDrawCount; ++i)
      out.emplace_back(FMap->FDrawEntries[i].SortY, FMap->FDrawEntries[i].SortX);
    return out;
  }
  std::vector<int32_t> Values() const {
    std::vector<int32_t> out;
    for (int32_t i = 0; i < FMap->FDrawCount; ++i) out.push_back(FMap->FDrawEntries[i].Value);
    return out;
  }

  std::unique_ptr<Twb_MapCtrl> FMap = std::make_unique<Twb_MapCtrl>();
};

TEST_F(DrawListTest, AscendingDescendingAndShuffledKeysEndInSortedOrder) {
  std::vector<TKeys> keys;
  for (int32_t y = 0; y < 40; ++y)
    for (int32_t x = 0; x < 25; ++x) keys.emplace_back(y * 48, x * 48 - 600);  // negative x too
  std::vector<TKeys> sorted = keys;
  std::sort(sorted.begin(), sorted.end());

  std::vector<TKeys> descending(sorted.rbegin(), sorted.rend());
  std::vector<TKeys> shuffled = keys;
  std::mt19937 rng(7);
  std::shuffle(shuffled.begin(), shuffled.end(), rng);
  for (const auto* order : {&sorted, &descending, &shuffled}) {
    FMap->FDrawCount = 0;
    Enter(*order);
    EXPECT_EQ(Listed(), sorted);
  }
}

TEST_F(DrawListTest, EqualKeysGoAfterEntryZeroAndBeforeTheEqualEntriesTheBisectionMeets) {
  // Four entries on one spot: the first stays first, each later one lands at index 1.
  Enter({{100, 10}, {100, 10}, {100, 10}, {100, 10}});
  EXPECT_EQ(Values(), (std::vector<int32_t>{0, 3, 2, 1}));

  // Equal to entry 0 with greater entries behind: index 1, never 0.
  FMap->FDrawCount = 0;
  Enter({{50, 5}, {60, 0}, {70, 0}, {50, 5}});
  EXPECT_EQ(Values(), (std::vector<int32_t>{0, 3, 1, 2}));

  // Equal to the last entry: before it, never after it.
  FMap->FDrawCount = 0;
  Enter({{10, 0}, {20, 0}, {30, 0}, {30, 0}});
  EXPECT_EQ(Values(), (std::vector<int32_t>{0, 1, 3, 2}));

  // Equal to entries in the middle: before the equal entry the bisection meets.
  FMap->FDrawCount = 0;
  Enter({{10, 0}, {20, 0}, {20, 0}, {20, 0}, {30, 0}, {20, 0}});
  EXPECT_EQ(Listed(), (std::vector<TKeys>{{10, 0}, {20, 0}, {20, 0}, {20, 0}, {20, 0}, {30, 0}}));
  EXPECT_EQ(Values(), (std::vector<int32_t>{0, 5, 3, 2, 1, 4}));
}

TEST_F(DrawListTest, OnOneFootLineTheSmallerXFirstAndAnElementAfterEveryObject) {
  TNamedObject a(TMapObjectKind::Man, "a"), b(TMapObjectKind::Npc, "b");
  FMap->AddDrawOrder(nullptr, 9, Twb_MapCtrl::kElementSortX, 300);  // an element on the line
  FMap->AddDrawOrder(&b, 0, 700, 300);
  FMap->AddDrawOrder(&a, 0, 120, 300);
  FMap->AddDrawOrder(nullptr, 1, 0, 299);
  ASSERT_EQ(FMap->FDrawCount, 4);
  EXPECT_EQ(FMap->FDrawEntries[0].Value, 1);
  EXPECT_EQ(FMap->FDrawEntries[1].Object, &a);
  EXPECT_EQ(FMap->FDrawEntries[2].Object, &b);
  EXPECT_EQ(FMap->FDrawEntries[3].Value, 9);
  // Each entry carries its object's kind.
  EXPECT_EQ(FMap->FDrawEntries[1].Kind, TMapObjectKind::Man);
  EXPECT_EQ(FMap->FDrawEntries[2].Kind, TMapObjectKind::Npc);
  EXPECT_EQ(FMap->FDrawEntries[3].Kind, TMapObjectKind::Component);
}

TEST_F(DrawListTest, TheEntryAfterThe2000thIsDroppedAndNothingPastTheListIsWritten) {
  TLogCapture log;
  TNamedObject after(TMapObjectKind::GroundItem, "after");
  std::vector<TKeys> keys(2000);
  for (int32_t i = 0; i < 2000; ++i) keys[static_cast<size_t>(i)] = {i + 10, 0};
  Enter(keys);
  ASSERT_EQ(FMap->FDrawCount, 2000);
  // The 2001st would sort first: it is not entered, and the fields behind the list
  // keep their values.
  FMap->FScrollRequest = 3;
  FMap->AddDrawOrder(&after, 0, 0, 0);
  FMap->AddDrawOrder(nullptr, 4242, 0, 5000);
  EXPECT_EQ(FMap->FDrawCount, 2000);
  EXPECT_EQ(FMap->FDrawEntries[0].SortY, 10);
  EXPECT_EQ(FMap->FDrawEntries[1999].SortY, 2009);
  EXPECT_EQ(FMap->FTopGroundItem, nullptr);
  EXPECT_EQ(FMap->FScrollRequest, 3);
  // Said once, not every frame.
  EXPECT_EQ(std::count_if(log.Lines.begin(), log.Lines.end(),
                          [](const std::string& l) { return l.find("more than 2000 entries") != std::string::npos; }),
            1);
}

TEST_F(DrawListTest, AFreedObjectLeavesTheListAndTheTopGroundItem) {
  auto gone = std::make_unique<TNamedObject>(TMapObjectKind::GroundItem, "gone");
  TNamedObject stays(TMapObjectKind::Man, "stays");
  FMap->AddDrawOrder(gone.get(), 0, 0, 10);
  FMap->AddDrawOrder(&stays, 0, 0, 20);
  FMap->AddDrawOrder(gone.get(), 0, 0, 30);  // entered twice, as a pass may do
  FMap->AddDrawOrder(nullptr, 5, 0, 40);
  FMap->FTopGroundItem = gone.get();
  gone.reset();
  ASSERT_EQ(FMap->FDrawCount, 2);
  EXPECT_EQ(FMap->FDrawEntries[0].Object, &stays);
  EXPECT_EQ(FMap->FDrawEntries[1].Value, 5);
  EXPECT_EQ(FMap->FTopGroundItem, nullptr);
}

}  // namespace
