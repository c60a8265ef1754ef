// Whether the own character has the advanced skill a work tool or a special tool
// needs. The work tools come in three tiers of the same pattern; each maps to a skill
// kind and a series code (1..3 that series, 4 any series of the kind, 0 a kind without
// series, 90 any series of kinds 4, 8 or 2, 91 any series of kinds 7 or 3).
#include <cstddef>
#include <initializer_list>

#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"

namespace {

struct TToolSkill {
  uint8_t Kind = 0;
  uint8_t Series = 0;
};

struct TToolRow {
  uint8_t Kind, Series;
  std::initializer_list<uint16_t> Items;
};

struct TToolRange {
  uint8_t Kind, Series;
  uint16_t First, Last;
};

const TToolRow kToolRows[] = {
    {1, 1, {45206, 45209, 45261, 45264, 45313, 45316}},
    {1, 2, {45207, 45254, 45262, 45305, 45314, 45357}},
    {1, 3, {45208, 45255, 45263, 45306, 45315, 45358}},
    {1, 4, {45251, 45302, 45354}},
    {2, 1, {45245, 45299, 45351}},
    {2, 2, {45246, 45300, 45352}},
    {2, 3, {45247, 45301, 45353}},
    {2, 4, {45244}},
    {3, 1, {45218, 45239, 45273, 45294, 45325, 45346}},
    {3, 2, {45219, 45240, 45274, 45295, 45326, 45347}},
    {3, 3, {45220, 45241, 45275, 45296, 45327, 45348}},
    {4, 1, {45230, 45285, 45337}},
    {4, 2, {45231, 45286, 45338}},
    {4, 3, {45232, 45287, 45339}},
    {6, 1, {45201, 45205, 45256, 45260, 45308, 45312}},
    {6, 2, {45202, 45252, 45257, 45303, 45309, 45355}},
    {6, 3, {45203, 45253, 45258, 45304, 45310, 45356}},
    {6, 4, {45204, 45259, 45311}},
    {7, 1, {45224, 45279, 45331}},
    {7, 2, {45225, 45280, 45332}},
    {7, 3, {45226, 45281, 45333}},
    {8, 1, {45236, 45291, 45343}},
    {8, 2, {45237, 45292, 45344}},
    {8, 3, {45238, 45293, 45345}},
    {9, 1, {45221, 45276, 45328}},
    {9, 2, {45222, 45277, 45329}},
    {9, 3, {45223, 45278, 45330}},
    {9, 4, {45214, 45269, 45321}},
    {11, 0, {45242, 45243, 45297, 45298, 45349, 45350}},
};

const TToolRange kToolRanges[] = {
    {5, 0, 45215, 45217},  {5, 0, 45270, 45272},  {5, 0, 45322, 45324},  {10, 0, 45210, 45213},
    {10, 0, 45265, 45268}, {10, 0, 45317, 45320}, {0, 90, 45233, 45235}, {0, 90, 45288, 45290},
    {0, 90, 45340, 45342}, {0, 91, 45227, 45229}, {0, 91, 45282, 45284}, {0, 91, 45334, 45336},
};

// Every other work tool asks for kind 0, series 0: a free slot.
TToolSkill ToolSkill(uint16_t Item) {
  for (const TToolRow& row : kToolRows)
    for (uint16_t n : row.Items)
      if (n == Item) return {row.Kind, row.Series};
  for (const TToolRange& r : kToolRanges)
    if (Item >= r.First && Item <= r.Last) return {r.Kind, r.Series};
  return {};
}

// The advanced-skill slots: series in the record's kind byte, skill kind in its skill
// byte (0 a free slot).
bool HasSlot(const Twb_Role& Role, std::initializer_list<uint8_t> Kinds, bool AnySeries, uint8_t Series) {
  for (const TRolePracticeRecord& slot : Role.FPracticeRecords) {
    bool kindFits = false;
    for (uint8_t k : Kinds) kindFits = kindFits || slot.Skill == k;
    if (!kindFits) continue;
    if (AnySeries ? slot.Kind >= 1 && slot.Kind <= 3 : slot.Kind == Series) return true;
  }
  return false;
}

// The third-tier skill each of the special tools 45401..45420 needs (45421..45440
// repeat them); 45416 is decided apart.
constexpr uint8_t kSpecialToolSkill[20] = {5, 5, 0, 0, 9, 9, 9, 8, 4, 4, 4, 2, 2, 6, 3, 3, 7, 10, 1, 1};

bool ThirdTierLevel(const Twb_Role& Role, size_t Index) { return Role.FThirdTierSkills[Index].Level != 0; }

}  // namespace

bool Twix_HighLevelSkill::HasSkillForToolItem(uint16_t Item) {
  if (!wb_Role1 || Item < 45201 || Item > 45358) return false;
  const TToolSkill need = ToolSkill(Item);
  switch (need.Series) {
    case 90: return HasSlot(*wb_Role1, {4, 8, 2}, true, 0);
    case 91: return HasSlot(*wb_Role1, {7, 3}, true, 0);
    case 4: return HasSlot(*wb_Role1, {need.Kind}, true, 0);
    default: return HasSlot(*wb_Role1, {need.Kind}, false, need.Series);
  }
}

bool Twix_HighLevelSkill::HasSkillForSpecialTool(uint16_t Item) {
  if (!wb_Role1 || Item < 45401 || Item > 45440) return false;
  const int n = (Item - 45401) % 20;
  if (n == 15) return ThirdTierLevel(*wb_Role1, 3) || ThirdTierLevel(*wb_Role1, 7) || ThirdTierLevel(*wb_Role1, 1);
  return ThirdTierLevel(*wb_Role1, kSpecialToolSkill[n]);
}

int32_t Twix_HighLevelSkill::GradeOfLevel(int32_t Level) {
  if (Level <= 0) return 0;
  if (Level < 30) return Level / 5 + 1;
  if (Level <= 95) return (Level - 30) / 3 + 7;
  return Level < 100 ? 29 : 30;
}

bool Twix_HighLevelSkill::HasSkillGrade(int32_t Required, uint8_t Kind, uint8_t Series) {
  if (!wb_Role1) return false;
  for (const TRolePracticeRecord& slot : wb_Role1->FPracticeRecords)
    if (slot.Skill == Kind && slot.Kind == Series) {
      const int32_t grade = GradeOfLevel(slot.Value16);
      return grade != 0 && grade >= Required;
    }
  return false;
}
