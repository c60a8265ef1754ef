#pragma once
// Pop-up windows. A Twb_PopForm opens at a screen point as the window stack's pop-up
// and closes on the next click outside it (the routing is the window stack's). A
// TOzm_PopForm is a pop-up list: rows that its subclass draws, two one-row page
// buttons and a thumb at its right edge; it opens as the stack's pop-up list, which
// stays open while its own scroll controls are used.
#include <cstdint>

#include "ui/Form.h"
#include "ui/PagedPopup.h"

class Twb_Button;
class Twb_ScrollButton;

class Twb_PopForm : public Twb_Form {
 public:
  // Moves the window there unless X or Y is 0 (zeros keep its own place), then makes
  // it the current pop-up, shown at the next queue run.
  virtual void PopupAt(int32_t x, int32_t y);

 protected:
  void PlaceAt(int32_t x, int32_t y);
};

class TOzm_PopForm : public Twb_PopForm, public IPagedPopup {
 public:
  int32_t ItemCount = 0;
  int32_t Selected = -1;
  // For the subclasses; 0 after CreateScroller.
  int32_t RowValue = 0;
  int32_t VisibleRows = 0;
  int32_t TopRow = 0;
  // "ash011", the subclasses' highlighted row.
  int32_t HighlightPicture = -1;
  uint8_t PageRows = 0;
  // Children of the window, made by CreateScroller.
  Twb_Button* PageUpButton = nullptr;
  Twb_Button* PageDownButton = nullptr;
  Twb_ScrollButton* Thumb = nullptr;

  // Made by the subclasses once they have set the window's size: the page buttons
  // and the thumb along the right edge, and the rows a page holds (the height in rows
  // of 20 pixels, rounded half to even, less two; never below 0).
  virtual void CreateScroller();
  // Back to the first row.
  void SetItemCount(int32_t n);
  // Placed as a pop-up, but made the current pop-up list.
  void PopupAt(int32_t x, int32_t y) override;
  void PageUp();
  void PageDown();
  // The thumb was dragged: the top row follows it.
  void ThumbMoved();
  // The thumb is put where the top row puts it.
  void SyncThumb();
  // The scroller of the lists drawn in the "cwugon" pictures: page buttons of 15 x 15
  // at the right edge, a 13 x 13 thumb under the top one; the track's picture number.
  int32_t UseCwugonScroller();

  Twb_GrBasic* PopupThumb() const override;
  Twb_GrBasic* PopupPageUp() const override;
  Twb_GrBasic* PopupPageDown() const override;
};
