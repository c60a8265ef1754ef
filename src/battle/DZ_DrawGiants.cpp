// The giant monsters of the battle field (NPCs 50001-50005), drawn from big picture
// sheets a piece at a time, and their fire, smoke and breaking wood. A defeated
// monster fades out; the effects run on the counters of their sheets (0: idle) and
// start on frame 3 of the monster.
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/MyImage.h"

namespace {

constexpr int kWoodSlot = 31, kSmokeSlot = 32, kFireSlot = 33;
constexpr int32_t kTrigger = 3;

// The piece frame of a monster (or a Taco piece) by action state S and tick T.
int32_t PieceFrame(int32_t Npc, int32_t Piece, int32_t S, int32_t T) {
  const bool idle = S == 0 || S == 1, acting = S >= 2 && S <= 6;
  if (!idle && !acting) return T % 2;
  if (Npc == 50003) return idle ? (T % 9) / 3 : (T / 2) % 4 + 3;
  if (idle) return ((T % 8) / 4) % 2;
  if (Npc == 50001) return (T / 2) % 5 + 2;
  if (Piece == 0 || Piece == 1) return (T / 2) % 3 + 1;
  if (Piece == 3 || Piece == 5 || Piece == 8) return (T / 2) % 3 + 2;
  return (T / 2) % 4;
}

// The sheet, its cell and the cell's corner from the anchor.
struct TPiece {
  TFigurePic Sheet;
  int32_t Width, Height, Dx, Dy;
};

TPiece PieceOf(int32_t Npc, int32_t Piece) {
  if (Npc == 50001) return {TFigurePic::Dinosaur, 656, 946, -117, -900};
  if (Npc == 50003) return {TFigurePic::Lizard, 1570, 895, -740, -750};
  if (Piece == 0) return {TFigurePic::Taco, 269, 384, -100, -70};
  if (Piece == 1) return {TFigurePic::Taco1, 288, 426, -100, -415};
  if (Piece == 3 || Piece == 5 || Piece == 8) return {TFigurePic::Taco3, 639, 625, -350, -293};
  return {TFigurePic::Taco2, 505, 709, -100, -680};
}

}  // namespace

void TDZ::DrawGiantFigure(int32_t Index, int32_t Y, int32_t X) {
  TDZ_Fight& F = *wb_DZ_Fight;
  const Human& u = F.FUnits[Index];
  const int32_t npc = u.CharId;
  // Only 50001 to 50003 have sheets; the giants are NPCs, kept in the NPC list.
  const int32_t piece = Index - F.FPlayerCount;
  if (npc < 50001 || npc > 50003 || piece < 0 || piece >= TDZ_Fight::kUnits) return;
  Human& source = F.FNpcs[piece];
  const int32_t m = PieceFrame(npc, piece, u.Action, u.AnimTicks);
  if (source.PieceFrame != m) F.FPictureChanged = 1;
  source.PieceFrame = static_cast<uint8_t>(m);
  if (npc == 50002 && piece == 0) {
    F.FTacoFrame = static_cast<uint8_t>(m);
    F.FTacoX = X;
    F.FTacoY = Y;
  }
  if (npc == 50001) {
    DrawSmoke(false, m, Y - 561, X + 319);
    DrawFire(m, X + 456, Y - 384);
  } else if (npc == 50003) {
    DrawSmoke(false, m, Y - 597, X + 169);
  }
  const TPiece p = PieceOf(npc, piece);
  TFigureCell cell{p.Sheet, m, 0, p.Width, p.Height, X + p.Dx, Y + p.Dy, TFigureCell::kAlpha, u.FadeLevel};
  if (u.Down != 0) {
    if (source.FadeLevel > 5) source.FadeLevel = static_cast<uint8_t>(source.FadeLevel - 5);
  } else {
    cell.Blend = UnitTint(0, Index);
  }
  Canvas().DrawCell(cell);
  if (npc == 50001) DrawWoodBreak(m, X + 150, Y - 814);
  else if (npc == 50003) DrawWoodBreak(m, X, Y - 850);
}

namespace {

// The counter of an effect's sheet, started by the trigger frame while it is idle (and,
// unless it is the wood itself, while the wood is idle); null while it does not run.
uint16_t* RunningCounter(const TDZ& Scene, int Slot, int32_t Trigger) {
  TMyImage* sheet = Scene.Picture(Slot);
  const TMyImage* wood = Scene.Picture(kWoodSlot);
  if (!sheet) return nullptr;
  uint16_t& n = sheet->FAnimCounter;
  const bool woodIdle = Slot == kWoodSlot || !(wood && wood->FAnimCounter != 0);
  if (Trigger == kTrigger && n == 0 && woodIdle) n = 1;
  return n != 0 ? &n : nullptr;
}

}  // namespace

void TDZ::DrawFire(int32_t Trigger, int32_t X, int32_t Y) {
  uint16_t* counter = RunningCounter(*this, kFireSlot, Trigger);
  if (!counter) return;
  uint16_t& n = *counter;
  Canvas().DrawCell({TFigurePic::Fire, n % 10, 0, 280, 210, X, Y});
  ++n;
  if ((n / 2) % 10 > 8) n = 0;
}

void TDZ::DrawSmoke(bool Alpha, int32_t Trigger, int32_t Y, int32_t X) {
  uint16_t* counter = RunningCounter(*this, kSmokeSlot, Trigger);
  if (!counter) return;
  uint16_t& n = *counter;
  TFigureCell cell{TFigurePic::Smoke, (n / 2) % 7, 0, 568, 516, X, Y};
  if (Alpha) {
    cell.Blend = TFigureCell::kAlpha;
    cell.Level = 200;
  }
  Canvas().DrawCell(cell);
  ++n;
  if ((n / 2) % 7 > 5) n = 0;
}

void TDZ::DrawWoodBreak(int32_t Trigger, int32_t X, int32_t Y) {
  TDZ_Fight* fight = wb_DZ_Fight;
  uint16_t* counter = fight ? RunningCounter(*this, kWoodSlot, Trigger) : nullptr;
  if (!counter) return;
  uint16_t& n = *counter;
  fight->FWoodRunning = 1;
  Canvas().DrawCell({TFigurePic::Wood, (n / 2) % 8, 0, 980, 730, X, Y, TFigureCell::kKeyed});
  ++n;
  if ((n / 2) % 8 == 7) {
    n = 0;
    fight->FWoodRunning = 0;
  }
}

void TDZ::DrawTacoEffects() {
  Trace("DrawTacoEffects");
  TDZ_Fight* fight = wb_DZ_Fight;
  if (!fight || fight->FBattleKind != 8) return;
  const Human& first = fight->FNpcs[0];
  if (first.Used == 0 || first.CharId != 50002 || first.Down != 0) return;
  DrawSmoke(true, fight->FTacoFrame, fight->FTacoY - 53, fight->FTacoX - 397);
  DrawWoodBreak(fight->FTacoFrame, fight->FTacoX - 500, fight->FTacoY - 350);
}
