/*
 * Works out what a strike or shot hits and sends it as a battle command. RunHitListCommand picks a
 * scan by code; the scan fills a THitList from the units, modules or objects of the fight, and its
 * Send flag decides whether a body is built, numbered with a serial, given a check byte and sent.
 * Scans for the own unit also use up state such as strike marks and the action item, so running
 * one twice can give different lists. A bad slot or module index throws, and RunHitListCommand
 * logs it in place of sending.
 */
#include "battle/FightHitLists.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "battle/BattleRoster.h"
#include "battle/BattleWire.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRequests.h"
#include "battle/FightRules.h"
#include "battle/WeaponRange.h"
#include "engine/util/FileLog.h"
#include "net/requests/BattleCommandCodes.h"
#include "net/requests/FightRequests.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"

namespace {

using fight_rules::In;
using fight_rules::OneOf;

using battle_npcs::kGuard;
constexpr int32_t kSupportItem = 28055;
// In the own unit's scans, only ids from here up go through the tests for spared NPCs.
constexpr int32_t kFirstListedNpcId = 100'000'001;
constexpr size_t kMostObjects = 6;
// The hit list's count travels as one byte, so longer lists are cut to this.
constexpr size_t kMostListed = 255;

// The remainder is brought into 0..M-1 for a negative V too, where % alone keeps the sign: Mod(-3,
// 80) is 77.
int32_t Mod(int64_t V, int32_t M) { return static_cast<int32_t>((V % M + M) % M); }

// Throws before the array is touched; RunHitListCommand catches it, so a bad slot costs one
// command and not the battle.
Human& RunUnit(TDZ_Fight& F, int32_t Slot) {
  if (Slot < 0 || Slot >= TDZ_Fight::kUnits) throw std::out_of_range("a battle unit slot outside 0..249");
  return F.FNpcs[Slot];
}

ModuleRd& Module(TDZ_Fight& F, int32_t Index) {
  if (Index < 0 || Index >= TDZ_Fight::kModules) throw std::out_of_range("a siege module outside 0..1500");
  return F.FModules[Index];
}

// FUnits is read up to the joint size of the player and NPC lists, whatever the stored count says.
int32_t ScanCount(const TDZ_Fight& F) { return std::min<int32_t>(F.FUnitCount, 2 * TDZ_Fight::kUnits); }

bool Alive(const Human& U) { return U.Used != 0 && U.Down == 0; }
// A watching unit is alive but can be neither struck nor helped.
bool Present(const Human& U) { return Alive(U) && U.Watching == 0; }

// Kinds in which modules neither capture nor announce their shots.
bool IsQuietModuleKind(uint8_t Kind) { return OneOf(Kind, {11, 12, 13, 15, 28, 31}) || In(Kind, 23, 26); }

// The own unit is the player's character carrying a firearm of First..Last with its
// gun timer.
bool HoldsFirearm(const Human& O, int32_t First, int32_t Last) {
  return O.Id == TDZ_Fight::OwnCharacterId() && O.Id < 100'000'000 && O.GunTimer != nullptr &&
         In(O.WeaponId, First, Last);
}

// Weapons outside the table reach 0 cells. HoldsFirearm with 14901..14911 covers exactly the
// listed ones.
uint8_t FirearmReach(uint16_t Weapon) {
  switch (Weapon) {
    case 14901: case 14907: return 2;
    case 14902: case 14905: return 5;
    case 14903: return 8;
    case 14904: case 14909: case 14910: case 14911: return 11;
    case 14906: case 14908: return 12;
    default: return 0;
  }
}

// The NPCs that are never reported as struck: the siege structures and the statues.
bool SparedFoe(int32_t CharId, uint8_t Action, bool RunUnit) {
  // These two are spared from action 5 only; the other strikes can hit them.
  if ((CharId == 44001 || CharId == 44002) && Action == 5) return true;
  if (In(CharId, 44003, 44007) || In(CharId, 41391, 41399)) return true;
  // Ids 44009..44013 are spared from run units but can be struck by the own unit.
  return RunUnit ? In(CharId, 44009, 44999) : In(CharId, 44014, 44999);
}

bool SparedFriend(int32_t CharId) {
  return In(CharId, 44003, 44999) || In(CharId, 41391, 41399) || OneOf(CharId, {44001, 44002, 44008});
}

bool SafeZoneKind(uint8_t Kind) { return OneOf(Kind, {5, 11, 13, 15}); }

// A guard is reported under its owner's id, so a list can hold the same id twice when both are
// hit.
int32_t ListedId(const Human& U) { return U.CharId == kGuard ? U.OwnerId : U.Id; }

TGridCell CellOf(const Human& U) { return {U.Y, U.X}; }
TGridCell TargetOf(const Human& U) { return {U.TargetY, U.TargetX}; }
TGridCell OriginOf(const Human& U) { return {U.OriginY, U.OriginX}; }

// ---- 216 / 223 of the own unit ----
bool OwnStrikes(uint8_t Action) {
  return In(Action, 2, 6) || OneOf(Action, {19, 20, 27}) || In(Action, 171, 176);
}

// The strikes missing here, 6 and 171..173, are the ones ScanOwn aims at the own side.
bool OnFoes(uint8_t Action) { return In(Action, 2, 5) || OneOf(Action, {19, 20, 27}) || In(Action, 174, 176); }

bool IsOwnFoe(const TDZ_Fight& F, const Human& O, const Human& U) {
  if (F.FBattleKind == 26) return true;
  // As soon as one of the two holds a tally, the team decides in place of the side, so units of
  // one side can be foes.
  if (F.FBattleKind == 5 && (O.HoldsTally != 0 || U.HoldsTally != 0)) return U.TeamId != O.TeamId;
  return U.Side != O.Side;
}

bool OwnHits(TDZ_Fight& F, const TWeaponArea& Area, const Human& U) {
  // Units with a footprint rely on their InArea flag alone. The others need both a marked cell and
  // a hit by the weapon area.
  if (U.Footprint != 0) return U.InArea != 0;
  const CellRd* c = F.Cell(U.Y, U.X);
  return c && c->AttackMark != 0 && Area.Hits(CellOf(U));
}

void ScanOwn(TDZ_Fight& F, THitList& L) {
  Human& o = F.FPlayers[0];
  if (!Alive(o) || !OwnStrikes(o.Action)) return;
  const bool foes = OnFoes(o.Action);
  const bool support = o.ActionItemId == kSupportItem;
  const bool firearm = HoldsFirearm(o, 14901, 14911);
  const bool safeZones = SafeZoneKind(F.FBattleKind);
  const int32_t n = ScanCount(F);
  // A firearm's reach is its weapon's, whichever unit is tested: set once for the scan.
  if (foes && firearm && n > 0) o.AttackRange = FirearmReach(o.WeaponId);
  // The attack's area, read after the reach is set: the same for every unit tested.
  const TWeaponArea area(F, TargetOf(o), OriginOf(o), o.Action, 1, 0);
  // One block for the longest list: growing it hit by hit cost as much as the scan's rules.
  if (!support) L.Ids.reserve(static_cast<size_t>(n));
  for (int32_t i = 0; i < n; ++i) {
    const Human& u = F.FUnits[i];
    if (foes) {
      if (i == 0 || !Present(u) || (F.FBattleKind != 26 && u.CharId == o.Id) || !IsOwnFoe(F, o, u)) continue;
      if (u.Id >= kFirstListedNpcId && SparedFoe(u.CharId, o.Action, false)) continue;
      // One of the two standing in a safe zone is enough to prevent the hit, and the zone is
      // judged by row.
      if (safeZones && (F.IsInSafeZone(u.Y) || F.IsInSafeZone(o.Y))) continue;
    } else {
      // Index 0 is not skipped here, unlike in the foe branch, so an action on the own side can
      // reach that unit too.
      if (!Present(u) || u.Side != o.Side) continue;
      if (u.Id >= kFirstListedNpcId && SparedFriend(u.CharId)) continue;
    }
    if (!OwnHits(F, area, u)) continue;
    const int32_t id = ListedId(u);
    if (!support) {
      L.Ids.push_back(id);
      continue;
    }
    // The support item reaches one unit only: the last one hit, or the own unit.
    L.Ids.assign(1, id);
    if (id == o.Id) break;
  }
}

// ---- 216 / 223 of a run unit ----
void ScanRunUnit(TDZ_Fight& F, int32_t Slot, THitList& L) {
  const Human& r = F.FNpcs[Slot];
  if (!Alive(r) || !In(r.Action, 2, 6)) return;
  // From 3 up this replaces the weapon area by plain grid distance: with 5, a foe five cells away
  // is hit. Below 3, and for action 6, the area decides.
  const uint8_t reach = r.AiParams[2];
  const bool safeZones = SafeZoneKind(F.FBattleKind);
  const int32_t n = ScanCount(F);
  L.Ids.reserve(static_cast<size_t>(n));
  const TWeaponArea area(F, TargetOf(r), OriginOf(r), r.Action, 2, Slot);
  for (int32_t i = 0; i < n; ++i) {
    const Human& u = F.FUnits[i];
    if (!Present(u)) continue;
    bool hit = false;
    if (r.Action == 6) {
      if (u.Side != r.Side || (u.Id >= kFirstListedNpcId && SparedFriend(u.CharId))) continue;
      hit = area.Hits(CellOf(u));
    } else {
      // The spared test applies to every id here, without the limit on NPC ids that the own unit's
      // scan has.
      if (u.Id == r.Id || u.Side == r.Side || SparedFoe(u.CharId, r.Action, true)) continue;
      if (safeZones && (F.IsInSafeZone(u.Y) || F.IsInSafeZone(r.Y))) continue;
      hit = reach >= 3 ? TDZ_Fight::GridDistance(u.Y, u.X, r.Y, r.X) <= reach
                       : area.Hits(CellOf(u));
    }
    if (hit) L.Ids.push_back(ListedId(u));
  }
}

void ClearActionMarks(TDZ_Fight& F) {
  for (int32_t y = 0; y <= F.FGridLast; ++y)
    for (int32_t x = 0; x <= F.FGridLast; ++x) {
      CellRd* c = F.Cell(y, x);
      c->AttackMark = c->AreaMark = 0;
    }
}

// The siege variant goes out only when the area mark of the aim hit a module.
bool SiegeAimHit(TDZ_Fight& F) {
  const Human& o = F.FPlayers[0];
  F.MarkAreaCell(o.AimY, o.AimX);
  if (F.FSiegeHit == 0) return false;
  // The flag is taken down as it is read, so an old hit does not send the next aim.
  F.FSiegeHit = 0;
  return true;
}

// Models that ScanModulesHit puts at the front of its list.
bool LeadsTheModules(uint16_t Model) {
  return In(Model, 46001, 46999) || In(Model, 44003, 44007) || In(Model, 44016, 44018) || In(Model, 41391, 41399);
}

bool ModuleStands(const ModuleRd& M) { return M.Present != 0 && M.State != 2 && M.Serial != 0; }

// The module's anchor cell, when a unit may stand on it.
bool IsModuleAnchor(const TDZ_Fight& F, const ModuleRd& M, int32_t Y, int32_t X) {
  // The index comes from the address, so M must be an element of FModules and not a copy.
  return F.IsModuleAnchor(static_cast<int32_t>(&M - F.FModules), Y, X);
}

// The first unit on the module's cell (Y, X) that it may take; a unit with DeltaTicks
// set slips away one time in four (Dodge).
int32_t FirstUnitOn(const TDZ_Fight& F, const ModuleRd& M, int32_t Y, int32_t X, bool Dodge) {
  // Without Dodge the cell must also be an anchor of the module. With it, any cell is accepted, as
  // for a shot's target.
  if (!Dodge && !IsModuleAnchor(F, M, Y, X)) return 0;
  const int32_t n = ScanCount(F);
  for (int32_t i = 0; i < n; ++i) {
    const Human& u = F.FUnits[i];
    if (!Present(u) || u.Side == M.Side || u.Y != Y || u.X != X) continue;
    // A unit that slips away does not end the search; the next one on the cell can still be taken.
    if (Dodge && u.DeltaTicks != 0 && Random(4) == 0) continue;
    return u.Id;
  }
  return 0;
}

void Send(uint8_t Code, const std::string& Body) {
  if (wb_MsgSender) SendBattleCommand(*wb_MsgSender, Code, Body);
}

void SendHitList(TDZ_Fight& F, uint8_t Code, const THitList& L) {
  const std::optional<int32_t> serial = NextBodySerial();
  if (!serial) return;
  const std::optional<uint8_t> check = BattleCheckByte(HitListCheckSum(Code, L.CheckId, L.Extra, *serial));
  if (!check) return;
  // Striker, count and ids are all masked with this one key, while serial and check byte go out
  // plain.
  const int32_t key = HitListKey(F);
  std::vector<int32_t> keyed;
  keyed.reserve(L.Ids.size());
  // Every id takes the same mask, KeyHitId of 0: one modulo for the list, not one an id.
  const int32_t mask = KeyHitId(key, 0);
  for (int32_t id : L.Ids) keyed.push_back(id ^ mask);
  Send(Code, HitListBody(KeyHitId(key, L.Striker), KeyHitCount(key, L.Count), keyed, *serial, *check));
}

// Unlike the hit list, striker and ids are written unmasked.
void SendStrikeList(uint8_t Code, const THitList& L) {
  const std::optional<int32_t> serial = NextBodySerial();
  if (!serial) return;
  if (const std::optional<uint8_t> check = BattleCheckByte(StrikeListCheckSum(Code, L.Striker, *serial)))
    Send(Code, StrikeListBody(L.Striker, *serial, *check, L.Ids));
}

void SendSiegeAim(const TDZ_Fight& F) {
  const Human& o = F.FPlayers[0];
  const std::optional<int32_t> serial = NextBodySerial();
  if (!serial) return;
  if (const std::optional<uint8_t> check = BattleCheckByte(StrikeListCheckSum(242, o.Id, *serial)))
    Send(242, SiegeAimBody(o.Id, *serial, *check, o.AimY, o.AimX));
}

void SendTowerShot(TDZ_Fight& F, uint8_t Mode, int32_t Index) {
  // A quiet battle kind or another mode still sends the command, with an empty body. Only mode 3
  // looks the module up, so only there can the index throw.
  if (IsQuietModuleKind(F.FBattleKind) || Mode != 3) return Send(243, std::string());
  Send(243, TowerShotBody(Module(F, Index)));
}

}  // namespace

// The mask lies in 0..999999, and XOR with the same key gives the id back. The sum is taken in 64
// bits so that a large key cannot overflow.
int32_t KeyHitId(int32_t Key, int32_t Id) {
  return Id ^ Mod(int64_t{Key} + battle_codes::kKeyHitIds, 1'000'000);
}

// The mask is below 80, so the result still fits a byte: count 5 with mask 12 gives 9, and 9 with
// mask 12 gives 5 again.
uint8_t KeyHitCount(int32_t Key, uint8_t Count) {
  return static_cast<uint8_t>(Count ^ Mod(int64_t{Key} + battle_codes::kKeyHitCount, 80));
}

// Added as unsigned numbers, so a sum past the signed range wraps instead of being undefined.
int32_t HitListKey(const TDZ_Fight& Fight) {
  return static_cast<int32_t>(static_cast<uint32_t>(TDZ_Fight::OwnCharacterId()) +
                              static_cast<uint32_t>(Fight.FRandIndex));
}

std::string HitListBody(int32_t StrikerKeyed, uint8_t CountKeyed, const std::vector<int32_t>& IdsKeyed,
                        int32_t Serial, uint8_t Check) {
  // Written in place into a body of its final size: a list of hundreds of ids built
  // by appending four-byte strings cost a third as much as the scan that found them.
  std::string b(10 + 4 * IdsKeyed.size(), '\0');
  // The writes must add up to the size set above, as nothing checks the end: 4 for the striker, 1
  // for the count, 4 for each id, 4 for the serial and 1 for the check. Two ids make 18 bytes.
  char* at = b.data();
  const auto put = [&at](int32_t v) {
    const auto u = static_cast<uint32_t>(v);
    // Low byte first, whatever the machine's own order: 258 becomes 2, 1, 0, 0.
    for (int k = 0; k < 4; ++k) *at++ = static_cast<char>(u >> (8 * k));
  };
  put(StrikerKeyed);
  *at++ = static_cast<char>(CountKeyed);
  for (int32_t id : IdsKeyed) put(id);
  put(Serial);
  *at = static_cast<char>(Check);
  return b;
}

// The ids are not part of the sum. Callers pass the CheckId, which for a guard differs from the
// striker that is sent when its owner is not the own unit.
int64_t HitListCheckSum(uint8_t Code, int32_t Striker, int32_t Extra, int32_t Serial) {
  return int64_t{Striker} + Extra + Serial + BattleCheckOffset(Code);
}

std::string StrikeListBody(int32_t Striker, int32_t Serial, uint8_t Check, const std::vector<int32_t>& Ids) {
  std::string b;
  b.reserve(9 + 4 * Ids.size());
  b += IntToWire(Striker);
  b += IntToWire(Serial);
  // The check stands before the ids here, while HitListBody ends with it; no count is written.
  b += ByteToWire(Check);
  for (int32_t id : Ids) b += IntToWire(id);
  return b;
}

int64_t StrikeListCheckSum(uint8_t Code, int32_t Striker, int32_t Serial) {
  return int64_t{Striker} + Serial + BattleCheckOffset(Code);
}

std::string SiegeAimBody(int32_t Id, int32_t Serial, uint8_t Check, uint8_t AimY, uint8_t AimX) {
  // X goes before Y, the reverse of the parameters and of TowerShotBody.
  return IntToWire(Id) + IntToWire(Serial) + ByteToWire(Check) + WordToWire(AimX) + WordToWire(AimY);
}

std::string TowerShotBody(const ModuleRd& Module) {
  return IntToWire(Module.UnitId) + ByteToWire(Module.ShotState) + ByteToWire(Module.TargetY) + ByteToWire(Module.TargetX);
}

// Builds the list for 216 and 223: mode 0 for the own unit, mode 1 for the run unit in Slot. The
// timing tests and the strike marks concern the own unit only.
THitList ScanHitList(TDZ_Fight& F, uint8_t Code, uint8_t Mode, int32_t Slot) {
  THitList L;
  if (F.FBattleKind == 15 || F.FBattleKind == 19 || Mode > 1) return L;
  TActionPace& pace = wb_ActionPace;
  if (Mode == 1) {
    Human& r = RunUnit(F, Slot);
    L.Striker = L.CheckId = r.Id;
    if (r.CharId == kGuard) {
      if (r.OwnerSlot < 0 || r.OwnerSlot >= TDZ_Fight::kUnits)
        throw std::out_of_range("a guard's owner outside 0..249");
      // A guard strikes in its owner's name, while the check sum is taken over the own player's
      // id.
      L.Striker = F.FPlayers[r.OwnerSlot].Id;
      L.CheckId = F.FPlayers[0].Id;
    }
    ScanRunUnit(F, Slot, L);
    if (L.Ids.size() > kMostListed) L.Ids.resize(kMostListed);
    L.Count = static_cast<uint8_t>(L.Ids.size());
    // A run unit that hits nobody sends nothing, whereas the own unit reports an empty list too.
    L.Send = !L.Ids.empty();
    return L;
  }
  Human& o = F.FPlayers[0];
  if (pace.TooEarly != 0) return L;
  if (Code == 216) {
    const double waited = static_cast<double>(Clock().MonotonicMs() - pace.LastAttemptMs) / 1000.0;
    // The wait is three quarters of the last move's time less 0.3 seconds: after a move of 1100 ms
    // it is 0.6 seconds. A move of 300 ms or less asks for no wait.
    if (waited < 0.75 * (F.FLastMoveDuration / 1000.0 - 0.3)) return L;
    if (OneOf(o.Action, {2, 3, 27})) {
      // All three marks must be set, and they are used up together, so another 216 needs them set
      // again. Code 223 passes without them.
      if (F.FMarkA[0] == 0 || F.FMarkA[1] == 0 || F.FMarkA[2] == 0) return L;
      F.FMarkA[0] = F.FMarkA[1] = F.FMarkA[2] = 0;
    }
  }
  // Weapon 14907 turns the strike into action 6, which works on the own side. This has to come
  // before the scan, which picks its targets by the action.
  if (HoldsFirearm(o, 14901, 14908) && o.WeaponId == 14907) {
    o.AttackRange = 2;
    o.Action = 6;
  }
  L.Striker = L.CheckId = o.Id;
  ScanOwn(F, L);
  // The saved values come back only after the scan, so the strike itself is still worked out with
  // the stance's effect.
  if (Code == 216 && F.FStance != 0 && In(o.EffectId, 550001, 552210)) {
    F.FStance = 0;
    o.EffectId = F.FStanceSave[0];
    o.ActionLevel = static_cast<uint16_t>(F.FStanceSave[1]);
    o.RangeShape = F.FStanceSave[2];
  }
  // A counter at 1 becomes 2 on the first pass; the second brings it to 3, clears the grid's marks
  // and stops the count at 0.
  if (HoldsFirearm(o, 14901, 14911) && pace.GunMarks != 0 && ++pace.GunMarks >= 3) {
    ClearActionMarks(F);
    pace.GunMarks = 0;
  }
  // The count is one byte: a list longer than it can say is cut rather than sent
  // with a count the server would misread.
  if (L.Ids.size() > kMostListed) L.Ids.resize(kMostListed);
  L.Count = static_cast<uint8_t>(L.Ids.size());
  // The item is spent only after the scan: cleared earlier, it would no longer limit the list to
  // one unit. Extra then enters the check sum.
  if (o.Action == 6 && o.ActionItemId == kSupportItem) {
    L.Extra = 1;
    L.Count = 1;
    o.ActionItemId = 0;
  }
  L.Send = true;
  return L;
}

THitList ScanUnitsStruck(TDZ_Fight& F, uint8_t Mode, int32_t Param) {
  THitList L;
  if (IsQuietModuleKind(F.FBattleKind)) return L;
  // Set before the tests, so an empty list is sent as well when the module or unit cannot strike.
  L.Send = true;
  if (Mode == 3 || Mode == 5) {
    const ModuleRd& m = Module(F, Param);
    L.Striker = m.UnitId;
    if (m.Present == 0 || m.State == 2 || !In(m.ShotState, 2, 5)) return L;
    int32_t id = 0;
    // Mode 3 takes a unit on the module's anchor, without a dodge and for these models only. Mode
    // 5 takes one on the shot's target cell, which may slip away.
    if (Mode == 3 && In(m.Model, 46001, 46999))
      id = FirstUnitOn(F, m, m.AnchorY, m.AnchorX, false);
    else if (Mode == 5)
      id = FirstUnitOn(F, m, m.TargetY, m.TargetX, true);
    if (id != 0) L.Ids.push_back(id);
  } else if (Mode == 4) {
    const Human& r = RunUnit(F, Param);
    L.Striker = r.OwnerId;
    if (!Alive(r) || !In(r.Action, 2, 6)) return L;
    const int32_t n = ScanCount(F);
    const TWeaponArea area(F, TargetOf(r), OriginOf(r), r.Action, 4, Param);
    for (int32_t i = 0; i < n; ++i) {
      const Human& u = F.FUnits[i];
      if (!Present(u)) continue;
      // Action 6 wants the own side and includes the unit itself; the others want foes. The ids
      // are listed as they are, without a guard's owner in their place.
      const bool wanted = r.Action == 6 ? u.Side == r.Side : (u.Side != r.Side && u.Id != r.Id);
      if (wanted && area.Hits(CellOf(u)))
        L.Ids.push_back(u.Id);
    }
  }
  return L;
}

THitList ScanModulesHit(TDZ_Fight& F, uint8_t Mode, int32_t Slot) {
  THitList L;
  // Run units are scanned only while FNpcHost is set; otherwise the list comes back unfilled.
  if (Mode > 1 || (Mode == 1 && F.FNpcHost == 0)) return L;
  const Human& s = Mode == 0 ? F.FPlayers[0] : RunUnit(F, Slot);
  L.Send = true;
  L.Striker = s.Id;
  if (!Alive(s) || !In(s.Action, 2, 5)) return L;
  std::vector<int32_t> rest;
  const int32_t count = std::min<int32_t>(F.FModuleCount, TDZ_Fight::kModules);
  for (int32_t j = 0; j < count; ++j) {
    const ModuleRd& m = F.FModules[j];
    if (!ModuleStands(m) || m.Side == s.Side) continue;
    // For the own unit the answer is already in the module's AreaHit flag, so the marking must
    // have run before. A run unit's area is computed here from the anchor cell.
    const bool hit = Mode == 0 ? m.AreaHit != 0
                               : IsInWeaponArea(F, {m.AnchorY, m.AnchorX}, TargetOf(s), OriginOf(s), s.Action, 2, Slot);
    if (hit) (LeadsTheModules(m.Model) ? L.Ids : rest).push_back(m.UnitId);
  }
  // Leading modules come first, and both groups keep the order of the module table.
  L.Ids.insert(L.Ids.end(), rest.begin(), rest.end());
  return L;
}

THitList ScanObjectsHit(TDZ_Fight& F, uint8_t Mode, int32_t Slot) {
  THitList L;
  if (Mode > 1 || (Mode == 1 && F.FNpcHost == 0)) return L;
  const Human& s = Mode == 0 ? F.FPlayers[0] : RunUnit(F, Slot);
  L.Striker = s.Id;
  if (!Alive(s) || !In(s.Action, 2, 5)) return L;
  const int32_t count = std::min<int32_t>(F.FObjectCount, TDZ_Fight::kObjects);
  // The scan stops at six hits, so objects early in the table win when more are in reach.
  for (int32_t j = 0; j < count && L.Ids.size() < kMostObjects; ++j) {
    const ObjectRd& o = F.FObjects[j];
    if (o.Present == 0 || o.State == 2 || o.Side == s.Side || o.Id == 0) continue;
    const bool hit = Mode == 0 ? o.AreaHover != 0
                               : IsInWeaponArea(F, {o.CornerY, o.CornerX}, TargetOf(s), OriginOf(s), s.Action, 2, Slot);
    if (hit) L.Ids.push_back(o.Id);
  }
  // Nothing is sent without a hit, unlike in ScanModulesHit, which reports an empty list.
  L.Send = !L.Ids.empty();
  return L;
}

bool IsSiegeHitKind(const TDZ_Fight& F) {
  return OneOf(F.FBattleKind, {11, 13, 15}) || (F.FBattleKind == 12 && In(F.FMapId, 9601, 9603));
}

// The result tells whether the code belongs here, not whether something was sent: a skipped or
// failed command returns true as well, and other codes return false.
bool RunHitListCommand(TDZ_Fight& Fight, uint8_t Code, uint8_t Mode, int32_t Param) {
  if (!OneOf(Code, {216, 223, 241, 242, 243, 246})) return false;
  try {
    switch (Code) {
      case 216:
      case 223:
        if (const THitList l = ScanHitList(Fight, Code, Mode, Param); l.Send) SendHitList(Fight, Code, l);
        break;
      case 241:
        if (const THitList l = ScanUnitsStruck(Fight, Mode, Param); l.Send) SendStrikeList(241, l);
        break;
      case 242:
        // In these battles the own unit sends its aim cell in place of a module list, and nothing
        // at all when the aim hit no module.
        if (Mode == 0 && IsSiegeHitKind(Fight)) {
          if (SiegeAimHit(Fight)) SendSiegeAim(Fight);
        } else if (const THitList l = ScanModulesHit(Fight, Mode, Param); l.Send) {
          SendStrikeList(242, l);
        }
        break;
      case 243: SendTowerShot(Fight, Mode, Param); break;
      case 246:
        if (const THitList l = ScanObjectsHit(Fight, Mode, Param); l.Send) SendStrikeList(246, l);
        break;
      default: break;
    }
  } catch (const std::out_of_range& e) {
    // The index checks throw while the list or body is still being made, so no partial command has
    // gone out by then.
    WriteErrorLog(Format("battle command %d (mode %d, param %d) not sent: %s", Code, Mode, Param, e.what()));
  }
  return true;
}
