// The timed effects count down with the scene's drawn frames.
#include <gtest/gtest.h>

#include "engine/effects/EffectManager.h"
#include "platform/Clock.h"
#include "scene/SceneCtrl.h"

namespace {

// Paints a scene by hand on a manual clock to count down an effect in the global manager; TearDown
// detaches both globals before the members are destroyed.
class TimedEffectTest : public ::testing::Test {
 protected:
  TManualClock clock;
  TEffectManager manager;

  void SetUp() override {
    SetClock(&clock);
    wb_EffectManager = &manager;
  }
  void TearDown() override {
    wb_EffectManager = nullptr;
    SetClock(nullptr);
  }
  int32_t Add(int32_t id, int64_t ms) { return manager.Add(id, 0, ms, 0, 0, 0, 0, 0, nullptr); }
  int64_t Remaining(int32_t id) { return manager.FindById(id)->GetState().Remaining; }
};

TEST_F(TimedEffectTest, TheScenesDrawnFramesCountDown) {
  Twb_SceneCtrl scene;
  Add(1, 2500);
  auto frames = [&](int n) {  // 20 ms apart
    for (int i = 0; i < n; ++i) {
      scene.Paint();
      clock.Advance(20);
    }
  };
  frames(99);
  // The first and last paint lie 98 * 20 = 1960 ms apart, yet 2000 ms are gone, so the countdown
  // is not the plain elapsed time.
  EXPECT_EQ(Remaining(1), 500);
  frames(100);
  EXPECT_EQ(manager.FindById(1), nullptr);
}

}  // namespace
