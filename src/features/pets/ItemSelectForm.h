#pragma once
// The pet trade's item picker: the buyer drags items of the first four bag sections
// (one a tab, in a 5 by 4 grid) into a 4 by 6 grid of chosen items and sends them as
// one offer change with OK. A chosen bag entry carries the trade mark, which hides it
// from the bag grid, until OK, Cancel or the close button gives it back (or the trade
// it served ends). One window, made by the trade window on first use; modal while open.
#include <array>
#include <cstdint>

#include "features/pets/PetItemImage.h"
#include "features/pets/cs_PetTradeForm.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollBar;
class Twb_TabButton;

// The bag entry state of an item chosen for the pet trade.
inline constexpr uint8_t kPetTradeMark = 21;

class Tcs_ItemSelectForm : public Twb_Form, public IPetSlotOwner {
 public:
  static constexpr int32_t kChosenColumns = 4, kChosenRows = 6;
  Tcs_ItemSelectForm();
  ~Tcs_ItemSelectForm() override;
  // The session's window, made when absent; std::logic_error outside the world.
  static Tcs_ItemSelectForm& Ensure();

  // Starts with an empty chosen grid (marks of an earlier use given back).
  void Open(uint8_t Mode);
  void Close();
  void TabClick(int32_t Tab);
  void CountRows();
  // Bag-grid place Index of the current tab: refused with a notice when it cannot be
  // traded, silently for a negative price; else into the first free chosen cell.
  void PickBagEntry(int32_t Index);
  // The chosen cell goes back to the bag.
  void ReturnChosenCell(int32_t Column, int32_t Row);
  // Every chosen cell back to the bag.
  void ReturnChosen();
  // Sends the 24 cells as one offer (empty ones too) and closes; the marks are given
  // back (the items leave the bag when the server echoes them).
  void OkClick();
  void CancelClick();
  void SlotDropped(Tcs_PetItemImage* Slot);

  TPetSlotView SlotView(uint8_t Kind) const override;
  TPetSlotEntry SlotEntry(const TPetSlotRef& Ref) const override;
  bool SlotOfferable(int32_t Tab, int32_t Index) const override;
  void SlotSelected(uint8_t, int32_t) override {}
  bool SlotRightClicked(uint8_t, int32_t) override { return false; }

  void Paint() override;

  uint8_t FMode = 0;
  int32_t FTab = 1;
  std::array<int32_t, 4> FTopRows{}, FMaxTopRows{};
  std::array<TPetTradeItem, kChosenColumns * kChosenRows> FChosen{};
  int32_t FChosenCount = 0;
  std::array<Twb_TabButton*, 4> FTabs{};
  std::array<Tcs_PetItemImage*, 20> FBagSlots{};
  std::array<Tcs_PetItemImage*, 24> FChosenSlots{};
  Twb_ScrollBar* FScrollBar = nullptr;
  Twb_Button *FOk = nullptr, *FCancel = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
};

