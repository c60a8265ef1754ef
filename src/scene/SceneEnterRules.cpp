// The rules an entry keeps besides loading the map: the fort a player may stand in,
// the scripted objects of a house, and a blocked start point moved off on a layout.
#include "engine/util/Ranges.h"
#include "net/requests/MovementRequests.h"
#include "scene/Fep_EventPack.h"
#include "scene/LayoutGrid.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/SceneState.h"

int32_t Twb_SceneCtrl::FortIndexOfMap(int32_t Map) {
  if (Within(Map, 9601, 9605) || Within(Map, 9701, 9705)) return Map % 100;
  if (Within(Map, 9606, 9613) || Within(Map, 9711, 9713)) return Map % 100 - 5;
  return 0;
}

bool Twb_SceneCtrl::CheckFortMap() {
  if (FFortCheckOff) return false;
  const int32_t fort = FortIndexOfMap(FMapNo);
  const Twb_OrgManager* orgs = SessionSlot(&TWorldState::wb_OrgManager);
  if (fort == 0 || !orgs || !orgs->FZoneOwnersKnown) return false;
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  const uint16_t ownOrg = own && own->FPlayer ? own->FPlayer->FOrgId : 0;
  const uint16_t holder = orgs->FHonourSlots[static_cast<size_t>(fort - 1)].OrgId;
  if (holder != 0 && holder == ownOrg) return false;
  scene_links::ExitGame();
  return true;
}

int32_t Twb_SceneCtrl::HouseObjectSet(int32_t Kind, int32_t Map) {
  const bool first = Map % 2 != 0;
  if (Within(Kind, 1, 2)) return first ? 23001 : 23002;
  if (Within(Kind, 3, 6)) return first ? 23004 : 23002;
  if (Within(Kind, 7, 8)) return first ? 23037 : 23038;
  if (Within(Kind, 9, 11)) return first ? 23006 : 23038;
  if (Within(Kind, 12, 13)) return first ? 24001 : 24002;
  if (Within(Kind, 14, 16)) return first ? 24003 : 24002;
  if (Within(Kind, 17, 18)) return first ? 24025 : 24026;
  if (Within(Kind, 19, 20)) return first ? 24007 : 24026;
  return 0;
}

void Twb_SceneCtrl::LoadHouseObjects(int32_t Set) {
  FHouseObjectSet = Set;
  // Set 0 loads nothing; a set the archives do not hold leaves the house without objects.
  if (Set != 0 && wb_EventPack) wb_EventPack->LoadMapObjects(Set);
}

bool Twb_SceneCtrl::PlaceOwnOnFreeLayoutPoint(const TLayoutGrid& Layout) {
  Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  if (!own || !Layout.IsBlockedAtPixel(own->GetX(), own->GetY())) return false;
  int32_t column = 0, row = 0;
  Layout.PixelToCell(own->GetX(), own->GetY(), column, row);
  if (!Layout.FindFreeCell(column, row)) return false;
  int32_t x = 0, y = 0;
  Layout.CellToPixel(column, row, x, y);
  // A layout without its scene's extent places cells off the map, where no walk goes.
  if (!Within(x, 0, 0xFFFF) || !Within(y, 0, 0xFFFF)) return false;
  own->PlaceAt(x, y, own->FDir);
  if (wb_MsgSender) {
    SendSceneEvent(*wb_MsgSender, 3);
    SendWalk(*wb_MsgSender, x, y, own->FDir);
  }
  return true;
}
