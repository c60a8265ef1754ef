// The sea battle's pictures kept by the ship manager: where a shot leaves each ship
// type, the bursts of a hit by ship size, bursts riding along with their ship, debris
// breaking up, landings on land and water, the shaking view on a seeded generator,
// the deck fires of a burning ship, the sea rain and the jumping damage number.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShipsFixture.h"
#include "features/ships/KRS_HitNumJump.h"
#include "features/ships/ShipEffects.h"
#include "platform/Random.h"
#include "world/RecordingView.h"

namespace {

// Gives the effects a recording map view, so that tests can place the view and read back where a
// shake has moved it. The ship manager owns the effects, and Fx() reaches the same ones its own
// methods use.
class ShipEffects : public TShipsTest {
 protected:
  void SetUp() override {
    TShipsTest::SetUp();
    wb_MapView = &View;
  }
  void TearDown() override {
    // The global points into this fixture, so it is cleared before the member it points to is gone
    // and before the base class tears down.
    wb_MapView = nullptr;
    TShipsTest::TearDown();
  }
  TShipEffects& Fx() { return Boats->Effects(); }
  struct TSeen {
    uint8_t Type;
    int32_t X, Y;
    bool operator==(const TSeen&) const = default;
  };
  // Every live animation, in slot order.
  std::vector<TSeen> Fires() {
    // Freed slots leave holes below FFireBound, which is why the walk goes to the bound and not to
    // the count, and why empty slots are skipped.
    std::vector<TSeen> out;
    for (int32_t i = 0; i < Fx().FFireBound; ++i)
      if (const TOzm_AmmuFire* f = Fx().FireAt(i)) out.push_back({f->FType, f->FX, f->FY});
    return out;
  }
  void ClearFires() {
    for (auto& f : Fx().FFires) f.reset();
    // Both counters go back with the slots, so the next case fills from slot 0 and its order can
    // be compared directly.
    Fx().FFireCount = Fx().FFireBound = 0;
  }
  TRecordingView View;
};

TEST_F(ShipEffects, AShotLeavesTheGunSideOfItsShipWithAMuzzleFlash) {
  struct TCase {
    const char* What;
    uint8_t Type, Facing;
    int32_t Tx, Ty;
    int32_t Dx, Dy;  // start minus the ship's position
  };
  const TCase cases[] = {
      {"large ship facing up, firing up-left", 5, 0, 1800, 1800, -30, -10},
      {"large ship facing up, firing right", 6, 0, 2600, 2000, 30, -10},
      {"large ship facing left, firing straight down", 5, 2, 2000, 2600, 0, 20},
      {"medium ship facing down-left, firing down", 3, 3, 2000, 2600, 10, 15},
      {"medium ship facing left, firing down-left", 4, 2, 1700, 2300, -25, 15},
      {"medium ship facing up-right, firing up", 3, 7, 2000, 1500, 0, -20},
      {"small ship fires from its position", 1, 0, 1800, 1800, 0, 0},
      {"raft fires from its position", 7, 5, 2600, 2600, 0, 0},
  };
  // Numbers the shots and, through 7000 + shot, the ships too. A ship id used twice would blur
  // which ship a shot belongs to.
  uint32_t shot = 1;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    const uint32_t id = 7000 + shot;
    TOzm_Boat& b = *Boats->GetBoat(Boats->AddBoat(id, c.Type, 100, 100, 2000, 2000, "gun"));
    b.FDirection = c.Facing;
    Fx().Fire(id, c.Tx, c.Ty, shot, 1, 40, 1, false);
    // No shot is freed during the loop, so the newest one lies just below the bound.
    const TOzm_Ammunition* s = Fx().ShotAt(Fx().FShotBound - 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->FId, shot);
    EXPECT_EQ(s->FStartX, 2000 + c.Dx);
    // Straight ahead or behind, only the start's row is kept: the arc moves the target.
    EXPECT_EQ(s->FStartY, 2000 + c.Dy);
    EXPECT_EQ(s->FReportHit, 0);
    // The flash picture hangs 32 pixels left of and 40 above the muzzle: the first case starts at
    // 1970, 1990 and flashes at 1938, 1950.
    EXPECT_EQ(Fires().back(), (TSeen{1, 2000 + c.Dx - 32, 2000 + c.Dy - 40})) << "the muzzle flash";
    ++shot;
  }
  const int32_t shots = Fx().FShotCount;
  // The last argument is true here, so even a shot marked for reporting is dropped when its
  // shooter is unknown.
  Fx().Fire(424242, 100, 100, 99, 1, 40, 1, true);
  EXPECT_EQ(Fx().FShotCount, shots) << "a shooter that matches no ship fires nothing";
}

TEST_F(ShipEffects, TheClientSteeringAnNpcShipReportsItsShots) {
  Boats->AddNpcBoatById(100000013);
  Boats->AddNpcBoatById(100000024);
  TOzm_NpcBoat& steered = *Boats->GetNpcBoat(Boats->FindNpcBoatIndex(100000013));
  // Makes this client the one that steers the first NPC ship. The second has no such mark, so its
  // report depends on the flag passed to Fire: without it 0, with it 1.
  steered.FControllerId = kOwnId;
  struct TCase {
    uint32_t Id;
    bool Flag;
    uint8_t Report;
  };
  const TCase cases[] = {{100000013, false, 1}, {100000024, false, 0}, {100000024, true, 1}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Id);
    Fx().Fire(c.Id, 900, 900, 5, 2, 30, 2, c.Flag);
    const TOzm_Ammunition* s = Fx().ShotAt(Fx().FShotBound - 1);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->FReportHit, c.Report);
    EXPECT_EQ(s->FFromNpcShip, 1);
  }
}

// Hit kind 0 picks the burst by ship size (2, 3 or 9), kind 1 shows burst 10 for any of the sizes
// tried, and kind 2 leaves the debris alone. Debris is 7 for types 3 and 4 and 8 for types 5 and
// 6; the small types have none.
TEST_F(ShipEffects, AHitShowsTheBurstOfTheShipsSizeAndItsDebris) {
  struct TCase {
    uint8_t Type, HitKind;
    std::vector<TSeen> Want;  // relative to the point (500, 400)
  };
  const TCase cases[] = {
      {1, 0, {{2, -105, -185}}},
      {2, 1, {{10, -45, -65}}},
      {3, 0, {{3, -105, -185}, {7, -135, -170}}},
      {4, 1, {{10, -45, -65}, {7, -135, -170}}},
      {5, 0, {{9, -55, -140}, {8, -155, -170}}},
      {6, 1, {{10, -45, -65}, {8, -155, -170}}},
      {4, 2, {{7, -135, -170}}},
      {2, 2, {}},
      {7, 0, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << int(c.Type) << " hit " << int(c.HitKind));
    ClearFires();
    Fx().ShowHitFires(3, c.Type, c.HitKind, 0, 500, 400);
    std::vector<TSeen> want;
    for (const TSeen& s : c.Want) want.push_back({s.Type, 500 + s.X, 400 + s.Y});
    EXPECT_EQ(Fires(), want);
  }
}

TEST_F(ShipEffects, BurstsRideWithTheShipHitAndStayWhenAnNpcShipIsGone) {
  TOzm_Boat& ship = *Boats->GetBoat(Boats->AddBoat(7100, 3, 100, 100, 600, 500, "hit"));
  Boats->AddNpcBoatById(100000015);
  TOzm_NpcBoat& npc = *Boats->GetNpcBoat(Boats->FindNpcBoatIndex(100000015));
  npc.FX = 3000;
  npc.FY = 3000;
  const int32_t onShip = Fx().CreateFire(1, 10, 555, 435, 7100);
  const int32_t onNpc = Fx().CreateFire(1, 10, 2955, 2935, 100000015);
  const int32_t loose = Fx().CreateFire(1, 10, 100, 100, 424242);
  // The offset is the ship's place minus the burst's, 600 - 555 = 45 across and 500 - 435 = 65
  // down. After the ship moves to 680, 480 the burst must stand at 635, 415.
  EXPECT_EQ(Fx().FireAt(onShip)->FOffsetX, 45);
  EXPECT_EQ(Fx().FireAt(onNpc)->FFollowsNpcShip, 1);
  EXPECT_EQ(Fx().FireAt(loose)->FFollowIndex, -1) << "an unknown ship is followed by nothing";
  ship.FX += 80;
  ship.FY -= 20;
  npc.FX += 10;
  wb_NowTime += 50;
  for (int32_t s : {onShip, onNpc, loose}) Fx().FireAt(s)->Update();
  EXPECT_EQ(Fires(), (std::vector<TSeen>{{10, 635, 415}, {10, 2965, 2935}, {10, 100, 100}}));
  // The burst still refers to a ship that no longer exists when it updates next, and must neither
  // follow nor vanish.
  Boats->RemoveBoat(100000015);
  wb_NowTime += 50;
  Fx().FireAt(onNpc)->Update();
  EXPECT_EQ(Fx().FireAt(onNpc)->FX, 2965) << "it stays where the NPC ship was last";
}

TEST_F(ShipEffects, AMapChangeTakesTheShotsAndBurstsOfTheSeaLeftBehind) {
  Boats->AddBoat(7100, 3, 100, 100, 600, 500, "hit");
  Fx().CreateFire(1, 10, 555, 435, 7100);
  Fx().CreateAmmunition(2, 1, 40, 100, 100, 400, 100, 1, false, false);
  Boats->ClearAllButOwn();
  EXPECT_EQ(Fx().FFireCount, 0);
  EXPECT_EQ(Fx().FShotCount, 0);
  // The new ship can take the slot the old one held. Bursts follow by slot index, so any left over
  // from the old sea would attach themselves to it.
  Boats->AddBoat(7200, 1, 100, 100, 3000, 3000, "next");
  EXPECT_TRUE(Fires().empty()) << "no burst rides along with the ship that took the slot";
}

TEST_F(ShipEffects, FramesStepByTypeAndFinishedBurstsAreFreed) {
  const int32_t ship = Fx().CreateFire(1, 1, 0, 0, 0);   // ship fire: 100 ms, last frame 8
  const int32_t plain = Fx().CreateFire(1, 12, 0, 0, 0);  // plain: 60 ms, last frame 3
  TOzm_AmmuFire& s = *Fx().FireAt(ship);
  TOzm_AmmuFire& p = *Fx().FireAt(plain);
  // One step of the clock separates the two speeds: 100 ms is past the plain burst's 60 but not
  // past the ship fire's 100, since a frame needs strictly more than its time.
  wb_NowTime += 100;
  s.Update();
  p.Update();
  EXPECT_EQ(s.FFrame, 0) << "100 ms are not more than 100";
  EXPECT_EQ(p.FFrame, 1);
  for (int i = 0; i < 3; ++i) {
    wb_NowTime += 61;
    p.Update();
  }
  EXPECT_EQ(p.FFinished, 1);
  EXPECT_EQ(p.FFrame, 0) << "a plain animation ends on frame 0";
  // Nine steps: eight to go from frame 0 to the last frame 8, and one more to finish.
  for (int i = 0; i < 9; ++i) {
    wb_NowTime += 101;
    s.Update();
  }
  EXPECT_EQ(s.FFinished, 1);
  // Finishing only marks a burst; this tick frees it. The references s and p are dead from here
  // on.
  Fx().TickEffects();
  EXPECT_EQ(Fx().FFireCount, 0);
  EXPECT_TRUE(Fires().empty());
}

TEST_F(ShipEffects, DebrisBreaksUpIntoEightSmallBurstsAround) {
  SetRandSeed(77);
  // A second generator with the same seed repeats the draws of the code under test. The match
  // holds as long as both draw in the same order, X before Y for each burst, with nothing else
  // drawing in between.
  TRandom same(77);
  const int32_t debris = Fx().CreateFire(4, 7, 1000, 1000, 0);
  for (int i = 0; i <= 6; ++i) {
    wb_NowTime += 101;
    Fx().FireAt(debris)->Update();
  }
  ASSERT_EQ(Fx().FireAt(debris)->FFinished, 1);
  // The finished debris still comes first, because no tick has freed it yet. With two rounds of
  // four bursts behind it, one to each diagonal, the bound is 1 + 8 = 9.
  std::vector<TSeen> want{{7, 1000, 1000}};
  for (int round = 0; round < 2; ++round) {
    const int32_t r1 = same.Random(100), q1 = same.Random(100);
    want.push_back({6, 1000 - r1 + 60, 1000 - q1 + 100});
    const int32_t r2 = same.Random(100), q2 = same.Random(100);
    want.push_back({6, 1000 + r2 + 200, 1000 + q2 + 240});
    const int32_t r3 = same.Random(100), q3 = same.Random(100);
    want.push_back({6, 1000 + r3 + 200, 1000 - q3 + 100});
    const int32_t r4 = same.Random(100), q4 = same.Random(100);
    want.push_back({6, 1000 - r4 + 60, 1000 + q4 + 240});
  }
  EXPECT_EQ(Fires(), want);
  EXPECT_EQ(Fx().FFireBound, 9);
}

TEST_F(ShipEffects, ALandingNearTheViewExplodesOnLandAndSplashesInWater) {
  View.FViewX = 1000;
  View.FViewY = 1000;
  // This is tile 25, 22, covering x 1200 to 1247. The second landing at x 1300 falls in column 27
  // and so meets water.
  Mask.Tiles.insert({1200 / 48, 1100 / 48});
  struct TCase {
    const char* What;
    int32_t X, Y;
    std::vector<TSeen> Want;
  };
  const TCase cases[] = {
      {"on land", 1200, 1100, {{2, 1200 - 105, 1100 - 185}}},
      {"in water", 1300, 1150, {{4, 1300 - 25, 1150 - 80}}},
      {"far away on land", 5000, 5000, {}},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    ClearFires();
    // The land is really there, so that the empty result is owed to the distance from the view and
    // not to the ground.
    if (std::string(c.What) == "far away on land") Mask.Tiles.insert({5000 / 48, 5000 / 48});
    Fx().ShowLanding(2, c.X, c.Y);
    EXPECT_EQ(Fires(), c.Want);
  }
}

TEST_F(ShipEffects, AHitFeltInTheCabinShakesTheViewElevenTimesAtMost) {
  SetRandSeed(4242);
  TRandom same(4242);
  View.FViewX = 500;
  View.FViewY = 300;
  Fx().StartShake();
  int32_t x = 500, y = 300;
  for (int jolt = 0; jolt < 11; ++jolt) {
    SCOPED_TRACE(jolt);
    // The first jolt comes with the first tick after StartShake, without any time passing. Each
    // later one needs more than 100 ms, which the 100 and the extra 1 below bracket.
    Fx().TickEffects();
    // Jolts add up: each moves the view from where the last one left it, by a draw less 50 on each
    // axis.
    x += same.Random(100) - 50;
    y += same.Random(100) - 50;
    EXPECT_EQ(View.FViewX, x);
    EXPECT_EQ(View.FViewY, y);
    wb_NowTime += 100;
    Fx().TickEffects();
    EXPECT_EQ(View.FViewX, x) << "not before more than 100 ms";
    wb_NowTime += 1;
  }
  EXPECT_FALSE(Fx().FShaking);
  EXPECT_EQ(Fx().FShakeCounter, 0);
  wb_NowTime += 500;
  Fx().TickEffects();
  EXPECT_EQ(View.FViewX, x) << "the view stays where the last jolt left it";
}

TEST_F(ShipEffects, ABurningShipsCabinBurnsByItsKindUntilItIsRepaired) {
  struct TCase {
    uint8_t Kind;
    int32_t Flames, Blazes;
  };
  const TCase cases[] = {{3, 18, 10}, {6, 18, 10}, {1, 14, 0}, {2, 14, 0}, {7, 0, 0}, {8, 0, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Kind));
    Fx().FreeDeckFires();
    // StartDeckFires sets this flag even for kinds 7 and 8, which get no fires, so it has to be
    // cleared by hand between the cases.
    Boats->FDeckFiresCreated = false;
    Fx().StartDeckFires(c.Kind);
    EXPECT_TRUE(Boats->FDeckFiresCreated) << "no second attempt, whatever the kind";
    int32_t flames = 0, blazes = 0;
    for (const auto& f : Fx().FDeckFires)
      if (f) (f->FType == 1 ? flames : blazes) += 1;
    EXPECT_EQ(flames, c.Flames);
    EXPECT_EQ(blazes, c.Blazes);
  }
  Fx().FreeDeckFires();
  Fx().StartDeckFires(4);
  // A fire is stored by its picture's corner, so each point on the deck is shifted: 125 and 195
  // for a flame, 115 and 205 for a blaze. The flames fill slots 0 to 17, which makes 18 the first
  // blaze.
  EXPECT_EQ(Fx().FDeckFires[0]->FX, 223 - 125);
  EXPECT_EQ(Fx().FDeckFires[0]->FY, 390 - 195);
  EXPECT_EQ(Fx().FDeckFires[18]->FX, 840 - 115);
  EXPECT_EQ(Fx().FDeckFires[18]->FY, 530 - 205);
  EXPECT_EQ(Fx().FDeckFires[0]->FId, TShipEffects::kDeckFireId);

  // The own ship's durability decides: at 30 % it burns, above it the fires go out.
  TOzm_Boat& own = Captain(4, 2000, 2000);
  Boats->UpdateBoatPicture(own, 30, 100);
  EXPECT_TRUE(Boats->FBurning);
  // One point above 30 % puts the fire out and also clears FDeckFiresCreated, so that a later fire
  // can be lit again.
  Boats->UpdateBoatPicture(own, 31, 100);
  EXPECT_FALSE(Boats->FBurning);
  EXPECT_FALSE(Boats->FDeckFiresCreated);
  for (const auto& f : Fx().FDeckFires) EXPECT_EQ(f, nullptr);
}

TEST_F(ShipEffects, AFlameLoopsOverItsLaterFramesAndItsGlowFlickers) {
  TOzm_BoatFire fire;
  fire.Create(1);
  EXPECT_EQ(fire.FFrame, 4);
  std::vector<int> frames;
  for (int i = 0; i < 10; ++i) {
    wb_NowTime += 101;
    fire.Update();
    frames.push_back(fire.FFrame);
  }
  // Frames 4 to 12 form the loop. Eight steps lead from 4 to 12, the ninth returns to 4 and not to
  // 0, and the tenth shows 5 again.
  EXPECT_EQ(frames, (std::vector<int>{5, 6, 7, 8, 9, 10, 11, 12, 4, 5}));
  TOzm_BoatFire blaze;
  blaze.Create(2);
  EXPECT_EQ(blaze.FFrame, 8);
  const uint8_t glow = blaze.FLightFrame;
  wb_NowTime += 250;
  blaze.Update();
  EXPECT_EQ(blaze.FLightFrame, glow);
  wb_NowTime += 1;
  blaze.Update();
  // The glow holds for 250 ms and changes at 251. Which frame follows is left open; the check asks
  // just for a different one.
  EXPECT_NE(blaze.FLightFrame, glow);
}

TEST_F(ShipEffects, TheRainCoversTheScreenUntilTheOwnShipSailsOutOfIt) {
  TOzm_Boat& own = Captain(3, 5000, 5000);
  Boats->StartRain();
  EXPECT_TRUE(Boats->FRain);
  // The area reaches 1000 pixels from the ship to each side and is fixed when the rain starts; it
  // does not travel with her.
  EXPECT_EQ(Boats->FRainArea, (TRect{4000, 4000, 6000, 6000}));
  for (int32_t j = 0; j < 3; ++j)
    for (int32_t k = 0; k < 5; ++k) {
      // Tiles are stored column by column, five to a column: tile 7 is column 1, row 2 and stands
      // at 300, 200.
      const TOzm_SeaRain* tile = Fx().FRainTiles[static_cast<size_t>(j * 5 + k)].get();
      ASSERT_NE(tile, nullptr);
      EXPECT_EQ(tile->FX, 300 * j);
      EXPECT_EQ(tile->FY, 100 * k);
    }
  wb_NowTime += 61;
  Boats->Tick();
  EXPECT_EQ(Fx().FRainTiles[0]->FFrame, 1) << "a frame every 60 ms";
  // Puts the ship 100 pixels past the area's right edge at 6000. FX and FFineX are set together so
  // that both hold the same place when the tick moves her on.
  own.FX = 6100;
  own.FFineX = 6100;
  Sail(own, 10, 0, 7000, 5000);
  wb_NowTime += 200;
  Boats->Tick();
  EXPECT_FALSE(Boats->FRain);
  for (const auto& tile : Fx().FRainTiles) EXPECT_EQ(tile, nullptr);
}

TEST(ShipDamageNumber, DigitsStandRightToLeftAndJumpFromTheLeftmost) {
  TKRS_HitNumJump number;
  number.Show(307, 1000, 500);
  EXPECT_EQ(number.FDigitCount, 3);
  struct TDigitAt {
    uint8_t Digit;
    int32_t X;
    int32_t Step;
  };
  // The ones come first: each further digit stands 15 pixels to the left and one step ahead in the
  // jump. Unused places hold 0, and FDigitCount tells that three of the six count.
  const TDigitAt want[] = {{7, 1060, 0}, {0, 1045, 1}, {3, 1030, 2}, {0, 1015, 3}, {0, 1000, 4}, {0, 985, 5}};
  for (size_t i = 0; i < std::size(want); ++i) {
    EXPECT_EQ(number.FDigits[i].Digit, want[i].Digit) << i;
    EXPECT_EQ(number.FDigits[i].X, want[i].X) << i;
    EXPECT_EQ(number.FDigits[i].Step, want[i].Step) << i;
  }
  number.Show(1'000'000, 0, 0);
  EXPECT_EQ(number.FValue, 999999U) << "six places show at most 999,999";
  EXPECT_EQ(number.FDigits[5].Digit, 9);
}

TEST(ShipDamageNumber, ItLivesTwoSecondsFromItsFirstDrawingAndAShowRestartsIt) {
  // The clock is global and no fixture resets it here. The checks below are EXPECTs, which do not
  // leave the test on failure, so the line that restores it is reached.
  const uint32_t saved = wb_NowTime;
  wb_NowTime = 50'000;
  TKRS_HitNumJump number;
  number.Show(42, 100, 100);
  wb_NowTime = 60'000;
  number.Draw(0, 0);
  EXPECT_EQ(number.FStartTime, 60'000U) << "the life starts with the first drawing";
  std::vector<int32_t> tops;
  for (int frame = 0; frame < 11; ++frame) {
    // The height is read before the draw that moves the digit. The tens stood on step 2 after the
    // first drawing, so entry 8 is taken on step 10.
    tops.push_back(TKRS_HitNumJump::DigitTop(number.FDigits[1], 0));
    number.Draw(0, 0);
  }
  // The tens started one step ahead and reached the 50-pixel peak on step 10.
  EXPECT_EQ(tops[8], 100 - 50);
  // Twelve drawings so far with one step each, from a start of 1.
  EXPECT_EQ(number.FDigits[1].Step, 13);
  wb_NowTime = 62'000;
  // Exactly 2000 ms after the first drawing the number is still shown, and this thirteenth drawing
  // still moves it. One millisecond later it hides.
  number.Draw(0, 0);
  EXPECT_FALSE(number.FHidden);
  EXPECT_EQ(number.FDigits[0].Step, 13);
  wb_NowTime = 62'001;
  number.Draw(0, 0);
  EXPECT_TRUE(number.FHidden);
  EXPECT_EQ(number.FDigits[0].Step, 13) << "a hidden number does not move";
  number.Show(42, 100, 100);
  EXPECT_FALSE(number.FHidden);
  EXPECT_EQ(number.FDigits[0].Step, 0);
  // Show alone brings the number back on step 0; the new start time is taken by this drawing, as
  // it was the first time.
  number.Draw(0, 0);
  EXPECT_EQ(number.FStartTime, 62'001U);
  wb_NowTime = saved;
}

}  // namespace
