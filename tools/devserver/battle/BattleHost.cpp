// The demo battle's clock is hosted by the client: right after the battle's start the
// server switches the client's hosting on (235 with 1), so that the client fills the
// gauges and gives the NPCs it has fighting rules for their turns. What the hosted units then send, their steps (212), strikes
// (215) and rests (222), is checked and logged with the own unit's commands
// (BattleCommands.cpp): a step's keyed cell is taken off with the shared
// offsets (K is the own character's id: the demo battle gives no random index) and
// its check byte checked over the plain cell, and the cell noted as the NPC's (where
// the own strikes find it); a strike is echoed, so that the client plays it.
//
// The foes of the server's battles, which come with a roster and so without the
// client's fighting rules, the server runs itself: every round each standing foe that
// has a cell strikes the own unit when its bare-handed plain blow reaches it (the
// battle's own reach of that blow: the eight cells around; 215, a bare-handed plain
// blow in its closing phase, which the client plays and ends; then 216 with the own
// unit's life, whose loss the client prints over the own unit) and otherwise walks up
// to its move radius toward the nearest cell around the own unit (212).
#include <algorithm>
#include <cstdlib>
#include <string>

#include "devserver/DevBytes.h"
#include "battle/PlainReach.h"
#include "devserver/battle/Battle.h"
#include "fixtures/BattleActionWriter.h"
#include "fixtures/BattleJoinWriter.h"
#include "fixtures/BattleMoveWriter.h"
#include "fixtures/BattleRosterWriter.h"
#include "fixtures/RoleBlockWriter.h"
#include "net/requests/BattleCommandCodes.h"

namespace {

constexpr int32_t kNpcIds = 100'000'000;
// A round of the hosted foes, the first one after the first foe stands on its cell.
constexpr uint64_t kRoundMs = 3000;
constexpr uint64_t kFirstRoundAfterMs = 2500;
// A foe's blow, its reach and its steps (the move radius the rosters give the demo
// NPCs).
constexpr int32_t kFoeBlow = 12;
// The scheduled battles' blows: two foes striking every round for the forty seconds
// of the longest of them leave the demo role's 150 of life standing.
constexpr int32_t kScheduledFoeBlow = 5;
// The lives a roster with cells gives the own unit and the foes.
constexpr int32_t kRosterLife = 800, kRosterFoeLife = 600;
constexpr int32_t kFoeSteps = 3;
constexpr uint8_t kPlainBlow = 2, kClosingPhase = 3;
constexpr int32_t kBareHandEffect = 801201;

int32_t Distance(int32_t R1, int32_t C1, int32_t R2, int32_t C2) { return std::abs(R1 - R2) + std::abs(C1 - C2); }

// The facing (0..7) of a unit at (Row, Column) toward (ToRow, ToColumn), as the battle
// turns its units: by the pixel points of the two cells on the battle map.
uint8_t FacingToward(int32_t Row, int32_t Column, int32_t ToRow, int32_t ToColumn) {
  const int32_t dx = 48 * ((Column - Row) - (ToColumn - ToRow)), dy = 16 * ((Row + Column) - (ToRow + ToColumn));
  const int32_t ax = std::abs(dx), ay = std::abs(dy);
  if (dx != 0 && 4 * ay > ax && ay < 2 * ax) return dx < 0 ? (dy > 0 ? 7 : 5) : (dy > 0 ? 1 : 3);
  if (dx != 0 && 4 * ay <= ax) return dx > 0 ? 2 : 6;
  return dy >= 0 ? 0 : 4;
}

}  // namespace

std::string TDevBattle::NpcName(int32_t Id) {
  return "NPC slot " + std::to_string((Id % kNpcIds) / 100'000) + " (number " + std::to_string(Id % 100'000) + ")";
}

int32_t TDevBattle::UnitOn(uint8_t Row, uint8_t Column) const {
  for (const auto& [id, cell] : FUnitCells) {
    if (cell.first != Row || cell.second != Column) continue;
    const auto life = FHitLives.find(id);
    if (life == FHitLives.end() || life->second > 0) return id;
  }
  return 0;
}

void TDevBattle::SendBattleHost() {
  Send(235, std::string(1, '\x01'));
  Log("   the client hosts the battle's NPCs");
}

std::string TDevBattle::CheckHostedStep(const std::string& m) {
  // Code, id, keyed row and column, check byte, tick, and a leap byte at most.
  const int32_t id = devbytes::I32At(m, 1);
  const int64_t key = OwnId();
  const int32_t row = static_cast<uint8_t>(m[5]) ^ devbytes::Mod(key + battle_codes::kKeyStepY, 50);
  const int32_t column = static_cast<uint8_t>(m[6]) ^ devbytes::Mod(key + battle_codes::kKeyStepX, 50);
  const battle_codes::TBattleCommand* c = battle_codes::Find(212);
  TEnterWorldSpec spec;
  Session().SetSheetRole(spec);
  const Twb_KeySchedule::TBirth birth{0, 0, 0, 0, spec.BirthMonth, spec.BirthDay, 0, 0};
  const uint8_t expected =
      Session().Keys().SelectCheckByte(static_cast<uint32_t>(int64_t{row} + column + id + (c ? c->CheckOffset : 0)), birth);
  const auto got = static_cast<uint8_t>(m[7]);
  if (id > kNpcIds) NoteUnitCell(id, static_cast<uint8_t>(row), static_cast<uint8_t>(column));
  return ": " + (id > kNpcIds ? NpcName(id) : "unit " + std::to_string(id)) + " steps to " + std::to_string(row) +
         ", " + std::to_string(column) +
         (got == expected ? ", check byte agrees"
                          : ", check byte " + std::to_string(got) + ", expected " + std::to_string(expected));
}

bool TDevBattle::AnswerHostedAction(const std::string& m) {
  const int32_t id = devbytes::I32At(m, 1);
  if (id <= kNpcIds) return false;
  // Id, action, mode, effect, shape, target cell, aim cell and facing, as they came.
  Send(215, m.substr(1, 16));
  Log("   " + NpcName(id) + " strikes with action " + std::to_string(static_cast<uint8_t>(m[5])) + " and effect " +
      std::to_string(devbytes::I32At(m, 7)) + " at " + std::to_string(static_cast<uint8_t>(m[14])) + ", " +
      std::to_string(static_cast<uint8_t>(m[15])) + ": echoed");
  return true;
}

void TDevBattle::HostBattle() {
  FHost = {};
  ForgetUnits();
  // The own unit's life is the role's vitality: the scenario's pools, else the entry's.
  const uint16_t vitality = FScenario.Role.Pools[1];
  FHost.OwnLife = vitality != 0 ? vitality : static_cast<int32_t>(TEnterWorldSpec{}.Vitality);
}

void TDevBattle::HostScheduledBattle(uint8_t RowLimit) {
  HostBattle();
  FScheduledEnd = {};
  FHost.Blow = kScheduledFoeBlow;
  FHost.RowLimit = RowLimit;
}

std::string TDevBattle::RosterWithCells(uint8_t OwnSide, uint8_t Row, uint8_t Column, uint8_t FoeSide,
                                         const std::vector<THostedFoe>& Foes) {
  std::vector<fixtures::TCellEntrySpec> units;
  const uint8_t ownFacing = Foes.empty() ? 0 : FacingToward(Row, Column, Foes[0].Row, Foes[0].Column);
  units.push_back({static_cast<int32_t>(OwnId()), OwnSide, Row, Column, ownFacing, kRosterLife});
  HostOwnCell(Row, Column);
  for (const THostedFoe& f : Foes) {
    units.push_back({f.Id, FoeSide, f.Row, f.Column, FacingToward(f.Row, f.Column, Row, Column), kRosterFoeLife});
    FoeStepsUp(f);
  }
  return fixtures::WriteCellRoster(units);
}

void TDevBattle::FoeStepsUp(const THostedFoe& Foe) {
  FHitLives.erase(Foe.Id);
  HostFoeAt(Foe.Id, Foe.Row, Foe.Column);
  Log("   " + NpcName(Foe.Id) + " steps up to " + std::to_string(Foe.Row) + ", " + std::to_string(Foe.Column));
}

void TDevBattle::StepUpFoes(const std::vector<THostedFoe>& Foes) {
  for (const THostedFoe& f : Foes) {
    const uint8_t facing = FacingToward(f.Row, f.Column, FHost.OwnRow, FHost.OwnColumn);
    Send(227, fixtures::WriteUnitPlaced(f.Id, f.Row, f.Column, facing));
    FoeStepsUp(f);
  }
}

void TDevBattle::HostFoeAt(int32_t Id, uint8_t Row, uint8_t Column) {
  NoteUnitCell(Id, Row, Column);
  if (std::find(FHost.Foes.begin(), FHost.Foes.end(), Id) == FHost.Foes.end()) FHost.Foes.push_back(Id);
}

void TDevBattle::HostOwnCell(uint8_t Row, uint8_t Column) {
  FHost.OwnPlaced = true;
  FHost.OwnRow = Row;
  FHost.OwnColumn = Column;
}

void TDevBattle::TickBattleHost(uint64_t Since) {
  if (FHost.Foes.empty() || !FHost.OwnPlaced || FHost.OwnLife <= 0) return;
  if (FHost.NextRoundAt == 0) FHost.NextRoundAt = Since + kFirstRoundAfterMs;
  if (Since < FHost.NextRoundAt) return;
  FHost.NextRoundAt = Since + kRoundMs;
  const int32_t ownRow = FHost.OwnRow, ownColumn = FHost.OwnColumn;
  for (const int32_t id : FHost.Foes) {
    uint8_t& row = FUnitCells[id].first;
    uint8_t& column = FUnitCells[id].second;
    // A foe the own strikes or hit lists felled.
    const auto life = FHitLives.find(id);
    if (life != FHitLives.end() && life->second <= 0) continue;
    if (plain_reach::Reaches(row, column, ownRow, ownColumn)) {
      const uint8_t facing = FacingToward(row, column, ownRow, ownColumn);
      Send(215, fixtures::WriteUnitAction({id, kPlainBlow, kClosingPhase, kBareHandEffect, 0, FHost.OwnRow,
                                           FHost.OwnColumn, FHost.OwnRow, FHost.OwnColumn, facing}));
      FHost.OwnLife = std::max(FHost.OwnLife - FHost.Blow, 0);
      Send(216, fixtures::WriteUnitLives({{static_cast<int32_t>(OwnId()), FHost.OwnLife}}));
      Log("   " + NpcName(id) + " strikes the own unit: its life becomes " + std::to_string(FHost.OwnLife));
      if (FHost.OwnLife == 0) return;
      continue;
    }
    // The free cell around the own unit nearest to the foe, from which its blow lands,
    // then up to its steps toward it.
    int32_t goalRow = -1, goalColumn = -1;
    for (const auto& d : plain_reach::kAround) {
      // Beside the own unit, or as near as the row limit lets a foe come.
      const int32_t r = std::min<int32_t>(ownRow + d[0], FHost.RowLimit), c = ownColumn + d[1];
      if (r < 0 || c < 0 || r > 250 || c > 250) continue;
      const bool taken = std::any_of(FUnitCells.begin(), FUnitCells.end(), [&](const auto& u) {
        return u.first != id && u.second.first == r && u.second.second == c;
      });
      if (taken) continue;
      if (goalRow < 0 || Distance(row, column, r, c) < Distance(row, column, goalRow, goalColumn)) {
        goalRow = r;
        goalColumn = c;
      }
    }
    if (goalRow < 0 || (goalRow == row && goalColumn == column)) continue;
    int32_t r = row, c = column;
    for (int32_t step = 0; step < kFoeSteps && (r != goalRow || c != goalColumn); ++step) {
      if (std::abs(goalRow - r) >= std::abs(goalColumn - c))
        r += goalRow > r ? 1 : -1;
      else
        c += goalColumn > c ? 1 : -1;
    }
    row = static_cast<uint8_t>(r);
    column = static_cast<uint8_t>(c);
    Send(212, fixtures::WriteUnitMove(id, row, column));
    Log("   " + NpcName(id) + " steps toward the own unit, to " + std::to_string(row) + ", " + std::to_string(column));
  }
}
