// The martial-art name table "dat\KFName.dat": a u16 count and 35-byte records of an
// i32 art id and a 30-byte short string. Whatever the file holds, the manager keeps
// the whole records present up to the count, followed by one zero record, and a name
// is the first matching record's, at most 30 bytes; a missing file names nothing.
// The special moves take their names from their own table whatever the file holds.
//
// Input: flags byte (file present), the file as a part, then ids to look up (i32).
#include <algorithm>
#include <cstring>
#include <string>

#include "battle/KFManager.h"
#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/Tables.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  fuzz::ScratchIsDataFolder();
  return 0;
}

namespace {

// The plain reading: the record of the table's file at index i.
int32_t IdAt(const std::string& file, size_t i) {
  int32_t id = 0;
  std::memcpy(&id, file.data() + 2 + 35 * i, 4);
  return id;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  fuzz::TRunHost host;  // the missing learning and attribute tables are shown
  const bool present = in.Byte() & 1;
  const std::string file = fuzz::FileFromInput(in, "dat/KFName.dat", present);
  TSC_KFManager kf;
  size_t whole = 0;
  if (file.size() >= 2) {
    const size_t count = static_cast<uint8_t>(file[0]) | static_cast<size_t>(static_cast<uint8_t>(file[1])) << 8;
    whole = std::min(count, (file.size() - 2) / 35);
  }
  FUZZ_CHECK(kf.NameCount == whole);
  FUZZ_CHECK(kf.Names.size() == whole + 1);
  FUZZ_CHECK(kf.Names.back().Id == 0 && kf.Names.back().Name[0] == 0);
  for (size_t i = 0; i < whole; ++i) FUZZ_CHECK(std::memcmp(&kf.Names[i], file.data() + 2 + 35 * i, 35) == 0);
  for (int k = 0; k < 8 && !in.Empty(); ++k) {
    const int32_t id = static_cast<int32_t>(in.U32());
    const std::string name = kf.GetArtName(id, 0);
    FUZZ_CHECK(name.size() <= 30);
    // A negative id names nothing; the moves of arts 5500..5529 have names of their own.
    const size_t length = id < 0 ? 0 : std::to_string(id).size();
    const int32_t art = length == 6 ? id / 100 : id;
    std::string expected;
    if (length == 6 && art >= 5500 && art <= 5529) {
      const int32_t entry = TSC_KFManager::SpecialMoveEntry(id);
      if (entry >= 0) expected = SpecialMoveNames[entry];
    } else if (length == 4 || length == 6) {
      for (size_t i = 0; i < whole; ++i)
        if (IdAt(file, i) == art) {
          const size_t n = std::min<size_t>(static_cast<uint8_t>(file[2 + 35 * i + 4]), 30);
          expected = file.substr(2 + 35 * i + 5, n);
          break;
        }
    }
    FUZZ_CHECK(name == expected);
  }
  return 0;
}
