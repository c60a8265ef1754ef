#pragma once
// What the client checks before it asks the server for a craft: a single craft, the
// start of an auto-craft and each of its steps check different things in a different
// order, and the first check that fails gives the notice. The server decides the
// outcome; these checks only spare it requests that cannot succeed. They read the own
// role (its bag, arts, attributes, spirit, load and item bar), its figure, its
// position in the organisation, the attribute-weapon records and crafting's state
// where the world and the session keep them.
#include <cstdint>
#include <optional>

#include "engine/tables/Fep_ComPos.h"

namespace crafting {

inline constexpr uint16_t kGhostTalisman = 58419;
inline constexpr uint16_t kMaterialBox = 58099;
// Lists opened with it take worn pieces as materials too.
inline constexpr uint16_t kWornMaterialsCode = 58098;
inline constexpr uint16_t kVioletOil = 28408;

// The craft being checked: the selected result, its recipe number and record, and the
// marks of the code the window was opened with.
struct TCraftOrder {
  uint16_t Result = 0;
  uint16_t RecipeNo = 0;
  CraftRecipe Recipe{};
  uint16_t OpeningCode = 0;
  bool MaterialsWaived = false;
  // The bag holds a material box (58099).
  bool HoldsMaterialBox = false;
};

// The first failing check's notice; StopsAuto: the refusal also ends a running
// auto-craft.
struct TCraftRefusal {
  const char* Text = nullptr;
  bool StopsAuto = false;
  explicit operator bool() const { return Text != nullptr; }
};

// The checks of a single craft, in order.
TCraftRefusal CheckSingleCraft(const TCraftOrder& O);
// The checks before auto-craft is offered; Times is then the number of crafts the
// carried materials make (0 when materials are waived).
TCraftRefusal CheckAutoCraft(const TCraftOrder& O, int32_t& Times);
// The checks of one auto-craft step; every refusal ends the auto-craft.
TCraftRefusal CheckAutoStep(const TCraftOrder& O);

// The spirit test: below 100 - t the bar's spirit items are used first; passes at
// 30 - t, t being (insight + fortune) div 8.
bool CheckCraftSpirit();

// Results whose crafts the server weighs against the load.
bool IsLoadCheckedRecipe(uint16_t Result);
// Practice results: the first blocks (refused at practice 100 in a single craft) and
// both.
bool IsFirstPracticeResult(uint16_t Result);
bool IsPracticeResult(uint16_t Result);
// Headquarters results, crafted through the headquarters request.
bool IsHeadquartersResult(uint16_t Result);
// The first skill code names a sun, moon or star grade.
bool IsGradedRecipe(const CraftRecipe& R);
// Results an auto-craft refuses: every upgrade of a chosen piece.
bool IsNotAutoCraftable(uint16_t Result);
// The results whose upgrade goes out as its own message (96 C9).
bool IsAdvancedUpgrade(uint16_t Result);

// Where the pieces an upgrade result takes are listed: the bag section and the item.
struct TUpgradeSource {
  int Section = 0;
  uint16_t Item = 0;
};
// For a single craft before its request (the fixed upgrade results and the s201..s500
// series); none for other results.
std::optional<TUpgradeSource> UpgradeSource(uint16_t Result);
// For a graded recipe's advanced upgrades (s551..s600, s651..s700, s751..s800).
std::optional<TUpgradeSource> AdvancedUpgradeSource(uint16_t Result);

}  // namespace crafting
