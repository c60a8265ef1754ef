// The equipment-hole table "Dat\EquipHoles.dat": a file either parses whole or leaves
// both tables empty; what it fills is within the tables, and every look-up of a listed
// or unlisted item or value stays inside them.
//
// Input: the file as a part, then item numbers and values to look up (two bytes each).
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/tables/EquipHoleTable.h"
#include "engine/tables/ItemTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 100000) return 0;
  fuzz::TInput in(data, size);
  const std::string file = in.Part();
  std::string why;
  const bool parsed = ParseEquipHoles(file, why);
  FUZZ_CHECK(parsed || EquipStoneCount == 0);
  FUZZ_CHECK(parsed || !why.empty());
  FUZZ_CHECK(EquipStoneCount < EquipStoneTable.size());
  for (int round = 0; round < 16 && !in.Empty(); ++round) {
    const std::string part = in.Part();
    const uint16_t n = part.size() < 2 ? 0 : static_cast<uint16_t>(static_cast<uint8_t>(part[0]) | static_cast<uint8_t>(part[1]) << 8);
    int limit = -1;
    const uint8_t cls = LookupItemExtra(n, limit);
    FUZZ_CHECK(limit >= 0 && limit <= 255);
    // A row of the file may list an item with class 0 and a limit; without a table
    // every item is unlisted: 0 and 0.
    FUZZ_CHECK(parsed || (cls == 0 && limit == 0));
    FUZZ_CHECK(HasItemExtra(n) == (cls != 0));
    const int at = FindEquipStoneEntry(n);
    FUZZ_CHECK(at == -1 || (at >= 1 && at <= EquipStoneCount && EquipStoneTable[static_cast<size_t>(at)].Key == n));
  }
  ClearEquipHoles();
  return 0;
}
