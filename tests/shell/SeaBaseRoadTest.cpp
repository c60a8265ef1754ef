// The sea headquarters' editor as its leader meets it, the whole client on the
// headless host against the demo's local game server: the spot by the pond's east
// shore opens the editor over map 9857 with the base's layout and the depot's stock;
// the player takes a battery from the form, places it on the island with a click on
// the map, and saves; the server agrees and the view returns to the scene.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/ships/SeaZoneEdit.h"
#include "features/ships/Sea_Build.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/MessageForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "features/ships/ShipsState.h"

namespace {

struct SeaBaseRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void WalkTo(int32_t X, int32_t Y) { ClickMap(X - wb_MapCtrl->FViewX, Y - wb_MapCtrl->FViewY); }
};

TEST_F(SeaBaseRoad, TheLeaderPlacesABatteryAndSavesTheLayout) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  WalkTo(1400, wb_ManManager->FOwnMan->GetY());
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == 1305 && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  Frames(5);
  // Along the pond's north shore, then to its east shore.
  WalkTo(1550, 950);
  ASSERT_TRUE(Until([] { return wb_ManManager->FOwnMan->GetX() == 1550; }, 600))
      << "at " << wb_ManManager->FOwnMan->GetX() << "," << wb_ManManager->FOwnMan->GetY() << " view "
      << wb_MapCtrl->FViewX << "," << wb_MapCtrl->FViewY;
  Frames(5);
  WalkTo(1800, 1000);
  ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_SeaBuild) != nullptr && SessionSlot(&TShipsState::wb_SeaBuild)->Visible; }, 600));
  ASSERT_TRUE(Logged("the sea headquarters' editor: 6 installations"));
  TSea_Build& form = *SessionSlot(&TShipsState::wb_SeaBuild);
  ASSERT_NE(SeaZoneEdit(), nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 12);
  EXPECT_EQ(wb_MapCtrl->FViewX, 6900);
  EXPECT_EQ(wb_MapCtrl->FViewY, 3700);
  EXPECT_EQ(SeaZoneEdit()->FElements.size(), 6U);
  EXPECT_EQ(form.FStock[1], 3) << "three batteries in the depot";

  // The battery line, then a click on the island.
  Click(form.Left + 60, form.Top + 45 + 25 + 8);
  EXPECT_EQ(SeaZoneEdit()->FChosenKind, 5);
  EXPECT_FALSE(form.Visible) << "the form waits out of the way for the placing click";
  ClickMap(300, 300);
  ASSERT_TRUE(form.Visible);
  EXPECT_EQ(SeaZoneEdit()->FElements.size(), 7U);
  EXPECT_EQ(form.FStock[1], 2);

  ClickOn(form.FOk);
  ASSERT_TRUE(Until([&] { return Logged("the sea headquarters laid out: 7 installations"); }));
  ASSERT_TRUE(Until([] { return wb_MessageForm && wb_MessageForm->Visible; }));
  EXPECT_EQ(wb_MessageForm->Caption, "布置总坛成功");
  EXPECT_EQ(SessionSlot(&TShipsState::wb_SeaBuild), nullptr);
  EXPECT_EQ(SeaZoneEdit(), nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 1) << "back in the scene";
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
