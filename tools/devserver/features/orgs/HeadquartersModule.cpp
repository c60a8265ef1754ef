// The headquarters' module of the local server: the ground, its layout editor, store
// and cabinets, the material stock and donations, and the medicine box.
#include "devserver/features/orgs/Headquarters.h"

void RegisterDevHeadquarters(TDevModules& m) {
  m.State<TDevHeadquarters>();
  m.WalkEnd(&TDevHeadquarters::OnHeadquartersWalkEnd);
  m.Request(0x93, &TDevHeadquarters::OnHeadquartersRequest);
  m.Request(0x98, &TDevHeadquarters::OnMedicineBoxRequest);
}
