// The control panel in the whole client on the headless host: the full view with its
// gauges, short-cut rows, map line and clock, then the collapsed view that keeps only
// the lowest strip; each presented frame checked by its checksum (WB_SCREENSHOT=x.png
// writes the last one out to look at, WB_SCREENSHOT_FULL=y.png the full view).
#include <gtest/gtest.h>

#include "DemoClientFixture.h"
#include "engine/util/FrameClock.h"
#include "hud/ControlForm.h"
#include "platform/Random.h"
#include "scene/SceneCtrl.h"

namespace {

using PanelViewsFrame = TDemoClientTest;

TEST_F(PanelViewsFrame, FullAndCollapsedViews) {
  wb_NowTime = 7'000'000;
  TEnterWorldSpec s;
  s.Map = 1000;
  s.X = 1200;
  s.Y = 900;
  EnterWorld(s);
  SetRandSeed(20'240'517);
  Frames(4);
  ASSERT_EQ(wb_SceneCtrl->FAwaitingPlacement, 0);
  ASSERT_NE(wb_ControlForm, nullptr);
  ASSERT_TRUE(wb_ControlForm->Visible);
  ASSERT_EQ(wb_ControlForm->FCollapsed, 0);
  const uint32_t full = FrameHash();
  MaybeSaveFrame("WB_SCREENSHOT_FULL");

  wb_ControlForm->ToggleUpperBar();
  Frames(2);
  ASSERT_EQ(wb_ControlForm->FCollapsed, 1);
  MaybeSaveFrame();
  const uint32_t collapsed = FrameHash();
  EXPECT_NE(full, collapsed);
  EXPECT_EQ(full, 0xcf2f4920u) << std::hex << full;
  EXPECT_EQ(collapsed, 0xeec46a14u) << std::hex << collapsed;
}

}  // namespace
