/*
 * Builds one flat list that pairs a readable label with the current address of a world object.
 * Some addresses come straight from wb_ globals, the others from members of TWorldState fetched
 * through SessionSlot, so a caller need not know which way an object is held. The pointers are
 * copied as untyped addresses at the moment of the call. A test therefore calls WorldObjects again
 * after the world is made or torn down, since a list taken earlier does not follow the change.
 */
#pragma once
// The globals of the game stage's world, for tests that check it is all there and
// all gone again. The game tier's tests only.
#include <string>
#include <utility>
#include <vector>

#include "engine/util/FindDiamondPath.h"
#include "engine/util/FindPath.h"
#include "features/houses/Wix_homeHandle.h"
#include "world/Wix_HighLevelSkill.h"
#include "scene/Fep_Draw.h"
#include "scene/Fep_KDraw.h"
#include "scene/Fep_objArray.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_CartManager.h"
#include "scene/QOR_KDraw.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "world/BodyManager.h"
#include "world/Child_Route.h"
#include "world/FactionManager.h"
#include "world/FlashPicManager.h"
#include "world/GdItemManager.h"
#include "world/GroupManager.h"
#include "world/HunterManager.h"
#include "world/ManManager.h"
#include "world/NPCManager.h"
#include "world/OrgManager.h"
#include "world/Ozm_ChildManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Ozm_KidManager.h"
#include "world/PartyManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/cs_AirLightManager.h"

// The 34 objects the world is made of, in the order the world makes them.
inline std::vector<std::pair<std::string, const void*>> WorldObjects() {
  // The pointer becomes a const void*, so an entry can be compared with null or with another
  // address but not used as the object, and the list owns nothing. The label is what tells a
  // failing entry apart, so it has to stay distinct: "kids" and "children" are two different
  // managers, and both people and NPCs have several paths. An object added to the world needs its
  // own pair here, at its place in the order, and the count above changes with it.
  return {{"characters' grid path", wb_ManPath},      {"children's grid path", wb_KidPath},
          {"characters' small path", wb_ManSmallPath}, {"children's small path", wb_KidSmallPath},
          {"characters' diamond path", wb_ManDiamondPath}, {"children's diamond path", wb_KidDiamondPath},
          {"NPCs' grid path", wb_NpcPath},              {"NPCs' small path", wb_NpcSmallPath},
          {"tile map", wb_Draw},                        {"light overlays", SessionSlot(&TWorldState::wb_FlashPicManager)},
          {"element scene", wb_SceneHandle},            {"house view", wb_HouseDraw},
          {"headquarters view", wb_KDraw},             {"known players", wb_PlayerManager},
          {"kids", SessionSlot(&TWorldState::wb_KidManager)},                      {"sects", SessionSlot(&TWorldState::wb_FactionManager)},
          {"organisations", SessionSlot(&TWorldState::wb_OrgManager)},             {"parties", SessionSlot(&TWorldState::wb_PartyManager)},
          {"characters", wb_ManManager},                {"children", SessionSlot(&TWorldState::wb_ChildManager)},
          {"child routes", wb_ChildRoute},              {"role", wb_Role1},
          {"NPCs", wb_NPCManager},                      {"hunters", SessionSlot(&TWorldState::wb_HunterManager)},
          {"groups", SessionSlot(&TWorldState::wb_GroupManager)},                  {"carts", wb_CartManager},
          {"map view", wb_MapCtrl},                     {"map objects", wb_ObjArray},
          {"ground items", SessionSlot(&TWorldState::wb_GdItemManager)},           {"placed objects", SessionSlot(&TWorldState::wb_ItemNpcManager)},
          {"bodies", SessionSlot(&TWorldState::wb_BodyManager)},
          {"sky lanterns", SessionSlot(&TWorldState::wb_AirLightManager)},         {"land plots", wb_HomeHandle},
          {"advanced skills", SessionSlot(&TWorldState::wb_HighLevelSkill)}};
}
