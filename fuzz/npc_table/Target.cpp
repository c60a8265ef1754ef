// The NPC table: "Dat\Npc3.Dat" and "Dat\Npc4.Dat" (237-byte records, the first of each
// file kept as stored), present or missing, of any length, loaded and merged as at
// start-up. The merge runs twice, the one-pass merge the client uses on a sorted table
// and the record-by-record walk it stands for, and both must give the same table; the
// index and the lookup then find every id.
//
// Input: flags byte (which files exist), then the two files as parts.
#include <cstring>
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/Tables.h"
#include "engine/tables/NpcTable.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  fuzz::TRunHost host;
  const uint8_t flags = in.Byte();
  const std::string npc3 = fuzz::FileFromInput(in, "Dat/Npc3.Dat", flags & 1);
  const std::string npc4 = fuzz::FileFromInput(in, "Dat/Npc4.Dat", flags & 2);
  const std::string folder = fuzz::TScratch::Get().Client() + "\\";
  NpcCount = NpcCount2 = 0;
  LoadNpcTableFrom(folder, 1);
  LoadNpcTableFrom(folder, 2);
  const size_t r3 = npc3.size() / sizeof(NpcRecord), r4 = npc4.size() / sizeof(NpcRecord);
  FUZZ_CHECK(NpcCount == (r3 > 0 ? r3 - 1 : 0));
  FUZZ_CHECK(NpcCount2 == (r4 > 0 ? r4 - 1 : 0));
  // A missing or empty file says so in a box.
  FUZZ_CHECK(host.Host().MessageBoxes().size() == (r3 == 0 ? 1u : 0u) + (r4 == 0 ? 1u : 0u));
  if (r3 > 0) FUZZ_CHECK(std::memcmp(&NpcTable[0], npc3.data(), sizeof(NpcRecord)) == 0);
  for (int i = 1; i <= NpcCount2; ++i) FUZZ_CHECK(NpcTable2[static_cast<size_t>(i)].Name[0] <= 20);

  const std::vector<NpcRecord> before(NpcTable.begin(), NpcTable.begin() + NpcCount + NpcCount2 + 1);
  const uint16_t countBefore = NpcCount;
  MergeNpcTablesWalk();
  const std::vector<NpcRecord> walked(NpcTable.begin(), NpcTable.begin() + NpcCount + 1);
  std::copy(before.begin(), before.end(), NpcTable.begin());
  NpcCount = countBefore;
  MergeNpcTables();
  FUZZ_CHECK_MSG(NpcCount + 1u == walked.size(),
                 "merged " + std::to_string(NpcCount) + " records, the walk " + std::to_string(walked.size() - 1));
  for (size_t i = 0; i < walked.size(); ++i)
    FUZZ_CHECK_MSG(std::memcmp(&walked[i], &NpcTable[i], sizeof(NpcRecord)) == 0, "record " + std::to_string(i));

  BuildNpcIndex();
  bool sorted = true;
  for (int i = 2; i <= NpcCount; ++i) sorted = sorted && NpcTable[static_cast<size_t>(i - 1)].Id <= NpcTable[static_cast<size_t>(i)].Id;
  for (int i = 1; i <= NpcCount; ++i) {
    const uint16_t id = NpcTable[static_cast<size_t>(i)].Id;
    const int found = FindNpcRecord(id);
    FUZZ_CHECK(found >= 0 && found <= NpcCount);
    if (sorted) FUZZ_CHECK(found >= 1 && NpcTable[static_cast<size_t>(found)].Id == id);
  }
  FUZZ_CHECK(FindNpcRecord(0xFFFF) <= NpcCount);
  return 0;
}
