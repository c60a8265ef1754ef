#pragma once
// The wandering hunters of the current map, in 3,200 slots. Created and freed with the
// game stage's world; emptied and filled from the map's hunter objects on every map
// entry. The server's hunter messages move them between their states. A removed
// hunter leaves every reference the window stack, the cursor, the scene and the draw
// list hold (the map objects' lifetime rule).
#include <array>
#include <cstdint>
#include <memory>

#include "world/Hunter.h"
#include "world/WorldState.h"

class Twb_HunterManager {
 public:
  static constexpr int32_t kSlots = 3200;

  ~Twb_HunterManager() { Clear(); }

  // A new hunter with the table record of the code: appended at the top when no slot
  // below it is empty, else in the first empty one. Its index, or -1 (with a log line)
  // when the table is full or the code has no record.
  int32_t AddHunter(uint16_t Id, uint16_t EventKey, uint16_t Code);
  // Fills the table from the event pack's hunter objects of the map just entered.
  void LoadMapHunters();
  void Clear();
  int32_t IndexOfId(int32_t Id) const;
  // Null outside 0..top-1 and for an empty slot.
  Twb_Hunter* GetByIndex(int32_t Index) const;

  // The server about one hunter (nothing when no hunter has the id): 0 taken away,
  // 1 chase the character, 2 fighting, 3 released, 4 sent home.
  void OnHunterMessage(int32_t Id, uint8_t Type, int32_t CharacterId);
  // The server reset every hunter.
  void ResetAll();
  // Every other hunter chasing the player goes home and reports giving up.
  void ReleaseOthers(int32_t Id);

  // Every hunter's frame, each in its own guard; nothing in the layouts.
  void TickAll();
  // Enters every active hunter near the view into the map view's draw list.
  void CollectDrawOrders(int32_t ViewX, int32_t ViewY) const;

  int32_t FCount = 0;
  int32_t FTop = 0;
  int32_t FEncounterId = -1;  // the hunter whose encounter runs
  std::array<std::unique_ptr<Twb_Hunter>, kSlots> FSlots;
};
