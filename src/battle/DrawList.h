#pragma once
// The battle view's depth order: every frame the draw list names the map objects and
// the combatants that stand on the field, each with a screen x, a sort key and an id,
// and the object list holds what the map objects among them need to be drawn. Both
// live in the battle object and are rebuilt from scratch each frame.
#include <array>
#include <cstdint>

// One draw-list entry: Id -1 is empty, 0..499 a combatant of the combined list,
// 1000 + k map object k.
struct TDrawEntry {
  int32_t X = 0;
  int32_t Key = 0;
  int32_t Id = -1;
};

// One map object: its screen position and three bytes whose meaning the battle kind
// gives (the siege cells' structure picture and kind, the marker cells' column and
// row).
struct TDrawObject {
  int32_t X = 0, Y = 0;
  uint8_t First = 0, Second = 0, Third = 0;
};

struct TBattleDrawList {
  static constexpr int32_t kEntries = 2751;
  static constexpr int32_t kObjectIdBase = 1000;
  static constexpr int32_t kMarkers = 100;

  std::array<TDrawEntry, kEntries> Entries{};
  std::array<TDrawObject, kEntries> Objects{};
  // Entries [0, Live) were written this frame.
  int32_t Live = 0;
  // How many scene elements the ground layer gathered this frame.
  int32_t Gathered = 0;
  // The drawing order of the live entries, and the pairs the sort works on: both kept
  // here so that a frame allocates nothing.
  std::array<uint16_t, kEntries> Order{};
  std::array<uint64_t, kEntries> SortScratch{};
  // The animation frame (0..41) of each marker of the first marker list.
  std::array<uint8_t, kMarkers> MarkerFrames{};
  // The battle-wide effect's frame ("003" over unit 0); 0 shows nothing.
  uint8_t BattleEffectFrame = 0;
  // While set the combatants are not drawn.
  uint8_t DrawSuspended = 0;
  // The object list was cut once this battle (logged once).
  uint8_t CutLogged = 0;
};

// The battle maps of kind 14 whose map objects are the cells of marker list 1.
inline bool IsBattleMarkerMap(int32_t Map) { return Map == 1736603 || Map == 1739700 || Map == 1739900; }

// Order[0 .. Count - 1] := the indices 0 .. Count - 1 ordered by ascending key; equal
// keys keep list order (map objects before combatants). Scratch holds Count values.
// The result is the one a bubble sort with Count passes that swaps only a strictly
// smaller later key gives, without its quadratic cost.
void SortDrawOrder(const TDrawEntry* Entries, int32_t Count, uint16_t* Order, uint64_t* Scratch);
