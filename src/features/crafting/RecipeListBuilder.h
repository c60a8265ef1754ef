#pragma once
// Which recipes the recipe window offers, by the code it was opened with: an
// equipment class from the class window, the tool or book used, or a fixed code of an
// NPC, a workshop or a choice. The rules are one table (RecipeListBuilder.cpp) over the
// recipe table and what they read of the game (IRecipeListGame), so the list can be
// built and checked without a window or a world.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/tables/Fep_ComPos.h"

// What the listing rules read of the game.
class IRecipeListGame {
 public:
  virtual ~IRecipeListGame() = default;
  // The player holds advanced skill Skill (1..11) of kind Kind (20 and 24 any grade;
  // 21, 22, 23 the sun, moon and star grades) at Level or higher.
  virtual bool HasSkillLevel(uint8_t Kind, uint8_t Skill, uint16_t Level) const = 0;
  // The item number of the work tool the player holds.
  virtual uint32_t Tool() const = 0;
  // The practice value of skill Skill of grade Grade.
  virtual uint16_t PracticeSetting(uint8_t Grade, uint8_t Skill) const = 0;
  // The control panel's crafting mode (1..7), which picks the crafting masters' sets.
  virtual uint8_t PanelMode() const = 0;
  // The own character's map number.
  virtual uint16_t MapNo() const = 0;
  // Entry Entry (1..8) of the headquarters facility table: the facility kind (0 none)
  // and its level.
  virtual std::pair<uint8_t, uint8_t> HqFacility(int Entry) const = 0;
  // The item table: the name, the type byte, whether the item is marked craftable
  // equipment (its use-effect kind 2 with id 1) and whether it may never be dropped.
  virtual std::string ItemName(uint16_t Item) const = 0;
  virtual uint8_t ItemType(uint16_t Item) const = 0;
  virtual bool MarkedResult(uint16_t Item) const = 0;
  virtual bool Undroppable(uint16_t Item) const = 0;
};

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
bool PassesAdvancedTest(const CraftRecipe& R, const IRecipeListGame& Game);
// The rule of the codes without a rule of their own: the tier cap, the skill index of
// the tool codes, then a marked result of the code's class or a plain recipe with
// materials.
bool IsRecipeListable(uint16_t Code, const CraftRecipe& R, const IRecipeListGame& Game);
// The tool as its first series counts it: the second and third series of the armour,
// weapon and jewellery tools read as the first; other tools as they are.
uint32_t FirstSeriesTool(uint32_t Tool);

// The list of opening code Code over the recipes. A code without a rule gives no rows
// and keeps PreviousCursor.
TRecipeList BuildRecipeList(uint16_t Code, const TFep_ComPos& Recipes, const IRecipeListGame& Game,
                            const std::string& PreviousCursor);

// The practice book (blocks of 30 results from 61262 and from 61544) a result belongs
// to: its grade and skill; false for any other result.
bool PracticeBookOf(uint16_t Result, uint8_t& Grade, uint8_t& Skill);

}  // namespace crafting
