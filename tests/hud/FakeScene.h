#pragma once
// A scene record for the HUD's tests: the map number and the calendar the panel reads,
// and no rules of its own.
#include <string>

#include "world/SceneState.h"

struct TFakeScene final : TSceneState {
  void ForgetObject(const TObject*) override {}
  bool IsActionBlockedHere(int32_t) override { return false; }
  void ShowTextFirework(int32_t, int32_t, const std::string&) override {}
  void PrepareFight(int32_t&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) override {}
};
