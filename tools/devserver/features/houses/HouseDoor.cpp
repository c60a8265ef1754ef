// The house of the demo's village (the scenario's [house]): a door near the plot's
// house leads in, the house's own door leads back out to the village.
#include <cstdlib>

#include "devserver/features/houses/HouseScenario.h"
#include "devserver/features/houses/Houses.h"

bool TDevHouses::OnHouseWalkEnd(int x, int y) {
  const TDevHouseScenario& s = FScenario.Section<TDevHouseScenario>();
  if (s.House == 0) return false;
  const auto near = [&](int dx, int dy) {
    return (dx != 0 || dy != 0) && std::abs(x - dx) <= 40 && std::abs(y - dy) <= 40;
  };
  if (MapNow() == s.Village && near(s.HouseEntryX, s.HouseEntryY)) {
    SendMapChange(s.House, s.HouseX, s.HouseY, 4);
    SendHousingOffer();
    return true;
  }
  if (MapNow() == s.House && near(s.HouseDoorX, s.HouseDoorY)) {
    SendMapChange(s.Village, s.HouseLeaveX, s.HouseLeaveY, 4);
    return true;
  }
  return MapNow() == s.House && OnFurnishWalkEnd(x, y);
}
