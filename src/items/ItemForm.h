#pragma once
// The bag window. Created, put on the window stack and freed by the stage
// controller. Its pages show the four bag sections in an item grid, twenty entries at
// a time with a scroll bar; beside them the worn pieces, the waist pouch's row while
// the pouch carrier is carried, a sort button and the pouch button. Items leave a
// slot by being dragged: onto a worn slot, a pouch slot, an item-bar slot or the map;
// worn and pouch pieces come back by being dragged onto an empty bag cell.
#include <array>
#include <cstdint>

#include "ui/Form.h"

class TObject;
class Twb_Button;
class TOzm_Grid;
class TOzm_GridImage;
class Twb_CloseButton;
class Twb_EquipImage;
class TOzm_PocketImage;
class Twb_Image;

// The bag entry a page's cell shows: zeros for no entry.
struct TBagSlotEntry {
  uint16_t Item = 0;
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint8_t State = 0;  // the whole state byte, bit 7 included
};

class Twb_ItemForm : public Twb_Form {
 public:
  // 523 x 458 at (150, 30), hidden; the grid holds the bag as it is now.
  Twb_ItemForm();

  static constexpr uint16_t kPouchCarrier = 40943;
  static constexpr uint16_t kPouchFlagItem = 62803;
  static constexpr uint16_t kHolderItem = 58276;

  TOzm_Grid* Grid = nullptr;                // a child of the window
  Twb_CloseButton* CloseButton = nullptr;   // a child of the window
  // Sorts the bag's sections 1..4 by item number; a child of the window.
  Twb_Button* SortButton = nullptr;
  // The bag-of-holding button, shown while item 58276 is carried; a child.
  Twb_Button* PouchButton = nullptr;
  // The mouse rests on the bag-of-holding button: its name is drawn under it.
  bool FHolderHover = false;
  // The slots of what is worn: 1, 2, 3, 4, 6, 7, 8, 9 (the left hand is not shown);
  // children of the window.
  std::array<Twb_EquipImage*, 8> EquipSlots{};
  // The waist pouch's seven slots, shown while the pouch carrier is carried.
  std::array<TOzm_PocketImage*, 7> PocketSlots{};

  // 1 with the pocket row of the waist pouch carrier, 2 without.
  uint8_t Layout = 2;
  // 1 while item 62803 is carried.
  uint8_t HasPouchItem = 0;
  // The largest first row of each page (index page - 1).
  std::array<int32_t, 4> MaxRow{};
  // The piece of the last double-clicked cell, for the amount prompt and the item
  // bar's fill: item, value, tag, page and the most pieces the prompt offers.
  uint16_t PickItemNo = 0;
  uint16_t PickExtra = 0;
  uint8_t PickCount = 0;
  uint8_t PickPage = 0;
  int32_t PickLimit = 0;

  void Paint() override;
  // The window and its children; the bag-of-holding button only while item 58276 is
  // carried.
  void SetVisible(bool value) override;
  // The bag-of-holding list, refused on the two special maps.
  void HolderButtonClick();
  void DrawHolderHint();
  // Keeps the page rule of the map every frame before drawing.
  void Draw(Twb_MenuHandler& handler) override;
  // Loads the bag into the pages again and brings the window up with the focus: the
  // bag is compacted, the pages counted, the layout and the pouch flag chosen.
  void Open();
  // The page shown, 1..4.
  int Page() const;
  // The pages' row limits from the bag as it is; on the maps 1750 and 1751 the
  // pages 3 and 4 fall back to page 1.
  void RefreshCounts();
  // Layout 1 with the pocket row while the pouch carrier is carried, else 2.
  void ChooseLayout();
  void UpdatePouchFlag();
  // Places the children by the layout (1 or 2; others are ignored).
  void ArrangeSlots(int NewLayout);
  // The entry behind a cell of the page shown: zeros past entry 514 or the section's
  // used length, and for a cell of another grid.
  TBagSlotEntry GetSlotEntry(const TOzm_GridImage& Cell) const;
  // The entry index a cell of the page shown stands for, -1 when none.
  int32_t EntryIndex(const TOzm_GridImage& Cell) const;
  // A bag cell released over something: a worn slot puts it on, a pouch slot puts it
  // into the pouch, an item-bar slot binds it, another item grid takes it as its own
  // move; over the bare map the item goes to the ground after the map's refusals;
  // over any other widget or a figure nothing happens.
  void DropFromSlot(Twb_Image* Source, TObject* Target);
  // A worn piece or a pouch piece released over an empty cell of this bag comes off.
  void DropFromEquipSlot(Twb_Image* Source, TObject* Target);
  void DropFromPocket(Twb_Image* Source, TObject* Target);
  // The left press on a filled bag cell (after its drag started): the item link of
  // Ctrl with the chat editor focused, the summoning rings, the maze map.
  void SlotPressed(TOzm_GridImage& Cell, TShiftState Shift);
  // The double click on a bag cell: the amount prompt of the bonus form.
  void SlotDblClick(TOzm_GridImage& Cell);
  // The right button on a cell: the item-use dispatcher for the entry at Slot of the
  // page shown (equipment is put on, other items used by their rules).
  void UseFromSlot(int32_t Slot);
  // Whether Extra more items fit on the ground of the current map.
  static bool CanDropMore(int32_t Extra);
  // The right button on a slot of the two equipment pages (1, 2) puts the entry at
  // Index on, into the slot its record names; the grid shows the bag as it is after.
  void PutOnFromSlot(int Page, int32_t Index);
  // The grid takes the bag as it is now (after a piece was put on or taken off).
  void ReloadBag();

  // Shared by the three kinds of slot: the Ctrl-click item link into the focused chat
  // editor; true when Ctrl and a focused editor made it the press's whole meaning.
  static bool LinkItemToChat(uint16_t Item, uint16_t Value, uint8_t Tag, TShiftState Shift);
  // The summoning rings 23045 and 23046 asked of a worn or bag piece; false for other
  // items. FromBag: value 0 with tag 200 lets the player choose the person.
  bool SummonWithRing(uint16_t Item, uint16_t Value, uint8_t Tag, bool FromBag);

  // ---- Services for item use (they do not need the window shown) ----
  // Why an action is refused now, 0 when nothing blocks. Kind 1: 1 riding a horse, 2 on
  // a cart, 3 at sea, 4 on a scene that is neither a tile map nor an element scene.
  // Kind 2 (someone travels along): 5 while escort cargo is carried.
  static uint8_t BlockingState(uint8_t Kind);
  // The practice items' check by level 0..2; true after the cost was taken and the
  // cursor armed, false after a notice.
  bool CheckPractice(uint8_t Level);
  // The great manuals' checks (any sect, the NPC sects' elders): true after both pools
  // were emptied and the cursor armed, false after a notice.
  bool CheckGrandManual(uint16_t Art);
  bool CheckSectElderManual(uint16_t Art);
  // The answer to the bonus window's amount prompt: up to Count (at most PickLimit)
  // free pieces of the picked item go on the item bar, the page on show stays.
  void FillShortcutBar(bool Ok, int32_t Count);
  // The sect manual copies: the extra request 1 for a copy of the own sect.
  void UseSectManualCopy(uint16_t ItemNo);
  // The learning-point confirmations: each uses the entry at Tag of section 3, then
  // changes the client's own count, held in 0..65535.
  static void OnSwapLearnPoints(bool Ok, int32_t Tag);
  // The 煞气 stores: the entry at Tag is used, the own 煞气 moves by 500,000.
  static void OnStoreKillingAura(bool Ok, int32_t Tag);
  static void OnTakeKillingAura(bool Ok, int32_t Tag);
  static void OnStoreLearnPoints25000(bool Ok, int32_t Tag);
  static void OnTakeLearnPoints25000(bool Ok, int32_t Tag);
  static void OnStoreLearnPoints10000(bool Ok, int32_t Tag);
  static void OnTakeLearnPoints10000(bool Ok, int32_t Tag);

 private:
  // The row limit of a page from its section's used length.
  static int32_t RowLimit(int32_t Used);
  // The grid, its tabs, cells and scroll bar, at a new top.
  void PlaceGrid(int32_t Top);
  // The cell is one of this window's grid and shows nothing.
  bool IsEmptyBagCell(const TObject* Target) const;
};
