#pragma once
// CRC-32 of the gzip format, the same function as zlib's crc32() (the value of the data
// so far in, the value with these bytes out), folded with carry-less multiplies where
// the processor has them: unpacking is otherwise held back by zlib's table-driven
// checksum.
#include <cstddef>
#include <cstdint>

uint32_t Crc32(uint32_t crc, const uint8_t* data, size_t size);

// The same value for bytes just written, such as a whole unpacked member: taken in
// pieces from the back, where the bytes written last still lie in the nearer caches
// (read front to back, the front would push them out before they were reached), and
// the pieces' values joined front to back.
uint32_t Crc32OfFreshBytes(const uint8_t* data, size_t size);
