// The ship part table: any bytes read as "dat\ShipItem.dat". Whatever its count says,
// no record is taken that the bytes do not hold whole, so no table is sized from the
// count alone; every name fits its 20-byte field; the last and first records of a
// code are found where they stand.
#include <string_view>

#include "common/FuzzTarget.h"
#include "features/ships/ShipTables.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 400000) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TShipItemTable table;
  const bool whole = table.Load(bytes);
  const size_t present = size < 4 ? 0 : (size - 4) / TShipItem::kRecordBytes;
  FUZZ_CHECK(static_cast<size_t>(table.Count()) <= present);
  FUZZ_CHECK(whole || static_cast<size_t>(table.Count()) == present);
  for (int32_t i = 0; i < table.Count(); ++i) {
    const TShipItem& item = table[i];
    FUZZ_CHECK(item.Name.size() <= TShipItem::kNameBytes);
    FUZZ_CHECK(item.Code == static_cast<uint8_t>(bytes[4 + static_cast<size_t>(i) * TShipItem::kRecordBytes]));
    const int32_t last = table.FindLast(item.Code);
    FUZZ_CHECK(last >= i && table[last].Code == item.Code);
    const TShipItem* first = table.First(item.Code);
    FUZZ_CHECK(first != nullptr && first <= &item && first->Code == item.Code);
    FUZZ_CHECK(table.GetPartName(item.Code) == first->Name);
  }
  return 0;
}
