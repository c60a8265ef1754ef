// The mouse on the battle field: the hovered button and cell, a press that acts on the
// cell or runs the selected command, the own move request, the continuous action.
#include "battle/DZ_Fight.h"
#include "engine/util/NotBuilt.h"

void TDZ_Fight::MouseMoved(int32_t X, int32_t Y) {
  FMouseX = X;
  FMouseY = Y;
  NotBuilt("battle", "TDZ_Fight.MouseMoved: the hovered command and cell marks");
}

void TDZ_Fight::ClickCell(int32_t X, int32_t Y, int32_t Event) {
  (void)X;
  (void)Y;
  (void)Event;
  NotBuilt("battle", "TDZ_Fight.ClickCell");
}

void TDZ_Fight::MouseReleased() { NotBuilt("battle", "TDZ_Fight.MouseReleased"); }

void TDZ_Fight::CancelRepeat() { NotBuilt("battle", "TDZ_Fight.CancelRepeat"); }

void TDZ_Fight::ResetCommandState() { NotBuilt("battle", "TDZ_Fight.ResetCommandState"); }
