#pragma once
// The checksums of the data files that the client reports to the server at login and
// on request: 17 files, each summed in one of three ways over blocks of 8,000 bytes
// (the byte's place counts from 1 again in every block), reported as the absolute
// value of the signed 32-bit sum, four bytes low first, 68 bytes in all.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

inline constexpr size_t kDataSumBlock = 8000;
inline constexpr size_t kDataSumFileCount = 17;

// The files, relative to the data folder, in the order of the block.
extern const std::array<const char*, kDataSumFileCount> DataSumFiles;

// Kind 0: + low nibble; kind 1: odd places - 2 x (low 7 bits), even places + byte;
// kind 2: places 1, 2, 0 mod 3: - low nibble, + 2 x (low 3 bits), + low nibble; any
// other kind sums nothing. A file that cannot be opened or read raises EStreamError;
// a sum that leaves the signed 32-bit range raises std::overflow_error.
uint32_t DataFileChecksum(const std::string& fileName, uint8_t kind);
// The same over bytes in memory (the sum of one file's content).
uint32_t DataChecksum(const uint8_t* bytes, size_t count, uint8_t kind);
// The 68-byte block of the 17 files of the data folder; raises as DataFileChecksum.
std::string BuildDataFileChecksums(uint8_t kind);
