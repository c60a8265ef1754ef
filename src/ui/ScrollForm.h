#pragma once
// The base of the scrolling list windows of the feature families: a framed window
// with a close button, two one-row page buttons and a vertical thumb, keeping which
// row is shown first. The subclass sets the rows per page, places and skins the
// buttons, sets the thumb's limits and draws the rows.
#include <cstdint>

#include "ui/Form.h"

class Twb_Button;
class Twb_CloseButton;
class Twb_ScrollButton;

class TOzm_ScrollForm : public Twb_Form {
 public:
  // Without a parent: border 8, the second frame set.
  TOzm_ScrollForm();

  int32_t PageRows = 0;
  int32_t TrackPicture = -1;
  Twb_Button* PageUpButton = nullptr;
  Twb_Button* PageDownButton = nullptr;
  int32_t RowCount = 0;
  int32_t SelectedRow = -1;
  int32_t FirstDrawn = 0;
  int32_t VisibleRows = 0;
  int32_t TopIndex = 0;
  Twb_ScrollButton* Thumb = nullptr;
  // "cls002"; its press calls Close.
  Twb_CloseButton* CloseButton = nullptr;

  void PageUp();
  void PageDown();
  // The thumb was dragged: the first row follows it.
  void TopFromThumb();
  // The thumb is put where the first row puts it.
  void PlaceThumb();
  // The close button was pressed. A subclass frees what it holds and takes itself
  // off the window stack.
  virtual void Close() {}
};
