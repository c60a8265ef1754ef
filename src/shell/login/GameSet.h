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
  // The emotes of characters are played only while this is set (on by default).
  uint8_t FShowEmotes = 1;
  TItemBarPages FItemBarPages{};

  // The friend list in file order, and beside each name its mark: the mark "“" makes
  // the friend a recipient of the friends chat line.
  std::vector<std::string> FFriendNames;
  std::vector<std::string> FFriendMarks;
};

extern Twb_GameSet* wb_GameSet;
