// The NPC ships run by the client whose ship they are after: the patrol cells and the
// random walk between them, the chase, the course kept or changed at the four-second
// decision, a blocked ship sent home, the volleys on the manual clock and the aim
// with its spread.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "ShipsFixture.h"
#include "features/ships/Ozm_NpcBoat.h"
#include "fixtures/ShipTableWriter.h"
#include "platform/Random.h"
#include "support/LeBytes.h"
#include "support/SentBytes.h"
#include "ui/FeatureHelpers.h"

namespace {

int32_t ReadU16(const std::string& M, size_t At) {
  return static_cast<uint8_t>(M[At]) | static_cast<uint8_t>(M[At + 1]) << 8;
}

struct NpcShip : TShipsTest {
  // A kind-5 NPC ship (three shots a volley) at (X, Y), after the own ship.
  TOzm_NpcBoat& Hunter(int32_t X, int32_t Y, uint32_t Controller = kOwnId) {
    const std::string record = U32(100000025) + U16(2500) + U16(static_cast<uint16_t>(X)) +
                               U16(static_cast<uint16_t>(Y)) + U32(Controller);
    return *Boats->GetNpcBoat(Boats->AddNpcBoat(record));
  }
};

TEST_F(NpcShip, TheBorderCellsOfThePatrolAreaAndTheWalkBetweenThem) {
  TOzm_NpcBoat ship(5);
  ship.FPatrolRect = {1000, 2000, 1400, 2400};
  ship.BuildPatrolCells();
  // 100 by 100 cells: the top row, the ends of the two middle rows, the bottom row.
  EXPECT_EQ(ship.FCells[1], (TRect{1000, 2000, 1100, 2100}));
  EXPECT_EQ(ship.FCells[4], (TRect{1300, 2000, 1400, 2100}));
  EXPECT_EQ(ship.FCells[5], (TRect{1000, 2100, 1100, 2200}));
  EXPECT_EQ(ship.FCells[8], (TRect{1300, 2200, 1400, 2300}));
  EXPECT_EQ(ship.FCells[12], (TRect{1300, 2300, 1400, 2400}));
  // Kept on the sea map.
  EXPECT_EQ(TOzm_NpcBoat::ClampCell({-5, -1, 12800, 9600}), (TRect{0, 0, 12750, 9550}));
  EXPECT_EQ(TOzm_NpcBoat::NextCells(1), (std::array<uint8_t, 5>{6, 8, 10, 11, 12}));

  // From cell 1 each draw lands strictly inside one of cells 6, 8, 10, 11, 12, and
  // every one of them comes up.
  std::set<uint8_t> reached;
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    SetRandSeed(seed);
    ship.FCell = 1;
    int32_t x = 0, y = 0;
    ASSERT_TRUE(ship.ChooseNextTarget(x, y));
    const TRect& c = ship.FCells[ship.FCell];
    EXPECT_TRUE(x > c.Left && x < c.Right && y > c.Top && y < c.Bottom) << x << "," << y;
    EXPECT_EQ(ship.FDecisionTime, kStart);
    reached.insert(ship.FCell);
  }
  EXPECT_EQ(reached, (std::set<uint8_t>{6, 8, 10, 11, 12}));

  // A cell too narrow for a whole number inside it takes its left and top edge
  // (rather than drawing for ever).
  ship.FPatrolRect = {500, 700, 504, 706};
  ship.BuildPatrolCells();
  ship.FCell = 1;
  int32_t x = 0, y = 0;
  ASSERT_TRUE(ship.ChooseNextTarget(x, y));
  EXPECT_EQ(x, ship.FCells[ship.FCell].Left);
  EXPECT_EQ(y, ship.FCells[ship.FCell].Top);
}

TEST_F(NpcShip, AChaseAimsAtTheShipOrPastItWhenClose) {
  TOzm_Boat& own = Captain(1, 2000, 3000);
  TOzm_NpcBoat& ship = Hunter(1000, 1000);
  ship.FChase = 1;
  struct TCase {
    int32_t Dx, Dy;  // the own ship from the NPC ship
    int32_t Tx, Ty;  // the target from the NPC ship
  };
  const TCase cases[] = {
      {50, 30, 150, 130}, {-50, 30, -150, 130}, {50, -30, 150, -130}, {0, 0, 100, 100}, {99, 99, 199, 199},
      {100, 30, 100, 30}, {300, -400, 300, -400},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Dx << "," << c.Dy);
    own.FX = 1000 + c.Dx;
    own.FY = 1000 + c.Dy;
    int32_t x = 0, y = 0;
    ASSERT_TRUE(ship.ChooseNextTarget(x, y));
    EXPECT_EQ(x, 1000 + c.Tx);
    EXPECT_EQ(y, 1000 + c.Ty);
  }
  // The chased ship gone: no target, and at the decision the ship stops.
  Boats->RemoveBoat(kOwnId);
  int32_t x = 0, y = 0;
  EXPECT_FALSE(ship.ChooseNextTarget(x, y));
  ship.FState = 1;
  wb_NowTime += 4001;
  ship.Tick();
  EXPECT_EQ(ship.FState, 0);
}

TEST_F(NpcShip, AtTheDecisionASailingShipKeepsItsCourseAndAStillOnePicksACell) {
  Captain(1, 6000, 6000);
  TOzm_NpcBoat& ship = Hunter(3000, 3000);
  ship.FAcquireTime = wb_NowTime;  // no volley here
  ship.FVolleyDone = 1;
  ship.FVelocityX = 100;
  ship.FDecisionTime = wb_NowTime;
  ship.FStepTime = wb_NowTime;
  struct TStep {
    uint32_t After;
    int32_t Vx;
    bool Sends;
  };
  const TStep steps[] = {
      {4000, 100, false},  // not yet past four seconds
      {1, 100, false},     // under way inside its area: keeps its course
      {4001, 0, true},     // standing still: a new cell
      {100, 0, false},     // the decision was just taken
  };
  for (const TStep& s : steps) {
    SCOPED_TRACE(s.After);
    ship.FVelocityX = s.Vx;
    wb_NowTime += s.After;
    ship.Tick();
    const std::vector<std::string> sent = Requests.Sent();
    ASSERT_EQ(sent.size(), s.Sends ? 1u : 0u);
    if (!s.Sends) continue;
    // 9C 3C: id, bearing, the target, the direction code towards it.
    const std::string& m = sent[0];
    ASSERT_EQ(m.size(), 13u);
    EXPECT_EQ(m.substr(0, 6), "\x9C\x3C" + U32(100000025));
    const int32_t tx = ReadU16(m, 8), ty = ReadU16(m, 10);
    EXPECT_TRUE(ship.FCells[ship.FCell].Contains(tx, ty));
    EXPECT_EQ(ship.FTargetX, tx);
    EXPECT_EQ(ship.FTargetY, ty);
    EXPECT_EQ(ship.FOriginX, ship.FX);
    EXPECT_EQ(ship.FState, 1);
    EXPECT_EQ(ReadU16(m, 6), ship.FBearing);
  }
  // A ship the own character is not after makes no decision.
  ship.FControllerId = 6000;
  ship.FVelocityX = 0;
  wb_NowTime += 5000;
  ship.Tick();
  EXPECT_TRUE(Requests.Sent().empty());
}

TEST_F(NpcShip, ABlockedShipIsSentHome) {
  Boats->FNpcShips.Load(fixtures::WriteNpcShipFile({{100000025, "黑鲸号", 2100, 5200}}));
  Captain(1, 9000, 9000);
  TOzm_NpcBoat& ship = Hunter(3000, 3000);
  ship.FAcquireTime = wb_NowTime;
  ship.FVolleyDone = 1;
  ship.FFacing = 4;
  ship.FVelocityX = 100;
  ship.FStepTime = wb_NowTime;
  // A kind-5 ship facing down tests its bow 50 pixels below (not 66).
  EXPECT_EQ(ship.GetBowPoint(), (TPoint{3000, 3050}));
  Mask.Tiles = {{3000 / 48, 3050 / 48}};
  wb_NowTime += 4001;
  ship.Tick();
  EXPECT_EQ(ship.FVelocityX, 0);
  const auto d = static_cast<uint8_t>(DirectionTowards(ship.FX, ship.FY, 2100, 5200));
  const uint16_t bearing = TOzm_NpcBoat::GetBearing(d, ship.FX, ship.FY, 2100, 5200);
  EXPECT_EQ(SentHex(), std::vector<std::string>{sender_test::ToHex("\x9C\x3C" + U32(100000025) + U16(bearing) +
                                                                   U16(2100) + U16(5200) + U8(d))});
  // Sent home already: a home sharing an axis with the target is not sent again.
  wb_NowTime += 4001;
  ship.Tick();
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(NpcShip, AVolleyIsThreeShotsASecondAtThreeShipsThenNothingUntilTheNextChoice) {
  Captain(1, 3000, 3250);
  // Two more ships in its engagement area, one far outside.
  Boats->AddBoat(7001, 1, 100, 100, 3400, 3000, "a");
  Boats->AddBoat(7002, 1, 100, 100, 3000, 2700, "b");
  Boats->AddBoat(7003, 1, 100, 100, 9000, 9000, "c");
  TOzm_NpcBoat& ship = Hunter(3000, 3000);
  ship.FState = 0;  // idle: it still aims and fires
  std::vector<int> perSecond;
  std::vector<std::string> firstSecond;
  for (int second = 0; second < 12; ++second) {
    int shots = 0;
    for (int frame = 0; frame < 50; ++frame) {
      ship.Tick();
      for (const std::string& m : Requests.Sent()) {
        ASSERT_EQ(static_cast<uint8_t>(m.at(1)), 0x3E);
        ++shots;
        if (second == 0) firstSecond.push_back(m);
      }
      wb_NowTime += 20;
    }
    perSecond.push_back(shots);
  }
  // Acquired at the start: three shots in each of the first three seconds, then none
  // until eight seconds have passed, then the next volley.
  EXPECT_EQ(perSecond, (std::vector<int>{3, 3, 3, 0, 0, 0, 0, 0, 3, 3, 3, 0}));
  // The own ship, then the two others in slot order: id, target, elevation, 3.
  ASSERT_EQ(firstSecond.size(), 3u);
  const std::vector<std::pair<int, int>> targets = {{3000, 3250}, {3400, 3000}, {3000, 2700}};
  for (size_t i = 0; i < 3; ++i) {
    const std::string& m = firstSecond[i];
    ASSERT_EQ(m.size(), 12u);
    EXPECT_EQ(m.substr(0, 6), "\x9C\x3E" + U32(100000025));
    EXPECT_EQ(ReadU16(m, 6), targets[i].first);
    EXPECT_EQ(ReadU16(m, 8), targets[i].second);
    EXPECT_GE(static_cast<uint8_t>(m[10]), 15);
    EXPECT_EQ(m[11], 3);
  }
}

TEST_F(NpcShip, TheAimTakesTheFirstFittingColumnAndItsSpread) {
  TOzm_NpcBoat ship(5);
  ship.FX = 2000;
  ship.FY = 2000;
  // Direction 0 at distance 100: column 7 (100 <= 100 < 108), elevation 22; the spread
  // gives 12 (raised to 15) or 32.
  std::set<int32_t> seen;
  for (uint32_t seed = 0; seed < 40; ++seed) {
    TRandom copy(seed);
    const char m = "1131112111"[copy.Random(10)];
    SetRandSeed(seed);
    const int32_t a = ship.AimAngle(2000, 1900);
    EXPECT_EQ(a, m == '1' ? 22 : m == '2' ? 15 : 32) << seed;
    seen.insert(a);
  }
  EXPECT_EQ(seen, (std::set<int32_t>{15, 22, 32}));
  // Below every column: no shot; past the last one neither.
  SetRandSeed(3);
  EXPECT_EQ(ship.AimAngle(2000, 1940), -1);
  EXPECT_EQ(ship.AimAngle(2000, 1500), -1);
}

}  // namespace
