#pragma once
// The porter's chest: the four bag sections as tabs of 20 cells. A left click offers
// to store that one bag entry; a right click asks how many of the entries of that item
// to store. Every store is confirmed first and goes out as one request per tag group,
// the amount taken from the groups in the order their tags first appear.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollBar;
class Tqor_SaveStuffForm;

// One group of the right-clicked item: the entries of one tag.
struct TPorterGroup {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint16_t Entries = 0;
};

// One store request: a group and how many of it.
struct TPorterStore {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint16_t Amount = 0;
};

namespace porter_chest {
// The largest first row of a section with Used entries, five to a row, four rows shown.
int32_t LargestFirstRow(int32_t Used);
// The groups of Item among a section's used entries, one a tag in first-appearance order.
std::vector<TPorterGroup> CollectGroups(int Section, uint16_t Item);
// Amount shared over the groups in their order; a group gives at most its entries.
std::vector<TPorterStore> SplitAmount(const std::vector<TPorterGroup>& Groups, int32_t Amount);
}  // namespace porter_chest

// One of the 20 cells: shows the entry of its column and row of the current tab.
class Tqor_ItemImageForStrongBox : public Twb_GrBasic {
 public:
  Tqor_ItemImageForStrongBox(Tqor_SaveStuffForm* Owner, int Column, int Row);
  void Paint() override;
  void MouseEnter(int32_t a, int32_t b) override;
  void MouseLeave(int32_t a, int32_t b) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void RightMouseDown(TShiftState Shift, int X, int Y) override;

  int FColumn = 0, FRow = 0;
  bool FHovering = false;
  uint32_t FHoverStart = 0;

 private:
  Tqor_SaveStuffForm* FOwner;
};

class Tqor_SaveStuffForm : public Twb_Form {
 public:
  Tqor_SaveStuffForm();
  ~Tqor_SaveStuffForm() override;

  // Front, modal, with the choice dialog's mode and context (its low byte is sent).
  void OpenMode(uint8_t Mode, int32_t Context);
  void Close();
  void SelectTab(int Tab);
  void OnScroll();
  void RefreshScrollRange();
  // The bag index a cell of the current tab shows.
  int32_t EntryIndex(int Column, int Row) const;
  // The two store paths of a cell's entry of the current tab.
  void StoreOne(int32_t Index);
  void StoreMany(int32_t Index);
  void OnAmountEntered(bool Ok, int32_t Amount);
  void SendStore(bool Ok, int32_t Amount);

  void Paint() override;

  int FTab = 1;
  std::array<int32_t, 4> FFirstRow{};
  std::array<int32_t, 4> FLargestRow{};
  TPorterStore FSingle;
  bool FSingleItem = false;
  int32_t FCollected = 0;
  std::vector<TPorterGroup> FGroups;
  uint8_t FMode = 0;
  uint8_t FContext = 0;
  std::array<Twb_Button*, 4> FTabButtons{};
  std::array<Tqor_ItemImageForStrongBox*, 20> FCells{};
  Twb_ScrollBar* FScrollBar = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;

 private:
  // The refusals both paths share; true when the entry may be stored.
  bool Storable(uint16_t Item, uint16_t Value, uint8_t Tag, bool CheckActivated);
};

// The chest dialog's second option: the window in mode 0 for the dialog's context.
void OpenPorterChest(int32_t Context);
