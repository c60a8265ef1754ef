#include "scene/SceneCtrl.h"

#include "engine/effects/EffectManager.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"

void Twb_SceneCtrl::DrawScene() {
  // Small games are always drawn in full light.
  const uint16_t light = FSceneKind == 3 ? 64 : FLight;
  if (wb_LightPic && wb_LightPic->Pixels) FillRows800(wb_LightPic->Pixels, light, kScreenPicHeight);
  // The player's timed effects count down with the drawn frames of the game.
  if (wb_EffectManager) wb_EffectManager->Tick();
}
