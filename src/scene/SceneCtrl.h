#pragma once
// The scene controller of the game stage: the world managers, the scene's per-frame
// logic and drawing.
#include <cstdint>
#include <memory>
#include <vector>

#include "scene/FepEffect.h"

class TObject;

class Twb_SceneCtrl {
 public:
  // What the scene is showing: 2 battle, 3 small game, 5 ship building, ...
  uint8_t FSceneKind = 0;
  // Light of the scene in 64ths (64 = full light) and the tint of the final blit.
  uint16_t FLight = 64;
  uint16_t FLightTint = 0;
  // 1 once the game master's headquarters request was sent.
  uint8_t FGMHeadquarters = 0;

  // The queue of event effects, head first, and for each the map object whose event
  // queued it; the flag is set while the head effect is being carried out.
  std::vector<std::unique_ptr<TFep_Effect>> FEffects;
  std::vector<TObject*> FEffectSources;
  uint8_t FEffectRunning = 0;

  int32_t EffectCount() const { return static_cast<int32_t>(FEffects.size()); }
  // Appends an empty effect caused by source and returns it for the caller to fill.
  TFep_Effect& PushEffect(TObject* source);
  // Drops the head effect (nothing with an empty queue) and clears the running flag.
  void PopEffect();

  void CreateWorld() {}
  void FreeWorld() {}
  void Tick() {}
  // Fills the light picture with the scene's light and draws the scene into the
  // screen picture.
  void DrawScene();
  // What lies over the lit scene, after the back buffer is unlocked.
  void DrawOverlay() {}
};

// Created on entering the game stage and freed on leaving it.
inline Twb_SceneCtrl* wb_SceneCtrl = nullptr;
