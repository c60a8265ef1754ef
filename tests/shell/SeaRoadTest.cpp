// The sea as a player sails it, on the headless host against the local game server in
// this process. The player takes his ship out at the shipwright and sets sail by
// pointer alone (AtSea.h); on the sea map 9804 the own ship and the two other ships are
// drawn where the view shows them, a click on the sea east of the ship sends the
// course and the server's answer sets the ship going, the figure riding along.
#include <gtest/gtest.h>

#include <string>

#include "AtSea.h"
#include "ErrorLogCapture.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Ozm_InvitManGetOnShip.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/OKCancelForm.h"
#include "world/MapView.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

struct SeaRoad : TAtSeaClient {
  TErrorLogCapture logs;
};

TEST_F(SeaRoad, TheCaptainSetsSailSeesTheOtherShipsAndSteersByClickingTheSea) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("captain", "captain1", 0));
  ASSERT_NO_FATAL_FAILURE(ToSea());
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
