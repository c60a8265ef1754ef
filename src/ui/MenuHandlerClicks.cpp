// The window stack's helper for the TB kit's selection pop-up.
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/kits/TB_ComboBox.h"
#include "ui/kits/TB_Image.h"

bool Twb_MenuHandler::ClickSelectPopup(TMouseButton button, TShiftState shift, int x, int y) {
  const bool left = button == TMouseButton::mbLeft;
  bool taken = true;
  if (auto* list = dynamic_cast<TB_SelectForm*>(Hover)) {
    // The pick may free the pop-up (its owner answered): Popup is read again below.
    if (left) list->MouseDown(shift, x, y);
  } else if (auto* b = dynamic_cast<Twb_Button*>(Hover)) {
    if (left) b->MouseDown(shift, x, y);
    return true;
  } else if (auto* image = dynamic_cast<TB_Image*>(Hover)) {
    if (left) {
      // The thumb's drag ends at the release, which goes to the focus.
      SetFocus(image);
      MouseFlags |= 3;
      image->MouseDown(shift, x, y);
    }
    return true;
  } else {
    taken = false;
  }
  if (Twb_GrBasic* popup = Popup) {
    popup->SetVisible(false);
    CancelShow(popup);
    Popup = nullptr;
  }
  return taken;
}
