#pragma once
// The world's tables and managers of one stay: the scene's world objects
// (scene/WorldObjects.h) own them from CreateWorld to FreeWorld and lend each to its
// slot here. Every game session makes one with itself, whatever modules it has, so
// that a test's own session can lend its own tables as the world does. Read through
// SessionSlot(&TWorldState::wb_X): null outside the world.
#include "world/SharkRecord.h"
#include "world/session/GameSession.h"

class Tcs_AirLightManager;
class TFlashPicManager;
class TOzm_ChildManager;
class TOzm_ItemNpcManager;
class TOzm_KidManager;
class Twb_BodyManager;
class Twb_FactionManager;
class Twb_GdItemManager;
class Twb_GroupManager;
class Twb_HunterManager;
class Twb_OrgManager;
class Twb_PartyManager;
class Twix_HighLevelSkill;

struct TWorldState : TFeatureState {
  Tcs_AirLightManager* wb_AirLightManager = nullptr;
  Twb_BodyManager* wb_BodyManager = nullptr;
  TOzm_ChildManager* wb_ChildManager = nullptr;
  Twb_FactionManager* wb_FactionManager = nullptr;
  TFlashPicManager* wb_FlashPicManager = nullptr;
  Twb_GdItemManager* wb_GdItemManager = nullptr;
  Twb_GroupManager* wb_GroupManager = nullptr;
  Twb_HunterManager* wb_HunterManager = nullptr;
  TOzm_ItemNpcManager* wb_ItemNpcManager = nullptr;
  TOzm_KidManager* wb_KidManager = nullptr;
  Twb_OrgManager* wb_OrgManager = nullptr;
  Twb_PartyManager* wb_PartyManager = nullptr;
  Twix_HighLevelSkill* wb_HighLevelSkill = nullptr;
  // The own shark's record: this character's, so each stay starts without it until the
  // server says otherwise. Read through SessionValue(&TWorldState::wb_FShark).
  TSharkRecord wb_FShark;
};
