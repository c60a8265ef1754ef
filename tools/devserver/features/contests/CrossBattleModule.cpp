// The cross-server battle module of the local server.
#include "devserver/features/contests/CrossBattle.h"

void RegisterDevCrossBattle(TDevModules& m) {
  m.State<TDevCrossBattle>();
  m.Request(0x31, &TDevCrossBattle::OnCrossBattleRequest);
  // After the other modules' logins and the sea hall's move back (an empty account
  // names no moved character).
  m.Login(&TDevCrossBattle::OnCrossMoveLogin);
  m.RoleBefore("arrival", &TDevCrossBattle::PlaceCrossArrival);
  m.WalkEnd(&TDevCrossBattle::OnCrossLobbyWalkEnd);
  m.Event(&TDevCrossBattle::OnCrossHeraldEvent);
}
