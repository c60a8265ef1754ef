// The battle messages of formations and of the battle's course: the formation states of
// the own side's units (226), the formation arts units placed (236), the server's ask
// for the frame lag (237), the formation values of player units (238), the NPC
// hosting switch (235), the end countdown's start (244) and the escape's result (249).
// Payloads: 226 entries of 7 bytes (id, kind, state, byte) read until the payload is
// used up; 236 entries of 8 (id, art); 238 entries of 14 (id, four 16-bit values, art
// number); 235, 244 and 249 one byte.
#include <algorithm>
#include <string>

#include "battle/BattleCommand.h"
#include "battle/BattleRoster.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "net/PayloadReader.h"
#include "shell/handlers/BattleMessages.h"
#include "world/Role.h"

namespace {

using fight_rules::In;
using fight_rules::Notice;

// Applies the server's battle messages to the running TDZ_Fight. InstallBattleEndCases ties each
// message number to a handler, which reads its payload and changes the fight or the units it finds
// by id. Player slot 0 stands for the own unit: the notices and the formation checks that answer
// the server concern it alone. Messages 236 and 238 meet in FormationArt, which 236 sets and 238
// clears when it no longer fits the unit's formation skill.
constexpr int32_t kFirstStance = 412701, kLastStance = 413001;
// A stance state is (4126 + kind) * 100 + 1, so kind 3 is 412901; back again, 412901 / 100 - 4126
// = 3.
constexpr int32_t kStanceBase = 4126;

// 226 names the units of the own side by id, whether used or not.
int32_t OwnSideSlot(const TDZ_Fight& F, int32_t Id) {
  const int32_t count = std::min<int32_t>(F.FUnitCount, TDZ_Fight::kUnits);
  for (int32_t slot = 0; slot < count; ++slot)
    if (F.FPlayers[slot].Id == Id && F.FPlayers[slot].Side == F.FPlayers[0].Side) return slot;
  return -1;
}

void OnFormationStates(TDZ_Fight& F, TPayloadReader& R) {
  while (R.Left() > 0) {
    const int32_t id = BattleI32(R, "the unit id");
    const int32_t slot = OwnSideSlot(F, id);
    if (slot < 0) {
      // The id has taken 4 of the entry's 7 bytes; skipping the other 3 keeps the next read on an
      // entry boundary, and the minimum covers a cut-off last entry.
      R.Skip(std::min<size_t>(R.Left(), 3), "an entry of another unit");
      continue;
    }
    Human& u = F.FPlayers[slot];
    const bool own = id == F.FPlayers[0].Id;
    const uint8_t kind = R.U8("the formation kind");
    if (kind == 0) {
      if (own) {
        Notice("取消布阵");
        // Only a stance held gives the kind it was; any other state leaves it.
        if (In(u.FormationState, kFirstStance, kLastStance))
          F.FPlayers[0].LastFormationKind = static_cast<uint8_t>(u.FormationState / 100 - kStanceBase);
      }
      F.LeaveFormation(slot);
      // Both bytes below are still read for kind 0, so they set these three fields anew.
      u.FormationMade = u.FormationB1 = u.FormationB2 = 0;
    } else if (kind <= 4 && u.FormationState == 0) {
      u.FormationState = (kind + kStanceBase) * 100 + 1;
      // FormationMade still holds the value from before this entry, so a formation already made is
      // not entered again.
      if (u.FormationMade == 0) F.EnterFormation(slot, kind);
    }
    const uint8_t state = R.U8("the state");
    u.FormationMade = state == 9 ? 1 : 0;
    if (state == 9 && own) Notice("阵型成立");
    u.FormationB1 = state;
    u.FormationB2 = R.U8("the last byte");
  }
}

void OnFormationArts(TDZ_Fight& F, TPayloadReader& R) {
  // A tail shorter than an entry stays unread: 20 bytes give two entries.
  for (size_t n = R.Left() / 8; n > 0; --n) {
    TPayloadReader e = R.Sub(8, "a formation art entry");
    const int32_t id = BattleI32(e, "the unit id");
    const int32_t art = BattleI32(e, "the art");
    const TUnitRef ref = FindAmongPlayers(F, id);
    if (!ref) continue;
    Human& u = *ref.Unit;
    u.FormationArt = art;
    if (art == 0) {
      F.WithdrawFormation(ref.Slot);
      continue;
    }
    F.MarkReachableCells(u.Y, u.X, u.Side, u.MoveRadius, 0);
    // Cleared for each entry, so that the failure tested below cannot be left over from an earlier
    // one.
    F.FPlaceFailed = F.FFormationLock = 0;
    F.MarkActionArea(4, ref.Slot);
    // Other units' arts are taken as sent; only the own placement is checked for room and can be
    // withdrawn.
    if (ref.Slot != 0) continue;
    F.CheckFormationCells();
    if (F.FPlaceFailed != 0) {
      Notice("空间不足,布阵失败");
      u.FormationArt = 0;
      SendBattleAction(236, 0, 0);
    } else {
      Notice("布阵成功");
    }
  }
  F.FRosterChanged = 1;
}

void OnLagAsked(TDZ_Fight&, TPayloadReader&) { SendBattleAction(237, 0, 0); }

void OnFormationValues(TDZ_Fight& F, TPayloadReader& R) {
  for (size_t n = R.Left() / 14; n > 0; --n) {
    TPayloadReader e = R.Sub(14, "a formation value entry");
    const int32_t id = BattleI32(e, "the unit id");
    uint16_t v[4] = {};
    for (uint16_t& value : v) value = BattleU16(e, "a formation value");
    const uint16_t art = BattleU16(e, "the art number");
    const TUnitRef ref = FindAmongPlayers(F, id);
    if (!ref) continue;
    Human& u = *ref.Unit;
    u.FormationValues[0] = 0;
    u.FormationValues[2] = static_cast<int16_t>(v[0]);
    u.FormationValues[3] = static_cast<int16_t>(v[1]);
    u.FormationValues[4] = static_cast<int16_t>(v[2]);
    // 3800 is stored as 2307; other values pass unchanged, those above 32767 turning negative.
    u.FormationValues[11] = static_cast<int16_t>(v[3] == 3800 ? 2307 : v[3]);
    // Brings the art number to the form FormationArt is compared in: 4127 becomes 412701.
    u.FormationSkill = art * 100 + 1;
    if (ref.Slot == 0 && u.FormationArt != 0 && u.FormationArt != u.FormationSkill) {
      u.FormationArt = 0;
      SendBattleAction(236, 0, 0);
    }
  }
  F.FRosterChanged = 1;
}

void OnHostSwitch(TDZ_Fight& F, TPayloadReader& R) {
  F.FNpcHost = R.U8("the switch") == 1 ? 1 : 0;
  const uint8_t kind = F.FBattleKind;
  // Kind 12 counts only on the maps given here; in other kinds the modules keep their shot state.
  if (kind == 5 || kind == 11 || kind == 13 || kind == 15 || (kind == 12 && In(F.FMapId, 9601, 9603))) {
    const int32_t modules = std::clamp<int32_t>(F.FModuleCount, 0, TDZ_Fight::kModules);
    for (int32_t i = 0; i < modules; ++i) F.FModules[i].ShotState = 0;
  }
  const int32_t npcs = std::min<int32_t>(F.FNpcCount, TDZ_Fight::kUnits);
  for (int32_t i = 0; i < npcs; ++i) {
    Human& n = F.FNpcs[i];
    if (n.Used == 0) continue;
    // Targets and actions are dropped whichever way the switch goes; -1 means no target, as 0 is a
    // valid slot.
    n.TargetUnit = -1;
    n.TargetMode = 0;
    n.Action = 0;
    n.AttackMode = 0;
  }
}

void OnCountdown(TDZ_Fight& F, TPayloadReader& R) {
  F.FPhaseByte = R.U8("the title number");
  // Only the first countdown message can restart the timer, and only while no end code is set;
  // later ones just change the title number.
  if (F.FPhaseStarted == 0) {
    F.FPhaseStarted = 1;
    if (F.FEndCode == 0 && F.FTimers[0]) F.FTimers[0]->Restart();
  }
  F.FMergeNeeded = 0;
}

// The light-foot art's level of the own role.
uint16_t LightFoot() {
  const Twb_Role* r = wb_Role1;
  return r ? r->GetSkillLevel(r->FArtSlots[7]) : 0;
}

void OnEscapeResult(TDZ_Fight& F, TPayloadReader& R) {
  const uint8_t result = R.U8("the escape result");
  if (result == 0) F.FEscaping = 0;
  if (result == 1) F.FEscaping = 1;
  // A result other than 0 or 1 leaves FEscaping as it was, so the earlier value decides here.
  if (F.FEscaping != 0) {
    F.SetEndCode(6);
    F.FEndNow = 1;
    F.SendEndRequest();
    return;
  }
  const Human& o = F.FPlayers[0];
  // Tested before FTerrain is indexed, so a position off the grid never reaches the array.
  const bool onGrid = o.Y <= TDZ_Fight::kGridMax && o.X <= TDZ_Fight::kGridMax;
  if ((onGrid && F.FTerrain[o.Y][o.X].EscapeCell == 1) || IsGateCellOfMap(o.Y, o.X, 28, 2))
    Notice("逃离失败");
  else if (LightFoot() >= 20)
    Notice("使用轻功逃离失败");
  else
    Notice("此处非逃离点");
  if (o.QueuedCommand == 7 || o.QueuedCommand == 8) SendBattleAction(222, 0, 0);
}

}  // namespace

void InstallBattleEndCases() {
  // The handlers are local to this file, so a new one takes effect only once it is listed here.
  SetBattleCase(226, OnFormationStates);
  SetBattleCase(235, OnHostSwitch);
  SetBattleCase(236, OnFormationArts);
  SetBattleCase(237, OnLagAsked);
  SetBattleCase(238, OnFormationValues);
  SetBattleCase(244, OnCountdown);
  SetBattleCase(249, OnEscapeResult);
}
