// The control panel in the whole client on the headless host, read where the panel
// (its origin at the screen's bottom left, (0, 600)) lays its parts out: the full view
// with its bar, cap, gauge frames and the line of the own position; then the collapsed
// view that keeps only the lowest strip with the cap lowered onto it and its four
// cells (WB_SCREENSHOT=x.png writes the last frame out to look at,
// WB_SCREENSHOT_FULL=y.png the full view). Gauges, labels and buttons are drawn over
// the panel's pictures, so each picture is found by the share of it the frame shows.
#include <gtest/gtest.h>

#include <string>

#include "DemoClientFixture.h"
#include "FrameText.h"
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
  MaybeSaveFrame("WB_SCREENSHOT_FULL");
  const std::vector<uint16_t> full = host.FrontBuffer();
  const auto share = [](const std::vector<uint16_t>& f, int x, int y, const char* key) {
    return ProbeWholePicture(f, x, y, key).Share();
  };
  {
    SCOPED_TRACE("full");
    EXPECT_GT(share(full, 0, 600 - 174, "yu010"), 0.9) << "the cap";
    EXPECT_GT(share(full, 0, 600 - 108, "yu009"), 0.4) << "the bar, under the item rows";
    for (int i = 0; i < 4; ++i) EXPECT_GT(share(full, 8, 600 - 100 + 23 * i, "yu022"), 0.6) << "gauge frame " << i;
    // The map line: where the player stands, five places each.
    EXPECT_TRUE(ProbeText(full, 234, 600 - 130, " 1200,  900", 0xFFFF).Shown());
  }

  wb_ControlForm->ToggleUpperBar();
  Frames(2);
  ASSERT_EQ(wb_ControlForm->FCollapsed, 1);
  MaybeSaveFrame();
  const std::vector<uint16_t> collapsed = host.FrontBuffer();
  {
    SCOPED_TRACE("collapsed");
    EXPECT_GT(share(collapsed, 0, 600 - 66, "yu010"), 0.85) << "the cap, lowered";
    for (int i = 0; i < 4; ++i) EXPECT_GT(share(collapsed, 2 + 39 * i, 600 - 27, "yu023"), 0.6) << "cell " << i;
    // Above the lowered cap the map shows where the bar's left end and the first gauge
    // frame were.
    EXPECT_LT(ProbePicture(collapsed, 0, 600 - 108, "yu009", TRect{0, 0, 160, 40}).Share(), 0.1) << "the bar is gone";
    EXPECT_LT(share(collapsed, 8, 600 - 100, "yu022"), 0.1) << "the first gauge frame is gone";
  }
}

}  // namespace
