// A ship between the server's moves: 100 ms steps on the frame clock, the sea mask
// that stops it, the own ship's steering requests and its click into the cabin.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hud/HudState.h"
#include "ShipsFixture.h"
#include "scene/MapCtrl.h"
#include "support/LeBytes.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/MenuHandler.h"

namespace {

using ShipMotion = TShipsTest;

TEST_F(ShipMotion, StepsOf100MsCarryTheRemainderAndStopAtTheMapEdge) {
  TOzm_Boat& b = *Boats->GetBoat(Boats->AddBoat(7000, 1, 100, 100, 1000, 1000, "a"));
  b.FFineX = b.FX;
  b.FFineY = b.FY;
  Sail(b, 100, 0, 5000, 1000);
  // Each row: the frame comes that much later; where the ship is and how far back
  // the step time lies then.
  struct TRow {
    uint32_t After;
    int32_t X;
    uint32_t Behind;
  };
  const TRow rows[] = {
      {99, 1000, 99},   // not yet a step
      {1, 1013, 0},     // 12.59 pixels, rounded
      {250, 1026, 150}, // a late frame steps once and keeps 150 ms
      {20, 1039, 70},   // so the next frame steps again
      {20, 1039, 90},
  };
  for (const TRow& r : rows) {
    wb_NowTime += r.After;
    b.Tick();
    EXPECT_EQ(b.FX, r.X) << r.After;
    EXPECT_EQ(b.FFineX, r.X);
    EXPECT_EQ(wb_NowTime - b.FLastStepTime, r.Behind) << r.After;
    EXPECT_EQ(b.FState, 1);
  }

  TOzm_Boat& edge = *Boats->GetBoat(Boats->AddBoat(7001, 1, 100, 100, 5, 1000, "b"));
  edge.FFineX = 5;
  edge.FFineY = 1000;
  Sail(edge, -100, 0, 3000, 1000);
  wb_NowTime += 100;
  edge.Tick();
  EXPECT_EQ(edge.FX, 0);
  EXPECT_EQ(edge.FState, 0) << "a step past the edge leaves the ship idle";

  TOzm_Boat& there = *Boats->GetBoat(Boats->AddBoat(7002, 1, 100, 100, 600, 700, "c"));
  there.FFineX = 600;
  there.FFineY = 700;
  Sail(there, 100, 0, 600, 700);
  wb_NowTime += 100;
  there.Tick();
  EXPECT_EQ(there.FState, 0) << "at its target the ship stops";
  EXPECT_EQ(there.FX, 600);
}

TEST_F(ShipMotion, TheSeaMaskStopsTheShipWhileItKeepsMoving) {
  // The ship at (1000, 1000) steps 13 pixels right to (1013, 1000): its tile is
  // (21, 20); facing left (2) its bow lies at (973, 1000), tile (20, 20); facing right
  // (6) near the east edge its bow lies off the sea plane.
  struct TCase {
    const char* What;
    std::set<std::pair<int32_t, int32_t>> Tiles;
    uint8_t Direction;
    int32_t X;
    bool Stopped;
  };
  const TCase cases[] = {
      {"open water", {}, 2, 1000, false},
      {"a marked bow tile", {{20, 20}}, 2, 1000, true},
      {"a marked tile under the ship", {{21, 20}}, 2, 1000, true},
      {"a marked tile elsewhere", {{22, 20}, {20, 21}}, 2, 1000, false},
      {"a bow off the sea plane", {}, 6, 12780, false},
  };
  uint32_t id = 7100;
  for (const TCase& c : cases) {
    Mask.Tiles = c.Tiles;
    TOzm_Boat& b = *Boats->GetBoat(Boats->AddBoat(id++, 1, 100, 100, c.X, 1000, "s"));
    b.FFineX = c.X;
    b.FFineY = 1000;
    b.FDirection = c.Direction;
    Sail(b, 100, 0, 12799, 1000);
    wb_NowTime += 100;
    b.Tick();
    EXPECT_EQ(b.FVelocityX == 0, c.Stopped) << c.What;
    EXPECT_EQ(b.FState, 1) << c.What << ": the ship keeps its moving state";
    const int32_t x = b.FX;
    wb_NowTime += 100;
    b.Tick();
    EXPECT_EQ(b.FX == x, c.Stopped) << c.What;
  }
}

TEST_F(ShipMotion, SteeringSendsOnlyANewPointAtANewBearing) {
  struct TCase {
    const char* What;
    bool Captain;
    int32_t TargetX, TargetY;  // the course the server gave
    uint16_t Heading;
    std::vector<std::string> Sent;
  };
  // Straight up from (1000, 1000) to (1000, 500): bearing 0, direction 0.
  const std::string steer = "9C 10 00 00 E8 03 F4 01 00";
  const TCase cases[] = {
      {"a new point", true, 0, 0, 45, {steer}},
      {"the point it sails to", true, 1000, 500, 45, {}},
      {"a bearing 2 degrees off", true, 0, 0, 2, {}},
      {"a bearing 3 degrees off", true, 0, 0, 3, {steer}},
      {"a guest's click", false, 0, 0, 45, {}},
  };
  for (const TCase& c : cases) {
    Boats = std::make_unique<TOzm_BoatManager>();
    wb_BoatManager = Boats.get();
    TOzm_CtrlBoat ctrl;
    ctrl.FAnchorFlag = 0;  // at anchor after the anchor command
    SessionState<THudState>()->wb_CtrlBoat = &ctrl;
    TOzm_Boat& own = Captain(1, 1000, 1000);
    if (!c.Captain) Boats->FOwnShipId = 6000;
    own.FTargetX = c.TargetX;
    own.FTargetY = c.TargetY;
    own.FHeading = c.Heading;
    Boats->OnMapClick(1000, 500);
    EXPECT_EQ(SentHex(), c.Sent) << c.What;
    const bool sent = !c.Sent.empty();
    EXPECT_EQ(own.FHeading, sent ? 0 : c.Heading) << c.What;
    EXPECT_EQ(ctrl.FAnchorHint, sent ? "停泊" : "起锚") << c.What;
    EXPECT_EQ(ctrl.FCmdButtons[1]->Hint, ctrl.FAnchorHint) << c.What;
    EXPECT_EQ(ctrl.FAnchorFlag, sent ? 1 : 0) << c.What;
    EXPECT_EQ(own.FTargetX, c.TargetX) << "the course comes with the server's move";
    if (THudState* hud = SessionState<THudState>()) hud->wb_CtrlBoat = nullptr;
  }
}

TEST_F(ShipMotion, AClickOnTheOwnShipTakesAStandByPlayerToTheCabin) {
  auto map = std::make_unique<Twb_MapCtrl>();
  wb_MapCtrl = map.get();
  TOzm_CtrlBoat ctrl;
  SessionState<THudState>()->wb_CtrlBoat = &ctrl;
  // A guest at a gun post stays on the sea.
  Boats->FOwnShipId = 6000;
  Boats->FPutToSea = true;
  TOzm_Boat& hers = *Boats->GetBoat(Boats->AddBoat(6000, 1, 100, 100, 1000, 1000, "hers"));
  ctrl.FOnGun = true;
  hers.OnClick();
  EXPECT_EQ(LastNotice(), "你不是待命人员，无法到甲板上");
  EXPECT_FALSE(Boats->FCabinView);

  // The captain goes down; over a deck hot spot the cursor changes.
  ctrl.FOnGun = false;
  struct TCase {
    uint8_t Type;
    int32_t Scene;
  };
  for (const TCase c : {TCase{1, 9903}, TCase{7, 9903}, TCase{3, 9902}, TCase{6, 9902}, TCase{8, 0}})
    EXPECT_EQ(TOzm_Boat::CabinScene(c.Type), c.Scene) << int(c.Type);
  Boats->RemoveBoat(6000);
  TOzm_Boat& own = Captain(1, 1000, 1000);
  wb_Cursor->SetKind(0);
  own.OnClick();
  EXPECT_TRUE(Boats->FCabinView);
  EXPECT_EQ(wb_Cursor->Kind, 11);

  map->FViewX = 400;
  map->FViewY = 800;
  wb_Cursor->SetKind(20);
  H->MouseX = 100;  // map point (500, 850): the first deck spot of the small ships
  H->MouseY = 50;
  Boats->Tick();
  EXPECT_EQ(wb_Cursor->Kind, 21);
  H->MouseX = 0;
  H->MouseY = 0;
  Boats->Tick();
  EXPECT_EQ(wb_Cursor->Kind, 20);

  // The ride's return button brings the sea back.
  Boats->LeaveCabin();
  EXPECT_FALSE(Boats->FCabinView);
  wb_MapCtrl = nullptr;
}

TEST_F(ShipMotion, AClickOnAShipThatIsNotTheOwnShipOrAtAnchorDoesNothing) {
  Captain(1, 1000, 1000);
  TOzm_Boat& other = *Boats->GetBoat(Boats->AddBoat(7000, 3, 100, 100, 1200, 1000, "x"));
  other.OnClick();
  EXPECT_FALSE(Boats->FCabinView);
  Boats->FPutToSea = false;
  Boats->FOwnShip->OnClick();
  EXPECT_FALSE(Boats->FCabinView) << "not before the ship has put to sea";
  Boats->FPutToSea = true;
  Boats->FOwnShip->FType = 8;
  Boats->FOwnShip->OnClick();
  EXPECT_FALSE(Boats->FCabinView) << "a type-8 boat has no cabin";
}

}  // namespace

namespace {

using ShipDrawing = TShipsTest;

TEST_F(ShipDrawing, TheNameIsCentredOn128PixelsAndOrangeFromSideTwo) {
  TOzm_Boat b(1);
  b.FX = 1000;
  b.FY = 800;
  struct TCase {
    size_t Bytes;
    int32_t Left;
  };
  for (const TCase c : {TCase{16, 436}, TCase{17, 432}, TCase{0, 500}, TCase{5, 480}}) {
    b.FName = std::string(c.Bytes, 'a');
    EXPECT_EQ(b.NamePlace(500, 400), (TPoint{c.Left, 380})) << c.Bytes;
  }
  for (uint8_t side : {0, 1, 2, 3}) {
    b.FSide = side;
    EXPECT_EQ(b.NameColour(), side >= 2 ? 0xFC00 : 0xFFFF) << int(side);
  }
}

TEST_F(ShipDrawing, TheBattleMapsFlagAreasTakeTheirGates) {
  struct TCase {
    int32_t X, Y, Area;
  };
  const TCase cases[] = {
      {5350, 5500, 1}, {5455, 5600, 1}, {5465, 5600, 0}, {5200, 5400, 0},
      {4800, 5900, 2}, {4625, 5930, 0}, {5000, 5000, 0}, {4935, 6100, 2},
  };
  for (const TCase& c : cases) EXPECT_EQ(TOzm_Boat::FlagAreaAt(c.X, c.Y), c.Area) << c.X << "," << c.Y;

  // A gate of each area on the battle map, the layout read.
  Scene.FMapNo = 9857;
  Commands->FSeaZoneLoaded = true;
  const std::string gates = U16(2) + U8(20) + U16(5344) + U16(5000) + U32(9000) + U8(20) + U16(4816) + U16(5000) + U32(10);
  ASSERT_TRUE(Boats->LoadInstallations(gates));
  Boats->FInstallations[1]->PictureOfValue(10);  // the damaged gate of area 2
  ASSERT_EQ(Boats->FInstallations[1]->FSprite, 41197U);
  TOzm_Boat& own = Captain(1, 100, 100);
  TOzm_Boat& other = *Boats->GetBoat(Boats->AddBoat(7000, 1, 10, 10, 4800, 5900, "x"));
  own.Tick();
  EXPECT_EQ(Boats->FInstallations[0]->FSprite, 41195U);
  EXPECT_EQ(Boats->FInstallations[1]->FSprite, 41198U);
  other.FX = 5350;
  other.FY = 5500;
  own.Tick();
  EXPECT_EQ(Boats->FInstallations[0]->FSprite, 41196U);
  EXPECT_EQ(Boats->FInstallations[1]->FSprite, 41197U);
  // Side 2 takes no flag areas.
  own.FSide = 2;
  other.FX = 0;
  own.Tick();
  EXPECT_EQ(Boats->FInstallations[0]->FSprite, 41196U);
}

}  // namespace
