#include "battle/FightRequests.h"

#include <algorithm>
#include <initializer_list>
#include <optional>
#include <stdexcept>

#include "battle/BattleCommand.h"
#include "battle/BattleWire.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "engine/util/FileLog.h"
#include "engine/util/NotBuilt.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "items/ItemUseChecks.h"
#include "battle/MoveTiming.h"
#include "net/requests/BattleCommandCodes.h"
#include "net/requests/FightRequests.h"
#include "net/requests/MsgSender.h"
#include "net/requests/OtherRequests.h"
#include "platform/Clock.h"
#include "platform/SysUtils.h"
#include "world/KTime.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WorldState.h"

namespace {

using fight_rules::In;
using fight_rules::Notice;
using fight_rules::OneOf;

// u32: a negative value is a range error.
std::string U32(int32_t V) {
  if (V < 0) throw std::out_of_range("a negative battle id");
  return IntToWire(V);
}

Human* UnitAtSlot(TDZ_Fight& F, int32_t Slot) {
  if (Slot < 0 || Slot >= TDZ_Fight::kUnits) throw std::out_of_range("a battle unit slot outside 0..249");
  return &F.FNpcs[Slot];
}

bool IsGuardUnit(const Human& U) { return U.CharId == 38179; }

// The war field drops its action as a released click on no cell would, and the HUD's
// continue flag with it.
void ReleaseClick(TDZ_Fight& F) {
  F.ClickCell(0, 0, 1);
  if (wb_Warkind19Form) wb_Warkind19Form->FContinue = 0;
}

// ---- 211 ----
void SendOwnMove(TDZ_Fight& F, uint8_t Y, uint8_t X) {
  const uint8_t kind = F.FBattleKind;
  if (kind == 6 || kind == 10) return;
  Human& o = F.FPlayers[0];
  if (kind == 19) {
    RestoreOwnSpeed(F);
    if (IsRoleBattleFlagSet() && o.Released == 1) {
      SendRaw(WarFieldCellMessage(o.CharId, o.Y, o.X, o.Facing));
      o.Released = 0;
      return;
    }
  }
  // A confused unit reports where it stands, whatever cell it was sent to.
  const bool confused = o.Status[10] != 0;
  const uint8_t y = confused ? o.Y : Y, x = confused ? o.X : X;
  const std::optional<uint8_t> check = BattleCheckByte(MoveCheckSum(y, x), confused);
  std::optional<std::string> body;
  if (check) body = BattleMoveBody(y, x, *check, GetTickCount(), F.MoveStyle());
  RestoreOwnSpeed(F);
  if (kind == 19) body.reset();
  SendThroughGate(F, 211, body);
}

// ---- 212 ----
void SendUnitStep(TDZ_Fight& F, int32_t Slot) {
  const Human& u = *UnitAtSlot(F, Slot);
  if (F.FBattleKind == 19) {
    SendRaw(WarFieldCellMessage(u.Id, u.Y, u.X, u.Facing));
    return;
  }
  if (const std::optional<uint8_t> check = BattleCheckByte(StepCheckSum(u.Y, u.X, u.Id)))
    SendBattleCommand(212, BattleStepBody(u.Id, u.YKeyed, u.XKeyed, *check, GetTickCount(), u.LeapMode));
}

// ---- 227, 231 ----
void SendPosition(TDZ_Fight& F, uint8_t Mode, int32_t Slot) {
  if (F.FStage == 6 || OneOf(F.FBattleKind, {19, 23, 24, 25, 26, 28, 31})) return;
  if (Mode > 1) return;
  const Human& u = Mode == 0 ? F.FPlayers[0] : *UnitAtSlot(F, Slot);
  // The check is always over the plain cell; a run unit's cell goes out keyed.
  const std::optional<uint8_t> check = BattleCheckByte(PositionCheckSum(u.Id, u.Y, u.X, u.Facing));
  if (!check) return;
  SendBattleCommand(227, Mode == 0 ? BattlePositionBody(u.Id, u.Y, u.X, u.Facing, *check)
                             : BattlePositionBody(u.Id, u.YKeyed, u.XKeyed, u.Facing, *check));
}

void SendFacing(TDZ_Fight& F, uint8_t Mode, int32_t Slot) {
  if (Mode > 1) return;
  const Human& u = Mode == 0 ? F.FPlayers[0] : *UnitAtSlot(F, Slot);
  SendBattleCommand(231, BattleFacingBody(u.Id, u.Facing));
}

// ---- 228 ----
void SendPickUp(TDZ_Fight& F) {
  if (F.FBattleKind == 12 && In(F.FMapId, 9601, 9603)) return;
  if (!MayPickUpHere()) return;
  SendBattleCommand(228, BattlePickUpBody(F.FPlayers[0].Y, F.FPlayers[0].X));
}

// ---- 215 ----
bool AllSet(const uint8_t (&Marks)[3]) { return Marks[0] != 0 && Marks[1] != 0 && Marks[2] != 0; }

bool IsFormationEffect(int32_t Effect) {
  return OneOf(Effect, {101901, 111301, 230601, 261501, 190701, 121201, 361101, 212301, 223301});
}

bool IsTransformingItem(int32_t Item) { return OneOf(Item, {28267, 28268, 28271, 28272, 28331, 30004}); }

TBattleActionFields ActionFields(const Human& U, int32_t Id, uint8_t AimY, uint8_t AimX) {
  TBattleActionFields a;
  a.Id = Id;
  a.Action = U.Action;
  a.AttackMode = U.AttackMode;
  a.EffectId = U.EffectId;
  a.RangeShape = static_cast<uint8_t>(U.RangeShape);
  a.TargetY = U.TargetY;
  a.TargetX = U.TargetX;
  a.AimY = AimY;
  a.AimX = AimX;
  a.Facing = U.Facing;
  a.ItemId = U.ItemId;
  a.ItemValue = U.ItemValue;
  a.ItemTag = U.ItemTag;
  a.ActionLevel = U.ActionLevel;
  return a;
}

void SendActionBody(TBattleActionFields A) {
  if (!wb_MsgSender || !wb_MsgSender->CanCheck()) return;
  A.Serial = wb_MsgSender->NextSerial();
  if (const std::optional<uint8_t> check = BattleCheckByte(ActionCheckSum(A))) SendBattleCommand(215, BattleActionBody(A, *check));
}

// The firearm's shot: the gun is spent until it is loaded again.
void SpendFirearm(TDZ_Fight& F, Human& O) {
  if (!(O.Id == TDZ_Fight::OwnCharacterId() && O.Id < 100'000'000 && O.GunTimer && O.GunTimer->FRunning != 0)) return;
  const bool withRounds = In(O.WeaponId, 14901, 14908);
  if (!withRounds && !In(O.WeaponId, 14909, 14911)) return;
  F.FinishAction(true);
  const int32_t rounds = wb_Role1 ? (wb_Role1->FGunState & 0xFF) >> 2 : 0;
  const int32_t loaded = wb_Role1 ? wb_Role1->FGunLoaded : 0;
  if (withRounds && rounds == 0) Notice("已无弹药,请装填..");
  O.GunTimer->FRunning = 0;
  O.GunTimer->FEffectStart = Now();
  wb_ActionPace.GunMarks = 0;
  if (withRounds && ((O.WeaponId == 14905 && rounds >= 2 && loaded <= 2) || loaded <= 1)) {
    F.FCmdState.Selection[0] = 0;
    F.RebuildCommandList();
    F.MarkActionArea(3, 0);
    wb_ActionPace.GunMarks = 1;
  }
  if (O.EffectId == 398001) {
    O.RangeShape = 4;
    O.ActionLevel = 1;
  }
}

// The pace between two actions: false (too early) holds this one back.
bool PaceAllows(TDZ_Fight& F) {
  TActionPace& p = wb_ActionPace;
  const int32_t interval = F.ActionInterval();
  const uint64_t now = Clock().MonotonicMs();
  p.LastAttemptMs = now;
  if (!p.AnySent) {
    p.AnySent = true;
    p.LastSentMs = now;
  } else {
    if (now - p.LastSentMs < static_cast<uint64_t>(std::max(interval, 0))) {
      p.TooEarly = 1;
      return false;
    }
    p.LastSentMs = now;
  }
  p.TooEarly = 0;
  return true;
}

void ClearItemFields(TDZ_Fight& F, Human& O) {
  O.ItemId = 0;
  O.ItemIndex = 0;
  O.ItemValue = 0;
  O.ItemTag = 0;
  O.ItemKind = 0;
  O.ItemCount = 0;
  F.FPendingItemId = 0;
}

void StartPills(uint16_t Item) {
  if (!wb_Role1 || !In(Item, 28202, 28204)) return;
  const TTimedPill* pill = TimedPill(Item);
  if (!pill || PillTimerRuns(*pill) || !PillTimer(*pill)) return;
  // Switched on, the automatic use of a training pill is armed with it.
  StartPillTimer(*pill, pill->AutoFlag && wb_Role1->*(pill->AutoFlag) != 0);
}

void SendOwnAction(TDZ_Fight& F) {
  Human& o = F.FPlayers[0];
  if (o.ItemId != 0) {
    if (!AllSet(F.FMarkC)) return;
    F.FMarkC[0] = F.FMarkC[1] = F.FMarkC[2] = 0;
  }
  const uint8_t was = o.Action;
  if (OneOf(was, {2, 3, 27})) F.FAimShown2 = 1;
  if (IsFormationEffect(o.EffectId)) o.Action = 16;
  if (was == 27) o.Action = 3;
  if (o.EffectId % 100 == 0) o.EffectId = TDZ_Fight::WeaponEffectId(0, OwnHeldWeapon());
  if (o.EffectId == 1) {
    o.EffectId = 390201;
    return;
  }
  SpendFirearm(F, o);
  if (!PaceAllows(F)) return;
  RestoreOwnSpeed(F);
  if (((o.ItemId == 58179 || o.ItemId == 58031) && o.EffectId != 800901) ||
      (o.ItemId == 16020 && !OneOf(o.EffectId / 100, {3607, 3613, 3616})))
    ClearItemFields(F, o);
  StartPills(o.ItemId);
  if (F.FBattleKind == 14 && OneOf(F.FMapId / 100, {3802, 3803, 3809})) ++o.AttackCount;
  if (!IsRoleBattleFlagSet() || o.Released != 0) {
    if (o.ItemId == 28172 && o.TargetY == o.Y && o.TargetX == o.X && wb_Role1)
      for (size_t s = 0; s < wb_Role1->FStatus.size(); ++s)
        if (s != 17) wb_Role1->FStatus[s] = 0;
    if (F.FBattleKind == 5 && (o.KindRole == 1 || o.KindRole == 2) && o.Action == 3) {
      o.Action = 2;
      o.EffectId = 801201;
      o.RangeShape = 0;
      o.ActionLevel = 0;
    }
    if (IsTransformingItem(o.ItemId)) {
      o.EffectId = 801001;
      o.Action = 6;
      F.FCmdState.Selection[0] = 12;
    }
    if (SessionValue(&TWorldState::wb_GMFlag) != 0) Notice(Format(" ID: %d Style: %d", o.EffectId, o.RangeShape));
    SendActionBody(ActionFields(o, o.Id, o.TargetYKeyed, o.TargetXKeyed));
  }
  o.Released = 0;
  o.Action = was;
}

void SendWarFieldAction(TDZ_Fight& F) {
  Human& o = F.FPlayers[0];
  if (o.EffectId == 0) {
    o.EffectId = 801201;
    o.RangeShape = 8;
    if (F.FRepeatOn == 0) {
      ReleaseClick(F);
      return;
    }
    if (wb_Warkind19Form) wb_Warkind19Form->FContinue = 1;
  }
  if (o.Action == 3 && o.EffectId == 801201) {
    if (IsRoleBattleFlagSet() && o.Released == 1) SendRaw(WarFieldStrikeMessage(o.Id, o.AimY, o.AimX, o.Facing));
    return;
  }
  if (o.EffectId == 801201 || o.EffectId == 0) {
    ReleaseClick(F);
    return;
  }
  SendRaw(WarFieldArtMessage(o.Id, static_cast<uint16_t>(o.EffectId / 100), o.TargetY, o.TargetX, o.AimY, o.AimX));
}

void SendRunUnitAction(TDZ_Fight& F, int32_t Slot) {
  Human& u = *UnitAtSlot(F, Slot);
  const bool guard = IsGuardUnit(u);
  int32_t id = u.Id;
  uint8_t aimY = u.AimY, aimX = u.AimX;
  if (guard) {
    if (u.OwnerSlot < 0 || u.OwnerSlot >= TDZ_Fight::kUnits) throw std::out_of_range("a guard's owner outside 0..249");
    id = F.FPlayers[u.OwnerSlot].Id;
    aimY = KeyAimCell(F, u.AimY, true);
    aimX = KeyAimCell(F, u.AimX, false);
  }
  if (u.EffectId % 100 == 0) ++u.EffectId;
  if (u.EffectId == 1) u.EffectId = 390201;
  // The strike of this NPC always counts as a plain attack.
  if (u.CharId == 44008) u.Action = 3;
  if (In(u.CharId, 44003, 44007) || In(u.CharId, 44016, 44018) || In(u.CharId, 41391, 41399)) return;
  if (F.FBattleKind == 19) {
    SendRaw(WarFieldStrikeMessage(u.Id, u.AimY, u.AimX, u.Facing));
    return;
  }
  if (!guard) {
    SendActionBody(ActionFields(u, id, aimY, aimX));
    return;
  }
  Human& o = F.FPlayers[0];
  if (IsRoleBattleFlagSet() && o.Released != 0 && id == o.CharId) {
    SendActionBody(ActionFields(u, id, aimY, aimX));
    o.Released = 0;
  }
}

void SendAction(TDZ_Fight& F, uint8_t Mode, int32_t Slot) {
  Human& o = F.FPlayers[0];
  if (F.FBattleKind == 15) {
    if (F.IsInSafeZone(o.Y)) {
      Notice("安全区域范围攻击无效");
    } else if (o.EffectId == 800901 && o.Released == 1) {
      SendRaw(BombPlaceMessage(o.TargetY, o.TargetX));
      o.Released = 0;
    }
    return;
  }
  if (Mode == 0 && F.FBattleKind == 19) return SendWarFieldAction(F);
  if (Mode == 0) return SendOwnAction(F);
  if (Mode == 1) SendRunUnitAction(F, Slot);
}

}  // namespace

std::string BattleMoveBody(uint8_t Y, uint8_t X, uint8_t Check, uint32_t Tick, uint8_t Leap) {
  std::string b = ByteToWire(Y) + ByteToWire(X) + ByteToWire(Check) + IntToBytes(Tick);
  if (Leap != 0) b += ByteToWire(Leap);
  return b;
}

std::string BattleStepBody(int32_t Id, uint8_t YKeyed, uint8_t XKeyed, uint8_t Check, uint32_t Tick, uint8_t Leap) {
  return IntToWire(Id) + BattleMoveBody(YKeyed, XKeyed, Check, Tick, Leap);
}

std::string BattlePositionBody(int32_t Id, uint8_t Y, uint8_t X, uint8_t Facing, uint8_t Check) {
  return IntToWire(Id) + ByteToWire(Y) + ByteToWire(X) + ByteToWire(Facing) + ByteToWire(Check);
}

std::string BattleFacingBody(int32_t Id, uint8_t Facing) { return IntToWire(Id) + ByteToWire(Facing); }

std::string BattlePickUpBody(uint8_t Y, uint8_t X) { return ByteToWire(Y) + ByteToWire(X); }

std::string BattleActionBody(const TBattleActionFields& F, uint8_t Check) {
  return IntToWire(F.Id) + ByteToWire(F.Action) + ByteToWire(F.AttackMode) + IntToWire(F.EffectId) + ByteToWire(F.RangeShape) + ByteToWire(F.TargetY) +
         ByteToWire(F.TargetX) + ByteToWire(F.AimY) + ByteToWire(F.AimX) + ByteToWire(F.Facing) + WordToWire(F.ItemId) + WordToWire(F.ItemValue) +
         ByteToWire(F.ItemTag) + IntToWire(F.Serial) + WordToWire(F.ActionLevel) + ByteToWire(Check);
}

int64_t MoveCheckSum(int32_t Y, int32_t X) { return int64_t{Y} + X + BattleCheckOffset(211); }

int64_t StepCheckSum(int32_t Y, int32_t X, int32_t Id) { return int64_t{Y} + X + Id + BattleCheckOffset(212); }

int64_t ActionCheckSum(const TBattleActionFields& F) {
  return int64_t{F.Action} + F.AttackMode + F.EffectId + F.AimY + F.AimX + BattleCheckOffset(215);
}

int64_t PositionCheckSum(int32_t Id, int32_t Y, int32_t X, int32_t Facing) {
  return int64_t{Id} + Y + X - 2 * int64_t{Facing} + BattleCheckOffset(227);
}

std::string WarFieldCellMessage(int32_t Id, uint16_t Y, uint16_t X, uint8_t Facing) {
  return "\xD1\x09" + U32(Id) + WordToWire(Y) + WordToWire(X) + ByteToWire(Facing);
}

std::string WarFieldStrikeMessage(int32_t Id, uint16_t AimY, uint16_t AimX, uint8_t Facing) {
  return "\xD1\x0A" + U32(Id) + WordToWire(AimY) + WordToWire(AimX) + ByteToWire(Facing);
}

std::string WarFieldArtMessage(int32_t Id, uint16_t Art, uint16_t TargetY, uint16_t TargetX, uint16_t AimY,
                               uint16_t AimX) {
  return "\xD1\x07" + U32(Id) + WordToWire(Art) + WordToWire(TargetY) + WordToWire(TargetX) + WordToWire(AimY) +
         WordToWire(AimX);
}

std::string BombPlaceMessage(uint8_t TargetY, uint8_t TargetX) { return "\x9B\x26" + ByteToWire(TargetY) + ByteToWire(TargetX); }

uint8_t KeyAimCell(const TDZ_Fight& Fight, uint8_t Value, bool Row) {
  const int64_t k = int64_t{TDZ_Fight::OwnCharacterId()} + Fight.FRandIndex +
                    (Row ? battle_codes::kKeyTargetY : battle_codes::kKeyTargetX);
  return static_cast<uint8_t>(Value ^ static_cast<uint8_t>((k % 100 + 100) % 100));
}

bool RunPlacementOrActionCommand(TDZ_Fight& Fight, uint8_t Code, uint8_t Mode, int32_t Param) {
  if (!OneOf(Code, {211, 212, 215, 226, 227, 228, 231})) return false;
  try {
    switch (Code) {
      case 211: SendOwnMove(Fight, Mode, static_cast<uint8_t>(Param)); break;
      case 212: SendUnitStep(Fight, Param); break;
      case 215: SendAction(Fight, Mode, Param); break;
      case 226: SendBattleCommand(226, std::string()); break;
      case 227: SendPosition(Fight, Mode, Param); break;
      case 228: SendPickUp(Fight); break;
      case 231: SendFacing(Fight, Mode, Param); break;
      default: break;
    }
  } catch (const std::out_of_range& e) {
    WriteErrorLog(Format("battle command %d (mode %d, param %d) not sent: %s", Code, Mode, Param, e.what()));
  }
  return true;
}
