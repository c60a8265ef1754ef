#pragma once
// Byte helpers for message strings: every message the client sends or receives is a
// std::string of raw bytes (zero bytes included), its fields little-endian. The
// handlers read their fields with the readers here, the request builders build
// them with the writers, and the wire codec (TNetCommon_Read/Write) stands on them.
//
// Readers look only at the leading bytes they need; a longer string is fine.
// Range errors are std::out_of_range and unwind to the caller, whose guard drops
// the one message being handled.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

// ---- numbers into message strings ----

// Exactly Count bytes from Source; empty for a Count of 0 or less.
std::string BytesToWire(const void* Source, int32_t Count);
// The 8 IEEE 754 bytes of Value, least significant first.
std::string DoubleToWire(double Value);
// The 8 bytes of Value, low byte first.
std::string Int64ToWire(int64_t Value);
// The 5-byte signed-value form: a flag byte (0 negative, 1 zero or positive), then
// the low 32 bits, low byte first. A negative Value must fit 32-bit signed, a
// non-negative one 32-bit unsigned; otherwise std::out_of_range.
std::string Int64ToWire5(int64_t Value);
// Two bytes, low first.
std::string WordToBytes(uint16_t Value);
// The low byte of each value, in order (a request's head and fixed fields).
inline std::string ByteString(std::initializer_list<int> Values) {
  std::string s;
  for (int v : Values) s.push_back(static_cast<char>(v & 0xFF));
  return s;
}
// Four bytes, low first (IntToBytes(-1) is FF FF FF FF).
std::string IntToBytes(uint32_t Value);

// ---- message strings into numbers ----
// The 8- and 5-byte readers treat bytes missing from a short string as zero.

double WireToDouble(std::string_view Text);
int64_t WireToInt64(std::string_view Text);
// Flag 0: the 32-bit field as signed; any other flag: as unsigned.
int64_t Wire5ToInt64(std::string_view Text);
// The u16 at the 0-based at, its first byte lowest; the caller has checked both bytes are there.
inline uint16_t LeU16At(std::string_view b, size_t at) {
  return static_cast<uint16_t>(static_cast<uint8_t>(b[at]) | static_cast<uint8_t>(b[at + 1]) << 8);
}
// The u16 at the front; std::out_of_range when Text holds fewer than two bytes.
uint16_t WireToU16(std::string_view Text);
// The u16 at the 1-based Position; std::out_of_range when either byte is outside.
uint16_t WireToU16At(std::string_view Text, int Position);
// The u32 at the 1-based Position, its first byte lowest; std::out_of_range when any
// of the four bytes is outside.
uint32_t WireToU32At(std::string_view Text, int Position);
// The first four bytes as a signed 32-bit value (top byte 0x80 or more is negative);
// std::out_of_range when Text holds fewer than four bytes.
int32_t WireToU32(std::string_view Text);
// By length: 4 bytes the i32, 2 bytes the u16, 1 byte the byte, anything else 0.
int32_t BytesToInt(std::string_view Text);
// The i64 of an 8-byte Text, 0 for any other length.
int64_t BytesToInt64(std::string_view Text);
// The u16 of the first two bytes (as WireToU16).
uint16_t BytesToU16(std::string_view Text);
// The first four bytes as an unsigned value; std::out_of_range when shorter.
uint32_t BytesToU32(std::string_view Text);


// ---- taking bytes off ----

// Copies the first Count bytes of Text into Dest and deletes them from Text. When
// Text holds fewer, throws std::runtime_error "command string size too small: %d %d"
// (count, length) and changes nothing. A Count of 0 or less takes nothing.
void PopWireBytes(std::string& Text, void* Dest, int Count);
// Copies Text into Buffer when it fits Capacity bytes and returns its length; an
// empty Text gives 0, a Text longer than Capacity its length with nothing copied.
int StrToBuf(std::string_view Text, void* Buffer, int Capacity);
// Fills Count bytes of Destination with Text padded with zero bytes (a Text longer
// than 1,024 bytes gives zeros only). False, writing nothing, for a Count of 0 or
// above 1,024; false for an empty Text (the zeros are still written); else true.
bool BytesToBuf(std::string_view Text, void* Destination, int Count);
