// The organisation headquarters of the demo (the scenario's [headquarters]): a spot of
// the demo scene leads onto the ground, which gets its layout; a spot on the ground
// leads back.
#include <cstdlib>

#include "devserver/DevSession.h"
#include "fixtures/DemoHeadquarters.h"

bool TDevSession::OnHeadquartersWalkEnd(int x, int y) {
  const TScenario& s = FScenario;
  if (s.Headquarters == 0) return false;
  const auto near = [&](int dx, int dy) {
    return (dx != 0 || dy != 0) && std::abs(x - dx) <= 40 && std::abs(y - dy) <= 40;
  };
  if (FMapNow == s.Scene && near(s.HeadquartersEntryX, s.HeadquartersEntryY)) {
    SendMapChange(s.Headquarters, s.HeadquartersX, s.HeadquartersY, 4);
    Send(180, std::string(1, 8) + fixtures::DemoHeadquartersLayout());
    Log("   the headquarters layout: walls, a gate and an arrow tower");
    return true;
  }
  if (FMapNow == s.Headquarters && near(s.HeadquartersDoorX, s.HeadquartersDoorY)) {
    SendMapChange(s.Scene, s.SceneX, s.SceneY, 4);
    return true;
  }
  return false;
}
