#pragma once
// The per-character settings object. Created once by the first display start; it
// also keeps the machine classes that size the caches and budgets.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "world/RoleSettings.h"

class Twb_GameSet {
 public:
  int32_t MemoryClass = 0;  // 0..3, from the physical memory
  int32_t VideoClass = 0;   // 0..2, from the free video memory
  // The option bytes: switches and choices of the player (sound, chat channels,
  // display switches, special options), all 0 until the settings are loaded.
  static constexpr int kOptionCount = 95;
  std::array<uint8_t, kOptionCount> FOptions{};
  // The item bar: the page on show (1..50) and the stored pages of eight slots.
  uint16_t FItemBarPage = 1;
  TItemBarPages FItemBarPages{};

  // The friend list in file order, and beside each name its mark: the mark "“" makes
  // the friend a recipient of the friends chat line.
  std::vector<std::string> FFriendNames;
  std::vector<std::string> FFriendMarks;

  // Chat: the ids of ignored players as decimal texts, whose lines are dropped, and
  // the friend channel's switch.
  std::vector<std::string> FIgnoreList;
  uint8_t FFriendChannel = 0;
  // The kills of the own character and by it, as the server reports them: the date
  // and time, ":" and the report.
  std::vector<std::string> FKilledByList;
  std::vector<std::string> FKillList;
};

// The chat shows speakers' ids before their names (for the low character ids only).
inline uint8_t wb_IdDisplay = 0;

extern Twb_GameSet* wb_GameSet;
