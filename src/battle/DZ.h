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
  // Asks for the role information of Kind (0..10; any other is ignored): kinds 0..3
  // go to the server, and the flag clears.
  void QueryRoleInfo(int kind, int64_t value);

  // The fight set-up a fight request carries, filled just before it is sent: ground
  // kind 4 tile map, 1 element scene, 5 headquarters, 8 sea or arena, 3 an event
  // object's battle map; the seed lies in 0..113,465,535.
  struct TFightStart {
    uint8_t StartFlag = 0;
    uint8_t GroundKind = 0;
    uint8_t TargetKind = 0;
    uint8_t SecondFlag = 0;
    uint8_t StartValue = 0;
    int8_t AttackMode = 0;
    int32_t GroundId = 0;
    uint32_t Seed = 0;
  };
  TFightStart FStart;
  // The battle limits of the battle map of an event fight: two records of 26 bytes.
  static constexpr size_t kLimitBytes = 26;
  std::array<std::array<uint8_t, kLimitBytes>, 2> FLimits{};
};

extern TDZ* wb_DZ;
