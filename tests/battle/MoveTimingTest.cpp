// The battle moves' durations at several frame rates and slow factors, the self-made
// arts' frames, and the firearm moves' power and aura needs at their boundaries.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>

#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "battle/MoveTiming.h"
#include "items/FirearmSlot.h"
#include "world/Role.h"

namespace {

// Checks the timing and cost rules of the battle moves by calling the free functions with table
// rows placed on both sides of each limit. The functions take part of their input from globals:
// the noted frame rate, wb_Role1, wb_DZ_Fight and wb_KFManager. SetUp notes 49 frames a second,
// which makes the frame time T 20 ms, and tests without a rate of their own count on that. The
// fight is not installed by SetUp, so a test that needs one sets wb_DZ_Fight itself and can also
// check the answer without a battle.
struct MoveTiming : testing::Test {
  Twb_Role role;
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  void SetUp() override {
    wb_Role1 = &role;
    NoteFrameRate(49);
  }
  void TearDown() override {
    wb_Role1 = nullptr;
    wb_DZ_Fight = nullptr;
    NoteFrameRate(0);
  }
};

TEST_F(MoveTiming, DurationsByFrameRateAndSlowFactor) {
  struct Case {
    int32_t fps, code, slow, ms;
  };
  // T fits 1000 / (fps + 1) in whole numbers: 20 at 49, 9 at 100 and 1000 at 0. In the 100601 rows
  // a slow factor of 10 adds 5 ms to ten of the frames and 30 ms to the other nine.
  const Case cases[] = {
      {49, 100601, 10, 700},  // T 20: 10 x 25 + 9 x 50
      {49, 100601, 0, 380},   // 10 x 20 + 9 x 20
      {100, 100601, 10, 491},  // T 9: 10 x 14 + 9 x 39
      {0, 100601, 10, 19320},  // T 1000
      {0, 100702, 200, 65500},  // capped
      {49, 110807, 10, 0},     // frames 0, pace 40: not the unlisted default
      {49, 123456, 10, 300},   // unlisted
      {0, 123456, 0, 300},
      {49, 397401, 10, 300},   // a fixed-length skill
      {49, 401501, 0, 300},
      {49, 550003, 0, 400},    // a firearm move: 20 frames at T
      {100, 552203, 0, 180},
      {49, 550603, 0, 300},    // 5506 has no frames
  };
  for (const Case& c : cases) {
    // The rate is global, so it is noted again for every row before the duration is asked.
    NoteFrameRate(c.fps);
    EXPECT_EQ(GetMoveDuration(c.code, c.slow), c.ms) << c.code << " at " << c.fps << " fps, slow " << c.slow;
  }
}

TEST_F(MoveTiming, SelfMadeArtsCountTheirSteps) {
  TSC_KFManager kf;
  TSC_KFManager* saved = wb_KFManager;
  wb_KFManager = &kf;
  // The expected counts fit 12 frames for a value above 80 and 6 for any other, zero included: 80,
  // 10, 0 and 81 give 6 + 6 + 6 + 12 = 30.
  kf.SelfMadeArts = {{12001, {81, 90, 100, 255}}, {12002, {80, 10, 0, 81}}, {12001, {0, 0, 0, 0}}};
  EXPECT_EQ(GetSelfMadeArtFrames(12001), 48);  // the first record of the id counts
  EXPECT_EQ(GetSelfMadeArtFrames(12002), 30);
  EXPECT_EQ(GetSelfMadeArtFrames(12003), 0);
  // At 25 frames and more the slow factor adds nothing.
  EXPECT_EQ(GetMoveDuration(1200101, 10), 48 * 20);
  kf.SelfMadeArts = {{12002, {10, 10, 10, 10}}};  // 24 frames: slowed
  EXPECT_EQ(GetMoveDuration(1200201, 10), 24 * (20 + 30));
  // An unknown self-made art lasts 0 ms, not the 300 ms of an unlisted code.
  EXPECT_EQ(GetMoveDuration(1200301, 10), 0);
  // TearDown does not reset this global, and kf is a local that ends with the test.
  wb_KFManager = saved;
}

TEST_F(MoveTiming, LightStepFactorAtItsBounds) {
  // Each band is tried at its edges where both are listed, for example 20 and 39 for factor 9.
  // Past 600 the factor jumps from 0 back to 10.
  const std::pair<uint16_t, int32_t> cases[] = {{19, 10}, {20, 9}, {39, 9}, {40, 8}, {60, 6}, {80, 4}, {99, 4},
                                                 {100, 2}, {299, 2}, {300, 0}, {600, 0}, {601, 10}, {0, 10}};
  for (const auto& [value, factor] : cases) EXPECT_EQ(GetLightStepFactor(value), factor) << value;
}

TEST_F(MoveTiming, UnscaledMovesAndTheBattleFlag) {
  EXPECT_TRUE(IsUnscaledMove(550001));
  EXPECT_TRUE(IsUnscaledMove(152601));
  EXPECT_FALSE(IsUnscaledMove(100601));
  EXPECT_FALSE(RoleKnowsArt3004());
  // The art goes into a later slot, so a lookup that stopped at the first one would miss it.
  role.FArts[7].ArtNo = 3004;
  EXPECT_TRUE(RoleKnowsArt3004());
  role.FBattleEntryMark1 = 1;
  EXPECT_FALSE(IsRoleBattleFlagSet());  // no battle
  wb_DZ_Fight = &fight;
  EXPECT_TRUE(IsRoleBattleFlagSet());
  fight.FBattleKind = 11;
  EXPECT_FALSE(IsRoleBattleFlagSet());
}

TEST_F(MoveTiming, FirearmMoveNeeds) {
  wb_DZ_Fight = &fight;
  struct Case {
    int32_t art, level, power, aura;
    bool meridians;
    int16_t status;
    const char* text;
  };
  // Needs grow from level 150 by 1 power and 80 aura a level: 5500 at 200 needs 200 + 50 = 250 and
  // 2000 + 50 x 80 = 6000. The rows with open meridians fit a level held at 250 and 200 less
  // power: at 300, 200 + 100 - 200 = 100 power and 2000 + 100 x 80 = 10000 aura. When both fall
  // short, the aura text is the one left.
  const Case cases[] = {
      {5500, 100, 200, 2000, false, 0, ""},          // counts as level 150
      {5500, 100, 199, 2000, false, 0, "内力不足"},
      {5500, 100, 200, 1999, false, 0, "煞气不足"},
      {5500, 200, 250, 6000, false, 0, ""},
      {5500, 200, 249, 5999, false, 0, "煞气不足"},  // both short
      {5500, 200, 262, 6000, false, 1, ""},          // the status rise: 250 + 12
      {5500, 200, 261, 6000, false, 1, "内力不足"},
      {5500, 300, 100, 10000, true, 0, ""},
      {5500, 300, 99, 10000, true, 0, "内力不足"},
      {5508, 251, 75, 10999, true, 0, "煞气不足"},
      {5506, 500, 0, 0, false, 0, "等级不符"},
      {5506, 600, 0, 0, false, 0, ""},
      {5506, 500, 0, 0, true, 0, ""},
      {1006, 500, 0, 0, true, 0, ""},
      {5500, 0, 1000, 100000, false, 0, "等级不符"},
  };
  for (const Case& c : cases) {
    fight.FPlayers[0].InnerPower = c.power;
    role.FEvilAura = c.aura;
    role.FMeridiansOpen = c.meridians ? 1 : 0;
    role.FStatus[0] = c.status;
    // The text starts filled, so an empty result shows that the check clears it when the move is
    // allowed.
    std::string text = "stale";
    CheckFirearmMove(c.art, c.level, text);
    EXPECT_EQ(text, c.text) << c.art << " at " << c.level;
  }
  wb_DZ_Fight = nullptr;
  std::string text = "stale";
  CheckFirearmMove(5500, 200, text);
  EXPECT_EQ(text, "");  // allowed without a battle
}

TEST_F(MoveTiming, FirearmCostsAndClasses) {
  const TFirearmCosts c = GetFirearmCosts(5508);
  EXPECT_EQ((std::array<int32_t, 5>{c.MinLevel, c.BasePower, c.PowerPerLevel, c.BaseAura, c.AuraPerLevel}),
            (std::array<int32_t, 5>{150, 175, 1, 3000, 80}));
  EXPECT_EQ(GetFirearmCosts(5515).MinLevel, 600);
  // For art 1006 the class is left as it was, so a caller has to set a starting value first.
  uint8_t cls = 77;
  GetFirearmClass(cls, 1006);
  EXPECT_EQ(cls, 77);
  GetFirearmClass(cls, 5522);
  EXPECT_EQ(cls, 1);
}

}  // namespace
