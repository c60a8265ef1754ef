#pragma once
// The storage furniture of a house: the sundries cabinet (the bag's four sections on
// the left) and the bookcase (the books carried on the left), each with the
// furniture's 20 visible slots on the right. A click on an item on the left stores it,
// one on the right takes it out; both go to the server at once and change the slot
// model without waiting for its answer. One cabinet or bookcase is open at a time;
// its slot model is the house handle's controller.
#include <array>
#include <cstdint>
#include <vector>

#include "features/houses/QOR_PlayerBoxHandle.h"
#include "ui/Form.h"
#include "ui/RestingImage.h"

class Twb_Button;
class Twb_ScrollBar;
class TStorageFurnitureForm;

// A cell: side 0 the player's, side 1 the furniture's, at a column and row of its
// side. Shows the item its window gives it; an empty cell takes no click.
class QOR_PlayerBoxItemImage : public Twb_RestingImage {
 public:
  QOR_PlayerBoxItemImage(TStorageFurnitureForm& Owner, int32_t Side, int32_t Column, int32_t Row, int32_t X,
                         int32_t Y);
  void Paint() override;
  void MouseDown(TShiftState Shift, int X, int Y) override;
  const int32_t FSide, FColumn, FRow;

 private:
  TStorageFurnitureForm& FOwner;
};

// The bookcase's cells are the cabinet's.
class QOR_PlayerBookItemImage : public QOR_PlayerBoxItemImage {
 public:
  using QOR_PlayerBoxItemImage::QOR_PlayerBoxItemImage;
};

// What the two windows share: the furniture side, its scroll bar, the buttons that
// close, and the take-out.
class TStorageFurnitureForm : public Twb_Form {
 public:
  // What a cell shows; Item 0 for nothing.
  virtual TFurnitureSlot Shown(int32_t Side, int32_t Column, int32_t Row) const = 0;
  virtual void CellClicked(int32_t Side, int32_t Column, int32_t Row) = 0;
  // The controller of this window; null once it is gone.
  virtual QOR_PlayerBoxHandle* Handle() const = 0;
  // Capacity 1 shows four rows and does not scroll, 2 scrolls rows 0..4; any other
  // value only goes back to the first row.
  void SetCapacity(uint8_t Capacity);
  // The furniture slot at Column and Row (first row already added) is asked out and
  // emptied at once; the count waits for the server.
  void TakeOut(int32_t Column, int32_t Row);
  // The window goes, its controller is freed, and the close request is sent.
  void Close();

  int32_t FFurnitureRow = 0;
  Twb_ScrollBar* FFurnitureBar = nullptr;

 protected:
  // The scroll bar, the two picture buttons and the close button.
  void AddControls(int32_t BarX, int32_t BarY, int32_t Button1X, int32_t Button2X, int32_t ButtonY, int32_t CloseX);
  void PaintTitle(int32_t X, const char* Title, int32_t HintY);
};

class QOR_PlayerBoxItemForm : public TStorageFurnitureForm {
 public:
  QOR_PlayerBoxItemForm();
  ~QOR_PlayerBoxItemForm() override;
  TFurnitureSlot Shown(int32_t Side, int32_t Column, int32_t Row) const override;
  void CellClicked(int32_t Side, int32_t Column, int32_t Row) override;
  QOR_PlayerBoxHandle* Handle() const override;
  // Each section's largest first row from its entries; the bag bar follows the shown
  // section.
  void RefreshBagScroll();
  void SelectTab(int32_t Section);
  // The bag index a player's cell shows.
  int32_t BagIndex(int32_t Column, int32_t Row) const;
  void Paint() override;

  int32_t FSection = 1;
  std::array<int32_t, 4> FBagRow{};
  std::array<int32_t, 4> FBagLargest{};
  std::array<Twb_Button*, 4> FTabs{};
  Twb_ScrollBar* FBagBar = nullptr;
};

class QOR_PlayerBookItemForm : public TStorageFurnitureForm {
 public:
  QOR_PlayerBookItemForm();
  ~QOR_PlayerBookItemForm() override;
  TFurnitureSlot Shown(int32_t Side, int32_t Column, int32_t Row) const override;
  void CellClicked(int32_t Side, int32_t Column, int32_t Row) override;
  QOR_PlayerBoxHandle* Handle() const override;
  void Paint() override;
};

// The server lets the player use furniture Furniture (1..120) of Kind: a cabinet
// (1..8) or bookcase (9..16) controller and window replace any open one, and the open
// request is sent. Other kinds: nothing.
void OpenStorageFurniture(uint8_t Furniture, int32_t Kind);
// The furniture's contents: the capacity of Kind, then each record into the next
// slot row by row; at most 40.
void FillStorageFurniture(int32_t Kind, const std::vector<TFurnitureSlot>& Records);
// The server confirms a removal: the count drops; a bookcase's book is carried again.
void StorageItemTaken(int32_t Kind, uint16_t Item, uint16_t Value, uint8_t Tag);
