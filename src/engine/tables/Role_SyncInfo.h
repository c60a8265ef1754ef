#pragma once
// The own role's copy of two server lists (the brackets and the series). The role
// creates it and resets it; the list messages fill it.
#include <cstdint>
#include <vector>

class TRole_SyncInfo {
 public:
  // Forgets both lists.
  void Reset() {
    FBrackets.clear();
    FSeries.clear();
  }

  std::vector<int32_t> FBrackets;
  std::vector<int32_t> FSeries;
};
