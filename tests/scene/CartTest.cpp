// The carts' data files, vehicle records and lookups, their movement along the leg
// paths, and their placement by station, route entry and timetable.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "fixtures/CartFileWriter.h"
#include "scene/Ozm_CartManager.h"
#include "scene/SceneCtrl.h"
#include "support/TempFolder.h"
#include "scene/SceneStayState.h"
#include "support/ModuleSession.h"

namespace {

using fixtures::TCartPathSpec;
using fixtures::TCartRouteSpec;
using fixtures::TCartStationSpec;

// A manager over tables the test writes; the scene controller gives the map and the
// day tick.
struct Carts : testing::Test {
  // The stay the scene's kept values belong to.
  TModuleSession FStay{{RegisterSceneStayState}};
  Twb_SceneCtrl scene;
  TOzm_CartManager* manager = nullptr;
  uint32_t savedNow = wb_NowTime;
  // Reads through the session while the members are being initialised, so FStay must stay declared
  // above it: members are set up in declaration order.
  int32_t savedTime = SessionValue(&TSceneStayState::wb_GameTime);
  TTempFolder tmp;
  TFileLog errors;
  TFileLog* savedErrors = wb_ErrorLog;

  void SetUp() override {
    errors.SetFileName(tmp.Client("errors"), ".log");
    errors.Open();
    wb_ErrorLog = &errors;
    // The tables outlive a single test, so they are emptied here and again in TearDown to keep one
    // test's routes out of the next.
    CartTables() = TCartTables{};
    manager = new TOzm_CartManager();
    wb_CartManager = manager;
    wb_SceneCtrl = &scene;
    // A start well above zero leaves room to date things back in unsigned arithmetic: DayTick
    // subtracts up to 14 x 5000 = 70,000 ms, the movement tests up to 5,000.
    wb_NowTime = 1'000'000;
    scene.FSceneKind = 0;
    scene.FMapNo = 1000;
  }
  void TearDown() override {
    wb_CartManager = nullptr;
    delete manager;
    wb_SceneCtrl = nullptr;
    wb_NowTime = savedNow;
    SessionValue(&TSceneStayState::wb_GameTime) = savedTime;
    CartTables() = TCartTables{};
    wb_ErrorLog = savedErrors;
  }
  size_t ErrorLines() const {
    const std::string text = Slurp(errors.FileName());
    return static_cast<size_t>(std::count(text.begin(), text.end(), '\n'));
  }
  void Stations(const std::vector<TCartStationSpec>& s) { ASSERT_TRUE(LoadCartStations(fixtures::BuildCartStations(s), CartTables())); }
  void Routes(const std::vector<TCartRouteSpec>& r) { ASSERT_TRUE(LoadCartRoutes(fixtures::BuildCartRoutes(r), CartTables())); }
  void Paths(const std::vector<TCartPathSpec>& p) { ASSERT_TRUE(LoadCartPaths(fixtures::BuildCartPaths(p), CartTables())); }
  // AddCart gives the slot of an id that is already held, so asking twice for one id returns the
  // same vehicle with its earlier state. Tests that loop over one id have to set the fields they
  // rely on.
  TOzm_Cart& Cart(int32_t Id) { return *manager->CartAt(manager->AddCart(Id)); }
  // The day tick becomes T (quarters of 15 ticks).
  void DayTick(int32_t T) {
    // A tick lasts 5,000 ms. T = 341 gives 341 / 15 = 22 quarters and a remainder of 11, so the
    // clock base is put 55,000 ms before now.
    SessionValue(&TSceneStayState::wb_GameTime) = T / 15;
    scene.FClockBase = wb_NowTime - static_cast<uint32_t>(T % 15) * 5000;
    ASSERT_EQ(scene.GetDayMinute(), T);
  }
};

// Route 1 as a ring: station ids 1, 10, 2 and 1 again, two map crossings.
TCartRouteSpec Ring() {
  TCartRouteSpec r;
  r.Stations = {{1, 0, 6}, {10, 30, 36}, {2, 60, 66}, {1, 90, 96}};
  // The ticks place the crossings between stations: 20 lies between the first station's 6 and the
  // second's 30, and 50 between 36 and 60. The last stretch, 66 to 90, has none.
  r.Stops = {{5000, 20, 100, 200}, {7000, 50, 300, 400}};
  return r;
}

TEST_F(Carts, AVehicleIdNamesItsRouteRunAndLook) {
  TOzm_Cart& ferry = Cart(512);
  // The hundreds of the id are the route and the remainder is the run, so 307 below is run 7 of
  // route 3.
  EXPECT_EQ(ferry.FRoute, 5);
  EXPECT_EQ(ferry.FRun, 12);
  EXPECT_EQ(ferry.FSprite, 20605);
  EXPECT_EQ(ferry.FSpeed, 600);
  EXPECT_EQ(ferry.FFrameInterval, 120);
  EXPECT_TRUE(CartIsFerry(ferry.FRoute));
  TOzm_Cart& coach = Cart(307);
  EXPECT_EQ(coach.FSprite, 42106);
  EXPECT_EQ(coach.FSpeed, 850);
  EXPECT_EQ(coach.FFrameInterval, 30);
  EXPECT_EQ(coach.FDirection, 3);
  EXPECT_TRUE(coach.FDocked);
  EXPECT_TRUE(coach.FNotTerminal);
}

TEST_F(Carts, RemovingTheHighestVehicleLowersTheCountPastGapsAndALowerOneLeavesAGap) {
  for (int32_t id : {101, 102, 103, 104}) manager->AddCart(id);
  manager->RemoveCart(102);
  EXPECT_EQ(manager->FHighCount, 4);
  EXPECT_EQ(manager->FCartCount, 3);
  EXPECT_EQ(manager->AddCart(105), 1);  // the gap is filled first
  manager->RemoveCart(105);
  manager->RemoveCart(103);
  // Slots 1 and 2 are already empty here. Freeing slot 3 takes FHighCount down past both gaps at
  // once, from 4 to 1, with 101 still in slot 0.
  manager->RemoveCart(104);
  EXPECT_EQ(manager->FHighCount, 1);
  EXPECT_EQ(manager->FCartCount, 1);
  manager->RemoveCart(999);
  EXPECT_EQ(manager->FCartCount, 1);
  EXPECT_EQ(manager->AddCart(101), 0);  // held already
  manager->Clear();
  EXPECT_EQ(manager->FHighCount, 0);
  EXPECT_EQ(manager->CartAt(0), nullptr);
}

TEST_F(Carts, TheHundredAndFirstVehicleFindsNoSlot) {
  for (int32_t i = 0; i < 100; ++i) ASSERT_EQ(manager->AddCart(100 + i), i);
  EXPECT_EQ(manager->AddCart(300), -1);
}

TEST_F(Carts, ARingRoutesStartIsItsFirstStationOnlyBeforeTheRunIsUnderWay) {
  Stations({{1}, {10}, {2}});
  Routes({Ring()});
  // Station 1 is both entry 1 and entry 4 of the ring, and entry n stands at position 2n - 1. Stop
  // indices 0 to 2 choose entry 1, position 1; index 3 chooses entry 4, position 7.
  for (int32_t stop = 0; stop <= 2; ++stop) EXPECT_EQ(manager->PositionOfStation(1, 1, stop), 1) << stop;
  EXPECT_EQ(manager->PositionOfStation(1, 1, 3), 7);
  EXPECT_EQ(manager->PositionOfStation(10, 1, 0), 3);
  EXPECT_EQ(manager->PositionOfStation(99, 1, 0), 0);
  EXPECT_EQ(manager->StationIdOfPosition(3, 1), 10);
  // An even position is the stretch after a station and still counts as that station, so 3 and 4
  // both give entry 2.
  EXPECT_EQ(manager->StationIdOfPosition(4, 1), 10);
  Routes({{{{1}, {77}}, {}}});
  EXPECT_EQ(manager->StationIdOfPosition(3, 1), 1);  // 77 is no station of the table
}

TEST_F(Carts, TheStopIndexCountsTheMapCrossingsBeforeAStation) {
  Routes({Ring()});
  struct Case {
    int32_t Code, StationNo, Stops;
  };
  // A position code other than 0 is used in place of the station number. Codes 3 and 4 both mean
  // entry 2, with the crossing at tick 20 behind it; code 5 is entry 3, with both behind it. Entry
  // 4 adds no crossing and stays at 2.
  for (const Case& c : std::vector<Case>{{0, 0, 0}, {0, 1, 0}, {0, 2, 1}, {0, 3, 2}, {0, 4, 2},
                                         {1, 0, 0}, {2, 0, 0}, {3, 0, 1}, {4, 0, 1}, {5, 0, 2}})
    EXPECT_EQ(manager->StopIndexOfStation(1, c.Code, c.StationNo), c.Stops) << c.Code << " " << c.StationNo;
}

TEST_F(Carts, FellowPassengersOfNoRideAreTheSingleByteZero) {
  // The length is given explicitly because a string built from the bare literal would stop at the
  // terminator and come out empty.
  EXPECT_EQ(manager->GetFellowPassengers(), std::string(1, '\0'));
}

// ---- Files ----

TEST_F(Carts, EachFileCutShortAtAnyLengthIsRejectedWholeAndLeavesItsTable) {
  const fixtures::TDemoCartFiles files = fixtures::BuildDemoCartFiles(1000);
  ASSERT_TRUE(LoadCartStations(files.Stations, CartTables()));
  ASSERT_TRUE(LoadCartRoutes(files.Routes, CartTables()));
  ASSERT_TRUE(LoadCartPaths(files.Paths, CartTables()));
  // A copy, not a reference: the comparisons at the end would otherwise set the tables against
  // themselves and prove nothing.
  const TCartTables whole = CartTables();
  for (size_t n = 0; n < files.Stations.size(); ++n) EXPECT_FALSE(LoadCartStations(files.Stations.substr(0, n), CartTables())) << n;
  for (size_t n = 0; n < files.Routes.size(); ++n) EXPECT_FALSE(LoadCartRoutes(files.Routes.substr(0, n), CartTables())) << n;
  for (size_t n = 0; n < files.Paths.size(); ++n) EXPECT_FALSE(LoadCartPaths(files.Paths.substr(0, n), CartTables())) << n;
  EXPECT_EQ(CartTables().Stations[2].Id, whole.Stations[2].Id);
  EXPECT_EQ(CartTables().Routes[1].StopCount, whole.Routes[1].StopCount);
  EXPECT_EQ(*CartTables().Path(1, 2), *whole.Path(1, 2));
}

TEST_F(Carts, AFileBeyondItsTablesCapacityIsRejectedWithOneLogLine) {
  struct Case {
    const char* Name;
    std::string File;
    bool (*Load)(std::string_view, TCartTables&);
  };
  TCartRouteSpec manyStations = Ring();
  manyStations.StationCount = 31;
  TCartRouteSpec manyStops = Ring();
  manyStops.StopCount = 31;
  TCartRouteSpec negativeStops = Ring();
  negativeStops.StopCount = -2;
  TCartRouteSpec longTick = Ring();
  // The largest unsigned 16-bit value is 65535, so this is the first tick that does not fit.
  longTick.Stations[1].Arrive = 65536;
  TCartPathSpec manyPoints{1, 1, {{1, 1}}, 50};
  const std::vector<Case> cases = {
      {"stations 201", fixtures::BuildCartStations({{1}}, 201), LoadCartStations},
      {"routes 151", fixtures::BuildCartRoutes({Ring()}, 151), LoadCartRoutes},
      {"31 stations", fixtures::BuildCartRoutes({Ring(), manyStations}), LoadCartRoutes},
      {"31 stops", fixtures::BuildCartRoutes({Ring(), manyStops}), LoadCartRoutes},
      {"-2 stops", fixtures::BuildCartRoutes({negativeStops}), LoadCartRoutes},
      {"arrival beyond 16 bits", fixtures::BuildCartRoutes({longTick}), LoadCartRoutes},
      {"paths 151", fixtures::BuildCartPaths({{1, 1, {{1, 1}}}}, 151), LoadCartPaths},
      {"50 points", fixtures::BuildCartPaths({{1, 2, {{5, 5}}}, manyPoints}), LoadCartPaths},
  };
  // In the rows for 31 stations, 31 stops and 50 points a good record precedes the bad one. The
  // checks on route 1 and path (1, 2) thus show that nothing read before the error is kept.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    CartTables() = TCartTables{};
    const size_t before = ErrorLines();
    EXPECT_FALSE(c.Load(c.File, CartTables()));
    EXPECT_EQ(ErrorLines(), before + 1);
    EXPECT_EQ(CartTables().Stations[1].Id, 0);
    EXPECT_EQ(CartTables().Routes[1].StationCount, 0);
    EXPECT_TRUE(CartTables().Path(1, 2)->empty());
  }
}

TEST_F(Carts, ALaterPathRecordForALegReplacesTheEarlierAndStrayRecordsAreSkipped) {
  // Route 7, leg 28 of route 1 and leg 9 of route 5 are the strays; they do not fail the load,
  // which Paths asserts. The two records for leg 2 are not joined: three points remain, not five.
  Paths({{1, 2, {{1, 1}, {2, 2}}}, {7, 2, {{9, 9}}}, {1, 28, {{9, 9}}}, {5, 9, {{9, 9}}}, {1, 2, {{3, 4}, {5, 6}, {7, 8}}}});
  EXPECT_EQ(*CartTables().Path(1, 2), (TCartPath{{3, 4}, {5, 6}, {7, 8}}));
  EXPECT_TRUE(CartTables().Path(5, 8)->empty());
}

// ---- Movement ----

TEST_F(Carts, FacingsAreTheEightSectorsSplitAtTheirBorders) {
  struct Case {
    int32_t Tx, Ty;
    // Facings run anticlockwise from straight up: 0 up, 2 left, 4 down, 6 right, with the odd
    // numbers on the diagonals. Y grows downwards, so (0, -50) is up. No distance at all gives 4.
    uint8_t Facing;
  };
  // From (0, 0); each pair lies just either side of one sector border.
  const std::vector<Case> cases = {
      {50, 0, 6},       {0, -50, 0},      {50, 50, 5},      {0, 0, 4},
      {-414, -1000, 0}, {-415, -1000, 1}, {-1000, -415, 1}, {-1000, -414, 2},
      {-1000, 414, 2},  {-1000, 415, 3},  {-415, 1000, 3},  {-414, 1000, 4},
      {414, 1000, 4},   {415, 1000, 5},   {1000, 415, 5},   {1000, 414, 6},
      {1000, -414, 6},  {1000, -415, 7},  {415, -1000, 7},  {414, -1000, 0},
  };
  // The borders lie 22.5 degrees off the axes, and 1000 x tan 22.5 is about 414.2: an offset of
  // 414 still counts as straight, 415 as diagonal.
  for (const Case& c : cases) EXPECT_EQ(TOzm_Cart::DirectionTo(0, 0, c.Tx, c.Ty), c.Facing) << c.Tx << "," << c.Ty;
  EXPECT_EQ(TOzm_Cart::DirectionTo(100, 100, 150, 100), 6);
  EXPECT_EQ(TOzm_Cart::DirectionTo(100, 100, 100, 50), 0);
  EXPECT_EQ(TOzm_Cart::DirectionTo(100, 100, 150, 150), 5);
}

TEST_F(Carts, AnOddSumAfterTheStepMovesTheVehicleOnePixelRight) {
  struct Case {
    uint32_t Elapsed;
    int32_t X, Y;
  };
  // 1000 px/s from (0, 0) towards (1000, 500): (8.9, 4.5), (17.9, 8.9), (26.8, 13.4),
  // (35.8, 17.9) after 10, 20, 30, 40 ms.
  for (const Case& c : std::vector<Case>{{0, 0, 0}, {10, 8, 4}, {20, 18, 8}, {30, 27, 13}, {40, 35, 17}}) {
    TOzm_Cart& cart = Cart(101);
    cart.FSpeed = 1000;
    cart.FState = 1;
    cart.FStartX = cart.FStartY = 0;
    cart.FTargetX = 1000;
    cart.FTargetY = 500;
    cart.FLegStart = wb_NowTime - c.Elapsed;
    // Coordinates are cut to whole pixels before the odd test. After 20 ms (17.9, 8.9) becomes
    // (17, 8), sum 25, so X goes to 18; after 40 ms (35, 17) has the even sum 52 and stays.
    cart.Move();
    EXPECT_EQ(cart.FX, c.X) << c.Elapsed;
    EXPECT_EQ(cart.FY, c.Y) << c.Elapsed;
  }
}

TEST_F(Carts, ALongFrameStopsOnTheWaypointAndTurnsToTheNextPoint) {
  Paths({{1, 1, {{100, 100}, {200, 100}, {200, 0}}}});
  TOzm_Cart& cart = Cart(101);
  cart.FLegFrom = 1;
  cart.FLegTo = 2;
  cart.FWaypoint = 2;  // driving to point 1
  cart.FState = 1;
  cart.FStartX = 100, cart.FStartY = 100;
  cart.FTargetX = 200, cart.FTargetY = 100;
  // Five seconds cover far more than the 100 pixels to the waypoint. The surplus is dropped: the
  // vehicle is put exactly on the point and FLegStart begins again at the present time.
  cart.FLegStart = wb_NowTime - 5000;
  cart.Move();
  EXPECT_EQ(cart.FX, 200);
  EXPECT_EQ(cart.FY, 100);
  EXPECT_EQ(cart.FTargetX, 200);
  EXPECT_EQ(cart.FTargetY, 0);
  EXPECT_EQ(cart.FDirection, 0);
  EXPECT_EQ(cart.FLegStart, wb_NowTime);
  EXPECT_EQ(cart.FState, 1);
}

TEST_F(Carts, EqualPathPointsAreStepsOfNoLengthThatTheVehicleDrivesThrough) {
  Paths({{1, 1, {{100, 100}, {100, 100}, {300, 100}}}});
  TOzm_Cart& cart = Cart(101);
  cart.FLegFrom = 1;
  cart.FLegTo = 2;
  cart.FState = 1;
  cart.FX = cart.FStartX = cart.FTargetX = 100;
  cart.FY = cart.FStartY = cart.FTargetY = 100;
  cart.FLegStart = wb_NowTime;
  // Start and target coincide, so this call has no distance to cover and turns to the point at 300
  // at once.
  cart.Move();
  EXPECT_EQ(cart.FTargetX, 300);
  EXPECT_EQ(cart.FState, 1);
  wb_NowTime += 100;
  cart.Move();
  EXPECT_EQ(cart.FX, 170);
  EXPECT_EQ(cart.FY, 100);
}

TEST_F(Carts, AVehicleHaltsAtTheEndOfALegThatEndsOffTheDriveOnPoints) {
  Paths({{1, 1, {{0, 0}, {100, 0}}}, {1, 2, {{500, 500}}}});
  struct Case {
    TCartLeg Leg;
    bool Halts;
  };
  // Leg 1 ends at station point 2... of no drive-on: it halts; leg 2 (3,4) ends at 4:
  // halts; a leg of the table's last pair has no next leg.
  for (const Case& c : std::vector<Case>{{{1, 2}, true}, {{3, 4}, true}, {{45, 46}, true}, {{9, 99}, true}}) {
    TOzm_Cart& cart = Cart(101);
    cart.FLegFrom = c.Leg.first;
    cart.FLegTo = c.Leg.second;
    // Waypoint 9 lies past the end of both short paths, so AdvanceOnLeg has no point left and must
    // decide whether the leg's end lets it go on. It returns true when it does, hence the negation
    // below.
    cart.FWaypoint = 9;
    EXPECT_EQ(!cart.AdvanceOnLeg(), c.Halts);
  }
  // Point 3 is a drive-on point: leg (1,2)'s successor (3,4) goes on from its start.
  TOzm_Cart& cart = Cart(102);
  cart.FLegFrom = 1;
  cart.FLegTo = 2;
  EXPECT_TRUE(cart.NextLeg());
  EXPECT_EQ(cart.FLegFrom, 3);
  cart.FWaypoint = 0;
  EXPECT_TRUE(cart.AdvanceOnLeg());
  EXPECT_EQ(cart.FTargetX, 500);
  EXPECT_TRUE(CartDriveOnPoint(1, 3));
  EXPECT_FALSE(CartDriveOnPoint(1, 2));
}

TEST_F(Carts, TheDepartureCountdownRunsFromThirtyToZeroInAboutThirtySecondsOfDrawing) {
  TOzm_Cart& cart = Cart(101);
  cart.FState = 0;
  cart.FDocked = true;
  cart.FCountdown = 30;
  cart.FCountdownTick = wb_NowTime;
  const uint32_t start = wb_NowTime;
  std::vector<int32_t> seen;
  while (wb_NowTime - start < 40'000) {
    wb_NowTime += 20;
    cart.StepCountdown();
    // The first sample finds four steps done, 30 - 4 = 26, because the fifth comes just after its
    // second is full. At 30,000 ms 29 are done and 1 is left; from then on the count reaches 0 and
    // holds there.
    if ((wb_NowTime - start) % 5000 == 0) seen.push_back(cart.FCountdown);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{26, 21, 16, 11, 6, 1, 0, 0}));
}

// ---- Placement ----

TEST_F(Carts, TheTimetablesLegIsTheOneBeforeTheLegOfItsTarget) {
  struct Case {
    // Code 2n means under way from station n to station n + 1, so 6 heads for station 4 and 22 for
    // station 12. No files are loaded in this test, so the legs come from the code itself.
    int32_t Route, Code, Map;
    // The leg before the first one is the last: station 12 of route 4 stands on (1, 2), which
    // gives (35, 36).
    TCartLeg Leg;
  };
  const std::vector<Case> cases = {
      {1, 2, 7000, {3, 4}},    // stop 2 enters on (5,6), leg 3
      {1, 6, 9351, {15, 16}},  // station 4 stands on (16,17), leg 10
      {1, 2, 5000, {1, 2}},    // stop 1 enters on (3,4), leg 2
      {5, 4, 9804, {14, 15}},  // station 3 stands on leg 1: the last leg comes before it
      {3, 2, 6000, {1, 2}},    // station 2 on (2,3), leg 2
      {4, 22, 6000, {35, 36}}, // station 12 on (1,2)
      {2, 18, 7000, {43, 44}}, // stop 18 enters on (45,46), leg 27
  };
  for (const Case& c : cases) {
    TCartLeg leg;
    ASSERT_TRUE(manager->TimetableLeg(c.Route, c.Code, c.Map, leg)) << c.Route << "/" << c.Code << "/" << c.Map;
    EXPECT_EQ(leg, c.Leg) << c.Route << "/" << c.Code << "/" << c.Map;
  }
  TCartLeg leg;
  EXPECT_FALSE(manager->TimetableLeg(1, 2, 1000, leg));
  // Code 3 is odd, a vehicle standing at station 2, so it has no leg to be timed on.
  EXPECT_FALSE(manager->TimetableLeg(1, 3, 7000, leg));
}

TEST_F(Carts, TheWalkBackFromTheLegsEndFindsThePointAtTheDistance) {
  const TCartPath path = {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}};
  struct Case {
    double Distance;
    int32_t Point;
  };
  // The walk adds up stretches from the last point back until the sum reaches the distance, then
  // gives that stretch's point nearer the end. For 150 the sums are 100 and 200, so point 3.
  // Beyond the whole 400 it falls back to the middle point, 2.
  for (const Case& c : std::vector<Case>{{-5, 4}, {0, 4}, {100, 4}, {150, 3}, {399, 1}, {400, 1}, {401, 2}, {52174, 2}}) {
    manager->FWalkLength = 0;
    EXPECT_EQ(manager->PointAtDistanceFromEnd(path, c.Distance), c.Point) << c.Distance;
  }
}

TEST_F(Carts, ATimetabledFerryStandsByTheClockOnItsLeg) {
  // Run 3 of route 5 leaves at tick 240; stop 1 (map 9804) is 100 ticks later.
  TCartRouteSpec ferry;
  ferry.Stations = {{14, 0, 0}, {16, 200, 210}, {14, 400, 0}};
  ferry.Stops = {{9804, 100, 10, 10}};
  // Routes are numbered by their place in the file, so four empty ones come first to make the
  // ferry's route 5.
  Routes({{}, {}, {}, {}, ferry});
  Paths({{5, 1, {{0, 0}, {100, 0}, {200, 0}, {300, 0}, {400, 0}}}});
  scene.FMapNo = 9804;
  struct Case {
    int32_t Now;
    int32_t X;
  };
  // 40 ticks to go: (240 + 100 - 300) x 5 x 600 / 2.3 = 52,174 px, beyond the leg: its
  // middle; a target already passed: its last point; 1 tick to go: 1,304 px, beyond.
  for (const Case& c : std::vector<Case>{{300, 200}, {341, 400}, {340, 400}}) {
    // At 340 the ferry is due exactly now: 0 ticks remain and it takes the last point, just as at
    // 341, where the difference is -1.
    DayTick(c.Now);
    TOzm_Cart& cart = Cart(503);
    ASSERT_TRUE(manager->PlaceByPosition(manager->FindCart(503), 2));
    EXPECT_EQ(cart.FX, c.X) << c.Now;
    EXPECT_EQ(cart.FState, 1);
    EXPECT_EQ(cart.FLegFrom, 1);
    EXPECT_EQ(cart.FLegTo, 2);
    EXPECT_FALSE(cart.FDocked);
  }
  // The last point: the leg ends on the next frame and the ferry halts.
  manager->CartAt(manager->FindCart(503))->Move();
  EXPECT_EQ(manager->CartAt(manager->FindCart(503))->FState, 0);
  // Without a row for the map nothing is placed.
  scene.FMapNo = 1000;
  TOzm_Cart& cart = Cart(504);
  // A marker value: a failed placement must leave the position untouched rather than reset it.
  cart.FX = 7;
  EXPECT_FALSE(manager->PlaceByPosition(manager->FindCart(504), 2));
  EXPECT_EQ(cart.FX, 7);
}

TEST_F(Carts, AVehicleAtAStationStandsAtItsDockPointOnTheStationsLeg) {
  // A station record carries two dock points; vehicles of route 1 use the first and those of route
  // 2 the second.
  Stations({{1, {10, 20}, {30, 40}}, {10, {50, 60}, {70, 80}}});
  Routes({Ring(), Ring()});
  TOzm_Cart& up = Cart(103);
  ASSERT_TRUE(manager->PlaceByPosition(manager->FindCart(103), 3));
  EXPECT_EQ(up.FX, 50);
  EXPECT_EQ(up.FY, 60);
  EXPECT_EQ(up.FLegFrom, 6);
  EXPECT_EQ(up.FLegTo, 7);
  EXPECT_EQ(up.FDirection, 0);
  EXPECT_EQ(up.FStationId, 10);
  EXPECT_TRUE(up.FDocked);
  EXPECT_EQ(up.FState, 0);
  TOzm_Cart& down = Cart(203);
  ASSERT_TRUE(manager->PlaceByPosition(manager->FindCart(203), 3));
  EXPECT_EQ(down.FX, 70);
  // Routes 3 and 4 stand at their fixed dock points.
  Routes({Ring(), Ring(), Ring()});
  TOzm_Cart& west = Cart(301);
  ASSERT_TRUE(manager->PlaceByPosition(manager->FindCart(301), 3));
  EXPECT_EQ(west.FX, 550);
  EXPECT_EQ(west.FY, 2095);
  // A station the table does not hold stands for station 1; without that either the
  // vehicle stays where it was.
  Stations({{10}});
  TOzm_Cart& lost = Cart(104);
  lost.FX = 5;
  // Position 5 is entry 3, station 2. The table now holds station 10 alone, so the substitute
  // station 1 is not found either.
  EXPECT_FALSE(manager->PlaceByPosition(manager->FindCart(104), 5));
  EXPECT_EQ(lost.FX, 5);
}

TEST_F(Carts, ArrivingAtTheTerminalAfterTheCrossingsEndsTheRun) {
  Stations({{1, {10, 20}, {30, 40}}, {10}, {2}});
  Routes({Ring()});
  TOzm_Cart& fresh = Cart(101);
  // Station 1 is both ends of the ring, and the vehicle's own FStopIndex tells which is meant. At
  // 0 it is the start, so the run is still ahead.
  ASSERT_TRUE(manager->DockCart(manager->FindCart(101), 1));
  EXPECT_EQ(fresh.FStopIndex, 0);
  EXPECT_TRUE(fresh.FNotTerminal);
  TOzm_Cart& back = Cart(102);
  back.FStopIndex = 3;
  ASSERT_TRUE(manager->DockCart(manager->FindCart(102), 1));
  // DockCart counts the crossings afresh for the entry it settled on: index 3 picks entry 4, which
  // has two crossings before it.
  EXPECT_EQ(back.FStopIndex, 2);
  EXPECT_FALSE(back.FNotTerminal);
  EXPECT_FALSE(manager->DockCart(manager->FindCart(102), 55));
}

TEST_F(Carts, AVehicleEntersWhereItsRouteCrossesIntoTheMapAfterItsStopIndex) {
  Routes({Ring()});
  scene.FMapNo = 7000;
  TOzm_Cart& cart = Cart(101);
  ASSERT_TRUE(manager->EnterAlongRoute(manager->FindCart(101)));
  EXPECT_EQ(cart.FX, 300);
  EXPECT_EQ(cart.FY, 400);
  EXPECT_EQ(cart.FLegFrom, 5);  // stop 2 enters on (5,6)
  EXPECT_EQ(cart.FDirection, 4);
  EXPECT_EQ(cart.FStopIndex, 1);
  EXPECT_EQ(cart.FState, 1);
  scene.FMapNo = 5000;
  TOzm_Cart& late = Cart(102);
  late.FStopIndex = 2;
  late.FX = 9;
  // Map 5000 is the route's first crossing, already behind a vehicle with stop index 2, and the
  // search does not turn back.
  EXPECT_FALSE(manager->EnterAlongRoute(manager->FindCart(102)));
  EXPECT_EQ(late.FX, 9);
}

}  // namespace
