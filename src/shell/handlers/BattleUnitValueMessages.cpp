// The battle messages that set single values of units: the queued command (222), the
// own full gauge (223), a message value (224), statuses (225), facings (231) and the
// tally flag (245). Lists are read while whole entries remain.
#include <stdexcept>

#include "battle/BattleCommand.h"
#include "battle/BattleRoster.h"
#include "battle/DZ_Fight.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "shell/handlers/BattleMessages.h"
#include "world/Role.h"

namespace {

constexpr uint8_t kFullGauge = 43;
constexpr int32_t kStatusBias = 30'000;
constexpr int32_t kGuardNpc = 38179;
constexpr uint8_t kGuardStatus = 10;

// Runs Apply on each whole entry of Size bytes and the unit its leading id names.
template <typename TApply>
void ForEachEntry(TDZ_Fight& F, TPayloadReader& R, size_t Size, TApply Apply) {
  while (R.Has(Size)) {
    TPayloadReader e = R.Sub(Size, "an entry");
    const int32_t id = e.I32("the unit id");
    const TUnitRef unit = FindUnitByCount(F, id);
    if (unit) Apply(id, unit, e);
  }
}

void OnQueuedCommand(TDZ_Fight& F, TPayloadReader& R) {
  const int32_t id = BattleI32(R, "the unit id");
  const uint8_t command = R.U8("the queued command");
  if (const TUnitRef unit = FindUnitByCount(F, id)) unit.Unit->QueuedCommand = command;
}

void OnGaugeFull(TDZ_Fight& F, TPayloadReader&) { F.FPlayers[0].Gauge = kFullGauge; }

void OnMessageValues(TDZ_Fight& F, TPayloadReader& R) {
  ForEachEntry(F, R, 8, [](int32_t, const TUnitRef& u, TPayloadReader& e) { u.Unit->MessageValue = e.I32("the value"); });
}

// A player whose guard status ends while the own guard fights for the own unit: the
// own unit goes back to its side and the server hears of it.
void GuardRule(TDZ_Fight& F) {
  Human& own = F.FPlayers[0];
  if (F.FAutoOn == 0 || own.GuardSlot < 0 || own.GuardSlot >= TDZ_Fight::kUnits) return;
  if (F.FNpcs[own.GuardSlot].CharId != kGuardNpc) return;
  own.Side = own.SavedSide;
  SendBattleAction(214, 0, 0);
  F.FAutoOn = 0;
}

void OnStatusValues(TDZ_Fight& F, TPayloadReader& R) {
  ForEachEntry(F, R, 7, [&F](int32_t id, const TUnitRef& u, TPayloadReader& e) {
    const uint8_t k = e.U8("the status number");
    const int32_t v = static_cast<int32_t>(e.U16("the status value")) - kStatusBias;
    if (k > 27) throw std::out_of_range(Format("status number %d", k));
    if (v > 32'767) throw std::out_of_range(Format("status value %d", v));
    if (u.Npc) {
      if (F.FBattleKind == 9 || (u.Unit->CharId >= 57000 && u.Unit->CharId <= 57038)) return;
      u.Unit->Status[k] = static_cast<int16_t>(v);
      return;
    }
    u.Unit->Status[k] = static_cast<int16_t>(v);
    if (k == kGuardStatus && v == 0) GuardRule(F);
    if (id == F.FPlayers[0].Id && wb_Role1) wb_Role1->FStatus[k] = static_cast<int16_t>(v);
    F.FStatusChanged = 1;
  });
}

void OnFacings(TDZ_Fight& F, TPayloadReader& R) {
  ForEachEntry(F, R, 5, [](int32_t, const TUnitRef& u, TPayloadReader& e) { u.Unit->Facing = e.U8("the direction"); });
}

void OnTally(TDZ_Fight& F, TPayloadReader& R) {
  if (const TUnitRef unit = FindAmongPlayers(F, BattleI32(R, "the unit id"))) unit.Unit->HoldsTally = 1;
}

}  // namespace

void InstallBattleUnitValueCases() {
  SetBattleCase(222, OnQueuedCommand);
  SetBattleCase(223, OnGaugeFull);
  SetBattleCase(224, OnMessageValues);
  SetBattleCase(225, OnStatusValues);
  SetBattleCase(231, OnFacings);
  SetBattleCase(245, OnTally);
}
