// What a non-player unit run by this client does once its turn has a target: a strike
// (the action kind, the art and its effect, the cells and the facing, battle command
// 215) when the target is in reach, otherwise a step toward it; and the step around
// its cell of a unit without target.
//
// A few battles first point the unit at a fixed foe; that choice decides this turn's
// distance and alignment only: the cells, the facing and the step goal follow the
// target the turn driver handed over.
#include <algorithm>
#include <cstddef>
#include <cstring>

#include "battle/BattleCommand.h"
#include "battle/BattleRoster.h"
#include "battle/DZ_Fight.h"
#include "battle/FightAi.h"
#include "battle/FightRules.h"
#include "engine/tables/NpcTable.h"
#include "battle/KFManager.h"
#include "platform/Random.h"
#include "world/Role.h"

namespace {

using namespace ai_param;
using battle_npcs::kGuard;
using battle_npcs::kLastDefinition;
using battle_npcs::kNpcIds;
using fight_rules::In;
using fight_rules::OneOf;

constexpr int32_t kOwnersHelper = 38520;
// The special-attack command of the command table and the most entries it lists.
constexpr int32_t kSpecialCommand = 3;
constexpr int32_t kMostEntries = 16;
// The action kinds of the battle commands.
constexpr uint8_t kPlain = 2, kSpecial = 3, kHidden = 4, kPoison = 5, kHealing = 6;
// The skills entries of an NPC definition that pick its plain kind.
constexpr size_t kPoisonSkill = 8, kWeaponSkill = 13, kHiddenSkill = 14;
// The effect that always counts as a settled art.
constexpr int32_t kSettledEffect = 301001;
// Effects above this are self-made arts.
constexpr int32_t kLastStandardEffect = 999'999;
// The battle kinds whose safe zone keeps out a direct strike.
bool IsAiZoneKind(int32_t Kind) { return OneOf(Kind, {5, 11, 13, 15, 19, 22, 23, 24, 25, 26, 31}); }

bool IsFortressPiece(int32_t Npc) { return (In(Npc, 44003, 44999) && Npc != 44008) || In(Npc, 41391, 41399); }

// Art slot Slot (0..14) of an NPC definition: its art number and level. The record is
// packed: the pair is copied out.
NpcPair ArtOf(const NpcRecord& D, int32_t Slot) {
  NpcPair p{};
  std::memcpy(&p, reinterpret_cast<const uint8_t*>(&D) + offsetof(NpcRecord, Pairs123) + sizeof p * std::clamp(Slot, 0, 14),
              sizeof p);
  return p;
}

uint16_t SkillOf(const NpcRecord& D, size_t Entry) {
  uint16_t v = 0;
  std::memcpy(&v, reinterpret_cast<const uint8_t*>(&D) + offsetof(NpcRecord, List93) + sizeof v * Entry, sizeof v);
  return v;
}

// The weapon group of an NPC's plain attack: the third byte at offset 79.
uint8_t WeaponGroupOf(const NpcRecord& D) { return D.Bytes79[2]; }

}  // namespace

void TDZ_Fight::AiActOnTarget(int32_t Slot, int32_t Target, int32_t& Dist) {
  if (Slot < 0 || Slot >= kUnits || !In(FNpcs[Slot].CharIndex, 0, kLastDefinition)) return;
  Human& u = FNpcs[Slot];
  const NpcRecord& def = NpcTable[static_cast<size_t>(u.CharIndex)];
  const Human& own = FPlayers[0];
  const int32_t npc = u.CharId;
  const bool ownGuard = npc == kGuard && u.OwnerId == own.Id;
  const int32_t count = std::min<int32_t>(FUnitCount, UnitScanCount());
  const auto inPlay = [](const Human& C) { return C.Used != 0 && C.Down == 0 && C.Watching == 0; };
  // The first unit counting up that passes Test, or -1.
  const auto first = [&](auto Test) {
    for (int32_t i = 0; i < count; ++i)
      if (Test(FUnits[i])) return i;
    return -1;
  };
  const auto point = [&](int32_t Unit, uint8_t Mode) {
    if (Unit == -1) return;
    u.TargetUnit = Unit;
    u.TargetMode = Mode;
  };

  // 1. The battles' fixed foes; a rule that finds nobody keeps the target.
  if (FBattleKind == 13 && FMapId == 136 && u.Side != 1 && npc != 58130) point(0, 1);
  if ((npc == 60236 || npc == 60237) && u.ArrivedFree == 0)
    point(first([&](const Human& C) { return C.Down == 0 && C.Id == u.OwnerId; }), 1);
  if ((npc == 60442 || npc == 60443) && In(u.TargetUnit, 0, 2 * kUnits - 1) && FUnits[u.TargetUnit].CharId == 60445)
    u.TargetUnit = -1;
  if (FBattleKind == 23 || FBattleKind == 31)
    point(first([&](const Human& C) { return inPlay(C) && C.Side != u.Side && C.Id < kNpcIds; }), 1);
  if (FBattleKind == 14 && u.Side != 1) {
    if (OneOf(FMapId, {380200, 380300, 380900})) {
      // The side-1 unit that struck most; the first escort 56963..56968 while none has.
      int32_t best = 0;
      for (int32_t i = 0; i < count; ++i) {
        const Human& c = FUnits[i];
        if (!inPlay(c) || c.Side != 1) continue;
        if (best == 0 && In(c.CharId, 56963, 56968)) {
          point(i, 2);
        } else if (c.AttackCount > best) {
          point(i, 1);
          best = c.AttackCount;
        }
      }
    }
    if (FMapId == 1713400)
      point(first([](const Human& C) { return C.Used != 0 && C.Down == 0 && C.Watching == 0 && C.Side == 1 && In(C.CharId, 60725, 60734); }), 2);
  }
  if (FBattleKind == 3 && (FMapId == 19002 || FMapId == 19003) && u.Side != 1)
    point(first([](const Human& C) { return C.Used != 0 && C.Down == 0 && C.HoldsTally != 0; }), 1);
  if (FBattleKind == 14) {
    for (const TAiPairing& p : kKind14Pairings)
      if (p.Map == FMapId && p.Map != 1739900 && In(npc, p.From, p.Last)) point(FindUnitByCharId(p.To), 2);
    if (FMapId == 1713200 && In(npc, 60720, 60723)) {
      int32_t foe = 0;
      std::memcpy(&foe, &FContestTargets[npc - 60720][8], sizeof foe);
      point(first([foe](const Human& C) { return C.Used != 0 && C.Down == 0 && C.CharId != 0 && C.CharId == foe; }), 1);
    }
  }

  // The cell of a target: a unit's, a module's or an object's anchor; false for an
  // index its list does not hold.
  const auto cellOf = [&](int32_t Index, uint8_t Mode, int32_t& Row, int32_t& Column) {
    if (Mode == 3) {
      if (!In(Index, 0, kModules - 1)) return false;
      Row = FModules[Index].AnchorY;
      Column = FModules[Index].AnchorX;
    } else if (Mode == 4) {
      if (!In(Index, 0, kObjects - 1)) return false;
      Row = FObjects[Index].CornerY;
      Column = FObjects[Index].CornerX;
    } else {
      if (!In(Index, 0, 2 * kUnits - 1)) return false;
      Row = FUnits[Index].Y;
      Column = FUnits[Index].X;
    }
    return true;
  };

  // 2. The distance to the stored target.
  int32_t aimRow = 0, aimColumn = 0;
  const bool aimed = u.TargetUnit != -1 && cellOf(u.TargetUnit, u.TargetMode, aimRow, aimColumn);
  if (aimed) Dist = GridDistance(u.Y, u.X, aimRow, aimColumn);

  // The cell of the target handed over, which the strike and the step act on.
  int32_t row = 0, column = 0;
  if (!cellOf(Target, u.TargetMode, row, column)) return;

  // 3. Strike or step.
  const bool inReach = Dist <= u.AiParams[kAreaReach];
  const bool plainShape = u.RangeShape == 0 || u.RangeShape == 5;
  const bool unitTarget = u.TargetMode == 1 || u.TargetMode == 2;
  const bool zoneBarred = IsAiZoneKind(FBattleKind) && (IsInSafeZone(u.Y) || (unitTarget && IsInSafeZone(row)));
  const bool direct = inReach && Dist > 0 && u.Escaping == 0 && plainShape && !zoneBarred;
  const bool aligned = inReach && !plainShape && aimed && (aimColumn == u.X || aimRow == u.Y);
  if (!direct && !aligned) {
    // 6. The step: toward a cell next to the target.
    if (u.AiParams[kFixed] != 0 || u.AiParams[kNoApproach] != 0) return;
    const int32_t goalColumn = column + Random(3) - 1;
    const int32_t goalRow = row + Random(3) - 1;
    NpcAutoStep(Slot, static_cast<uint8_t>(goalRow), static_cast<uint8_t>(goalColumn));
    return;
  }

  // 4. A new action, unless the unit holds, waits to be hurt or still has one.
  const uint8_t whenHurt = u.AiParams[kWhenHurt];
  const bool chooses = u.AiParams[kHold] == 0 && (whenHurt == 0 || (whenHurt == 1 && u.HurtTicks != 0)) && u.Action == 0;
  if (chooses) {
    const TableStructure& special = FCommands[kSpecialCommand];
    const int32_t entries = std::min<int32_t>(special.EntryCount, kMostEntries);
    const Human& owner = In(u.OwnerSlot, 0, kUnits - 1) ? FPlayers[u.OwnerSlot] : own;
    u.AnimTicks = 0;
    u.Action = u.AiParams[kAction];
    if (u.Action == 0) u.Action = static_cast<uint8_t>(kPlain + Random(2));
    if (FAiParamTable[Slot][kAreaReach] > 2 && Dist > 2 && u.TargetMode != 3) u.Action = kSpecial;
    if (npc == 44001 || npc == 44002) u.Action = kPlain;
    if (ownGuard) {
      if (entries == 0 || owner.InnerPower <= 0) u.Action = kPlain;
      if (own.Status[10] != 0 && Random(4) <= 2) u.Action = kPlain;
    }
    if (IsFortressPiece(npc) || npc == 44008) u.Action = kSpecial;
    if (u.Status[2] != 0) u.Action = kPlain;
    if (ownGuard && entries == 0) u.Action = kPlain;
    if (ArtOf(def, 0).First == 0) u.Action = kPlain;

    const bool ownHelper = ownGuard || (npc == kOwnersHelper && u.OwnerId == own.Id);
    bool settled = false;
    if (u.Action == kSpecial) {
      TSC_KFManager* arts = wb_KFManager;
      for (int32_t t = 0; t < 3 && !settled; ++t) {
        u.AiArtSlot = static_cast<uint8_t>(t);
        int32_t art = 0;
        if (ownHelper) {
          art = special.Entries[1 + std::min(Random(entries), kMostEntries - 1)].ArtId;
          u.EffectId = art * 100 + TSC_KFManager::GetOwnArtEffectStage(art);
          u.ActionLevel = wb_Role1 ? wb_Role1->GetSkillLevel(static_cast<uint16_t>(art)) : 0;
        } else {
          if (!IsFortressPiece(npc) && ArtOf(def, u.AiArtSlot).First == 0) u.AiArtSlot = 0;
          const NpcPair a = ArtOf(def, IsFortressPiece(npc) ? 0 : u.AiArtSlot);
          art = a.First;
          int32_t stage = TSC_KFManager::GetArtEffectStage(art, a.Second);
          if (!IsFortressPiece(npc) && IsKillCountMap()) stage = 1;
          u.EffectId = art * 100 + stage;
          u.ActionLevel = a.Second;
        }
        // The art's attributes; one without a record is not settled.
        u.ArtKind = 0;
        u.ArtGrade = 0;
        if (arts) {
          int32_t kind = 0;
          arts->LoadMoveEffect(u.EffectId, kind, 0, Slot + 1000);
          if (u.EffectId > kLastStandardEffect) {
            u.ArtKind = 1;
            u.ArtGrade = static_cast<uint8_t>(arts->GetSelfMadeArtGrade(u.EffectId));
          } else if (const int32_t k = arts->FindArtAttrIndex(u.EffectId); In(k, 0, static_cast<int32_t>(arts->Atrs.size()) - 1)) {
            const auto* record = reinterpret_cast<const uint8_t*>(&arts->Atrs[static_cast<size_t>(k)]);
            u.ArtKind = record[4];
            u.ArtGrade = record[7];
          }
        }
        settled = u.EffectId == kSettledEffect || u.ArtKind == 1;
      }
    }
    if (!settled) {
      const uint16_t poison = SkillOf(def, kPoisonSkill), weapon = SkillOf(def, kWeaponSkill),
                     hidden = SkillOf(def, kHiddenSkill);
      if (poison >= weapon && poison >= hidden) u.Action = kPoison;
      if (hidden >= weapon && hidden >= poison) u.Action = kHidden;
      if (npc <= 56000 && weapon >= poison && weapon >= hidden) u.Action = kPlain;
      switch (u.Action) {
        case kPlain: u.EffectId = ownHelper ? WeaponEffectId(0, OwnHeldWeapon()) : WeaponEffectId(1, WeaponGroupOf(def)); break;
        case kHidden: u.EffectId = 801401; break;
        case kPoison: u.EffectId = 800901; break;
        case kHealing: u.EffectId = 801001; break;
        default: break;
      }
    }
    SetupActionArea(1, Slot);
    u.Gauge = 0;
    u.AttackMode = 1;
    u.AimY = u.OriginY = static_cast<uint8_t>(row);
    u.AimX = u.OriginX = static_cast<uint8_t>(column);
    u.TargetY = u.Action == kSpecial ? u.Y : static_cast<uint8_t>(row);
    u.TargetX = u.Action == kSpecial ? u.X : static_cast<uint8_t>(column);
  }

  // 5. Face the target and send the action.
  if (u.TargetMode == 3 || u.TargetMode == 4) {
    const CellRd* c = Cell(row, column);
    if (c) u.Facing = static_cast<uint8_t>(DirectionTo(c->PixelX - FViewX, c->PixelY - FViewY, u.PixelX + 81, u.PixelY + 91, u.Facing));
  } else {
    const Human& t = FUnits[Target];
    u.Facing = static_cast<uint8_t>(DirectionTo(t.PixelX, t.PixelY, u.PixelX, u.PixelY, u.Facing));
  }
  if (In(u.Action, kPlain, kHealing)) SendBattleAction(215, 1, Slot);
}

void TDZ_Fight::AiWander(int32_t Slot) {
  if (Slot < 0 || Slot >= kUnits) return;
  Human& u = FNpcs[Slot];
  if (u.AiParams[kFixed] != 0 || u.AiParams[kNoApproach] != 0 || u.AiParams[kRoams] == 0) return;
  // A random offset of 0..MoveRadius - 1 on each axis, each with its sign, the row's first.
  const auto offset = [&] {
    const int32_t length = Random(u.MoveRadius);
    return length * (Random(3) - 1);
  };
  int32_t row = u.Y;
  if (u.CharId != 50001) row += offset();
  const int32_t column = u.X + offset();
  // The bandits of the mountain stronghold advance toward row 0.
  if (In(u.CharId, 60725, 60734)) row = u.Y - u.MoveRadius;
  NpcAutoStep(Slot, static_cast<uint8_t>(row), static_cast<uint8_t>(column));
}
