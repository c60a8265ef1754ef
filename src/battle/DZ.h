#pragma once
// The battle scene object. Created once at start-up; every surface initialisation
// gives it the data folder, loads the random table and its pictures, and every
// finalisation frees the pictures.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "world/DZCells.h"
#include "world/FightStart.h"
#include "world/LinkedGlobal.h"

// The cell geometry (CellToPixel, PixelToCell, IsPixelInCell, IsCellOnScreen,
// CellIndex16) is TDZCells', shared with the building views.
class TDZ : public TFightStartState, public TDZCells {
 public:
  TDZ();
  ~TDZ();
  // Reads "FightDat\RandomTab.Dat" (a 256 x 256 byte matrix); a missing or short file
  // shows "RandomTab.Dat Error" and leaves the table as it was. False then.
  bool LoadRandomTable();
  void LoadBattlePictures() {}
  void FreeBattlePictures() {}

  // The data folder (FDataDir), the fight start and the battle limits: see
  // TFightStartState.
  std::vector<uint8_t> FRandomTable = std::vector<uint8_t>(65'536);

  // What the battle scene waits for, by role-information kind (0..10): a query of that
  // kind clears its flag, its answer sets it.
  std::array<int32_t, 11> FWaitFlags{};
  // Asks for the role information of Kind (0..10; any other is ignored): kinds 0..3
  // go to the server, and the flag clears.
  void QueryRoleInfo(int kind, int64_t value);
  // The answers: the last sub-code of the self-made-art message, a value per kind
  // (kind 0 for the scene events, kind 2 shown beside the character asked about) and
  // the nine flags of kind 1.
  uint8_t FInfoSubCode = 0;
  std::array<int32_t, 11> FInfoValues{};
  std::array<uint8_t, 9> FInfoFlags{};

  // The battle number and kind of the battle entered last.
  uint16_t FBattleNumber = 0;
  uint8_t FBattleKind = 0;
  // Set by the battle entry; the fog mark for the drifting fog of one battle.
  uint8_t FBattleEntered = 0;
  uint8_t FFogMark = 0;

  // A battle begins (Kind on battle map Map): the battle object is made unless one
  // exists (a failed one sets FCreateFailed and leaves none), then its per-battle
  // values are set.
  void EnterBattle(uint8_t Kind, int32_t Map);
  // A battle ends: its object is freed and the global cleared.
  void LeaveBattle();
  // No battle music (the battle keeps the map's).
  uint8_t FNoMusic = 0;
  // The scene's mode byte (6: watching).
  uint8_t FSceneMode = 0;
  uint8_t FCreateFailed = 0;
  // Raised by every roster message: the units of the battle changed.
  uint8_t FUnitsArrived = 0;
  // Battle kind 29: the NPC units still alive (RecountUnits keeps it).
  uint16_t FLiveFoes = 0;
  // While set the battle frame leaves the modules near the focus unmarked.
  uint8_t FModuleMarkingOff = 0;
  // Whether the own character sees ids in battle: the id-display switch and the
  // stage's viewer rule, which the game fills at start-up.
  std::function<bool()> FIdViewerCheck;

 private:
  std::unique_ptr<class TDZ_Fight> FFight;
};

// Created at start-up; setting it points the world's wb_FightStart at it as well.
extern TLinkedGlobal<TDZ, TFightStartState, &wb_FightStart> wb_DZ;
