/*
 * Runs a survival game in which a figure walks toward the pointer and jumps between swinging,
 * rising stones until a countdown runs out. Each Tick moves the stones first and then tests the
 * figure against their new places. Painting is part of the rules too: it lowers the countdown,
 * breaks the log under the figure and restarts the figure's motion when it turns. The generator
 * must be built before the stones and the stones before the figure, as each is used by the next
 * one's constructor.
 */
#include "features/minigames/FlyStone.h"

#include <algorithm>
#include <cmath>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/SkillGameKit.h"
#include "platform/Surface.h"
#include "scene/SceneCtrl.h"
#include "text/Chinese.h"

namespace {

constexpr uint32_t kJumpRelease = 1'500, kJumpSpin = 30, kJumpBreak = 1'500, kJumpBreakOver = 2'000,
                   kJumpSecond = 1'000, kJumpDamage = 1'500, kJumpFrameStep = 48, kJumpEnd = 3'000;
constexpr int32_t kJumpHalf = 42, kJumpWalkSpeed = 45, kJumpSwingSpeed = 20, kJumpRiseSpeed = 7;
constexpr TRect kJumpBreaking{187, 0, 221, 172};
// The colour of the health lost: red 238, green 238, blue 255.
constexpr uint16_t kJumpLost = ((238 >> 3) << 11) | ((238 >> 2) << 5) | (255 >> 3);

// Rounds in the current floating-point mode, by default halves to even, so 2.5 becomes 2.
int32_t JumpRound(double V) { return static_cast<int32_t>(std::nearbyint(V)); }

// Pixels moved in Ms at Speed (the games' speeds count in 0.007 pixel per ms).
int32_t JumpMoved(uint32_t Ms, int32_t Speed) { return JumpRound(static_cast<double>(Ms) * Speed * 0.007); }

void JumpClipped(Twb_PlainPic& T, const Twb_Mem8bit& Sheet, int32_t X, int32_t Y, const TRect& Part) {
  const TRect c = ozmgame::ClipToPlayfield(X, Y, Part);
  if (c.Width() > 0) T.DrawRect(X, Y, Sheet, c, 1);
}

// The right and bottom edges are outside, as the callers' "right + 1" and "left + 6" expect.
bool JumpInside(int32_t Left, int32_t Top, int32_t Right, int32_t Bottom, int32_t X, int32_t Y) {
  return X >= Left && X < Right && Y >= Top && Y < Bottom;
}

}  // namespace

// ---- the stones ----

TFlyStone::TFlyStone(std::minstd_rand& Random) : FRandom(Random) {
  skillgame::LoadJpeg("pic\\OzmGB.mrg", "LightJump", 640, 480, Background);
  Background.SetKeyFlags(1);
  Twb_MrgFile archive("pic\\OzmGame.mrg");
  skillgame::LoadSprite(archive, "trunk", Trunk);
  skillgame::LoadSprite(archive, "rock_01", Rock1);
  skillgame::LoadSprite(archive, "rock_02", Rock2);
  skillgame::LoadSprite(archive, "rock_03", TopBar);
  Number.X = 86;
  Number.Y = 14;
  for (TFlyStoneRecord& s : Stones) {
    s.LeftEnd = 1 + static_cast<int32_t>(FRandom() % 515) - 150;
    s.RightEnd = s.LeftEnd + 250;
    s.SwingTarget = RandomEnd(s);
    s.X = s.SwingOriginX = s.LeftEnd;
    s.Y = s.RiseOriginY = 500;
    s.Kind = kKindPattern[FRandom() % 30] - '0';
    // The rise counts from here: stones released later come in part of the way up.
    s.FrameTime = s.RiseTime = wb_NowTime;
  }
  // The opening stone is a plain trunk whose height of 463 matches the figure's starting height,
  // so the figure begins on it.
  TFlyStoneRecord& first = Stones[0];
  first.Kind = 1;
  first.RiseOriginY = 463;
  first.SwingTime = first.RiseTime = wb_NowTime;
  ReleaseTime = CountdownTime = wb_NowTime;
}

// Picks either end with equal odds: of 1 to 100, the even numbers mean right.
int32_t TFlyStone::RandomEnd(const TFlyStoneRecord& S) {
  return (1 + FRandom() % 100) % 2 == 0 ? S.RightEnd : S.LeftEnd;
}

// Sends a stone that has left the top back below the playfield, with a new place and kind. Both
// clocks restart, otherwise the old rise time would lift it straight out again.
void TFlyStone::Recycle(int Index) {
  TFlyStoneRecord& s = Stones[static_cast<size_t>(Index)];
  // StoneWidth is left by the figure's last collision pass. A width of 168 gives 515, the range
  // used in the constructor; the lower bound of 1 keeps the modulo from dividing by zero.
  const int32_t span = std::max(1, 599 - StoneWidth / 2);
  s.LeftEnd = 1 + static_cast<int32_t>(FRandom() % static_cast<uint32_t>(span)) - 150;
  s.RightEnd = s.LeftEnd + 250;
  s.SwingTarget = RandomEnd(s);
  s.X = s.SwingOriginX = s.LeftEnd;
  s.Y = s.RiseOriginY = 531 + static_cast<int32_t>(FRandom() % 69);
  s.Kind = kKindPattern[FRandom() % 24] - '0';
  s.SwingTime = s.RiseTime = wb_NowTime;
}

void TFlyStone::Run(TPlayerJump& Player) {
  if (Countdown <= 0) return;
  // Drawn anew on every call, so the gap is not fixed in advance: a release can come from 2,501 ms
  // on, whenever the current draw is short enough.
  const uint32_t delay = 1001 + FRandom() % 499;
  if (TimePassed(ReleaseTime, delay + kJumpRelease)) {
    Active = std::min(Active + 1, kStones);
    ReleaseTime = wb_NowTime;
    // The swing is measured from this time, so without it the first step would cover the time
    // before the release.
    Stones[static_cast<size_t>(Active - 1)].SwingTime = wb_NowTime;
  }
  for (int i = 0; i < Active; ++i) {
    TFlyStoneRecord& s = Stones[static_cast<size_t>(i)];
    const int32_t step = JumpMoved(wb_NowTime - s.SwingTime, kJumpSwingSpeed);
    // SwingTarget doubles as the memory of the direction. With ends 100 and 350, a stone moves
    // right while X is below 350, then its target becomes 100 and it moves left until X is below
    // 100.
    if (s.X < s.SwingTarget) {
      s.SwingTarget = s.RightEnd;
      s.X = s.SwingOriginX + step;
    } else {
      s.SwingTarget = s.LeftEnd;
      s.X = s.SwingOriginX - step;
    }
    s.SwingOriginX = s.X;
    s.SwingTime = wb_NowTime;
    // The rise is worked out from a fixed start, so rounding does not add up, unlike the swing
    // above, which rounds each step. Speed 7 makes 49 pixels per second.
    s.Y = s.RiseOriginY - JumpMoved(wb_NowTime - s.RiseTime, kJumpRiseSpeed);
    if (s.Y < -150) Recycle(i);
  }
  if (Countdown > 58) {
    // The first two seconds the figure rides the first trunk.
    Player.X = Player.OriginX = Stones[0].X + 84 - kJumpHalf;
    Player.OriginTime = wb_NowTime;
  }
}

void TFlyStone::Paint(Twb_PlainPic& T, TPlayerJump& Player) {
  T.DrawRect(85, 44, Background, TRect{11, 40, 629, 469}, 1);
  // LogBreaking is shared by the stones, so once the time is up every active stone of the breaking
  // kind is drawn broken, for about half a second until the flag is cleared below.
  const bool broken = LogBreaking && TimePassed(BreakingTime, kJumpBreak);
  for (int i = 0; i < Active; ++i) {
    TFlyStoneRecord& s = Stones[static_cast<size_t>(i)];
    switch (s.Kind) {
      case 1: JumpClipped(T, Trunk, s.X + 74, s.Y + 4, TRect{0, 0, 168, 34}); break;
      case 2:
        if (TimePassed(s.FrameTime, kJumpSpin)) {
          s.Frame = s.Frame % 3 + 1;
          s.FrameTime = wb_NowTime;
        }
        JumpClipped(T, Rock1, s.X + 74, s.Y + 4, TRect{0, 94 * (s.Frame - 1), 188, 94 * s.Frame});
        break;
      case 3: JumpClipped(T, Rock2, s.X + 74, s.Y + 4, TRect{0, 0, 186, 83}); break;
      default:
        if (!broken) {
          JumpClipped(T, Trunk, s.X + 74, s.Y + 4, TRect{0, 34, 172, 68});
          break;
        }
        JumpClipped(T, Rock1, s.X + 74, s.Y + 4, kJumpBreaking);
        // The log gives way under the figure.
        Player.Y = Player.OriginY + JumpMoved(wb_NowTime - Player.OriginTime, 65);
        Player.Falling = true;
        break;
    }
  }
  if (broken && TimePassed(BreakingTime, kJumpBreakOver)) LogBreaking = false;
  // The countdown moves only here, so it advances only while the game is painted, and it stops
  // when the figure dies.
  if (Countdown >= 0 && !Player.Dead && TimePassed(CountdownTime, kJumpSecond)) {
    --Countdown;
    CountdownTime = wb_NowTime;
  }
  if ((Countdown <= 0 || Player.Dead) && wb_Chinese) {
    if (Player.Dead) wb_Chinese->DrawLargeTextToPic(364, 244, 0, T, "Loser!", 20, 300, 31, 0xF800, 0);
    else wb_Chinese->DrawLargeTextToPic(359, 244, 0, T, "Winner!", 20, 300, 31, 0xF800, 0);
  }
}

// ---- the figure ----

TPlayerJump::TPlayerJump(const TFlyStone& Stones) {
  Twb_MrgFile archive("pic\\OzmGame.mrg");
  skillgame::LoadSprite(archive, "Jump01", Sheet);
  X = OriginX = Stones.Stones[0].SwingOriginX + 84;
  // 75 is the distance from the figure's top to the stone it stands on, the same as in the landing
  // step of Run.
  Y = OriginY = 463 - 75;
  OriginTime = FrameTime = wb_NowTime;
}

// Walking and falling set the position to origin plus speed times elapsed time. A change made to X
// alone is therefore overwritten by the next such step unless a new origin is taken first.
void TPlayerJump::NewOrigin() {
  OriginX = X;
  OriginY = Y;
  OriginTime = wb_NowTime;
}

void TPlayerJump::Run(int32_t MouseX, TFlyStone& Stones) {
  MouseX = std::clamp(MouseX, 40, 620);
  // The signed distance from the figure's middle to the pointer; its sign gives the walking
  // direction, and Paint picks the picture from it.
  Aim = MouseX - X - kJumpHalf;
  // Pending lets the sound and the result happen once. A death found at the end of one Run is
  // reported at the start of the next.
  if (!Dead && Stones.Countdown < 1 && Pending) {
    PlaySoundEffect("sg17", true);
    wb_SmallGameResult = 1;
    Pending = false;
    EndTime = wb_NowTime;
  } else if (Dead && Pending) {
    PlaySoundEffect("sg01", true);
    wb_SmallGameResult = 0;
    Pending = false;
    EndTime = wb_NowTime;
  }
  if (Dead || Stones.Countdown < 1) {
    // Ended keeps EndSmallGame from being called again on later Ticks.
    if (!Ended && TimePassed(EndTime, kJumpEnd)) {
      Ended = true;
      if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
    }
    return;
  }
  const uint32_t t = wb_NowTime - OriginTime;
  const int32_t side = Aim > 0 ? 1 : Aim < 0 ? -1 : 0;
  if (Falling) {
    X = OriginX + side * JumpMoved(t, kJumpWalkSpeed + 3);
    // The fall speeds up per Run, not per millisecond. Starting from 4, the first step uses speed
    // 51, which over 16 ms gives 6 pixels.
    FallAcceleration += 2;
    Y = OriginY + JumpMoved(t, kJumpWalkSpeed + FallAcceleration);
  } else {
    if (Stones.Countdown <= 59) {
      X = OriginX + side * JumpMoved(t, kJumpWalkSpeed);
      // Not past the pointer.
      if ((side > 0 && X + kJumpHalf > MouseX) || (side < 0 && X + kJumpHalf < MouseX)) X = MouseX - kJumpHalf;
    }
    // Sinks the figure one pixel; a stone under its feet sets Y again below.
    ++Y;
    FallAcceleration = 4;
  }
  bool carried = false, pushRight = false, pushLeft = false;
  for (int i = 0; i < Stones.Active; ++i) {
    const TFlyStoneRecord& s = Stones.Stones[static_cast<size_t>(i)];
    const TFlyStone::TKind k = TFlyStone::kKinds[s.Kind];
    Stones.StoneWidth = k.Width;
    const int32_t left = s.X, top = s.Y - 5, right = s.X + k.Width, bottom = s.Y + k.Height;
    auto inStone = [&](int32_t px, int32_t py) { return JumpInside(left, top, right, bottom, px, py); };
    // The two points are the feet, and one of them on a stone is enough. The stone's box starts 5
    // pixels above its picture, so feet just over it still land.
    if (inStone(X + 23, Y + 72) || inStone(X + 56, Y + 72)) {
      carried = true;
      // A stone carries the figure in height only; its swing does not move X here. Depth lets the
      // figure stand lower on some kinds.
      Y = s.Y - 75 + k.Depth;
      Falling = false;
      if (s.Kind == 4) {
        // The time is taken only on first contact, or standing on the log would keep putting off
        // its break. Landing on another kind cancels the break.
        if (!Stones.LogBreaking) Stones.BreakingTime = wb_NowTime;
        Stones.LogBreaking = true;
      } else {
        Stones.LogBreaking = false;
        // Rocks cost 5 health, at most once in 1,500 ms.
        if ((s.Kind == 2 || s.Kind == 3) && TimePassed(DamageTime, kJumpDamage)) {
          DamageTime = wb_NowTime;
          Health -= 5;
          if (s.Kind == 2) X = right;
        }
        // With one foot at the leading edge of a stone, the figure is thrown up and forward in the
        // direction of the swing.
        if (s.SwingTarget == s.RightEnd && JumpInside(right - 5, top, right + 1, bottom, X + 23, Y + 72)) {
          Y -= 15;
          X += 30;
        } else if (s.SwingTarget == s.LeftEnd && JumpInside(left, top, left + 6, bottom, X + 56, Y + 72)) {
          Y -= 15;
          X -= 30;
        }
      }
    }
    // The body is tested only when the figure is not falling. Touches on both sides cancel out,
    // since the two pushes are equal.
    if (Falling) continue;
    if (inStone(X + 20, Y + 42) || inStone(X + 30, Y + 24)) pushRight = true;
    else if (inStone(X + 58, Y + 42) || inStone(X + 50, Y + 24)) pushLeft = true;
  }
  if (pushRight) X += 5;
  if (pushLeft) X -= 5;
  if (!carried) {
    // Taken on every Run without support, so the elapsed time of a fall covers just the last step
    // and the growing speed applies to that step alone.
    NewOrigin();
    Falling = true;
    if (Y > 399 && Y <= 450) PlaySoundEffect("sg09", true);
  }
  // A click made in mid-air stays pending until the figure stands on a stone. If both buttons were
  // pressed, the right jump wins.
  if (!Falling && (LeftJump || RightJump)) {
    Y -= 50;
    X += RightJump ? 65 : -65;
    LeftJump = RightJump = false;
    Stones.LogBreaking = false;
  }
  for (size_t i = 0; i < kSpikeX.size(); ++i) {
    const int32_t sy = i % 2 == 0 ? 49 : 74;
    // Spikes share DamageTime with the rocks, so damage from either one holds off the other, and
    // touching two spikes in one pass costs a single point.
    if (JumpInside(X, Y + 5, X + 44, Y + 85, kSpikeX[i], sy) && TimePassed(DamageTime, kJumpDamage)) {
      DamageTime = wb_NowTime;
      Health -= 1;
    }
  }
  // Health 0 is still alive; only a value below it kills, as does leaving the playfield at the top
  // or bottom.
  if (Health < 0 || Y < -5 || Y > 480) {
    Dead = true;
    EndTime = wb_NowTime;
  }
}

void TPlayerJump::Paint(Twb_PlainPic& T, const TFlyStone& Stones) {
  if (!Dead) {
    if (TimePassed(FrameTime, kJumpFrameStep)) {
      WalkFrame = WalkFrame % 6 + 1;
      IdleFrame = IdleFrame % 4 + 1;
      FrameTime = wb_NowTime;
    }
    const bool free = Stones.Countdown >= 1 && !LeftJump && !RightJump;
    TRect part;
    if (Aim >= 6 && free) {
      // Turning needs a new origin because Run multiplies the whole elapsed time by the direction:
      // after one second of walking, 315 pixels to the right would otherwise flip to 315 to the
      // left.
      if (!FacingRight) NewOrigin();
      FacingRight = true;
      FacingLeft = false;
      part = TRect{72 * (WalkFrame - 1), 0, 72 * WalkFrame, 84};
    } else if (Aim <= -6 && free) {
      if (!FacingLeft) NewOrigin();
      FacingLeft = true;
      FacingRight = false;
      part = TRect{72 * (WalkFrame - 1), 84, 72 * WalkFrame, 168};
    } else {
      if (Aim >= -5 && Aim <= 5) {
        FacingLeft = FacingRight = false;
        // Near the pointer the origin is renewed on every paint, so idle time does not build up
        // into a leap when the pointer moves away.
        NewOrigin();
      }
      if (LeftJump) part = TRect{360, 168, 432, 252};
      else if (RightJump) part = TRect{288, 168, 360, 252};
      else part = TRect{72 * (IdleFrame - 1), 168, 72 * IdleFrame, 252};
    }
    JumpClipped(T, Sheet, X + 74, Y + 4, part);
  }
  // The border and top bar come after the figure, so they cover it where they overlap.
  ozmgame::DrawBorderStrips(T, Stones.Background);
  JumpClipped(T, Stones.TopBar, 85, 14, TRect{0, 0, 617, 74});
  if (Stones.Countdown < 61) Stones.Number.DrawOn(T, Stones.Countdown);
}

void TPlayerJump::DrawOnSurface(TDirectDrawSurface& Surface) const {
  if (Dead) return;
  // The bar is one pixel wide per health point: first drawn full in red, then the lost points are
  // painted over from the right end of what is kept.
  Surface.FillRect(TRect{X + 95, Y - 4, X + 95 + kFullHealth, Y - 1}, 0xF800);
  const int32_t kept = std::clamp(Health, 0, kFullHealth);
  if (kept < kFullHealth) Surface.FillRect(TRect{X + 95 + kept, Y - 4, X + 95 + kFullHealth, Y - 1}, kJumpLost);
}

// ---- the game ----

TJumpStones::TJumpStones(const uint32_t* Seed) : FRandom(Seed ? *Seed : wb_NowTime), FStones(FRandom), FPlayer(FStones) {}

void TJumpStones::Tick(int32_t MouseX, int32_t) {
  FStones.Run(FPlayer);
  // The figure works in game coordinates, so the playfield's left offset of 74 is taken off the
  // pointer.
  FPlayer.Run(MouseX - 74, FStones);
}

void TJumpStones::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic);
}

void TJumpStones::Paint(Twb_PlainPic& T) {
  // The stones go first because their painting can still drop the figure with a broken log, and
  // the figure must be drawn over them at its final place.
  FStones.Paint(T, FPlayer);
  FPlayer.Paint(T, FStones);
}

void TJumpStones::DrawOnSurface(TDirectDrawSurface& Surface) { FPlayer.DrawOnSurface(Surface); }

// Only records the wish to jump; Run carries it out and clears it.
void TJumpStones::MouseDown(int32_t Button, int32_t, int32_t, int32_t) {
  if (Button == 0) FPlayer.LeftJump = true;
  else if (Button == 1) FPlayer.RightJump = true;
}
