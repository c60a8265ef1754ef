// The ship manager's tables and the server's reports of ships: slots and bounds,
// pictures by durability, sinking, clearing at a map change, the NPC ships in sight,
// the sailed distance, the set-sail answer and a small boat's contact report.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hud/HudState.h"
#include "ShipsFixture.h"
#include "support/LeBytes.h"
#include "features/ships/ShipsState.h"
#include "world/session/GameEvents.h"

namespace {

using ShipManager = TShipsTest;

// Sub-code 27's payload.
std::string Move(uint32_t Id, int32_t Vx, int32_t Vy, uint16_t X, uint16_t Y, uint16_t Tx, uint16_t Ty, uint8_t Dir) {
  return U32(Id) + U16(static_cast<uint16_t>(Vx + 30000)) + U16(static_cast<uint16_t>(Vy + 30000)) + U16(0) + U16(X) +
         U16(Y) + U16(Tx) + U16(Ty) + U8(Dir);
}

// An NPC ship's 14-byte record.
std::string NpcRecord(uint32_t Id, uint16_t Durability, uint16_t X, uint16_t Y, uint32_t Controller) {
  return U32(Id) + U16(Durability) + U16(X) + U16(Y) + U32(Controller);
}

TEST_F(ShipManager, SlotsTakeTheFirstHoleAndTheBoundFollowsTheHighestShip) {
  EXPECT_EQ(Boats->AddBoat(7000, 1, 10, 10, 100, 100, "first"), 0);
  EXPECT_EQ(Boats->AddBoat(7001, 2, 10, 10, 200, 200, "second"), 1);
  Boats->RemoveBoat(7000);
  EXPECT_EQ(Boats->FShipBound, 2) << "the second ship still stands in slot 1";
  EXPECT_EQ(Boats->FShipCount, 1);
  Boats->RemoveBoat(7001);
  EXPECT_EQ(Boats->FShipBound, 0);
  EXPECT_EQ(Boats->FShipCount, 0);

  EXPECT_EQ(Boats->AddBoat(7000, 1, 10, 10, 100, 100, "first"), 0);
  EXPECT_EQ(Boats->AddBoat(7000, 3, 50, 90, 900, 900, "renamed"), 0) << "a known id keeps its slot";
  const TOzm_Boat& known = *Boats->GetBoat(0);
  EXPECT_EQ(known.FName, "first");
  EXPECT_EQ(known.FX, 100);
  EXPECT_EQ(known.FType, 1);
  EXPECT_EQ(Boats->FShipCount, 1);
  // The own ship takes the new durabilities and becomes the own ship again.
  Boats->FOwnShipId = 7000;
  Boats->AddBoat(7000, 1, 50, 90, 0, 0, "");
  EXPECT_EQ(Boats->FOwnShip, &known);
  EXPECT_EQ(known.FDurability, 50);
  EXPECT_EQ(known.FMaxDurability, 90);
  EXPECT_THROW(Boats->AddBoat(7009, 9, 1, 1, 0, 0, ""), std::out_of_range);
  EXPECT_EQ(Boats->FShipCount, 1) << "a type outside 1..8 adds nothing";
  EXPECT_EQ(Boats->FShipBound, 1);
  Boats->RemoveBoat(123);  // no such ship
  EXPECT_EQ(Boats->FShipCount, 1);
}

TEST_F(ShipManager, ThePictureFollowsTheDurabilityAndAWreckStays) {
  struct TCase {
    uint8_t Type;
    int32_t Durability;
    uint32_t Sprite;
  };
  const TCase cases[] = {
      {3, 31, 20603}, {3, 30, 20608}, {1, 30, 20609}, {8, 31, 20601}, {5, 1, 20607},
      {6, 100, 20606}, {7, 1, 20602}, {4, -1, 41095}, {5, -1, 41094}, {7, -1, 20602},
  };
  uint32_t id = 7000;
  for (const TCase& c : cases) {
    TOzm_Boat& b = *Boats->GetBoat(Boats->AddBoat(id++, c.Type, 100, 100, 0, 0, ""));
    Boats->UpdateBoatPicture(b, c.Durability, 100);
    EXPECT_EQ(b.FSprite, c.Sprite) << int(c.Type) << " at " << c.Durability;
  }
  TOzm_Boat& wreck = *Boats->GetBoat(Boats->FindBoatIndex(7007));
  EXPECT_EQ(wreck.FFrameCount, 0);
  Boats->SetBoatDurability(7007, 100);
  EXPECT_EQ(wreck.FSprite, 41095U) << "a wreck stays a wreck";
  TOzm_Boat& spare = *Boats->GetBoat(Boats->FindBoatIndex(7000));
  Boats->UpdateBoatPicture(spare, 10, 0);
  EXPECT_EQ(spare.FSprite, 20603U) << "a maximum of 0 changes nothing";
}

TEST_F(ShipManager, TheOwnShipBurnsAtThirtyPerCent) {
  TOzm_Boat& own = Captain(3, 1000, 1000);
  Boats->SetBoatDurability(kOwnId, 30);
  EXPECT_TRUE(Boats->FBurning);
  Boats->SetBoatDurability(kOwnId, 31);
  EXPECT_FALSE(Boats->FBurning);
  EXPECT_EQ(own.FSprite, 20603U);
}

TEST_F(ShipManager, MovesSetTheCourseAndASunkShipIgnoresThem) {
  TOzm_CtrlBoat ctrl;
  SessionState<THudState>()->wb_CtrlBoat = &ctrl;
  TOzm_Boat& own = Captain(3, 0, 0);
  ASSERT_TRUE(Boats->OnBoatMove(Move(kOwnId, 120, -40, 1000, 2000, 1000, 1500, 2)));
  EXPECT_EQ(own.FVelocityX, 120);
  EXPECT_EQ(own.FVelocityY, -40);
  EXPECT_EQ(own.FX, 1000);
  EXPECT_EQ(own.FFineY, 2000);
  EXPECT_EQ(own.FTargetY, 1500);
  EXPECT_EQ(own.FState, 1);
  EXPECT_EQ(own.FDirection, 2);
  EXPECT_EQ(own.FLastStepTime, wb_NowTime);
  EXPECT_EQ(ctrl.FShipFrame, 7) << "direction 2 is the compass's frame 7";
  EXPECT_FALSE(Boats->OnBoatMove(Move(kOwnId, 0, 0, 1, 1, 1, 1, 0).substr(0, 18)));
  EXPECT_EQ(own.FX, 1000) << "a short move changes nothing";

  TOzm_Boat& other = *Boats->GetBoat(Boats->AddBoat(7000, 3, 100, 100, 500, 600, "x"));
  Boats->SinkBoat(7000, 300, 400);
  EXPECT_EQ(other.FState, 3);
  EXPECT_EQ(other.FX, 300);
  EXPECT_EQ(other.FY, 470) << "the wreck lies 70 pixels below";
  EXPECT_EQ(other.FSprite, 41095U);
  Boats->OnBoatMove(Move(7000, 50, 50, 10, 10, 20, 20, 1));
  EXPECT_EQ(other.FX, 300);
  EXPECT_EQ(other.FState, 3);
  Boats->SetBoatMoving(7000, 1);
  Boats->SetBoatMoving(kOwnId, 0);
  EXPECT_EQ(own.FState, 0);
  if (THudState* hud = SessionState<THudState>()) hud->wb_CtrlBoat = nullptr;
}

TEST_F(ShipManager, ClearingKeepsTheShipAboardWithEmptySlotsAndRightCounts) {
  for (uint32_t id : {7000u, 7001u}) Boats->AddBoat(id, 1, 10, 10, 0, 0, "x");
  TOzm_Boat& own = Captain(2, 100, 100);  // slot 2
  Boats->AddBoat(7003, 1, 10, 10, 0, 0, "x");
  Boats->AddNpcBoat(NpcRecord(100000025, 2500, 1000, 1000, 0));
  Boats->FSailedDistance = 500;
  Boats->ClearAllButOwn();
  EXPECT_EQ(Boats->FShipCount, 1);
  EXPECT_EQ(Boats->FShipBound, 3);
  EXPECT_EQ(Boats->GetBoat(0), nullptr);
  EXPECT_EQ(Boats->GetBoat(3), nullptr);
  EXPECT_EQ(Boats->GetBoat(2), &own);
  EXPECT_EQ(Boats->FOwnShip, &own);
  EXPECT_EQ(Boats->FNpcCount, 0);
  EXPECT_EQ(Boats->FNpcBound, 0);
  EXPECT_EQ(Boats->FSailedDistance, 0);
  EXPECT_EQ(Boats->AddBoat(7004, 1, 10, 10, 0, 0, "x"), 0) << "the freed slots are free again";

  // Not aboard: nothing stays, not even a reference to the own ship.
  ShipsState()->FAboardShipId = 0;
  Boats->ClearAllButOwn();
  EXPECT_EQ(Boats->FShipCount, 0);
  EXPECT_EQ(Boats->FShipBound, 0);
  EXPECT_EQ(Boats->FOwnShip, nullptr);
}

TEST_F(ShipManager, TheOneManagerFreesAllItHoldsAndLeavesTheScene) {
  wb_BoatManager = nullptr;
  TOzm_BoatManager& boats = EnsureBoatManager();
  EXPECT_EQ(wb_BoatManager, &boats);
  boats.FOwnShipId = 7020;
  boats.AddBoat(7020, 3, 10, 10, 0, 0, "own");
  TOwnShipTypeAsked own;
  EXPECT_TRUE(RaiseGameEvent(own));
  EXPECT_EQ(own.Type, 3) << "the scene's questions reach the one manager";
  EXPECT_EQ(&EnsureBoatManager(), &boats) << "one at a time";
  for (uint32_t id = 7000; id < 7010; ++id) boats.AddBoat(id, 1 + id % 8, 10, 10, 0, 0, "x");
  boats.AddNpcBoat(NpcRecord(100000013, 1500, 10, 10, 0));
  boats.FOwnShipId = 7003;
  boats.AddBoat(7003, 1, 10, 10, 0, 0, "");
  FreeBoatManager();
  EXPECT_EQ(wb_BoatManager, nullptr);
  TOwnShipTypeAsked none;
  TSailedDistanceTaken sailed{1.0f};
  RaiseGameEvent(none);
  RaiseGameEvent(sailed);
  EXPECT_EQ(none.Type, 0);
  EXPECT_FALSE(sailed.Counted) << "without ships the scene counts the distance walked";
  FreeBoatManager();  // none left: nothing
  // A stay in the world that ends takes the manager with it.
  EnsureBoatManager();
  wb_GameSession = nullptr;
  Session.reset();
  EXPECT_EQ(wb_BoatManager, nullptr);
}

TEST_F(ShipManager, AnNpcShipsKindIsItsLastDigit) {
  struct TCase {
    uint32_t Id;
    uint16_t Maximum;
    uint8_t Shots;
  };
  const TCase cases[] = {{100000025, 2500, 3}, {100000013, 1500, 2}, {100000021, 500, 1}, {100000016, 3000, 3}};
  for (const TCase& c : cases) {
    const int32_t slot = Boats->AddNpcBoat(NpcRecord(c.Id, 100, 2000, 3000, 0));
    const TOzm_NpcBoat& n = *Boats->GetNpcBoat(slot);
    EXPECT_EQ(n.FKind, c.Id % 10);
    EXPECT_EQ(n.FMaxDurability, c.Maximum) << c.Id;
    EXPECT_EQ(n.FShotsPerVolley, c.Shots) << c.Id;
    EXPECT_EQ(n.FState, 0) << "no controller: idle";
    // Not in the NPC ship table: the engage area lies around the ship itself.
    EXPECT_EQ(n.FEngageRect.Left, 1150);
    EXPECT_EQ(n.FEngageRect.Bottom, 3600);
    EXPECT_EQ(n.FPatrolRect.Left, 1750);
    EXPECT_EQ(n.FPatrolRect.Top, 2800);
  }
  EXPECT_THROW(Boats->AddNpcBoat(NpcRecord(100000027, 1, 1, 1, 0)), std::out_of_range);
  EXPECT_EQ(Boats->FNpcCount, 4);
  const TOzm_NpcBoat& driven = *Boats->GetNpcBoat(Boats->AddNpcBoat(NpcRecord(100000033, 1, 1, 1, 6000)));
  EXPECT_EQ(driven.FState, 1);
  EXPECT_EQ(driven.FControllerId, 6000U);
}

TEST_F(ShipManager, TheCaptainTakesAndLetsGoTheNpcShipsInSightEveryFourSeconds) {
  TOzm_Boat& own = Captain(1, 1000, 1000);
  // Engage areas reach 850 pixels across and 600 up and down of the NPC ships.
  Boats->AddNpcBoat(NpcRecord(100000025, 2500, 1500, 1200, 0));     // in sight
  Boats->AddNpcBoat(NpcRecord(100000013, 1500, 1500, 1200, 6000));  // another player's
  Boats->AddNpcBoat(NpcRecord(100000021, 500, 9000, 9000, 0));      // far away
  const std::string take = "9C 3F 19 E1 F5 05 01", release = "9C 3F 19 E1 F5 05 02";
  struct TStep {
    uint32_t After;
    int32_t OwnX;
    std::vector<std::string> Sent;
    uint32_t Controller;  // of the first NPC ship afterwards
  };
  const TStep steps[] = {
      {0, 1000, {take}, kOwnId},
      {3999, 5000, {}, kOwnId},  // out of sight, but not yet time to look
      {1, 5000, {release}, 0},
      {4000, 5000, {}, 0},
      {4000, 1000, {take}, kOwnId},
  };
  for (const TStep& s : steps) {
    wb_NowTime += s.After;
    own.FX = s.OwnX;
    Boats->Tick();
    EXPECT_EQ(SentHex(), s.Sent) << s.After;
    EXPECT_EQ(Boats->GetNpcBoat(0)->FControllerId, s.Controller);
    EXPECT_EQ(Boats->GetNpcBoat(1)->FControllerId, 6000U) << "another's NPC ship is never taken";
  }
  EXPECT_EQ(Boats->GetNpcBoat(0)->FChase, 1) << "the own ship in its area: the chase is on";
  // The own ship sinks: its NPC ship is let go.
  Boats->SinkBoat(kOwnId, 1000, 1000);
  EXPECT_EQ(SentHex(), std::vector<std::string>{release});
  // A guest never looks.
  Boats->FOwnShipId = 6000;
  wb_NowTime += 8000;
  Boats->Tick();
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(ShipManager, TheSailedDistanceStopsAt800AndStartsAgainAtAMapChange) {
  TOzm_CtrlBoat ctrl;
  ctrl.FAnchorX = 1000;
  ctrl.FAnchorY = 1000;
  SessionState<THudState>()->wb_CtrlBoat = &ctrl;
  Captain(1, 1000, 1000);
  struct TStep {
    int32_t X, Y;
    float Distance;
  };
  for (const TStep s : {TStep{1000, 1300, 300}, TStep{1000, 1900, 800}, TStep{1000, 1000, 800}}) {
    Boats->OnMapClick(s.X, s.Y);
    EXPECT_FLOAT_EQ(Boats->FSailedDistance, s.Distance) << s.Y;
  }
  EXPECT_FALSE(Boats->TakeSailedDistance(801));
  EXPECT_TRUE(Boats->TakeSailedDistance(800));
  EXPECT_EQ(Boats->FSailedDistance, 0) << "an encounter starts the count again";
  Boats->FSailedDistance = 700;
  Boats->ClearAllButOwn();
  EXPECT_EQ(Boats->FSailedDistance, 0);
  // Squares past the 32-bit range change nothing.
  ctrl.FAnchorX = -60000;
  Boats->OnMapClick(1000, 1000);
  EXPECT_EQ(Boats->FSailedDistance, 0);
  EXPECT_EQ(ctrl.FAnchorX, -60000);
  SentHex();
  if (THudState* hud = SessionState<THudState>()) hud->wb_CtrlBoat = nullptr;
}

TEST_F(ShipManager, TheSetSailAnswerSendsThePostPlanFirst) {
  struct TCase {
    const char* What;
    bool Window;
    bool Ok;
    std::vector<std::string> Sent;
  };
  const TCase cases[] = {
      {"OK with a crew plan", true, true,
       {"9C 0F 88 13 00 00 01 88 13 00 00 0A 88 13 00 00 14", "9C 12 01"}},
      {"OK without a window", false, true, {"9C 12 01"}},
      {"Cancel", true, false, {"9C 12 02"}},
  };
  for (const TCase& c : cases) {
    TOzm_CtrlBoat ctrl;
    ctrl.FShipId = kOwnId;
    ctrl.FPartCodes = {60, 11, 12, 21, 50, 30};
    SessionState<THudState>()->wb_CtrlBoat = c.Window ? &ctrl : nullptr;
    Boats->OnSetSailAnswer(c.Ok);
    EXPECT_EQ(SentHex(), c.Sent) << c.What;
  }
  if (THudState* hud = SessionState<THudState>()) hud->wb_CtrlBoat = nullptr;
}

TEST_F(ShipManager, ASmallBoatReportsOneContact) {
  TOzm_Boat& own = Captain(8, 2000, 2000);
  Own->SetX(2000);
  Own->SetY(2000);
  Boats->AddBoat(7000, 3, 10, 10, 2050, 2045, "near");  // inside (-60, -40)..(60, 50)
  Boats->Tick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 45 D0 07 D0 07"});
  EXPECT_EQ(own.FContactReported, 1);
  Boats->Tick();
  EXPECT_TRUE(SentHex().empty()) << "one report only";

  // Nothing near: no report; an NPC ship near reports its own position.
  own.FContactReported = 0;
  Boats->RemoveBoat(7000);
  Boats->Tick();
  EXPECT_TRUE(SentHex().empty());
  Boats->AddNpcBoat(NpcRecord(100000021, 500, 1950, 1970, 0));
  Boats->Tick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9E 45 9E 07 B2 07"});
}

TEST_F(ShipManager, CollectedTargetsLeaveOutTheOwnShipUnlessAllAreAsked) {
  Captain(1, 1000, 1000);
  Boats->AddBoat(7000, 1, 10, 10, 1400, 1300, "in");
  Boats->AddBoat(7001, 1, 10, 10, 1500, 1000, "just out");
  Boats->AddNpcBoat(NpcRecord(100000021, 500, 700, 700, 0));
  EXPECT_EQ(Boats->CollectHitShips(1000, 1000), U32(7000) + U32(100000021));
  EXPECT_EQ(Boats->CollectHitPlayerShips(1000, 1000), U32(kOwnId) + U32(7000));
}

}  // namespace
