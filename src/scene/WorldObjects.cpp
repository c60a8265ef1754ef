#include "scene/SceneFeatureLink.h"
#include "scene/WorldObjects.h"

#include "engine/Folders.h"
#include "engine/util/FindDiamondPath.h"
#include "engine/util/FindPath.h"
#include "world/Wix_HighLevelSkill.h"
#include "scene/Fep_Draw.h"
#include "scene/Fep_EventPack.h"
#include "scene/Fep_KDraw.h"
#include "scene/Fep_objArray.h"
#include "world/FlashPicManager.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_CartManager.h"
#include "scene/QOR_KDraw.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "world/BodyManager.h"
#include "world/Child_Route.h"
#include "world/FactionManager.h"
#include "world/GdItemManager.h"
#include "world/GroupManager.h"
#include "world/HunterManager.h"
#include "world/ManManager.h"
#include "world/NPCManager.h"
#include "world/OrgManager.h"
#include "world/PathFinders.h"
#include "world/Ozm_ChildManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Ozm_KidManager.h"
#include "world/PartyManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/cs_AirLightManager.h"

namespace {

// The picture budget of the tile map's component cache.
constexpr int32_t kTileMapPictureBudget = 3'145'728;

// Makes the object, lends it to its global (a plain pointer, or one the world mirrors
// through a base of its own) and returns it.
template <class T, class G>
T& Make(std::unique_ptr<T>& Slot, G& Global) {
  Slot = std::make_unique<T>();
  Global = Slot.get();
  return *Slot;
}

// Frees the object and clears its global.
template <class T, class G>
void Drop(std::unique_ptr<T>& Slot, G& Global) {
  Slot.reset();
  Global = nullptr;
}

void MakeGridPath(std::unique_ptr<Twb_FindPath>& Slot, Twb_FindPath*& Global, int32_t Columns, int32_t Rows,
                  int32_t Steps) {
  Twb_FindPath& finder = Make(Slot, Global);
  finder.SetSize(Columns, Rows);
  finder.SetMaxSteps(Steps);
}

void MakeDiamondPath(std::unique_ptr<Twb_FindDiamondPath>& Slot, Twb_FindDiamondPath*& Global) {
  Twb_FindDiamondPath& finder = Make(Slot, Global);
  finder.SetSize(28, 28);
  finder.SetMaxSteps(224);
}

}  // namespace

TWorldObjects::TWorldObjects(uint32_t OwnId) {
  MakeGridPath(ManPath, wb_ManPath, 51, 39, 360);
  MakeGridPath(KidPath, wb_KidPath, 51, 39, 360);
  MakeGridPath(ManSmallPath, wb_ManSmallPath, 41, 31, 288);
  MakeGridPath(KidSmallPath, wb_KidSmallPath, 41, 31, 288);
  MakeDiamondPath(ManDiamondPath, wb_ManDiamondPath);
  MakeDiamondPath(KidDiamondPath, wb_KidDiamondPath);
  MakeGridPath(NpcPath, wb_NpcPath, 51, 39, 360);
  MakeGridPath(NpcSmallPath, wb_NpcSmallPath, 41, 31, 288);
  Make(Draw, wb_Draw);
  Make(FlashPicManager, SessionValue(&TWorldState::wb_FlashPicManager)).LoadFromFile();
  Draw->SetPictureBudget(kTileMapPictureBudget);
  Make(SceneHandle, wb_SceneHandle);
  Make(HouseDraw, wb_HouseDraw);
  Make(KDraw, wb_KDraw);
  Make(PlayerManager, wb_PlayerManager);
  Make(KidManager, SessionValue(&TWorldState::wb_KidManager));
  Make(FactionManager, SessionValue(&TWorldState::wb_FactionManager));
  Make(OrgManager, SessionValue(&TWorldState::wb_OrgManager));
  Make(PartyManager, SessionValue(&TWorldState::wb_PartyManager));
  Make(ManManager, wb_ManManager);
  ManManager->AddMan(static_cast<int32_t>(OwnId));
  ManManager->FOwnMan = ManManager->GetByIndex(0);
  Make(ChildManager, SessionValue(&TWorldState::wb_ChildManager));
  Make(ChildRoute, wb_ChildRoute).LoadFromFiles(wb_DataFolder);
  Make(Role1, wb_Role1).SetId(OwnId);
  Make(NPCManager, wb_NPCManager);
  Make(HunterManager, SessionValue(&TWorldState::wb_HunterManager));
  Make(GroupManager, SessionValue(&TWorldState::wb_GroupManager));
  Make(CartManager, wb_CartManager);
  Make(MapCtrl, wb_MapCtrl);
  Make(EventPack, wb_EventPack);
  wb_ObjArray = &EventPack->FObjArray;  // the event pack holds the map's objects
  Make(GdItemManager, SessionValue(&TWorldState::wb_GdItemManager));
  Make(ItemNpcManager, SessionValue(&TWorldState::wb_ItemNpcManager));
  Make(BodyManager, SessionValue(&TWorldState::wb_BodyManager));
  Make(AirLightManager, SessionValue(&TWorldState::wb_AirLightManager));
  HomeHandle = MakeHomeHandle();
  Make(HighLevelSkill, SessionValue(&TWorldState::wb_HighLevelSkill));
}

TWorldObjects::~TWorldObjects() {
  // The character table goes before the directory its characters refer to, and the
  // role before the character table it reads its own character from.
  Drop(SceneHandle, wb_SceneHandle);
  Drop(ManPath, wb_ManPath);
  Drop(ManSmallPath, wb_ManSmallPath);
  Drop(ManDiamondPath, wb_ManDiamondPath);
  Drop(KidPath, wb_KidPath);
  Drop(KidSmallPath, wb_KidSmallPath);
  Drop(KidDiamondPath, wb_KidDiamondPath);
  Drop(NpcPath, wb_NpcPath);
  Drop(NpcSmallPath, wb_NpcSmallPath);
  Drop(Draw, wb_Draw);
  Drop(KDraw, wb_KDraw);
  Drop(BodyManager, SessionValue(&TWorldState::wb_BodyManager));
  // The placed objects go before the ground items and the tables their owners are
  // found in.
  Drop(ItemNpcManager, SessionValue(&TWorldState::wb_ItemNpcManager));
  Drop(GdItemManager, SessionValue(&TWorldState::wb_GdItemManager));
  Drop(Role1, wb_Role1);
  Drop(GroupManager, SessionValue(&TWorldState::wb_GroupManager));
  Drop(PartyManager, SessionValue(&TWorldState::wb_PartyManager));
  Drop(ManManager, wb_ManManager);
  Drop(OrgManager, SessionValue(&TWorldState::wb_OrgManager));
  Drop(FactionManager, SessionValue(&TWorldState::wb_FactionManager));
  Drop(PlayerManager, wb_PlayerManager);
  Drop(NPCManager, wb_NPCManager);
  Drop(HunterManager, SessionValue(&TWorldState::wb_HunterManager));
  Drop(CartManager, wb_CartManager);
  Drop(MapCtrl, wb_MapCtrl);
  wb_ObjArray = nullptr;
  Drop(EventPack, wb_EventPack);
  HomeHandle.reset();
  Drop(HighLevelSkill, SessionValue(&TWorldState::wb_HighLevelSkill));
  Drop(ChildManager, SessionValue(&TWorldState::wb_ChildManager));
  Drop(KidManager, SessionValue(&TWorldState::wb_KidManager));
  Drop(ChildRoute, wb_ChildRoute);
  Drop(FlashPicManager, SessionValue(&TWorldState::wb_FlashPicManager));
  Drop(HouseDraw, wb_HouseDraw);
  Drop(AirLightManager, SessionValue(&TWorldState::wb_AirLightManager));
}
