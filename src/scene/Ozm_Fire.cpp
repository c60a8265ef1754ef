/*
 * Moves and draws one spark. The constructor copies a motion row into the fields; Step then picks
 * a frame, advances the radius and sets the source rectangle that Draw cuts from the sheet. Move
 * works the position out afresh from centre, angle and radius rather than adding to the last one,
 * so a new centre needs a radius of 0, as in Bounce. Draw shows nothing until a step has set the
 * rectangle.
 */
#include "scene/Ozm_Fire.h"

#include <array>
#include <cmath>

#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "platform/Random.h"

namespace {

struct TSheet {
  const char* Key;
  int32_t W, H;
};
constexpr std::array<TSheet, 5> kSheets{{{"fre012", 36, 35}, {"fre013", 20, 22}, {"fre015", 20, 20},
                                          {"fre014", 20, 30}, {"fre011", 42, 41}}};

struct TMotion {
  uint8_t Spread, Mode, Gravity;
  int32_t FirstDrop;
  uint8_t Squash;
  int16_t SpeedAdd, Lift;
};
constexpr std::array<TMotion, 5> kMotions{{{5, 0, 0, 400, 2, 1, 1},
                                           {20, 1, 1, 300, 2, 1, 1},
                                           {20, 0, 1, 200, 2, 1, 1},
                                           {1, 0, 1, 200, 2, 15, 1},
                                           {1, 0, 0, 400, 2, 5, 5}}};

constexpr uint32_t kStepInterval = 30;

// Kind and row are used as table index plus 1, so a value outside the tables must not get through.
uint8_t OneToFive(uint8_t V) { return V >= 1 && V <= 5 ? V : 1; }

}  // namespace

TOzm_Fire::TOzm_Fire(uint8_t Kind, int32_t X, int32_t Y, uint8_t Row) : FKind(OneToFive(Kind)), FRow(OneToFive(Row)) {
  FPicture = wb_CachePicDB ? wb_CachePicDB->GetPictureNo(kSheets[FKind - 1u].Key) : -1;
  FCentreX = X + Random(2);
  FCentreY = Y + Random(10);
  FBaseH = Random(10);
  FAngle = static_cast<uint16_t>(Random(360));
  const TMotion& m = kMotions[FRow - 1u];
  FSpread = m.Spread;
  FMode = m.Mode;
  FGravity = m.Gravity;
  FFirstDrop = m.FirstDrop;
  FSquash = m.Squash;
  FSpeedAdd = m.SpeedAdd;
  FLift = m.Lift;
  FSpeed = Random(FSpread);
}

void TOzm_Fire::Step(int32_t Age) {
  if (wb_NowTime - FLastStep <= kStepInterval) return;
  PickFrame(Age);
  Move();
  SetFrameRect();
  FLastStep = wb_NowTime;
}

void TOzm_Fire::PickFrame(int32_t Age) {
  FFrame = static_cast<uint8_t>(Random(15));
  // The last frame starts to mix in at age 75 (75 + 16 = 91) and is certain from age 91.
  if (Age + Random(17) > 90) FFrame = 15;
}

// The landing point becomes the new centre. Halving drops the fraction, so a speed of 1 becomes 0
// and Move then leaves the spark where it lies.
void TOzm_Fire::Bounce(int32_t Line) {
  FY = FCentreY = Line;
  FCentreX = FX;
  FRadius = 0;
  FAngle = static_cast<uint16_t>(Random(360));
  FSpeed /= 2;
  FLift = static_cast<int16_t>(FLift / 2);
}

void TOzm_Fire::Move() {
  const int32_t v = FSpeed;
  if (v == 0) return;
  FRadius += v;
  const double r = FRadius, a = FAngle;
  FX = FCentreX + static_cast<int32_t>(std::trunc(std::cos(a) * r));
  FH = FBaseH + static_cast<int32_t>(std::trunc(std::sin(a) * r));
  const double d = static_cast<double>(FH - FBaseH) / (FSquash ? FSquash : 1);
  // After n steps FRadius is n * v, so the rise is n * (lift + v) and gravity takes back g * n * n
  // / 2. With v 4, lift 2, g 1 and three steps that is 18 up and 4.5 down; mode 1 divides whole
  // numbers and gets 4.
  const double k = static_cast<double>(FLift) / v + 1;
  const int64_t vv2 = 2 * static_cast<int64_t>(v) * v;
  const double gravity = FMode == 0 ? FGravity * r * r / static_cast<double>(vv2)
                                    : static_cast<double>(static_cast<int64_t>(FRadius) * FRadius * FGravity / vv2);
  FY = static_cast<int32_t>(std::trunc(FCentreY - r * k + gravity + d));
  if (FMode == 0) FAngle = static_cast<uint16_t>(FAngle + 5);
  if (FMode == 1 && FFirstFall) {
    // In mode 1 the first landing lies FFirstDrop pixels lower, so the spark falls past its start;
    // later landings use the plain line.
    const int32_t line = static_cast<int32_t>(std::trunc(FCentreY + d + FFirstDrop));
    if (FY >= line) {
      Bounce(line);
      FFirstFall = false;
    }
  } else {
    const int32_t line = static_cast<int32_t>(std::trunc(FCentreY + d));
    if (FY > line) Bounce(line);
  }
}

void TOzm_Fire::SetFrameRect() {
  const TSheet& s = kSheets[FKind - 1u];
  FSrcRect = TRect{FFrame * s.W, 0, (FFrame + 1) * s.W, s.H};
}

void TOzm_Fire::Draw(int32_t ViewX, int32_t ViewY, Twb_PlainPic* Target) {
  Twb_PlainPic* target = Target ? Target : wb_ScreenPic;
  if (!target || !wb_CachePicDB || FSrcRect.IsEmpty()) return;
  wb_CachePicDB->DrawToPlainPicRect(FPicture, *target, FX - ViewX, FY - ViewY, FSrcRect, true);
}
