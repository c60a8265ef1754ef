#pragma once
// The bag window. Created, put on the window stack and freed by the stage
// controller. Its pages show the four bag sections in an item grid, twenty entries at
// a time with a scroll bar; the rest of its contents come with its own window.
#include <array>
#include <cstdint>

#include "ui/Form.h"

class TObject;
class Twb_Button;
class TOzm_Grid;
class Twb_CloseButton;
class Twb_EquipImage;
class TOzm_PocketImage;
class Twb_Image;

class Twb_ItemForm : public Twb_Form {
 public:
  // 523 x 458 at (150, 30), hidden; the grid holds the bag as it is now.
  Twb_ItemForm();

  TOzm_Grid* Grid = nullptr;                // a child of the window
  Twb_CloseButton* CloseButton = nullptr;   // a child of the window
  // Sorts the bag's sections 1..4 by item number; a child of the window.
  Twb_Button* SortButton = nullptr;
  // The slots of what is worn: 1, 2, 3, 4, 6, 7, 8, 9 (the left hand is not shown);
  // children of the window.
  std::array<Twb_EquipImage*, 8> EquipSlots{};
  // The waist pouch's seven slots, shown while the pouch carrier is carried.
  std::array<TOzm_PocketImage*, 7> PocketSlots{};

  // 1 with the pocket row of the waist pouch carrier, 2 without.
  uint8_t Layout = 2;

  void Paint() override;
  // Loads the bag into the pages again and brings the window up with the focus.
  void Open();
  // The background of the layout (1 or 2; others are ignored).
  void ArrangeSlots(int NewLayout);
  // A bag cell released over something: another item grid takes it as its own move;
  // over the bare map the item goes to the ground after the map's refusals; over any
  // other widget or a figure nothing happens.
  void DropFromSlot(Twb_Image* Source, TObject* Target);
  // The right button on a cell: an item of the pages 3 and 4 is used.
  void UseFromSlot(int32_t Slot);
  // Whether Extra more items fit on the ground of the current map.
  static bool CanDropMore(int32_t Extra);
  // The right button on a slot of the two equipment pages (1, 2) puts the entry at
  // Index on, into the slot its record names; the grid shows the bag as it is after.
  void PutOnFromSlot(int Page, int32_t Index);
  // The grid takes the bag as it is now (after a piece was put on or taken off).
  void ReloadBag();
};

// The live window, or null.
inline Twb_ItemForm* wb_ItemForm = nullptr;
