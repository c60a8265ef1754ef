#pragma once
// The NPCs of the current map. Created and freed with the game stage's world.
#include <cstdint>

class Twb_NPCManager {
 public:
  // The champion's statue stands as the NPC with this id.
  static constexpr int32_t kChampionStatueId = 37;

  // Places the statue of the champion record's kind (1 or 2) and notes its picture
  // there; any other kind takes the statue away and notes 0.
  void RefreshChampionStatue();

  // The statue standing now (0: none).
  uint32_t FChampionStatue = 0;
};

// Present from the world's creation to its release.
inline Twb_NPCManager* wb_NPCManager = nullptr;
