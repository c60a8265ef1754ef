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
#include "FrameText.h"
#include "battle/DZ_Fight.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "fixtures/DemoGame.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/MapView.h"
#include "world/DZCells.h"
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

  // In the trial fight: Ctrl+A and a click on the foe's cell at each of the own turns,
  // until the foe falls.
  void StrikeDownTheFoe() {
    TDZ_Fight& f = *wb_DZ_Fight;
    const Human& own = f.FPlayers[0];
    const Human& foe = f.FNpcs[0];
    for (int turn = 0; turn < 6 && foe.Down == 0; ++turn) {
      ASSERT_TRUE(Until([&] { return own.Gauge >= 43 && own.Action == 0 && f.FCmdState.Level == 1; }));
      CtrlKey('A');
      int32_t x = 0, y = 0;
      TDZCells::CellToPixel(x, y, foe.Y, foe.X, f.FViewX, f.FViewY, f.FMapWidth, f.FMapHeight);
      MoveTo(x, y);
      Push(THostEventKind::MouseDown, x, y);
      Push(THostEventKind::MouseUp, x, y);
      Frames(2);
      Until([&] { return foe.Down != 0 || own.Action == 0; }, 100);
    }
    ASSERT_TRUE(Until([&] { return foe.Down != 0; }, 100)) << "the foe falls";
  }
  // Whether the battle's top line at (300, 5) shows Text in white.
  bool TopLineWhite(const std::string& Text) const {
    return ProbeText(host.FrontBuffer(), 300, 5, Text, 0xFFFF).Shown();
  }
  // Whether it shows Text in blue: every pixel of the glyphs' ink a full blue without
  // red and with at most a trace of green (the night's light leaves 0x007F of 0x001F).
  bool TopLineBlue(const std::string& Text) const {
    return InkedAt(300, 5, Text, [](uint16_t c) { return (c & 0x1F) >= 28 && (c >> 11) == 0 && ((c >> 5) & 0x3F) <= 4; });
  }
  // Whether every pixel of Text's glyphs at (X, Y) passes Colour (the battle's texts
  // take on the hour's light a little).
  template <typename TColour>
  bool InkedAt(int X, int Y, const std::string& Text, TColour Colour) const {
    const TTextInk ink = InkOf(Text, 0xFFFF);
    int inked = 0;
    for (int y = 0; y < ink.Height; ++y)
      for (int x = 0; x < ink.Width; ++x) {
        if (!ink.At(x, y)) continue;
        if (!Colour(host.FrontBuffer()[static_cast<size_t>(Y + y) * 800 + static_cast<size_t>(X + x)])) return false;
        ++inked;
      }
    return inked > 0;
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
