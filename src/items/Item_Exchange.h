#pragma once
// The exchange counter: the recipes of "dat\Exchange.dat" under seven tabs, three
// rows at a time. A row shows what it needs (items, money) and what it gives; its OK
// button, shown while the character can exchange one unit now, asks for 1..99 units
// and sends one exchange request per unit. The server carries the exchange out; the
// counter checks only what the client sees. Modal, opened by the command panel.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "items/ExchangeRecipes.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class TOzm_ScrollBar;

class TItem_Exchange : public Twb_Form {
 public:
  static constexpr int32_t kRowsShown = 3;
  static constexpr int32_t kGroups = 7;
  static constexpr int32_t kHeldLimit = 300;
  static constexpr uint16_t kMoneyIcon = 33090;
  // CheckExchange's answers.
  static constexpr int32_t kOk = 0, kUnmet = 1, kNoRoom = 2;

  TItem_Exchange();

  void Open();
  void LoadRecipes();
  void FilterList();
  bool IsAvailable(const TExchangeRecipe& Recipe) const;
  int32_t CheckExchange(const TExchangeRecipe& Recipe, int32_t Units) const;
  void PlaceSlots();
  void HideSlots();
  void AskCount(int32_t Tag);
  void CountEntered(bool Ok, int32_t Units, int32_t Tag);
  void CloseClick();
  // The conditions of a recipe as its row's hint: "上线时数100、江湖历练…".
  static std::string ConditionHint(const TExchangeRecipe& Recipe);
  // The shown recipe of row 0..2; null past the list.
  const TExchangeRecipe* RowRecipe(int32_t Row) const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;

  int32_t FFirstShown = -1;
  int32_t FGroup = 1;
  uint8_t FAutoFilter = 0;
  std::vector<size_t> FShown;  // indices into FRecipes, file order
  Twb_CloseButton* FCloseButton = nullptr;
  TOzm_ScrollBar* FScrollBar = nullptr;
  std::vector<TExchangeRecipe> FRecipes;
  std::array<Twb_Button*, kRowsShown> FOKButtons{};
  // What PlaceSlots laid out: the item of each image (0 hidden).
  std::array<uint16_t, kRowsShown> FResultItems{};
  std::array<int32_t, kRowsShown> FResultX{};
  std::array<std::array<uint16_t, 4>, kRowsShown> FNeedItems{};
  bool FClosed = false;
};

// The command panel's exchange command: a new counter, on the stack, opened.
void OpenItemExchange();
