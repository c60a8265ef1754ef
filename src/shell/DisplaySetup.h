#pragma once
// The machine-dependent figures of the display start-up: the memory and video classes,
// the cache budgets and glyph atlases sized by them, the 15-bit colour conversion, and
// the launcher's updater swap. All of it is plain computation (or a few file
// operations) so the main form only has to call it in its own order.
#include <array>
#include <cstdint>
#include <string>

// Class 0..3 of the total physical memory in KB (bytes / 1,024).
int MemoryClassOf(uint64_t totalKB);
// Class 0..2 of the free video memory in KB.
int VideoClassOf(uint64_t freeKB);

// The byte budgets of the one-time caches by memory class.
struct TMemoryBudgets {
  int32_t BodyCache;     // sprite composer: figure bodies
  int32_t PartCache;     // sprite composer: equipment parts of player figures
  int32_t SpriteCache;   // sprite composer: creature sprites
  int32_t PictureCache;  // the decoded-picture cache (SetBudget)
};
// A class outside 0..3 is taken as the nearest one.
TMemoryBudgets MemoryBudgetsOf(int memoryClass);

// Pixel-pool capacity of the interface picture cache by memory class.
int32_t PicPoolPixelsOf(int memoryClass);


// The interface picture cache's surface limit by video class: a small video memory
// draws straight from the pool once the limit is reached.
struct TSurfaceBudget {
  int32_t SurfaceBudget;
  bool MemDrawWhenFull;
};
TSurfaceBudget SurfaceBudgetOf(int videoClass);


// The launcher's updater downloads its replacement as "Update.b97" together with
// twelve pictures under "ftp\". Once all twelve are present in the program folder
// (client style, with its trailing "\"), "Update.b97" replaces "Update.exe". True when
// the swap took place; never raises.
bool SwapInUpdater(const std::string& programFolder);
