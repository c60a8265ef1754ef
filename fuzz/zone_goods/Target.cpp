// The battle-zone shop's goods table ("dat\dthing.tbl" and its sisters): records of 96
// bytes read whole from the start of the file, at most 500; a short file keeps the
// whole records it holds, a missing one gives none. The goods are the records with an
// item number, in record order, at most 255.
//
// Input: flags byte (file present), the file as a part.
#include <string>

#include "common/FuzzTarget.h"
#include "common/QuietLogs.h"
#include "common/Tables.h"
#include "features/trade/Qor_DotaStore.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietReaders();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::TInput in(data, size);
  fuzz::TRunHost host;
  const bool present = in.Byte() & 1;
  const std::string file = fuzz::FileFromInput(in, "dat/dthing.tbl", present);
  const std::vector<TZoneGood> table = LoadZoneGoodsTable(fuzz::TScratch::Get().ClientName("dat\\dthing.tbl"));
  const size_t whole = present ? std::min<size_t>(file.size() / kZoneGoodRecord, kZoneGoodRecords) : 0;
  FUZZ_CHECK(table.size() == whole);
  for (size_t i = 0; i < table.size(); ++i) {
    const auto at = [&](size_t k) { return static_cast<uint8_t>(file[i * kZoneGoodRecord + k]); };
    FUZZ_CHECK(table[i].Item == (at(0) | at(1) << 8));
    FUZZ_CHECK(table[i].Tag == at(3));
    FUZZ_CHECK(static_cast<uint32_t>(table[i].Price) ==
               (at(4) | at(5) << 8 | at(6) << 16 | static_cast<uint32_t>(at(7)) << 24));
  }
  const std::vector<TZoneGood> goods = ZoneShopGoods(table);
  FUZZ_CHECK(goods.size() <= kZoneGoodsMax);
  size_t next = 0;
  for (const TZoneGood& g : goods) {
    FUZZ_CHECK(g.Item != 0);
    while (next < table.size() && table[next].Item == 0) ++next;
    FUZZ_CHECK(next < table.size() && table[next].Item == g.Item && table[next].Price == g.Price);
    ++next;
  }
  return 0;
}
