/*
 * Runs the creature-catching round: Run moves the current wave and acts on presses and drops,
 * while Paint draws and also keeps the countdown, the walk frames and the start of the next wave,
 * so the round needs both in every frame. The mouse handlers only store a press or release point,
 * which the next Run uses once and clears. A creature leaves a lair and runs until it arrives in
 * the next one or is dropped into the cauldron. Both raise FFinished, and when that reaches
 * FWaveSize, Paint starts a new wave. All random draws share one generator, so their order decides
 * what a given seed produces.
 */
#include "features/minigames/Poison.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/sound/SoundForm.h"
#include "engine/util/FrameClock.h"
#include "features/minigames/SkillGameKit.h"
#include "scene/SceneCtrl.h"

namespace {

constexpr uint32_t kPoisonSecond = 1'000, kPoisonEnd = 3'000, kPoisonWalk = 150, kPoisonStep = 60, kPoisonRest = 250;
constexpr int32_t kPoisonOX = 46, kPoisonOY = 30, kPoisonCellW = 92, kPoisonCellH = 60;
// Speed times 0.007 is pixels per millisecond: 40 gives 0.28, so 100 ms cover 28 pixels.
constexpr int32_t kPoisonSpeeds[5] = {40, 38, 40, 42, 44};
// The grab box's offset from the creature's top-left, by creature.
constexpr TPoint kPoisonGrabAt[5] = {{6, 6}, {17, 16}, {24, 19}, {17, 21}, {13, 24}};
// The left-facing row of each creature in "Poison01"; the right-facing row follows.
constexpr int32_t kPoisonRow[5] = {120, 0, 360, 240, 480};
struct TPoisonLair {
  int32_t X, Y;
  std::array<bool, 6> Next;  // indexed by lair 1..5
};
// The links run both ways, and each lair has at least two, so the draw in NewDestination ends.
// IsPauseLine has a case for each direction of each link; a link added here without its two cases
// there would be run without a stop.
constexpr TPoisonLair kPoisonLairs[6] = {{0, 0, {}},
                                         {103, 155, {false, false, true, true, false, false}},
                                         {508, 23, {false, true, false, true, false, false}},
                                         {293, 225, {false, true, true, false, true, true}},
                                         {132, 405, {false, false, false, true, false, true}},
                                         {580, 317, {false, false, false, true, true, false}}};


// A coordinate has come to its target in the way it runs (standing still counts).
bool PoisonReached(int32_t V, int32_t Target, int32_t D) { return D == 0 || (D > 0 && V >= Target) || (D < 0 && V <= Target); }

// One run step along the straight line to the target: the move on an axis of
// difference D when the line of length L was covered U pixels of.
int32_t PoisonStep(int32_t D, double U, double L) {
  // The share of the line that was covered, applied to one axis and cut to whole pixels: D = -30,
  // L = 50, U = 10 gives 6, returned as -6. The test on L keeps a zero-length line from dividing
  // by zero.
  if (D == 0 || L <= 0) return 0;
  const auto s = static_cast<int32_t>(std::abs(static_cast<double>(D) * U) / L);
  return D > 0 ? s : -s;
}


}  // namespace

int32_t TPoison::LairX(int32_t Lair) { return Lair >= 1 && Lair <= 5 ? kPoisonLairs[Lair].X : 0; }
int32_t TPoison::LairY(int32_t Lair) { return Lair >= 1 && Lair <= 5 ? kPoisonLairs[Lair].Y : 0; }

TPoint TPoison::CreatureBox(int32_t Kind) {
  static constexpr TPoint kBoxes[5] = {{55, 35}, {54, 31}, {34, 29}, {57, 24}, {58, 19}};
  return Kind >= 1 && Kind <= 5 ? kBoxes[Kind - 1] : TPoint{0, 0};
}

int32_t TPoison::WantedKindAt(int32_t Index) {
  // The draw covers one index past the text; that one reads as kind 0.
  if (Index < 0 || Index >= 25) return 0;
  return kWantedText[Index] - '0';
}

TPoison::TPoison(uint32_t Game, const uint32_t* Seed) : FGame(Game), FRandom(Seed ? *Seed : wb_NowTime) {
  skillgame::LoadJpeg("pic\\OzmGB.mrg", "PoisonBG", 640, 480, FBackground);
  FNumber.X = 84;
  FNumber.Y = 14;
  Twb_MrgFile archive("pic\\OzmGame.mrg");
  skillgame::LoadSprite(archive, "Poison01", FCreaturePic);
  skillgame::LoadSprite(archive, "Poison02", FLairPic);
  skillgame::LoadSprite(archive, "Poison03", FPotPic);
  skillgame::LoadSprite(archive, "Poison04", FHandPic);
  skillgame::LoadSprite(archive, "UDframe", FUDFrame);
  skillgame::LoadSprite(archive, "LRframe", FLRFrame);
  for (int k = 0; k < kCreatures; ++k) {
    TPoisonCreature& c = FCreatures[static_cast<size_t>(k)];
    int32_t lair = 0;
    // Drawing 0 again leaves lairs 1 to 5 equally likely.
    do lair = Random(6);
    while (lair == 0);
    // Placing comes first because NewDestination starts from the Lair it sets.
    PlaceInLair(c, lair);
    NewDestination(k);
    c.Kind = k + 1;
    c.Speed = kPoisonSpeeds[k];
    c.PauseTime = c.RunTime = c.HopTime = wb_NowTime;
  }
  NewWave();
  // FWanted is still 0 at this point and the draw refuses the current kind, so the first wanted
  // kind is never 0.
  NewWantedKind();
  FShadow.Set(0);
  FWalkTime = FSecondTime = FPotTime = FHandTime = wb_NowTime;
}

// Puts the anchor exactly on the lair and hides the creature: lair 1 at (103, 155) gives X = 57, Y
// = 125. A hidden creature is skipped by MoveCreature until a new wave shows it again.
void TPoison::PlaceInLair(TPoisonCreature& C, int32_t Lair) {
  C.Lair = Lair;
  C.X = C.StartX = LairX(Lair) - kPoisonOX;
  C.Y = C.StartY = C.HopY = LairY(Lair) - kPoisonOY;
  C.Hidden = true;
}

// Ends a run without points. The creature is hidden afterwards, so it cannot be counted twice in
// one wave.
void TPoison::Arrive(TPoisonCreature& C) {
  PlaceInLair(C, C.NextLair);
  C.RunTime = wb_NowTime;
  ++FFinished;
}

// Picks one to four different creatures. A repeated draw is passed over without raising n, and as
// the size stays below five the loop can always finish.
void TPoison::NewWave() {
  do FWaveSize = Random(5);
  while (FWaveSize == 0);
  FMembers.fill(false);
  for (int n = 0; n < FWaveSize;) {
    const int k = Random(5);
    if (FMembers[static_cast<size_t>(k)]) continue;
    FMembers[static_cast<size_t>(k)] = true;
    FCreatures[static_cast<size_t>(k)].Hidden = false;
    FCreatures[static_cast<size_t>(k)].RunTime = wb_NowTime;
    ++n;
  }
}

// Draws until the kind differs from the current one, so the board changes after each score.
void TPoison::NewWantedKind() {
  int32_t kind = FWanted;
  do kind = DrawWantedKind();
  while (kind == FWanted);
  FWanted = kind;
}

void TPoison::NewDestination(int K) {
  TPoisonCreature& c = FCreatures[static_cast<size_t>(K)];
  // A lair outside 1 to 5 is treated as lair 3, which keeps the table index valid.
  const int32_t from = c.Lair >= 1 && c.Lair <= 5 ? c.Lair : 3;
  int32_t next = 0;
  do next = 1 + Random(5);
  while (!kPoisonLairs[from].Next[static_cast<size_t>(next)]);
  c.NextLair = next;
  c.TargetX = LairX(next);
  c.TargetY = LairY(next);
  // Facing follows the lair positions: 1 and 4 lie left of all their neighbours, and from 3 only 2
  // and 5 lie to the right.
  const bool right = from == 1 || from == 4 || (from == 3 && (next == 2 || next == 5));
  c.FacesRight = right;
  c.FacesLeft = !right;
}

// Tells whether the anchor has passed the stopping line of a run; the key is from times 10 plus
// to, so 1 to 2 is 12 and stops beyond x = 300. It stays true for the rest of the way, so the
// caller has to remember that the stop was made.
bool TPoison::IsPauseLine(int32_t X, int32_t Y, int32_t Lair, int32_t NextLair) {
  const int32_t ax = X + kPoisonOX, ay = Y + kPoisonOY;
  switch (Lair * 10 + NextLair) {
    case 12: return ax > 300;
    case 21: return ax < 300;
    case 13: return ax > 208 || ay > 185;
    case 31: return ax < 208 || ay < 185;
    case 32: return ax > 387 || ay < 161;
    case 23: return ax < 387 || ay > 161;
    case 34: return ax < 208 || ay > 328;
    case 43: return ax > 208 || ay < 328;
    case 35: return ax > 448 || ay > 298;
    case 53: return ax < 448 || ay < 298;
    case 45: return ax > 350;
    case 54: return ax < 350;
    default: return false;
  }
}

bool TPoison::GrabCreature(int K) {
  const TPoisonCreature& c = FCreatures[static_cast<size_t>(K)];
  const TPoint size = CreatureBox(c.Kind), at = kPoisonGrabAt[K];
  // The hopper is grabbed where it is drawn, at HopY and not at its ground line Y. Creature 1 at
  // (100, 200) gets a box from (117, 216) to (171, 247).
  const int32_t left = c.X + at.X, top = (K == 0 ? c.HopY : c.Y) + at.Y;
  return TRect{left, top, left + size.X, top + size.Y}.Contains(FPressX, FPressY);
}

// Empties the hand whether or not the drop scores; a score needs both the cauldron and the wanted
// kind.
bool TPoison::DropInPot(int K) {
  const bool scores = kCauldron.Contains(FReleaseX, FReleaseY) && K == FWanted;
  if (scores) PlaySoundEffect("sg08", true);
  // 7 is no creature index, so it never equals FWanted and Paint stops stirring the pot.
  FHandCreature = 7;
  FHandState = 1;
  FCarrying = false;
  return scores;
}

// Advances one creature by a frame, in the order grab, drop, rest, run. A press and a release that
// both came since the last Run are therefore handled in a single call. The hopper, creature 0,
// steps on from its present place, while the others are placed anew on the line from StartX,
// StartY by the time since RunTime.
void TPoison::MoveCreature(int K) {
  TPoisonCreature& c = FCreatures[static_cast<size_t>(K)];
  if (c.Hidden || c.Potted) return;
  // (0, 0) stands for no press in this frame. FGrabbed lets one press take only one creature, the
  // lowest index when boxes overlap.
  if ((FPressX != 0 || FPressY != 0) && !c.Held && !FGrabbed && GrabCreature(K)) {
    c.Held = FGrabbed = FCarrying = true;
    FHandCreature = K;
    FHandState = 3;
    PlaySoundEffect("sg06", true);
  }
  if (FReleaseX != 0 && FReleaseY != 0 && c.Held) {
    c.Held = false;
    if (DropInPot(K)) {
      c.Potted = true;
      PlaceInLair(c, c.NextLair);
      FPoints += K + 1;
      // The shadow has to follow each change of FPoints, since ResultAgrees checks the final
      // result against it.
      FShadow.Set(FPoints);
      ++FFinished;
      NewWantedKind();
      return;
    }
    // It runs a short way up from where it was let go, then into its next lair.
    const TPoint size = CreatureBox(c.Kind);
    // The creature is centred on the release point. Its new target lies 25 left to 24 right of
    // that point and 20 to 119 above it; NextLair stays as it was, so Arrive still takes it there.
    c.X = c.StartX = FReleaseX - size.X / 2;
    c.Y = c.StartY = c.HopY = FReleaseY - size.Y / 2;
    c.TargetX = FReleaseX + Random(50) - 25;
    c.TargetY = FReleaseY - Random(100) - 20;
    c.RunTime = wb_NowTime;
  }
  if (c.Held) return;
  if (K == 0 && c.Pausing) {
    if (!TimePassed(c.PauseTime, kPoisonRest)) return;
    c.Pausing = false;
    c.HopTime = wb_NowTime;
  }
  // Creatures 1 and 2 stop once per run. Pausing stays true after the rest is over, which keeps
  // the line from stopping them again; the next wave clears it.
  if ((K == 1 || K == 2) && !c.Pausing && IsPauseLine(c.X, c.Y, c.Lair, c.NextLair)) {
    c.Pausing = true;
    c.PauseTime = wb_NowTime;
  }
  if ((K == 1 || K == 2) && c.Pausing && wb_NowTime - c.PauseTime < (K == 1 ? 300u : 150u)) {
    // The start point and time move along during the rest, so the run goes on from here without
    // jumping ahead by the time spent waiting.
    c.StartX = c.X;
    c.StartY = c.Y;
    c.RunTime = wb_NowTime;
    return;
  }
  const double u = static_cast<double>(wb_NowTime - c.RunTime) * c.Speed * 0.007;
  if (K == 0) {
    c.DX = c.TargetX - c.X - kPoisonOX;
    c.DY = c.TargetY - c.Y - kPoisonOY;
    const double l = std::sqrt(static_cast<double>(c.DX) * c.DX + static_cast<double>(c.DY) * c.DY);
    const int32_t v = PoisonStep(c.DY, u, l);
    c.X += PoisonStep(c.DX, u, l);
    c.Y += v;
    if (c.DY == 0) {
      c.HopY = c.Y;
    } else {
      // HopY is the drawn height above the ground line Y. It climbs until it is more than 35
      // pixels above, then falls until it meets Y, where the hopper rests before the next hop.
      const int32_t h = static_cast<int32_t>(static_cast<double>(wb_NowTime - c.RunTime) * FHopSpeed * 0.007);
      if (c.Rising) {
        c.HopY -= h + std::abs(v);
        if (c.Y - c.HopY > 35) c.Rising = false, c.Falling = true;
      } else if (c.Falling) {
        c.HopY += h + std::abs(v);
        if (c.HopY > c.Y) {
          c.HopY = c.Y;
          c.Falling = false;
          c.Rising = c.Pausing = true;
          c.PauseTime = wb_NowTime;
        }
      }
    }
  } else {
    c.DX = c.TargetX - c.StartX - kPoisonOX;
    c.DY = c.TargetY - c.StartY - kPoisonOY;
    const double l = std::sqrt(static_cast<double>(c.DX) * c.DX + static_cast<double>(c.DY) * c.DY);
    c.X = c.StartX + PoisonStep(c.DX, u, l);
    c.Y = c.StartY + PoisonStep(c.DY, u, l);
    c.HopY = c.Y;
  }
  // One axis at its target is enough, because whole-pixel steps need not bring both home in the
  // same frame.
  if (PoisonReached(c.X + kPoisonOX, c.TargetX, c.DX) || PoisonReached(c.Y + kPoisonOY, c.TargetY, c.DY)) Arrive(c);
}

void TPoison::Run(int32_t MouseX, int32_t MouseY) {
  FMouseX = MouseX;
  FMouseY = MouseY;
  if (FCountdown <= 0) {
    // Paint set FEndTime when the count reached 0. FEnded makes sure the game is ended only once
    // after the closing wait.
    if (!FEnded && TimePassed(FEndTime, kPoisonEnd)) {
      FEnded = true;
      if (wb_SceneCtrl) wb_SceneCtrl->EndSmallGame();
    }
    return;
  }
  for (int k = 0; k < kCreatures; ++k) {
    if (!FMembers[static_cast<size_t>(k)]) continue;
    MoveCreature(k);
    const TPoisonCreature& c = FCreatures[static_cast<size_t>(k)];
    if (c.Hidden) continue;
    if (k == 0 && FCountdown % 4 == 0) PlaySoundEffect("sg14", true);
    if ((k == 1 || k == 2) && !c.Pausing) PlaySoundEffect("sg20", true);
    if (k == 3 && FCountdown % 6 == 0 && FCountdown != 60) PlaySoundEffect("sg15", true);
    if (k == 4 && FCountdown % 7 == 0 && FCountdown != 60) PlaySoundEffect("sg10", true);
  }
  // A press that caught nothing plays the grasping hand once; clearing FButtonDown keeps it from
  // starting again while the button is held.
  if (FButtonDown && !FCarrying) {
    FHandState = 2;
    FButtonDown = false;
  } else if (FCarrying) {
    FHandState = 3;
  }
  // Cleared only after the loop, so every member of the wave has seen the same press and release.
  FPressX = FPressY = FReleaseX = FReleaseY = 0;
  FGrabbed = false;
}

void TPoison::PaintCreature(Twb_PlainPic& T, int K) {
  TPoisonCreature& c = FCreatures[static_cast<size_t>(K)];
  // Each creature has two rows of 60 pixels, so its right-facing row starts 60 below the
  // left-facing one.
  const int32_t row = kPoisonRow[K] + (c.FacesRight ? kPoisonCellH : 0);
  if (K != 0) {
    ozmgame::DrawClipped(T, FCreaturePic, c.X + 74, c.Y + 4,
                  TRect{kPoisonCellW * (FWalkFrame - 1), row, kPoisonCellW * FWalkFrame, row + kPoisonCellH});
    return;
  }
  // The hopper's column shows its phase: resting 0, the first 100 ms of a hop 92, later 184,
  // falling 276.
  int32_t column = c.Pausing ? 0 : wb_NowTime - c.HopTime <= 100 ? 92 : 184;
  if (c.Falling) column = 276;
  ozmgame::DrawClipped(T, FCreaturePic, c.X + 74, c.HopY + 4, TRect{column, row, column + kPoisonCellW, row + kPoisonCellH});
  c.RunTime = wb_NowTime;  // the hopper steps from where it is, one frame at a time
}

void TPoison::Paint(Twb_PlainPic& T, int32_t MouseX, int32_t MouseY) {
  T.DrawRect(74, 4, FBackground, TRect{0, 0, 640, 480}, 0);
  FNumber.DrawOn(T, FCountdown);
  T.DrawRect(411, 389, FPotPic, TRect{525, 0, 605, 80}, 1);
  const int32_t wantedRow = kPoisonRow[FWanted >= 0 && FWanted < 5 ? FWanted : 0];
  T.DrawRect(409, 394, FCreaturePic, TRect{0, wantedRow, kPoisonCellW, wantedRow + kPoisonCellH}, 1);
  if (TimePassed(FSecondTime, kPoisonSecond) && FCountdown > 0) {
    FSecondTime = wb_NowTime;
    // The moment of the last second starts the closing wait in Run.
    if (--FCountdown == 0) FEndTime = wb_NowTime;
  }
  if (TimePassed(FWalkTime, kPoisonWalk)) {
    FWalkFrame = FWalkFrame % 4 + 1;
    FWalkTime = wb_NowTime;
  }
  if (FCountdown > 0)
    for (int k = 0; k < kCreatures; ++k) {
      const TPoisonCreature& c = FCreatures[static_cast<size_t>(k)];
      if (!c.Hidden && !c.Potted && !c.Held) PaintCreature(T, k);
    }
  // Arrivals and scored drops both count here. The new members start from the lair they last
  // reached, with every flag of the earlier run cleared, above all Pausing and Potted.
  if (FFinished >= FWaveSize) {
    FFinished = 0;
    NewWave();
    for (int k = 0; k < kCreatures; ++k) {
      if (!FMembers[static_cast<size_t>(k)]) continue;
      TPoisonCreature& c = FCreatures[static_cast<size_t>(k)];
      NewDestination(k);
      c.Rising = true;
      c.Potted = c.Falling = c.Pausing = c.Held = c.Hidden = false;
      c.PauseTime = c.RunTime = c.HopTime = wb_NowTime;
    }
  }
  T.DrawRect(309, 374, FPotPic, TRect{0, 0, 105, 94}, 1);
  if (FHandCreature == FWanted && kCauldron.Contains(MouseX, MouseY)) {
    if (TimePassed(FPotTime, kPoisonStep)) {
      FPotFrame = (FPotFrame + 1) % 5;
      FPotTime = wb_NowTime;
    }
    T.DrawRect(309, 374, FPotPic, TRect{105 * FPotFrame, 0, 105 * FPotFrame + 105, 94}, 1);
  }
  static constexpr TPoint kCoverAt[5] = {{114, 69}, {210, 62}, {438, 15}, {100, 221}, {476, 221}};
  // Drawn after the creatures, so the lair pictures cover them as they come out or go in.
  for (int i = 0; i < 5; ++i) T.DrawRect(kCoverAt[i].X, kCoverAt[i].Y, FLairPic, TRect{227 * i, 0, 227 * i + 227, 252}, 1);
  ozmgame::DrawText(T, 494, 424, "获得" + std::to_string(FPoints) + " 点", 0xFFFF);
  if (FCountdown < 1) {
    ozmgame::DrawLargeText(T, 344, 204, "Time is up!", 0xFFFF, 24, 300);
    // The result is in place well before Run ends the game, three seconds after the count reaches
    // 0.
    wb_SmallGameResult = FPoints;
    FReleaseX = FReleaseY = 0;
  }
  ozmgame::DrawFramePictures(T, FUDFrame, FLRFrame);
  // The hand, centred on the pointer.
  TRect hand{384, 0, 448, 64};
  if (FHandState == 2 || FHandState == 3) {
    // State 2 plays columns 0 to 256 and state 3 columns 192 to 320; column 384 is the resting
    // hand. At the end the state falls back to 1, and Run sets 3 again while something is carried.
    const int32_t last = FHandState == 2 ? 4 : 2, base = FHandState == 2 ? 0 : 192;
    if (TimePassed(FHandTime, kPoisonStep)) {
      FHandTime = wb_NowTime;
      if (++FHandFrame > last) {
        FHandFrame = 0;
        FHandState = 1;
      }
    }
    if (FHandState != 1) hand = TRect{64 * FHandFrame + base, 0, 64 * FHandFrame + base + 64, 64};
  }
  ozmgame::DrawClipped(T, FHandPic, MouseX + 74 - 25, MouseY + 4 - 25, hand);
}

void TPoison::Tick(int32_t MouseX, int32_t MouseY) { Run(MouseX - 74, MouseY - 4); }

void TPoison::Draw() {
  if (wb_ScreenPic) Paint(*wb_ScreenPic, FMouseX, FMouseY);
}

void TPoison::MouseDown(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0) return;
  FPressX = X - 74;
  FPressY = Y - 4;
  FButtonDown = true;
}

void TPoison::MouseUp(int32_t Button, int32_t, int32_t X, int32_t Y) {
  if (Button != 0) return;
  FReleaseX = X - 74;
  FReleaseY = Y - 4;
  FButtonDown = false;
}
