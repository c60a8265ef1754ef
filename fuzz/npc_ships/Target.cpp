// The NPC ship table: any bytes read as "dat\SerShip.Dat". Only whole 31-byte records
// are taken, at most 500; the slots past them stay empty; every name fits its 22-byte
// field; each loaded ship's id is found at its first record.
#include <string_view>

#include "common/FuzzTarget.h"
#include "features/ships/ShipTables.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietPathWarnings();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size > 40000) return 0;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  TNpcShipTable table;
  table.Load(bytes);
  const size_t present = size / TNpcShip::kRecordBytes;
  FUZZ_CHECK(static_cast<size_t>(table.Count()) == (present < 500 ? present : 500));
  for (int32_t i = 0; i < TNpcShipTable::kCapacity; ++i) {
    const TNpcShip& ship = table.Ships()[static_cast<size_t>(i)];
    FUZZ_CHECK(ship.Name.size() <= TNpcShip::kNameBytes);
    if (i >= table.Count()) {
      FUZZ_CHECK(ship.Id == 0 && ship.Name.empty() && ship.HomeX == 0 && ship.HomeY == 0);
      continue;
    }
    const int32_t found = table.FindRoute(ship.Id);
    FUZZ_CHECK(found >= 0 && found <= i && table.Ships()[static_cast<size_t>(found)].Id == ship.Id);
  }
  return 0;
}
