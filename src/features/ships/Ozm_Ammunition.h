#pragma once
// One projectile of a sea battle or a throwing event: a cannon ball on a ballistic arc,
// a flat shell with a sine-shaped lift, a snowball or a festive shell. It flies from
// its start to its target by the frame clock alone; the client responsible for the shot
// reports where it came down. It owns no list: its owner creates, ticks, draws and
// frees it, and frees it once it has landed (Landed), after the owner's own loop, so a
// projectile never frees itself and a long battle does not fill the owner's table.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

class TOzm_Ammunition {
 public:
  // States.
  static constexpr uint8_t kLanded = 0;
  static constexpr uint8_t kArc = 1;
  static constexpr uint8_t kFlat = 4;
  // Launcher classes: 1 to 3 ship guns, 4 thrown by a character, 5 a flat shot.
  static constexpr uint8_t kThrown = 4;
  static constexpr uint8_t kFlatShot = 5;

  // A projectile in arc flight (the owner may then put it into flat flight). The owner
  // sets id, report-hit, from-NPC-ship and throw kind afterwards.
  void Create(uint8_t Kind, uint8_t Angle, int32_t StartX, int32_t StartY, int32_t TargetX, int32_t TargetY,
              uint8_t Launcher);
  // One frame: the flight step, the landing test and its report, the frame step. A tick
  // at the launch time changes nothing.
  void Tick();
  // On the back buffer at the map view's origin.
  void Draw() const;
  bool Landed() const { return FState == kLanded; }

  void SetLine(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2);
  // 1 or -1 for the side of the line the point lies on; 7 on the line (or when the
  // products leave 32 bits).
  int8_t SideOfLine(int32_t Px, int32_t Py) const;
  void ApplyLaunchTable(uint8_t Angle, uint8_t Launcher);
  void ApplyThrowTable(uint8_t Angle);
  void SetStripRows();

  // The throw speed of a heading sector 0..11 and an angle 15..45; 0 outside.
  static int32_t ThrowSpeed(int32_t Sector, int32_t Angle);
  // The four bytes of the character a throw hit (zeros when nobody is near); unset,
  // the projectile manager's GetHitTarget answers them.
  static inline std::function<std::string(int32_t X, int32_t Y)> HitTargetOf;

  uint32_t FId = 0;
  int32_t FX = 0, FY = 0;
  int32_t FLift = 0;
  int32_t FStartX = 0, FStartY = 0;
  int32_t FTargetX = 0, FTargetY = 0;
  int32_t FGroundStartX = 0, FGroundStartY = 0, FGroundTargetX = 0, FGroundTargetY = 0;
  uint32_t FLaunchTime = 0;
  int32_t FSpeed = 0;
  uint32_t FFrameTime = 0;
  uint8_t FState = kArc;
  uint8_t FHeading = 0;
  uint8_t FFrame = 0, FFrameCount = 4;
  uint16_t FFrameInterval = 100;
  uint8_t FKind = 0;
  int32_t FPicture = -1;
  double FSpeedAcross = 0, FSpeedUp = 0, FSpeedTotal = 0;
  float FHeight = 0;
  float FGravity = 0;
  int32_t FLandingLine = 0;
  uint8_t FLandingLineSet = 0;
  int8_t FSideRef = 7;
  int32_t FLineX1 = 0, FLineX2 = 0, FLineY1 = 0, FLineY2 = 0;
  int32_t FShadowX = 0, FShadowY = 0;
  uint16_t FStripTop = 0, FStripBottom = 0;
  uint8_t FReportHit = 0, FFromNpcShip = 0;
  int32_t FSecondPicture = -1;
  uint8_t FThrowKind = 0;
  float FFlatLength = 0;
  uint16_t FArcHeight = 0;

 private:
  void ArcStep(uint32_t T);
  void FlatStep(uint32_t T);
  bool ArcLands() const;
  void ReportLanding() const;
};
