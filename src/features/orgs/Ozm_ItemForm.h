#pragma once
// The headquarters item window: the player's bag items on up to four tabs of a 5 x 4
// grid, with placing slots beside them, in one of four modes.
//   1: donations of building materials to the organisation headquarters, with the
//      headquarters stock and the donated totals of wood, stone, steel and charcoal
//      (opened and refreshed by the server's stock message, 180/4);
//   2: pairing a base item with a poison item (from the use of item 45016);
//   3: storing medicinal materials in the medicine box;
//   4: depositing items in the sect store (amounts by right click only).
// A click on a list item puts it on the first free placing slot, a drag on a chosen
// one; a click on a placing slot gives it back; OK sends what is placed (at most once a
// second), Cancel gives everything back. A right click asks for an amount and sends
// at once. One window at a time, not modal; the close button frees it.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "features/orgs/ItemFormRules.h"
#include "ui/Form.h"
#include "ui/RestingImage.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollBar;
class Twb_TabButton;
class TOzm_ItemForm;

// A list slot: column 0..4 and row 0..3 of the grid; it shows the entry of the
// window's current tab at its place and the scroll row.
class TOzm_ItemImage : public Twb_RestingImage {
 public:
  TOzm_ItemImage(TOzm_ItemForm* Owner, int32_t Column, int32_t Row);

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState shift, int x, int y) override;
  void RightMouseDown(TShiftState shift, int x, int y) override;

  int32_t FColumn = 0, FRow = 0;

 private:
  TOzm_ItemForm* FOwner;
};

// A placing slot: row and column of the placing grid and what it holds.
class TOzm_PutOnImage : public Twb_RestingImage {
 public:
  TOzm_PutOnImage(TOzm_ItemForm* Owner, int32_t Row, int32_t Column);

  void Paint() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState shift, int x, int y) override;

  // Holds nothing any more.
  void Clear();

  uint16_t FItem = 0;
  uint16_t FValue = 0;
  uint8_t FSourceTab = 0;
  uint8_t FTag = 0;
  uint8_t FFilled = 0;
  int32_t FRow = 0, FColumn = 0;

 private:
  TOzm_ItemForm* FOwner;
};

class TOzm_ItemForm : public Twb_Form {
 public:
  // Entry statuses: free (listed), placed on a slot, not available (the bag entry is
  // busy), committed (sent or counted; no longer listed).
  static constexpr uint8_t kFree = 1, kPlaced = 2, kUnavailable = 3, kCommitted = 4;
  static constexpr int32_t kColumns = 5, kRows = 4;
  static constexpr int32_t kPlaceRows = 6, kPlaceColumns = 4;
  // The donation mode's tab stops at this many entries; the other modes keep what
  // they copy.
  static constexpr size_t kDonationEntries = 310;
  static constexpr uint32_t kSendGapMs = 1000;

  struct TEntry {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint8_t Tag = 0;
    uint8_t State = 0;
    uint8_t Status = kFree;
  };

  TOzm_ItemForm();
  ~TOzm_ItemForm() override;

  // Builds the mode's layout; once, right after the window is made.
  void Setup(uint8_t Mode);
  // Compacts the bag (modes 1, 3, 4), reads up to four stock amounts (u32 each) from
  // the payload, fills the tabs and shows the window, focused and not modal.
  void ShowStock(const std::string& Payload);
  // Only the stock amounts.
  void RefreshStock(const std::string& Payload);
  // Off the window stack and freed after the frame.
  void Close();

  void BuildLists();
  void UpdatePaging();
  void OnScroll();
  void OnTab(int32_t Tab);

  // Puts entry Index of Tab on the placing slot at (Row, Column).
  void PutOn(int32_t Row, int32_t Column, int32_t Index, int32_t Tab);
  // The first entry of Tab with the item, value and tag whose status is placed gets
  // Status; in the donation mode a return to the list takes one piece off the totals.
  void MarkEntry(uint16_t Item, uint16_t Value, uint8_t Status, int32_t Tab, uint8_t Tag);
  // The same without touching the totals (the pairing mode).
  void MarkEntryPlain(uint16_t Item, uint16_t Value, uint8_t Status, int32_t Tab, uint8_t Tag);
  // Adds Sign pieces of the item to its material's total.
  void AddDonation(uint16_t Item, int32_t Sign);

  // The list slots' events.
  void OnListDrop(Twb_Image* Sender, TObject* Target);
  void ListSlotReleased(int32_t Index);
  void ListSlotRightClicked(int32_t Index);
  // A placing slot's item goes back to the list.
  void TakeOff(TOzm_PutOnImage& Slot);

  void OnOK();
  void OnCancel();
  // The answers of the amount prompts; a non-number comes as -1.
  void OnDonateAmount(bool Ok, int32_t Amount);
  void OnHerbAmount(bool Ok, int32_t Amount);
  void OnStoreAmount(bool Ok, int32_t Amount);

  // The entry a list slot shows now; null when there is none at its place.
  const TEntry* EntryAt(int32_t Index) const;
  // The list index a list slot at (Column, Row) stands for on the current tab.
  int32_t IndexAt(int32_t Column, int32_t Row) const;
  // Whether the entry is drawn: an item, free, a bag state below 16, and on tab 3 not
  // one of 47037-47072.
  bool Shown(const TEntry& E) const;
  TOzm_PutOnImage* PlaceSlot(int32_t Row, int32_t Column) const;

  void Paint() override;

  std::array<std::vector<TEntry>, 4> FLists;  // tabs 1..4
  std::array<int64_t, itemform::kMaterials> FStock{};
  std::array<int64_t, itemform::kMaterials> FTotals{};  // mode 4: the first is the amount limit
  uint32_t FLastSend = 0;
  uint8_t FMode = 0;
  uint16_t FSelItem = 0, FSelValue = 0;
  uint8_t FSelTag = 0;
  int32_t FCurrentTab = 1;
  std::array<int32_t, 4> FScrollRow{};
  std::array<int32_t, 4> FLastRow{};
  int8_t FDropRow = -1, FDropCol = -1;

  Twb_ScrollBar* FScrollBar = nullptr;
  Twb_Button* FOkButton = nullptr;
  Twb_Button* FCancelButton = nullptr;
  Twb_CloseButton* FCloseButton = nullptr;
  std::array<Twb_TabButton*, 4> FTabs{};
  std::array<TOzm_ItemImage*, kColumns * kRows> FListSlots{};
  std::vector<TOzm_PutOnImage*> FPlaceSlots;  // row by row

 private:
  std::vector<TEntry>* CurrentList();
  TEntry* MutableEntry(int32_t Tab, int32_t Index);
  bool PutOnFirstFree(int32_t Index, int32_t Tab);
  void AskAmount(const std::string& Prompt, void (TOzm_ItemForm::*Answer)(bool, int32_t));
  // Marks up to Amount free entries of Tab with the selection's item, value and tag as
  // committed (a donation counts each piece); the number marked.
  int32_t CommitSelected(int32_t Tab, int32_t Amount, bool Donation);
  int32_t CountSelectedFree(int32_t Tab) const;
  void SendMedicineBoxOpener();
  int32_t FBackground = -1;
  int32_t FModePicture = -1;
  bool FClosed = false;
};

// Opens the window in a mode (2, 3 or 4) with an empty stock, unless one is open.
void OpenItemForm(uint8_t Mode);
// The server's stock message: a new donation window, or the open one's stock figures.
void ShowHeadquartersStock(const std::string& Payload);

// Whether the settings forbid storing the item (flag 1 also refuses the kinds that
// never go into a store); the stage answers (outside the world: not built, allowed).
bool ItemNotStorable(uint8_t Flag, uint16_t Item);
