#pragma once
// What the world's rules and the scene read of the battle that runs (the own role's
// equipment and items, the children's bags, the teleport, the scene's fight start):
// its kind and map, the start set-up, the attribute weapons' and the clay figure's
// effects, and the command list that follows a weapon change. The battle
// (battle/DZ_Fight.h) is such a state, and setting its global points wb_FightState at
// it as well. Null while no battle runs.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"

// One side's start record: its first flag, its start mode and its start values
// (the first an i16, the second a u16 of the event's conditions).
struct TDZ_SideRecord {
  uint8_t FirstFlag = 0;
  uint8_t StartMode = 0;
  std::array<int32_t, 7> Values{};
};

// The second side's set-up from the event's battle entries.
struct TDZ_SecondSide {
  uint8_t Flag = 0;
  int16_t Value = 0;       // entry kind 1
  uint8_t Byte = 0;        // entry kind 2
  uint16_t Word = 0;       // entry kind 3
  uint8_t Pair[2] = {0, 0};  // entry kind 4
  int16_t Value2 = 0;      // entry kind 5
  int32_t Long = 0;        // entry kind 5
};

// One NPC the battle lists: its battle id, NPC number, map object, name (at most 20
// bytes), type and how many of it.
struct TDZ_ListedNpc {
  int32_t Id = 0;
  uint16_t Number = 0;
  uint16_t ObjectIndex = 0;
  std::string Name;
  uint8_t Type = 0;
  uint8_t Count = 0;
};

// What the fight-start message and the event's battle record set up before the battle
// itself runs.
struct TDZ_StartSetup {
  int32_t Opponent = 0;
  uint8_t FirstFlag = 0;
  uint8_t StartRule = 0;
  uint8_t ListMode = 0;
  uint8_t SideMode = 0;
  uint8_t AnswerByte = 0;
  int16_t EventIndex = 0;
  std::array<TDZ_SideRecord, 2> Sides{};
  TDZ_SecondSide Second;
  uint8_t EventBattle[2] = {0, 0};  // the event's battle byte and option value
  std::vector<TDZ_ListedNpc> Npcs;  // at most 255
  uint8_t NpcCount = 0;
  uint8_t NpcTotal = 0;
  int32_t Closing = 0;
};

class TFightState {
 public:
  // Freed while the world still sees it: the world no longer does.
  virtual ~TFightState();
  // The command list after a weapon change.
  virtual void RebuildCommandList() = 0;
  // Clears the chosen command, its marks and a pending battle item (the battle does).
  virtual void ResetCommandState() { NotBuilt("battle", "the command state reset of this fight"); }
  // Places a unit in a cell of the battle's unit grid; false for a cell outside it.
  virtual bool SetCell(int32_t Column, int32_t Row, int32_t Value) = 0;
  // What the item rules ask of the battle and tell it: whether the own unit may act
  // now, its grid column and inner power, whether the weapon in its hand takes the
  // firearm rounds Item; the item chosen as its next command, a summoning item used.
  virtual bool IsActionReady() const {
    NotBuilt("battle", "the own unit's readiness in this fight");
    return false;
  }
  virtual int32_t OwnColumn() const {
    NotBuilt("battle", "the own unit's column in this fight");
    return 0;
  }
  virtual int32_t OwnInnerPower() const {
    NotBuilt("battle", "the own unit's inner power in this fight");
    return 0;
  }
  virtual bool FirearmFits(uint16_t) const {
    NotBuilt("battle", "the firearm check of this fight");
    return false;
  }
  virtual void SelectItemCommand(uint16_t, uint16_t, uint8_t) { NotBuilt("battle", "the item command of this fight"); }
  virtual void NoteSummonItem(uint16_t) { NotBuilt("battle", "the summoning item of this fight"); }

  uint8_t FBattleKind = 0;
  int32_t FMapId = 0;  // the battle's map number
  TDZ_StartSetup FSetup;
  // While an attribute weapon's effect lasts (one flag per effect) the weapon stays in
  // the hand; while the clay figure works no equipment changes.
  std::array<uint8_t, 4> FAttrWeaponEffects{};
  int32_t FClayFigureCount = 0;
  // 1 while no battle item may be chosen.
  uint8_t FItemLock = 0;
};

inline TFightState* wb_FightState = nullptr;
inline TFightState::~TFightState() {
  if (wb_FightState == this) wb_FightState = nullptr;
}
