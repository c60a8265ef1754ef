// The mall module: the inlay smith and the offline self-study, the point mall, the pet
// shark's windows, the top-up windows, the activity state, the treasure boxes and the
// slot machines. Each part registers in its own file; this is the family's one entry.
#include "features/mall/shop/PointMallModule.h"
#include "features/mall/topup/TopUpModule.h"
#include "world/session/GameModule.h"

void RegisterInlayStudy(TGameModule& m);
void RegisterSharkWindows(TGameModule& m);
void RegisterActivity(TGameModule& m);
void RegisterTreasureBoxes(TGameModule& m);
void RegisterSlotMachines(TGameModule& m);

void RegisterMall(TGameModule& m) {
  RegisterActivity(m);
  RegisterInlayStudy(m);
  RegisterPointMall(m);
  RegisterSharkWindows(m);
  RegisterTopUp(m);
  RegisterTreasureBoxes(m);
  RegisterSlotMachines(m);
}
