// One voyage as a player makes it, the whole client on the headless host against the
// local game server in this process, by pointer and keys only. The captain walks to
// the shipwright, asks for the harbour and takes his ship out ("领船出海"); he picks it
// from the list, and the cursor waits for the water he puts out on: a point too far is
// refused, a point of the harbour pool below the shipwright is where his ship then
// lies. With nobody to invite he sets sail and is on 第四海域. A click on his ship takes
// him down to the cabin, where a click on the deck walks him there; the ride's return
// button brings the sea back. He gives the mate the second mast (分配) and so takes the
// gun himself, sails east out of the safe harbour until the island stops him, loads
// (C), aims (space) and fires at 巨鲸 while the NPC ship's shots wear his own ship
// down; then he goes ashore on the island (登岸): the voyage ends and he stands on the
// meadow beside the pool again. Nothing on the way reaches a part not built.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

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
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "ui/CartButton.h"

namespace {

struct VoyageRoad : TDemoServerClient {
  TErrorLogCapture logs;
  std::set<std::string> notBuilt;
  TNotBuiltSink savedSink = SetNotBuiltSink([this](const std::string& What) { notBuilt.insert(What); });
  ~VoyageRoad() override { SetNotBuiltSink(savedSink); }
  // The NPC ship fires every two seconds.
  void AdjustScenario(TScenario& s) override { s.Ships.SeaFire = 2; }

  // The ship requests (9C) the server saw with this sub-code, after the sub-code.
  std::vector<std::string> SeenShip(uint8_t Sub) const { return SentBodies(0x9C, Sub); }
  static std::string U16(int V) { return std::string{static_cast<char>(V & 0xFF), static_cast<char>(V >> 8 & 0xFF)}; }
  const Twb_NPC* NpcNamed(const std::string& Name) const {
    for (int32_t i = 0; i < wb_NPCManager->FCount; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == Name) return n;
    return nullptr;
  }
  // A click on the map point (X, Y) of the view.
  void ClickMapPoint(int32_t X, int32_t Y) { ClickMap(X - wb_MapView->FViewX, Y - wb_MapView->FViewY); }
  // Finds a point of the ship's picture under the mouse and clicks it.
  bool ClickShip(const TOzm_Boat& Ship) {
    for (int dy = -80; dy <= 20; dy += 10)
      for (int dx = -60; dx <= 60; dx += 10) {
        const int x = Ship.FX - wb_MapView->FViewX + dx, y = Ship.FY - wb_MapView->FViewY + dy;
        MoveTo(x, y);
        if (wb_MenuHandler->Hover == &Ship) {
          ClickMap(x, y);
          return true;
        }
      }
    return false;
  }
};

TEST_F(VoyageRoad, FromTheShipwrightToSeaAndBackAshore) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("captain", "captain1", 0));
  // The own figure, made anew with every map.
  const auto me = [] { return wb_ManManager->FOwnMan; };

  // To the shipwright on foot; his harbour takes the ship out.
  const Twb_NPC* wright = NpcNamed("船坞老板");
  ASSERT_NE(wright, nullptr);
  ASSERT_TRUE(WalkByClicks(wright->FX + 72, wright->FY + 24));
  ASSERT_TRUE(ClickNpc(*wright));
  ASSERT_TRUE(Until([] { return wb_TalkForm->Visible && wb_TalkForm->FHasReplies; }));
  const TRect harbour = wb_TalkForm->FReplyRects[1];
  Click(harbour.Left + 4, harbour.Top + 4);
  ASSERT_TRUE(Until([] { return wb_MainSelForm != nullptr; }));
  const TOzm_MainSelForm& menu = *wb_MainSelForm;
  ASSERT_EQ(menu.FEntries[0], "领船出海");
  Click(menu.Left + 140, menu.Top + menu.FFirstRowOffset + 5);
  ASSERT_TRUE(Until([] { return wb_SelReBuildShip != nullptr && wb_SelReBuildShip->FRows.size() == 1; }));
  const TOzm_SelReBuildShip& list = *wb_SelReBuildShip;
  EXPECT_EQ(list.FTitle, "请选择要启航的船只");
  Click(list.Left + 30, list.Top + 85);
  ASSERT_EQ(SeenShip(0x0C), std::vector<std::string>{std::string(1, '\x01')});
  EXPECT_EQ(wb_SelReBuildShip, nullptr);
  ASSERT_EQ(wb_Cursor->Kind, 49) << "the cursor waits for the water";

  // Water too far off is refused and the cursor waits on; the pool takes the ship.
  ClickMapPoint(me()->GetX() - 340, me()->GetY());
  EXPECT_TRUE(Noticed("距离太远，无法出海"));
  EXPECT_EQ(wb_Cursor->Kind, 49);
  EXPECT_TRUE(SeenShip(0x36).empty());
  const int32_t launchX = fixtures::kDemoPoolLeft * 48 + 48, launchY = fixtures::kDemoPoolTop * 48 + 48;
  ClickMapPoint(launchX, launchY);
  ASSERT_EQ(SeenShip(0x36), std::vector<std::string>{U16(launchX) + U16(launchY)});
  EXPECT_EQ(wb_Cursor->Kind, 0);
  ASSERT_TRUE(Until([] { return wb_BoatManager && wb_BoatManager->FOwnShip; }));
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
  ASSERT_TRUE(Until([] { return wb_InvitManGetOnShip && wb_InvitManGetOnShip->Visible; }));
  ClickOn(wb_InvitManGetOnShip->FOkButton);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible && wb_OKCancelForm->Prompt == "确定要出海吗？"; }));
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FMapNo == 9804 && wb_BoatManager && wb_BoatManager->FShipCount == 3; }));
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FAwaitingPlacement == 0; }));
  Frames(3);
  TOzm_BoatManager& boats = *wb_BoatManager;
  TOzm_Boat& own = *boats.FOwnShip;
  TOzm_CtrlBoat& ship = *wb_CtrlBoat;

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
  Key(116);
  ASSERT_TRUE(Until([] { return wb_AllotWork && wb_AllotWork->Visible; }, 20));
  TOzm_AllotWork& posts = *wb_AllotWork;
  ClickOn(posts.FPickButtons[2]);
  ASSERT_TRUE(Until([&] { return posts.FPop->Visible; }, 10));
  const auto mast = std::find(posts.FFreePosts.begin(), posts.FFreePosts.end(), "第二桅杆");
  ASSERT_NE(mast, posts.FFreePosts.end());
  Click(posts.FPop->Left + 30, posts.FPop->Top + 22 + 20 * static_cast<int>(mast - posts.FFreePosts.begin()) + 8);
  ASSERT_EQ(posts.FChosen[2], "第二桅杆");
  ClickOn(posts.FOkButton);
  ASSERT_TRUE(Until([&] { return ship.FOnGun; }, 30));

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
  EXPECT_EQ(wb_CtrlBoat, nullptr);
  EXPECT_TRUE(wb_ControlForm->Visible);
  EXPECT_EQ(me()->GetX(), fixtures::kDemoPoolShoreX);
  EXPECT_EQ(me()->GetY(), fixtures::kDemoPoolShoreY);
  EXPECT_EQ(logs.Text(), "");
  // Left on the road are the cursor's pending-action byte of the own character (which
  // byte it is is not known yet) and the stage's remembered automatic action, which
  // nothing of the game writes yet.
  for (const char* other : {"pending action cleared",
                            "the remembered automatic action at the voyage's start (StartDeckWorkAtSea)"})
    notBuilt.erase(other);
  EXPECT_EQ(notBuilt, std::set<std::string>{});
}

}  // namespace
