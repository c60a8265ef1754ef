#pragma once
// What the pet that is out carries, as the client pictures it: two grids of the same
// entries (the pet bag's two layouts), the load of the first grid's entries, the item
// count and the item types. Kept for the game stage; the pet messages rebuild and
// change it. (The entries moved onto the pet or off it that wait for the server's
// answer are kept by the stage with its requests.)
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TPetItem {
  uint16_t Item = 0;  // 0: an empty cell
  uint16_t Value = 0;
  uint8_t Tag = 0;
  bool operator==(const TPetItem&) const = default;
};

class TPetItemStore {
 public:
  static constexpr int kRowsA = 25, kColumnsA = 4;
  static constexpr int kRowsB = 34, kColumnsB = 3;
  std::array<TPetItem, kRowsA * kColumnsA> FGridA{};
  std::array<TPetItem, kRowsB * kColumnsB> FGridB{};
  int32_t FLoad = 0;
  int32_t FCount = 0;
  std::vector<uint16_t> FTypes;

  // Everything emptied.
  void Clear();
  // Both grids and the count and load emptied (the item types stay).
  void ClearGrids();
  // The entry takes the first empty cell of each grid, row by row; true when grid A
  // had room (only entries placed there weigh on the pet).
  bool Add(const TPetItem& E);
  // The first cell of each grid holding the same item, value and tag is freed.
  void Remove(const TPetItem& E);
  // The first cell of each grid with the same item and value takes the tag.
  void Retag(const TPetItem& E);
};

// The last person the pet found: when the answer came (frame clock), the map and the
// spot (-2000 each while the spot is not to be shown).
struct TPetSearchResult {
  uint32_t Time = 0;
  int32_t Map = 0, X = 0, Y = 0;
};
