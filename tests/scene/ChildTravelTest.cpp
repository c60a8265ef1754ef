// Travelling children over a fixture route file: where a record's walk puts its
// child, the next point and the next leg, line changes and the roster's expiry.
#include <gtest/gtest.h>

#include "ChildWorld.h"
#include "net/requests/RequestBytes.h"
#include "world/RequestCapture.h"
#include "fixtures/ChildRouteWriter.h"
#include "world/Child_Route.h"

namespace {

class ChildTravel : public ChildWorld {
 protected:
  static constexpr int32_t kOther = 20001 + 30'000'000;
  void SetUp() override {
    ChildWorld::SetUp();
    // Map 6000: line 4 in 130-pixel steps to city 2800, line 9 in 2,100-pixel steps
    // to map 6001; map 1000: line 2 to 10701.
    FRoutes.LoadLines(WriteChildLineFile({StraightLine(4, 6000, 2800, 100, 100, 130, 0),
                                          StraightLine(9, 6000, 6001, 100, 200, 2100, 0),
                                          StraightLine(2, 1000, 10701, 300, 300, 0, 130)}));
    FRoutes.LoadCityRows(WriteCityChildFile({{{10701, 100, 100}, {10701, 230, 100}, {10702, 50, 50}}}));
    wb_ChildRoute = &FRoutes;
    FScene->FMapNo = 6000;
    FScene->FLastOutdoorMap = 6000;
  }
  void TearDown() override {
    wb_ChildRoute = nullptr;
    ChildWorld::TearDown();
  }
  // A travel record of the child of 20001 in the roster: its index.
  int32_t Traveller(uint16_t line, uint8_t walked, uint32_t storedAgo, uint8_t state = 5) {
    TChildMapSpec s = MapSpec(20001, state);
    const std::string bytes =
        WriteChildMapRecord(s).substr(0, 30) + wb_req::U16(line) + wb_req::U8(walked) + wb_req::U16(0);
    TPayloadReader r(bytes, 191);
    const int32_t i = FKids->SetTravelRecord(ReadChildTravelRecord(r));
    FKids->FRecords[static_cast<size_t>(i)].StoredAt = wb_NowTime - storedAgo;
    return i;
  }
  TChild_Route FRoutes;
  TRequestCapture FCapture;
};

TEST_F(ChildTravel, ARecordIsPlacedWhereItsWalkHasBroughtItCappedAt255Seconds) {
  // 250 walked and 10 since: 255 seconds, 2,100-pixel steps: point 16 (260 would be 17).
  FKids->PlaceOnRoute(Traveller(691, 250, 10'000), 6);
  TOzm_ChildMan* c = Child(kOther);
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->GetX(), 100 + 16 * 2100);
  EXPECT_EQ(c->FRoutePoint, 16);
  EXPECT_EQ(c->FAction, TOzm_ChildMan::kWalk);
  EXPECT_EQ(c->FTargetX, 100 + 17 * 2100);
  // Present already: nothing.
  FKids->PlaceOnRoute(0, 6);
  EXPECT_EQ(FChildren->FCount, 1);
}

TEST_F(ChildTravel, TwoSecondsOnA130PixelLineStartAtPointThreeAndZeroAtTheFirst) {
  FKids->PlaceOnRoute(Traveller(641, 2, 0), 6);
  ASSERT_NE(Child(kOther), nullptr);
  EXPECT_EQ(Child(kOther)->FRoutePoint, 3);
  FChildren->RemoveChild(kOther);
  FKids->PlaceOnRoute(Traveller(641, 0, 0), 6);
  ASSERT_NE(Child(kOther), nullptr);
  EXPECT_EQ(Child(kOther)->GetX(), 100);  // not walked yet: the first point
}

TEST_F(ChildTravel, OnEnteringAMapOnlyTravellersOfItsLinesArePlaced) {
  Traveller(121, 5, 0);
  FKids->PlaceTravellersOnMapEnter();
  EXPECT_EQ(Child(kOther), nullptr);
  FScene->FMapNo = 1000;
  FKids->PlaceTravellersOnMapEnter();
  EXPECT_NE(Child(kOther), nullptr);
}

TEST_F(ChildTravel, RecordsWithoutNewsForMoreThan155SecondsGo) {
  Traveller(641, 0, 155'000);
  FChildren->Tick();
  EXPECT_GE(FKids->IndexOfId(kOther), 0);
  wb_NowTime += 1;
  FChildren->Tick();
  EXPECT_EQ(FKids->IndexOfId(kOther), -1);
}

TEST_F(ChildTravel, AnothersChildAtTheEndOfALineToACityLeavesOneBoundElsewhereStands) {
  for (uint16_t line : {641, 691}) {
    FKids->PlaceOnRoute(Traveller(line, 0, 0), 6);
    TOzm_ChildMan* c = Child(kOther);
    ASSERT_NE(c, nullptr);
    // On its last segment, arriving in the next frame: the line is done inside the
    // frame's loop.
    c->FRoutePoint = 18;
    c->WalkTo(c->GetX(), c->GetY());
    RunTo(wb_NowTime + 20);
    if (line == 641) {
      EXPECT_EQ(Child(kOther), nullptr) << "to city 2800";
    } else {
      ASSERT_NE(Child(kOther), nullptr);
      EXPECT_EQ(Child(kOther)->FRoutePoint, 20);
      EXPECT_EQ(Child(kOther)->FAction, TOzm_ChildMan::kStand);
      FChildren->RemoveChild(kOther);
    }
  }
  EXPECT_TRUE(FCapture.Take().empty());  // only the owner reports its legs
}

TEST_F(ChildTravel, TheOwnChildWalksItsLegsAndReportsEach) {
  AddOwn(kOwnId);
  FChildren->AddChild(kOwnChild);
  TOzm_ChildMan* c = FChildren->FOwnChild;
  c->FState = 5;
  FChildren->FLegs = {641, 691, 121};
  FChildren->FLeg = 0;
  c->FRoute = FRoutes.GetLine(641);
  c->StartLine();
  EXPECT_EQ(c->GetX(), 100);
  EXPECT_EQ(c->FMapNo, 6000);
  c->FRoutePoint = 19;
  c->NextRoutePoint();
  // Leg 2 on the same map: the child walks from where it stands to its first point.
  auto sent = FCapture.Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(std::string("\x1C") + wb_req::U16(691)), std::string::npos);
  EXPECT_EQ(FChildren->FLeg, 1);
  EXPECT_EQ(c->FRoutePoint, -1);
  EXPECT_EQ(c->FTargetX, 100);
  EXPECT_EQ(c->FTargetY, 200);
  // Leg 3 on another map starts at its first point.
  c->FRoutePoint = 19;
  c->NextRoutePoint();
  EXPECT_EQ(c->GetY(), 300);
  EXPECT_EQ(c->FRoutePoint, 0);
  // The third leg leads to 10701: reported, then the city row.
  FCapture.Take();
  c->FRoutePoint = 19;
  c->NextRoutePoint();
  sent = FCapture.Take();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_NE(sent[0].find(wb_req::U16(10701)), std::string::npos);
  EXPECT_EQ(c->FCityRow, 0);
  EXPECT_EQ(c->GetX(), 100);
  EXPECT_EQ(c->FTargetX, 230);
  c->NextRoutePoint();
  EXPECT_EQ(c->FRoutePoint, 1);
  EXPECT_EQ(c->FVisible, 1);
  // The row's last point: the child has gone in.
  c->NextRoutePoint();
  EXPECT_EQ(c->FVisible, 0);
}

TEST_F(ChildTravel, ALineChangeAwayFromThisMapTakesTheChildOffAndKeepsItsWalk) {
  FKids->PlaceOnRoute(Traveller(641, 7, 0), 6);
  ASSERT_NE(Child(kOther), nullptr);
  wb_NowTime += 500;
  FKids->SetLine(kOther, 2851);
  EXPECT_EQ(Child(kOther), nullptr);
  const TOzm_KidRecord* k = FKids->GetByIndex(FKids->IndexOfId(kOther));
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->Line, 2851);
  EXPECT_EQ(k->WalkedSeconds, 7);
  EXPECT_EQ(k->StoredAt, wb_NowTime);
  // Back onto a line of this map: created and walking from the line's start.
  FKids->SetLine(kOther, 691);
  ASSERT_NE(Child(kOther), nullptr);
  EXPECT_EQ(Child(kOther)->GetY(), 200);
  EXPECT_EQ(FKids->GetByIndex(FKids->IndexOfId(kOther))->WalkedSeconds, 0);
}

}  // namespace
