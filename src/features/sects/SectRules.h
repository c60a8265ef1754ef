#pragma once
// The rules of the player-founded sect menu that need no window: who may run which
// command, the founding thresholds and the sect status block the merge check reads.
#include <array>
#include <cstdint>
#include <string>

// What the menu knows of the player when a command is chosen.
struct TSectStanding {
  bool InJail = false;
  uint16_t SectId = 0;
  bool Master = false;
  // Duty d (1..4) held; index 0 unused.
  std::array<bool, 5> Duties{};
  bool Trainee = false;
};

// Sects from this id on are founded by players; lower ids are the world's own.
inline constexpr uint16_t kFirstFoundedSect = 99;

// The notice that refuses the command before it runs, empty when the command may go on
// (the command's own conditions follow).
std::string SectCommandRefusal(const TSectStanding& Standing, int32_t Code);

// What founding a sect asks of the founder.
struct TFoundingStanding {
  bool FoundedBefore = false;
  uint32_t OnlineUnits = 0;  // of 75 seconds
  uint16_t SectId = 0;
  uint32_t Fame = 0;
  uint32_t JianghuExp = 0;
  uint32_t CombatExp = 0;
  uint16_t InnerForce = 0;
  uint16_t Dodge = 0;
  uint16_t Parry = 0;
  int32_t SelfMadeArts = 0;
  int32_t Apprentices = 0;
  uint32_t Money = 0;
  uint8_t Support = 0;
};

// The first unmet condition's notice, empty when the founder may ask his apprentices.
std::string FoundingRefusal(const TFoundingStanding& Standing);

// The sect status block at the head of the status reply.
struct TSectStatusBlock {
  static constexpr size_t kSize = 104;
  std::string MasterName;   // up to 16 bytes
  std::string FounderName;  // up to 18 bytes
  std::string SectName;     // up to 8 bytes
  uint32_t Money = 0;
  uint32_t Expenses = 0;
  uint32_t PaymentDay = 0;
  uint32_t FoundingDate = 0;
  uint16_t Members = 0;
  uint8_t Points = 0;
  uint8_t SkillValue = 0;
  uint32_t SkillCount = 0;
  std::array<int16_t, 10> Features{};
  uint16_t DeposeVotes = 0;
  uint16_t MergeVotes = 0;
  uint16_t MergeState = 0;
};

// Reads the block from its 104 bytes (a shorter text gives an empty block). A name's
// length byte never reaches past its field.
TSectStatusBlock ReadSectStatusBlock(const std::string& Bytes);
