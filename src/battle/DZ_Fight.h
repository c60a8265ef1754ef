#pragma once
// The battle state: exists exactly while a battle runs. Other subsystems ask whether
// it exists, and read its kind and battle map, and the units the sect-skill notes and
// the own record's effects touch.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/FightState.h"
#include "world/KTime.h"
#include "world/LinkedGlobal.h"

// One battle unit; the first is the own character's.
struct TDZ_Unit {
  uint8_t FLive = 0;
  int32_t FId = 0;  // the character id
  std::string FName;
  KTime FSectTimer;  // the sect skill's effect on the unit
  uint8_t FMove = 0;
  uint8_t FSide = 0;  // the side the unit fights on; the chat's war tags read it
  // Of the first unit only: its sect-skill byte, the automatic qi gathering and the
  // action value the battle messages set.
  uint8_t FSectSkill = 0;
  uint8_t FAutoQi = 0;
  int32_t FAction = 0;
};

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
  uint8_t SeveralPresets = 0;  // pre-set units beyond the first
};

class TDZ_Fight : public TFightState {
 public:
  static constexpr int32_t kUnits = 250;
  // The unit grid's columns and rows run 0..kGridMax.
  static constexpr int32_t kGridMax = 250;

  // The battle's kind (FBattleKind): see TFightState.
  int32_t FBattleMap = 0;  // the battle's map number
  // The own unit's current internal power, and its column on the battle ground (the
  // coordinate the safe zones of the headquarters war compare).
  int32_t FOwnPower = 0;
  uint8_t FOwnColumn = 0;
  std::array<TDZ_Unit, kUnits> FUnits{};
  uint8_t FUnitCount = 0;  // units in use, from the first
  // The attribute weapons' effects and the clay figure (FAttrWeaponEffects,
  // FClayFigureCount): see TFightState.
  // The countdown the server starts inside a battle: its kind (1: the end of a
  // simulated duel), its length in seconds and the stop-watch it runs on.
  uint8_t FCountdownActive = 0;
  uint8_t FCountdownKind = 0;
  int32_t FCountdownSeconds = 0;
  TscTime FCountdownWatch;

  // What the control panel shows of the battle: the own unit's qi and its maximum,
  // the battle's inner-force and qi values (of 1000), and the event counters of the
  // scripted battles (kills, escorted villagers, killed villagers, items gathered, the
  // three factions' scores). The battle messages write them.
  int32_t FOwnQi = 0, FOwnQiMax = 0;
  int32_t FBattleInner = 0, FBattleQi = 0;
  int32_t FKillCount = 0, FEscortedCount = 0, FVillagersKilled = 0, FItemCount = 0;
  std::array<int32_t, 3> FFactionScores{};

  // The command list after a weapon change.
  void RebuildCommandList() override;
  TDZ_StartSetup FSetup;
  // The occupant of a cell of the unit grid (0 none); cells outside the grid are
  // refused (false).
  bool SetCell(int32_t Column, int32_t Row, int32_t Value) {
    if (Column < 0 || Row < 0 || Column > kGridMax || Row > kGridMax) return false;
    if (FGrid.empty()) FGrid.assign(static_cast<size_t>((kGridMax + 1) * (kGridMax + 1)), 0);
    FGrid[static_cast<size_t>(Row * (kGridMax + 1) + Column)] = Value;
    return true;
  }
  int32_t Cell(int32_t Column, int32_t Row) const {
    if (FGrid.empty() || Column < 0 || Row < 0 || Column > kGridMax || Row > kGridMax) return 0;
    return FGrid[static_cast<size_t>(Row * (kGridMax + 1) + Column)];
  }

 private:
  std::vector<int32_t> FGrid;
};

// Created by the battle scene at the battle's entry, freed and cleared at its end.
extern TLinkedGlobal<TDZ_Fight, TFightState, &wb_FightState> wb_DZ_Fight;
