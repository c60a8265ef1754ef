#pragma once
// What the client checks before it asks the server for a craft: a single craft, the
// start of an auto-craft and each of its steps check different things in a different
// order, and the first check that fails gives the notice. The server decides the
// outcome; these checks only spare it requests that cannot succeed. The rules read the
// game through ICraftGame, so they can be checked without a world.
#include <cstdint>
#include <optional>

#include "engine/tables/Fep_ComPos.h"

// What the checks read of the game.
class ICraftGame {
 public:
  virtual ~ICraftGame() = default;
  // The own figure's number (merchant figures may not craft).
  virtual int32_t Figure() const = 0;
  // The extra-attribute records in use among the first 20.
  virtual int32_t AttributeItems() const = 0;
  virtual uint16_t PracticeSetting(uint8_t Grade, uint8_t Skill) const = 0;
  // The organisation's dragon holy beast: slot 1..24 (0 empty) and its level.
  virtual uint16_t DragonSlot(int32_t Slot) const = 0;
  virtual int32_t DragonLevel() const = 0;
  // Current spirit and the two base attributes that lower the spirit a craft needs.
  virtual int32_t Spirit() const = 0;
  virtual int32_t Insight() const = 0;
  virtual int32_t Fortune() const = 0;
  // Uses the spirit-restoring items of the item bar.
  virtual void RestoreSpirit() = 0;
  // The own position in the organisation, -1 outside one.
  virtual int32_t OrgPosition() const = 0;
  // Bag entries of the item; whether at least Count pieces are carried (worn ones
  // too); the item's count in the material store (-1 absent).
  virtual int32_t BagCount(uint16_t Item) const = 0;
  virtual bool Carries(uint16_t Item, int32_t Count) const = 0;
  virtual int32_t StoreCount(uint16_t Item) const = 0;
  // A learned martial art at Level or more; attribute Code at Level or more.
  virtual bool ArtAtLeast(uint16_t Art, uint16_t Level) const = 0;
  virtual bool AttributeAtLeast(uint16_t Code, uint16_t Level) const = 0;
  virtual int32_t Load() const = 0;
  virtual uint16_t MaxLoad() const = 0;
};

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
TCraftRefusal CheckSingleCraft(const TCraftOrder& O, ICraftGame& G);
// The checks before auto-craft is offered; Times is then the number of crafts the
// carried materials make (0 when materials are waived).
TCraftRefusal CheckAutoCraft(const TCraftOrder& O, ICraftGame& G, int32_t& Times);
// The checks of one auto-craft step; every refusal ends the auto-craft.
TCraftRefusal CheckAutoStep(const TCraftOrder& O, ICraftGame& G);

// The spirit test: below 100 - t the bar's spirit items are used first; passes at
// 30 - t, t being (insight + fortune) div 8.
bool CheckCraftSpirit(ICraftGame& G);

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
