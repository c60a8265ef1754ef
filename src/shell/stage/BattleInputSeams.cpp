// The battle's share of the input rules: the keys and presses the routers hand to the
// battlefield go to the battle scene, and the function-key hotkeys with Alt (use an
// art of the separate list) or Ctrl (choose an art of the held weapon's page).
#include "battle/DZ.h"
#include "shell/stage/GameInputSeams.h"

void TClientUiInput::BattleInput(const TUiInputEvent& e) {
  TDZ* scene = wb_DZ;
  if (!scene) return;
  switch (e.Kind) {
    case TUiInputKind::KeyDown: scene->KeyDown(e.Key, e.AutoGather ? 1 : 0); break;
    case TUiInputKind::KeyUp: scene->KeyUp(e.Key); break;
    case TUiInputKind::MouseDown:
      // The battle rules know a left (0) and a right (1) press.
      if (e.Button != TMouseButton::mbMiddle)
        scene->MouseDown(e.X, e.Y, e.Button == TMouseButton::mbRight ? 1 : 0);
      break;
    case TUiInputKind::MouseUp: scene->MouseUp(e.X, e.Y); break;
    case TUiInputKind::MouseMove: scene->MouseMove(e.X, e.Y); break;
    case TUiInputKind::DblClick: scene->DblClick(); break;
  }
}

void TClientUiInput::BattleSkillHotkey(uint16_t key, bool use) {
  TDZ* scene = wb_DZ;
  if (!scene) return;
  if (use)
    scene->UseSkillHotkey(key, 0);
  else
    scene->UsePageHotkey(key);
}
