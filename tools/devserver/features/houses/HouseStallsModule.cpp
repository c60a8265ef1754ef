// The house stalls' module of the local server: the own house's stalls, storage
// furniture, names lists and game table.
#include "devserver/features/houses/HouseStalls.h"

void RegisterDevHouseStalls(TDevModules& m) {
  m.State<TDevHouseStalls>();
  // The 9E requests the housing module leaves (its own sub-codes run first).
  m.Request(0x9E, &TDevHouseStalls::OnHouseStallRequest);
  m.Request(0x9D, &TDevHouseStalls::OnStorageFurnitureRequest);
}
