#pragma once
// The rules of the advanced-item repair that need no window: which craft repairs an
// item, which recipe stands for it, which crystal a recipe takes and the hint that
// names it, and why the repair cell refuses an item.
#include <cstdint>
#include <string>

struct CraftRecipe;

namespace repair {

constexpr uint8_t kAdvancedKind = 11;
// A recipe whose first skill code is below this is no advanced item's.
constexpr int32_t kAdvancedSkillCode = 210'000;
// The crystal grid holds this many entries; a crystal past them is refused.
constexpr size_t kCrystalEntries = 13;

// The life skill (0..10) whose advanced level repairs the item: 7 sword-making, 3
// tailoring, 1 craftsmanship; -1 for an item no craft repairs.
int32_t CraftSkillOf(uint16_t Item);
// The item whose recipe stands for Item: the groups of eight from 34481 on (every
// twenty numbers) share their first item's recipe.
uint16_t RecipeItemOf(uint16_t Item);
// The crystal grade of a recipe: its first skill code div 10000 (21 sun, 22 moon, 23
// star, 25 ice).
int32_t CrystalGrade(const CraftRecipe& Recipe);
// The ice crystal (0..11) of a placed item's group, -1 outside the groups; its item
// number and name.
int32_t IceCrystalOf(uint16_t PlacedItem);
uint16_t IceCrystalItem(int32_t Index);
const char* IceCrystalName(int32_t Index);
// Whether Crystal fits the recipe of the placed item; any crystal fits where the
// recipe names none.
bool IsMatchingCrystal(const CraftRecipe& Recipe, uint16_t PlacedItem, uint16_t Crystal);
// The hint that names the crystal; empty where the grade names none.
std::string CrystalHint(const CraftRecipe& Recipe, uint16_t PlacedItem);
// Why the repair cell refuses a unit (Kind: the item's kind byte, FullValue: its
// undamaged value); empty when it takes it.
std::string CellRefusal(uint8_t Kind, uint8_t FullValue, uint8_t Tag, const CraftRecipe& Recipe);

}  // namespace repair
