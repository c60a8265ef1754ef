#pragma once
// The messages of a running battle (codes 198, 210..251 and 253): each is applied to
// the battle object inside a guard, so that a fault ends that one message only.
#include <cstdint>
#include <string_view>

class TDZ_Fight;
class TPayloadReader;

// Nothing without a battle. Otherwise the merge flag is raised and the code's case
// runs (codes above 251 have none); a fault in the case keeps what the case applied
// before it, loses the rest of the message and writes one error-log line.
void HandleBattleMessage(uint8_t Code, std::string_view Payload);

// The case of one code (198..251): the rules of each message put theirs here when the
// dispatch is built; a code without a case passes the frame only.
using TBattleCase = void (*)(TDZ_Fight&, TPayloadReader&);
// Returns the case it replaces.
TBattleCase SetBattleCase(uint8_t Code, TBattleCase Case);

// The battle payloads' soft fields: a 16- or 32-bit field that the payload no longer
// holds reads 0 and takes the rest of the payload; a byte field beyond the end is a
// fault (TPayloadReader::U8).
uint16_t BattleU16(TPayloadReader& Reader, const char* Field);
int32_t BattleI32(TPayloadReader& Reader, const char* Field);
// A unit's side byte: a side past kLastSide (255) is a fault, so the message is
// refused from there with its error-log line and what it applied before stays.
uint8_t BattleSide(TPayloadReader& Reader, const char* Field);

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
