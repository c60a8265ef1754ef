#pragma once
// The wire helpers the battle's commands and messages share: packing and reading
// little-endian values, the status-bit table, the check bytes of the session's key
// schedule, the pick-up rule and the battle's debug log.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/util/WireBytes.h"

// One byte of a request body: the low byte of V.
inline std::string ByteToWire(int32_t V) { return std::string(1, static_cast<char>(V & 0xFF)); }

inline std::string BoolToWire(bool Flag) { return std::string(1, Flag ? '\x01' : '\x00'); }
// Byte 0 is 1; an empty S is a range error (std::out_of_range).
bool ReadWireFlag(std::string_view S);
// Two bytes, low first (any 16-bit value).
inline std::string WordToWire(uint16_t V) { return WordToBytes(V); }
// Four bytes, low first (negative values too: -1 is FF FF FF FF).
inline std::string IntToWire(int32_t V) { return IntToBytes(static_cast<uint32_t>(V)); }
// The values of the leading bytes; 0 when S is shorter than the value.
uint16_t ReadWireU16(std::string_view S);
int32_t ReadWireI32(std::string_view S);

// Whether the bit of status number Status is set in Bits; false for a status
// without a bit (0, 15, 17..20, above 27).
bool HasStatusBit(int32_t Status, int32_t Bits);

// Check function Index (1..12) of the session's key schedule; 0 for any other index
// and before the first seed.
uint8_t GetCheckByte(int32_t Index);
// The check byte of the sum x: (x mod the schedule's count) + 1, by the signed
// remainder (a negative remainder gives 0) or the unsigned one; nothing before the
// first seed.
std::optional<uint8_t> BattleCheckByte(int64_t x, bool Unsigned = false);
// The number of check functions in use (the modulus of the check index); 0 before
// the first seed.
int32_t BattleCheckCount();

// False in battle kind 14 on map 1739700 while the role carries item 58994, and
// without a battle; true otherwise.
bool MayPickUpHere();

// Appends "Text time-of-day" as one line to ab198.txt in the working folder,
// creating it when missing. Raises std::runtime_error when the file cannot be
// written.
void WriteBattleDebugLog(const std::string& Text);

// The check offset of a battle command code, 0 for a code without one.
int32_t BattleCheckOffset(uint8_t Code);
// The serial of a body that carries one; none before the session's keys exist.
std::optional<int32_t> NextBodySerial();
// A battle command through the request sender; nothing outside a session.
void SendBattleCommand(uint8_t Code, const std::string& Body);
