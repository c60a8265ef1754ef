// The point mall's catalogue (93/9/2 after its sub-codes): any bytes give a catalogue
// no larger than the payload can hold, names of at most 30 bytes, and no entry with
// the single-unit flag set; an empty payload changes nothing.
#include <string>
#include <string_view>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "engine/tables/Role_SyncInfo.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 200000) return 0;
  const std::string_view payload(reinterpret_cast<const char*>(data), size);
  MallCatalogue.clear();
  TRole_SyncInfo sync;
  sync.ParseMallCatalogue(payload);
  FUZZ_CHECK(sync.CatalogueReceived == (size > 0 ? 1 : 0));
  size_t records = MallCatalogue.size();
  for (const TTol_Bracket& c : MallCatalogue) {
    FUZZ_CHECK(c.Name.size() <= TRole_SyncInfo::kNameLimit);
    records += c.Series.size();
    for (const TTol_Series& s : c.Series) {
      FUZZ_CHECK(s.Name.size() <= TRole_SyncInfo::kNameLimit);
      records += s.Entries.size();
      for (const MallEntry& e : s.Entries) FUZZ_CHECK(e.SingleUnit == 0);
    }
  }
  FUZZ_CHECK(records <= size);
  return 0;
}
