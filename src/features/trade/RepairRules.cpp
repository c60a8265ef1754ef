/*
 * Decides from item numbers and a recipe which craft repairs an advanced item, which crystal it
 * takes and what the player is told. Item numbers are matched against fixed tables of inclusive
 * ranges, while the recipe's first skill code gives the grade that selects between graded
 * crystals, ice crystals and no particular crystal. The matching test and the hint both branch on
 * that grade and share the ice lookup, so a change to one usually needs the other. The functions
 * keep no state and can be called in any order.
 */
#include "features/trade/RepairRules.h"

#include <iterator>

#include "engine/tables/Fep_ComPos.h"

namespace repair {
namespace {

struct TRepairRange {
  uint16_t First, Last;
};

// Both bounds belong to a range. A zero-filled range, as left in a shorter group list, matches no
// number above 0.
bool RepairIn(uint16_t Item, const TRepairRange* Begin, const TRepairRange* End) {
  for (const TRepairRange* r = Begin; r != End; ++r)
    if (Item >= r->First && Item <= r->Last) return true;
  return false;
}

// The gaps between ranges are meant as such by the lookup: 34111 to 34120 lie in no range and so
// belong to no craft.
constexpr TRepairRange kSwordRanges[] = {{34101, 34110}, {34121, 34130}, {34141, 34150}, {34161, 34170},
                                         {34181, 34190}, {34201, 34210}, {34361, 34363}, {34381, 34383},
                                         {34401, 34403}, {34421, 34423}, {34441, 34443}, {34461, 34463}};
constexpr TRepairRange kTailorRanges[] = {
    {34221, 34230}, {34241, 34250}, {34301, 34310}, {34321, 34330}, {34341, 34350}, {34481, 34488},
    {34501, 34508}, {34521, 34528}, {34541, 34548}, {34561, 34568}, {34581, 34588}, {34721, 34728},
    {34741, 34748}, {34761, 34768}, {34781, 34788}, {34801, 34808}, {34821, 34828}, {34841, 34848},
    {34861, 34868}, {34881, 34888}};
constexpr TRepairRange kCraftsmanRanges[] = {{34261, 34270}, {34281, 34290}, {34601, 34608}, {34621, 34628},
                                             {34641, 34648}, {34661, 34668}, {34681, 34688}, {34701, 34708}};

// The ice crystals by the groups of the placed item, in the order of their names.
struct TIceCrystal {
  uint16_t Item;
  const char* Name;
  TRepairRange Groups[6];
};
// A row's position is the index that IceCrystalOf returns and the item and name lookups take, so
// reordering rows changes what a stored index means.
constexpr TIceCrystal kIceCrystals[] = {
    {16307, "冰系武器修复晶",
     {{34101, 34110}, {34121, 34130}, {34141, 34150}, {34161, 34170}, {34181, 34190}, {34201, 34210}}},
    {16308, "冰系防具修复晶", {{34221, 34230}, {34241, 34250}, {34301, 34310}, {34321, 34330}, {34341, 34350}}},
    {16309, "冰系饰品修复晶", {{34261, 34270}, {34281, 34290}}},
    {16310, "日冰武器修复晶",
     {{34361, 34361}, {34381, 34381}, {34401, 34401}, {34421, 34421}, {34441, 34441}, {34461, 34461}}},
    {16311, "月冰武器修复晶",
     {{34362, 34362}, {34382, 34382}, {34402, 34402}, {34422, 34422}, {34442, 34442}, {34462, 34462}}},
    {16312, "星冰武器修复晶",
     {{34363, 34363}, {34383, 34383}, {34403, 34403}, {34423, 34423}, {34443, 34443}, {34463, 34463}}},
    {16313, "日冰防具修复晶", {{34481, 34488}, {34541, 34548}, {34721, 34728}, {34781, 34788}, {34841, 34848}}},
    {16314, "月冰防具修复晶", {{34501, 34508}, {34561, 34568}, {34741, 34748}, {34801, 34808}, {34861, 34868}}},
    {16315, "星系防具修复晶", {{34521, 34528}, {34581, 34588}, {34761, 34768}, {34821, 34828}, {34881, 34888}}},
    {16316, "日系饰品修复晶", {{34601, 34608}, {34661, 34668}}},
    {16317, "月系饰品修复晶", {{34621, 34628}, {34681, 34688}}},
    {16318, "星系饰品修复晶", {{34641, 34648}, {34701, 34708}}},
};

// The sun and star grades bound a run of three consecutive values, and the distance from the first
// picks both the hint text and the block of crystal numbers.
constexpr int32_t kSunGrade = 21, kStarGrade = 23, kIceGrade = 25;
constexpr uint16_t kFirstGradeCrystal = 61001;
const char* const kGradeHints[] = {" 修复此物品需日系", " 修复此物品需月系", " 修复此物品需星系"};

}  // namespace

// No number lies in two of the three tables, so the order of the tests does not affect the result;
// an overlap added later would go to the earlier one.
int32_t CraftSkillOf(uint16_t Item) {
  if (RepairIn(Item, std::begin(kSwordRanges), std::end(kSwordRanges))) return 7;
  if (RepairIn(Item, std::begin(kTailorRanges), std::end(kTailorRanges))) return 3;
  if (RepairIn(Item, std::begin(kCraftsmanRanges), std::end(kCraftsmanRanges))) return 1;
  return -1;
}

uint16_t RecipeItemOf(uint16_t Item) {
  if (Item < 34481) return Item;
  const int32_t offset = Item - 34481;
  // For 34547 the offset is 66, group 3 and place 6, so the recipe item is 34541. For 34550 the
  // place is 9, outside the eight, and the item stands for itself. The last group starts at 34881.
  if (offset / 20 <= 20 && offset % 20 < 8) return static_cast<uint16_t>(34481 + offset / 20 * 20);
  return Item;
}

// The division drops the lower four digits: 210000 and 219999 both give 21.
int32_t CrystalGrade(const CraftRecipe& Recipe) { return Recipe.Skills[0].Code / 10000; }

int32_t IceCrystalOf(uint16_t PlacedItem) {
  for (size_t i = 0; i < std::size(kIceCrystals); ++i) {
    const TIceCrystal& c = kIceCrystals[i];
    if (RepairIn(PlacedItem, std::begin(c.Groups), std::end(c.Groups)) ) return static_cast<int32_t>(i);
  }
  return -1;
}

uint16_t IceCrystalItem(int32_t Index) {
  // The sign is tested before the cast, so the -1 of a failed lookup gives 0 and never indexes the
  // table.
  return Index >= 0 && static_cast<size_t>(Index) < std::size(kIceCrystals) ? kIceCrystals[Index].Item : 0;
}

const char* IceCrystalName(int32_t Index) {
  // A bad index gives an empty text and not null, so CrystalHint can append the result without a
  // test.
  return Index >= 0 && static_cast<size_t>(Index) < std::size(kIceCrystals) ? kIceCrystals[Index].Name : "";
}

bool IsMatchingCrystal(const CraftRecipe& Recipe, uint16_t PlacedItem, uint16_t Crystal) {
  const int32_t grade = CrystalGrade(Recipe);
  if (grade >= kSunGrade && grade <= kStarGrade) {
    if (Recipe.Level < 1 || Recipe.Level > 5) return true;
    // Blocks of ten per grade, one number per level: grade 22 at level 3 needs 61001 + 10 + 2 =
    // 61013. Levels outside 1 to 5 have no number here and accept any crystal.
    return Crystal == kFirstGradeCrystal + 10 * (grade - kSunGrade) + (Recipe.Level - 1);
  }
  if (grade == kIceGrade) {
    const int32_t ice = IceCrystalOf(PlacedItem);
    // A placed item outside the ice groups accepts any crystal, since no row names one for it.
    return ice < 0 || Crystal == IceCrystalItem(ice);
  }
  return true;
}

std::string CrystalHint(const CraftRecipe& Recipe, uint16_t PlacedItem) {
  const int32_t grade = CrystalGrade(Recipe);
  if (grade >= kSunGrade && grade <= kStarGrade)
    return std::string("每一颗修复晶能修复1成") + kGradeHints[grade - kSunGrade] + std::to_string(Recipe.Level) +
           "级修复晶";
  if (grade == kIceGrade) {
    // The placed item decides here, not the recipe's level: 34362 finds index 4, the crystal
    // 16311. The repair shares of a tenth and 2% are fixed text, not computed from anything.
    const int32_t ice = IceCrystalOf(PlacedItem);
    return std::string("每一颗修复晶能修复2%") + " 修复此物品需" + IceCrystalName(ice);
  }
  return std::string();
}

std::string CellRefusal(uint8_t Kind, uint8_t FullValue, uint8_t Tag, const CraftRecipe& Recipe) {
  // The order decides which reason is shown when several apply: an undamaged item of another kind
  // is refused for its kind. The recipe is looked at last.
  if (Kind != kAdvancedKind) return "此物品非进阶武器防具饰品工具 无法修复";
  if (Tag == FullValue) return "此物品尚未损害 无法修复";
  if (Recipe.Skills[0].Code < kAdvancedSkillCode) return "此物品非进阶物品 无法修复";
  return std::string();
}

}  // namespace repair
