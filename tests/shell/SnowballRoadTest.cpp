// The snowball fight and the NPC ships' hunt as a player lives them, the whole client
// on the headless host against the local game server in this process. A right click
// on a snowball in the bag arms the throwing cursor; a click on the map sends the
// throw, the server tells it back, a snowball leaves the bag and one flies from the
// own figure's hand, comes down, is reported with the character it hit and shows its
// splash. At sea, where the player sails his ship out from the shipwright by
// pointer (AtSea.h), the two NPC ships that take up the hunt are steered and fire their
// volleys from the player's client.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AtSea.h"
#include "ErrorLogCapture.h"
#include "engine/util/NotBuilt.h"
#include "features/ships/Ozm_AmmuFire.h"
#include "features/ships/Ozm_AmmuManager.h"
#include "features/ships/Ozm_Ammunition.h"
#include "features/ships/Ozm_BoatManager.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "scene/SceneCtrl.h"
#include "ui/Cursor.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/Role.h"

namespace {

constexpr uint16_t kSnowball = 58107;

struct SnowballRoad : TAtSeaClient {
  TErrorLogCapture logs;
  std::set<std::string> notBuilt;
  TNotBuiltSink savedSink = SetNotBuiltSink([this](const std::string& What) { notBuilt.insert(What); });
  ~SnowballRoad() override { SetNotBuiltSink(savedSink); }
  void Enter() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  }
};

TEST_F(SnowballRoad, ASnowballThrownAtTheMapFliesComesDownAndIsReported) {
  ASSERT_NO_FATAL_FAILURE(Enter());
  EXPECT_EQ(wb_Role1->CountBagItem(kSnowball), 3);
  // The bag window's page of its section.
  ASSERT_NO_FATAL_FAILURE(UseFromBag(kSnowball, static_cast<size_t>(Twb_Role::SectionOfItem(kSnowball) - 1)));
  ASSERT_TRUE(Until([&] { return wb_Cursor->Kind == 57; }, 20));

  // A click on the map 150 pixels beside the own figure, on the side the bag window
  // leaves free: the throw goes to the server.
  const Twb_Man& own = *wb_ManManager->FOwnMan;
  const int32_t sx = own.FX - wb_MapView->FViewX, sy = own.FY - wb_MapView->FViewY;
  const TPoint bag = SessionSlot(&TItemsState::wb_ItemForm)->ScreenOrigin();
  const bool rightFree = sx + 150 < bag.X || sx + 150 >= bag.X + SessionSlot(&TItemsState::wb_ItemForm)->Width;
  ClickMap(rightFree ? sx + 150 : sx - 150, sy);
  EXPECT_EQ(wb_Cursor->Kind, 0);
  ASSERT_TRUE(Until([&] { return Logged("snowball 1 is thrown at"); }, 50));
  // Told back: one snowball leaves the bag, and one flies from the hand.
  ASSERT_TRUE(Until([&] { return AmmuManager() && AmmuManager()->FShotCount == 1; }, 50));
  EXPECT_EQ(wb_Role1->CountBagItem(kSnowball), 2);
  const TOzm_Ammunition& ball = *AmmuManager()->ShotAt(0);
  EXPECT_EQ(ball.FKind, 11);
  EXPECT_EQ(ball.FThrowKind, 1) << "the own throw reports where it came down";
  EXPECT_EQ(ball.FStartX, own.FX - 5 + (rightFree ? 30 : -30));
  EXPECT_EQ(ball.FStartY, own.FY - 40 - 25);
  EXPECT_EQ(own.FDir, rightFree ? 6 : 2) << "the thrower faces where it flies";

  // It comes down, is gone, and its report brings the impact: the hit picture on a
  // character, else the splash.
  ASSERT_TRUE(Until([&] { return Logged("snowball 1 comes down at"); }, 300));
  EXPECT_EQ(AmmuManager()->FShotCount, 0);
  ASSERT_TRUE(Until([&] { return AmmuManager()->FFireCount == 1; }, 50));
  const TOzm_AmmuFire& splash = *AmmuManager()->FireAt(0);
  EXPECT_EQ(splash.FType, Logged("on character") ? 12 : 11);
  EXPECT_NE(splash.FPicture, nullptr) << "the demo's impact pictures are there";
  // Played out, it is no longer drawn.
  ASSERT_TRUE(Until([&] { return splash.FFinished == 1; }, 50));
  EXPECT_EQ(logs.Text(), "");
  EXPECT_EQ(notBuilt, std::set<std::string>{}) << "the throwing pose is built";
}

TEST_F(SnowballRoad, TheHuntingNpcShipsAreSteeredAndFireFromThePlayersClient) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("captain", "captain1", 0));
  ASSERT_NO_FATAL_FAILURE(ToSea());
  ASSERT_TRUE(Until([&] { return Logged("two NPC ships hunt the player's ship"); }, 1200));
  TOzm_BoatManager& boats = *wb_BoatManager;
  ASSERT_TRUE(Until([&] { return boats.FNpcCount == 2; }, 20));
  const int32_t own = static_cast<int32_t>(wb_Role1->FId);
  for (uint32_t id : {100000025u, 100000013u}) {
    ASSERT_TRUE(Until([&] { return boats.GetNpcBoat(boats.FindNpcBoatIndex(id))->FControllerId == uint32_t(own); }, 20));
    // Each sails where its client sends it, and the server answers with its course.
    ASSERT_TRUE(Until([&] { return Logged("NPC ship " + std::to_string(id) + " sails to"); }, 300)) << id;
  }
  // The near one has the player's ship in range: its volley goes out.
  ASSERT_TRUE(Until([&] { return Logged("NPC ship 100000013 fires at"); }, 600));
  const TOzm_NpcBoat& near = *boats.GetNpcBoat(boats.FindNpcBoatIndex(100000013));
  EXPECT_TRUE(near.FVelocityX != 0 || near.FVelocityY != 0) << "under way on the course the server sent";
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
