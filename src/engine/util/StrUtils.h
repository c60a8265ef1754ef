#pragma once
// Small helpers on byte strings (GBK) that windows of many subsystems share.
// Positions count from 1. The little-endian readers BytesToU16/BytesToU32 live with
// the other byte helpers in WireBytes.h; QuadrantOf in Geometry.h.
#include <cstdint>
#include <string>
#include <string_view>
#include "engine/util/ParseDecimal.h"

// The dotted text of the machine's last IPv4 address as the system lists them; empty
// when it has none.
std::string GetLocalIPv4();
// The bytes in reverse order (double-byte characters are not kept together).
std::string ReverseString(std::string_view Text);
// a..z become A..Z; everything else, double-byte characters whole, is unchanged.
std::string UpperCaseLatin(std::string_view Text);
bool ByteToBool(uint8_t Value);
// True when the first byte is 1; an empty Text throws std::out_of_range.
bool TextToBool(std::string_view Text);
// Days, hours and minutes, each only when above 0: 90,061 gives "1天1小时1分";
// seconds are dropped, so under a minute gives "".
std::string SecondsToText(int64_t Seconds);
// ((High shr 1) shl 16) + Low: an identifier kept in a word and a byte.
int32_t CombineWordAndByte(uint16_t Low, uint8_t High);
// Inserts carriage returns so that each line holds Columns - 1 columns; a
// double-byte character is never split, existing carriage returns restart the count
// and the last byte never starts a new line.
void WrapText(std::string& Text, uint8_t Columns);
// True when Text is not empty and holds only the digits 0..9.
bool IsDigitsOnly(std::string_view Text);
// At most Bytes bytes of Text, never half a double-byte character (a lead byte at the
// very end stays as it is).
std::string CutGbk(const std::string& Text, size_t Bytes);
// Ascending, by insertion sort (the arrays are short).
void SortBytes(uint8_t* Values, int Count);
// A name or list field cleaned for showing: blanks and NUL bytes dropped, the
// double-byte characters A0FF A140 A3BC C73F F9FF FA40 FCBC FFFF dropped whole, a lone
// lead byte at the end dropped, then leading and trailing blanks and control bytes
// trimmed. Fixed-width fields padded with blanks are the usual input.
std::string FilterChatText(std::string_view Text);
// The bytes of Text up to Limit, never ending inside a double-byte character.
std::string CutAtCharacter(std::string_view Text, size_t Limit);
