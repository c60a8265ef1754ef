#pragma once
// What the world keeps of one stay: the switches and records its messages and windows
// leave for the map, the figures and the battle view. Registered with the stage's
// modules, so each world entry starts from a blank one and nothing of it outlives the
// stay.
#include <array>
#include <cstdint>

#include "world/BuildingSlots.h"
#include "world/PetItemStore.h"
#include "world/StallControl.h"
#include "world/session/GameSession.h"

class Twb_PlainPic;

struct TWorldState : TFeatureState {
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
  // The own stall's values and the prices asked of the server; a stall standing or a
  // price asked belongs to the stay, so the next login starts with none.
  TStallControl wb_StallControl;
};

void RegisterWorldState(TGameModule& m);
