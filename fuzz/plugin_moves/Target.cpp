// The play assistant's move table: a file of any bytes gives at most the records it
// holds whole (never more than its count announces), each the bytes of the file at
// its place, whatever the count says.
#include <cstring>
#include <string>

#include "common/FuzzTarget.h"
#include "engine/tables/PlugIn_Common.h"
#include "platform/HostNull.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 64 * 1024) return 0;
  static THostNull host;  // a missing file's box goes to the headless host
  SetHost(&host);
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  fuzz::TScratch::Get().Put("moves.dat", bytes);
  TPlugIn_Common table;
  table.Load(fuzz::TScratch::Get().ClientName("moves.dat"));
  uint32_t count = 0;
  if (size >= 4) std::memcpy(&count, data, 4);
  const size_t whole = size >= 4 ? (size - 4) / sizeof(MoveMapRecord) : 0;
  FUZZ_CHECK(table.Records.size() <= whole);
  FUZZ_CHECK(table.Records.size() <= count);
  for (size_t i = 0; i < table.Records.size(); ++i) {
    MoveMapRecord r;
    std::memcpy(&r, data + 4 + i * sizeof(MoveMapRecord), sizeof r);
    FUZZ_CHECK(table.Records[i].IsGroup == r.IsGroup);
    FUZZ_CHECK(table.Records[i].Target1 == r.Target1 && table.Records[i].Target3 == r.Target3);
  }
  SetHost(nullptr);
  return 0;
}
