#pragma once
// The battle scene object. Created once at start-up; every surface initialisation
// gives it the data folder, loads the random table and its pictures, and every
// finalisation frees the pictures.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/DZCells.h"
#include "world/FightStart.h"
#include "world/LinkedGlobal.h"

// The cell geometry (CellToPixel, PixelToCell, IsPixelInCell, IsCellOnScreen,
// CellIndex16) is TDZCells', shared with the building views.
class TDZ : public TFightStartState, public TDZCells {
 public:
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
};

// Created at start-up; setting it points the world's wb_FightStart at it as well.
extern TLinkedGlobal<TDZ, TFightStartState, &wb_FightStart> wb_DZ;
