#pragma once
// The messages of a running battle (codes 198, 210..251 and 253): each is applied to
// the battle object inside a guard, so that a fault ends that one message only.
#include <array>
#include <cstdint>
#include <exception>
#include <string_view>

#include "battle/DZ_Fight.h"
#include "net/PayloadReader.h"

// The case of one code (198..251): the rules of each message put theirs here when the
// dispatch is built; a code without a case passes the frame only.
using TBattleCase = void (*)(TDZ_Fight&, TPayloadReader&);
// Returns the case it replaces.
TBattleCase SetBattleCase(uint8_t Code, TBattleCase Case);

namespace battle_messages {
constexpr uint8_t kFirstCode = 198;
// Codes 198..251 have a case (n = code - 198 up to 53); 253 only passes the frame.
constexpr uint8_t kLastCase = 53;
// The cases by n; filled at compile time (BattleMessages.cpp), set by SetBattleCase.
extern std::array<TBattleCase, kLastCase + 1> gCases;
// The error-log line of a fault in the case of Code.
void ReportFault(uint8_t Code, const std::exception& Fault);
}  // namespace battle_messages

// Nothing without a battle. Otherwise the merge flag is raised and the code's case
// runs (codes above 251 have none); a fault in the case keeps what the case applied
// before it, loses the rest of the message and writes one error-log line.
// Inline, as every battle message takes it: out of the line it was a call through the
// library's table and a frame of its own, a third again of a simple case's time.
inline void HandleBattleMessage(uint8_t Code, std::string_view Payload) {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  // The refresh flags are only ever raised here: a later message of the same frame
  // must not take back what an earlier one asked the frame's update to do.
  f->FMergeNeeded = 1;
  const auto n = static_cast<uint8_t>(Code - battle_messages::kFirstCode);
  if (n > battle_messages::kLastCase) return;
  const TBattleCase run = battle_messages::gCases[n];
  if (!run) return;
  // The case only reads the payload, which the caller keeps for the whole call.
  TPayloadReader reader(Payload, Code);
  try {
    run(*f, reader);
  } catch (const std::exception& e) {
    // A fault ends this message only; what the case applied before it stays.
    battle_messages::ReportFault(Code, e);
  }
}

// The battle payloads' soft fields: a 16- or 32-bit field that the payload no longer
// holds reads 0 and takes the rest of the payload; a byte field beyond the end is a
// fault (TPayloadReader::U8).
uint16_t BattleU16(TPayloadReader& Reader, const char* Field);
int32_t BattleI32(TPayloadReader& Reader, const char* Field);
// A unit's side byte: a side past kLastSide (255) is a fault, so the message is
// refused from there with its error-log line and what it applied before stays.
uint8_t BattleSide(TPayloadReader& Reader, const char* Field);
// The same check for a side byte read inside a block: throws std::out_of_range.
uint8_t CheckedSide(uint8_t Side, const char* Field);

// The cases of the families' files: the roster, start and turn values
// (BattleRosterMessages.cpp) and the unit values (BattleUnitValueMessages.cpp).
// InstallBattleCases puts them all in place; the dispatch's registration calls it.
void InstallBattleRosterCases();
void InstallBattleUnitValueCases();
// The unit moves (211, 212) of BattleMoveMessages.cpp.
void InstallBattleMoveCases();
// Players and NPCs joining, placed and leaving (219, 220, 227, 230) of
// BattleJoinMessages.cpp; single NPCs and carts arriving (233, 234, 247, 248) of
// BattleArrivalMessages.cpp.
void InstallBattleJoinCases();
void InstallBattleArrivalCases();
// Ground items (228, 232) and the siege modules (240..243) of BattleSiegeMessages.cpp.
void InstallBattleSiegeCases();
// Formations, the hosting switch, the end countdown and the escape's result (226,
// 235..238, 244, 249) of BattleEndMessages.cpp.
void InstallBattleEndCases();
// Sides, actions, lives and unit values (214..217) of BattleActionMessages.cpp.
void InstallBattleActionCases();
// Markers (210), unit effects (239), the joint art (229), refusals (246) and the
// multi-cell objects (250, 251) of BattleObjectMessages.cpp.
void InstallBattleObjectCases();
void InstallBattleCases();
