#pragma once
// The pet's back-pack: one bag section (a tab, 5 x 4 cells) beside the 100 item slots
// of the pet that is out (4 x 6 shown). A click moves an item across at once, tested
// as it is made, and keeps the move as pending; confirm sends the takes (97 1D) then
// the puts (97 1C), close and cancel undo every move locally. A purse icon opens the
// money window, which deposits money on the pet (97 1F) or withdraws it (97 20). Both
// windows are modal; the money window lives only while the back-pack is open.
#include <array>
#include <cstdint>
#include <string>

#include "features/pets/PetBankRules.h"
#include "features/pets/PetItemImage.h"
#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_Editor;
class Twb_ScrollBar;
class Twb_TabButton;

class Tqor_PetBankForm : public Twb_Form, public IPetSlotOwner {
 public:
  Tqor_PetBankForm();
  ~Tqor_PetBankForm() override;
  // The pet status window's back-pack button: the window when none is open and the own
  // character exists.
  static void OpenFromStatus();

  void Open();
  void LoadPetSlots();
  void TabClicked(int32_t Tab);
  void UpdateBagRanges();
  // Entry Index of bag section Section onto the pet.
  void PutFromBag(int32_t Section, int32_t Index);
  // The pet slot (Column, first shown row + Row) back to the bag.
  void TakeFromPet(int32_t Column, int32_t Row);
  void Confirm();
  // Close and cancel: the moves undone, nothing sent.
  void UndoAndClose();
  void Close();
  void OpenMoney();

  TPetSlotView SlotView(uint8_t Kind) const override;
  TPetSlotEntry SlotEntry(const TPetSlotRef& Ref) const override;
  bool SlotOfferable(int32_t Tab, int32_t Index) const override;
  void SlotSelected(uint8_t, int32_t) override {}
  bool SlotRightClicked(uint8_t, int32_t) override { return false; }

  void MouseDown(TShiftState shift, int x, int y) override;
  void Paint() override;

  int32_t FTab = 1;
  std::array<int32_t, 4> FBagTop{}, FBagMax{};
  int32_t FPetTop = 0;
  std::array<pet_bank::TSlot, pet_bank::kPetSlots> FSlots{};  // row x 4 + column
  pet_bank::TMoves FMoves;
  int32_t FPetItems = 0, FPetLoad = 0, FPlayerLoad = 0;
  uint8_t FWithdraw = 0, FDeposit = 1;
  // The figure.
  uint8_t FFacing = 5, FFrame = 0, FEmotion = 0, FSick = 0;
  uint32_t FLastFrame = 0;
  int32_t FFigure = 0;

  std::array<Twb_TabButton*, 4> FTabs{};
  std::array<Tcs_PetItemImage*, 20> FBagSlots{};
  std::array<Tcs_PetItemImage*, 24> FPetSlotImages{};
  Twb_ScrollBar *FBagBar = nullptr, *FPetBar = nullptr;
  Twb_Button *FConfirm = nullptr, *FCancel = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;

 private:
  void AddToPet(const pet_bank::TSlot& S, int32_t W);
  void RefreshPetState();
};

class Tqor_InputEditForm : public Twb_Form {
 public:
  Tqor_InputEditForm();
  ~Tqor_InputEditForm() override;
  void Open();
  void Confirm();
  void Close();
  void FocusEditor();
  void MouseDown(TShiftState shift, int x, int y) override;
  void Paint() override;

  Twb_Editor* FEditor = nullptr;
  Twb_Button *FOk = nullptr, *FCancel = nullptr;
};

