// The projectiles of a sea battle: speed and gravity by heading and launcher, the
// target moved by the arc's range, the flight on the frame clock, landing (straight
// above and below included), the landing report in and out of a safe harbour, the
// throw reports, and the bearing helpers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ShipsFixture.h"
#include "features/ships/Ozm_AmmuManager.h"
#include "features/ships/Ozm_Ammunition.h"
#include "features/ships/ShipEffects.h"
#include "net/requests/ShipsRequests.h"
#include "support/LeBytes.h"
#include "support/SentBytes.h"
#include "ui/FeatureHelpers.h"

namespace {

using Projectile = TShipsTest;

// Ticks every 20 ms until the projectile lands; the time it took, or 0 when it was
// still flying after 20 seconds.
uint32_t FlyUntilDown(TOzm_Ammunition& Shot) {
  // A shot that is already down on entry gives 0 as well, because no time passes, so callers that
  // need a real flight check for more than 0. The shared clock is left at the landing time, and
  // whatever follows in the same test runs from there.
  const uint32_t start = wb_NowTime;
  for (int i = 0; i < 1000 && !Shot.Landed(); ++i) {
    wb_NowTime += 20;
    Shot.Tick();
  }
  return Shot.Landed() ? wb_NowTime - start : 0;
}

// The rows pin speed and gravity together, because both come from the heading, the angle and the
// launcher. The kind varies too, but these expectations do not depend on it being in any order.
TEST_F(Projectile, SpeedGravityAndTargetFollowTheHeadingAndTheLauncher) {
  struct TCase {
    const char* What;
    uint8_t Kind, Angle, Launcher;
    int32_t Tx, Ty;  // relative to the start (1000, 1000)
    int32_t Speed;
    float Gravity;
    // Headings count eight sectors counter-clockwise from up: 0 is up, 1 up-left, 4 down, 5
    // down-right and 6 right.
    uint8_t Heading;
  };
  const TCase cases[] = {
      {"right, angle 50 (no band): launcher 2 keeps 550", 1, 50, 2, 300, 0, 550, 720, 6},
      {"right, 40 degrees, launcher 1", 1, 40, 1, 300, 0, 450, 750, 6},
      {"up-left, 20 degrees, launcher 3", 1, 20, 3, -200, -200, 430, 900, 1},
      {"down, 32 degrees, launcher 2", 2, 32, 2, 0, 300, 440, 800, 4},
      {"up, other angle, launcher 1 keeps the preliminary 480", 3, 60, 1, 0, -300, 480, 680.8f, 0},
      {"down-right, 37 degrees, launcher 1", 5, 37, 1, 200, 200, 430, 730, 5},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TOzm_Ammunition shot;
    // Create takes an absolute target, so the up-left row with (-200, -200) aims at (800, 800).
    shot.Create(c.Kind, c.Angle, 1000, 1000, 1000 + c.Tx, 1000 + c.Ty, c.Launcher);
    EXPECT_EQ(shot.FHeading, c.Heading);
    EXPECT_EQ(shot.FSpeed, c.Speed);
    EXPECT_FLOAT_EQ(shot.FGravity, c.Gravity);
    EXPECT_EQ(shot.FState, TOzm_Ammunition::kArc);
    EXPECT_EQ(shot.FLaunchTime, kStart);
    EXPECT_EQ(shot.FGroundStartX, 1000);
    // Ground coordinates hold y doubled and x as it is: the start (1000, 1000) becomes (1000,
    // 2000).
    EXPECT_EQ(shot.FGroundStartY, 2000);
  }
}

// The target's x equals the start's, so there is no sideways distance to aim by. Kinds 1, 10 and
// 11 then get a new target y from the arc, while kinds 12 and 13 keep the one they were given.
TEST_F(Projectile, AShotStraightAheadOrBehindTakesTheArcsRangeAsItsTarget) {
  // R = 2 x across x up / gravity.
  struct TCase {
    uint8_t Kind;
    int32_t Ty;
    // A factor of 0 marks a kind that keeps its target. The cast cuts towards zero, so the
    // fraction is dropped in both directions: with a range of 501, 0.6 gives 300.6 and a target of
    // 1300, and -0.7 gives -350.7 and a target of 650.
    double Factor;  // targetY = startY + Trunc(Factor x R)
  };
  const TCase cases[] = {{1, 1400, 0.6}, {10, 1400, 0.6}, {1, 600, -0.7}, {11, 600, -0.7}, {12, 1400, 0}, {13, 600, 0}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int(c.Kind) << " to y " << c.Ty);
    TOzm_Ammunition shot;
    shot.Create(c.Kind, 40, 1000, 1000, 1000, c.Ty, 1);
    // The range is worked out from the shot's own speeds after Create, so the test stays right
    // when the speed tables change and fails when the formula does.
    const double range = 2 * shot.FSpeedAcross * shot.FSpeedUp / shot.FGravity;
    const int32_t expected = c.Factor == 0 ? c.Ty : 1000 + static_cast<int32_t>(c.Factor * range);
    EXPECT_EQ(shot.FTargetY, expected);
    EXPECT_EQ(shot.FGroundTargetY, 2 * expected);
    // For the moved kinds this makes sure the range really changed the target, as otherwise the
    // check above could pass with the old y. The kept kinds are compared with 0, which 1400 and
    // 600 never equal.
    EXPECT_NE(expected, c.Factor == 0 ? 0 : c.Ty) << "the range moves the target";
  }
}

// The strips with four frames are 17 pixels high and those with five are 36. Kinds share strips: 5
// and 11 use 0 to 17, 1 and 13 use 85 to 102. Kind 8 has an empty strip but still counts four
// frames.
TEST_F(Projectile, StripsAndFramesByKind) {
  struct TCase {
    uint8_t Kind;
    uint16_t Top, Bottom;
    uint8_t Frames;
  };
  const TCase cases[] = {{1, 85, 102, 4}, {2, 34, 51, 4}, {3, 102, 119, 4}, {4, 68, 85, 4}, {5, 0, 17, 4},
                         {6, 17, 34, 4}, {11, 0, 17, 4}, {12, 0, 36, 5}, {13, 85, 102, 4}, {21, 0, 36, 5},
                         {8, 0, 0, 4}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(int(c.Kind));
    TOzm_Ammunition shot;
    shot.Create(c.Kind, 30, 100, 100, 400, 100, 1);
    EXPECT_EQ(shot.FStripTop, c.Top);
    EXPECT_EQ(shot.FStripBottom, c.Bottom);
    EXPECT_EQ(shot.FFrameCount, c.Frames);
  }
}

TEST_F(Projectile, TheThrowTableHasThirtyOneRisingSpeedsPerSector) {
  struct TEnds {
    int32_t Sector, First, Last;
  };
  // The columns are the speeds at angles 15 and 45, the two ends of the range; 15 to 45 inclusive
  // makes the 31 entries.
  const TEnds ends[] = {{0, 840, 900},  {1, 680, 1020}, {2, 600, 972},  {3, 600, 972},
                        {4, 600, 1075}, {5, 600, 1140}, {6, 540, 780},  {7, 600, 1090},
                        {8, 580, 1065}, {9, 580, 1020}, {10, 620, 1020}, {11, 740, 1040}};
  for (const TEnds& e : ends) {
    SCOPED_TRACE(e.Sector);
    EXPECT_EQ(TOzm_Ammunition::ThrowSpeed(e.Sector, 15), e.First);
    EXPECT_EQ(TOzm_Ammunition::ThrowSpeed(e.Sector, 45), e.Last);
    for (int32_t a = 16; a <= 45; ++a)
      EXPECT_GT(TOzm_Ammunition::ThrowSpeed(e.Sector, a), TOzm_Ammunition::ThrowSpeed(e.Sector, a - 1)) << a;
  }
  // Two values from the middle of the table catch an entry that is wrong while its row still rises
  // between the right ends.
  EXPECT_EQ(TOzm_Ammunition::ThrowSpeed(1, 38), 913);
  EXPECT_EQ(TOzm_Ammunition::ThrowSpeed(2, 28), 843);
  // Sector 12 is one past the last sector and angle 46 one past the last angle; both give 0 and do
  // not read beyond the table.
  EXPECT_EQ(TOzm_Ammunition::ThrowSpeed(12, 30), 0);
  EXPECT_EQ(TOzm_Ammunition::ThrowSpeed(0, 46), 0);
  // A character's throw takes its speed from the table, with gravity 1800.
  TOzm_Ammunition snowball;
  snowball.Create(11, 30, 100, 100, 400, 100, TOzm_Ammunition::kThrown);
  // For a thrown shot FHeading is the row of the throw table, one of twelve sectors, and not one
  // of the eight headings of a ship's shot.
  EXPECT_EQ(snowball.FSpeed, TOzm_Ammunition::ThrowSpeed(snowball.FHeading, 30));
  EXPECT_FLOAT_EQ(snowball.FGravity, 1800);
}

TEST_F(Projectile, ATickAtTheLaunchTimeChangesNothing) {
  TOzm_Ammunition shot;
  shot.Create(1, 40, 1000, 1000, 1300, 1000, 1);
  // With the report switched on, a landing wrongly found at zero elapsed time would show up as
  // sent bytes at the end of the test.
  shot.FReportHit = 1;
  const int32_t x = shot.FX, y = shot.FY;
  shot.Tick();
  EXPECT_EQ(shot.FX, x);
  EXPECT_EQ(shot.FY, y);
  EXPECT_EQ(shot.FFrame, 0);
  EXPECT_EQ(shot.FFrameTime, 0U);
  EXPECT_EQ(shot.FState, TOzm_Ammunition::kArc);
  wb_NowTime += 150;
  shot.Tick();
  EXPECT_EQ(shot.FFrame, 1) << "the frame steps after the launch";
  EXPECT_GT(shot.FX, x);
  EXPECT_TRUE(SentHex().empty());
}

TEST_F(Projectile, NothingToFlyLandsAtOnceWithoutAReportAndIsFreedThatTick) {
  // The two shots take slots 0 and 1 in the order they are created, and the checks below rely on
  // that.
  TShipEffects& fx = Boats->Effects();
  const int32_t slot = fx.CreateAmmunition(7, 1, 40, 500, 500, 500, 500, 2, true, false);
  ASSERT_EQ(slot, 0);
  // Kind 1 straight down would move its target: kind 12 keeps it.
  const int32_t still = fx.CreateAmmunition(8, 12, 40, 500, 500, 500, 500, 2, true, false);
  ASSERT_EQ(still, 1);
  wb_NowTime += 20;
  fx.TickShots();
  EXPECT_EQ(fx.ShotAt(still), nullptr);
  // The one left is the kind 1 shot: the arc's range moved its target away from its start, so it
  // is still in the air after 20 ms.
  EXPECT_EQ(fx.FShotCount, 1);
  EXPECT_TRUE(SentHex().empty());

  // A flat shot of no length is at its target on its first tick, with no lift.
  TOzm_Ammunition flat;
  flat.Create(13, 0, 700, 700, 700, 700, TOzm_Ammunition::kFlatShot);
  // The tests of flat shots set this state themselves after Create, before the first tick.
  flat.FState = TOzm_Ammunition::kFlat;
  EXPECT_EQ(flat.FSpeed, 250);
  // One millisecond at 250 a second is a quarter of a pixel, so landing here comes from the length
  // of 0 and not from distance covered. The lift has to come out as 0 even though there is no
  // length to measure progress against.
  wb_NowTime += 1;
  flat.Tick();
  EXPECT_TRUE(flat.Landed());
  EXPECT_EQ(flat.FX, 700);
  EXPECT_EQ(flat.FLift, 0);
}

TEST_F(Projectile, AFlatShotRisesToTwoThirdsOfItsLengthHalfWay) {
  TOzm_Ammunition flat;
  flat.Create(13, 0, 0, 0, 600, 0, TOzm_Ammunition::kFlatShot);
  flat.FState = TOzm_Ammunition::kFlat;
  EXPECT_FLOAT_EQ(flat.FFlatLength, 600);
  // Two thirds of 600.
  EXPECT_EQ(flat.FArcHeight, 400);
  wb_NowTime += 1200;  // 300 pixels at 250 a second
  flat.Tick();
  EXPECT_EQ(flat.FX, 300);
  // Lift is negative upwards and is kept apart from the position, so FX shows the plain progress
  // along the line.
  EXPECT_EQ(flat.FLift, -400);
  wb_NowTime += 1200;
  flat.Tick();
  EXPECT_TRUE(flat.Landed());
  EXPECT_EQ(flat.FX, 600);
}

TEST_F(Projectile, ShotsLandNearTheirTargetInEveryDirectionStraightUpAndDownIncluded) {
  struct TCase {
    const char* What;
    uint8_t Kind;
    int32_t Tx, Ty;
  };
  const TCase cases[] = {
      {"to the right", 1, 1400, 1000},   {"to the left", 2, 600, 1000},     {"up-right", 3, 1300, 700},
      {"down-left", 4, 700, 1300},       {"straight down, rule V", 1, 1000, 1300},
      {"straight up, rule V", 5, 1000, 700},
      // Kinds outside the vertical rule see no side change straight above or below.
      {"festive shell straight down", 12, 1000, 1300}, {"festive shell straight up", 21, 1000, 700},
      {"headquarters shell straight down", 13, 1000, 1300},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TOzm_Ammunition shot;
    shot.Create(c.Kind, 40, 1000, 1000, c.Tx, c.Ty, 1);
    const uint32_t took = FlyUntilDown(shot);
    EXPECT_GT(took, 0U) << "it comes down";
    // The limit is far below the 20 seconds that FlyUntilDown allows, so a shot that drifts for
    // long fails here although it does land.
    EXPECT_LT(took, 6000U);
    // It comes down on the target's side of the start (a few pixels count as level).
    const auto side = [](int32_t V) { return V > 1010 ? 1 : V < 990 ? -1 : 0; };
    EXPECT_EQ(side(shot.FX), side(c.Tx));
    EXPECT_EQ(side(shot.FY), side(c.Ty));
  }
}

TEST_F(Projectile, TheLandingReportCarriesTheCheckedPointAndTheShipsNearOutsideASafeHarbour) {
  Role.FCombatExp = 987654;
  // The check byte depends on the combat experience, so the role's value is set first and the same
  // number goes in here.
  const uint8_t cb = ShotCheckByte(5000, 987654);
  Boats->FOwnShipId = kOwnId;
  // The shots in open water come down around (3300, 3000). The own ship is about 300 pixels from
  // there and 7001 closer still, while 7002 is 2700 away.
  Boats->AddBoat(kOwnId, 3, 100, 100, 3000, 3000, "own");
  Boats->AddBoat(7001, 2, 100, 100, 3350, 3100, "near");
  Boats->AddBoat(7002, 2, 100, 100, 6000, 3000, "far");
  struct TCase {
    const char* What;
    int32_t Sx, Sy, Tx, Ty;
    bool FromNpc;
    std::string Sub, Ships;
  };
  const TCase cases[] = {
      {"a player ship's shot: the other ships near", 3000, 3000, 3300, 3000, false, "\x20", U32(7001)},
      {"an NPC ship's shot: every player ship near", 3000, 3000, 3300, 3000, true, "\x40", U32(kOwnId) + U32(7001)},
      {"inside the harbour of 9804: the landing alone", 1250, 4800, 1450, 4800, false, "\x20", ""},
      {"an NPC ship's shot into the harbour", 1250, 4800, 1450, 4800, true, "\x40", ""},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.What);
    TOzm_Ammunition shot;
    shot.Create(1, 40, c.Sx, c.Sy, c.Tx, c.Ty, 1);
    shot.FId = 0x1234;
    shot.FReportHit = 1;
    shot.FFromNpcShip = c.FromNpc ? 1 : 0;
    ASSERT_GT(FlyUntilDown(shot), 0U);
    // The coordinates go out with the check byte added and cut to 16 bits, and the byte itself
    // follows so that the receiver can take it off again. This is built after the flight because
    // it needs the point where the shot really came down.
    const std::string landing = U16(0x1234) + U16(static_cast<uint16_t>(cb + shot.FX)) +
                                U16(static_cast<uint16_t>(cb + shot.FY)) + U8(cb);
    EXPECT_EQ(SentHex(), std::vector<std::string>{sender_test::ToHex("\x9C" + c.Sub + landing + c.Ships)});
    // SentHex hands over what was sent since its last call, so after the check above a second tick
    // on the landed shot must leave it empty.
    shot.Tick();
    EXPECT_TRUE(SentHex().empty()) << "one report only";
  }
}

TEST_F(Projectile, OnlyTheResponsibleClientReportsAndThrowsReportByKind) {
  std::string asked;
  // The hook is static and outlives the test, while the lambda refers to a local string. It
  // therefore has to be cleared before the test returns.
  TOzm_Ammunition::HitTargetOf = [&asked](int32_t X, int32_t Y) {
    asked = std::to_string(X) + "," + std::to_string(Y);
    return U32(42);
  };
  struct TCase {
    uint8_t ReportHit, ThrowKind;
    bool Sends;
  };
  // The landing report is off in all the rows, so what is sent depends on the throw kind alone: 1
  // and 3 report, 0, 4 and 9 do not.
  const TCase cases[] = {{0, 0, false}, {0, 1, true}, {0, 3, true}, {0, 4, false}, {0, 9, false}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.ReportHit) << " " << int(c.ThrowKind));
    asked.clear();
    TOzm_Ammunition shot;
    shot.Create(1, 40, 3000, 3000, 3300, 3000, 1);
    shot.FId = 9;
    shot.FReportHit = c.ReportHit;
    shot.FThrowKind = c.ThrowKind;
    ASSERT_GT(FlyUntilDown(shot), 0U);
    // Taken once and kept, because reading it also empties it for the next row.
    const std::vector<std::string> sent = SentHex();
    if (!c.Sends) {
      EXPECT_TRUE(sent.empty());
      continue;
    }
    const uint8_t cb = ShotCheckByte(5000, 0);
    const std::string bytes = "\x98\xA1" + U16(9) + U16(static_cast<uint16_t>(cb + shot.FX)) +
                              U16(static_cast<uint16_t>(cb + shot.FY)) + U8(cb) + U32(42);
    EXPECT_EQ(sent, std::vector<std::string>{sender_test::ToHex(bytes)});
    // The hook is asked with the plain landing point, while the packet carries the same point
    // shifted by the check byte.
    EXPECT_EQ(asked, std::to_string(shot.FX) + "," + std::to_string(shot.FY));
  }
  TOzm_Ammunition::HitTargetOf = nullptr;
}

TEST_F(Projectile, TheTableIsNeverFilledByShotsThatCameDown) {
  TShipEffects& fx = Boats->Effects();
  // A slot that is not given back in one round makes a later round fail while filling, so several
  // rounds are needed.
  for (int round = 0; round < 3; ++round) {
    for (int i = 0; i < TShipEffects::kSlots; ++i)
      ASSERT_GE(fx.CreateAmmunition(static_cast<uint32_t>(i), i % 2 ? 8 : 13, 40, 100, 100, 400, 100, 1, false, false), 0);
    EXPECT_EQ(fx.CreateAmmunition(1, 1, 40, 100, 100, 400, 100, 1, false, false), -1) << "the table is full";
    // The limit of 400 steps is 8 seconds of flight and keeps the loop from hanging on a shot that
    // never frees its slot.
    for (int step = 0; step < 400 && fx.FShotCount > 0; ++step) {
      wb_NowTime += 20;
      fx.TickShots();
    }
    EXPECT_EQ(fx.FShotCount, 0) << "kinds 8 and 13 are freed too";
    // The bound has to fall back to 0 along with the count.
    EXPECT_EQ(fx.FShotBound, 0);
  }
}

TEST(ProjectileBearing, BearingsAndSectors) {
  struct TCase {
    int32_t X1, Y1;
    uint16_t Bearing;
  };
  // From (100, 100); straight below is 180, not the 0 of straight above.
  const TCase cases[] = {{200, 100, 90}, {0, 100, 270}, {100, 0, 0}, {100, 200, 180}, {200, 0, 45}, {0, 200, 225}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.X1 << "," << c.Y1);
    // The direction code counts counter-clockwise and the bearing clockwise: (200, 100) has
    // direction 6 and bearing 90. GetBearing needs the code that belongs to the same two points.
    const auto dir = static_cast<uint8_t>(DirectionTowards(100, 100, c.X1, c.Y1));
    EXPECT_EQ(TOzm_AmmuManager::GetBearing(dir, 100, 100, c.X1, c.Y1), c.Bearing);
  }
  struct TSector {
    uint16_t Bearing;
    uint8_t Sector;
  };
  // Sectors are 30 degrees wide and take their upper edge: sector 1 runs from 16 to 45. Sector 0
  // wraps round north, from 346 through 359 and on to 15.
  const TSector sectors[] = {{0, 0}, {15, 0}, {16, 1}, {45, 1}, {46, 2}, {315, 10}, {316, 11}, {345, 11}, {346, 0}, {359, 0}};
  for (const TSector& s : sectors) EXPECT_EQ(TOzm_AmmuManager::SectorOfBearing(s.Bearing), s.Sector) << s.Bearing;
}

}  // namespace
