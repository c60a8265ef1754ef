// The command panel in the whole client on the headless host: its button pressed, the
// action tab chosen and scrolled one row; the presented frame checked by its checksum
// (WB_SCREENSHOT=commands.png writes it out to look at).
#include <gtest/gtest.h>

#include "DemoClientFixture.h"
#include "engine/util/FrameClock.h"
#include "hud/CommandForm.h"
#include "hud/SysButton.h"
#include "scene/SceneCtrl.h"
#include "ui/ScrollBar.h"
#include "ui/TabButton.h"

namespace {

using CommandPanelFrame = TDemoClientTest;

TEST_F(CommandPanelFrame, TheActionTabScrolledOneRow) {
  wb_NowTime = 7'000'000;
  TEnterWorldSpec s;
  s.Map = 1000;
  s.X = 1200;
  s.Y = 900;
  EnterWorld(s);
  Frames(2);
  ASSERT_NE(wb_CommandForm, nullptr);
  ASSERT_NE(wb_SysButtons[3], nullptr);
  wb_SysButtons[3]->MouseDown(0, 0, 0);
  Frames(2);
  Twb_CommandForm& panel = *wb_CommandForm;
  ASSERT_TRUE(panel.Visible);
  panel.FTabButtons[2]->MouseDown(0, 0, 0);
  panel.FScrollBar->SetPosition(1);
  panel.ScrollChanged();
  Frames(2);
  EXPECT_EQ(panel.FTab, 2);
  EXPECT_EQ(panel.FScrollRow[2], 1);
  EXPECT_EQ(panel.FButtons[0][0]->FCode, 2008);
  EXPECT_EQ(panel.FButtons[7][2]->FPicture, -1);
  MaybeSaveFrame();
  EXPECT_EQ(FrameHash(), 0x00088332u) << std::hex << FrameHash();
}

}  // namespace
