// The learning rules of the martial-art items: the inner-art manuals in their two
// stages, the art scrolls, the secret manuals' grades and the prerequisite arts of the
// firearm grades, each at the boundary where it starts to refuse.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "hud/ControlForm.h"
#include "items/ItemUseChecks.h"
#include "items/LearningRules.h"
#include "support/LentItemRecords.h"
#include "world/Player.h"
#include "WorldStageFixture.h"

namespace {

// The tests put wb_Role1 into a known state with the helpers below and then ask the rule functions
// directly, without any server message. A refusal comes back as a text or as grade 0, and most
// cases move a single value one step past its limit.
struct LearningRules : WorldStage {
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  // This reference is bound to the object above it, so fightBlock must stay declared first:
  // members are initialised in the order of their declaration.
  TDZ_Fight& fight = *fightBlock;
  std::unique_ptr<TLentItemRecords> records;
  void SetUp() override {
    WorldStage::SetUp();
    records = std::make_unique<TLentItemRecords>(300);
    records->Define(28206, 20);
    Online(0);
    Reset();
  }
  // A character without arts, skills or experience, outside battle.
  void Reset() {
    // Being in battle means that this pointer is set. Reset does not touch the sect, the sect
    // skill, FThirdRebirth or the form's FSlotValue, so a test that depends on one of them has to
    // set it.
    wb_DZ_Fight = nullptr;
    Online(0);
    Twb_Role& r = *wb_Role1;
    r.ClearBag();
    r.FArts = {};
    r.FBasicSkills = {};
    r.FCastrated = 0;
    r.FCombatExpOverflow = 0;
    r.FCombatExp = 0;
    r.FJianghuExp = 0;
    r.FInsight = r.FFortune = r.FConstitution = r.FArmStrength = r.FCourage = r.FAgility = r.FComposure = 0;
  }
  void TearDown() override {
    // The pointer may still aim at this fixture's own fight block, so it is cleared before that
    // block is destroyed.
    wb_DZ_Fight = nullptr;
    records.reset();
    WorldStage::TearDown();
  }
  Twb_Role& R() { return *wb_Role1; }
  void Learn(uint16_t art, uint16_t level) {
    // The first entry that is empty or already holds the art is used, so learning an art again
    // just changes its level. This needs the filled entries to stand together at the front. With a
    // full table and a new art nothing happens.
    for (TRoleArtRecord& a : R().FArts)
      if (a.ArtNo == 0 || a.ArtNo == art) {
        a.ArtNo = art;
        a.Level = level;
        return;
      }
  }
  void Sect(uint16_t sect, uint8_t skill) {
    // The sect number is kept with the player and the sect skill with the role; rules that ask for
    // both need the two set together.
    Own()->FPlayer->FSectId = sect;
    R().FSectSkill = skill;
  }
  std::string Manual(uint16_t item) {
    // The text starts out filled, so an empty result proves that the check cleared it and did not
    // merely leave it alone.
    std::string text = "stale";
    CheckManualUse(item, text);
    return text;
  }
  std::string Scroll(const char* art) {
    // The same string carries the art number in and the answer out; an empty one means the scroll
    // may be used.
    std::string text = art;
    CheckArtLearning(text);
    return text;
  }
  // A character who meets every rule of manual 58652.
  void Meets58652() {
    R().FCombatExp = 50'000'000;
    R().FJianghuExp = 48'000;
    Learn(3805, 100);
    Learn(3931, 60);
    Learn(3504, 60);
    R().FBasicSkills[5].Level = 130;
    // Insight is an upper limit here: 20 passes and 21 is refused. The combat experience, the
    // level 60 of art 3931 and the 130 of skill 5 are lower limits, each tested one short.
    R().FInsight = 20;
    R().FFortune = 45;
    R().FConstitution = 50;
  }
};

constexpr const char* kNotMet = "『条件不合，无法使用』！";

TEST_F(LearningRules, InnerArtManualByRow) {
  struct Case {
    const char* what;
    void (*change)(LearningRules&);
    const char* text;
  };
  // A lambda without captures turns into a plain function pointer, so the fixture is handed in as
  // an argument. The art at level 0 counts as learned, since having the entry is enough.
  const Case cases[] = {
      {"every rule met", [](LearningRules&) {}, ""},
      {"comprehension 21", [](LearningRules& t) { t.R().FInsight = 21; }, kNotMet},
      {"comprehension 21, carrying the alternative",
       [](LearningRules& t) {
         // Carrying item 28206 excuses the insight of 21.
         t.R().FInsight = 21;
         ASSERT_TRUE(t.R().AddBagItem(28206, 1, 0, 1));
       },
       ""},
      {"inner art 129 with the alternative",
       [](LearningRules& t) {
         // The same item does not excuse a skill that is one level short.
         t.R().FBasicSkills[5].Level = 129;
         ASSERT_TRUE(t.R().AddBagItem(28206, 1, 0, 1));
       },
       kNotMet},
      {"castrated", [](LearningRules& t) { t.R().FCastrated = 1; }, kNotMet},
      {"the taught art already learned", [](LearningRules& t) { t.Learn(4023, 0); }, kNotMet},
      {"a required art one level short", [](LearningRules& t) { t.Learn(3931, 59); }, kNotMet},
      {"combat experience one short", [](LearningRules& t) { t.R().FCombatExp = 49'999'999; }, kNotMet},
      {"in battle", [](LearningRules& t) { wb_DZ_Fight = &t.fight; }, "战斗中不能使用此物品"},
  };
  for (const Case& c : cases) {
    // The character is built anew for every row, so that the row's change is its only departure
    // from a passing one.
    Reset();
    Meets58652();
    c.change(*this);
    EXPECT_EQ(Manual(58652), c.text) << c.what;
  }
}

TEST_F(LearningRules, TheGreatInnerManualAsksOnlyExperience) {
  R().FCombatExp = 100'000'000;
  EXPECT_EQ(Manual(58998), "");  // no skill and no attribute asked
  R().FCombatExp = 99'999'999;
  EXPECT_EQ(Manual(58998), kNotMet);
  R().FCombatExp = 100'000'000;
  // With the experience back at the limit, the learned art 3801 is the only reason left to refuse.
  Learn(3801, 1);
  EXPECT_EQ(Manual(58998), kNotMet);
  EXPECT_EQ(Manual(12345), kNotMet);
}

TEST_F(LearningRules, ScrollsRefuseLearnedArtsAndFullLists) {
  // This is the limit the scroll check uses, 16 arts here, well below the 50 entries of the table.
  wb_ControlForm->FSlotValue = 16;
  Learn(4021, 1);
  EXPECT_EQ(Scroll("4021"), "身上已有此套武学");
  for (uint16_t art = 1; art < 16; ++art) Learn(art, 1);  // 16 arts: the list is full
  // Art 4021 is known and the list is full, and the answer is now the full list, so that test
  // comes before the one for a learned art.
  EXPECT_EQ(Scroll("4021"), "身上武功已满,不能习得");
  EXPECT_EQ(Scroll("4247"), "身上武功已满,不能习得");
  std::string text;
  CheckArtSlotFree(text);
  EXPECT_EQ(text, "");  // the bag's own test counts all 50 entries
  // 34 more arts, 16 to 49, bring the 16 already learned to 50, and now no entry is free.
  for (uint16_t art = 16; art < 50; ++art) Learn(art, 1);
  CheckArtSlotFree(text);
  EXPECT_EQ(text, "身上武功已满,不能习得");
}

TEST_F(LearningRules, ScrollRulesByArt) {
  struct Case {
    const char* art;
    void (*change)(LearningRules&);
    const char* text;
  };
  // Castration bars 4021 and 3879 but not 4010, and 3879 also wants art 3809 first. 9999 stands
  // for a number without rules of its own: it passes even with skill 11 at 0, whereas an unknown
  // manual is refused.
  const Case cases[] = {
      {"4010", [](LearningRules&) {}, ""},
      {"4010", [](LearningRules& t) { t.R().FCastrated = 1; }, ""},
      {"4021", [](LearningRules& t) { t.R().FCastrated = 1; }, "条件不足"},
      {"4010", [](LearningRules& t) { t.R().FBasicSkills[11].Level = 129; }, "条件不足"},
      {"4010", [](LearningRules& t) { t.R().FBasicSkills[13].Level = 129; }, "条件不足"},
      {"4010", [](LearningRules& t) { t.R().FJianghuExp = 29'999; }, "条件不足"},
      {"4010", [](LearningRules& t) { t.Online(191'999); }, "条件不足"},
      {"9999", [](LearningRules& t) { t.R().FBasicSkills[11].Level = 0; }, ""},
      {"3809", [](LearningRules&) {}, ""},
      {"3809", [](LearningRules& t) { t.R().FFortune = 29; }, "条件不足"},
      {"3879", [](LearningRules&) {}, "条件不足"},
      {"3879", [](LearningRules& t) { t.Learn(3809, 100); }, ""},
      {"3879", [](LearningRules& t) { t.Learn(3809, 100), t.R().FCastrated = 1; }, "条件不足"},
  };
  for (const Case& c : cases) {
    Reset();
    wb_ControlForm->FSlotValue = 16;
    // The values from here on are the passing state for the rows; 191,999, 29,999, a fortune of 29
    // and a skill of 129 each fall one short of it.
    Online(192'000);
    R().FCombatExp = 40'000'000;
    R().FJianghuExp = 30'000;
    R().FFortune = 30;
    for (int s : {2, 5, 11, 13}) R().FBasicSkills[static_cast<size_t>(s)].Level = 130;
    c.change(*this);
    EXPECT_EQ(Scroll(c.art), c.text) << c.art;
  }
}

TEST_F(LearningRules, SecretManualGrades) {
  // 58668 and 58669 with the 200 grade's attributes but no prerequisite art.
  const auto firearmBase = [this] {
    R().FArmStrength = 60;
    R().FCourage = 33;
    R().FInsight = 25;
    R().FFortune = 60;
    R().FAgility = 45;
    R().FConstitution = 55;
    R().FCombatExp = 80'000'000;
    R().FJianghuExp = 100'000;
    R().FBasicSkills[11].Level = 130;
  };
  firearmBase();
  // Without the art the 200 grade fails, and the answer falls to the next grade whose conditions
  // hold, here 180.
  EXPECT_EQ(GetManualGrantLevel(58668), 180);
  Learn(2618, 180);  // a prerequisite of both 5508 and, in sect 26, 5500
  EXPECT_EQ(GetManualGrantLevel(58668), 200);
  R().FArts = {};
  R().FFortune = 59;  // short of the 200 and 180 grades; the 150 grade still needs an art
  EXPECT_EQ(GetManualGrantLevel(58668), 0);
  Learn(1050, 170);
  EXPECT_EQ(GetManualGrantLevel(58668), 150);

  // 58669 in its sect with the prerequisite art: the 200 grade; without the art the
  // 200 grade fails and, with no 180 grade, nor does the 150 grade hold.
  R().FArts = {};
  R().FFortune = 60;
  Sect(26, 100);
  // The attributes are good enough for 200, but every grade this manual has still wants an art, so
  // the answer is 0.
  EXPECT_EQ(GetManualGrantLevel(58669), 0);
  Learn(2626, 200);
  EXPECT_EQ(GetManualGrantLevel(58669), 200);
  R().FFortune = 53;  // the unreachable 180 grade's fortune would hold; the 150 grade answers
  R().FFortune = 49;
  EXPECT_EQ(GetManualGrantLevel(58669), 150);

  // 58675: the 200 grade takes 搏击格斗 125, the 150 grade asks 130.
  R().FArts = {};
  Sect(25, 0);
  Learn(2517, 200);
  R().FArmStrength = 60;
  R().FFortune = 40;
  R().FConstitution = 50;
  R().FJianghuExp = 48'000;
  // 125 is enough for the 200 grade alone. Once an arm strength of 59 rules that grade out, the
  // 150 grade decides and refuses until this skill reaches 130. Insight, courage, agility and
  // combat experience still come from firearmBase.
  R().FBasicSkills[11].Level = 125;
  EXPECT_EQ(GetManualGrantLevel(58675), 200);
  R().FArmStrength = 59;
  EXPECT_EQ(GetManualGrantLevel(58675), 0);
  R().FBasicSkills[11].Level = 130;
  EXPECT_EQ(GetManualGrantLevel(58675), 150);
}

TEST_F(LearningRules, TimedAndSpecialManuals) {
  Online(216'000);
  EXPECT_EQ(GetManualGrantLevel(33612), 200);
  EXPECT_EQ(GetManualGrantLevel(57974), 0);  // uncastrated
  R().FCastrated = 1;
  EXPECT_EQ(GetManualGrantLevel(57974), 200);
  // One unit less of online time takes the grade from both manuals, even though the castration
  // asked by 57974 is still met.
  Online(215'999);
  EXPECT_EQ(GetManualGrantLevel(33612), 0);
  EXPECT_EQ(GetManualGrantLevel(57974), 0);
  R().FCombatExpOverflow = 1;
  R().FCombatExp = 0;
  EXPECT_EQ(GetManualGrantLevel(33852), 0);
  R().FThirdRebirth = 1;
  // This manual answers 1 and not a grade such as 150 or 200.
  EXPECT_EQ(GetManualGrantLevel(33852), 1);
  EXPECT_EQ(GetManualGrantLevel(10010), 0);
}

TEST_F(LearningRules, FirearmPrerequisitesByRow) {
  struct Case {
    int art;
    uint8_t tier;
    uint16_t sect, sectSkill;
    std::vector<std::pair<uint16_t, uint16_t>> arts;
    bool want;
  };
  // A higher tier number is not simply easier: 5501 takes art 1523 at 170 only for tier 3, while
  // 5510 takes 2621 at 80 only for tier 1. For 5521 a member of sect 33 is refused at sect skill
  // 99 with the very art that lets a member of sect 10 pass at 0.
  const Case cases[] = {
      {5521, 1, 10, 0, {{3305, 200}}, true},
      {5521, 1, 33, 99, {{3305, 200}}, false},
      {5521, 1, 33, 100, {{3305, 199}}, false},
      {5500, 1, 26, 100, {{2618, 180}}, true},
      {5500, 3, 26, 99, {{2618, 180}}, false},
      {5501, 3, 19, 100, {{1523, 170}}, true},
      {5501, 1, 19, 100, {{1523, 170}}, false},
      {5503, 3, 0, 0, {{3810, 150}, {2311, 170}}, true},
      {5503, 3, 0, 0, {{2311, 170}}, false},
      {5507, 1, 0, 0, {{3883, 200}, {3887, 200}}, true},
      {5507, 1, 0, 0, {{3883, 200}}, false},
      {5507, 3, 0, 0, {{3883, 100}, {3887, 100}, {3207, 170}}, true},
      {5507, 3, 0, 0, {{3207, 170}}, false},
      {5510, 1, 26, 100, {{2621, 80}}, true},
      {5510, 3, 26, 100, {{2621, 80}}, false},
      {5510, 1, 21, 100, {{2621, 80}}, false},
      {5525, 1, 33, 100, {{3308, 180}}, true},
      {5525, 1, 32, 100, {{3308, 180}}, false},
      {5504, 1, 25, 0, {{2517, 200}}, true},
      {5506, 1, 0, 0, {{3305, 200}}, false},
  };
  for (const Case& c : cases) {
    // The arts are emptied for each row, or those of an earlier row could satisfy a later one.
    R().FArts = {};
    Sect(c.sect, static_cast<uint8_t>(c.sectSkill));
    for (const auto& [art, level] : c.arts) Learn(art, level);
    EXPECT_EQ(CheckFirearmPrerequisites(c.art, c.tier), c.want) << c.art << " tier " << int(c.tier);
  }
}

TEST_F(LearningRules, ArtLevelAndTransmigrationArts) {
  // An art held at level 0 meets a demand for level 0 but not for level 1, so having the entry and
  // having a level are separate questions.
  Learn(4023, 0);
  EXPECT_TRUE(RoleHasArtLevel(4023, 0));
  EXPECT_FALSE(RoleHasArtLevel(4023, 1));
  Learn(4023, 138);
  Learn(5503, 349);
  Learn(4010, 270);
  EXPECT_FALSE(HasTransmigrationArts());
  // Only 5503 changes, from 349 to 350, so this one level decides while the other two arts stay as
  // they are.
  Learn(5503, 350);
  EXPECT_TRUE(HasTransmigrationArts());
}

}  // namespace
