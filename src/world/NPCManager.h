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

  // ---- List helpers and the flag pictures (NPCLists.cpp) ----
  // FindByCode is the look-up by code and sub-key. The first NPC of the code standing
  // at (X, Y), and the slot of the N-th NPC of the code (N from 1, in slot order); -1.
  int32_t IndexOfCodeAt(int32_t Code, int32_t X, int32_t Y) const;
  int32_t IndexOfNthCode(int32_t Code, int32_t N) const;
  // Kind 1 copies the first NPC of the code to (X, Y) and counts a copy when the code
  // is on the map; kind 2 removes the copy standing there; other kinds do nothing.
  void HandleNpcCopy(int32_t Code, int32_t X, uint8_t Kind, int32_t Y);
  // The flag NPCs (code 41288) by sub-key: a picture 0 changes nothing; with Keep
  // false the flag shows the neutral picture instead.
  static constexpr uint16_t kNeutralFlag = 41378;
  void SetFlagPicture(uint16_t SubKey, uint16_t Picture);
  void SetFlagPictureOrNeutral(uint16_t SubKey, uint16_t Picture, bool Keep);
  // The flags 38, 39 and 36 from the three contest states (2 side two, 1 side one,
  // else neutral).
  void ShowFlagStates(uint8_t State38, uint8_t State39, uint8_t State36);
  // The champion's flag (sub-key 37) by the rank union's state: 1 and 2 remember and
  // show their picture; any other state shows the neutral flag when one was
  // remembered and forgets it, and leaves the flag alone otherwise.
  void ShowRankUnionFlag();

  int32_t FCount = 0;  // NPCs held
  int32_t FTop = 0;    // slots at or above it are empty
  int32_t FCloneCount = 0;
  int32_t FChatterIndex = 0;  // shared by all NPCs: consecutive NPCs show consecutive lines
  // The statue standing now (0: none).
  uint32_t FChampionStatue = 0;
  // The gate NPCs of the gate maps 17216..17235 by their list position 1..8 (at
  // position - 1; 0 none), filled as the map's NPCs load.
  std::array<uint16_t, 8> FGateCodes{};
  std::array<std::unique_ptr<Twb_NPC>, kSlots> FSlots;
};

// Present from the world's creation to its release.
inline Twb_NPCManager* wb_NPCManager = nullptr;
