// The wish lanterns module of the local server.
#include "devserver/features/lanterns/Lanterns.h"
#include "devserver/features/lanterns/Shows.h"

void RegisterDevLanterns(TDevModules& m) {
  m.State<TDevLanterns>();
  m.MapChange(&TDevLanterns::SendWishLanterns);
  m.WalkEnd(&TDevLanterns::OnLanternWalkEnd);
  m.Request(0x9E, 0x3F, &TDevLanterns::OnMakeWish);
  m.Request(0x9E, 0x3E, &TDevLanterns::OnWishText);

  m.State<TDevShows>();
  // After the hall's timed steps, before the pastimes' and the duel's.
  m.TickBefore("duel", &TDevShows::TickShows);
  m.Fallback(0x9F, 0x3A, &TDevShows::OnOverlayExpired);
}
