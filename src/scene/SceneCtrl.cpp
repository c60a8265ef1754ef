#include "scene/SceneCtrl.h"

#include "engine/effects/EffectManager.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"

TFep_Effect& Twb_SceneCtrl::PushEffect(TObject* source) {
  FEffectSources.push_back(source);
  FEffects.push_back(std::make_unique<TFep_Effect>());
  return *FEffects.back();
}

void Twb_SceneCtrl::PopEffect() {
  FEffectRunning = 0;
  if (FEffects.empty()) return;
  FEffects.erase(FEffects.begin());
  FEffectSources.erase(FEffectSources.begin());
}

void Twb_SceneCtrl::DrawScene() {
  // Small games are always drawn in full light.
  const uint16_t light = FSceneKind == 3 ? 64 : FLight;
  if (wb_LightPic && wb_LightPic->Pixels) FillRows800(wb_LightPic->Pixels, light, kScreenPicHeight);
  // The player's timed effects count down with the drawn frames of the game.
  if (wb_EffectManager) wb_EffectManager->Tick();
}
