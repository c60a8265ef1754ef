#pragma once
// Reading a data file of packed fixed-size records in one block, bounded by the room
// of the table it goes into.
#include <cstddef>
#include <cstdint>
#include <string>

struct TRecordRead {
  int Records = 0;           // whole records now in the table
  int64_t FileRecords = 0;   // whole records the file holds
  bool OpenFailed = false;   // the file could not be opened
  bool ReadFailed = false;   // fewer bytes arrived than the file's size promised
  bool PartialTail = false;  // the file ends inside a record (the tail is ignored)
  bool Truncated = false;    // the file holds more records than the table has room for
};

// Reads at most maxRecords whole records from the start of the file (client-style
// name) into dest, skipping `offset` bytes first.
TRecordRead ReadRecordBlock(const std::string& fileName, void* dest, size_t recordSize, int maxRecords,
                            int64_t offset = 0);

// Writes to the error log what went wrong with one table file (named as the player
// knows it); a clean read says nothing.
void LogRecordRead(const std::string& name, const TRecordRead& r, size_t recordSize);

// Reads the records of one table file into dest (room for maxRecords of T) and logs
// under `name` what went wrong, the sizes taken from the record type.
template <class T>
TRecordRead ReadRecordFile(const std::string& fileName, const std::string& name, T* dest, int maxRecords) {
  const TRecordRead r = ReadRecordBlock(fileName, dest, sizeof(T), maxRecords);
  LogRecordRead(name, r, sizeof(T));
  return r;
}
