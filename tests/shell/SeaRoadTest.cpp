// The sea as a player sails it, on the headless host against the local game server in
// this process. The player takes his ship out at the shipwright and sets sail by
// pointer alone (AtSea.h); on the sea map 9804 the own ship and the two other ships are
// drawn where the view shows them, a click on the sea east of the ship sends the
// course and the server's answer sets the ship going, the figure riding along.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "AtSea.h"
#include "ErrorLogCapture.h"
#include "FrameShot.h"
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

// The captain stands on his ship at sea as the sea figure, full size at the ship's
// point: the presented frame with him and without him differ over the figure's whole
// height, which the three-quarter land figure leaves short.
TEST_F(SeaRoad, TheCaptainStandsOnHisShipAtFullSize) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("captain", "captain1", 0));
  ASSERT_NO_FATAL_FAILURE(ToSea());
  Twb_Man& own = *wb_ManManager->FOwnMan;
  const TOzm_Boat& ship = *wb_BoatManager->FOwnShip;
  ASSERT_EQ(own.GetX(), ship.FX);
  Frames(2);
  const int32_t sx = own.GetX() - wb_MapView->FViewX, sy = own.GetY() - wb_MapView->FViewY;
  ASSERT_TRUE(sx > 60 && sx < 740 && sy > 130 && sy < 440) << sx << "," << sy;
  const std::vector<uint16_t> with = host.FrontBuffer();
  MaybeSaveFrameOf(with);
  // The next frame without the figure (and its name plate) for the probe's reference.
  own.FVisible = 0;
  clock.Advance(20);
  app->Step();
  const std::vector<uint16_t> without = host.FrontBuffer();
  own.FVisible = 1;
  MaybeSaveFrameOf(without, "WB_SCREENSHOT_WITHOUT");
  // The rows where two frames differ in the columns around the figure's point, above
  // its feet (the name plate lies higher).
  const auto rows = [&](const std::vector<uint16_t>& a, const std::vector<uint16_t>& b) {
    std::pair<int, int> r{sy + 1, -1};
    for (int y = sy - 90; y <= sy + 8; ++y)
      for (int x = sx - 30; x <= sx + 30; ++x) {
        const size_t at = static_cast<size_t>(y) * 800 + static_cast<size_t>(x);
        if (a[at] == b[at]) continue;
        r.first = std::min(r.first, y);
        r.second = std::max(r.second, y);
      }
    return r;
  };
  const auto [top, bottom] = rows(with, without);
  // The sea and the ship stand still from one frame to the next there: the difference
  // is the figure's.
  Frames(1);
  const std::vector<uint16_t> again = host.FrontBuffer();
  Frames(1);
  EXPECT_EQ(rows(again, host.FrontBuffer()).second, -1) << "the water around the figure moves";
  ASSERT_GE(bottom, 0) << "the captain is drawn at his ship's point";
  EXPECT_LE(top, sy - 52) << "full size: the figure reaches " << sy - top << " pixels above its feet";
  EXPECT_GE(bottom, sy - 8) << "down to its feet";
  EXPECT_EQ(TErrorLogCapture::Text(), "");
}

}  // namespace
