// The periodic recovery step: the needs, the pools' rise toward their maxima with the
// sect bonus and the halving status, and the harmful statuses' drains.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "EquipWorld.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

class RoleRecovery : public EquipWorld {
 protected:
  void SetUp() override {
    EquipWorld::SetUp();
    Fill();
  }
  void Fill() {
    role.FEssenceMax = 100;
    role.FVitalityMax = 1000;
    role.FSpiritMax = 50;
    role.FInnerForceMax = 30;
    role.FSatiety = 50;
    role.FHydration = 50;
  }
  struct TPools {
    int Essence, Vitality, Spirit, Inner;
    bool operator==(const TPools&) const = default;
  };
  TPools Pools() const { return {role.FEssence, role.FVitality, role.FSpirit, role.FInnerForce}; }
};

struct TRecoverCase {
  const char* Name;
  std::function<void(Twb_Role&)> Arrange;
  int Essence, Vitality, Spirit, Inner;
};

TEST_F(RoleRecovery, PoolsRiseByTheirRulesFromEmpty) {
  const std::vector<TRecoverCase> cases = {
      {"plain", nullptr, 30, 300, 15, 9},
      {"status 7 halves all but inner force", [](Twb_Role& r) { r.FStatus[7] = 1; }, 15, 150, 7, 9},
      {"satiety 0", [](Twb_Role& r) { r.FSatiety = 0; }, 0, 0, 0, 0},
      {"hydration 0", [](Twb_Role& r) { r.FHydration = 0; }, 0, 0, 0, 0},
      {"status 3 forbids", [](Twb_Role& r) { r.FStatus[3] = 1; }, 0, 0, 0, 0},
      {"status 4 stops inner force only", [](Twb_Role& r) { r.FStatus[4] = 1; }, 30, 300, 15, 0},
      {"missing amount caps", [](Twb_Role& r) { r.FEssence = 95; r.FInnerForce = 29; }, 100, 300, 15, 30},
  };
  for (const TRecoverCase& c : cases) {
    SCOPED_TRACE(c.Name);
    Fill();
    role.FEssence = 0;
    role.FVitality = 0;
    role.FSpirit = 0;
    role.FInnerForce = 0;
    role.FStatus = {};
    if (c.Arrange) c.Arrange(role);
    role.RecoverTick();
    EXPECT_EQ(Pools(), (TPools{c.Essence, c.Vitality, c.Spirit, c.Inner}));
  }
}

struct TSectCase {
  uint16_t Sect;
  int Essence, Vitality, Spirit, Inner;
};

TEST_F(RoleRecovery, TheSectSkillHelpsItsOwnPoolRoundingToTheNearest) {
  // Maxima 25 (x 3 x 1.06 = 79.5, which rounds to 80), 25, 25 and 2 (at least 1).
  const std::vector<TSectCase> cases = {
      {1, 7, 7, 7, 1},
      {26, 8, 7, 8, 1},
      {12, 7, 8, 7, 1},
      {23, 7, 7, 7, 1},
  };
  for (const TSectCase& c : cases) {
    SCOPED_TRACE(c.Sect);
    SetSect(c.Sect);
    role.FSectSkill = 60;
    role.FEssenceMax = 25;
    role.FVitalityMax = 25;
    role.FSpiritMax = 25;
    role.FInnerForceMax = 2;
    role.FEssence = role.FSpirit = 0;
    role.FVitality = role.FInnerForce = 0;
    role.RecoverTick();
    EXPECT_EQ(Pools(), (TPools{c.Essence, c.Vitality, c.Spirit, c.Inner}));
  }
  SetSect(26);
  role.FSectSkill = 9;  // below 10: no bonus
  role.FEssence = 0;
  role.RecoverTick();
  EXPECT_EQ(role.FEssence, 7);
}

TEST_F(RoleRecovery, DrainsApplyEvenWhenNothingRecovers) {
  role.FSatiety = 0;
  role.FVitality = 500;
  role.FStatus[2] = 1;
  role.RecoverTick();
  EXPECT_EQ(role.FVitality, 400);
  role.FStatus = {};
  role.FStatus[14] = 1;  // poison level with no amount: still 1
  role.RecoverTick();
  EXPECT_EQ(role.FVitality, 399);
  role.FStatus[13] = -50;
  role.FStatus[14] = 3;
  role.FBasicSkills[8].Level = 20;
  role.FConstitution = 16;  // 150 / (2 + 1 + 2)
  role.RecoverTick();
  EXPECT_EQ(role.FVitality, 369);
  role.FStatus = {};
  role.FStatus[11] = 500;  // never below 0
  role.RecoverTick();
  EXPECT_EQ(role.FVitality, 0);
}

TEST_F(RoleRecovery, NeedsFallUnlessExemptOrLocked) {
  role.FCombatExp = 200;
  role.RecoverTick();
  EXPECT_EQ(role.FSatiety, 46);
  EXPECT_EQ(role.FHydration, 46);
  Twix_HighLevelSkill adv;
  adv.FNeedLock1 = 1;
  SessionValue(&TWorldState::wb_HighLevelSkill) = &adv;
  role.RecoverTick();
  SessionValue(&TWorldState::wb_HighLevelSkill) = nullptr;
  EXPECT_EQ(role.FSatiety, 46);
  EXPECT_EQ(role.FHydration, 42);
  role.FNeedFlag1 = 1;
  role.RecoverTick();
  EXPECT_EQ(role.FHydration, 100);
  EXPECT_EQ(role.FSatiety, 42);
  role.FNeedFlag2 = 1;
  role.FValue51 = 7;
  role.RecoverTick();
  EXPECT_EQ(role.FSatiety, 100);
  EXPECT_EQ(role.FValue51, 0);
}

TEST_F(RoleRecovery, TheComaWearsOff) {
  role.FStatus[9] = 30;
  role.RecoverTick();
  EXPECT_EQ(role.FStatus[9], 10);
  role.RecoverTick();
  EXPECT_EQ(role.FStatus[9], 0);
}

}  // namespace
