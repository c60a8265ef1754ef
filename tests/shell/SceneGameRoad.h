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

struct TSceneGameRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ToLoginWindow();
    Login("demo", "demo1");
    ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl && wb_SceneCtrl->FAwaitingPlacement == 0; }));
    Frames(5);
  }
  // A click on the NPC named Name, standing beside it.
  bool TalkTo(const std::string& Name) {
    const Twb_NPC* npc = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !npc; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == Name) npc = n;
    if (!npc) return false;
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(npc->FX + 96, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
    return true;
  }
  static ISmallGame* GameStarted() {
    return wb_SceneCtrl->FSceneKind == 3 ? wb_SceneCtrl->SmallGame() : nullptr;
  }
  // The question of the NPC named Name, and its reply Reply; the game it starts.
  ISmallGame* Play(const std::string& Name, int Reply) {
    if (!TalkTo(Name)) return nullptr;
    if (!Until([] { return wb_TalkForm->Visible && wb_TalkForm->FHasReplies; })) return nullptr;
    const TRect r = wb_TalkForm->FReplyRects[static_cast<size_t>(Reply)];
    Click(r.Left + 4, r.Top + 4);
    if (!Until([] { return GameStarted() != nullptr; })) return nullptr;
    return GameStarted();
  }
  // Whether the talk window shows Text on one of its pages.
  bool Said(const std::string& text) const {
    for (int32_t i = 0; i < 8; ++i)
      if (wb_TalkForm->Page(i) == text) return true;
    return false;
  }
};
