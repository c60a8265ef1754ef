#pragma once
// Byte helpers of the wire protocol: integers to little-endian byte strings and
// back, and copies of byte strings into fixed-size buffers. Every multi-byte field
// of a message is little-endian, low byte first.
#include <cstdint>
#include <string>
#include <string_view>

// ---- Integer fields and fixed buffers (used by the field codec and the request builders) ----

// The two bytes of w, low byte first.
std::string WordToBytes(uint16_t w);
// The four bytes of v, low byte first (a negative int passed here gives its two's
// complement bytes: -1 is FF FF FF FF).
std::string IntToBytes(uint32_t v);
// 4 bytes: the little-endian i32; 2 bytes: the u16; 1 byte: the byte; any other
// length: 0.
int32_t BytesToInt(std::string_view s);
// The little-endian i64 of an 8-byte string; 0 for any other length.
int64_t BytesToInt64(std::string_view s);
// Copies s into buffer when it fits capacity and returns its length; returns the
// length without copying when it does not fit; 0 for an empty s.
int StrToBuf(std::string_view s, void* buffer, int capacity);
// Writes exactly count bytes to destination: s followed by zeros (all zeros when s
// is longer than 1,024 bytes). Returns false, writing nothing, for a count of 0 or
// less or above 1,024; otherwise true, except for an empty s (zeros are written).
bool BytesToBuf(std::string_view s, void* destination, int count);
