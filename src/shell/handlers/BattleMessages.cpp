// The battle family: every battle message passes the frame here, then the case of
// its code. Payloads are read with the battle's soft rule: a 16- or 32-bit field
// beyond the end reads 0, a byte beyond it is a fault that ends the message.
#include "shell/handlers/BattleMessages.h"

#include <array>
#include <exception>
#include <stdexcept>
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/util/FileLog.h"
#include "engine/util/NotBuilt.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"

namespace {

// The role of each code, for the cases that come with their own messages' rules.
struct TCaseRole {
  uint8_t Code;
  const char* Role;
};
constexpr TCaseRole kRoles[] = {
    {198, "battle start values of the own unit"},
    {210, "the three map-marker lists"},
    {211, "a player unit moved"},
    {212, "an NPC unit moved"},
    {213, "turn values of listed units"},
    {214, "side changes"},
    {215, "the action a unit carries out"},
    {216, "life values of listed units"},
    {217, "unit values read and not kept"},
    {219, "joining player units"},
    {220, "the roster with cells"},
    {221, "the roster of one side"},
    {222, "queued command byte of a unit"},
    {223, "own gauge set full"},
    {224, "message values of listed units"},
    {225, "status values of listed units"},
    {226, "formation states"},
    {227, "one unit placed on a cell"},
    {228, "ground items put on cells"},
    {229, "joint-attack art"},
    {230, "one unit leaves the battle"},
    {231, "facing directions"},
    {232, "a ground item picked up"},
    {233, "one NPC joins"},
    {234, "a cart joins"},
    {235, "NPC hosting switch"},
    {236, "formation arts of player units"},
    {237, "battle command 237 sent back"},
    {238, "formation values of player units"},
    {239, "effect codes of listed units"},
    {240, "the siege module layout"},
    {241, "the key module of a linked NPC"},
    {242, "module hit points and states"},
    {243, "a tower's shot"},
    {244, "start of the end countdown"},
    {245, "a unit's tally flag"},
    {246, "refusal notice of the own command"},
    {247, "one byte of an NPC unit"},
    {248, "cart values"},
    {249, "escape result"},
    {250, "multi-cell object states"},
    {251, "multi-cell object hit points"},
};

const char* RoleOf(uint8_t Code) {
  for (const TCaseRole& r : kRoles)
    if (r.Code == Code) return r.Role;
  return nullptr;
}

// The cases by n = code - 198; null: no action (199..209 and 218 belong to other
// handlers or none).
void NotBuiltBattleCase(TDZ_Fight&, TPayloadReader& reader) {
  NotBuilt("battle", Format("server message %d (HandleBattleMessage: %s)", reader.Code(), RoleOf(reader.Code())));
}

constexpr std::array<TBattleCase, battle_messages::kLastCase + 1> BuildCases() {
  std::array<TBattleCase, battle_messages::kLastCase + 1> cases{};
  for (const TCaseRole& r : kRoles)
    cases[static_cast<size_t>(r.Code - battle_messages::kFirstCode)] = NotBuiltBattleCase;
  return cases;
}

void OnBattleMessage(TStageContext&, TPayloadReader& r) { HandleBattleMessage(r.Code(), r.Whole()); }

}  // namespace

// Filled at compile time: the dispatch reads it without the guard of a function's
// static, on the path every battle message takes.
constinit std::array<TBattleCase, battle_messages::kLastCase + 1> battle_messages::gCases = BuildCases();

void battle_messages::ReportFault(uint8_t Code, const std::exception& Fault) {
  WriteErrorLog(Format("battle message %d: %s", Code, Fault.what()));
}

TBattleCase SetBattleCase(uint8_t Code, TBattleCase Case) {
  const auto n = static_cast<uint8_t>(Code - battle_messages::kFirstCode);
  if (n > battle_messages::kLastCase) return nullptr;
  const TBattleCase previous = battle_messages::gCases[n];
  battle_messages::gCases[n] = Case;
  return previous;
}

uint16_t BattleU16(TPayloadReader& Reader, const char* Field) {
  if (Reader.Has(2)) return Reader.U16(Field);
  Reader.Skip(Reader.Left(), Field);
  return 0;
}

int32_t BattleI32(TPayloadReader& Reader, const char* Field) {
  if (Reader.Has(4)) return Reader.I32(Field);
  Reader.Skip(Reader.Left(), Field);
  return 0;
}

uint8_t CheckedSide(uint8_t Side, const char* Field) {
  if (Side > kLastSide) throw std::out_of_range(Format("%s %d is past the last side %d", Field, Side, kLastSide));
  return Side;
}

uint8_t BattleSide(TPayloadReader& Reader, const char* Field) { return CheckedSide(Reader.U8(Field), Field); }

void InstallBattleCases() {
  InstallBattleRosterCases();
  InstallBattleUnitValueCases();
  InstallBattleMoveCases();
  InstallBattleJoinCases();
  InstallBattleArrivalCases();
  InstallBattleSiegeCases();
  InstallBattleEndCases();
  InstallBattleActionCases();
  InstallBattleObjectCases();
}

void RegisterBattleHandlers(TDispatch& d) {
  InstallBattleCases();
  d.Add(198, "OnBattleMessage", OnBattleMessage);
  for (int code = 210; code <= 251; ++code) d.Add(static_cast<uint8_t>(code), "OnBattleMessage", OnBattleMessage);
  d.Add(253, "OnBattleMessage", OnBattleMessage);
}
