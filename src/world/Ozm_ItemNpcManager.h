#pragma once
// The objects players place on the map (campfires, the wish tree, sand castles,
// resource areas, stalls). One table a map, present only while the map has placed
// objects. Its picture groups are loaded on demand; the ground items keep the goods
// shown in stalls only while the stalls' group is loaded.
#include <cstdint>

class TOzm_ItemNpcManager {
 public:
  // The stalls' picture group (kind 22) is loaded.
  uint8_t FStallPicturesLoaded = 0;
};

// Null while the current map has no placed objects.
inline TOzm_ItemNpcManager* wb_ItemNpcManager = nullptr;
