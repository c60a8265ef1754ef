// The daily-login table "dat\DayLoginItem.dat": a u32 count and 16-byte records. A file
// holding its count loads byte for byte and finds each day's first record; a missing
// file says "DayLoginItem.Dat Not Found" in a box; either failure keeps the table.
//
// Input: flags byte (file present), the file as a part, then days to look up (i32).
#include <cstring>
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/Tables.h"
#include "engine/tables/DayLoginItemTBManager.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  fuzz::TRunHost host;
  const bool present = in.Byte() & 1;
  const std::string file = fuzz::FileFromInput(in, "dat/DayLoginItem.dat", present);
  TDayLoginItemTBManager table;
  table.DayRecords.push_back(DayLoginRecord{9, 1, 1, 0, 0, 0, 0});
  const bool ok = table.Load(fuzz::TScratch::Get().ClientName("dat\\DayLoginItem.dat"));
  FUZZ_CHECK(host.Host().MessageBoxes().size() == (present ? 0u : 1u));
  uint32_t count = 0;
  if (file.size() >= 4) std::memcpy(&count, file.data(), 4);
  const bool fits = present && file.size() >= 4 && uint64_t{count} * sizeof(DayLoginRecord) <= file.size() - 4;
  FUZZ_CHECK(ok == fits);
  if (!ok) {
    FUZZ_CHECK(table.DayRecords.size() == 1 && table.DayRecords[0].Day == 9);
    return 0;
  }
  FUZZ_CHECK(table.DayRecords.size() == count);
  int32_t maxDay = 0;
  for (uint32_t i = 0; i < count; ++i) {
    FUZZ_CHECK(std::memcmp(&table.DayRecords[i], file.data() + 4 + 16 * size_t{i}, 16) == 0);
    maxDay = std::max(maxDay, table.DayRecords[i].Day);
  }
  FUZZ_CHECK(table.MaxDay() == maxDay);
  for (int k = 0; k < 8 && !in.Empty(); ++k) {
    const int32_t day = static_cast<int32_t>(in.U32());
    const DayLoginRecord* r = table.Find(day);
    const DayLoginRecord* first = nullptr;
    for (const DayLoginRecord& d : table.DayRecords)
      if (d.Day == day && day != 0 && first == nullptr) first = &d;
    FUZZ_CHECK(r == first);
  }
  return 0;
}
