#pragma once
// Which recipes the recipe window offers, by the code it was opened with: an
// equipment class from the class window, the tool or book used, or a fixed code of an
// NPC, a workshop or a choice. The rules are one table (RecipeListBuilder.cpp) over the
// recipe table and what they read of the game: the own role's advanced skills, held
// tool and practice values, the map, the item table, and crafting's state of the
// session (the control panel's crafting mode and the headquarters facility table). The
// list is built without a window.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tables/Fep_ComPos.h"

struct TRecipeRow {
  uint16_t Item = 0;
  std::string Text;
};

struct TRecipeList {
  // In listing order; at most kMaxRows.
  std::vector<TRecipeRow> Rows;
  // The animated cursor file of the coming craft work (the previous one when the code
  // names none).
  std::string CursorFile;
  // Some codes skip the material checks of a craft.
  bool MaterialsWaived = false;
  // The shown-skill selector the code sets; -1 leaves it as it is.
  int ShownSkill = -1;
};

namespace crafting {

inline constexpr size_t kMaxRows = 256;
// Every scan walks recipe numbers 1..16,999; the last slot is never listed.
inline constexpr int32_t kLastScanned = 16'999;

// 0 below 190,000; 1 the basic life skills; 3 the third tier; 21, 22, 23 the sun,
// moon and star grades of the advanced skills; 2 the other advanced codes.
uint8_t RecipeTier(const CraftRecipe& R);
// The player's advanced skills allow the recipe's first skill requirement.
bool PassesAdvancedTest(const CraftRecipe& R);
// The rule of the codes without a rule of their own: the tier cap, the skill index of
// the tool codes, then a marked result of the code's class or a plain recipe with
// materials.
bool IsRecipeListable(uint16_t Code, const CraftRecipe& R);
// The tool as its first series counts it: the second and third series of the armour,
// weapon and jewellery tools read as the first; other tools as they are.
uint32_t FirstSeriesTool(uint32_t Tool);

// The list of opening code Code over the recipes. A code without a rule gives no rows
// and keeps PreviousCursor.
TRecipeList BuildRecipeList(uint16_t Code, const TFep_ComPos& Recipes, const std::string& PreviousCursor);

// The practice book (blocks of 30 results from 61262 and from 61544) a result belongs
// to: its grade and skill; false for any other result.
bool PracticeBookOf(uint16_t Result, uint8_t& Grade, uint8_t& Skill);

}  // namespace crafting
