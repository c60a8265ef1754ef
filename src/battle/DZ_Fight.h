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
  // Current and maximum life; the party portraits' life bars read them.
  int32_t FLife = 0, FLifeMax = 0;
  // The unit's item mark (0 none, 1 set, 2 aged) and its 28 status flags (0 or 1).
  uint8_t FItemMark = 0;
  std::array<uint16_t, 28> FStatusFlags{};
  // The effect numbers shown over the unit, one entry per effect kind: the display
  // counter (1 starts the display; the battle view counts it on and back to 0), the
  // kind, its picture code, the value shown and the value it started from.
  struct TEffectNumber {
    uint8_t Counter = 0;
    uint8_t Kind = 0;
    uint8_t Picture = 0;
    int32_t Value = 0;
    int32_t StartValue = 0;
  };
  std::array<TEffectNumber, 4> FEffectNumbers{};
  // Set when the unit stepped on a poison landmine.
  uint8_t FPoisoned = 0;
};

// A poison landmine on a cell of the battle grid: its item number and the side that
// laid it (0 each: no mine).
struct TDZ_Mine {
  uint16_t Item = 0;
  uint16_t Owner = 0;
};

class TDZ_Fight : public TFightState {
 public:
  static constexpr int32_t kUnits = 250;
  // The unit grid's columns and rows run 0..kGridMax.
  static constexpr int32_t kGridMax = 250;

  // The battle's kind and map (FBattleKind, FBattleMap): see TFightState.
  // The own unit's current internal power, and its column on the battle ground (the
  // coordinate the safe zones of the headquarters war compare).
  int32_t FOwnPower = 0;
  uint8_t FOwnColumn = 0;
  std::array<TDZ_Unit, kUnits> FUnits{};
  uint8_t FUnitCount = 0;  // units in use, from the first
  // The NPC units; an NPC unit's id above 99,999,999 names its index here as
  // (id mod 100,000,000) div 100,000.
  std::array<TDZ_Unit, kUnits> FNpcUnits{};
  // While not 0 the short-cut bar's item use is ignored.
  uint8_t FItemUseBlocked = 0;
  // What the item rules read of the battle: its sub-id (the team sparring battles of
  // kind 12 are 9601..9603), the own unit's position byte (90 and above: inside the
  // safe zone), whether the own unit may be given a command now, a second mode byte
  // (6 blocks item use), whether the own unit's action gauge is full and the item lock.
  uint16_t FSubId = 0;
  uint8_t FOwnPosition = 0;
  uint8_t FCommandOpen = 0;
  uint8_t FSecondMode = 0;
  uint8_t FActionGaugeFull = 0;
  uint8_t FItemLock = 0;
  bool IsActionReady() const { return FActionGaugeFull != 0; }
  // The item chosen as the own unit's next battle command (item, value, tag).
  struct TItemCommand {
    uint16_t Item = 0;
    uint16_t Value = 0;
    uint8_t Tag = 0;
  };
  TItemCommand FItemCommand;
  // Chooses the item as the own unit's next command; the command turn that sends it
  // is not built yet.
  void SelectItemCommand(uint16_t Item, uint16_t Value, uint8_t Tag);
  // A summoning item was used: the battle's unit list learns of it (not built yet).
  void NoteSummonItem(uint16_t Item);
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
  // The values of the battle's first map-object list; in the token battle the first
  // four name the token holders.
  std::vector<int32_t> FMapObjectValues;

  // The command list after a weapon change.
  void RebuildCommandList() override;
  // The start set-up (FSetup): see TFightState.
  // The occupant of a cell of the unit grid (0 none); cells outside the grid are
  // refused (false).
  bool SetCell(int32_t Column, int32_t Row, int32_t Value) override {
    if (Column < 0 || Row < 0 || Column > kGridMax || Row > kGridMax) return false;
    if (FGrid.empty()) FGrid.assign(static_cast<size_t>((kGridMax + 1) * (kGridMax + 1)), 0);
    FGrid[static_cast<size_t>(Row * (kGridMax + 1) + Column)] = Value;
    return true;
  }
  int32_t Cell(int32_t Column, int32_t Row) const {
    if (FGrid.empty() || Column < 0 || Row < 0 || Column > kGridMax || Row > kGridMax) return 0;
    return FGrid[static_cast<size_t>(Row * (kGridMax + 1) + Column)];
  }

  // Landmines: the mine on each cell (columns and rows 0..kGridMax), the cells mines
  // were laid on in laying order (a removed mine leaves its entry at (0, 0)) and the
  // mark the battle view reads to redraw them. Mines the server reports are the own
  // side's (the first unit's side).
  struct TMineSpot {
    uint8_t Second = 0, First = 0;
  };
  std::vector<TMineSpot> FMineList;
  uint8_t FMinesChanged = 0;
  // False for a cell outside the grid.
  bool SetMine(int32_t First, int32_t Second, TDZ_Mine Mine) {
    if (First < 0 || Second < 0 || First > kGridMax || Second > kGridMax) return false;
    if (FMines.empty()) FMines.assign(static_cast<size_t>((kGridMax + 1) * (kGridMax + 1)), TDZ_Mine{});
    FMines[static_cast<size_t>(Second * (kGridMax + 1) + First)] = Mine;
    return true;
  }
  TDZ_Mine Mine(int32_t First, int32_t Second) const {
    if (FMines.empty() || First < 0 || Second < 0 || First > kGridMax || Second > kGridMax) return {};
    return FMines[static_cast<size_t>(Second * (kGridMax + 1) + First)];
  }

 private:
  std::vector<int32_t> FGrid;
  std::vector<TDZ_Mine> FMines;
};

// Created by the battle scene at the battle's entry, freed and cleared at its end.
extern TLinkedGlobal<TDZ_Fight, TFightState, &wb_FightState> wb_DZ_Fight;
