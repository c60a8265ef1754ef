#pragma once
// One .mrg archive, opened once and kept open: a sorted name list, an index of
// 13-byte records and the entries' bytes. Entries are addressed by their index
// 0..Count-1; an index outside that range is answered with the documented value
// without touching the file.
//
// Layout (little-endian): u32 N, u32 L, N index records (u32 size, u32 offset from
// the data start, u32 read cursor as an absolute file position, one unused byte),
// L bytes of names separated by line breaks, then the data area at 8 + 13N + L.
//
// The file is opened read-only; a missing archive is an empty one in memory and no
// file is created. Every read stays inside its entry: a count reaching past the
// entry's end reads what the entry still holds and returns that number. A corrupt
// archive (index or names past the end of the file, a name count that differs from
// N) is logged and opens with no entries. In a cut or damaged file the entries that
// lie wholly inside it stay readable; the others are refused when the archive opens
// (one error-log line for them all), their names find nothing and their indexes are
// answered as bad ones. A corrupt or cut archive is also told to the player, in a
// message box naming the file, once a start (a missing one is not: several archives
// are optional). The names are
// sorted here, so a list out of order still finds each name's own record; a
// duplicate name is logged and the first of them is found.
//
// Reads of 4 KB or more go straight from the file into the caller's buffer; smaller
// ones (headers, piecewise readers) are served from a 4 KB block read ahead.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TFileStream;

// The client's start: the damaged archives told to the player are forgotten, so that
// each start tells of them again.
void ForgetDamagedArchivesTold();

class Twb_MrgFile {
 public:
  // Opens FileName (prefixed with wb_DataFolder unless it already holds it). An
  // archive that is missing or cannot be opened has no entries (an error-log line).
  explicit Twb_MrgFile(const std::string& FileName);
  ~Twb_MrgFile();
  Twb_MrgFile(const Twb_MrgFile&) = delete;
  Twb_MrgFile& operator=(const Twb_MrgFile&) = delete;

  // Index of the entry named Name, -1 when none. Names compare with CompareText,
  // as the archive writer (tools/fixtures/MrgWriter, mrgpack) sorts them.
  int IndexOf(const std::string& Name) const;
  // Size of the entry; -1 for a bad index (or a refused entry).
  int GetSize(int Index) const;
  // The read position inside the entry; -1 for a bad index.
  int GetPosition(int Index) const;
  // Reads the whole entry into Buffer (GetSize bytes); returns the bytes read, 0 for
  // a bad index. The read position moves behind them.
  int ReadEntry(int Index, void* Buffer);
  // Reads Count bytes from Offset inside the entry; returns the bytes read.
  int ReadAt(int Index, void* Buffer, int Count, int Offset);
  // Reads Count bytes at the entry's read position; returns the bytes read.
  int ReadNext(int Index, void* Buffer, int Count);
  // Sets the read position to Offset inside the entry.
  void Seek(int Index, int Offset);

  int Count() const { return static_cast<int>(FIndex.size()); }
  const std::string& FileName() const { return FFileName; }

 private:
  struct TIndexRecord {
    uint32_t Size = 0;
    uint32_t Offset = 0;
    int64_t Position = 0;  // read position inside the entry
    bool Damaged = false;  // its bytes reach past the end of the file
  };
  struct TName {
    std::string Name;
    int Index = 0;
  };
  // False when the archive is corrupt or has entries past the end of the file.
  bool Load();
  bool Valid(int Index) const { return Index >= 0 && Index < Count() && !FIndex[Index].Damaged; }
  // Reads up to Count bytes at Offset inside the entry; returns the bytes read.
  int ReadInside(int Index, void* Buffer, int64_t Count, int64_t Offset);
  // Reads up to Count bytes at the file position At; returns the bytes read.
  int64_t ReadFile(int64_t At, void* Buffer, int64_t Count);

  static constexpr int64_t kAheadSize = 4096;

  int32_t FDataStart = 8;
  std::vector<TIndexRecord> FIndex;
  std::vector<TName> FNames;  // sorted by CompareText
  std::unique_ptr<TFileStream> FStream;  // null when the archive could not be opened
  std::string FFileName;
  int64_t FFileSize = 0;
  int64_t FStreamPos = -1;  // where the stream stands; -1 unknown
  std::vector<uint8_t> FAhead;  // file bytes FAheadAt .. FAheadAt + FAheadLength
  int64_t FAheadAt = 0;
  int64_t FAheadLength = 0;
};
