// The control panel's collapse as a player meets it, the whole client on the headless
// host against the local game server: Esc collapses the panel, hides its short-cut rows
// and slides the system column up out of the screen, and a second Esc brings all of it
// back; the panel's own collapse switch collapses the panel alone. Collapsed, the map
// line (the map's name, the coordinates, the game date) goes with the upper bar it
// stands on: nothing of it is left over the map. The panel's state and the column's are
// kept in the character's settings together, so the next run starts as the last one
// was left and Esc turns them together again.
#include <gtest/gtest.h>

#include <string>

#include "FrameText.h"
#include "engine/pictures/Rgb565.h"
#include "hud/ControlForm.h"
#include "hud/SysButton.h"
#include "shell/DemoServerClient.h"
#include "world/SceneState.h"

namespace {

struct PanelCollapseRoad : TDemoServerClient {
  const std::vector<uint16_t>& Frame() const { return host.FrontBuffer(); }
  // The map line's texts where the full panel writes them, over the map above its bar.
  TTextProbe MapName() const { return ProbeText(Frame(), 174, 470, wb_ControlForm->FMapName, rgb565::kWhite); }
  TTextProbe Date() const {
    const TSceneState& s = *wb_SceneState;
    return ProbeText(Frame(), 386, 470, Twb_ControlForm::GameDateText(s.FMonth, s.FDay, s.FHour, s.FQuarter),
                     rgb565::kWhite);
  }
  // Nothing of the text is left: at most the odd pixel of the map (a snowflake) in its
  // colour where its glyphs were.
  static bool Gone(const TTextProbe& p) { return p.Ink > 0 && p.Matched * 4 < p.Ink; }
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

TEST_F(PanelCollapseRoad, EscAndTheSwitchLeaveTheMapClearAndTheStateCarriesOver) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  Settle();
  ASSERT_FALSE(wb_ControlForm->FMapName.empty());
  ASSERT_TRUE(MapName().Shown());
  ASSERT_TRUE(Date().Shown());
  ASSERT_TRUE(ColumnShown());

  // Esc: collapsed, the line gone from over the map, the column up out of the screen.
  Key(VK_ESCAPE);
  Settle();
  EXPECT_TRUE(Gone(MapName())) << MapName().Matched << " of " << MapName().Ink;
  EXPECT_TRUE(Gone(Date())) << Date().Matched << " of " << Date().Ink;
  EXPECT_TRUE(ColumnSlidOut());
  // Esc again: all of it back.
  Key(VK_ESCAPE);
  Settle();
  EXPECT_TRUE(MapName().Shown());
  EXPECT_TRUE(Date().Shown());
  EXPECT_TRUE(ColumnShown());

  // The panel's collapse switch: the panel alone.
  ClickOnPicture(wb_ControlForm->FCollapseSwitch);
  Settle();
  EXPECT_TRUE(Gone(MapName()));
  EXPECT_TRUE(Gone(Date()));
  EXPECT_TRUE(ColumnShown());
  ClickOnPicture(wb_ControlForm->FCollapseSwitch);
  Settle();
  EXPECT_TRUE(MapName().Shown());

  // Left collapsed by Esc, the next run starts so, the column slid out with it.
  Key(VK_ESCAPE);
  Settle();
  RestartClient(server->Port());
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  Settle();
  EXPECT_EQ(wb_ControlForm->FCollapsed, 1);
  EXPECT_TRUE(Gone(MapName()));
  EXPECT_TRUE(ColumnSlidOut());
  Key(VK_ESCAPE);
  Settle();
  EXPECT_TRUE(MapName().Shown());
  EXPECT_TRUE(ColumnShown());
}

}  // namespace
