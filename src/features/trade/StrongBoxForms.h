#pragma once
// The rented strong box: its code window (apply, take one unit, take a count, stop
// renting) and the storage window that shows the four bag sections, from which a
// click stores an item into the strong box directly or hands up to three items to a
// hired porter, who carries them to the bank or the strong box every few seconds.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "features/trade/StrongBoxRules.h"
#include "ui/Form.h"
#include "ui/ItemCell.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_PasswdEditor;
class Twb_TabButton;
class TOzm_ScrollBar;

class Twix_ApplyStrongBox : public Twb_Form {
 public:
  // 0 apply for a box, 1 take one unit, 2 take the asked count, 3 stop renting.
  enum : uint8_t { kApply = 0, kTakeOne = 1, kTakeCount = 2, kStopRenting = 3 };
  static constexpr int32_t kCodeLength = 10;

  Twix_ApplyStrongBox();
  ~Twix_ApplyStrongBox() override;
  // Sets the mode, shows the window modal with the focus in the code editor.
  void OpenMode(uint8_t Mode);
  // OK and Enter: the mode's message with the code as typed, then the close.
  void Submit();
  // The window goes; after a withdrawal the list it came from takes clicks again.
  void Close();

  void Paint() override;

  uint8_t FMode = kApply;
  Twb_PasswdEditor* FCode = nullptr;
  Twb_Button* FOk = nullptr;
  Twb_Button* FCancel = nullptr;

 private:
  bool FClosed = false;
};

class Twix_SaveStuffForm;

// A bag slot of the storage window at Column 0..4, Row 0..3.
class Twix_ItemImageForStrongBox : public Twb_ItemCell {
 public:
  Twix_ItemImageForStrongBox(Twix_SaveStuffForm* Owner, int32_t Column, int32_t Row);
  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void RightMouseDown(TShiftState Shift, int X, int Y) override;

  Twix_SaveStuffForm* FOwner;
  int32_t FColumn, FRow;
};

class Twix_SaveStuffForm : public Twb_Form {
 public:
  // 0 stores into the strong box directly, 1 chooses the porter's items.
  enum : uint8_t { kDirect = 0, kPorter = 1 };
  static constexpr int32_t kColumns = 5, kRows = 4;
  static constexpr uint16_t kWaistPouch = 40943;

  Twix_SaveStuffForm();
  ~Twix_SaveStuffForm() override;
  void OpenMode(uint8_t Mode);
  void SelectTab(int32_t Tab);
  void UpdateScrollRanges();
  // The bag index a slot shows in the current tab; -1 past the section.
  int32_t EntryIndexOf(const Twix_ItemImageForStrongBox& Slot) const;
  void SlotLeftClick(const Twix_ItemImageForStrongBox& Slot);
  void SlotRightClick(const Twix_ItemImageForStrongBox& Slot);
  // The refusals that keep an item out of the store, in their order; true when it may
  // be stored.
  bool StorageCheck(uint16_t Item) const;
  // The window chooses for a porter who is hired.
  bool PorterMode() const;
  // The server's fee per unit for the chosen item: the question that follows.
  void OnFee(uint16_t Item, uint32_t Fee);
  // The count question's and the fee question's answers.
  void OnStoreCount(bool Ok, int32_t Count);
  void ConfirmStore(bool Ok, int32_t Count);
  void Close();

  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState, int, int) override {}
  void RightMouseDown(TShiftState, int, int) override {}

  uint8_t FMode = kDirect;
  int32_t FTab = 1;
  std::array<int32_t, 5> FTabRow{};  // by section 1..4
  std::array<int32_t, 5> FTabMax{};
  // The chosen entry.
  uint16_t FItem = 0, FValue = 0;
  uint8_t FTag = 0;
  int64_t FFee = 0;
  std::string FName;
  std::vector<Rwix_SavingStuff> FGroups;
  int32_t FUnitCount = 0;
  uint8_t FSmallestTag = 200;
  // A left click stores one unit; a right click asks how many.
  bool FSingleUnit = false;

  std::array<Twb_TabButton*, 4> FTabs{};
  std::array<Twix_ItemImageForStrongBox*, kColumns * kRows> FSlots{};
  TOzm_ScrollBar* FScroll = nullptr;
  Twb_CloseButton* FClose = nullptr;

 private:
  void FailPorter();
  bool FClosed = false;
};

// The code window in a mode (made when absent).
void OpenStrongBoxCodeWindow(uint8_t Mode);
// The storage window in a mode (made when absent).
void OpenStrongBoxStorage(uint8_t Mode);
// The server's storage fee for Item (ignored without a storage window).
void StrongBoxFeeAnswered(uint16_t Item, uint32_t Fee);
// The strong box's monthly rent asked for: yes pays it when the money carried covers
// it (else the notice that it does not).
void AnswerStrongBoxRent(bool Accepted, int64_t Rent);
