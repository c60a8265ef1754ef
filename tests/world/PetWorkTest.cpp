// The pet figure's growth stage and the length of its work step, by skill level and
// speed, in the special mode, and without skill or speed.
#include <gtest/gtest.h>

#include "engine/util/FrameClock.h"
#include "world/cs_Pet.h"

namespace {

class PetWork : public ::testing::Test {
 protected:
  void SetUp() override { FSaved = wb_NowTime; }
  void TearDown() override { wb_NowTime = FSaved; }
  // The first moment (ms after the start) at which the step counts as done.
  uint32_t DoneAfter(Tcs_Pet& pet) {
    for (uint32_t ms = 0; ms < 400000; ms += 100) {
      wb_NowTime = 1'000'000 + ms;
      if (pet.WorkStepDone(1'000'000)) return ms;
    }
    return 0;
  }
  uint32_t FSaved = 0;
};

TEST_F(PetWork, GrowthStages) {
  const struct {
    int32_t Growth;
    int Stage;
  } cases[] = {{0, 0}, {9999, 0}, {10000, 1}, {39999, 1}, {40000, 4}, {79999, 4}, {80000, 3}, {100000, 2}, {-5, 0}};
  Tcs_Pet pet;
  for (const auto& c : cases) {
    pet.FGrowth = c.Growth;
    EXPECT_EQ(pet.GetGrowthStage(), c.Stage) << c.Growth;
  }
}

TEST_F(PetWork, StepLengthBySkillLevelAndSpeed) {
  const struct {
    int Flag;          // 1..6, 0 none
    int32_t SkillExp;  // of that skill
    uint8_t Speed;
    uint32_t DoneAfterMs;  // just past t x 1000 + 2000
  } cases[] = {
      {1, 0, 100, 27100},      // L 100: t 25
      {3, 15, 90, 27100},      // level 10 + 90
      {2, 0, 200, 14100},      // 12.5 rounds to 12
      {2, 0, 40, 64100},       // 62.5 rounds to 62
      {6, 1050, 250, 12100},   // 7 is raised to 10
      {1, 0, 9, 280100},       // 277.8 rounds to 278
      {1, 0, 1, 280100},       // 2500 is lowered to 278
      {1, 0, 0, 280100},       // neither skill nor speed: the slowest step
      {0, 0, 200, 12100},      // no skill works: 10
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Flag * 1000 + c.Speed);
    Tcs_Pet pet;
    pet.FSpeed = c.Speed;
    if (c.Flag) {
      pet.FSkillFlags[static_cast<size_t>(c.Flag - 1)] = 1;
      pet.FSkillExp[static_cast<size_t>(c.Flag - 1)] = c.SkillExp;
    }
    EXPECT_EQ(DoneAfter(pet), c.DoneAfterMs);
  }
}

TEST_F(PetWork, TheFirstSkillFlagDecidesAndTimeAlreadyDoneCounts) {
  Tcs_Pet pet;
  pet.FSpeed = 100;
  pet.FSkillFlags[1] = pet.FSkillFlags[4] = 1;
  pet.FSkillExp[4] = 1050;  // would give L 200
  EXPECT_EQ(DoneAfter(pet), 27100u);
  pet.FElapsedOffset = 7000;
  EXPECT_EQ(DoneAfter(pet), 20100u);
  pet.FElapsedOffset = 27001;
  EXPECT_EQ(DoneAfter(pet), 0u);  // done at once
}

TEST_F(PetWork, TheSpecialModeStepsOnlyWhileActiveAndRestartsTheWatch) {
  Tcs_Pet pet;
  pet.FTabKind = 1;
  wb_NowTime = 2'000'000;
  EXPECT_FALSE(pet.WorkStepDone(1'000'000));
  pet.FStepActive = 1;
  EXPECT_EQ(DoneAfter(pet), 22100u);
  pet.FStepWatchFlag = 1;
  pet.FStepWatch.FArmed = 1;
  wb_NowTime = 1'000'000 + 22001;
  EXPECT_TRUE(pet.WorkStepDone(1'000'000));
  EXPECT_EQ(pet.FStepWatchFlag, 0);
  EXPECT_EQ(pet.FStepWatch.FArmed, 0);  // the reference was taken
}

}  // namespace
