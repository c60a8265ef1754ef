#pragma once
// A pop-up list with two page buttons and a thumb: while they are pressed the list
// stays open, and a press anywhere else closes it. The window stack's pop-up list and
// the scrolling pop-ups of the feature windows (a prompt's history, the crew's work
// allotment) are such lists.
class Twb_GrBasic;

class IPagedPopup {
 public:
  virtual ~IPagedPopup() = default;
  virtual Twb_GrBasic* PopupThumb() const = 0;
  virtual Twb_GrBasic* PopupPageUp() const = 0;
  virtual Twb_GrBasic* PopupPageDown() const = 0;
};
