#pragma once
// The game world's long-lived objects: the path finders, the drawing caches, the
// character, party, organisation and child tables, the own role, the map and its
// object lists. The scene controller makes one when the login has given the own
// character's id (CreateWorld) and frees it with the world (FreeWorld); each object
// is owned here and lent for as long as the world lives to its wb_ global, or to its
// slot of the session's world state (world/WorldState.h) for the world's tables.
#include <cstdint>
#include <memory>

class TFep_Draw;
class TFep_EventPack;
class TFep_KDraw;
class TFlashPicManager;
class TChild_Route;
class TOzm_CartManager;
class TOzm_ChildManager;
class TOzm_ItemNpcManager;
class TOzm_KidManager;
class TQOR_KDraw;
class TSC_SceneHandle;
class Tcs_AirLightManager;
class Twb_BodyManager;
class Twb_FactionManager;
class Twb_FindDiamondPath;
class Twb_FindPath;
class Twb_GdItemManager;
class Twb_GroupManager;
class Twb_HunterManager;
class Twb_ManManager;
class Twb_MapCtrl;
class Twb_NPCManager;
class Twb_OrgManager;
class Twb_PartyManager;
class Twb_PlayerManager;
class Twb_Role;
class Twix_HighLevelSkill;
class TWorldPart;

struct TWorldObjects {
  // Makes every object in its order, storing each in its global before the next:
  // later ones use earlier ones (the character table binds the own character to the
  // known-player directory, the role reads its own character).
  explicit TWorldObjects(uint32_t OwnId);
  // Frees them in the order the destructor lists and clears their globals.
  ~TWorldObjects();
  TWorldObjects(const TWorldObjects&) = delete;
  TWorldObjects& operator=(const TWorldObjects&) = delete;

  std::unique_ptr<Twb_FindPath> ManPath, KidPath, ManSmallPath, KidSmallPath, NpcPath, NpcSmallPath;
  std::unique_ptr<Twb_FindDiamondPath> ManDiamondPath, KidDiamondPath;
  std::unique_ptr<TFep_Draw> Draw;
  std::unique_ptr<TFlashPicManager> FlashPicManager;
  std::unique_ptr<TSC_SceneHandle> SceneHandle;
  std::unique_ptr<TQOR_KDraw> HouseDraw;
  std::unique_ptr<TFep_KDraw> KDraw;
  std::unique_ptr<Twb_PlayerManager> PlayerManager;
  std::unique_ptr<TOzm_KidManager> KidManager;
  std::unique_ptr<Twb_FactionManager> FactionManager;
  std::unique_ptr<Twb_OrgManager> OrgManager;
  std::unique_ptr<Twb_PartyManager> PartyManager;
  std::unique_ptr<Twb_ManManager> ManManager;
  std::unique_ptr<TOzm_ChildManager> ChildManager;
  std::unique_ptr<TChild_Route> ChildRoute;
  std::unique_ptr<Twb_Role> Role1;
  std::unique_ptr<Twb_NPCManager> NPCManager;
  std::unique_ptr<Twb_HunterManager> HunterManager;
  std::unique_ptr<Twb_GroupManager> GroupManager;
  std::unique_ptr<TOzm_CartManager> CartManager;
  std::unique_ptr<Twb_MapCtrl> MapCtrl;
  std::unique_ptr<TFep_EventPack> EventPack;
  std::unique_ptr<Twb_GdItemManager> GdItemManager;
  std::unique_ptr<TOzm_ItemNpcManager> ItemNpcManager;  // the placed objects
  std::unique_ptr<Twb_BodyManager> BodyManager;
  std::unique_ptr<Tcs_AirLightManager> AirLightManager;
  // The land plots and houses (features/houses), made through the scene's feature link.
  std::unique_ptr<TWorldPart> HomeHandle;
  std::unique_ptr<Twix_HighLevelSkill> HighLevelSkill;
};
