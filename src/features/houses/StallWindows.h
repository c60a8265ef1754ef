#pragma once
// The house stalls' windows: the owner's purchase-order stall (up to 12 orders), the
// selling stall as its owner or tenant sees it and as a buyer sees it (up to 30
// rows), and the plot-handling window's house list. Each is made on first use by the
// game session into its THousesState slot and freed at leave at the latest.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Form.h"
#include "ui/Notify.h"

// ---- The purchase-order stall ----

struct TRegraterRow {
  std::string Name;  // at most 10 bytes
  uint16_t Item = 0;
  uint16_t Value2 = 0;
  uint8_t Byte = 0;
  uint32_t Extra = 0;
  uint32_t Count = 0;
  uint32_t Price = 0;
  uint8_t RowId = 0;  // the server's number of the order, 1..12
};

// An item the owner may order: what the item list copies into a row, and what an
// order placed for it holds back.
struct TRegraterItem {
  std::string Name;
  uint16_t Item = 0;
  uint16_t Value2 = 0;
  uint8_t Byte = 0;
  uint32_t Extra = 0;
  uint32_t Ordered = 0;
  uint32_t Reserved = 0;
  uint8_t OrderedFlag = 0;
};

class Twb_Button;
class Twb_Editor;
class Twb_ScrollBar;
class Twb_ScrollButton;

// The rows of a stall list: which is first, how many show, and the thumb.
struct TStallListView {
  static constexpr int32_t kShown = 10;
  int32_t First = 0;
  int32_t Shown = 0;
  // Rows shown for Count rows from the first row.
  void Fit(int32_t Count);
  // The first row moved by Step, not below 0 nor past Count - 10.
  void Move(int32_t Step, int32_t Count);
};

// The thumb of a stall list, dragged between two tops; it stands for the first of ten
// shown rows.
struct TStallThumb {
  Twb_ScrollButton* Button = nullptr;
  // Made on Parent at X, between Min and Max; Moved runs at every step of a drag.
  void Make(Twb_GrBasic* Parent, int32_t X, int32_t Min, int32_t Max, TNotify Moved);
  // The first row the thumb's place stands for; First with ten rows or fewer.
  int32_t Row(int32_t First, int32_t RowCount) const;
  // Where the first row puts it, unless the player holds it.
  void Follow(int32_t First, int32_t RowCount);
};

class Twix_RegraterForm : public Twb_Form {
 public:
  static constexpr size_t kRows = 12;
  static constexpr size_t kNameLimit = 10;
  static constexpr size_t kItemListSize = 2500;

  Twix_RegraterForm();
  // The stall's orders as the server lists them; false (nothing more read) past the
  // twelfth. An order numbered outside 1..12 is passed over.
  bool AddListedRow(uint8_t RowId, uint16_t Item, uint32_t Count, uint32_t Price);
  // An order placed: a new last row, named from the item list; the picked entry
  // notes the count and the money held back. False when all rows are in use.
  bool OrderPlaced(uint8_t RowId, uint16_t Item, uint32_t Count, uint32_t Reserved);
  // An order refused: its row flag (1..12) is cleared.
  void OrderRefused(uint8_t RowId);
  // An order withdrawn: its row is emptied, the item-list entry of WithdrawnItem
  // forgets its order, and the rows close up.
  void OrderWithdrawn(uint8_t RowId, uint16_t WithdrawnItem);
  // The candidates from the item table, then the orders matched to them.
  void BuildCandidates();
  // Candidates ordered so far.
  int32_t OrderedCount() const;
  // A candidate row (shown row Row) clicked: the master's new order, or a refusal.
  void CandidateClicked(int32_t Row);
  // An order cell: a visitor's left click sells to the order, the master's right
  // click withdraws it.
  void OrderSlotClicked(const TRegraterRow& Row, bool Right);
  // The first order number not in use, marked in use; 0 when all twelve are.
  uint8_t TakeOrderSlot();
  // The shown row whose band holds the window point; -1 for none.
  int32_t RowAt(int32_t X, int32_t Y) const;
  void Open();
  void Close();
  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  void MouseMove(TShiftState Shift, int X, int Y) override;

  std::array<TRegraterRow, kRows> FRows{};
  uint8_t FRowCount = 0;
  std::array<uint8_t, kRows + 1> FRowFlags{};  // by row id 1..12
  std::vector<TRegraterItem> FItemList;
  int32_t FPicked = -1;
  TStallListView FView;
  int32_t FMouseRow = -1;
  TStallThumb FThumb;
};

// The quantity and money of a new purchase order.
class Twix_InPutQForm : public Twb_Form {
 public:
  Twix_InPutQForm();
  ~Twix_InPutQForm() override;
  void Open();
  void OkClick();
  void Close();
  void Paint() override;
  Twb_Editor* FCountEditor = nullptr;
  Twb_Editor* FMoneyEditor = nullptr;
};

// ---- The selling stall ----

struct TChandleryRow {
  std::string Name;  // at most 10 bytes
  uint16_t Item = 0;
  uint16_t Value2 = 0;
  uint8_t Byte = 0;
  uint32_t StandardPrice = 0;
  uint32_t Price = 0;
  uint8_t InUse = 0;
  uint8_t Selected = 0;
  uint8_t Slot = 0;  // the row's place counted from 1
};

// What both selling-stall windows hold: the rows and the scroll geometry.
class TChandleryRows : public Twb_Form {
 public:
  static constexpr size_t kRows = 30;
  static constexpr int32_t kShown = 10;
  static constexpr int32_t kScrollSpan = 222;

  // The geometry for a stall of Count rows.
  void SetGeometry(int32_t Count);
  // The stall as the server lists it; false past the thirtieth row.
  bool AddListedRow(int32_t Index, uint16_t Item, uint16_t Value2, uint8_t Byte, uint32_t Price);
  void ClearRows();
  // The shown row whose band (left to right, from Top0 down 27 a row) holds the
  // window point; -1 for none.
  int32_t RowAt(int32_t X, int32_t Y, int32_t Left0, int32_t Right0, int32_t Top0) const;
  void MouseMove(TShiftState Shift, int X, int Y) override;
  void PageUp();
  void PageDown();

  std::array<TChandleryRow, kRows> FRows{};
  int32_t FFirstShown = 0;
  int32_t FRowCount = 0;
  int32_t FScrollStep = kScrollSpan;
  int32_t FRowsShown = 0;
  int32_t FMouseRow = -1;
  TStallThumb FThumb;

 protected:
  void PaintRows(int32_t X, int32_t Y, bool Chosen);
  // The list's thumb at X between Min and Max.
  void MakeThumb(int32_t X, int32_t Min, int32_t Max);
  virtual int32_t HoverRow(int X, int Y) const = 0;
};

class Twix_ChandleryForm : public TChandleryRows {
 public:
  Twix_ChandleryForm();
  // The owner added an item: the first row not in use takes it as row Count (the
  // stall's new count, 1..30). False when no row is free.
  bool AddItem(int32_t Count, uint16_t Item, uint16_t Value2, uint8_t Byte, uint32_t Price);
  // The row of Slot (1..30) leaves: later rows move up and take their new places;
  // the last row is cleared. Count is the stall's count after the removal.
  void RemoveSlot(int32_t Slot, int32_t Count);
  void Open();
  void Close();
  void SelectTab(int32_t Section);
  // The bag index a bag cell shows.
  int32_t BagIndex(int32_t Column, int32_t Row) const;
  // A bag cell clicked: its entry's price is asked for.
  void BagClicked(int32_t Column, int32_t Row);
  // A stall row (shown row Row) clicked: taking it back is asked.
  void RowClicked(int32_t Row);
  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;

  int32_t FSection = 1;
  std::array<int32_t, 4> FBagRow{};
  std::array<int32_t, 4> FBagLargest{};
  // Its position is the shown section's first bag row.
  Twb_ScrollBar* FBagBar = nullptr;

 protected:
  int32_t HoverRow(int X, int Y) const override;
};

// One basket entry of the buyer's view.
struct TBasketEntry {
  std::string Name;
  uint16_t Item = 0;
  uint16_t Value2 = 0;
  uint8_t Byte = 0;
  uint32_t StandardPrice = 0;
  uint32_t Price = 0;
  uint8_t Slot = 0;
};

class Twix_Chandlery_BuyerForm : public TChandleryRows {
 public:
  static constexpr size_t kSelectionSize = 300;
  static constexpr size_t kBasketSize = 12;
  Twix_Chandlery_BuyerForm();
  void ClearSelection(uint8_t Slot);
  void Open();
  // The close button frees the owner's view too; the leave button does not.
  void Close(bool FreeOwnerView);
  // A row (shown row Row) chosen into the basket, or refused.
  void RowClicked(int32_t Row);
  // The basket sent to the server and emptied.
  void Buy();
  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  std::array<uint8_t, kSelectionSize> FSelection{};
  std::array<TBasketEntry, kBasketSize> FBasket{};
  int32_t FBasketCount = 0;
  int64_t FTotal = 0;
  int32_t FLastClicked = -1;

 protected:
  int32_t HoverRow(int X, int Y) const override;
};

// ---- The housing menu ----

// A title over numbered lines by the handle's menu mode at creation: granting (0) and
// revoking (1) the house's access, the signboard (2), a furniture piece's
// authorisation (3), the house tax of the own houses (4) and an own empty plot (5).
// A line picked sends its request or opens the next window (HomeMenuForm.cpp).
class Twix_PickUpForm : public Twb_Form {
 public:
  Twix_PickUpForm();
  void Open();
  // Clears the house-tax item's flag and goes.
  void Close();
  void Paint() override;
  void Draw(Twb_MenuHandler& Handler) override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  // The line (from 0) whose text band holds the screen point; -1 for none.
  int32_t LineAt(int X, int Y) const;
  // The mode's lines (mode 4: the own houses' place names on their lines).
  std::vector<std::string> Lines() const;
  void PickLine(int32_t Line);
  // A click on no line.
  void PickNothing();
  int32_t FPlotCount = 0;
  int32_t FHouseCount = 0;
  uint8_t FMode = 0;
  int32_t FMouseX = -1, FMouseY = -1;

 private:
  void PayHouseTax(size_t House);
};

// The window of the stay (its THousesState slot), made and put on the window stack when
// there is none.
Twix_RegraterForm& RegraterForm();
Twix_ChandleryForm& ChandleryForm();
Twix_Chandlery_BuyerForm& ChandleryBuyerForm();
// The plot-handling menu of the stay (THousesState::wb_PickUpForm), made when there is
// none and kept off the window stack until it opens; null outside the world.
Twix_PickUpForm* PickUpForm();
// Frees the plot-handling menu (it leaves the window stack).
void FreePickUpForm();
// Frees every stall window and the wish lanterns still there (the game stage's end).
void ReleaseStallWindows();
