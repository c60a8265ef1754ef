// The control panel's collapse as a player meets it, the whole client on the headless
// host against the local game server: Esc collapses the panel, hides its short-cut rows
// and slides the system column up out of the screen, and a second Esc brings all of it
// back; the panel's own collapse switch collapses the panel alone. In both views the
// map line (the map's name, the coordinates, the game date) stands where the full bar
// has it, readable over the map when collapsed. The panel's state and the column's are
// kept in the character's settings together, so the next run starts as the last one
// was left and Esc turns them together again.
#include <gtest/gtest.h>

#include <string>

#include "FrameText.h"
#include "engine/pictures/Rgb565.h"
#include "hud/ControlForm.h"
#include "hud/SysButton.h"
#include "shell/DemoServerClient.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/SceneState.h"

namespace {

struct PanelCollapseRoad : TDemoServerClient {
  const std::vector<uint16_t>& Frame() const { return host.FrontBuffer(); }
  // The map line's texts where the panel writes them, 130 above its origin: on the full
  // bar's upper strip, or over the map when collapsed; the coordinates move 86 down
  // while the short-cut rows are hidden.
  TTextProbe MapName() const { return ProbeText(Frame(), 174, 470, wb_ControlForm->FMapName, rgb565::kWhite); }
  TTextProbe Place() const {
    const Twb_Man& own = *wb_ManManager->FOwnMan;
    return ProbeText(Frame(), 234, wb_ControlForm->FItemBarHidden ? 556 : 470, Twb_ControlForm::CoordText(own.FX, own.FY),
                     rgb565::kWhite);
  }
  TTextProbe Date() const {
    const TSceneState& s = *wb_SceneState;
    return ProbeText(Frame(), 386, 470, Twb_ControlForm::GameDateText(s.FMonth, s.FDay, s.FHour, s.FQuarter),
                     rgb565::kWhite);
  }
  // All three whole where the panel puts them and standing out from what lies behind.
  // Tried by hand: the collapsed view left without the line fails here.
  ::testing::AssertionResult LineReadable() const {
    for (const TTextProbe& p : {MapName(), Place(), Date()})
      if (!p.Readable())
        return ::testing::AssertionFailure() << p.Matched << " of " << p.Ink << " pixels, contrast " << p.Contrast;
    return ::testing::AssertionSuccess();
  }
  // The column's first button where it stands shown, and its slide button where it
  // stands with the column slid out (both in their first frame; the placeholders share
  // their frame's colours, so half of the first button's pixels match any of them).
  bool ColumnShown() const { return ProbePicture(Frame(), 756, 0, "yu036", TRect{0, 0, 44, 61}).Share() > 0.9; }
  bool ColumnSlidOut() const {
    return ProbePicture(Frame(), 767, 6, "yu013", TRect{0, 0, 24, 24}).Share() > 0.9 &&
           ProbePicture(Frame(), 756, 0, "yu036", TRect{0, 0, 44, 61}).Share() < 0.75;
  }
  // The column slides for well under two seconds; the mouse rests away from it.
  void Settle() {
    MoveTo(400, 150);
    Frames(100);
  }
};

TEST_F(PanelCollapseRoad, EscAndTheSwitchKeepTheMapLineAndTheStateCarriesOver) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  Settle();
  ASSERT_FALSE(wb_ControlForm->FMapName.empty());
  EXPECT_TRUE(LineReadable());
  ASSERT_TRUE(ColumnShown());

  // Esc: collapsed, the line still over the map, the column up out of the screen.
  Key(VK_ESCAPE);
  Settle();
  ASSERT_EQ(wb_ControlForm->FCollapsed, 1);
  EXPECT_TRUE(LineReadable());
  EXPECT_TRUE(ColumnSlidOut());
  // Esc again: all of it back.
  Key(VK_ESCAPE);
  Settle();
  EXPECT_TRUE(LineReadable());
  EXPECT_TRUE(ColumnShown());

  // The panel's collapse switch: the panel alone.
  ClickOnPicture(wb_ControlForm->FCollapseSwitch);
  Settle();
  EXPECT_EQ(wb_ControlForm->FCollapsed, 1);
  EXPECT_TRUE(LineReadable());
  EXPECT_TRUE(ColumnShown());
  ClickOnPicture(wb_ControlForm->FCollapseSwitch);
  Settle();
  EXPECT_EQ(wb_ControlForm->FCollapsed, 0);
  EXPECT_TRUE(LineReadable());

  // Left collapsed by Esc, the next run starts so, the column slid out with it.
  Key(VK_ESCAPE);
  Settle();
  RestartClient(server->Port());
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  Settle();
  EXPECT_EQ(wb_ControlForm->FCollapsed, 1);
  EXPECT_TRUE(LineReadable());
  EXPECT_TRUE(ColumnSlidOut());
  Key(VK_ESCAPE);
  Settle();
  EXPECT_EQ(wb_ControlForm->FCollapsed, 0);
  EXPECT_TRUE(ColumnShown());
}

}  // namespace
