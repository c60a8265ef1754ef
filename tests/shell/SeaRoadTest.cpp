// The sea as a player sails it, on the headless host against the local game server in
// this process. The way from the shipwright's list to the sea is VoyageRoadTest's; to
// start aboard, this test sends the list's request bare (the local server then boards
// the own ship at once); the player sets sail alone from the invitation window
// that boarding on the tile map opens; from there the player's clicks steer. The own ship and the two other ships of the sea map 9804 are
// drawn where the view shows them, a click on the sea east of the ship sends the
// course and the server's answer sets the ship going, the figure riding along.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Ozm_InvitManGetOnShip.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ShipsRequests.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/OKCancelForm.h"
#include "world/MapView.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

struct SeaRoad : TDemoServerClient {
  TErrorLogCapture logs;
};

TEST_F(SeaRoad, TheCaptainSetsSailSeesTheOtherShipsAndSteersByClickingTheSea) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));

  // Aboard at once: the list's request without a ship.
  SendSeaBoatMsg(*wb_MsgSender, 12, "");
  ASSERT_TRUE(Until([&] { return wb_BoatManager && wb_BoatManager->FOwnShip; }));
  // Nobody invited: OK asks to sail, and the answer sails.
  ASSERT_TRUE(Until([&] { return wb_InvitManGetOnShip && wb_InvitManGetOnShip->Visible; }));
  ClickOn(wb_InvitManGetOnShip->FOkButton);
  ASSERT_TRUE(Until([&] { return wb_OKCancelForm->Visible; }));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要出海吗？");
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == 9804 && wb_BoatManager && wb_BoatManager->FShipCount == 3; }));
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FAwaitingPlacement == 0; }));
  TOzm_BoatManager& boats = *wb_BoatManager;
  TOzm_Boat& own = *boats.FOwnShip;
  EXPECT_EQ(own.FX, 1318);
  EXPECT_EQ(own.FY, 4869);
  EXPECT_EQ(boats.FNpcCount, 1);
  Frames(3);
  // The two other ships lie inside the view: both are in this frame's draw list.
  int shipsDrawn = 0;
  for (int32_t i = 0; i < wb_MapView->FDrawCount; ++i)
    shipsDrawn += wb_MapView->FDrawEntries[static_cast<size_t>(i)].Kind == TMapObjectKind::Boat ? 1 : 0;
  EXPECT_EQ(shipsDrawn, 3);

  // A click on the sea 200 pixels east of the ship.
  const int32_t sx = own.FX - wb_MapView->FViewX, sy = own.FY - wb_MapView->FViewY;
  ASSERT_TRUE(sx > 0 && sx < 600 && sy > 0 && sy < 560) << sx << "," << sy;
  ClickMap(sx + 200, sy);
  ASSERT_TRUE(Until([&] { return own.FVelocityX == 100; }));
  EXPECT_EQ(own.FVelocityY, 0);
  EXPECT_EQ(own.FState, 1);
  const int32_t from = own.FX;
  Frames(20);
  EXPECT_GT(own.FX, from) << "under way east";
  EXPECT_EQ(wb_ManManager->FOwnMan->GetX(), own.FX) << "the figure rides along";
  EXPECT_EQ(TErrorLogCapture::Text(), "");
}

}  // namespace
