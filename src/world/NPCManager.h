#pragma once
// The NPCs of the current map, in 3,200 slots. Created and freed with the game stage's
// world; emptied and filled from the map's NPC objects on every map entry. A removed
// NPC leaves every reference the window stack, the cursor, the scene and the draw
// list hold (the map objects' lifetime rule).
#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "world/NPC.h"

class Twb_NPCManager {
 public:
  static constexpr int32_t kSlots = 3200;
  // The champion's statue stands as the NPC with this id.
  static constexpr int32_t kChampionStatueId = 37;
  static constexpr uint16_t kRankStatueCode = 41288;

  ~Twb_NPCManager() { Clear(); }

  // A new NPC with this key and code and the table record of the code: appended when
  // no slot below the top is empty, else in the first empty one. -1 (with a log line)
  // when the table is full, and -1 when the map refuses the NPC. The name is the
  // caller's to copy.
  int32_t AddNpc(uint16_t Key, uint16_t Code, const std::string& Name);
  // Map 3501 takes NPC 58021 only in period 0; map 8206 never takes 60441.
  bool IsNpcRefused(uint16_t Key, uint16_t Code, const std::string& Name) const;
  // Fills the table from the event pack's NPC records of the map just entered.
  void LoadMapNpcs();
  // Adds the NPC of one NPC record (0..800) that an event makes appear.
  void LoadEventNpc(int32_t ObjectIndex);
  // The code of the first NPC with this event key; -1 when none.
  int32_t CodeOfKey(uint16_t Key) const;
  Twb_NPC* FindByKey(uint16_t Key) const;
  // The index of the first NPC of the code (and, unless Key2 is -1, of this key); -1.
  int32_t FindByCode(int32_t Code, int32_t Key2 = -1) const;
  // The NPC leaves; the last one takes its slot. Indices outside 0..top-1 are ignored.
  void RemoveNpc(int32_t Index);
  void Clear();
  Twb_NPC* GetByIndex(int32_t Index) const;

  void UpdateAllShown();
  // The scene clock's period (0..11) and step changed.
  void OnPeriodChange(int32_t Period);
  void OnStepChange();
  // Enters every shown NPC near the view into the map view's draw list.
  void CollectDrawOrders(int32_t ViewX, int32_t ViewY) const;
  // Every NPC's frame, each in its own guard.
  void TickAll();

  // Places the statue of the champion record's kind (1 or 2) and notes its picture
  // there; any other kind takes the statue away and notes 0.
  void RefreshChampionStatue();

  int32_t FCount = 0;  // NPCs held
  int32_t FTop = 0;    // slots at or above it are empty
  int32_t FCloneCount = 0;
  int32_t FChatterIndex = 0;  // shared by all NPCs: consecutive NPCs show consecutive lines
  // The statue standing now (0: none).
  uint32_t FChampionStatue = 0;
  std::array<std::unique_ptr<Twb_NPC>, kSlots> FSlots;
};

// While 1, every NPC whose code divided by 1,000 is 41 is hidden.
inline uint8_t wb_HideNpc41 = 0;

// Present from the world's creation to its release.
inline Twb_NPCManager* wb_NPCManager = nullptr;
