#pragma once
// Table files that start with a u32 record count followed by the packed records.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

// The records' bytes of an existing, readable file whose size holds at least the
// count it announces. False (with an error-log line when the file exists) otherwise.
bool ReadCountedBlock(const std::string& path, size_t recordSize, std::vector<uint8_t>& bytes, uint32_t& count);

template <class Record>
bool ReadCountedFile(const std::string& path, std::vector<Record>& records) {
  std::vector<uint8_t> bytes;
  uint32_t count = 0;
  if (!ReadCountedBlock(path, sizeof(Record), bytes, count)) return false;
  records.resize(count);
  if (count > 0) std::memcpy(records.data(), bytes.data(), count * sizeof(Record));
  return true;
}
