#pragma once
// What the command groups share: their notices, who the own figure is and the target
// cursor that runs a panel click on the object under the mouse.
#include <string>

#include "hud/CommandForm.h"
#include "items/CommandLink.h"
#include "hud/NoteForm.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace command_common {

inline void CommandNotice(const std::string& text) {
  if (wb_NoteForm) wb_NoteForm->AddMessage(text, 0);
}
inline Twb_Man* OwnFigure() { return wb_ManManager ? wb_ManManager->FOwnMan : nullptr; }
// The ids 71..400 are kept for the game's own characters, which most commands refuse
// silently.
inline bool ReservedCommandId() {
  const Twb_Man* own = OwnFigure();
  return own && own->FId >= 71 && own->FId <= 400;
}

// Where a character stands: its ship's point while it is on a ship at sea, else its
// map point.
inline void FigurePoint(const Twb_Man& man, int32_t& x, int32_t& y) {
  x = man.GetX();
  y = man.GetY();
  if (man.FOnShipId != 0) CommandLink().ShipPosition(man.FOnShipId, x, y);
}

// The cursor of kind Kind whose click runs the panel's Click.
using TCommandClick = void (Twb_CommandForm::*)();
inline void ArmCommandTarget(int32_t kind, TCommandClick click) {
  if (!wb_Cursor) return;
  wb_Cursor->SetKind(kind);
  wb_Cursor->SetClickAction([click](TMouseButton, TShiftState) {
    if (wb_CommandForm) (wb_CommandForm->*click)();
  });
}

}  // namespace command_common
