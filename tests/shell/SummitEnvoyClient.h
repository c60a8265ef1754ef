#pragma once
// The whole client against the local game server, brought to the summit envoy as a
// player gets there: logged in as the demo account, a click on the ground near the
// right edge walks east until the envoy shows, a click on his figure opens his talk,
// and a click on an answer line answers it. The error log is captured for the test.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "ErrorLogCapture.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "fixtures/DemoGame.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/MapView.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "features/orgs/OrgsState.h"

struct TSummitEnvoyClient : TDemoServerClient {
  TErrorLogCapture logs;
  uint16_t homeMap = 0;

  // Logged in and on the map, with the map the character stands on kept.
  void EnterWorld() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
    homeMap = wb_ManManager->FOwnMan->GetMapNo();
  }
  // East to the envoy, then a click on his figure; his talk is open afterwards.
  void OpenEnvoyTalk() {
    Twb_NPC* envoy = wb_NPCManager->FindByKey(fixtures::DemoSummitSlot);
    ASSERT_NE(envoy, nullptr);
    if (envoy->FX - wb_MapView->FViewX >= 760) {
      Click(760, 360);
      ASSERT_TRUE(Until([&] { return envoy->FX - wb_MapView->FViewX < 760; }, 400)) << "the view follows the walk";
      Frames(50);
    }
    Click(envoy->FX - wb_MapView->FViewX, envoy->FY - wb_MapView->FViewY - 35);
    ASSERT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_NpcTalk) != nullptr; }));
    Frames(2);
  }
  // A press on answer line Line (1-based) of the open talk.
  void Answer(int32_t Line) {
    ASSERT_NE(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr);
    Click(SessionSlot(&TOrgsState::wb_NpcTalk)->Left + 240, SessionSlot(&TOrgsState::wb_NpcTalk)->Top + 230 + 18 * (Line - 1) + 8);
  }

  // The share of the presented frame that is not black.
  double Lit() const {
    const auto& f = host.FrontBuffer();
    return static_cast<double>(std::count_if(f.begin(), f.end(), [](uint16_t p) { return p != 0; })) /
           static_cast<double>(f.size());
  }
  int SeenFrom(size_t From, const std::string& Name) const {
    int n = 0;
    for (size_t i = From; i < server->Seen().size(); ++i) n += server->Seen()[i].Name == Name ? 1 : 0;
    return n;
  }
  // The battle kind of the last attack request since From; 0 when none went out.
  int AttackKindFrom(size_t From) const {
    int kind = 0;
    for (size_t i = From; i < server->Seen().size(); ++i) {
      const std::string& m = server->Seen()[i].Message;
      if (server->Seen()[i].Name == "SendAttack" && m.size() > 8) kind = static_cast<uint8_t>(m[8]);
    }
    return kind;
  }
};
