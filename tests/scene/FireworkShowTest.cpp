// The map view's firework show on a manual clock with a seeded generator: the
// groups a launch makes, their ageing and expiry, the show's end, the two launch
// patterns and the wave count.
#include <gtest/gtest.h>

#include "engine/util/FrameClock.h"
#include "platform/Random.h"
#include "scene/MapCtrl.h"

namespace {

class FireworkShow : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_NowTime = 500'000;
    SetRandSeed(11);
    view = std::make_unique<Twb_MapCtrl>();
    view->FViewX = 1000;
    view->FViewY = 2000;
  }
  TFireworkShow& show() { return view->FFireworks; }
  int LiveGroups() {
    int n = 0;
    for (const TFireworkGroup& g : show().Groups) n += g.Kind != 0;
    return n;
  }
  std::unique_ptr<Twb_MapCtrl> view;
};

TEST_F(FireworkShow, ALaunchMakesTheSparksOfItsKindWithTheSpreadOfItsSize) {
  const struct {
    int Kind, Size;
    uint16_t Sparks;
    int8_t Spread;
  } cases[] = {{1, 1, 30, 10}, {2, 2, 30, 20}, {3, 3, 30, 5}, {4, 4, 40, 1}, {5, 5, 30, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Kind);
    SetUp();
    view->AddFireworks(530, 380, c.Kind, c.Size);
    const TFireworkGroup& g = show().Groups[0];
    EXPECT_EQ(g.Kind, c.Kind);
    EXPECT_EQ(g.SparkCount, c.Sparks);
    ASSERT_EQ(g.Sparks.size(), c.Sparks);
    EXPECT_EQ(g.Spread, c.Spread);
    EXPECT_EQ(g.Fixed, 5);
    EXPECT_EQ(show().Counters[0], 1);
    for (const auto& s : g.Sparks) {
      // At the map point under the screen point.
      EXPECT_GE(s->FCentreX, 1530);
      EXPECT_LT(s->FCentreX, 1532);
      EXPECT_GE(s->FCentreY, 2380);
      EXPECT_LT(s->FCentreY, 2390);
      // The group's spread on the direction value, ten lower for a moving mode.
      TOzm_Fire plain(static_cast<uint8_t>(c.Kind), 0, 0, static_cast<uint8_t>(c.Size));
      const int low = plain.FLift - (s->FMode ? 10 : 0);
      EXPECT_GE(s->FLift, low);
      EXPECT_LT(s->FLift, low + c.Spread);
      EXPECT_GE(s->FSpeed, s->FSpeedAdd);
    }
  }
}

TEST_F(FireworkShow, KindsAndSizesOutsideOneToFiveLaunchNothing) {
  for (auto [kind, size] : {std::pair{0, 1}, std::pair{6, 1}, std::pair{1, 0}, std::pair{1, 6}, std::pair{-1, 3}}) {
    view->AddFireworks(0, 0, kind, size);
    EXPECT_EQ(LiveGroups(), 0) << kind << " " << size;
  }
}

TEST_F(FireworkShow, WithAllHundredGroupsLiveALaunchDoesNothing) {
  for (int i = 0; i < 100; ++i) view->AddFireworks(i, 0, 1 + i % 5, 1);
  ASSERT_EQ(LiveGroups(), 100);
  const int16_t before = show().Counters[99];
  view->AddFireworks(0, 0, 4, 4);
  EXPECT_EQ(LiveGroups(), 100);
  EXPECT_EQ(show().Groups[0].Kind, 1);
  EXPECT_EQ(show().Counters[99], before);
}

TEST_F(FireworkShow, WaveSeventyWithoutAGroupEndsAtTheNextTick) {
  show().Start(70, 0);
  // The tick's follow step ages the groups at its end.
  view->FollowPoint(100, 100);
  EXPECT_EQ(show().On, 0);
  EXPECT_EQ(LiveGroups(), 0);
  // The overlay pass launches nothing once the show is off.
  view->RunFireworkShow();
  EXPECT_EQ(LiveGroups(), 0);
}

TEST_F(FireworkShow, BeforeTheFirstWaveGroupsStayAtTheirFirstAge) {
  show().Start(0, 0);
  view->AddFireworks(100, 100, 5, 2);
  for (int i = 0; i < 5; ++i) view->StepFireworks();
  EXPECT_EQ(show().Counters[0], 1);
  EXPECT_EQ(show().On, 1);
  show().WaveCount = 1;
  view->StepFireworks();
  EXPECT_EQ(show().Counters[0], 2);
}

TEST_F(FireworkShow, AGroupExpiresAtAgeHundredAndTheLastOneEndsTheShow) {
  show().Start(1000, 0);
  view->AddFireworks(100, 100, 3, 3);
  for (int i = 0; i < 99; ++i) view->StepFireworks();
  EXPECT_EQ(show().Counters[0], 100);
  EXPECT_EQ(show().Groups[0].Kind, 3);
  EXPECT_EQ(show().On, 1);
  // Freed at the next step, which still counts it as alive.
  view->StepFireworks();
  EXPECT_EQ(show().Counters[0], 0);
  EXPECT_EQ(show().Groups[0].Kind, 0);
  EXPECT_TRUE(show().Groups[0].Sparks.empty());
  EXPECT_EQ(show().On, 1);
  view->StepFireworks();
  EXPECT_EQ(show().On, 0);
}

TEST_F(FireworkShow, StyledWavesLaunchByTheWaveCount) {
  const struct {
    uint8_t Style;
    int16_t Wave;
    uint8_t Kind;
    int32_t X, Y;
  } cases[] = {{2, 13, 5, 530, 380}, {2, 10, 4, 100, 100}, {1, 11, 2, 600, 250}, {1, 14, 3, 350, 300},
               {3, 12, 1, 300, 150}, {3, 18, 4, 530, 380}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.Style} << "/" << c.Wave);
    SetUp();
    show().WaveCount = c.Wave;
    view->LaunchStyledWave(c.Style);
    const TFireworkGroup& g = show().Groups[0];
    EXPECT_EQ(g.Kind, c.Kind);
    EXPECT_EQ(g.Spread, 20);  // size class 2
    EXPECT_EQ(g.Sparks.front()->FCentreX / 2, (1000 + c.X) / 2);
    EXPECT_EQ((g.Sparks.front()->FCentreY - 2000 - c.Y) / 10, 0);
  }
}

TEST_F(FireworkShow, TheStandardWaveOpensWithItsOpeningShot) {
  show().OpeningPending = 1;
  show().WaveCount = 3;
  view->LaunchShowWave();
  EXPECT_EQ(show().OpeningPending, 0);
  EXPECT_EQ(show().Groups[0].Kind, 5);
  EXPECT_EQ(show().Groups[0].Spread, 20);
  EXPECT_LT(show().Groups[0].Sparks.front()->FCentreX, 1102);  // at (100, 100)
  // Then the kind follows the wave count: 0 gives 5, 1 gives 2, 2 gives 3, 3 gives 1, 4 gives 4.
  const uint8_t kinds[5] = {5, 2, 3, 1, 4};
  for (int16_t wave = 0; wave < 5; ++wave) {
    show().WaveCount = wave;
    view->LaunchShowWave();
    EXPECT_EQ(show().Groups[static_cast<size_t>(wave) + 1].Kind, kinds[wave]);
  }
  EXPECT_EQ(show().Groups[1].Spread, 20);  // wave 0 is always size class 2
}

TEST_F(FireworkShow, TheWaveCountAdvancesAfterThreeHundredMillisecondsAndStopsLaunchingAtSeventyFive) {
  show().Start(0, 2);
  show().LastWaveTime = wb_NowTime;
  view->RunFireworkShow();
  EXPECT_EQ(LiveGroups(), 1);
  EXPECT_EQ(show().WaveCount, 0);
  wb_NowTime += 300;
  view->RunFireworkShow();
  EXPECT_EQ(show().WaveCount, 0);
  wb_NowTime += 1;
  view->RunFireworkShow();
  EXPECT_EQ(show().WaveCount, 1);
  EXPECT_EQ(LiveGroups(), 3);
  show().WaveCount = 75;
  view->RunFireworkShow();
  EXPECT_EQ(LiveGroups(), 3);
  // The groups run out and the show ends by itself.
  for (int i = 0; i < 101 && show().On; ++i) view->StepFireworks();
  EXPECT_EQ(show().On, 0);
  EXPECT_EQ(LiveGroups(), 0);
}

}  // namespace
