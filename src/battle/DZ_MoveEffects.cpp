// The battle view's clock: every frame (drawn or not) it plays one frame of the move
// effect of each unit whose action has reached its effect stage, of each flying
// projectile and of the caption effects queued on units, reports finished actions to
// the server, and steps the animation counters the other battle drawings read.
#include <algorithm>
#include <exception>
#include <string>
#include <type_traits>

#include "battle/BattleCommand.h"
#include "battle/BattleRoster.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/Ranges.h"
#include "battle/KFManager.h"
#include "battle/MoveTiming.h"
#include "platform/SysUtils.h"

using battle_npcs::kGuard;

namespace {

// PlayMoveEffects plays a unit's effect only while ActionStage equals this value. PlayUnitEffect
// raises the stage by one when the effect ends, so a finished unit stands at 3 and is passed over
// from then on.
constexpr uint8_t kEffectStage = 2;
constexpr int32_t kCommonEffect = 801001, kProjectileEffect = 801401;

// The screen point an effect aims at on a cell; false for a cell outside the grid.
bool CellPoint(TDZ_Fight& F, int32_t Row, int32_t Column, int32_t& X, int32_t& Y) {
  const CellRd* c = F.Cell(Row, Column);
  if (!c) return false;
  // The view offset is not added here, whereas PlayMoveEffects adds FViewX and FViewY to a unit's
  // own pixels. A cell at 100, 200 gives the point 145, 150.
  X = c->PixelX + 45;
  Y = c->PixelY - 50;
  return true;
}

// The effect a unit's action shows: the common effects for the classes 10 and 15,
// else (players only) by the weapon kind, else the art's own.
int32_t EffectOf(const TSC_KFManager& KF, const Human& U, bool Player) {
  // The art's class goes before the weapon: a player with art of class 15 and weapon kind 171 gets
  // kProjectileEffect, not kCommonEffect.
  const uint8_t cls = KF.GetArtClass(U.EffectId);
  if (cls == 10) return kCommonEffect;
  if (cls == 15) return kProjectileEffect;
  if (Player && U.WeaponKind >= 171 && U.WeaponKind <= 173) return kCommonEffect;
  if (Player && U.WeaponKind == 4) return kProjectileEffect;
  return U.EffectId;
}

int32_t ProjectileEffect(uint8_t Type) { return Type == 7 ? 407301 : Type == 8 ? 407201 : kProjectileEffect; }

// A kind without a flight effect yields 0, which PlayMoveEffects skips. The other results stay
// within 5..8, the range PlayUnitEffect takes for projectiles; kind 45026 gives type 7 and so
// effect 407301.
uint8_t ProjectileType(uint16_t Kind) {
  switch (Kind) {
    case 45025: return 6;
    case 45026: return 7;
    case 45027: return 8;
    case 45006: case 45007: case 45023: case 45024: return 5;
    default: return 0;
  }
}

// The buildings among the NPC units: their finished actions are not reported as an
// NPC's action.
bool IsBuilding(int32_t Npc) { return Within(Npc, 44003, 44007) || Within(Npc, 44009, 44999) || Within(Npc, 41391, 41399); }

// The caption's blinking colour (red, white, yellow, white) on the 300 ms counter.
int32_t CaptionColour(int32_t Cycle) {
  // Count300 runs from 0 to 5, so a full round is red, white, yellow, white, red, white before it
  // starts again at red. Cycle must not be negative.
  static constexpr int32_t kColours[4] = {63488, 65535, 65504, 65535};
  return kColours[Cycle % 4];
}

}  // namespace

// Draws one frame and does the closing work only when that frame ends the effect. Type 1 is a
// player unit, 2 an NPC unit and 5..8 a projectile; for these Index counts within its own array,
// and other types do nothing.
void TDZ::PlayUnitEffect(uint8_t Type, int32_t Index, int32_t X1, int32_t Y1, int32_t X2, int32_t Y2) {
  TDZ_Fight* f = wb_DZ_Fight;
  TSC_KFManager* kf = wb_KFManager;
  if (!f || !kf || Index < 0) return;
  // A set FSendAction takes the reports in place of SendBattleAction.
  const auto send = [this](uint8_t Code, uint8_t Mode, int32_t Param) {
    if (FSendAction) FSendAction(Code, Mode, Param);
    else SendBattleAction(Code, Mode, Param);
  };
  int32_t actionKind = 0;
  if (Type == 1 || Type == 2) {
    if (Index >= TDZ_Fight::kUnits) return;
    const bool player = Type == 1;
    Human& u = player ? f->FPlayers[Index] : f->FNpcs[Index];
    const int32_t own = TDZ_Fight::OwnCharacterId();
    // The last argument keeps the groups apart: player 5 passes 5, NPC 5 passes 1005 and
    // projectile 5 passes 2005.
    const int32_t index = kf->LoadMoveEffect(EffectOf(*kf, u, player), actionKind, 0, player ? Index : Index + 1000);
    if (u.Id != 0) kf->SetEffectDelay(u.Id);
    // Must follow SetEffectDelay, so that the zero stands when DrawMoveEffect is called.
    if (player && IsUnscaledMove(u.EffectId)) kf->EffectDelay = 0;
    // A one-time skip for the own unit: the flag is used up and the stage moves on, but no frame
    // is drawn, nothing is sent and the last-action fields keep their values.
    if (player && f->FSkipOnce == 1 && u.Id == own) {
      f->FSkipOnce = 0;
      ++u.ActionStage;
      u.WeaponKind = 0;
      return;
    }
    bool ended = kf->DrawMoveEffect(X1, Y1, X2, Y2, index);
    // Under the role battle flag the own unit's effect counts as ended after one drawn frame. The
    // handle is reset because its play was cut off part way.
    if (player && !ended && u.Id == own && IsRoleBattleFlagSet() && u.Used != 0) {
      ended = true;
      if (TSC_KFHandle* h = kf->Handle(index)) h->ResetPlay();
    }
    if (!ended) return;
    ++u.ActionStage;
    const uint8_t kind = f->FBattleKind;
    if (player) {
      // Recorded for whichever player unit finished last, whereas the reports below go out for
      // index 0 alone.
      f->FLastActionEnd = wb_NowTime;
      f->FLastActionArt = u.EffectId;
      if (Index != 0) return;
      // These battles send 242 instead of 216, while kind 5 sends 216 and then 242, and kind 8
      // sends 216 and then 246. FRaceEnded is set for kinds 11 and 15 but not for 12.
      if (kind == 11 || kind == 15 || (kind == 12 && Within(f->FMapId, 9601, 9603))) {
        send(242, 0, 0);
        if (kind != 12) f->FRaceEnded = 1;
      } else {
        send(216, 0, 0);
      }
      if (kind == 5) send(242, 0, 0);
      if (kind == 8) send(246, 0, 0);
      return;
    }
    // With FNetworked at 0, just a guard owned by the own character is reported; otherwise every
    // NPC unit's end is.
    if (f->FNetworked == 0 && !(u.CharId == kGuard && u.OwnerId == own)) return;
    const int32_t npc = u.CharId;
    if (!IsBuilding(npc)) send(216, 1, Index);
    if (kind == 5) {
      // The same numbers as IsBuilding: in kind 5 a building sends 244 alone, another NPC 216
      // followed by 242.
      if ((Within(npc, 44003, 44999) && npc != 44008) || Within(npc, 41391, 41399)) send(244, 4, Index);
      else send(242, 1, Index);
    }
    if (kind == 8) send(246, 1, Index);
    return;
  }
  if (Type < 5 || Type > 8 || Index >= TDZ_Fight::kProjectiles) return;
  TDZ_Fight::TProjectile& p = f->FProjectiles[Index];
  const int32_t index = kf->LoadMoveEffect(ProjectileEffect(Type), actionKind, 0, Index + 2000);
  if (!kf->DrawMoveEffect(X1, Y1, X2, Y2, index)) return;
  if (p.Active != 0 && f->FNetworked != 0) send(241, 5, Index);
  // Cleared without networking too, where no 241 is sent; PlayMoveEffects then leaves this
  // projectile out.
  p.Active = 0;
}

void TDZ::PlayMoveEffects() {
  Trace("PlayMoveEffects");
  TDZ_Fight* f = wb_DZ_Fight;
  if (f && wb_KFManager) {
    // A fault while playing one unit's effect skips that unit in this frame only.
    const auto guarded = [](const char* What, int32_t Index, auto&& Step) {
      try {
        Step();
      } catch (const std::exception& e) {
        WriteErrorLog(Format("the move effect of %s %d: %s", What, Index, e.what()));
      }
    };
    const int32_t vx = f->FViewX, vy = f->FViewY;
    const auto playUnit = [&](uint8_t Type, Human& u, int32_t i) {
      int32_t tx = 0, ty = 0;
      // With a target outside the grid no frame is played and the stage stays as it was.
      if (!CellPoint(*f, u.TargetY, u.TargetX, tx, ty)) return;
      const uint8_t stage = u.ActionStage;
      PlayUnitEffect(Type, i, u.PixelX + vx + 120, u.PixelY + vy + 50, tx, ty);
      // The next stage has to count its ticks from zero.
      if (u.ActionStage != stage) u.AnimTicks = 0;
    };
    const int32_t players = std::min<int32_t>(f->FPlayerCount, TDZ_Fight::kUnits);
    for (int32_t i = 0; i < players; ++i) {
      Human& u = f->FPlayers[i];
      if (u.Used == 0) continue;
      // Effect and caption share one guard, so an exception in the effect also drops this unit's
      // caption for the frame.
      guarded("player unit", i, [&] {
        if (u.ActionStage == kEffectStage) playUnit(1, u, i);
        if (u.CaptionEffect != 0) PlayCaptionEffect(u, i);
      });
    }
    const int32_t npcs = std::min<int32_t>(f->FNpcCount, TDZ_Fight::kUnits);
    for (int32_t i = 0; i < npcs; ++i) {
      Human& u = f->FNpcs[i];
      if (u.Used == 0 || u.ActionStage != kEffectStage) continue;
      guarded("NPC unit", i, [&] { playUnit(2, u, i); });
    }
    const uint8_t kind = f->FBattleKind;
    if (kind != 11 && kind != 13 && kind != 15) {
      const int32_t count = std::clamp<int32_t>(f->FProjectileCount, 0, TDZ_Fight::kProjectiles);
      for (int32_t i = 0; i < count; ++i) {
        const TDZ_Fight::TProjectile& p = f->FProjectiles[i];
        if (p.Present == 0 || p.State == 2 || p.Active == 0) continue;
        const uint8_t type = ProjectileType(p.Kind);
        if (type == 0) continue;
        guarded("projectile", i, [&] {
          const CellRd* from = f->Cell(p.StartRow, p.StartColumn);
          int32_t tx = 0, ty = 0;
          if (!from || !CellPoint(*f, p.TargetRow, p.TargetColumn, tx, ty)) return;
          // The start rises 32 pixels per height level: height 0 starts at PixelY + 80, height 2
          // at PixelY + 16 and height 3 at PixelY - 16.
          PlayUnitEffect(type, i, from->PixelX + 48, from->PixelY + 16 - (32 * p.Height - 64), tx, ty);
        });
      }
    }
  }
  // Stands outside the check above, so the counters run even without a fight or an effect manager.
  RunViewClock();
}

// Draws the text anew on every frame until the effect ends, and then clears the caption fields so
// that the unit is no longer picked. Start and target are the same point, the unit's own cell.
void TDZ::PlayCaptionEffect(Human& U, int32_t Index) {
  TDZ_Fight* f = wb_DZ_Fight;
  TSC_KFManager* kf = wb_KFManager;
  if (!f || !kf) return;
  int32_t actionKind = 0;
  const int32_t index = kf->LoadMoveEffect(U.CaptionEffect, actionKind, 0, Index);
  const std::string text = U.CaptionText.Str();
  DrawBattleText(1, U.PixelX + f->FViewX + 130 - 4 * static_cast<int32_t>(text.size()), CaptionColour(FClock.Count300),
                 12, text, U.PixelY + f->FViewY + 10);
  int32_t x = 0, y = 0;
  if (!CellPoint(*f, U.Y, U.X, x, y) || !kf->DrawMoveEffect(x, y, x, y, index)) return;
  U.CaptionEffect = 0;
  U.CaptionText.Clear();
  U.CaptionFlagA = U.CaptionFlagB = 0;
}

// Each period steps at most once per call, and its tick is set to the present time, so a long
// pause is not made up by extra steps.
void TDZ::RunViewClock() {
  TViewClock& c = FClock;
  const uint32_t now = wb_NowTime;
  const TDZ_Fight* f = wb_DZ_Fight;
  const uint8_t kind = f ? f->FBattleKind : 0;
  // The counter takes Last itself before it goes to Back: with 5 and 0 it runs 0, 1, 2, 3, 4, 5,
  // 0.
  const auto wrap = [](auto& Counter, int32_t Last, int32_t Back) {
    Counter = static_cast<std::remove_reference_t<decltype(Counter)>>(Counter >= Last ? Back : Counter + 1);
  };
  if (now - c.Tick300 > 300) {
    wrap(c.Count300, 5, 0);
    c.Tick300 = now;
  }
  if (now - c.Tick80 > 80) {
    wrap(c.Count10, 10, 0);
    wrap(c.Count28, 28, 0);
    wrap(c.Status9, 11, 0);
    wrap(c.BArt1, 5, 0);
    wrap(c.Twelve1, 7, 0);
    if (TDZ_Fight* fight = wb_DZ_Fight) {
      if (fight->FPictureHold[0] != 0) c.Twelve13 = std::min(c.Twelve13 + 1, 5);
      // This picture stops at 5 and ends its own hold, while the one above stays at 5 with its
      // hold left set.
      if (fight->FPictureHold[1] != 0 && ++c.Twelve14 > 5) {
        c.Twelve14 = 5;
        fight->FPictureHold[1] = 0;
      }
      if (fight->FSnakeShow != 0) ++FSnakeStep;
    }
    if (kind == 19) {
      wrap(c.ContestA, 5, 0);
      wrap(c.ContestB, 41, 0);
      wrap(c.ContestF, 41, 0);
      // C and D run once: from a value above 0 they reach 19, wrap to 0 and stop. Wave wraps to 1
      // instead, so it repeats until the 20 second limit below sets it to 0.
      if (c.ContestC > 0) wrap(c.ContestC, 19, 0);
      if (c.ContestD > 0) wrap(c.ContestD, 19, 0);
      if (c.Wave > 0) wrap(c.Wave, 19, 1);
    }
    if (kind == 21 && FSingleWaveFrame > 0) wrap(FSingleWaveFrame, 39, 0);
    c.Tick80 = now;
    if (c.WaveFlag != 0 && now - c.WaveTime > 20000) {
      c.WaveFlag = 0;
      c.Wave = 0;
    }
  }
  if (now - c.Tick200 > 200) {
    const TDZ_Fight* fight = wb_DZ_Fight;
    if (fight && fight->FSnakeShow != 0) {
      wrap(FSnakeFrame, 3, 0);
      // FSnakeStep is also raised in the 80 ms block, so it advances on both periods.
      ++FSnakeStep;
    }
    if (kind == 19) wrap(c.ContestE, 23, 0);
    // After its first run to 12 this counter repeats 5..12 only.
    if (kind == 14 && fight && fight->FMapId == 1713200) wrap(c.MapCounterA, 12, 5);
    if (kind == 14 && fight && fight->FMapId == 1713300) wrap(c.MapCounterB, 5, 0);
    c.Tick200 = now;
  }
}
