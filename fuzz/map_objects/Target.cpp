// The map objects of an NPC archive entry: any bytes read into the map's NPC and hunter
// records. Whatever the entry holds, the records stay within their limits, in slot
// order, each with a slot below 3200.
//
// Input: the entry's bytes.
#include <string_view>

#include "common/FuzzTarget.h"
#include "scene/Fep_EventPack.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 200000) return 0;
  TFep_EventPack pack;
  pack.ReadMapObjects(std::string_view(reinterpret_cast<const char*>(data), size));
  FUZZ_CHECK(pack.FNpcRecords.size() <= TFep_EventPack::kNpcRecordLimit);
  for (size_t i = 0; i < pack.FNpcRecords.size(); ++i) {
    FUZZ_CHECK(pack.FNpcRecords[i].Slot < 3200);
    if (i > 0) FUZZ_CHECK(pack.FNpcRecords[i - 1].Slot <= pack.FNpcRecords[i].Slot);
  }
  FUZZ_CHECK(pack.FHunterRecords.size() <= TFep_EventPack::kHunterRecordLimit);
  for (size_t i = 0; i < pack.FHunterRecords.size(); ++i) {
    FUZZ_CHECK(pack.FHunterRecords[i].Slot < 3200);
    if (i > 0) FUZZ_CHECK(pack.FHunterRecords[i - 1].Slot < pack.FHunterRecords[i].Slot);
  }
  return 0;
}
