// The command panel in the whole client on the headless host: its button pressed, the
// action tab chosen and scrolled one row; every cell of the grid shows the icon of its
// place, or the panel's own picture where the tab has no more commands
// (WB_SCREENSHOT=commands.png writes the frame out to look at).
#include <gtest/gtest.h>

#include <iterator>

#include "DemoClientFixture.h"
#include "FrameText.h"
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
  // The action tab's icons from its ninth place on (the second row first), 31 places
  // in all; the panel stands at (150, 30), cell (c, r) 36 pixels square at
  // (85 + 40c, 177 + 40r) in it, the fourth row at 298.
  const char* const icons[] = {"btn021", "btn022", "btn023", "btn024", "btn025", "btn027", "btn138", "btn142",
                               "btn137", "btn158", "btn157", "btn146", "btn159", "btn169", "btn121", "btn179",
                               "btn185", "btn186", "btn191", "btn192", "btn187", "btn161", "btn162"};
  for (int r = 0; r < 4; ++r)
    for (int c = 0; c < 8; ++c) {
      const int left = 85 + 40 * c, top = r == 3 ? 298 : 177 + 40 * r;
      const int place = 8 * r + c;
      const TPictureProbe shown =
          place < static_cast<int>(std::size(icons))
              ? ProbePicture(host.FrontBuffer(), 150 + left, 30 + top, icons[place], TRect{0, 0, 36, 36})
              : ProbePicture(host.FrontBuffer(), 150 + left, 30 + top, "frm001", TRect{left, top, left + 36, top + 36});
      EXPECT_TRUE(shown.Shown()) << "cell " << c << ", " << r << ": " << shown.Matched << " of " << shown.Opaque;
    }
}

}  // namespace
