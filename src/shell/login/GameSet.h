#pragma once
// The per-character settings object. Created once by the first display start; it
// also keeps the machine classes that size the caches and budgets.
#include <cstdint>

#include "world/RoleSettings.h"

class Twb_GameSet {
 public:
  int32_t MemoryClass = 0;  // 0..3, from the physical memory
  int32_t VideoClass = 0;   // 0..2, from the free video memory
  // The item bar: the page on show (1..50) and the stored pages of eight slots.
  uint16_t FItemBarPage = 1;
  TItemBarPages FItemBarPages{};
};

extern Twb_GameSet* wb_GameSet;
