#pragma once
// What the command groups share: their notices, who the own figure is and the target
// cursor that runs a panel click on the object under the mouse.
#include <string>
#include <utility>

#include "hud/CommandForm.h"
#include "items/CommandAsks.h"
#include "hud/NoteForm.h"
#include "ui/Cursor.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/SceneState.h"

namespace command_common {

using note_form::Notice;
inline Twb_Man* OwnFigure() { return wb_ManManager ? wb_ManManager->FOwnMan : nullptr; }
// The ids 71..400 are kept for the game's own characters, which most commands refuse
// silently.
inline bool ReservedCommandId() {
  const Twb_Man* own = OwnFigure();
  return own && own->FId >= 71 && own->FId <= 400;
}

// Asks the player for a text, answered through onText; nothing while there is no input window.
inline void AskCommandText(const std::string& prompt, Twb_TextInputForm::TOnText onText) {
  if (wb_TextInputForm) wb_TextInputForm->AskText(prompt, std::move(onText));
}
// Whether the scene forbids action here.
inline bool ActionBlocked(int32_t action) { return wb_SceneState && wb_SceneState->IsActionBlockedHere(action); }
// The inn maps.
inline bool IsInnMap(int32_t m) {
  return m == 1309 || m == 1310 || m == 2822 || m == 2823 || m == 3309 || m == 3310 || m == 3320 || m == 3321;
}
// The basic inner force among the role's basic skills.
constexpr size_t kBasicInnerForce = 5;

// Where a character stands: its ship's point while it is on a ship at sea, else its
// map point.
inline void FigurePoint(const Twb_Man& man, int32_t& x, int32_t& y) {
  x = man.GetX();
  y = man.GetY();
  if (man.FOnShipId != 0) command_asks::ShipPosition(man.FOnShipId, x, y);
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
