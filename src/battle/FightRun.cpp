// Running the command the player picked: the checks that hold it back, the own unit's
// prepared action (the art or item it uses, its effect number and level, its reach,
// area and shape), the cells it can reach, and the commands carried out at once
// (rest, defence, escape, automatic fighting, the attribute weapons' calls).
#include <algorithm>
#include <array>
#include <cstring>
#include <initializer_list>
#include <string>

#include "battle/BattleCommand.h"
#include "battle/BattleWire.h"
#include "battle/DZ_Fight.h"
#include "battle/FightRules.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "battle/KFManager.h"
#include "items/ItemMapHelpers.h"
#include "battle/MoveTiming.h"
#include "net/Commute.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "scene/SceneCtrl.h"
#include "world/KTime.h"
#include "world/Role.h"

namespace {

using fight_rules::In;
using fight_rules::IsFirearm;
using fight_rules::Notice;
using fight_rules::OneOf;

// The leap slot of the role's art slots (its equipment word 38).
uint16_t LeapSlot() { return wb_Role1 ? wb_Role1->FArtSlots[7] : 0; }

// The move's effect record into the cache; writes the move's shape code.
void LoadMoveEffect(int32_t Effect, int32_t& Shape) {
  // Without a manager Shape is left as it was, so the caller goes on with the shape already stored
  // in the unit.
  if (TSC_KFManager* kf = wb_KFManager) kf->LoadMoveEffect(Effect, Shape, 0, 0);
}

// The art of a command: the entry numbered EntryCount.
int32_t LastEntryArt(const TableStructure& Command) {
  // RunSelectedCommand opens the list for more than one entry, so this reads entry 1, or entry 0
  // when the count is 0; the cap keeps the index inside the table.
  return Command.Entries[std::min<int32_t>(Command.EntryCount, 16)].ArtId;
}

// Multiplying by five avoids the rounding of a division: with a maximum of 101, a value of 20
// gives 100 < 101 and is refused, while 20 of 100 is exactly a fifth and passes. Without a role
// nothing is refused.
bool RestDenied() {
  const Twb_Role* r = wb_Role1;
  if (!r) return false;
  // Below a fifth of the maximum, counted exactly.
  return r->FEssence * 5 < r->FEssenceMax || r->FSpirit * 5 < r->FSpiritMax;
}

// The ultimate arts whose stage is drawn at random by the level band.
int32_t DrawUniqueStage(int32_t Art, int32_t Level) {
  // Art 5508 has blocks of three stages, and they do not follow the order of the levels: below 180
  // the block starts at 1, from 200 at 4, from 180 to 199 at 7.
  if (Art == 5508) {
    if (Level >= 200) return 4 + Random(3);
    if (Level >= 180) return 7 + Random(3);
    return 1 + Random(3);
  }
  // The other arts use blocks of five starting at 1, 6 and 11. The test for 200 has to come first,
  // or the one for 180 would catch those levels too.
  if (Level >= 200) return 6 + Random(5);
  if (Level >= 180) return 11 + Random(5);
  return 1 + Random(5);
}

// Has to be asked before DrawUniqueStage, which draws from the blocks of five for whatever art it
// does not know. 5506 is not among the drawn arts.
bool IsDrawnUniqueArt(int32_t Art) {
  return In(Art, 5500, 5505) || Art == 5507 || Art == 5509 || Art == 5510 || In(Art, 5521, 5529) || Art == 5508;
}

// The leader of the war field's selected squad acts with the squad: its plain attack
// reaches as far as the squad's first weapon, an aimed siege weapon brings its own art,
// shape and reaches (the two siege arts that strike one cell hit no area).
void WarFieldSquadAction(Human& O) {
  const Tqor_Warkind_19_Form* hud = wb_Warkind19Form;
  const TWarFieldSquad* squad = hud ? hud->SelectedSquad() : nullptr;
  // The test for leader 0 keeps an empty squad from matching an own id that is still 0.
  if (!squad || squad->LeaderId == 0 || squad->LeaderId != TDZ_Fight::OwnCharacterId()) return;
  if (hud->FState == 1) {
    O.RangeShape = 8;
    O.AreaRange = 1;
    O.AttackRange = squad->Weapons[0].AttackRange;
  } else if (hud->FState == 3) {
    const TWarFieldWeapon* weapon = hud->SelectedWeapon();
    if (!weapon) return;
    // The last two digits of an effect number are the stage, here fixed at 1: art 4110 gives
    // 411001.
    O.EffectId = weapon->Art * 100 + 1;
    O.RangeShape = weapon->Kind <= 1 ? 4 : weapon->Kind == 2 ? 1 : 8;
    O.AttackRange = weapon->AttackRange;
    O.AreaRange = weapon->Art == 4110 || weapon->Art == 4126 ? 0 : weapon->AreaRange;
  }
}

// The roles of the headquarters battle (kind 5) strike with their own effect.
void KindRoleAction(uint8_t Kind, Human& O) {
  // Outside kind 5 and roles 1 and 2 the unit stays untouched. Otherwise effect, shape, reach,
  // area and level are all replaced, so what was prepared before does not show through.
  if (Kind != 5 || (O.KindRole != 1 && O.KindRole != 2)) return;
  const bool first = O.KindRole == 1;
  O.EffectId = 100601;
  O.RangeShape = 1;
  O.AttackRange = first ? 2 : 8;
  O.AreaRange = first ? 2 : 8;
  O.ActionLevel = first ? 10 : 300;
}

// The reload of a firearm timer has run out.
bool Reloaded(const KTime& Timer) { return (Now() - Timer.FEffectStart) * 86'400.0 >= Timer.FDuration; }

}  // namespace

// 0 is a move without a leap. A leap, from command 18 or a leap mode already set, gives 2 when the
// slot holds art 1005 and 1 for any other content, an empty slot included.
uint8_t TDZ_Fight::MoveStyle() const {
  if (FCmdState.Selection[0] != 18 && FPlayers[0].LeapMode == 0) return 0;
  return LeapSlot() == 1005 ? 2 : 1;
}

namespace {

// The steps of one command that need no entry list; false stops before the view.
class TCommandRun {
 public:
  // o refers to the own unit itself, not to a copy, so a command that stops halfway leaves the
  // fields it has already written.
  TCommandRun(TDZ_Fight& F, bool FromClick) : F(F), o(F.FPlayers[0]), FFromClick(FromClick) {}
  bool Run(int32_t Command);

 private:
  // Effect number and level are set together because SetupActionArea derives shape and reach from
  // them. Art 5508 at stage 2 becomes 550802; without a role the level is 0.
  void TakeArt(int32_t Art) {
    o.EffectId = Art * 100 + TSC_KFManager::GetOwnArtEffectStage(Art);
    o.ActionLevel = wb_Role1 ? wb_Role1->GetSkillLevel(static_cast<uint16_t>(Art)) : 0;
  }
  // Reads the reach and shape in the unit, so it belongs after SetupActionArea and after any
  // override of its values.
  void MarkArea() {
    F.MarkAttackReach(o.Y, o.X, o.Side, o.AttackRange, o.RangeShape);
    F.MarkActionArea(2, 0);
    F.MarkActionArea(5, 0);
  }
  void QueueStance(int32_t Command) {
    o.QueuedCommand = static_cast<uint8_t>(Command);
    SendBattleAction(222, 0, 0);
    F.FinishAction(true);
  }
  bool PlaceBomb();
  bool Strike(int32_t Command, int32_t Art);
  bool Throw(int32_t Art);
  void Rest();
  void Escape();
  void CallWeapon(int32_t Command);

  TDZ_Fight& F;
  Human& o;
  bool FFromClick;
};

bool TCommandRun::PlaceBomb() {
  if (F.IsInSafeZone(o.Y)) {
    Notice("安全区域范围攻击无效");
  } else {
    // The cell sent is the one the unit stands on. Appending the coordinates as single chars keeps
    // a 0 in the message, where a C string would end.
    CommuteSend(std::string("\x9B#") + static_cast<char>(o.Y) + static_cast<char>(o.X));
    F.FinishItemAction();
  }
  return false;
}

bool TCommandRun::Strike(int32_t Command, int32_t Art) {
  const uint8_t kind = F.FBattleKind;
  // Only the own unit, with an id below 100,000,000 and a timer, goes through the reload and
  // ammunition checks; a firearm without a timer skips them.
  if (IsFirearm(o.WeaponId) && o.Id == TDZ_Fight::OwnCharacterId() && o.Id < 100'000'000 && o.GunTimer) {
    if (!Reloaded(*o.GunTimer)) {
      Notice("火枪准备中");
      return false;
    }
    o.GunTimer->FRunning = 1;
    // The rounds are the upper six bits of the low byte: a state of 13 (binary 1101) means 3
    // rounds. Weapons 14909 to 14911 are not held back by an empty count.
    const int32_t rounds = wb_Role1 ? (wb_Role1->FGunState & 0xFF) >> 2 : 0;
    if (In(o.WeaponId, 14901, 14908) && rounds == 0) {
      Notice("已无弹药,请装填..");
      return false;
    }
    o.GunReady = 0;
  }
  // Called twice: before SetupActionArea so that it works with level 200, and afterwards because
  // that call resets the area, which stays 0 there while an item is held.
  const auto warFieldStrike = [&] {
    if (kind == 19 && o.EffectId == 801201) {
      o.RangeShape = 8;
      o.AreaRange = 1;
      o.ActionLevel = 200;
    }
  };
  if (kind == 19) {
    warFieldStrike();
  } else {
    // In kind 19 this branch is skipped, so the effect number the unit already carries decides the
    // strike.
    TakeArt(Art);
    // Follows TakeArt because the draw depends on the level just stored; only the stage digits of
    // the effect change.
    if (Command == 27 && IsDrawnUniqueArt(Art)) o.EffectId = Art * 100 + DrawUniqueStage(Art, o.ActionLevel);
    KindRoleAction(kind, o);
  }
  F.ApplyFormationArt(Art);
  F.SetupActionArea(0, 0);
  // These items replace the art's values, so they come after SetupActionArea, which would
  // overwrite shape and ranges, and before the cells are marked.
  if (OneOf(o.ItemId, {28267, 28268, 28271, 28272, 28331})) {
    o.EffectId = 801001;
    o.RangeShape = 8;
    o.AttackRange = 2;
    o.AreaRange = 1;
  } else if (o.ItemId == 30004) {
    o.EffectId = 801001;
    o.RangeShape = 5;
    o.AttackRange = 8;
    o.AreaRange = 4;
  }
  warFieldStrike();
  MarkArea();
  return true;
}

bool TCommandRun::Throw(int32_t Art) {
  const uint8_t kind = F.FBattleKind;
  if (kind == 15) {
    CommuteSend("\x9B%");
    F.FinishItemAction();
    return false;
  }
  o.ItemCount = 1;
  // Kind 15 has already returned above. Kinds 11 and 13 throw without preparing a hidden weapon;
  // elsewhere a failed preparation also ends the repeat, so it is not tried again and again.
  if (!OneOf(kind, {11, 13, 15}) && !F.PrepareHiddenWeapon(Art)) {
    F.CancelRepeat();
    F.FCmdState.Selection[0] = 0;
    F.FCmdState.ReselectLast = 0;
    return false;
  }
  TakeArt(Art);
  F.SetupActionArea(0, 0);
  if (OneOf(kind, {5, 11, 13, 15}) && (Art == 3941 || Art == 3942))
    F.MarkStepReach(o.Y, o.X, o.AttackRange);
  else
    F.MarkAttackReach(o.Y, o.X, o.Side, o.AttackRange, o.RangeShape);
  F.MarkActionArea(2, 0);
  F.MarkActionArea(5, 0);
  return true;
}

void TCommandRun::Rest() {
  const uint8_t kind = F.FBattleKind;
  const uint16_t scene = wb_SceneCtrl ? wb_SceneCtrl->FMapNo : 0;
  // On this stage and map the refusal is silent unless the player clicked, while the shortage
  // notice below is shown in both cases.
  if (kind == 12 && F.FStage == 3 && F.FMapId == 100 && scene == 2807) {
    if (FFromClick) Notice("生死擂台无法休息");
    return;
  }
  if (!OneOf(kind, {11, 13, 15}) && RestDenied()) {
    Notice("精或神不足无法休息");
    return;
  }
  QueueStance(9);
}

void TCommandRun::Escape() {
  if (F.HasItem51323()) {
    Notice("你太逊了吧,有没有搞错呀,劫镖者还想逃亡,休想!");
    return;
  }
  const uint8_t kind = F.FBattleKind;
  if (o.CharId == TDZ_Fight::OwnCharacterId()) {
    // Away from map 9601, kind 13 has two exits, column 32 row 27 and column 20 row 26, and its
    // own message instead of 249.
    if (kind == 13 && F.FMapId != 9601) {
      if ((o.X == 32 && o.Y == 27) || (o.X == 20 && o.Y == 26)) CommuteSend("\x9B\x1B");
      else Notice("此处非逃离点");
    } else if (OneOf(kind, {23, 24, 25, 28, 29, 31})) {
      if (F.IsEscapeCell(o.Y, o.X) || IsGateCellOfMap(o.Y, o.X, kind, 2)) SendBattleAction(249, 0, 0);
      else Notice("此处非逃离点");
    } else if (F.FTerrain[o.Y][o.X].EscapeCell == 1 || LeapSlot() == 26029) {
      // Either an escape cell or art 26029 in the leap slot is enough here; the art does not need
      // a certain level.
      SendBattleAction(249, 0, 0);
    } else if ((wb_Role1 ? wb_Role1->GetSkillLevel(LeapSlot()) : 0) < 20) {
      // The level of the art in the leap slot decides on every other cell: 19 is refused, 20 gets
      // away. Without a role the level counts as 0.
      Notice("此处非逃离点");
    } else {
      SendBattleAction(249, 0, 0);
    }
  }
  // Reached after a refused cell as well, so the action is closed whether or not a message went
  // out.
  F.FinishAction(true);
  o.QueuedCommand = 0;
}

void TCommandRun::CallWeapon(int32_t Command) {
  o.QueuedCommand = static_cast<uint8_t>(Command);
  const uint16_t w = OwnHeldWeapon();
  // Commands 30 to 33 become the call numbers 1 to 4. A weapon outside the ranges below sends
  // nothing, yet the action is still finished.
  const char n = static_cast<char>(Command - 29);
  if (In(w, 11180, 11184) || In(w, 12181, 12185) || In(w, 13105, 13109) || In(w, 14095, 14099) ||
      In(w, 15119, 15123) || In(w, 18120, 18124))
    CommuteSend(std::string("1s") + n);
  else if (In(w, 15901, 15906))
    CommuteSend(std::string("17") + n);
  F.FinishAction(true);
}

bool TCommandRun::Run(int32_t Command) {
  const int32_t art = LastEntryArt(F.FCommands[Command]);
  const uint8_t kind = F.FBattleKind;
  switch (Command) {
    case 1:
      F.MarkMoveRange();
      return true;
    case 2:
      // The plain attack does not go through SetupActionArea, so effect, reach 2 and area 0 are
      // written here by hand; level and stored shape keep their values.
      o.EffectId = TDZ_Fight::WeaponEffectId(0, OwnHeldWeapon());
      F.MarkAttackReach(o.Y, o.X, o.Side, 2, 7);
      o.AttackRange = 2;
      o.AreaRange = 0;
      F.MarkActionArea(2, 0);
      F.MarkActionArea(5, 0);
      return true;
    case 3:
    case 27:
      return kind == 15 ? PlaceBomb() : Strike(Command, art);
    case 4:
      return Throw(art);
    case 19:
      // Firearms 14901 to 14908 leave command 19 without preparing an art; other weapons share the
      // path of commands 5 and 6.
      if (IsFirearm(o.WeaponId) && In(o.WeaponId, 14901, 14908) && o.Id < 100'000'000) return true;
      [[fallthrough]];
    case 5:
    case 6:
    case 20:
      if (Command == 20) {
        TakeArt(3899);
        // Has to follow TakeArt, which has just written the role's own level for art 3899.
        o.ActionLevel = 5;
      } else {
        TakeArt(art);
      }
      F.SetupActionArea(0, 0);
      MarkArea();
      return true;
    case 7:
    case 8:
      QueueStance(Command);
      return true;
    case 9:
      Rest();
      return true;
    case 10:
      Escape();
      return true;
    case 11:
      // The queued command is set before the message and before FinishAction, in the same order as
      // QueueStance.
      o.QueuedCommand = 11;
      F.FAutoOn = 1;
      SendBattleAction(222, 0, 0);
      F.FinishAction(true);
      Notice("自动功能开启");
      return true;
    case 12:
      // The bag, martial-art, system and attribute windows of the battle scene are
      // not drawn (docs/limits.md): the bag is compacted and its panel marked.
      if (wb_Role1) wb_Role1->CompactBag();
      F.FCmdState.ItemPanel = 1;
      return true;
    case 13:
    case 14:
    case 15: return true;
    case 16:
      F.UseFormation();
      return true;
    case 18:
      F.ComputeLeapRange();
      F.MarkReachableCells(o.Y, o.X, o.Side, o.MoveRadius, 1);
      F.MarkActionArea(8, 0);
      return true;
    case 30: case 31: case 32: case 33:
      CallWeapon(Command);
      return true;
    default:
      return true;
  }
}

}  // namespace

// Runs the hovered command of the first level. The checks come first, then a command with several
// entries only opens its list and leaves the rest to RunSelectedEntry; one with a single entry or
// none is carried out by TCommandRun at once.
void TDZ_Fight::RunSelectedCommand(bool FromClick) {
  FPreparing = 1;
  Human& o = FPlayers[0];
  TableStructure& s = FCmdState;
  const int32_t hover = s.HoverCommand;
  if (hover >= kCommands) return;
  // While the role's battle flag is set and the unit is not released, only commands 12 to 15 get
  // through.
  if (IsRoleBattleFlagSet() && !In(hover, 12, 15) && o.Released == 0) return;
  // Full sect points end the charging before the test below, which would otherwise refuse the
  // command.
  if (o.SectPoints == 50) o.SectCharging = 0;
  bool shot = false;
  if (o.Id == OwnCharacterId() && IsFirearm(o.WeaponId)) {
    if (hover == 3) {
      o.SectCharging = 0;
      shot = true;
    } else if (hover == 2) {
      Notice("火枪,无法用于(一般攻击)");
      return;
    }
  }
  if (o.SectCharging != 0 && !shot) {
    Notice("门技集气状态中..");
    return;
  }
  if (FBattleKind == 19 && In(hover, 12, 33)) return;
  // SetupActionArea and MoveStyle read the selection, so it is stored before the command runs and
  // taken back when the command is refused.
  s.Selection[0] = static_cast<uint8_t>(hover);
  if (!CanUseCommand()) {
    CancelRepeat();
    s.Selection[0] = 0;
    s.ReselectLast = 0;
    return;
  }
  if (FCommands[hover].EntryCount > 1) {
    ++s.Level;
    return;
  }
  s.Enabled = 0;
  s.ItemPanel = 0;
  if (!TCommandRun(*this, FromClick).Run(hover)) return;
  // Only commands that leave an area to aim at move the view to the unit; a reselected command
  // leaves the view where it is.
  if (In(hover, 2, 6) || hover == 17 || hover == 19 || hover == 20 || In(hover, 22, 25) || hover == 27) {
    UpdateVisibility();
    if (s.ReselectLast == 0) ScrollViewTo(o.PixelX, o.PixelY);
  }
}

// Runs the entry picked from an open list. Command 21 sets the mode or control of the own
// mercenary and finishes there; command 17 uses the entry as a way of applying one art; for the
// others the entry is the art itself.
void TDZ_Fight::RunSelectedEntry() {
  TableStructure& s = FCmdState;
  Human& o = FPlayers[0];
  s.Selection[1] = s.HoverEntry;
  if (!CanUseCommand()) {
    CancelRepeat();
    s.Level = 0;
    if (FStage != 6) FPanelDirty = 1;
    s.Selection[0] = 0;
    s.ReselectLast = 0;
    return;
  }
  // Both values index fixed tables, so they are capped before use.
  const int32_t command = std::min<int32_t>(s.Selection[0], kCommands - 1);
  const int32_t entry = std::min<int32_t>(s.Selection[1], 16);
  const TableStructure& t = FCommands[command];
  const auto beyondList = [&] {
    // Entries count from 0 here: with an EntryCount of 10, entry 9 is accepted and entry 10 resets
    // the command.
    if (entry <= t.EntryCount - 1) return false;
    ScrollViewTo(o.PixelX, o.PixelY);
    ResetCommandState();
    return true;
  };
  if (command == 21) {
    if (beyondList()) return;
    Twb_Role* role = wb_Role1;
    const int32_t own = OwnCharacterId();
    const auto ownedSlot = [&]() -> int32_t {
      // An own id of 0 finds nothing, since it would otherwise match units without an owner.
      for (int32_t i = 0; own != 0 && i < kUnits; ++i)
        if (FNpcs[i].OwnerId == own) return i;
      return -1;
    };
    if (In(entry, 1, 8) && role && In(role->FMercenaryOut, 1, 4)) {
      // Entries 1 to 8 stand for modes 0 to 7, and FMercenaryOut counts from 1. The mode is kept
      // in the role even when no unit of this owner is on the field.
      role->FMercenaries[static_cast<size_t>(role->FMercenaryOut - 1)].Mode = static_cast<uint8_t>(entry - 1);
      if (const int32_t slot = ownedSlot(); slot >= 0) {
        FNpcs[slot].FollowMode = static_cast<uint8_t>(entry - 1);
        InitUnitAi(slot);
        std::memcpy(FNpcs[slot].AiParams, FAiParamTable[slot], sizeof FNpcs[slot].AiParams);
      }
    }
    if (entry == 9) {
      FNpcCtrl.Active = 1;
      if (const int32_t slot = ownedSlot(); slot >= 0) {
        FNpcCtrl.NpcSlot = static_cast<uint8_t>(slot);
        FNpcs[slot].Controlled = 1;
      }
    }
    FinishAction(true);
    return;
  }
  if (command == 17) {
    if (beyondList()) return;
    // The art is the one in entry 1 whatever was picked; the picked entry is checked against the
    // art's flag bits, and a use the art lacks ends without a notice.
    const int32_t inner = t.Entries[1].ArtId;
    const uint8_t bits = wb_KFManager ? wb_KFManager->GetArtListFlag(inner) : 0;
    if (!TestBit(static_cast<uint8_t>(entry), bits)) return;
    // A maximum of exactly 250 passes.
    if (entry == 4 && (!wb_Role1 || wb_Role1->FInnerForceMax < 250)) {
      Notice("最大内力须大于250");
      return;
    }
    // Of the uses 1 to 6 only the second stays open under this status.
    if (o.Status[6] != 0 && OneOf(entry, {1, 3, 4, 5, 6})) {
      Notice("封穴状态下无法使用");
      return;
    }
  }
  s.Enabled = 0;
  const int32_t art = t.Entries[command == 17 ? 1 : entry].ArtId;
  o.EffectId = art * 100 + TSC_KFManager::GetOwnArtEffectStage(art);
  o.ActionLevel = wb_Role1 ? wb_Role1->GetSkillLevel(static_cast<uint16_t>(art)) : 0;
  SetupActionArea(0, 0);
  MarkAttackReach(o.Y, o.X, o.Side, o.AttackRange, o.RangeShape);
  MarkActionArea(2, 0);
  MarkActionArea(5, 0);
  ScrollViewTo(o.PixelX, o.PixelY);
  UpdateVisibility();
}

namespace {

// The effect groups (effect div 100) with their own area rules.
bool IsFormationArtEffect(int32_t Effect) {
  // The whole number is compared, stage included: 101901 matches, 101902 does not.
  return OneOf(Effect, {101901, 111301, 121201, 190701, 212301, 223301, 230601, 261501, 361101});
}

// For example class 10 reaches 4 cells and class 14 reaches 6; a class outside 1 to 23 gets 0.
uint8_t Kind13Reach(int32_t Class) {
  if (In(Class, 1, 9) || In(Class, 11, 13) || In(Class, 16, 18)) return 5;
  if (Class == 10 || Class == 20 || Class == 21) return 4;
  if (Class == 14 || Class == 15 || Class == 19) return 6;
  if (Class == 22 || Class == 23) return 7;
  return 0;
}

// The limit is applied before narrowing to a byte: a doubled reach of 400 becomes 10 with Most at
// 10, where a plain cast would give 144.
uint8_t Clamp8(int32_t V, int32_t Most) { return static_cast<uint8_t>(std::clamp(V, 0, Most)); }

}  // namespace

// Derives shape, reach and area from the effect and level already in the unit: mode 1 for the unit
// in Slot, any other mode for the own unit. The own unit's rules run from general to special and
// later ones overwrite earlier ones, so moving a block changes the result.
void TDZ_Fight::SetupActionArea(int32_t Mode, int32_t Slot) {
  if (Mode == 1) {
    if (Slot < 0 || Slot >= kUnits) return;
    Human& u = FNpcs[Slot];
    if (u.CharId == 44008) {
      u.EffectId = 380601;
      u.ActionLevel = 1;
      u.Name = TShortText<20>();
    }
    LoadMoveEffect(u.EffectId, u.RangeShape);
    int32_t grade = LevelGrade(u.ActionLevel, 1);
    if ((In(u.CharId, 44003, 44999) && u.CharId != 44008) || In(u.CharId, 41391, 41399)) grade = 17;
    if (u.CharId == 38520) grade = LevelGrade(u.ActionLevel, 0);
    u.AttackRange = static_cast<uint8_t>(grade);
    u.AreaRange = 0;
    // With an item in use the area stays 0. Otherwise the first matching rule wins, so action 4
    // gives 1 even for a shape whose area would equal its reach.
    if (u.ItemId == 0) {
      if (u.Action == 4) u.AreaRange = 1;
      else if (u.Action == 3 && (In(u.RangeShape, 0, 3) || u.RangeShape == 6 || u.RangeShape == 7)) u.AreaRange = u.AttackRange;
      else if (u.ActionLevel >= 60 || (u.CharId == 38179 && u.OwnerId != 0)) u.AreaRange = 1;
    }
    return;
  }
  Human& o = FPlayers[0];
  const int32_t hover = FCmdState.HoverCommand;
  const int32_t command = FCmdState.Selection[0];
  const bool gunShot = IsFirearm(o.WeaponId) && o.Id == OwnCharacterId() && hover == 3;
  if (gunShot) {
    static constexpr std::array<int32_t, 11> kGunEffects = {397401, 397501, 397601, 397701, 397801, 397901,
                                                            398001, 398101, 401301, 401401, 401501};
    // IsFirearm limits the index to 0 to 10. Weapon 14904 takes index 3: effect 397701 here and
    // reach 11 further down.
    o.EffectId = kGunEffects[static_cast<size_t>(o.WeaponId - 14901)];
    o.ActionLevel = 1;
  }
  const bool stance = In(FStance, 58603, 58635);
  if (stance) {
    // The replaced effect, its level and its shape are saved before the stance overwrites them.
    FStanceSave[0] = o.EffectId;
    FStanceSave[1] = o.ActionLevel;
    LoadMoveEffect(o.EffectId, FStanceSave[2]);
    static constexpr std::array<int32_t, 11> kStanceEffects = {550001, 550801, 550401, 550101, 550301, 550501,
                                                               550701, 551001, 552101, 550201, 550901};
    // Three stance numbers in a row share an effect but have separate levels: 58610 is offset 7,
    // so it takes effect index 2 (550401) and level index 7.
    o.EffectId = kStanceEffects[static_cast<size_t>((FStance - 58603) / 3)];
    o.ActionLevel = wb_Role1 ? wb_Role1->FStanceLevels[static_cast<size_t>(FStance - 58603)] : 0;
  }
  LoadMoveEffect(o.EffectId, o.RangeShape);
  int32_t grade = LevelGrade(o.ActionLevel, 0);
  if (stance) {
    grade = 8;
    o.RangeShape = 0;
  }
  // The grade was already taken from the old level, so level 10 leaves the reach alone; it counts
  // in the area rules below, where level 9 is the threshold.
  if (o.EffectId == 398001) {
    o.RangeShape = 8;
    o.ActionLevel = 10;
  }
  const uint8_t kind = FBattleKind;
  const int32_t cls = o.Class;
  // The siege kinds go by class and ignore the grade. Kind 19 keeps the reach the unit had, which
  // WarFieldSquadAction may replace at the end.
  if (kind == 11) {
    o.RangeShape = In(cls, 1, 24) ? 10 : (cls == 30 || cls == 33) ? 0 : 4;
    o.ActionLevel = 100;
    o.AttackRange = cls == 30 || In(cls, 33, 36) ? 5 : 7;
  } else if (kind == 13) {
    o.RangeShape = In(cls, 1, 9) || In(cls, 13, 19) || cls == 22 || cls == 23 ? 10 : 4;
    o.ActionLevel = 100;
    o.AttackRange = Kind13Reach(cls);
  } else if (kind == 19) {
    o.RangeShape = 8;
  } else {
    o.AttackRange = static_cast<uint8_t>(grade);
  }
  o.AreaRange = 0;
  const int32_t group = o.EffectId / 100;
  const int32_t level = o.ActionLevel;
  if (o.ItemId == 0) {
    if (IsFormationArtEffect(o.EffectId)) {
      o.RangeShape = 5;
      // The doubled reach stops at 10: 4 becomes 8, and 6 becomes 10 instead of 12.
      o.AttackRange = Clamp8(o.AttackRange * 2, 10);
      o.AreaRange = 4;
    } else if (OneOf(group, {1905, 1906, 1322})) {
      // With figure 19 the area grows with the level, from 0 below 10 up to 4 for 120 to 600. With
      // another figure the art stays on the own cell up to level 60, and group 1905 does so at any
      // level.
      if (wb_Role1 && wb_Role1->FFigure == 19) {
        if (level < 10) o.AreaRange = 0;
        else if (level <= 39) o.AreaRange = 1;
        else if (level <= 79) o.AreaRange = 2;
        else if (level <= 119) o.AreaRange = 3;
        else if (level <= 600) o.AreaRange = 4;
      } else if (level <= 60 || group == 1905) {
        o.AttackRange = 0;
        o.AreaRange = 0;
      } else {
        o.AreaRange = 1;
      }
    } else if (command == 19 || command == 17) {
      // These commands reach half the grade plus one, rounded down: grade 7 gives 4. The listed
      // pairs of entry and art group then drop to 0, the own cell.
      o.AttackRange = static_cast<uint8_t>(grade / 2 + 1);
      o.AreaRange = 0;
      if (command == 17 &&
          ((FCmdState.Selection[1] == 1 &&
            OneOf(group, {1000, 1101, 2202, 2300, 2600, 2702, 2801, 3004, 3200, 3402, 3900, 3909})) ||
           (FCmdState.Selection[1] == 2 && OneOf(group, {1200, 1500, 1900, 1905, 2202, 2300, 2500, 2702, 2801, 2802,
                                                        3004, 3402, 3910, 3921}))))
        o.AttackRange = 0;
    } else if ((command == 3 || command == 27) &&
               (In(o.RangeShape, 0, 3) || o.RangeShape == 6 || o.RangeShape == 7 || o.RangeShape == 9)) {
      o.AreaRange = o.AttackRange;
    } else if (command == 20) {
      o.AreaRange = 0;
    } else if (level >= 9 && command != 4) {
      o.AreaRange = 1;
    }
  }
  // Comes after the chain above because it doubles the reach found there: 3 becomes 6, 5 stops at
  // 8.
  if ((group == 2613 || group == 3306) && level >= 9 && !OneOf(kind, {11, 13, 15})) {
    o.AreaRange = 1;
    o.AttackRange = Clamp8(o.AttackRange * 2, 8);
  }
  if (gunShot) {
    static constexpr std::array<uint8_t, 11> kGunReach = {2, 5, 8, 11, 5, 12, 2, 12, 11, 11, 11};
    // A gun's reach depends on the weapon alone, so it replaces whatever the level and the battle
    // kind gave.
    o.AttackRange = kGunReach[static_cast<size_t>(o.WeaponId - 14901)];
  }
  if ((kind == 11 || kind == 13) && OneOf(group, {2107, 2509, 2613, 2930, 3306, 3827, 3833, 3926, 3957})) {
    o.AreaRange = 1;
    o.AttackRange = std::min<uint8_t>(o.AttackRange, 8);
  }
  // Kind 15 discards everything worked out so far, including the effect.
  if (kind == 15) {
    o.RangeShape = 5;
    o.EffectId = 800901;
    o.ActionLevel = 300;
    o.AttackRange = 1;
    o.AreaRange = 0;
  }
  KindRoleAction(kind, o);
  if (kind == 19) WarFieldSquadAction(o);
}

void TDZ_Fight::FinishItemAction() {
  Human& o = FPlayers[0];
  // Nothing is given back or cleared while the unit is acting or not ready; the item and the
  // selection stay as they are.
  if (o.Action != 0 || !IsActionReady()) return;
  const bool handedBack = (In(o.ItemKind, 18, 20) || o.ItemKind == 32) && o.ItemId != 16050 && o.ItemId != 16051;
  if (handedBack) {
    if (IsKillCountMap()) {
      PutOnItemBar(o.ItemId, o.ItemValue, o.ItemTag);
    } else if (wb_Role1) {
      // One call for each piece, so a count of 0 adds nothing. The item bar above gets a single
      // call without the count.
      for (int32_t n = 0; n < o.ItemCount; ++n) wb_Role1->AddBagItem(o.ItemId, o.ItemValue, 0, o.ItemTag);
    }
  }
  // Kind 6 is cleared without being handed back. Items of other kinds, and 16050 and 16051, stay
  // with the unit.
  if (handedBack || o.ItemKind == 6) {
    o.ItemId = 0;
    o.ItemKind = 0;
    o.ItemIndex = 0;
    o.ItemValue = 0;
    o.ItemTag = 0;
    o.ItemCount = 0;
  }
  if (FCmdState.Selection[0] != 0) ResetCommandState();
}
