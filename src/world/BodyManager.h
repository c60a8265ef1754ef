#pragma once
// The relics lying on the current map, in 2,800 slots. Created and freed with the game
// stage's world; the server's relic list replaces it, its other messages add and
// remove relics, and the player's pick-up marks one pending until the server answers.
// A removed relic leaves every reference the window stack, the cursor, the scene and
// the draw list hold (the map objects' lifetime rule).
#include <array>
#include <cstdint>
#include <memory>

#include "world/Body.h"
#include "world/WorldState.h"

class Twb_BodyManager {
 public:
  static constexpr int32_t kSlots = 2800;

  // Frees every relic.
  void Clear();
  // A lying relic: appended at the top while no slot below it is free, else in the
  // first free one. Its index, or -1 (with a log line) when the table is full.
  int32_t AddRelic(int32_t Owner, uint16_t ItemNumber, uint16_t RelicValue, uint16_t X, uint16_t Y);
  // Frees the relic; when the cursor holds it the player learns that someone else
  // was quicker ("物品已被别人捡走"). Indices outside the table and empty slots are
  // ignored.
  void RemoveAt(int32_t Index);
  // Someone took the relic: the first lying match goes, else the first pending one.
  // False when none matches.
  bool RemoveTaken(uint16_t ItemNumber, uint16_t RelicValue, uint16_t X, uint16_t Y);
  // The server refused the player's pick-up: the first relic with these values lies
  // again, and the notice says why ("负重不足无法捡取" for the own relic, otherwise
  // "你无权捡取此遗物"). False (and no notice) when no relic matches.
  bool RefusePickUp(uint16_t ItemNumber, uint16_t RelicValue);
  // The pick-up was asked for: a lying relic becomes pending.
  void MarkPickPending(Twb_Body& Relic);

  int32_t FindMatching(uint16_t ItemNumber, uint16_t RelicValue, uint8_t State, uint16_t X, uint16_t Y) const;
  int32_t IndexOf(const Twb_Body* Relic) const;
  // Enters every drawn relic near the view into the map view's draw list.
  void CollectDrawOrders(int32_t ViewX, int32_t ViewY) const;

  // Null for an empty slot or an index outside the table.
  Twb_Body* GetByIndex(int32_t Index) const;
  int32_t Count() const { return FCount; }
  int32_t Top() const { return FTop; }

 private:
  std::array<std::unique_ptr<Twb_Body>, kSlots> FSlots;
  int32_t FCount = 0;
  int32_t FTop = 0;  // one past the highest slot in use
};
