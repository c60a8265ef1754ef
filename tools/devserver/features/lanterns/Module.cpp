// The wish lanterns module of the local server.
#include "devserver/features/lanterns/Lanterns.h"

void RegisterDevLanterns(TDevModules& m) {
  m.State<TDevLanterns>();
  m.MapChange(&TDevLanterns::SendWishLanterns);
  m.WalkEnd(&TDevLanterns::OnLanternWalkEnd);
  m.Request(0x9E, 0x3F, &TDevLanterns::OnMakeWish);
  m.Request(0x9E, 0x3E, &TDevLanterns::OnWishText);
}
