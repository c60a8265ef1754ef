// One voyage as a player makes it, the whole client on the headless host against the
// local game server in this process, by pointer and keys only. The captain walks to
// the shipwright, asks for the harbour and takes his ship out ("领船出海"); he picks it
// from the list, and the cursor waits for the water he puts out on: a point too far is
// refused, a point of the harbour pool below the shipwright is where his ship then
// lies. With nobody to invite he sets sail and is on 第四海域. A click on his ship takes
// him down to the cabin, where a click on the deck walks him there; the ride's return
// button brings the sea back. He gives the mate the second mast (分配), keeping the
// gun deck setting sail gave him, sails east out of the safe harbour until the island stops him, loads
// (C), aims (space) and fires at 巨鲸 while the NPC ship's shots wear his own ship
// down; then he goes ashore on the island (登岸): the voyage ends and he stands on the
// meadow beside the pool again. Nothing on the way reaches a part not built.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "AtSea.h"
#include "ErrorLogCapture.h"
#include "FrameShot.h"
#include "engine/util/NotBuilt.h"
#include "features/ships/Ozm_AllotWork.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Ozm_InvitManGetOnShip.h"
#include "features/ships/Ozm_MainSelForm.h"
#include "features/ships/Ozm_SelReBuildShip.h"
#include "features/ships/SeaMaps.h"
#include "features/ships/ShipEffects.h"
#include "fixtures/DemoTileMap.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "ui/CartButton.h"
#include "hud/HudState.h"

namespace {

struct VoyageRoad : TAtSeaClient {
  TErrorLogCapture logs;
  std::set<std::string> notBuilt;
  TNotBuiltSink savedSink = SetNotBuiltSink([this](const std::string& What) { notBuilt.insert(What); });
  ~VoyageRoad() override { SetNotBuiltSink(savedSink); }
  // The NPC ship fires every two seconds.
  void AdjustScenario(TScenario& s) override { s.Ships.SeaFire = 2; }
};

TEST_F(VoyageRoad, FromTheShipwrightToSeaAndBackAshore) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("captain", "captain1", 0));
  // The own figure, made anew with every map.
  const auto me = [] { return wb_ManManager->FOwnMan; };

  // To the shipwright on foot; his harbour takes the ship out.
  ASSERT_NO_FATAL_FAILURE(TakeShipOut());
  ASSERT_EQ(SeenShip(0x0C), std::vector<std::string>{std::string(1, '\x01')});

  // Water too far off is refused and the cursor waits on; the pool takes the ship.
  ClickMapPoint(me()->GetX() - 340, me()->GetY());
  EXPECT_TRUE(Noticed("距离太远，无法出海"));
  EXPECT_EQ(wb_Cursor->Kind, 49);
  EXPECT_TRUE(SeenShip(0x36).empty());
  const int32_t launchX = kPoolX, launchY = kPoolY;
  ASSERT_NO_FATAL_FAILURE(PutOutAt(launchX, launchY));
  ASSERT_EQ(SeenShip(0x36), std::vector<std::string>{U16(launchX) + U16(launchY)});
  const TOzm_Boat& moored = *wb_BoatManager->FOwnShip;
  EXPECT_EQ(moored.FX, launchX);
  EXPECT_EQ(moored.FY, launchY);
  Frames(2);
  bool drawn = false;
  for (int32_t i = 0; i < wb_MapView->FDrawCount; ++i)
    drawn = drawn || wb_MapView->FDrawEntries[static_cast<size_t>(i)].Object == &moored;
  EXPECT_TRUE(drawn) << "the ship lies in the pool, in view";
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_MOORED");

  // Nobody to invite: OK asks to sail, and OK sails.
  ASSERT_NO_FATAL_FAILURE(SetSail());
  TOzm_BoatManager& boats = *wb_BoatManager;
  TOzm_Boat& own = *boats.FOwnShip;
  TOzm_CtrlBoat& ship = *SessionSlot(&THudState::wb_CtrlBoat);

  // Down to the cabin and along the deck.
  ASSERT_TRUE(ClickShip(own));
  ASSERT_TRUE(Until([&] { return boats.FCabinView; }, 20));
  Frames(3);
  EXPECT_EQ(me()->FOnShip, 1);
  EXPECT_EQ(me()->FSeaX, 560) << "a medium ship's crew stands at its cabin point";
  EXPECT_EQ(me()->FSeaY, 540);
  const int32_t deckX = me()->FSeaX + 120, deckY = me()->FSeaY - 140;
  ClickMapPoint(deckX, deckY);
  ASSERT_TRUE(Until([&] { return me()->FSeaX == deckX && me()->FSeaY == deckY; }, 200)) << me()->FSeaX << "," << me()->FSeaY;
  EXPECT_EQ(SeenShip(0x2E), std::vector<std::string>{U16(deckX) + U16(deckY)});
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_DECK");
  ASSERT_NE(wb_CartButtons[0], nullptr);
  ASSERT_TRUE(Until([] { return wb_CartButtons[0]->Visible; }, 10));
  ClickOn(wb_CartButtons[0]);
  ASSERT_TRUE(Until([&] { return !boats.FCabinView; }, 20));
  EXPECT_EQ(me()->FOnShip, 0);

  // The mate to the second mast; the captain takes the free gun deck.
  ASSERT_NO_FATAL_FAILURE(MateToSecondMast());

  // East out of the safe harbour, up to the island.
  ClickMapPoint(own.FX + 300, own.FY);
  ASSERT_TRUE(Until([&] { return !IsInSeaSafeZone(9804, own.FX, own.FY) && own.FVelocityX == 0 && own.FVelocityY == 0; },
                    3000))
      << own.FX << "," << own.FY;

  // Load, aim and fire at 巨鲸.
  Key('C');
  ASSERT_TRUE(Until([&] { return ship.FLoading; }, 30));
  Frames(160);
  Key(32);
  ASSERT_EQ(wb_Cursor->Kind, 46);
  const TOzm_Boat& whale = *boats.GetBoat(boats.FindBoatIndex(7002));
  ClickMapPoint(whale.FX, whale.FY);
  ASSERT_TRUE(Until([&] { return SeenShip(0x1F).size() == 1; }));
  ASSERT_TRUE(Until([&] { return Logged("hits ship 700"); }, 400));
  ASSERT_TRUE(Until([&] { return own.FDurability < 900; }, 600)) << "the NPC ship's shots come down on him";

  // Ashore on the island: the voyage ends beside the pool.
  ClickOn(ship.FCmdButtons[7]);
  ASSERT_EQ(wb_Cursor->Kind, 49);
  ClickMapPoint(own.FX + 150, own.FY);
  ASSERT_EQ(SeenShip(0x34).size(), 1u);
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FMapNo == fixtures::kDemoTileMap && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  Frames(3);
  EXPECT_EQ(wb_BoatManager, nullptr);
  EXPECT_EQ(SessionSlot(&THudState::wb_CtrlBoat), nullptr);
  EXPECT_TRUE(wb_ControlForm->Visible);
  EXPECT_EQ(me()->GetX(), fixtures::kDemoPoolShoreX);
  EXPECT_EQ(me()->GetY(), fixtures::kDemoPoolShoreY);
  EXPECT_EQ(logs.Text(), "");
  EXPECT_EQ(notBuilt, std::set<std::string>{});
}

}  // namespace
