// The role's mercenary, pet and skill tables: the out records, the pet rules and the
// small counters.
#include <gtest/gtest.h>

#include <string>

#include "world/Role.h"

namespace {

// Drives the role by writing its record arrays directly and then calling the methods that find a
// record through FPetOut or FMercenaryOut. Those numbers count from 1, so number 2 means index 1,
// and 0 or a number past the table selects nothing. The removal calls differ: RemoveMercenary
// takes such a number, RemovePet an index from 0. No test shares a role with another, so their
// order does not matter.
TEST(RoleTables, NothingOutReadsZeroAndWritesNothing) {
  Twb_Role role;
  role.FPets[0] = TRolePetRecord{};
  role.FPets[0].Strength = 9;
  role.FMercenaries[0].Level = 7;
  for (uint8_t out : {uint8_t{0}, uint8_t{6}}) {
    role.FPetOut = out;
    // There are five pet records but four mercenary records, so the first numbers past the end are
    // 6 and 5.
    role.FMercenaryOut = out == 6 ? 5 : 0;
    EXPECT_EQ(role.GetPetStrength(), 0);
    EXPECT_EQ(role.GetPetName(), "");
    EXPECT_EQ(role.GetPetSkillExp(1), 0);
    EXPECT_EQ(role.GetMercenaryLevel(), 0);
    EXPECT_EQ(role.GetMercenaryName(), "");
    // These writes must be dropped; the checks after the loop would see a 1 in either first
    // record.
    role.SetPetStrength(1);
    role.SetMercenaryLevel(1);
    EXPECT_FALSE(role.TestPetAttribute(6, 1, 0));
  }
  EXPECT_EQ(role.FPets[0].Strength, 9);
  EXPECT_EQ(role.FMercenaries[0].Level, 7);
}

TEST(RoleTables, SettersWriteTheRecordThatIsOut) {
  Twb_Role role;
  role.FPetOut = 2;
  // Thirteen bytes go in and the first ten are kept.
  role.SetPetName("0123456789ABC");
  role.SetPetSkillExp(6, 44);
  // Skills are numbered 1 to 6. Writing 7 is ignored and reading it gives 0.
  role.SetPetSkillExp(7, 55);
  EXPECT_EQ(role.FPets[1].Name, "0123456789");
  EXPECT_EQ(role.GetPetSkillExp(6), 44);
  EXPECT_EQ(role.GetPetSkillExp(7), 0);
  role.FMercenaryOut = 3;
  role.SetMercenaryQi(120);
  role.SetMercenaryLoyalty(5);
  EXPECT_EQ(role.FMercenaries[2].Qi, 120);
  // The mode getter returns what the loyalty setter stored.
  EXPECT_EQ(role.GetMercenaryMode(), 5);
}

TEST(RoleTables, EmotionFollowsMoodBands) {
  struct {
    uint8_t mood, emotion;
  } const cases[] = {{0, 3}, {24, 3}, {25, 4}, {49, 4}, {50, 0}, {75, 0}, {76, 2}, {100, 2}, {101, 9}};
  for (const auto& c : cases) {
    Twb_Role role;
    // 9 is a marker that no mood band produces. It survives at mood 101, which shows that a mood
    // above 100 leaves the emotion alone.
    role.FPets[2].Emotion = 9;
    role.SetPetEmotionFromMood(3, c.mood);
    EXPECT_EQ(role.FPets[2].Emotion, c.emotion) << int(c.mood);
  }
  Twb_Role role;
  role.FPets[0].Sick = 1;
  role.SetPetSickFlag(0, 0);  // number 0 names no record
  // A value of 2 leaves the flag at 1; 0 clears it.
  role.SetPetSickFlag(1, 2);
  EXPECT_EQ(role.FPets[0].Sick, 1);
  role.SetPetSickFlag(1, 0);
  EXPECT_EQ(role.FPets[0].Sick, 0);
}

// From level 2 on, pet level L starts at 150 x (L - 1) squared: 150 gives 2, 600 gives 3.
// Experience 1 to 149 is level 1, and only 0 is level 0. Pet levels have no cap in this range,
// while skill levels stop at 100, first reached at 1050.
TEST(RoleTables, PetAndSkillLevels) {
  struct {
    uint32_t exp;
    int32_t level;
  } const pet[] = {{0, 0}, {1, 1}, {149, 1}, {150, 2}, {599, 2}, {600, 3}, {150u * 255 * 255, 256}, {0xFFFFFFFFu, 5351}};
  for (const auto& c : pet) EXPECT_EQ(Twb_Role::PetLevelFromExp(c.exp), c.level) << c.exp;
  struct {
    uint32_t exp;
    int32_t level;
  } const skill[] = {{0, 0}, {4, 4}, {5, 5}, {14, 9}, {15, 10}, {16, 10}, {1049, 99}, {1050, 100}, {1051, 100},
                     {0xFFFFFFFFu, 100}};
  for (const auto& c : skill) EXPECT_EQ(Twb_Role::PetSkillLevelFromExp(c.exp), c.level) << c.exp;
}

TEST(RoleTables, CombatExperienceReadsTheLowWordUnsigned) {
  Twb_Role role;
  role.FCombatExpOverflow = 1;
  role.FCombatExp = 4294967295u;
  // One overflow unit is worth 2,000,000,000, and 4,294,967,295 is added to it. A signed read of
  // the low word would add -1 instead.
  EXPECT_EQ(role.GetCombatExperience(), 6294967295ull);
}

TEST(RoleTables, RemovingMercenaryMovesWholeRecords) {
  Twb_Role role;
  for (int i = 0; i < 4; ++i) {
    role.FMercenaries[static_cast<size_t>(i)].Name = std::string(1, char('a' + i));
    role.FMercenaries[static_cast<size_t>(i)].Spare = i;
    role.FMercenaries[static_cast<size_t>(i)].InUse = 1;
  }
  EXPECT_TRUE(role.AllMercenarySlotsUsed());
  role.RemoveMercenary(2);
  // Number 2 is index 1, so c and d each move down one place, Spare included, and the last slot
  // becomes free.
  EXPECT_EQ(role.FMercenaries[1].Name, "c");
  EXPECT_EQ(role.FMercenaries[1].Spare, 2);
  EXPECT_EQ(role.FMercenaries[2].Name, "d");
  EXPECT_EQ(role.FMercenaries[3].InUse, 0);
  EXPECT_FALSE(role.AllMercenarySlotsUsed());
  // No record has number 9, so nothing moves.
  role.RemoveMercenary(9);
  EXPECT_EQ(role.FMercenaries[0].Name, "a");
}

TEST(RoleTables, RemovingPetLeavesMoneyAndSkillsInPlace) {
  Twb_Role role;
  for (int i = 0; i < 5; ++i) {
    TRolePetRecord& p = role.FPets[static_cast<size_t>(i)];
    p.Species = 52001 + i;
    p.Money = 100 + i;
    p.SkillExp[0] = 10 + i;
    p.InUse = 1;
  }
  role.FPetOut = 1;
  role.RemovePet(0);
  EXPECT_EQ(role.FPets[0].Species, 52002);
  // Species moves down from the next slot, but Money and SkillExp belong to the slot: index 0 now
  // holds species 52002 with the 100 and 10 it had before.
  EXPECT_EQ(role.FPets[0].Money, 100);
  EXPECT_EQ(role.FPets[0].SkillExp[0], 10);
  EXPECT_EQ(role.FPets[4].InUse, 0);
  EXPECT_EQ(role.CountPets(), 4);
  // The last pet moved to index 3 and must not be counted again from the freed slot.
  EXPECT_EQ(role.CountPetsOfKind(52005), 1);
  EXPECT_FALSE(role.AllPetSlotsUsed());
}

// The arguments are attribute, comparison and value. Mood 50 against 50 passes comparison 1 and
// fails 2, whereas the sick flag passes 2 on equality as well. An unknown attribute (12) or
// comparison (5) gives false.
TEST(RoleTables, PetAttributeTests) {
  Twb_Role role;
  role.FPetOut = 1;
  role.FPets[0].Mood = 50;
  role.FPets[0].Sick = 1;
  role.FPets[0].Growth = 40000;
  EXPECT_TRUE(role.TestPetAttribute(11, 1, 50));
  EXPECT_FALSE(role.TestPetAttribute(11, 2, 50));
  EXPECT_TRUE(role.TestPetAttribute(2, 3, 40000));
  EXPECT_TRUE(role.TestPetAttribute(9, 1, 1));  // sick: equality under 1..3
  EXPECT_FALSE(role.TestPetAttribute(9, 1, 0));
  EXPECT_TRUE(role.TestPetAttribute(9, 2, 1));
  EXPECT_TRUE(role.TestPetAttribute(9, 4, 0));
  EXPECT_FALSE(role.TestPetAttribute(12, 1, 0));
  EXPECT_FALSE(role.TestPetAttribute(11, 5, 0));
}

TEST(RoleTables, WorkSkillsAndLoad) {
  Twb_Role role;
  role.FPetOut = 1;
  role.FPets[0].Species = 52019;
  role.FPets[0].Strength = 10;
  role.FPets[0].Stamina = 3;
  EXPECT_EQ(role.GetPetWorkSkill(), 50053);
  std::string name = "x";
  Twb_Role::GetPetSkillName(50053, name);
  EXPECT_EQ(name, "织布");
  // Two skill numbers share this name, so a name does not lead back to one number.
  Twb_Role::GetPetSkillName(50062, name);
  EXPECT_EQ(name, "织布");
  EXPECT_EQ(Twb_Role::WorkSkillOfSpecies(52008), 0);
  EXPECT_EQ(role.GetPetLoadCapacity(false), 2);
  EXPECT_EQ(role.GetPetLoadCapacity(true), 22);
}

TEST(RoleTables, PracticeSettingsByKindAndSkill) {
  Twb_Role role;
  role.FPracticeRecords[0] = {1, 7, 0, 0};
  role.FPracticeRecords[1] = {2, 7, 30, 0};
  EXPECT_EQ(role.GetPracticeSetting(0, 7), 30);  // kind 0 skips the unset record
  // The find call returns an index and, unlike the get call, accepts a record whose setting is 0.
  // It returns 255 when nothing matches.
  EXPECT_EQ(role.FindPracticeSetting(0, 7), 0);
  EXPECT_EQ(role.GetPracticeSetting(1, 7), 0);
  EXPECT_EQ(role.FindPracticeSetting(2, 7), 1);
  EXPECT_EQ(role.FindPracticeSetting(3, 7), 255);
}

TEST(RoleTables, CountersAndSets) {
  Twb_Role role;
  role.FApprentices[3].Id = 5;
  role.FApprentices[99].Id = 6;
  EXPECT_EQ(role.CountApprentices(), 2);
  role.FTechniquePoints = {200, 200, 1, 0, 0};
  // The sum is wider than a byte: 200 + 200 + 1 stays 401.
  EXPECT_EQ(role.SumTechniquePoints(), 401);
  role.FArts[49].ArtNo = 10000;
  EXPECT_TRUE(role.HasSpecialWugong());
  role.SetWugongProgress(10000, 3, 77);
  EXPECT_EQ(role.FArts[49].Level, 3);
  EXPECT_EQ(role.FArts[49].Value3, 77u);
  const uint16_t set[] = {20056, 22065, 23042, 24039, 25054, 26069, 27133};
  for (size_t i = 0; i < 6; ++i) role.FEquip[i].Item = set[i];
  // Six pieces are not enough. The seventh counts in equipment slot 8, not in slot 6 next to the
  // others.
  EXPECT_FALSE(role.WearsFullSet(1));
  role.FEquip[8].Item = set[6];
  EXPECT_TRUE(role.WearsFullSet(1));
  EXPECT_FALSE(role.WearsFullSet(2));
  EXPECT_FALSE(role.WearsFullSet(3));
}

}  // namespace
