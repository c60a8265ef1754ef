#pragma once
// LZSS blocks of the archives (maps, map objects, event tables): the classic
// 4,096-byte window with 3..18-byte matches. A block may start with the magic
// 0x200F8D56 and the unpacked length, so the reader can size its output first.
//
// Coded stream: a flag byte, then up to eight items, flag bits from the lowest up;
// a set bit is one literal byte, a clear bit a two-byte reference (b1, b2) to the
// absolute window place b1 | (b2 & 0xF0) << 4 with length (b2 & 0x0F) + 3. The
// window starts as 4,096 spaces with the write place at 4,078.
#include <cstddef>
#include <cstdint>

constexpr uint32_t kLzssMagic = 0x200F8D56;

// The unpacked length after the magic; 0 without the magic (or a block shorter than
// the eight header bytes).
uint32_t LzssUnpackedSize(const uint8_t* Input, size_t InputLength);

// Unpacks a whole block into Output and returns the number of bytes written. Never
// reads past InputLength nor writes past OutputCapacity: a block that codes more
// stops at the capacity. Output bytes past the count returned are left as they were. A header whose length is 0 is taken as coded data. Each
// call starts from a fresh window; the decoder keeps no state between calls.
size_t LzssDecode(size_t InputLength, const uint8_t* Input, uint8_t* Output, size_t OutputCapacity);
