#pragma once
// The bag window. Created, put on the window stack and freed by the stage
// controller. Its pages show the four bag sections in an item grid, twenty entries at
// a time with a scroll bar; the rest of its contents come with its own window.
#include <cstdint>

#include "ui/Form.h"

class TObject;
class TOzm_Grid;
class Twb_CloseButton;
class Twb_Image;

class Twb_ItemForm : public Twb_Form {
 public:
  // 523 x 458 at (150, 30), hidden; the grid holds the bag as it is now.
  Twb_ItemForm();

  TOzm_Grid* Grid = nullptr;                // a child of the window
  Twb_CloseButton* CloseButton = nullptr;   // a child of the window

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
};

// The live window, or null.
inline Twb_ItemForm* wb_ItemForm = nullptr;
