#pragma once
// The bag window. Created, put on the window stack and freed by the stage
// controller. Its pages show the four bag sections in an item grid, twenty entries at
// a time with a scroll bar; the rest of its contents come with its own window.
#include "ui/Form.h"

class TOzm_Grid;
class Twb_CloseButton;

class Twb_ItemForm : public Twb_Form {
 public:
  // 523 x 458 at (150, 30), hidden; the grid holds the bag as it is now.
  Twb_ItemForm();

  TOzm_Grid* Grid = nullptr;                // a child of the window
  Twb_CloseButton* CloseButton = nullptr;   // a child of the window

  void Paint() override;
  // Loads the bag into the pages again and brings the window up with the focus.
  void Open();
};

// The live window, or null.
inline Twb_ItemForm* wb_ItemForm = nullptr;
