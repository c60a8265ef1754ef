#pragma once
// The world of one stay: the tables and managers of the scene's world objects
// (scene/WorldObjects.h), which own them from CreateWorld to FreeWorld and lend each to
// its slot here, and the switches and records the world's messages and windows leave
// for the map, the figures and the battle view. Every game session makes one with
// itself, whatever modules it has, so each world entry starts from a blank one, nothing
// of it outlives the stay, and a test's own session can lend its own tables as the
// world does. Read through SessionSlot(&TWorldState::wb_X) or SessionValue(): null or
// blank outside the world.
#include <array>
#include <cstdint>

#include "world/BuildingSlots.h"
#include "world/PetItemStore.h"
#include "world/SharkRecord.h"
#include "world/StallControl.h"
#include "world/session/GameSession.h"

class Twb_PlainPic;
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
  // The organisation buildings of the battle view.
  TBuildingSlots wb_BuildingSlots;
  // While 1, every NPC whose code divided by 1,000 is 41 is hidden.
  uint8_t wb_HideNpc41 = 0;
  // The sea headquarters' holy beast level of the server's last word on it: the beast
  // NPC of the headquarters map wears the figure of this level.
  uint8_t wb_SeaBeastLevel = 0;
  // While set, the name plates stand 20 pixels above a figure's feet instead of 118
  // (the game master's display switch).
  uint8_t wb_LabelsAtFeet = 0;
  // The per-character switch that shows the life-skill title line on the name plates
  // (on unless the player turned it off).
  uint8_t wb_ShowLifeSkillTitles = 1;
  // The training aura's glow pictures: two for each level 1..4, shared by all
  // characters and owned by the world objects that load them (null: not loaded).
  std::array<std::array<Twb_PlainPic*, 2>, 4> wb_TrainingAuraPics{};
  // What the pet that is out carries, and the last person it found.
  TPetItemStore wb_PetItems;
  TPetSearchResult wb_PetSearch;
  // The stamp of the own pet's errand or outing start (0 none).
  uint32_t wb_PetErrandStart = 0;
  // The game-master flag of the role, given at world entry.
  uint8_t wb_GMFlag = 0;
  // The game master's display: more detail in item descriptions, one more chat channel
  // and one more command on the command panel.
  uint8_t wb_GMView = 0;
  // The own stall's values and the prices asked of the server; a stall standing or a
  // price asked belongs to the stay, so the next login starts with none.
  TStallControl wb_StallControl;
};
