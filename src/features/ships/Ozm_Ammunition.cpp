/*
 * Flies one projectile from launch to landing. Create fixes what the flight needs: pictures,
 * heading, speed, gravity, start, target and the line between them. Tick then works out the
 * position afresh from the time since launch, so the path does not depend on the frame rate. An
 * arc ends by a landing test and passes through ReportLanding, which tells the server where it
 * fell if a report was asked for; a flat shot ends when its length is covered and reports nothing.
 * Create clears the report and throw fields, so the owner must set them after it.
 */
#include "features/ships/Ozm_Ammunition.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "engine/pictures/CachePicDB.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/FrameClock.h"
#include "features/ships/Ozm_AmmuManager.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/SeaMaps.h"
#include "net/requests/GameHallRequests.h"
#include "net/requests/ShipsRequests.h"
#include "ui/FeatureHelpers.h"
#include "world/MapView.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/SeaProjection.h"
#include "world/session/SessionContext.h"

namespace ammunition {

// A run of the throw speed table: From to To in steps of Step.
struct TSpeedRun {
  // Both ends count: {680, 900, 10} gives 23 speeds. Step must be above 0 or the filling loop
  // would stop only at the end of the row.
  int16_t From, To, Step;
};
constexpr int32_t kThrowAngles = 31;  // 15 to 45 degrees

// Unrolls the runs into one speed per degree for each of the twelve heading sectors. In row 1, 15
// degrees gives 680, 37 gives 900, 38 gives 913 and 45 gives 1020.
std::array<std::array<int16_t, kThrowAngles>, 12> BuildThrowSpeeds() {
  // The runs of each row must add up to exactly 31 speeds: a missing one leaves 0, which
  // ThrowSpeed's caller takes for no entry, and a surplus one is cut off.
  static constexpr std::initializer_list<TSpeedRun> kRows[12] = {
      {{840, 900, 2}},
      {{680, 900, 10}, {913, 991, 13}, {1020, 1020, 1}},
      {{600, 675, 25}, {690, 690, 1}, {720, 720, 1}, {745, 745, 1}, {775, 820, 15}, {830, 830, 1}, {837, 843, 6},
       {849, 921, 6}, {927, 927, 1}, {942, 972, 15}},
      {{600, 675, 25}, {690, 690, 1}, {720, 720, 1}, {745, 745, 1}, {775, 820, 15}, {830, 830, 1}, {837, 843, 6},
       {849, 921, 6}, {927, 927, 1}, {942, 972, 15}},
      {{600, 680, 20}, {695, 1055, 15}, {1075, 1075, 1}},
      {{600, 795, 15}, {815, 890, 15}, {910, 990, 20}, {1010, 1060, 25}, {1100, 1140, 20}},
      {{540, 780, 8}},
      {{600, 620, 10}, {635, 890, 15}, {910, 1090, 20}},
      {{580, 730, 15}, {750, 810, 20}, {825, 1005, 15}, {1025, 1065, 20}},
      {{580, 1015, 15}, {1020, 1020, 1}},
      {{620, 815, 15}, {825, 915, 10}, {930, 1020, 15}},
      {{740, 1040, 10}},
  };
  std::array<std::array<int16_t, kThrowAngles>, 12> table{};
  for (size_t row = 0; row < 12; ++row) {
    size_t at = 0;
    for (const TSpeedRun& run : kRows[row])
      for (int32_t v = run.From; v <= run.To && at < kThrowAngles; v += run.Step) table[row][at++] = static_cast<int16_t>(v);
  }
  return table;
}

// Built at the first call and shared by every projectile afterwards.
const std::array<std::array<int16_t, kThrowAngles>, 12>& ThrowSpeeds() {
  static const auto table = BuildThrowSpeeds();
  return table;
}

const TSineTable& Sines() {
  static const TSineTable table = [] {
    TSineTable t{};
    BuildSineTable(t);
    return t;
  }();
  return table;
}

// Round to nearest, halves to even (the processor's default rounding).
int32_t RoundEven(double V) { return static_cast<int32_t>(std::nearbyint(V)); }

// The band of an angle in the launch table: 15-29, 30-34, 35-39, 40-44, or 4 (other).
int32_t AngleBand(uint8_t Angle) {
  // 45 degrees falls into band 4, which has a gravity but no speeds, so a ship gun at 45 keeps the
  // preliminary speed Create gave it.
  if (Angle >= 15 && Angle <= 29) return 0;
  if (Angle >= 30 && Angle <= 34) return 1;
  if (Angle >= 35 && Angle <= 39) return 2;
  if (Angle >= 40 && Angle <= 44) return 3;
  return 4;
}

// Speeds by band (launchers 1 to 3) and the gravity of each band, for groups A
// (headings 0, 4), B (1, 3, 5, 7) and C (2, 6).
struct TLaunchGroup {
  // Indexed by band, then by launcher less 1. Gravity has a fifth entry for the angles outside 15
  // to 44.
  int16_t Speed[4][3];
  float Gravity[5];
};
constexpr TLaunchGroup kLaunchGroups[3] = {
    {{{420, 410, 450}, {440, 440, 500}, {460, 470, 550}, {480, 500, 600}}, {900, 800, 730, 720, 680.8f}},
    {{{390, 430, 430}, {410, 450, 480}, {430, 480, 530}, {450, 510, 580}}, {900, 800, 730, 720, 660.8f}},
    {{{370, 430, 500}, {390, 450, 550}, {420, 490, 580}, {450, 520, 600}}, {1000, 900, 800, 750, 720}},
};

// -1 stands for no picture while the picture cache does not exist.
int32_t InterfacePicture(const char* Key) { return wb_CachePicDB ? wb_CachePicDB->GetPictureNo(Key) : -1; }


}  // namespace ammunition

using namespace ammunition;

int32_t TOzm_Ammunition::ThrowSpeed(int32_t Sector, int32_t Angle) {
  if (Sector < 0 || Sector > 11 || Angle < 15 || Angle > 45) return 0;
  return ThrowSpeeds()[static_cast<size_t>(Sector)][static_cast<size_t>(Angle - 15)];
}

// Picks the rows of the animation strip by kind; Draw adds the columns from the current frame.
// FKind must be set first.
void TOzm_Ammunition::SetStripRows() {
  switch (FKind) {
    case 1: case 13: FStripTop = 85; FStripBottom = 102; break;
    case 2: FStripTop = 34; FStripBottom = 51; break;
    case 3: FStripTop = 102; FStripBottom = 119; break;
    case 4: FStripTop = 68; FStripBottom = 85; break;
    case 5: case 11: FStripTop = 0; FStripBottom = 17; break;
    case 6: FStripTop = 17; FStripBottom = 34; break;
    case 12: case 21: FStripTop = 0; FStripBottom = 36; break;
    default: FStripTop = 0; FStripBottom = 0; break;  // 7 to 10 are not drawn
  }
}

void TOzm_Ammunition::SetLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  FLineX1 = X1;
  FLineY1 = Y1;
  FLineX2 = X2;
  FLineY2 = Y2;
}

// The sign of the cross product of the line and the point. For a line from (0, 0) to (100, 0), the
// point (50, -10) gives 0 - (-1000), so 1: above the line is 1 when flying right and -1 when
// flying left. The products are taken in 64 bits so that one too large for 32 can be noticed and
// answered with 7.
int8_t TOzm_Ammunition::SideOfLine(int32_t Px, int32_t Py) const {
  const int64_t a = (int64_t{Px} - FLineX1) * (int64_t{FLineY2} - FLineY1);
  const int64_t b = (int64_t{Py} - FLineY1) * (int64_t{FLineX2} - FLineX1);
  const int64_t v = a - b;
  if (a > INT32_MAX || a < INT32_MIN || b > INT32_MAX || b < INT32_MIN || v > INT32_MAX || v < INT32_MIN) return 7;
  return v > 0 ? 1 : v < 0 ? -1 : 7;
}

// An angle or sector without an entry leaves the speed as it was; the gravity is set either way.
void TOzm_Ammunition::ApplyThrowTable(uint8_t Angle) {
  if (const int32_t speed = ThrowSpeed(FHeading, Angle); speed != 0) FSpeed = speed;
  FGravity = 1800;
}

void TOzm_Ammunition::ApplyLaunchTable(uint8_t Angle, uint8_t Launcher) {
  // Must come before the groups: a thrown object's heading may be a twelve-way sector, while the
  // groups below read the eight-way code.
  if (Launcher == kThrown) return ApplyThrowTable(Angle);
  int32_t group = -1;
  if (FHeading == 0 || FHeading == 4) group = 0;
  else if (FHeading == 1 || FHeading == 3 || FHeading == 5 || FHeading == 7) group = 1;
  else if (FHeading == 2 || FHeading == 6) group = 2;
  if (group < 0) return;
  // For example heading 1, angle 32 and launcher 2 take the second group and band 1: speed 450,
  // gravity 800.
  const TLaunchGroup& g = kLaunchGroups[group];
  const int32_t band = AngleBand(Angle);
  if (band < 4 && Launcher >= 1 && Launcher <= 3) FSpeed = g.Speed[band][Launcher - 1];
  FGravity = g.Gravity[band];
}

void TOzm_Ammunition::Create(uint8_t Kind, uint8_t Angle, int32_t StartX, int32_t StartY, int32_t TargetX,
                             int32_t TargetY, uint8_t Launcher) {
  FKind = Kind;
  SetStripRows();
  if ((Kind >= 1 && Kind <= 10) || Kind == 13) FPicture = InterfacePicture("seaf64");
  else if (Kind == 11) {
    FPicture = InterfacePicture("snowball");
    FSecondPicture = InterfacePicture("seaf64");
  } else if (Kind == 12) {
    FPicture = InterfacePicture("year9201");
    FSecondPicture = InterfacePicture("year9202");
  } else if (Kind == 21) {
    FPicture = InterfacePicture("year_Thi");
    FSecondPicture = InterfacePicture("year9202");
  }
  int32_t sx = StartX, sy = StartY;
  FTargetX = TargetX;
  FTargetY = TargetY;
  FHeading = static_cast<uint8_t>(DirectionTowards(sx, sy, TargetX, TargetY));
  if (Launcher == kThrown && AmmuManager()) {
    // A thrown object leaves the hand, not the feet.
    switch (FHeading) {
      case 0: sy -= 50; break;
      case 1: case 2: case 3: sx -= 30; sy -= 25; break;
      case 4: sy += 10; break;
      default: sx += 30; sy -= 25; break;
    }
    // From here the heading of a thrown object counts twelve sectors, not eight directions:
    // straight down is 6 instead of 4. The tests for heading 6 with kind 11 further on rest on
    // this.
    FHeading = TOzm_AmmuManager::GetHeadingSector(FHeading, sx, sy, TargetX, TargetY);
  }
  static constexpr int16_t kPreliminary[4][4] = {
      {500, 570, 640, 740}, {480, 540, 610, 710}, {500, 530, 600, 700}, {480, 550, 620, 720}};
  const int32_t row = FHeading == 1 || FHeading == 7 ? 0 : FHeading == 3 || FHeading == 5 ? 1 : FHeading == 4 ? 2 : 3;
  // A first value that ApplyLaunchTable replaces where it has an entry. It stays for a ship gun
  // outside 15 to 44 degrees; a flat shot starts from 0 and gets its own speed at the end.
  FSpeed = Launcher >= 1 && Launcher <= 4 ? kPreliminary[row][Launcher - 1] : 0;
  SetLine(sx, sy, TargetX, TargetY);
  // Remembers which side of the flight line lies above the target, so that ArcStep can tell when
  // the shot has crossed to the other one. On a vertical line this is 7.
  FSideRef = SideOfLine(TargetX, TargetY - 10);
  ApplyLaunchTable(Angle, Launcher);
  const double rad = Angle * std::numbers::pi / 180.0;
  FSpeedAcross = FSpeed * std::cos(rad);
  FSpeedUp = FSpeed * std::fabs(std::sin(rad));
  FSpeedTotal = FSpeed;
  const TPoint3 groundStart = UnprojectPoint({static_cast<float>(sx), static_cast<float>(sy), 0});
  FGroundStartX = static_cast<int32_t>(groundStart.X);
  FGroundStartY = static_cast<int32_t>(groundStart.Y);
  // The flat range of the arc moves a target straight ahead or behind to where the
  // arc comes down.
  const double range = FGravity != 0 ? 2 * FSpeedAcross * FSpeedUp / FGravity : 0;
  if (Kind >= 1 && Kind <= 10 && FHeading == 4) FTargetY = sy + static_cast<int32_t>(0.6 * range);
  else if (Kind == 11 && FHeading == 6) FTargetY = sy + static_cast<int32_t>(1.1 * range);
  else if (Kind >= 1 && Kind <= 11 && FHeading == 0) FTargetY = sy - static_cast<int32_t>(0.7 * range);
  // Taken after the target may have moved, since the arc flies towards this ground point.
  const TPoint3 groundTarget = UnprojectPoint({static_cast<float>(FTargetX), static_cast<float>(FTargetY), 0});
  FGroundTargetX = static_cast<int32_t>(groundTarget.X);
  FGroundTargetY = static_cast<int32_t>(groundTarget.Y);
  FStartX = sx;
  FStartY = sy;
  FX = sx;
  FY = sy;
  FShadowX = sx;
  FShadowY = sy;
  FLandingLine = 0;
  FLandingLineSet = 0;
  FFrame = 0;
  FFrameCount = Kind == 12 || Kind == 21 ? 5 : 4;
  FFrameInterval = 100;
  FLaunchTime = wb_NowTime;
  FFrameTime = 0;
  FState = kArc;
  FReportHit = 0;
  FThrowKind = 0;
  // The state is still kArc here; the owner switches it to kFlat. A length of 300 gives an arc
  // height of 200.
  if (Launcher == kFlatShot) {
    FSpeed = 250;
    FFlatLength = static_cast<float>(std::sqrt(double(TargetX - sx) * (TargetX - sx) + double(FTargetY - sy) * (FTargetY - sy)));
    FArcHeight = static_cast<uint16_t>(RoundEven(FFlatLength * 2.0 / 3.0));
  }
}

void TOzm_Ammunition::Tick() {
  // Unsigned subtraction, so the result stays right when the clock wraps around.
  const uint32_t t = wb_NowTime - FLaunchTime;
  if (t == 0) return;
  if (FState == kArc) {
    const int64_t dx = int64_t{FGroundTargetX} - FGroundStartX, dy = int64_t{FGroundTargetY} - FGroundStartY;
    // ArcStep divides by the distance between these two points, so a zero distance has to be
    // caught here.
    if (dx == 0 && dy == 0) {
      // Nothing to fly: it is down at once, without a report.
      FState = kLanded;
      return;
    }
    ArcStep(t);
  } else if (FState == kFlat) {
    FlatStep(t);
  }
  if (FFrameInterval > 0 && wb_NowTime - FFrameTime > FFrameInterval) {
    FFrameTime = wb_NowTime;
    if (++FFrame >= FFrameCount) FFrame = 0;
  }
}

// Moves along the ground line, lifts the point by the ballistic height, projects it to the map and
// then tests for landing.
void TOzm_Ammunition::ArcStep(uint32_t T) {
  const int32_t prevX = FX, prevY = FY;
  const double dx = double(FGroundTargetX) - FGroundStartX, dy = double(FGroundTargetY) - FGroundStartY;
  const double dist = std::sqrt(dx * dx + dy * dy);
  // T is in milliseconds and the speed is halved, hence 2000: with 400 across and a target
  // straight along x, one second covers 200 units.
  int32_t gx = static_cast<int32_t>(FGroundStartX + dx * FSpeedAcross * T / (dist * 2000));
  const int32_t gy = static_cast<int32_t>(FGroundStartY + dy * FSpeedUp * T / (dist * 2000));
  // Moves a positive odd sum of the two coordinates to an even one: 101 and 50 become 102 and 50.
  if ((gx + gy) % 2 == 1) ++gx;
  const double secs = T / 1000.0;
  // Height is v*t - g*t*t/2: with 220 up and gravity 800 it is 10 after half a second and back to
  // 0 after 0.55.
  FHeight = static_cast<float>(FSpeedUp * secs - FGravity * secs * secs / 2);
  const int32_t gyh = static_cast<int32_t>(gy - FHeight);
  // The first frame below launch height fixes the landing line once, halfway between the ground
  // start and the point reached: from 1000 to 1040 gives 1020. The flag also tells the landing
  // tests that the shot is on its way down.
  if (FHeight < 0 && !FLandingLineSet) {
    const int32_t c = std::abs(gyh - FGroundStartY);
    FLandingLine = FGroundStartY > FGroundTargetY   ? FGroundStartY - c / 2
                   : FGroundStartY < FGroundTargetY ? FGroundStartY + c / 2
                                                    : c;
    FLandingLineSet = 1;
  }
  const TPoint3 p = ProjectPoint(
      {static_cast<float>(gx), static_cast<float>(gyh), static_cast<float>(-(FSpeedTotal * T / 2000))});
  FX = static_cast<int32_t>(p.X);
  FY = static_cast<int32_t>(p.Y);
  FShadowX = FX;
  // The shadow stays on the straight line from start to target, at the share of the x distance
  // covered: from (100, 200) to (300, 400), a shot at x 150 has its shadow at y 250. The other
  // branch avoids dividing by zero.
  const double f = FTargetX != FStartX ? double(FX - FStartX) / double(FTargetX - FStartX) : double(FX - FStartX);
  FShadowY = static_cast<int32_t>((FTargetY - FStartY) * f + FStartY);

  // These shots fly nearly straight up or down the screen, where the side of the line says little,
  // so ArcLands decides by rows.
  const bool ruleV = (FKind >= 1 && FKind <= 10 && (FHeading == 0 || FHeading == 4)) ||
                     (FKind == 11 && (FHeading == 0 || FHeading == 6));
  bool down = false;
  if (ruleV) {
    down = ArcLands();
  } else if (FTargetX == FStartX) {
    // Straight above or below its start the side of the line never changes: the shot
    // comes down as a vertical shot does, on reaching the target's row on its way down.
    down = FTargetY >= FStartY ? FY >= FTargetY : FLandingLineSet && FY >= FTargetY;
  } else {
    const int8_t s = SideOfLine(FX, FY);
    const bool refPositive = FSideRef == 1 || FSideRef == 7;
    // A point exactly on the line counts as the upper side for a positive reference, but as
    // crossed for a negative one.
    down = (refPositive && s == -1) || (FSideRef == -1 && (s == 1 || s == 7));
    if (down) {
      // Steps back to the last position before the crossing, so the landing reported does not lie
      // beyond the line.
      FX = prevX;
      FY = prevY;
      FShadowX = prevX;
      FShadowY = prevY;
    }
  }
  if (!down) return;
  FState = kLanded;
  ReportLanding();
}

bool TOzm_Ammunition::ArcLands() const {
  const uint8_t h = FKind == 11 ? 6 : 4;
  if (FTargetY >= FStartY) return (FHeading == h && FLandingLineSet && FY >= FLandingLine) || FY >= FTargetY;
  // A target higher on the screen has a smaller y, so the shot is past its row from the start.
  // Without waiting for the descent it would land on its first step.
  if (!FLandingLineSet) return false;
  return (FHeading == 0 && FY >= FLandingLine) || FY >= FTargetY;
}

void TOzm_Ammunition::FlatStep(uint32_t T) {
  const int32_t d = static_cast<int32_t>(static_cast<double>(T) * FSpeed / 1000.0);
  // A zero length lands here at once, which keeps the division below from dividing by zero and the
  // share p under 1. At speed 250 a length of 300 lands after 1200 ms.
  if (static_cast<float>(d) >= FFlatLength) {
    FX = FTargetX;
    FY = FTargetY;
    FLift = 0;
    FState = kLanded;
    return;
  }
  const double p = d / static_cast<double>(FFlatLength);
  FX = FStartX + RoundEven((FTargetX - FStartX) * p);
  FY = FStartY + RoundEven((FTargetY - FStartY) * p);
  // p runs from 0 to below 1, so the index stays within 0 to 180 degrees: half a sine wave over
  // the whole flight.
  FLift = RoundEven(Sines()[static_cast<size_t>(RoundEven(p * 180))] * FArcHeight);
}

void TOzm_Ammunition::ReportLanding() const {
  // Other clients' shots carry neither mark and end here silently. A shot with both takes the ship
  // report and skips the throw message.
  if (!FReportHit && FThrowKind == 0) return;
  const uint8_t check = ShotCheckByte(OwnRoleId(), GameContext().Role() ? GameContext().Role()->FCombatExp : 0);
  const std::string landing = ShotLandingBytes(FId, FX, FY, check);
  if (FReportHit) {
    TOzm_BoatManager* boats = wb_BoatManager;
    std::string ships;
    // Inside a safe harbour nobody can be hurt: the landing alone is told.
    if (!IsInSeaSafeZone(CurrentMapNo(), FX, FY) && boats)
      ships = FFromNpcShip ? boats->CollectHitPlayerShips(FX, FY) : boats->CollectHitShips(FX, FY);
    GameContext().Send(SendShotLanded, FFromNpcShip != 0, landing, ships);
    return;
  }
  if (FThrowKind > 3) return;
  const std::string target = HitTargetOf ? HitTargetOf(FX, FY) : TOzm_AmmuManager::GetHitTarget(FX, FY);
  GameContext().Send(SendGameHallMsg, 161, landing + target);
}

void TOzm_Ammunition::Draw() const {
  TDirectDrawSurface* back = GameBackBuffer();
  Twb_CachePicDB* pics = wb_CachePicDB;
  const TMapView* view = wb_MapView;
  if (!back || !pics || !view || FState == kLanded) return;
  const int32_t vx = view->FViewX, vy = view->FViewY;
  // Frames lie side by side in the strip: frame 2 at width 21 spans the columns 42 to 63.
  const int32_t w = FKind == 12 || FKind == 21 ? 36 : 21;
  const TRect frame{FFrame * w, FStripTop, (FFrame + 1) * w, FStripBottom};
  static constexpr TRect kShadow{0, 119, 21, 136};
  const bool plainKind = FKind >= 1 && FKind <= 6;
  // The shadow is drawn first so that the shot covers it. In arc flight FY already holds the
  // height and the shadow has its own point.
  if (FState == kArc) {
    if (plainKind) pics->DrawPictureRect(FPicture, *back, FShadowX - vx, FShadowY - vy, kShadow, true);
    else if (FKind == 11) pics->DrawPictureRect(FSecondPicture, *back, FShadowX - vx, FShadowY - vy, kShadow, true);
    else if (FKind == 12 || FKind == 21) pics->DrawPicture(FSecondPicture, *back, FShadowX - vx, FShadowY - vy, true);
    else return;
    pics->DrawPictureRect(FPicture, *back, FX - vx, FY - vy, frame, true);
  } else if (FState == kFlat) {
    // In flat flight FX and FY are the point on the line, so the shadow goes there and FLift moves
    // the shot alone. Kind 13 is drawn in this state and not in an arc; kind 21 the other way
    // round.
    if (plainKind || FKind == 13) pics->DrawPictureRect(FPicture, *back, FX - vx, FY - vy, kShadow, true);
    else if (FKind == 11) pics->DrawPictureRect(FSecondPicture, *back, FX - vx, FY - vy, kShadow, true);
    else if (FKind == 12) pics->DrawPicture(FSecondPicture, *back, FX - vx, FY - vy, true);
    else return;
    pics->DrawPictureRect(FPicture, *back, FX - vx, FY + FLift - vy, frame, true);
  }
}
