// A sea battle as the player lives it, the whole client on the headless host against
// the local game server in this process: the captain takes his ship out at the
// shipwright and sets sail by pointer (AtSea.h); at sea on 9804 the NPC ship and 巨鲸 exchange
// fire; each shot flies from its ship's gun side with a muzzle flash and comes down as
// a burst riding along with the ship it hit. The player's ship wears down to a
// quarter; hits seen from the sea map do not shake the view. Burning below 30 %, the
// player goes down to the cabin: the deck burns and the next hit shakes the view. A
// shot of the player's own gun is reported with its check byte and answered.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "AtSea.h"
#include "ErrorLogCapture.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/ShipEffects.h"
#include "scene/SceneCtrl.h"
#include "hud/NoteForm.h"
#include "ui/MenuHandler.h"
#include "world/MapView.h"
#include "world/ManManager.h"

namespace {

struct SeaBattleRoad : TAtSeaClient {
  TErrorLogCapture logs;
  // A shot every two seconds keeps the test short.
  void AdjustScenario(TScenario& s) override { s.Ships.SeaFire = 2; }

  TShipEffects& Fx() { return wb_BoatManager->Effects(); }
  // The live impact animations of a type.
  int FiresOfType(uint8_t Type) {
    int n = 0;
    for (int32_t i = 0; i < Fx().FFireBound; ++i)
      if (const TOzm_AmmuFire* f = Fx().FireAt(i); f && f->FType == Type) ++n;
    return n;
  }
  // The captain out to sea and under way.
  void OutToSea() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("captain", "captain1", 0));
    ASSERT_NO_FATAL_FAILURE(ToSea());
  }
};

TEST_F(SeaBattleRoad, ShipsExchangeFireTheOwnShipBurnsAndTheCabinShakes) {
  ASSERT_NO_FATAL_FAILURE(OutToSea());
  TOzm_BoatManager& boats = *wb_BoatManager;
  TOzm_Boat& own = *boats.FOwnShip;
  const int32_t ownSlot = boats.FindBoatIndex(own.FId);

  // The first volley: two shots in flight, each with its muzzle flash.
  ASSERT_TRUE(Until([&] { return Logged("exchange fire (shot 1)"); }, 200));
  ASSERT_TRUE(Until([&] { return Fx().FShotCount == 2; }));
  EXPECT_EQ(FiresOfType(1), 2);
  const TOzm_Ammunition* npcShot = nullptr;
  for (int32_t i = 0; i < Fx().FShotBound; ++i)
    if (const TOzm_Ammunition* s = Fx().ShotAt(i); s && s->FId == 1) npcShot = s;
  ASSERT_NE(npcShot, nullptr);
  EXPECT_EQ(npcShot->FFromNpcShip, 1);
  EXPECT_EQ(npcShot->FReportHit, 0) << "the server, not this client, decides where the NPC ship's shots land";
  // The large NPC ship fires from its gun side, not from its middle.
  EXPECT_NE(npcShot->FStartX, 1318 + 1200);

  // Down on the player's ship: a hit burst and the debris of a medium ship, riding with it.
  ASSERT_TRUE(Until([&] { return own.FDurability == 800; }, 200));
  EXPECT_EQ(FiresOfType(10), 1) << "shot 1 is a hit of the second kind";
  EXPECT_EQ(FiresOfType(7), 1);
  for (int32_t i = 0; i < Fx().FFireBound; ++i)
    if (const TOzm_AmmuFire* f = Fx().FireAt(i); f && f->FType == 7) {
      EXPECT_EQ(f->FFollowIndex, ownSlot);
      EXPECT_EQ(f->FFollowsNpcShip, 0);
    }
  EXPECT_FALSE(Fx().FShaking) << "a hit seen from the sea map does not shake the view";
  Frames(30);
  EXPECT_LE(Fx().FShotCount, 2) << "the shots that came down are gone";

  // Worn down to 30 % the ship burns.
  ASSERT_TRUE(Until([&] { return own.FDurability == 300; }, 1200));
  EXPECT_TRUE(boats.FBurning);
  EXPECT_FALSE(Fx().FShaking);
  EXPECT_FALSE(boats.FDeckFiresCreated);

  // Down to the cabin, by a click on the own ship: the deck burns; the next hit shakes
  // the view.
  ASSERT_TRUE(ClickShip(own));
  ASSERT_TRUE(Until([&] { return boats.FCabinView; }, 20));
  EXPECT_TRUE(boats.FDeckFiresCreated);
  int deckFires = 0;
  for (const auto& f : Fx().FDeckFires) deckFires += f ? 1 : 0;
  EXPECT_EQ(deckFires, 28) << "a medium ship's cabin";
  ASSERT_TRUE(Until([&] { return own.FDurability == 250; }, 200));
  EXPECT_TRUE(Fx().FShaking);
  // Eleven jolts, one every 100 ms, then the shaking ends.
  std::set<uint8_t> jolts;
  for (int i = 0; i < 100 && Fx().FShaking; ++i) {
    jolts.insert(Fx().FShakeCounter);
    Frames(1);
  }
  EXPECT_FALSE(Fx().FShaking);
  // The first jolt came with the hit; between the jolts the count stood at 1 to 10,
  // and the eleventh ended it.
  EXPECT_EQ(jolts, (std::set<uint8_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // At a quarter the NPC ship stops firing.
  Frames(200);
  EXPECT_EQ(own.FDurability, 250);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SeaBattleRoad, TheOwnGunsShotIsReportedWithItsCheckByteAndAnswered) {
  ASSERT_NO_FATAL_FAILURE(OutToSea());
  TOzm_BoatManager& boats = *wb_BoatManager;
  // As the server tells of the player's own gun firing at 巨鲸: this client reports.
  const TOzm_Boat& escort = *boats.GetBoat(boats.FindBoatIndex(7002));
  Fx().Fire(boats.FOwnShip->FId, escort.FX, escort.FY, 77, 1, 40, 1, true);
  // The landing lists the ships near it, the small 飞鱼 (7001) first.
  ASSERT_TRUE(Until([&] { return Logged("shot 77 hits ship 700"); }, 300));
  EXPECT_FALSE(Logged("wrong check byte"));
  ASSERT_TRUE(Until([&] { return FiresOfType(2) == 1; }, 20)) << "the hit on the small ship shows";
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SeaBattleRoad, SailingIntoTheRainAreaBringsTheSeaRain) {
  ASSERT_NO_FATAL_FAILURE(OutToSea());
  TOzm_BoatManager& boats = *wb_BoatManager;
  TOzm_Boat& own = *boats.FOwnShip;
  // North-east, out of the harbour, into the event area above the island.
  const auto steer = [&](int32_t X, int32_t Y) {
    ClickMap(X - wb_MapView->FViewX, Y - wb_MapView->FViewY);
    return Until([&] { return std::abs(own.FX - X) < 20 && std::abs(own.FY - Y) < 20; }, 600);
  };
  ASSERT_TRUE(steer(1500, 4650));
  EXPECT_FALSE(boats.FRain);
  ASSERT_TRUE(steer(1650, 4450));
  ASSERT_TRUE(Until([&] { return boats.FRain; }, 100));
  // The 2000 by 2000 pixels around where the ship met the rain.
  EXPECT_EQ(boats.FRainArea.Right - boats.FRainArea.Left, 2000);
  EXPECT_EQ(boats.FRainArea.Bottom - boats.FRainArea.Top, 2000);
  EXPECT_TRUE(boats.FRainArea.Contains(own.FX, own.FY));
  // The server hears of the rain: ship request 50 with the byte 3.
  int told = 0;
  for (const TSeenRequest& r : server->Seen()) told += r.Message == std::string("\x9C\x32\x03") ? 1 : 0;
  EXPECT_EQ(told, 1);
  EXPECT_NE(Fx().FRainTiles[14], nullptr);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
