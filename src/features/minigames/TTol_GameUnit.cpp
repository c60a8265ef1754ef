/*
 * Moves and draws one sprite of the shark games and holds the small helpers they share. SetUp,
 * Spawn or Launch places the sprite; Update advances its animation and picks one mover by Kind,
 * which turns PosX, PosY and the targets into the draw position and source rectangle that Paint
 * uses. PosX and PosY are the centre for following and swimming, but the leading edge for sliding.
 * The owner's field is read through a borrowed pointer, so it must outlive the sprite.
 */
#include "features/minigames/TTol_GameUnit.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/Tol_Kit.h"
#include "net/requests/MallRequests.h"
#include "text/Chinese.h"
#include "ui/kits/ScreenPicDraw.h"
#include "ui/kits/Tol_Helpers.h"
#include "world/session/SessionContext.h"

std::string SharkColourName(int32_t Colour) {
  static const char* const kNames[4] = {"A_S_Black", "A_S_Blue", "A_S_Green", "A_S_Red"};
  if (Colour < 1 || Colour > 4) {
    WriteErrorLog("shark colour " + std::to_string(Colour) + " outside 1..4: drawn as colour 1");
    Colour = 1;
  }
  return kNames[Colour - 1];
}

// Only R's corners are tested, so the arguments are not interchangeable: a Box lying wholly inside
// R gives false, the reverse gives true.
bool SharkCornerIn(const TRect& R, const TRect& Box) {
  return Box.Contains(R.Left, R.Top) || Box.Contains(R.Right, R.Top) || Box.Contains(R.Left, R.Bottom) ||
         Box.Contains(R.Right, R.Bottom);
}

void SendSharkRequest(const std::string& Data) {
  GameContext().Send(SendMallMsg, Data);
}

uint8_t SharkByte(int32_t Count) { return static_cast<uint8_t>(std::clamp(Count, 0, 255)); }

void DrawSharkText(int32_t X, int32_t Y, const std::string& Text, int LineHeight, int Width, uint16_t Colour,
                   uint8_t Wide) {
  if (wb_Chinese && wb_ScreenPic && wb_ScreenPic->Pixels)
    wb_Chinese->DrawLargeTextToPic(X, Y, 1, *wb_ScreenPic, Text, LineHeight, Width, 0, Colour, Wide);
}

// At least one frame is kept because Update takes the frame number modulo FrameCount.
TTol_GameUnit::TTol_GameUnit(const std::string& Name, uint8_t frames, const TSharkField* owner)
    : Owner(owner), FrameCount(frames < 1 ? 1 : frames), FrameTime(wb_NowTime) {
  if (!Name.empty()) Picture = LoadMrgPicture(kTolArchive, Name);
}

TTol_GameUnit::~TTol_GameUnit() = default;

void TTol_GameUnit::SetUp(int32_t x, int32_t y, int32_t W, int32_t H, int32_t speed, uint8_t kind) {
  X = x, Y = y, Width = W, Height = H;
  Src = TRect{0, 0, W, H};
  PosX = TargetX = x + W / 2;
  PosY = TargetY = y + H / 2;
  Speed = speed;
  Kind = kind;
  // Second borrows the pointer that Picture owns, so Picture must not be replaced while Second is
  // in use.
  if (kind == WrapScroll) Second = Picture.get();
  Visible = true;
}

void TTol_GameUnit::Spawn(int32_t x, int32_t y, int32_t W, int32_t H, int32_t speed, const std::string& Name) {
  X = x, Y = y, Width = W, Height = H;
  PosX = x, PosY = y;
  Picture = LoadMrgPicture(kTolArchive, Name);
  if (Owner && Owner->Game == TSharkField::Catching) TargetY = Owner->Play.Bottom - H;
  else if (Owner) TargetX = Owner->Play.Right - W;
  Speed = speed;
  Visible = true;
  Src = TRect{0, 0, W, H};
  Stopped = false;
}

void TTol_GameUnit::Launch(int32_t x, int32_t y, int32_t speed) {
  X = x, Y = y;
  PosX = x, PosY = y;
  if (Owner && Owner->Game == TSharkField::Training) TargetX = Owner->Play.Right - Width;
  if (Owner && Owner->Game == TSharkField::Race) {
    // A race sprite is placed by its centre: y counts as the lane's centre line, and equal PosY
    // and TargetY keep MoveSwim in that lane. TargetX is left to the caller.
    PosX = x + Width / 2;
    TargetY = PosY;
  }
  Speed = speed;
  Visible = true;
  Stopped = false;
}

void TTol_GameUnit::Update() {
  if (Kind == PlayOnce && Frame == FrameCount - 1) return;
  const uint32_t now = wb_NowTime;
  if (now - FrameTime > FrameInterval) {
    Frame = static_cast<uint8_t>((Frame + 1) % FrameCount);
    FrameTime = now;
  }
  // Swim and Roll move at most once in 30 ms; the other kinds move on every call, so their Speed
  // counts per Update. A stopped sprite still animates, since its frame was advanced above.
  if ((Kind == Swim || Kind == Roll) && now - StepTime < kStepTime) return;
  if (Stopped || Kind > Roll) return;
  // Without an owner there is no field to move in.
  if (!Owner) return;
  const TRect& R = Owner->Play;
  switch (Kind) {
    case WrapScroll: MoveWrapScroll(R); break;
    case SlideRight: MoveSlideRight(R); break;
    case Follow: MoveFollow(R, false); break;
    case SlideDown: MoveSlideDown(R); break;
    case FollowX: MoveFollow(R, true); break;
    case Swim: MoveSwim(R); break;
    case Roll: MoveRoll(R); break;
    default: break;
  }
}

// Column 0 of the picture sits at the seam (the target x), which moves right and wraps;
// the picture fills the field in two pieces.
void TTol_GameUnit::MoveWrapScroll(const TRect& R) {
  const int32_t w = Width, h = Height;
  PosX += Speed;
  TargetX += Speed;
  if (TargetX > R.Right + 12) TargetX = R.Left - 12;
  // In a field from 100 to 700 with a picture 600 wide, a seam at 250 puts columns 0 to 449 at x
  // 250 and columns 450 to 599 at x 100. While the seam is in the 12-pixel margin outside the
  // field, one of the pieces is empty and Paint skips it.
  if (TargetX < PosX) {
    X = TargetX;
    Src = PosX > R.Right + 12 ? TRect{0, 0, R.Right - TargetX, h} : TRect{0, 0, w, h};
  } else {
    X = R.Left - 12;
    Src = TRect{w - (PosX - X), 0, w, h};
  }
  if (X > R.Left - 12) {
    SecondX = R.Left;
    SecondSrc = TRect{w - (X - R.Left), 0, w, h};
  } else if (X == R.Left - 12) {
    SecondX = TargetX;
    SecondSrc = TRect{0, 0, R.Right - SecondX, h};
  }
}

// The position x is the leading edge, the target x the trailing one; the sprite shows
// only its part inside the field.
void TTol_GameUnit::MoveSlideRight(const TRect& R) {
  const int32_t w = Width, h = Height;
  PosX += Speed;
  TargetX += Speed;
  if (PosX > R.Right + w) Visible = false;
  if (TargetX > R.Right) TargetX = R.Left;
  if (TargetX < PosX) {
    X = TargetX;
    Src = PosX > R.Right ? TRect{0, 0, R.Right - TargetX, h} : TRect{0, 0, w, h};
  } else {
    X = R.Left;
    Src = TRect{w - (PosX - R.Left), 0, w, h};
  }
}

void TTol_GameUnit::MoveSlideDown(const TRect& R) {
  if (Speed == 0) return;
  const int32_t w = Width, h = Height;
  PosY += Speed;
  TargetY += Speed;
  if (PosY > R.Bottom + h) Visible = false;
  // An item 73 high at speed 4 in the field 12 to 458 is spawned with PosY 12 and TargetY 385.
  // After one step PosY is 16 and source rows 69 to 72 show at the top; at step 19 TargetY reaches
  // 461 and wraps to 12, and from then on the whole item moves down with it.
  if (TargetY > R.Bottom) TargetY = R.Top;
  if (TargetY < PosY) {
    Y = TargetY;
    Src = PosY > R.Bottom ? TRect{0, 0, w, R.Bottom - TargetY} : TRect{0, 0, w, h};
  } else {
    Y = R.Top;
    Src = TRect{0, h - (PosY - R.Top), w, h};
  }
}

// Toward the target at speed x 15 / 2000 pixels a step; at rest while the mouse lies in
// the 10-pixel band around the centre line (sideways: at any height).
void TTol_GameUnit::MoveFollow(const TRect& R, bool Sideways) {
  const int32_t w = Width, h = Height;
  const TPoint m = Owner->Mouse;
  const bool resting = Sideways ? std::abs(m.X - PosX) < 5
                                : TRect{PosX - 5, Y, PosX + 5, Y + h}.Contains(m.X, m.Y);
  if (resting) {
    TargetX = PosX;
    TargetY = PosY;
    return;
  }
  const int32_t dx = TargetX - PosX, dy = TargetY - PosY;
  if (dx == 0 && dy == 0) return;
  // The catching shark's speed 400 gives 6000 / 2000 = 3 pixels, less than the 5-pixel rest band,
  // so it cannot jump across a mouse it is following.
  const float f = static_cast<float>(Speed * 15) /
                  (2000.0f * std::sqrt(static_cast<float>(dx) * dx + static_cast<float>(dy) * dy));
  PosX += static_cast<int32_t>(std::trunc(static_cast<float>(dx) * f));
  PosY += static_cast<int32_t>(std::trunc(static_cast<float>(dy) * f));
  PosX = std::max(PosX, R.Left + w / 2);
  PosX = std::min(PosX, R.Right - w / 2);
  const int32_t top = Sideways ? R.Top + h / 2 : R.Top + h / 2 + 45;
  const int32_t bottom = Sideways ? R.Bottom - 12 - h / 2 : R.Bottom - h / 2 - 70;
  PosY = std::max(PosY, top);
  PosY = std::min(PosY, bottom);
  X = PosX - w / 2;
  Y = PosY - h / 2;
}

// Toward the target every 30 ms with the race speed, never past it.
void TTol_GameUnit::MoveSwim(const TRect& R) {
  const int32_t w = Width, h = Height;
  StepTime = wb_NowTime;
  const int32_t dx = TargetX - PosX, dy = TargetY - PosY;
  if (dx != 0 || dy != 0) {
    // A speed that is not a number moves nothing rather than everything.
    const double speed = std::isfinite(SwimSpeed) ? SwimSpeed : 0.0;
    // The step is SpeedFactor x speed / 2000 pixels along the line to the target: factor 90 at
    // speed 50 gives 2.25, truncated to 2 on a level course.
    const float f = static_cast<float>(SpeedFactor * speed) /
                    (2000.0f * std::sqrt(static_cast<float>(dx) * dx + static_cast<float>(dy) * dy));
    const float fx = static_cast<float>(dx) * f, fy = static_cast<float>(dy) * f;
    // The size is checked before the cast because converting a float outside the integer range is
    // undefined. A step that is too long or not finite becomes the whole remaining distance.
    int32_t sx = std::isfinite(fx) && std::fabs(fx) < std::abs(dx) + 1.0f ? static_cast<int32_t>(std::trunc(fx)) : dx;
    if (std::abs(sx) > std::abs(dx)) sx = dx;
    // PlaceRacers sets such a factor for rivals of nearly equal speed: a step truncated to 0 still
    // becomes one pixel, so the gap keeps closing.
    if (SpeedFactor >= 10000 && sx == 0) sx = (dx > 0) - (dx < 0);
    PosX += sx;
    int32_t sy = std::isfinite(fy) && std::fabs(fy) < std::abs(dy) + 1.0f ? static_cast<int32_t>(std::trunc(fy)) : dy;
    if (std::abs(sy) > std::abs(dy)) sy = dy;
    PosY += sy;
  }
  if (PosX < R.Right - w / 2) Src = TRect{0, 0, w, h};
  else if (PosX < R.Right + w / 2) Src = TRect{0, 0, std::min(w, w - (PosX + w / 2 - R.Right - 11)), h};
  X = PosX - w / 2;
  Y = PosY - h / 2;
  if (PosX < R.Left + w / 2 + 12) {
    X = R.Left;
    Src = TRect{w / 2 - (PosX - R.Left), 0, w, h};
  }
  // Worked out anew on each step, so a racer that left on the right can come back by itself. On
  // the left X is pinned to the edge, and there an empty source rectangle hides the sprite.
  Visible = R.Contains(X, Y);
}

void TTol_GameUnit::MoveRoll(const TRect& R) {
  const int32_t w = Width, h = Height;
  StepTime = wb_NowTime;
  // No easing here: the sprite jumps straight to its target.
  PosX = TargetX;
  Src = TRect{0, 0, w, h};
  X = PosX - w / 2;
  if (PosX < R.Left + w / 2) {
    X = R.Left;
    Src = TRect{w / 2 - (PosX - R.Left), 0, w, h};
  }
  Visible = R.Contains(X, Y);
}

void TTol_GameUnit::Paint() const {
  if (!Owner || !Picture) return;
  // The frames lie side by side in the strip, so this offset selects the current one.
  const int32_t shift = Frame * Width;
  const auto piece = [&](const Twb_Mem8bit& pic, int32_t x, const TRect& src) {
    // A rectangle whose left lies beyond its right draws nothing.
    if (src.IsEmpty()) return;
    ScreenDrawRect(pic, x, Y, TRect{src.Left + shift, src.Top, src.Right + shift, src.Bottom});
  };
  piece(*Picture, X, Src);
  if (Second) piece(*Second, SecondX, SecondSrc);
}
