// The second village of the demo as a player walks it, the whole client on the
// headless host against the local game server in this process: entering it brings its
// plots, a sold plot shows its label, a hovered house door names the absent owner, a
// click on a free plot asks the server for the own plots instead of walking, a click
// on a neighbour's plot is refused, and a click beside every plot walks.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "features/houses/HousingWindows.h"
#include "features/houses/Wix_homeHandle.h"
#include "engine/util/BackBuffer.h"
#include "fixtures/DemoPlotVillage.h"
#include "hud/NoteForm.h"
#include "items/Ozm_Form.h"
#include "platform/Surface.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageCtrl.h"
#include "ui/CloseButton.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "features/houses/HousesState.h"
#include "devserver/features/houses/HouseScenario.h"

namespace {

class PlotVillageRoad : public TDemoServerClient {
 protected:
  // The scene's road to the first village and the first village's arrival lie next to
  // where the character stands, so that each walk is one click on the screen.
  void AdjustScenario(TScenario& s) override {
    TDevHouseScenario& h = s.Section<TDevHouseScenario>();
    h.VillageEntryX = 1300;
    h.VillageEntryY = 900;
    h.VillageX = fixtures::kDemoPlotVillageEntryX - 60;
    h.VillageY = fixtures::kDemoPlotVillageEntryY - 60;
  }
  Twb_Man* Own() const { return wb_ManManager->FOwnMan; }
  // A click on map point (X, Y), which must be on the screen.
  void ClickMapPoint(int X, int Y) {
    const int sx = X - wb_MapCtrl->FViewX, sy = Y - wb_MapCtrl->FViewY;
    ASSERT_TRUE(sx >= 0 && sx < 800 && sy >= 0 && sy < 600) << X << "," << Y << " is off the screen";
    ClickMap(sx, sy);
  }
  void ArriveOn(int Map) {
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == Map && wb_SceneCtrl->FAwaitingPlacement == 0; }, 600))
        << "on " << wb_SceneCtrl->FMapNo << " at " << Own()->GetX() << "," << Own()->GetY() << " instead of " << Map;
    // A click on the map walks only some time after the change.
    Frames(20);
  }
  void EnterPlotVillage() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
    ClickMapPoint(1400, Own()->GetY());
    ASSERT_NO_FATAL_FAILURE(ArriveOn(1305));
    ClickMapPoint(1300, 900);
    ASSERT_NO_FATAL_FAILURE(ArriveOn(21000));
    ASSERT_NO_FATAL_FAILURE(DeclineTheVillagesBedAndCloseItsList());
    ClickMapPoint(fixtures::kDemoPlotVillageEntryX, fixtures::kDemoPlotVillageEntryY);
    ASSERT_NO_FATAL_FAILURE(ArriveOn(fixtures::kDemoPlotVillageMap));
    ASSERT_TRUE(Until([&] { return wb_HomeHandle && wb_HomeHandle->FPlots.size() == 2; }, 50));
  }
  // The white pixels of the screen rectangle in the next frame drawn.
  int WhiteIn(TRect Area) {
    Frames(1);
    const TDirectDrawSurface& back = *GameBackBuffer();
    int n = 0;
    for (int y = std::max(Area.Top, 0); y < std::min(Area.Bottom, 600); ++y)
      for (int x = std::max(Area.Left, 0); x < std::min(Area.Right, 800); ++x) n += back.Pixel(x, y) == 0xFFFF;
    return n;
  }
  bool NoticeSeen(const std::string& Text) const {
    if (!wb_NoteForm) return false;
    for (const auto& n : wb_NoteForm->FMessages)
      if (n.Text == Text) return true;
    return false;
  }
};

TEST_F(PlotVillageRoad, PlotsLabelsDoorsAndClicksOfTheVillage) {
  ASSERT_NO_FATAL_FAILURE(EnterPlotVillage());
  Twix_homeHandle& home = *wb_HomeHandle;
  EXPECT_TRUE(home.FOnPlotMap);
  const int32_t sold = home.IndexOfPlot(fixtures::kDemoPlotVillageSoldPlot);
  const int32_t house = home.IndexOfPlot(fixtures::kDemoPlotVillageHousePlot);
  ASSERT_GE(sold, 0);
  ASSERT_GE(house, 0);
  EXPECT_TRUE(home.IsHouseMap(fixtures::kDemoPlotVillageHouseMap));

  // The sold plot's "此空地已售出" stands in white at its label + (30, 20); without the
  // plot's record the place shows none of it.
  const Rwix_EmptySpace& plot = home.FPlots[static_cast<size_t>(sold)];
  const TRect label{plot.LabelX + 30 - wb_MapCtrl->FViewX, plot.LabelY + 20 - wb_MapCtrl->FViewY,
                    plot.LabelX + 30 + 168 - wb_MapCtrl->FViewX, plot.LabelY + 40 - wb_MapCtrl->FViewY};
  const int labelled = WhiteIn(label);
  const std::vector<Rwix_EmptySpace> kept = home.FPlots;
  home.FPlots.erase(home.FPlots.begin() + sold);
  const int bare = WhiteIn(label);
  home.FPlots = kept;
  EXPECT_GT(labelled, bare + 30);


  // The cursor over the house's door: its owner is no known player.
  MoveTo(fixtures::kDemoPlotVillageDoorLeft + 20 - wb_MapCtrl->FViewX,
         fixtures::kDemoPlotVillageDoorTop + 40 - wb_MapCtrl->FViewY);
  Frames(2);
  EXPECT_TRUE(home.FHoverHouse);
  EXPECT_EQ(home.FHoverMap, fixtures::kDemoPlotVillageHouseMap);
  EXPECT_EQ(home.FPlots[static_cast<size_t>(house)].OwnerName, "主人不在家");

  // A free plot (20): the own plots are asked for, and the character stays.
  const int x0 = Own()->GetX(), y0 = Own()->GetY();
  const int asked = Seen("SendServiceMsg");
  ClickMapPoint(1650, 800);
  EXPECT_EQ(home.FClickIndex, 23u + 20u);
  EXPECT_TRUE(Until([&] { return home.FHouseList[0].Map == 21000 && home.FHouseList[0].PlotNo == 7; }, 50));
  EXPECT_EQ(Seen("SendServiceMsg"), asked + 1);
  EXPECT_EQ(server->Seen().back().Message.substr(0, 2), std::string("\x9E\x18", 2));
  EXPECT_EQ(Own()->GetX(), x0);
  EXPECT_EQ(Own()->GetY(), y0);
  // The purchase asks first; the player cancels.
  ASSERT_NE(SessionSlot(&THousesState::wb_HomeConfirmForm), nullptr);
  ClickOn(SessionSlot(&THousesState::wb_HomeConfirmForm)->FCancelButton);
  Frames(5);
  EXPECT_EQ(SessionSlot(&THousesState::wb_HomeConfirmForm), nullptr);

  // The neighbour's plot without a house (4) is refused.
  ClickMapPoint(1745, 455);
  EXPECT_EQ(home.FClickIndex, 23u + 4u);
  EXPECT_TRUE(NoticeSeen("此空地不属于你的"));
  EXPECT_EQ(Own()->GetX(), x0);

  // Beside every plot the character walks.
  ClickMapPoint(1500, 600);
  EXPECT_TRUE(Until([&] { return Own()->GetX() != x0 || Own()->GetY() != y0; }, 100));
}

}  // namespace
