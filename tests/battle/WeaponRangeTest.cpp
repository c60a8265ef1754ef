// The weapon reach and hit-area tests: the listed cases, and every shape and reach
// against a transcription of the shape tables on a 21 x 21 square.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "battle/DZ_Fight.h"
#include "battle/WeaponRange.h"

namespace {

// Compares the weapon reach and area functions with hand-picked cells, then with two tables
// written out below. Arm must run first, since the functions take reach, area and shape from the
// unit they look up by list and slot: list 1 slot 3 is Player(), lists 2 and 4 slot 7 are Npc().
// Reach is judged from the unit's cell kA; an area can also depend on the aimed cell.
struct WeaponRangeTest : ::testing::Test {
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  Human& Player() { return fight->FPlayers[3]; }
  Human& Npc() { return fight->FNpcs[7]; }
  void Arm(Human& u, int reach, int area, int shape) {
    u.AttackRange = static_cast<uint8_t>(reach);
    u.AreaRange = static_cast<uint8_t>(area);
    u.RangeShape = shape;
  }
};

constexpr TGridCell kA{10, 10};

// Counts steps along rows and columns, so a diagonal neighbour is 2 away and (12, 11) is 3 from
// kA.
int D(TGridCell p, TGridCell q) { return std::abs(p.Y - q.Y) + std::abs(p.X - q.X); }

TEST_F(WeaponRangeTest, KindTwoReachesTheEightCellsAroundAndHitsTheAimedCellAlone) {
  Arm(Player(), 7, 3, 0);
  int reached = 0;
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) {
      const TGridCell t{y, x};
      const bool around = std::abs(y - 10) <= 1 && std::abs(x - 10) <= 1 && !(y == 10 && x == 10);
      // The unit's own cell is in range too, though it is not one of the eight; the armed reach of
      // 7 must have no effect for this kind.
      EXPECT_EQ(IsInWeaponRange(*fight, t, kA, 2, 1, 3), around || (y == 10 && x == 10)) << y << "," << x;
      reached += around;
      EXPECT_EQ(IsInWeaponArea(*fight, t, kA, kA, 2, 1, 3), y == 10 && x == 10) << y << "," << x;
    }
  EXPECT_EQ(reached, 8);
  EXPECT_FALSE(IsInWeaponRange(*fight, {12, 10}, kA, 2, 1, 3)) << "two steps on a line";
  // The list comes before the kind here, while the IsIn functions take the kind first: both forms
  // ask about kind 2, list 1, slot 3.
  EXPECT_EQ(WeaponAreaRange(*fight, 1, 2, 3), 0);
}

TEST_F(WeaponRangeTest, KindsAboveAHundredCountDividedByTenAndUnknownKindsReachNothing) {
  Arm(Player(), 4, 1, 0);
  EXPECT_EQ(IsInWeaponRange(*fight, {12, 11}, kA, 270, 1, 3), IsInWeaponRange(*fight, {12, 11}, kA, 27, 1, 3));
  // Without this check the comparison above would also pass if both kinds reached nothing.
  EXPECT_TRUE(IsInWeaponRange(*fight, {12, 11}, kA, 270, 1, 3));
  EXPECT_TRUE(IsInWeaponRange(*fight, {12, 11}, kA, 170, 1, 3));
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x) EXPECT_FALSE(IsInWeaponRange(*fight, {y, x}, kA, 30, 1, 3));
}

TEST_F(WeaponRangeTest, ListFourHasAReachButNoAreaAndUnknownListsNeither) {
  Arm(Npc(), 5, 2, 0);
  EXPECT_EQ(WeaponRange(*fight, 4, 4, 7), 5);
  EXPECT_EQ(WeaponAreaRange(*fight, 4, 4, 7), 0);
  EXPECT_EQ(WeaponAreaRange(*fight, 2, 4, 7), 2);
  EXPECT_EQ(WeaponRange(*fight, 3, 4, 7), 0);
  EXPECT_EQ(WeaponRange(*fight, 1, 4, 400), 0) << "a slot outside the list";
}

TEST_F(WeaponRangeTest, ShapeSixWithAnOddReachUsesTheEvenReachBelow) {
  Arm(Player(), 5, 0, 6);
  EXPECT_TRUE(IsInWeaponRange(*fight, {12, 12}, kA, 3, 1, 3)) << "the ring at 2";
  EXPECT_TRUE(IsInWeaponRange(*fight, {12, 8}, kA, 3, 1, 3));
  EXPECT_TRUE(IsInWeaponRange(*fight, {8, 12}, kA, 3, 1, 3)) << "distance 4 on the ring";
  EXPECT_FALSE(IsInWeaponRange(*fight, {12, 13}, kA, 3, 1, 3)) << "distance 5";
  // Three steps is within the lowered reach of 4, but the offsets 3 and 0 are neither 2 nor 1.
  EXPECT_FALSE(IsInWeaponRange(*fight, {13, 10}, kA, 3, 1, 3)) << "off the ring";
}

TEST_F(WeaponRangeTest, ShapeEightWithoutAreaHitsTheAimedCellOnly) {
  Arm(Player(), 6, 0, 8);
  const TGridCell m{12, 11};
  for (int y = 0; y < 21; ++y)
    for (int x = 0; x < 21; ++x)
      EXPECT_EQ(IsInWeaponArea(*fight, {y, x}, kA, m, 3, 1, 3), y == 12 && x == 11) << y << "," << x;
}

TEST_F(WeaponRangeTest, TheCloseRuleAndTheAimedShipsBelongToNonPlayerUnits) {
  // Reach 0 keeps the shape from admitting the neighbour, so the yes below comes from the close
  // rule.
  Arm(Npc(), 0, 1, 1);
  Npc().CharId = 40001;
  EXPECT_TRUE(IsInWeaponRange(*fight, {11, 10}, kA, 3, 2, 7)) << "next to the unit";
  EXPECT_FALSE(IsInWeaponRange(*fight, {11, 10}, kA, 3, 4, 7)) << "list 4 has no close rule";
  Npc().CharId = 38179;
  EXPECT_FALSE(IsInWeaponRange(*fight, {11, 10}, kA, 3, 2, 7)) << "the guard";
  Npc().CharId = 50003;
  Npc().AimY = 4;
  Npc().AimX = 4;
  // Both cells passed in are (10, 10), far from (5, 5): the hit follows the unit's own AimY and
  // AimX.
  EXPECT_TRUE(IsInWeaponArea(*fight, {5, 5}, kA, kA, 17, 2, 7));
  EXPECT_FALSE(IsInWeaponArea(*fight, {5, 6}, kA, kA, 17, 2, 7));
}

// The shape tables, written out cell by cell as they are listed.
bool RangeTable(int shape, int g, TGridCell t) {
  const int half = g / 2, h = g > 1 && g % 2 == 1 ? g - 1 : g;
  const int dy = t.Y - kA.Y, dx = t.X - kA.X, d = D(t, kA);
  const bool line = dy == 0 || dx == 0;
  bool main = false, cross = false;
  for (int i = 1; i <= g; ++i) main |= (dy == i && dx == i) || (dy == -i && dx == -i);
  // The second diagonal is shorter than the main one but never empty: reach 4 gives 3 cells each
  // way, and reach 0 still gives 1.
  for (int i = 1; i <= g / 2 + 1; ++i) cross |= (dy == -i && dx == i) || (dy == i && dx == -i);
  switch (shape) {
    case 0: case 4: case 5: case 8: case 10: case 11: case 12: return d <= g;
    case 1: case 2: return d <= g && line;
    case 3: return (line && d <= g) || main;
    case 6:
      return (d <= h && (dy == half || dy == -half || dx == half || dx == -half)) ||
             (d <= 2 && (dy == 1 || dy == -1 || dx == 1 || dx == -1));
    // Reach 1 halves to 0, which would leave the unit's own cell alone; the exception lets its
    // four side neighbours in.
    case 7: return d <= h && (g == 1 || (std::abs(dy) <= half && std::abs(dx) <= half));
    case 9: return (line && d <= g) || main || cross;
    default: return false;
  }
}

bool AreaTable(int shape, int g, int nearRange, TGridCell t, TGridCell m) {
  const int d = D(t, kA), dm = D(t, m);
  const bool parity = (t.Y + t.X) % 2 == (m.Y + m.X) % 2;
  switch (shape) {
    case 0: return d <= g;
    case 1: {
      bool beyond = false;
      // The cell and the aim must lie strictly on the same side of the unit: aiming at (10, 14)
      // hits (10, 12) but not (10, 8). An aim off both lines, such as (12, 12), hits nothing.
      if (t.Y == kA.Y && m.Y == kA.Y) beyond = (kA.X < t.X && kA.X < m.X) || (kA.X > t.X && kA.X > m.X);
      if (t.X == kA.X && m.X == kA.X) beyond = (kA.Y < t.Y && kA.Y < m.Y) || (kA.Y > t.Y && kA.Y > m.Y);
      return d <= g && beyond;
    }
    case 4: case 5: return d <= g && dm <= nearRange;
    case 8: {
      // The area is capped at 1, so 2 gives the 3 x 3 block around the aim and 0 the aimed cell
      // alone; the reach g plays no part.
      const int r = nearRange < 1 ? nearRange : 1;
      return dm <= 2 && std::abs(t.Y - m.Y) <= r && std::abs(t.X - m.X) <= r;
    }
    case 10: return d <= g && dm <= 2;
    // Equal parity drops the side neighbours, leaving the aimed cell and its four corners.
    case 11: return dm <= 2 && std::abs(t.Y - m.Y) <= 1 && std::abs(t.X - m.X) <= 1 && parity;
    case 12: return d <= g && dm <= 2 && parity;
    // The remaining shapes hit every cell they reach, wherever the aim is.
    default: return RangeTable(shape, g, t);
  }
}

TEST_F(WeaponRangeTest, EveryShapeAndReachAgreesWithTheShapeTables) {
  // One aim on the unit's row, one on its column and one off both, since shape 1 treats these
  // differently.
  const TGridCell aims[] = {{10, 14}, {7, 10}, {12, 12}};
  // Shape 13 lies past the last listed one and must reach and hit nothing.
  for (int shape = 0; shape <= 13; ++shape)
    for (int g = 0; g <= 12; ++g)
      for (int nearRange : {0, 2}) {
        Arm(Player(), g, nearRange, shape);
        for (int y = 0; y < 21; ++y)
          for (int x = 0; x < 21; ++x) {
            const TGridCell t{y, x};
            ASSERT_EQ(IsInWeaponRange(*fight, t, kA, 3, 1, 3), shape <= 12 && RangeTable(shape, g, t))
                << "shape " << shape << " reach " << g << " cell " << y << "," << x;
            for (const TGridCell& m : aims)
              ASSERT_EQ(IsInWeaponArea(*fight, t, kA, m, 27, 1, 3), shape <= 12 && AreaTable(shape, g, nearRange, t, m))
                  << "shape " << shape << " reach " << g << " near " << nearRange << " cell " << y << "," << x
                  << " aim " << m.Y << "," << m.X;
          }
      }
}

}  // namespace
