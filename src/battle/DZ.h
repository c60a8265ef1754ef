#pragma once
// The battle scene object. Created once at start-up; every surface initialisation
// gives it the data folder, loads the random table and its pictures, and every
// finalisation frees the pictures.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class TDZ {
 public:
  // Reads "FightDat\RandomTab.Dat" (a 256 x 256 byte matrix); a missing or short file
  // shows "RandomTab.Dat Error" and leaves the table as it was. False then.
  bool LoadRandomTable();
  void LoadBattlePictures() {}
  void FreeBattlePictures() {}

  // The client's data folder, also read by the stage controller for the money-button file.
  std::string FDataDir;
  std::vector<uint8_t> FRandomTable = std::vector<uint8_t>(65'536);

  // What the battle scene waits for, by role-information kind (0..10): a query of that
  // kind clears its flag, its answer sets it.
  std::array<int32_t, 11> FWaitFlags{};
};

extern TDZ* wb_DZ;
