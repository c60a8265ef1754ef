// The service NPCs south of the start as a player meets them, the whole client on the
// headless host against the local game server in this process: every figure of the
// meadow can be brought into the view above the control panel, the ones of the lowest
// row answer a click with the panel up, and a service NPC wears its name over its
// figure.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/pictures/Rgb565.h"
#include "hud/ControlForm.h"
#include "hud/TalkForm.h"
#include "platform/Surface.h"
#include "scene/MapCtrl.h"
#include "shell/FrameShot.h"
#include "shell/DemoServerClient.h"
#include "text/Chinese.h"
#include "ui/MenuHandler.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "hud/HudState.h"

namespace {

// The meadow without the shows, fireworks and weather that pass over the figures after
// the entry.
struct MeadowNpcsRoad : TDemoServerClient {
  void AdjustScenario(TScenario& s) override {
    s.Effects.Shows = false;
    s.Effects.WeatherSwitch = false;
    s.Effects.Weather.reset();
    s.Effects.Firework.clear();
  }
};

// The top of the control panel with its bars up, on the screen.
int PanelTop() { return wb_ControlForm->Top - wb_ControlForm->Height; }

// With the view as far down as it goes, every figure's feet lie above the panel: a
// player brings any of them into the clear part of the view by walking.
TEST_F(MeadowNpcsRoad, EveryFigureCanStandAboveThePanel) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  ASSERT_EQ(wb_ControlForm->FCollapsed, 0);
  int figures = 0;
  for (int32_t i = 0; i < Twb_NPCManager::kSlots; ++i) {
    const Twb_NPC* n = wb_NPCManager->GetByIndex(i);
    if (!n || !n->FShown) continue;
    ++figures;
    EXPECT_LT(n->FY - wb_MapCtrl->FViewMaxY, PanelTop()) << n->FName << " at " << n->FX / 48 << ", " << n->FY / 48;
  }
  EXPECT_GT(figures, 40);
}

// The lowest row of service NPCs, each reached by walking and clicked on its figure
// while the panel stays up: each answers with its talk, which its last reply closes.
TEST_F(MeadowNpcsRoad, TheLowestRowAnswersClicksWithThePanelUp) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  // Down the road first, then along below the row.
  ASSERT_TRUE(WalkByClicks(25 * 48, 30 * 48));
  for (const std::string name : {"刺字师傅", "球戏老人", "练功师傅", "骰子庄家", "船坞老板"}) {
    const Twb_NPC* npc = NpcNamed(name);
    ASSERT_NE(npc, nullptr) << name;
    ASSERT_TRUE(WalkByClicks(npc->FX, npc->FY + 96)) << name;
    const int x = npc->FX - wb_MapCtrl->FViewX, y = npc->FY - wb_MapCtrl->FViewY;
    EXPECT_LT(y, PanelTop()) << name << " stands clear of the panel";
    MoveTo(x, y - 20);
    ASSERT_EQ(wb_MenuHandler->Hover, npc) << name << "'s figure takes the pointer";
    Click(x, y - 20);
    ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; })) << name;
    EXPECT_EQ(SessionSlot(&THudState::wb_TalkForm)->FSpeaker, npc);
    EXPECT_EQ(SessionSlot(&THudState::wb_TalkForm)->FCaption, name);
    EXPECT_EQ(wb_ControlForm->FCollapsed, 0);
    const TRect leave = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(SessionSlot(&THudState::wb_TalkForm)->FReplyCount - 1)];
    Click(leave.Left + 4, leave.Top + 4);
    ASSERT_TRUE(Until([] { return !SessionSlot(&THudState::wb_TalkForm)->Visible; })) << name;
  }
}

// The shipwright's name stands 82 pixels above his feet and 40 left of them, in the
// yellow of a name of middling repute (as dim as the hour makes the meadow), over the
// picture of his own figure; the service NPCs of the row wear figures each of its own.
TEST_F(MeadowNpcsRoad, AServiceNpcWearsItsNameOverItsOwnFigure) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  const Twb_NPC* wright = NpcNamed("船坞老板");
  ASSERT_NE(wright, nullptr);
  ASSERT_TRUE(WalkByClicks(wright->FX + 96, wright->FY + 96));
  Frames(2);
  // The name as the client writes it, on a surface of its own: its strokes.
  TDirectDrawSurface alone(200, 20);
  wb_Chinese->DrawText(0, 0, 1, alone, wright->FName, 15, 200, 0, rgb565::kYellow, 0);
  const std::vector<uint16_t> frame = host.FrontBuffer();
  const int x0 = wright->FX - wb_MapCtrl->FViewX - 40, y0 = wright->FY - wb_MapCtrl->FViewY - 82;
  ASSERT_GE(x0, 0);
  ASSERT_GE(y0, 0);
  const auto at = [&](int x, int y) { return frame[static_cast<size_t>(y0 + y) * 800 + x0 + x]; };
  std::set<uint16_t> strokes;
  int ink = 0;
  for (int y = 0; y < alone.Height(); ++y)
    for (int x = 0; x < alone.Width(); ++x)
      if (alone.Pixel(x, y) == rgb565::kYellow) ++ink, strokes.insert(at(x, y));
  EXPECT_GT(ink, 40);
  ASSERT_EQ(strokes.size(), 1u) << "every stroke of the name in one colour";
  const uint16_t c = *strokes.begin();
  const int red = c >> 11, green = (c >> 6) & 31, blue = c & 31;
  EXPECT_TRUE(red > blue + 3 && green > blue + 3) << std::hex << c << " is no yellow";
  // Where the name is not, the meadow: the strokes' colour at most in a stray pixel.
  int strays = 0, ground = 0;
  for (int y = -12; y < alone.Height() + 12; ++y)
    for (int x = -12; x < 80; ++x)
      if (y < 0 || y >= alone.Height() || alone.Pixel(x, y) != rgb565::kYellow) ++ground, strays += at(x, y) == c;
  EXPECT_LT(strays * 20, ground) << "the strokes stand out of the meadow";
  MaybeSaveFrameOf(frame);

  std::set<int32_t> figures;
  for (const std::string name : {"刺字师傅", "球戏老人", "练功师傅", "骰子庄家", "船坞老板", "闯关师傅"})
    if (const Twb_NPC* n = NpcNamed(name)) figures.insert(n->GetFigure());
  EXPECT_EQ(figures.size(), 6u);
}

}  // namespace
