// Particle fireworks on a manual clock: the launch plan of a burst, the explosion
// height, the rings, the particle cap and the sparks' end.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/util/FrameClock.h"
#include "platform/Random.h"
#include "scene/ParticleSystem.h"

namespace {

using TParticle = TParticleSystem::TParticle;

class Particles : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_NowTime = 1'000'000;
    SetRandSeed(7);
  }
  std::vector<const TParticle*> List() const {
    std::vector<const TParticle*> out;
    for (const TParticle* p = FSystem.FFirst; p; p = p->Next) out.push_back(p);
    return out;
  }
  int CountState(uint16_t State) const {
    int n = 0;
    for (const TParticle* p : List()) n += p->State == State;
    return n;
  }
  // Frames of 20 ms until Ms have passed.
  void Run(uint32_t Ms) {
    for (uint32_t t = 0; t < Ms; t += 20) {
      wb_NowTime += 20;
      FSystem.Update();
    }
  }
  TParticleSystem FSystem;
};

TEST_F(Particles, ABurstPlansItsRocketsTwoSecondsApart) {
  FSystem.Burst(400, 300, 0, 7);
  const auto list = List();
  ASSERT_EQ(list.size(), 7u);
  EXPECT_EQ(FSystem.FCount, 7);
  const uint16_t colours[7] = {2, 3, 4, 5, 1, 2, 3}, speeds[7] = {2, 3, 4, 1, 2, 3, 4};
  for (size_t k = 0; k < 7; ++k) {
    EXPECT_EQ(list[k]->State, 7);
    EXPECT_EQ(list[k]->Param, colours[k]) << k;
    EXPECT_EQ(list[k]->Speed, speeds[k]) << k;
    EXPECT_FLOAT_EQ(list[k]->Time0, 100'000.0f + 200.0f * static_cast<float>(k)) << k;
    EXPECT_FLOAT_EQ(list[k]->Height, -250);
    // Inside the 400 x 150 area around the ground point (400, 600).
    EXPECT_GE(list[k]->Origin.X, 200);
    EXPECT_LT(list[k]->Origin.X, 600 + 10);
    EXPECT_GE(list[k]->Origin.Y, 600 - 75);
    EXPECT_LT(list[k]->Origin.Y, 600 + 75 + 10);
  }
  EXPECT_EQ(FSystem.FLast, list.back());
}

TEST_F(Particles, ARocketExplodesAQuarterSecondAfterLaunch216PixelsUp) {
  FSystem.AddRocket(3, 2, {100, 200, 0}, TParticleSystem::GetTime() - 1, -250);
  wb_NowTime += 20;
  FSystem.Update();
  ASSERT_EQ(CountState(5), 1);
  // Rising: 250 units take 250 ms.
  Run(240);
  EXPECT_EQ(CountState(5), 1);
  Run(40);
  ASSERT_EQ(CountState(6), 1);
  const TParticle* flash = FSystem.FFirst;
  EXPECT_EQ(flash->State, 6);
  const TParticleSystem::TVec screen = TParticleSystem::ProjectToScreen(flash->Pos);
  EXPECT_NEAR(200 / 2.0 - screen.Y, 216.5, 0.01);
  // The first ring follows the flash in the list, colour and speed class of the rocket.
  EXPECT_EQ(CountState(2), 50);
  for (const TParticle* p : List())
    if (p->State == 2) {
      EXPECT_EQ(p->Colour, 3);
      EXPECT_LE(p->Param, 12);
    }
}

TEST_F(Particles, AFlashRingsForFourSecondsAndSparksBurnOutWithinTwo) {
  FSystem.AddRocket(1, 4, {0, 0, 0}, TParticleSystem::GetTime() - 1, -250);
  Run(300);
  ASSERT_EQ(CountState(6), 1);
  int peak = 0;
  for (int i = 0; i < 300 && CountState(6) == 1; ++i) {
    Run(20);
    peak = std::max(peak, FSystem.FCount);
  }
  EXPECT_EQ(CountState(6), 0);
  // About 20 rings over four seconds; sparks live at most two seconds, so no more
  // than about half of them are ever alive at once.
  EXPECT_GT(peak, 10 * 50);
  EXPECT_LT(peak, 13 * 50);
  Run(2100);
  EXPECT_EQ(FSystem.FCount, 0);
  EXPECT_EQ(FSystem.FFirst, nullptr);
  EXPECT_EQ(FSystem.FLast, nullptr);
}

TEST_F(Particles, AtTheCapNoRocketIsAddedButAFlashStillAddsOneSparkPerRing) {
  FSystem.AddRocket(2, 1, {0, 0, 0}, TParticleSystem::GetTime() - 1, -250);
  wb_NowTime += 20;
  FSystem.Update();
  // Rockets waiting far in the future fill the list up to the cap.
  while (FSystem.FCount < TParticleSystem::kMaxCount)
    FSystem.AddRocket(1, 1, {0, 0, 0}, TParticleSystem::GetTime() + 1e6f, -250);
  FSystem.Burst(0, 0, 1, 7);
  EXPECT_EQ(FSystem.FCount, 5000);
  Run(300);
  EXPECT_EQ(CountState(6), 1);
  EXPECT_EQ(CountState(1), 1);
  EXPECT_EQ(FSystem.FCount, 5001);
  Run(240);
  EXPECT_EQ(CountState(1), 2);
}

TEST_F(Particles, ASparkFliesOutFromItsStartAndFallsUnderGravity) {
  FSystem.AddRocket(1, 1, {0, 0, 0}, TParticleSystem::GetTime() - 1, -250);
  Run(300);
  Run(500);
  const float now = TParticleSystem::GetTime();
  int checked = 0;
  for (const TParticle* p : List()) {
    if (p->State != 1) continue;
    const float dt = now - p->Time0;
    EXPECT_FLOAT_EQ(p->Velocity.Z, -0.5f);
    EXPECT_NEAR(std::hypot(p->Velocity.X, p->Velocity.Y), 0.5f, 1e-4);
    EXPECT_NEAR(p->Pos.Z, -250 - 0.5f * dt + 0.004f * dt * dt, 1e-2);
    EXPECT_NEAR(p->Pos.X, p->Origin.X + p->Velocity.X * dt, 1e-3);
    EXPECT_NEAR(p->Life, dt / 10, 1e-3);
    ++checked;
  }
  EXPECT_GT(checked, 100);
}

TEST_F(Particles, ClearEmptiesTheList) {
  FSystem.Burst(10, 10, 0, 5);
  FSystem.Clear();
  EXPECT_EQ(FSystem.FCount, 0);
  EXPECT_EQ(FSystem.FFirst, nullptr);
  FSystem.Burst(10, 10, 0, 2);
  EXPECT_EQ(List().size(), 2u);
}

}  // namespace
