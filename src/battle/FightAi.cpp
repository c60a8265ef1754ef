// The automatic fighting of the non-player units this client runs: the turn driver
// (who is run, the gauge, the chance gate, the rest rules, the target), the target
// choice and the per-unit parameter blocks that steer every rule.
//
// The client that hosts the battle runs every NPC; any other client runs only the own
// guard. A turn decides in a fixed order and stops at the first rule that says no, so
// a unit that fails a test simply does nothing on this frame.
#include <algorithm>
#include <cstring>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "battle/BattleCommand.h"
#include "battle/BattleRoster.h"
#include "battle/DZ_Fight.h"
#include "battle/FightAi.h"
#include "battle/FightRules.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/Ranges.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "world/Role.h"

using battle_npcs::kGuard;
using battle_npcs::kNpcIds;
using fight_rules::OneOf;

namespace {

using namespace ai_param;

constexpr int32_t kNoTurn = 42102;
// Commands: the rest command of the command table, carried by battle command 222.
constexpr uint8_t kRestCommand = 9;
constexpr uint8_t kQueuedCommand = 222;
// The 60442/60443 pair keeps to its partner 60445 while it is within this distance.
constexpr int32_t kPartnerLeash = 8;

bool IsSiegeUnit(int32_t Npc) { return Npc == 44001 || Npc == 44002 || Npc == 44008; }

// The fixed siege pieces, towers and guards that a siege unit leaves alone.
bool IsSiegeFixture(int32_t Npc) {
  return Npc == kGuard || Npc == 38286 || Within(Npc, 44003, 44007) || Within(Npc, 44009, 44999) || Within(Npc, 41391, 41399);
}

// Life max div (life + 1), the divisor at least 1: a unit that joined with a life of
// -1 must not stop the frame.
int32_t LifeShare(const Human& U) { return U.LifeMax / std::max(U.Life + 1, 1); }

// The own role has less than a fifth of its jing or shen.
bool RoleWorn() {
  const Twb_Role* r = wb_Role1;
  if (!r) return false;
  return r->FEssence * 5 < r->FEssenceMax || r->FSpirit * 5 < r->FSpiritMax;
}

// A block's settings, field by field.
using TSettings = std::initializer_list<std::pair<size_t, uint8_t>>;
using fight_rules::kGaugeReady;
void Apply(uint8_t* B, TSettings Settings) {
  for (const auto& [field, value] : Settings) B[field] = value;
}
// The stationary set: sees and chases one cell, takes no target, never moves.
const TSettings kStationary = {{kSight, 1}, {kRoams, 0}, {kAreaReach, 0}, {kHold, 1},
                               {kMayTarget, 0}, {kFixed, 1}, {kChase, 1}};

}  // namespace

void TDZ_Fight::RunUnitAi(int32_t Slot) {
  if (Slot < 0 || Slot >= kUnits) return;
  Human& u = FNpcs[Slot];
  const Human& own = FPlayers[0];
  const int32_t npc = u.CharId;
  if (u.Controlled != 0 || npc == kNoTurn || FEndCode == 6) return;
  // The host runs every NPC but the guards; a guard, and every NPC on a client that
  // does not host, is run only as the own guard while the own unit stands.
  if (FNpcHost == 0 || npc == kGuard) {
    if (npc != kGuard || u.OwnerId != own.Id || own.Life < 2) return;
  }
  if (FDecided == 1) {
    if (u.Life < 2 || OneOf(FEndCode, {11, 22, 111, 222})) return;
  } else if (FDecided != 0) {
    return;
  }
  if (u.Gauge < kGaugeReady || !AiActChance(Slot)) return;
  if (AiGuardWantsRest(Slot) || AiUnitWantsRest(Slot)) {
    AiRest(Slot);
    return;
  }
  int32_t dist = 0;
  int32_t target;
  if (IsSiegeUnit(npc)) {
    target = NearestEnemyModule(Slot, dist);
    if (target == -1) target = AiChooseTarget(Slot, dist);
  } else if (Within(npc, 47001, 49999)) {
    target = AiChooseTarget(Slot, dist);
    if (target == -1) target = NearestEnemyModule(Slot, dist);
  } else if (Within(npc, 50001, 50005)) {
    target = NearestEnemyObject(Slot, dist);
    if (target == -1) target = AiChooseTarget(Slot, dist);
  } else {
    target = AiChooseTarget(Slot, dist);
  }
  if (Within(npc, 60725, 60734)) target = -1;
  if (target != -1)
    AiActOnTarget(Slot, target, dist);
  else
    AiWander(Slot);
  u.TargetUnit = target;
}

bool TDZ_Fight::AiGuardWantsRest(int32_t Slot) {
  if (Slot < 0 || Slot >= kUnits) return false;
  const Human& u = FNpcs[Slot];
  const Human& own = FPlayers[0];
  if (u.CharId != kGuard) return false;
  if (u.OwnerId == own.Id && u.OwnerSlot != -1 && own.Status[10] == 0) return true;
  if (own.Status[10] == 0) return false;
  // A confused owner: now and then, while the role has jing and shen to spare, and
  // the more likely the more of its owner's life is gone.
  if (Random(10) != 0) return false;
  if (RoleWorn()) return false;
  if (Random(2) != 0) return false;
  if (u.OwnerSlot < 0 || u.OwnerSlot >= 2 * kUnits) return false;
  return Random(5) + 1 < LifeShare(FUnits[u.OwnerSlot]);
}

bool TDZ_Fight::AiUnitWantsRest(int32_t Slot) {
  if (Slot < 0 || Slot >= kUnits) return false;
  const Human& u = FNpcs[Slot];
  const int32_t n = u.CharId;
  if (n == kGuard || n == 48004 || Within(n, 44003, 44007) || Within(n, 44009, 44999) || Within(n, 41391, 41399) || n / 1000 == 40)
    return false;
  if (u.Status[2] != 0 || u.Status[8] != 0) return false;
  if (Random(6) != 0 && u.FollowMode != 3) return false;
  return Random(9) + 1 < LifeShare(u);
}

void TDZ_Fight::AiRest(int32_t Slot) {
  if (Slot < 0 || Slot >= kUnits) return;
  Human& u = FNpcs[Slot];
  Human& own = FPlayers[0];
  if (u.CharId == kGuard) {
    // The guard's rest is its owner's.
    own.QueuedCommand = kRestCommand;
    SendBattleAction(kQueuedCommand, 0, 0);
    own.QueuedCommand = 0;
    u.Gauge = 0;
    own.Gauge = 0;
    return;
  }
  if (IsSiegeUnit(u.CharId) || FBattleKind == 19) return;
  u.QueuedCommand = kRestCommand;
  SendBattleAction(kQueuedCommand, 1, Slot);
  u.QueuedCommand = 0;
  u.Gauge = 0;
}

int32_t TDZ_Fight::AiChooseTarget(int32_t Slot, int32_t& Dist) {
  if (Slot < 0 || Slot >= kUnits) return -1;
  Human& u = FNpcs[Slot];
  const int32_t npc = u.CharId;
  const int32_t count = std::min<int32_t>(FUnitCount, UnitScanCount());
  // The unit's cell and side, the zone, the walls and the end rule stay as they are
  // during the scans: read once, not per unit. The side is asked before the watching
  // byte, whose record line a unit of the own side then never loads.
  const int32_t uy = u.Y, ux = u.X;
  const uint8_t side = u.Side, decided = FDecided;
  const int32_t safeAfter = SafeZoneAfter();
  const bool walls = HasWallCells();
  const auto distance = [&](int32_t I) { return GridDistance(FUnits[I].Y, FUnits[I].X, uy, ux); };
  const auto isFoe = [&](const Human& C) {
    if (side == 0 || C.Used == 0 || C.Down != 0 || C.Side == side || C.Side == 0) return false;
    if (C.Watching != 0 || C.Y > safeAfter) return false;
    return decided == 0 || (decided == 1 && C.Life >= 2);
  };
  // Used, standing and not watching.
  const auto inPlay = [](const Human& C) { return C.Used != 0 && C.Down == 0 && C.Watching == 0; };
  // The first unit (counting up) that passes Test.
  const auto first = [&](auto Test) {
    for (int32_t i = 0; i < count; ++i)
      if (Test(FUnits[i])) return i;
    return -1;
  };

  int32_t best = u.AiParams[kSight];
  int32_t pick = -1;
  const auto take = [&](int32_t I) {
    if (I == -1) return;
    pick = I;
    best = distance(I);
  };

  if (IsSiegeUnit(npc)) {
    // Counting down: the non-player foes first; below them one more foe at most.
    for (int32_t i = count - 1; i >= 0; --i) {
      const Human& c = FUnits[i];
      if (!isFoe(c) || (c.Id > kNpcIds && IsSiegeFixture(c.CharId))) continue;
      if (const int32_t d = distance(i); d <= best) {
        best = d;
        pick = i;
      }
      if (i <= FPlayerCount && pick != -1) break;
    }
  } else if (u.FollowMode == 1 || u.FollowMode == 2) {
    // The weakest or the strongest foe in reach, never one farther than the pick.
    const bool weakest = u.FollowMode == 1;
    int32_t bestLife = weakest ? 999'999'999 : 0;
    for (int32_t i = 0; i < count; ++i) {
      const Human& c = FUnits[i];
      if (!isFoe(c)) continue;
      const int32_t d = distance(i);
      if (d <= best && (weakest ? c.Life <= bestLife : c.Life >= bestLife)) {
        best = d;
        bestLife = c.Life;
        pick = i;
      }
    }
  } else {
    // The nearest; a tie goes to the later slot. The large bodies look nearer.
    for (int32_t i = 0; i < count; ++i) {
      const Human& c = FUnits[i];
      if (!isFoe(c) || (walls && IsWallCell(c.Y, c.X))) continue;
      int32_t d = distance(i);
      if (c.CharId == 50001 || c.CharId == 50002) d -= 8;
      if (c.CharId == 50003) d -= 3;
      if (d <= best) {
        best = d;
        pick = i;
      }
    }
  }

  // The battles' fixed pairings.
  if (FBattleKind == 13 && FMapId == 136 && u.Side != 1 && npc != 58130) {
    const int32_t own = FPlayers[0].CharId;
    take(first([&](const Human& C) { return inPlay(C) && C.CharId == own; }));
  }
  if ((npc == 60236 || npc == 60237) && u.ArrivedFree == 0)
    take(first([&](const Human& C) { return C.Down == 0 && C.Id == u.OwnerId; }));
  if (OneOf(FBattleKind, {23, 27, 28, 29, 31}))
    take(first([&](const Human& C) { return C.Used != 0 && C.Down == 0 && C.Side != u.Side && C.Id < kNpcIds; }));
  if (npc == 60442 || npc == 60443) {
    if (const int32_t p = FindUnitByCharId(60445); p != -1) {
      const uint8_t hold = distance(p) > kPartnerLeash ? 1 : 0;
      if (hold != 0) take(p);
      u.AiParams[kHold] = hold;
      FAiParamTable[Slot][kHold] = hold;
    }
  }
  if (npc == 60444) take(FindUnitByCharId(60442));
  if (FBattleKind == 14) {
    for (const TAiPairing& p : kKind14Pairings)
      if (p.Map == FMapId && Within(npc, p.From, p.Last)) take(FindUnitByCharId(p.To));
    if (OneOf(FMapId, {645500, 645600, 819100}) && OneOf(npc, {58153, 58158, 58161}) && u.Side != 1)
      take(first([&](const Human& C) { return inPlay(C) && C.CharId == 58143; }));
    if (OneOf(FMapId, {380200, 380300, 380900}) && u.Side != 1) {
      // The last player that has struck.
      const int32_t players = std::min<int32_t>(FPlayerCount, count);
      for (int32_t i = 0; i < players; ++i)
        if (inPlay(FUnits[i]) && FUnits[i].AttackCount > 0) take(i);
    }
    if (FMapId == 1713400 && Within(npc, 60725, 60734)) pick = -1;
  }
  if (FBattleKind == 3 && (FMapId == 19002 || FMapId == 19003) && u.Side != 1)
    take(first([](const Human& C) { return C.Used != 0 && C.Down == 0 && C.HoldsTally != 0; }));
  Dist = best;

  // The old target is kept while it stands and nothing else was found; once it is
  // down it is dropped, and so is this turn's pick.
  if ((u.TargetMode == 1 || u.TargetMode == 2) && u.TargetUnit != -1) {
    if (u.TargetUnit < 0 || u.TargetUnit >= 2 * kUnits) {
      u.TargetUnit = -1;  // an index that names no unit is no target
    } else {
      const Human& old = FUnits[u.TargetUnit];
      if (pick == -1 && old.Used != 0 && old.Down == 0) pick = u.TargetUnit;
      if (old.Down != 0) {
        pick = -1;
        u.TargetUnit = -1;
      }
    }
  }
  if (pick != -1 && (u.AiParams[kMayTarget] == 0 || distance(pick) > u.AiParams[kChase])) pick = -1;
  if (pick != -1) u.TargetMode = pick < FPlayerCount ? 1 : 2;
  return pick;
}

void TDZ_Fight::InitUnitAi(int32_t Slot) {
  if (Slot < 0 || Slot >= kUnits) return;
  Human& u = FNpcs[Slot];
  uint8_t* b = FAiParamTable[Slot];
  const int32_t n = u.CharId;
  const int32_t map = FMapId;
  std::memcpy(b, kDefaults, kComputed);

  // The unit's strength: a strong definition strikes two cells away; a skilled one with
  // high arts by the grade of its arts.
  if (Within(u.CharIndex, 0, battle_npcs::kLastDefinition)) {
    const NpcRecord& d = NpcTable[static_cast<size_t>(u.CharIndex)];
    b[kAreaReach] = d.Dword73 >= 10'000 ? 2 : 1;
    int32_t skills = 0, arts = 0;
    // The record is packed: its 16-bit entries are copied out, never referenced.
    uint16_t list[15];
    NpcPair pairs[3];
    std::memcpy(list, reinterpret_cast<const uint8_t*>(&d) + offsetof(NpcRecord, List93), sizeof list);
    std::memcpy(pairs, reinterpret_cast<const uint8_t*>(&d) + offsetof(NpcRecord, Pairs123), sizeof pairs);
    for (uint16_t v : list) skills += v;
    for (const NpcPair& p : pairs) arts += p.Second;
    const int32_t skillMean = skills / 15, artMean = arts / 3;
    if (skillMean >= 30 && artMean >= 130) b[kAreaReach] = static_cast<uint8_t>(LevelGrade(artMean, 1));
  } else {
    WriteErrorLog(Format("automatic fighting: NPC slot %d has definition index %d", Slot, u.CharIndex));
  }

  if (FBattleKind == 14 && n == 58120) u.FollowMode = 8;
  if (FBattleKind == 13) {
    if (Within(n, 58058, 58059) || Within(n, 58066, 58072) || Within(n, 58088, 58097)) {
      constexpr uint8_t kHero[kComputed] = {35, 1, 5, 0, 0, 0, 0, 0, 1, 0, 30, 0, 100};
      std::memcpy(b, kHero, kComputed);
      u.FollowMode = 1;
    }
    if (OneOf(n, {57015, 57017, 57020})) {
      constexpr uint8_t kPost[kComputed] = {1, 0, 1, 0, 1, 1, 0, 0, 1, 0, 1, 0, 100};
      std::memcpy(b, kPost, kComputed);
    }
  }
  if (FBattleKind == 14) {
    if (n == 60701 && map == 211600) Apply(b, {{kFixed, 1}, {kHold, 1}});
    if (Within(n, 60725, 60734) && map == 1713400) b[kHold] = 1;
    if (Within(n, 60735, 60738) && map == 1713400) Apply(b, {{kAreaReach, 5}, {kSight, 40}, {kChase, 30}});
    if (Within(n, 58136, 58143)) {
      u.FollowMode = 0;
      Apply(b, {{kFixed, 1}, {kSight, 20}, {kAreaReach, 8}});
    }
  }
  if (FBattleKind == 19) {
    if (Within(n, 60852, 60853)) Apply(b, {{kFixed, 1}, {kHold, 1}});
    if (Within(n, 60880, 60881)) Apply(b, kStationary);
  }

  // The NPC number table: the first row that matches applies.
  const auto bodies = [&](uint8_t Reach990200, uint8_t Sight990200, uint8_t Reach990300, uint8_t Sight990300) {
    if (map == 990200) Apply(b, {{kAreaReach, Reach990200}, {kSight, Sight990200}, {kRoams, 1}, {kChase, Sight990200}});
    if (map == 990300) Apply(b, {{kAreaReach, Reach990300}, {kSight, Sight990300}, {kRoams, 1}, {kChase, Sight990300}});
  };
  if (Within(n, 39035, 39037)) {
    Apply(b, {{kMayTarget, 0}, {kWhenHurt, 1}});
    u.MoveRadius = 2;
  } else if (n == 42102 || n == 60882) {
    Apply(b, {{kFixed, 1}, {kHold, 1}});
  } else if ((Within(n, 44003, 44999) && n != 44008) || Within(n, 41391, 41399)) {
    Apply(b, {{kFixed, 1}, {kAreaReach, 17}});
  } else if (OneOf(n, {60272, 60318, 60319, 60324, 60325, 60326})) {
    Apply(b, {{kRoams, 1}, {kSight, 60}, {kAreaReach, 5}, {kChase, 30}, {kSpare12, 100}});
  } else if (Within(n, 60450, 60455)) {
    b[kAreaReach] = 5;
  } else if (Within(n, 60328, 60332) || n == 60445 || Within(n, 60677, 60680)) {
    Apply(b, kStationary);
  } else if (Within(n, 40117, 40122)) {
    // A horse stands still and strikes back only while it has a rider.
    if (u.OwnerId != 0) Apply(b, {{kFixed, 1}, {kAreaReach, 2}, {kWhenHurt, 1}});
  } else if (n == 38520) {
    const TableStructure& special = FCommands[3];
    const int32_t art = special.Entries[std::min<int32_t>(special.EntryCount, 16)].ArtId;
    const int32_t level = wb_Role1 ? wb_Role1->GetSkillLevel(static_cast<uint16_t>(art)) : 0;
    b[kAreaReach] = static_cast<uint8_t>(LevelGrade(level, 0));
  } else if (n == kGuard) {
    Apply(b, {{kAreaReach, 1}, {kSight, 30}});
  } else if (n == 38286) {
    Apply(b, {{kAreaReach, 2}, {kSight, 30}});
  } else if (n == 39783) {
    Apply(b, {{kAreaReach, 6}, {kSight, 30}, {kFixed, 1}});
  } else if ((n == 60236 || n == 60237) && u.ArrivedFree == 0) {
    Apply(b, {{kAreaReach, 1}, {kSight, 30}, {kHold, 1}});
  } else if (n == 60444) {
    Apply(b, {{kAreaReach, 1}, {kSight, 30}, {kHold, 1}});
  } else if (n == 60442 || n == 60443) {
    Apply(b, {{kAreaReach, 8}, {kSight, 10}});
  } else if (n == 44001 || n == 44002) {
    Apply(b, {{kAreaReach, 3}, {kSight, 60}, {kChase, 10}});
  } else if (n == 44008) {
    Apply(b, {{kAreaReach, 6}, {kSight, 60}, {kChase, 10}});
  } else if (Within(n, 47001, 49999)) {
    Apply(b, {{kAreaReach, 1}, {kSight, 40}, {kChase, 10}});
  } else if (n == 50001 || n == 50003) {
    bodies(25, 25, 20, 22);
  } else if (n == 50002) {
    bodies(23, 23, 20, 20);
  } else if (Within(n, 50004, 51000)) {
    // Nothing: the other large bodies keep what they have.
  } else if (n == 22074) {
    Apply(b, {{kAreaReach, 12}, {kSight, 13}, {kRoams, 0}, {kChase, 30}});
  } else if (n == 22075 || n == 22076) {
    Apply(b, {{kAreaReach, 12}, {kSight, 15}, {kRoams, 0}, {kChase, 30}});
  } else if (Within(n, 22082, 22085)) {
    Apply(b, {{kAreaReach, 12}, {kSight, 14}, {kRoams, 0}, {kChase, 30}});
  } else if (Within(n, 22077, 22081) || Within(n, 22086, 22090)) {
    Apply(b, {{kAreaReach, 10}, {kSight, 15}, {kRoams, 0}, {kChase, 30}});
  } else if (Within(n, 22091, 22108)) {
    Apply(b, {{kSight, 40}, {kChase, 20}});
  }

  // The unit's orders.
  switch (u.FollowMode) {
    case 2: Apply(b, {{kSight, 30}, {kRoams, 1}, {kAreaReach, 2}, {kMayTarget, 1}, {kChase, 30}}); break;
    case 3: Apply(b, {{kSight, 5}, {kRoams, 1}, {kAreaReach, 1}, {kMayTarget, 1}, {kChase, 8}}); break;
    case 4: Apply(b, {{kAreaReach, 0}, {kHold, 1}}); break;
    case 5: Apply(b, {{kSight, 4}, {kAreaReach, 1}, {kChase, 4}}); break;
    case 6: Apply(b, {{kSight, 2}, {kRoams, 1}, {kAreaReach, 1}, {kFixed, 0}, {kWhenHurt, 1}, {kChase, 2}}); break;
    case 7: Apply(b, {{kSight, 20}, {kRoams, 1}, {kAreaReach, 0}, {kHold, 1}, {kMayTarget, 0}, {kChase, 20}}); break;
    case 8: Apply(b, {{kSight, 20}, {kRoams, 0}, {kAreaReach, 0}, {kHold, 1}, {kMayTarget, 0}, {kChase, 1}}); break;
    default: break;
  }
  if (FBattleKind == 29) Apply(b, {{kSight, 40}, {kChase, 40}});
}
