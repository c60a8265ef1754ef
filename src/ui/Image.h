#pragma once
// An item icon that the player can drag to another widget: the press makes it the
// window stack's drag source and the cursor carries its icon; the release (sent to
// the source by the router) hands the widget under the mouse to OnDrop, and the
// owner window decides what the drop means (move, swap, give, sell).
#include <cstdint>
#include <functional>

#include "ui/GrBasic.h"
#include "ui/Notify.h"

// The drag of a widget through the window stack: the start makes Source the dragged
// widget and the cursor hold its icon; the end lets go of both and returns the widget
// under the mouse (null over nothing).
void BeginWidgetDrag(Twb_GrBasic* Source);
TObject* EndWidgetDrag(Twb_GrBasic* Source);

class Twb_Image : public Twb_GrBasic {
 public:
  explicit Twb_Image(Twb_GrBasic* parent = nullptr) : Twb_GrBasic(parent) {}

  // Picture holds the item icon number.
  uint8_t Empty = 0;
  uint8_t Dragging = 0;
  std::function<void(int32_t)> OnDblClick;
  TNotify OnDragStart;
  // (the image, the widget under the mouse at the release, or null)
  std::function<void(Twb_Image*, TObject*)> OnDrop;

  void Paint() override;
  // While dragged it claims nothing, so the hover is what lies under the icon.
  void Draw(Twb_MenuHandler& handler) override;
  void DblClick() override;
  void MouseDown(TShiftState shift, int x, int y) override;
  void MouseUp(TShiftState shift, int x, int y) override;

  void SetEmpty(uint8_t value) { Empty = value; }
};
