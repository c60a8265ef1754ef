/*
 * Maps the scene's map to a headquarters number and looks up its holder, with 0 standing for none
 * at each step.
 */
#include "features/orgs/Headquarters.h"

#include "world/SceneState.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"

std::string HeadquartersName(int32_t No) {
  return No >= 1 && No <= static_cast<int32_t>(HeadquartersNames.size())
             ? std::string(HeadquartersNames[static_cast<size_t>(No - 1)])
             : std::string();
}

int32_t HeadquartersOfMap(int32_t Map) {
  if (Map < 9601 || Map > 9613) return 0;
  const int32_t n = Map - 9600;
  // Map 9603 gives 3, 9606 gives 6 - 5 = 1 and 9613 gives 13 - 5 = 8, so numbers 1 to 5 have two
  // maps each.
  return n > 5 ? n - 5 : n;
}

int32_t CurrentHeadquarters() { return wb_SceneState ? HeadquartersOfMap(wb_SceneState->FMapNo) : 0; }

uint16_t HeadquartersHolder(int32_t No) {
  if (!SessionSlot(&TWorldState::wb_OrgManager) || No < 1 || No > 8) return 0;
  return SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[static_cast<size_t>(No - 1)].OrgId;
}

bool IsOwnHeadquarters() {
  const uint16_t holder = HeadquartersHolder(CurrentHeadquarters());
  // The test for 0 comes first, so that a player whose organisation id is 0 does not count as
  // holder of an unheld place.
  return holder != 0 && GameContext().Role() && holder == GameContext().Role()->GetOrgId();
}
