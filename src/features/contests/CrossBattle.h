#pragma once
// The cross-server battles as the client keeps them: the 500 open battles (tables of
// up to 16 seats) and the 1,000 ranking rows, both filled by the activity messages and
// read by the lobby, the camp window and the ranking window. Records arrive whole, in
// their wire form (153 and 59 bytes); a shorter one is refused.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "world/session/GameModule.h"

struct TCrossBattleSlot {
  uint32_t Id = 0;        // the member's character id; 0 = empty
  uint8_t Camp = 0;       // 1 or 2
  uint8_t Confirmed = 0;  // 0 or 1
  uint8_t Closed = 0;     // 1 while the creator keeps the slot shut
};

struct TCrossBattleRecord {
  static constexpr size_t kBytes = 153;
  static constexpr int32_t kSlots = 16;
  uint8_t Spare = 0;
  // Map size 0..2 (large, middle, small), plus 10 with state exemption.
  uint8_t Mode = 0;
  uint32_t Id = 0;  // the creator's character id; 0 = record free
  std::string Creator;
  std::string GameName;
  uint8_t Count = 0;
  uint8_t Limit = 0;
  std::array<TCrossBattleSlot, kSlots> Slots{};

  // Slot 1..16; null outside.
  TCrossBattleSlot* Slot(int32_t No) { return No >= 1 && No <= kSlots ? &Slots[static_cast<size_t>(No - 1)] : nullptr; }
  const TCrossBattleSlot* Slot(int32_t No) const {
    return No >= 1 && No <= kSlots ? &Slots[static_cast<size_t>(No - 1)] : nullptr;
  }
};

struct TCrossRankRecord {
  static constexpr size_t kBytes = 59;
  uint32_t Used = 0;  // non-zero for a used row
  std::string Server;
  uint32_t Rank = 0;  // below 1: not ranked
  std::string Name;
  uint32_t Wins = 0;
  uint32_t Losses = 0;
};

// The wire forms; false (Out untouched) when fewer bytes than a record are given.
// A text field's length byte is held to its field.
bool ReadCrossBattleRecord(std::string_view Bytes, TCrossBattleRecord& Out);
bool ReadCrossRankRecord(std::string_view Bytes, TCrossRankRecord& Out);
// Count records of Bytes each, read in order; a count beyond Limit or beyond the bytes
// takes only the whole records that fit.
std::vector<TCrossRankRecord> ReadCrossRankRecords(std::string_view Bytes, size_t Count, size_t Limit);

struct TCrossBattleState : TFeatureState {
  static constexpr int32_t kBattles = 500;
  static constexpr int32_t kRanks = 1000;
  std::array<TCrossBattleRecord, kBattles> Battles{};
  std::array<TCrossRankRecord, kRanks> Ranks{};

  // Battle 1..500, rank row 1..1000; null outside.
  TCrossBattleRecord* Battle(int32_t No) {
    return No >= 1 && No <= kBattles ? &Battles[static_cast<size_t>(No - 1)] : nullptr;
  }
  TCrossRankRecord* Rank(int32_t No) { return No >= 1 && No <= kRanks ? &Ranks[static_cast<size_t>(No - 1)] : nullptr; }
  // The ranking rows replaced by these, in order (at most 1,000; the others cleared).
  void SetRanks(const std::vector<TCrossRankRecord>& Rows);
};

// The state of the current stay; null outside the world.
TCrossBattleState* CrossBattleState();

// The server a battle's creator comes from: the part of the creator's name before its
// first "(", or its first 9 bytes when it has none.
std::string CreatorServer(std::string_view Creator);
// The own character's battle (its record's number 1..500); null when it sits at none.
TCrossBattleRecord* OwnCrossBattle();

// The module: the battles' state for each stay in the world.
void RegisterCrossBattles(TGameModule& m);
