#pragma once
// The 36 x 36 item slot of the pet windows. A slot holds no item of its own: it knows
// its column and row and, every frame, reads the entry it stands for from the list of
// the window that owns it, draws its icon and, once the mouse has rested on it for
// 400 ms, shows the item's description (once per hover). Its kind (0..7) picks the
// list and what the buttons do: 0 the pet shop's goods, 1 the status window's fodder,
// 2 the pet trade's offers, 3 and 4 the trade picker's bag and chosen grids, 5 the pet
// storage's bags, 6 and 7 the errand window's lists.
#include <cstdint>

#include "ui/RestingImage.h"

// The list a slot reads, the list's number where a window keeps several (the bag
// section of kind 3, the column of kinds 4 to 7), and the entry.
enum class TPetSlotList : uint8_t { None, Goods, Fodder, Offers, Bag, Chosen, Bank, ErrandA, ErrandB, ErrandC };
struct TPetSlotRef {
  TPetSlotList List = TPetSlotList::None;
  int32_t Number = 0;
  int32_t Index = 0;
  bool operator==(const TPetSlotRef&) const = default;
};

// What the owner shows of its list at a slot's place: the scroll position (kind 7:
// the second one), the errand window's mode and the picker's tab (1..4).
struct TPetSlotView {
  int32_t TopRow = 0;
  int32_t Mode = 0;
  int32_t Tab = 1;
};

// The entry a slot of the kind at (Column, Row) stands for; List None where the kind
// or the errand mode shows nothing there or the place lies past the owner's list.
TPetSlotRef PetSlotRef(uint8_t Kind, int32_t Column, int32_t Row, const TPetSlotView& View);

// One entry of an owner's list; item 0 is empty.
struct TPetSlotEntry {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  int32_t Extra = 0;  // the shop's price, the extra value of fodder and offers
};

// The window that owns slots.
class IPetSlotOwner {
 public:
  virtual ~IPetSlotOwner() = default;
  virtual TPetSlotView SlotView(uint8_t Kind) const = 0;
  virtual TPetSlotEntry SlotEntry(const TPetSlotRef& Ref) const = 0;
  // The picker's bag entry may be offered (not reserved, not in use).
  virtual bool SlotOfferable(int32_t Tab, int32_t Index) const = 0;
  // Kind 0's left click selects the goods entry.
  virtual void SlotSelected(uint8_t Kind, int32_t Index) = 0;
  // Kind 1's right click feeds, kind 2's takes the offer back; false when the owner
  // refuses it now (the trade's offer is locked), which keeps the modal state.
  virtual bool SlotRightClicked(uint8_t Kind, int32_t Index) = 0;
};

class Tcs_PetItemImage : public Twb_RestingImage {
 public:
  // Placed at (GridLeft + 40 x Column, GridTop + 40 x Row) of Owner's window Parent.
  Tcs_PetItemImage(Twb_GrBasic* Parent, IPetSlotOwner* Owner, uint8_t Kind, int32_t Column, int32_t Row,
                   int32_t GridLeft, int32_t GridTop);

  // The entry the slot shows now (item 0: empty), read as a frame reads it.
  TPetSlotEntry CurrentEntry() const;

  void Paint() override;
  void Draw(Twb_MenuHandler& handler) override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void RightMouseDown(TShiftState shift, int x, int y) override;

  int32_t FColumn = 0, FRow = 0;
  uint8_t FDrawKind = 0, FClickKind = 0;
  int32_t FGridId = 0;
  uint16_t FValue = 0;
  int32_t FExtra = 0;

 private:
  IPetSlotOwner* FOwner;
  // The list index the clicks name: (top row + row) x columns + column.
  int32_t ClickIndex(int32_t Columns) const;
};
