#pragma once
// The demo's scene games as a player reaches them: the whole client logged in as the
// demo account on the meadow, a click on an NPC from beside it, one of the replies of
// its question, and the small game that reply starts.
#include <string>

#include "shell/DemoServerClient.h"
#include "ErrorLogCapture.h"
#include "hud/TalkForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "hud/HudState.h"

struct TSceneGameRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  static ISmallGame* GameStarted() {
    return wb_SceneCtrl->FSceneKind == 3 ? wb_SceneCtrl->SmallGame() : nullptr;
  }
  // The question of the NPC named Name, and its reply Reply; the game it starts.
  ISmallGame* Play(const std::string& Name, int Reply) {
    if (!ChooseReply(Name, Reply)) return nullptr;
    if (!Until([] { return GameStarted() != nullptr; })) return nullptr;
    return GameStarted();
  }
  // Whether the talk window shows Text on one of its pages.
  bool Said(const std::string& text) const {
    for (int32_t i = 0; i < 8; ++i)
      if (SessionSlot(&THudState::wb_TalkForm)->Page(i) == text) return true;
    return false;
  }
};
