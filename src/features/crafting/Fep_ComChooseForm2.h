#pragma once
// The crafting recipe window, opened for a crafting class, skill, workbench or tool
// code: the recipes the code allows (14 rows a page), the requirements of the one
// selected, and craft, auto-craft and cancel. While it is open the player is busy: a
// party invitation fails. Cancel ends the crafting visit and frees the recipe table.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/tables/Fep_ComPos.h"
#include "features/crafting/CraftChecks.h"
#include "features/orgs/FeatureListBoxes.h"
#include "ui/Form.h"

class Twb_Button;

class TFep_ComChooseForm2 : public Twb_Form, public IRecipeListOwner {
 public:
  static constexpr int32_t kRowsPerPage = 14;

  TFep_ComChooseForm2();
  ~TFep_ComChooseForm2() override;

  // Remembers the code, builds its recipe list and the rows' description bytes.
  void OpenForSkill(int32_t Code);
  // Turns the code into the list's rows, the row items, the work cursor and the
  // code's marks; makes the window modal.
  void BuildRecipeList(uint16_t Code);
  // The selected recipe's record and requirement lines (an item without a recipe
  // shows an empty box and selects nothing to craft).
  void ShowRecipeDetails(uint16_t Item);
  void PageUp();
  void PageDown();
  // The last page of the list (0 for an empty one).
  int32_t LastPage() const;
  void Cancel();

  // ---- Crafting (CraftActions.cpp) ----
  // The craft button: the checks, then the request, the talisman question or the
  // choice of the piece to upgrade.
  void Craft();
  // The auto-craft button: the checks and the question how many crafts to repeat.
  void AutoCraft();
  void OnAutoCraftAnswer(bool Ok);
  void OnAutoTalismanAnswer(bool Yes);
  void OnTalismanAnswer(bool Yes);
  // One auto-craft step: the checks against the bag as the server left it, the
  // request and the work cursor whose end brings the next step. A refusal ends it.
  void CraftNextAuto();
  // The end of an auto step's work: the choice dialog's pending item is used and the
  // next step runs. False when auto-craft is not on, or the step was refused.
  bool FinishAutoStep();
  // The pieces of bag section 1 or 2 whose item number is Item, in section order.
  void CollectFromSection(int Section, uint16_t Item);
  void ShowEquipmentChoice();
  // Index counts from 1; one outside the candidates sends nothing.
  void OnEquipmentChosen(int32_t Index);

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;

  // ---- IRecipeListOwner ----
  int32_t ListPage() const override { return FPage; }
  int32_t CurrentRecipe() const override { return FShownIndex; }
  uint16_t CurrentItemNo() const override { return static_cast<uint16_t>(FSelectedItem); }
  void SetCurrentRecipe(int32_t Row, uint16_t Item) override;
  uint16_t RecipeItemNo(int32_t Row) const override;
  uint8_t RecipeCount(int32_t Row) const override;
  void ShowRecipe(uint16_t Item) override { ShowRecipeDetails(Item); }

  // The code the window was opened with.
  uint16_t FOpeningCode = 0;
  // The result item of each list row (0 none) and its item-table description byte.
  std::array<uint16_t, kRecipeRows> FRecipeItems{};
  std::array<uint8_t, kRecipeRows> FRowBytes{};
  int32_t FPage = 0;
  // The selected recipe's result (0 none), the list index it came from (255 none), its
  // recipe number (0 when the item has none) and a copy of its record.
  int32_t FSelectedItem = 0;
  int32_t FShownIndex = 255;
  uint16_t FSelectedRecipe = 0;
  CraftRecipe FRecipe{};
  // The code's marks for the coming craft.
  bool FMaterialsWaived = false;
  // Set while auto-craft repeats; the server's refusal clears it.
  bool FAutoCraftOn = false;
  bool FUseTalisman = false;
  std::string FWorkCursorFile;
  // The pieces an upgrade recipe may take, offered in the choice dialog.
  struct TCandidate {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint8_t Tag = 0;
    std::string Name;
  };
  std::vector<TCandidate> FCandidates;

  TFep_ListBox3* FRecipeList = nullptr;
  TFep_ListBox4* FRequirements = nullptr;
  Twb_Button* FCraftButton = nullptr;
  Twb_Button* FAutoCraftButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
  Twb_Button* FPageUpButton = nullptr;
  Twb_Button* FPageDownButton = nullptr;

 private:
  void Leave();
  crafting::TCraftOrder Order() const;
  // A single craft went out: the visit ends (the last-craft time noted, the item-bar
  // slot bound again).
  void CloseAfterCraft(bool ClearPending);
  void StartAutoCraft();
  // Hides the window and offers the pieces of the source.
  void ChooseUpgradePiece(const crafting::TUpgradeSource& Source);
};

// Makes the window on first use (through the game session when there is one), opens
// it for the code and shows it from the next frame.
void OpenComChooseForm2(int32_t Code);

// The requirement box's lines of a recipe of result item Result.
std::vector<std::string> RecipeRequirementLines(const CraftRecipe& R);
