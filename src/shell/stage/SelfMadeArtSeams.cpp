// The self-made art windows in the scene take the scene input of their kinds (the
// martial module steps and draws them).
#include "shell/stage/SelfMadeArtSeams.h"

#include "features/martial/BuildLight.h"
#include "features/martial/EditLight.h"
#include "features/martial/MartialState.h"

void SelfMadeArtSceneInput(uint8_t SceneKind, const TUiInputEvent& e) {
  const int32_t button = e.Button == TMouseButton::mbRight ? 1 : e.Button == TMouseButton::mbLeft ? 0 : 2;
  if (SceneKind == 10) {
    TQOR_KFDemo* demo = SessionSlot(&TMartialState::wb_KFDemo);
    if (!demo) return;
    if (e.Kind == TUiInputKind::MouseDown) demo->SceneMouseDown(e.X, e.Y, button);
    if (e.Kind == TUiInputKind::KeyDown) demo->SceneKeyDown(e.Key);
    return;
  }
  TOzm_BuildLight* board = BuildLight();
  if (SceneKind != 11 || !board) return;
  switch (e.Kind) {
    case TUiInputKind::MouseDown: board->MouseDown(button, e.X, e.Y); break;
    case TUiInputKind::MouseUp: board->MouseUp(button, e.X, e.Y); break;
    case TUiInputKind::MouseMove: board->MouseMove(e.X, e.Y); break;
    default: break;
  }
}
