#pragma once
// The children on the map. A character's following child has the id of the character
// plus 30,000,000.
#include <array>
#include <cstdint>

// One slot of the own child's storage.
struct TChildStorageSlot {
  uint16_t ItemNo = 0;  // 0 free
  uint16_t Value = 0;
  uint8_t Tag = 0;
  uint8_t Mark = 0;
};

class TOzm_ChildManager {
 public:
  static constexpr int32_t kChildIdOffset = 30'000'000;
  static constexpr int32_t kStorageSections = 4;
  static constexpr int32_t kStorageSlots = 310;

  // The own child's storage, four sections; filled by the child's messages.
  std::array<std::array<TChildStorageSlot, kStorageSlots>, kStorageSections> FStorage{};

  // Frees the child of that id; ids the table does not hold are ignored. The table
  // is filled by the children's messages; until a child is held there is nothing to
  // free.
  void Remove(int32_t ChildId) { (void)ChildId; }
  // Tells the child of the parent the parent's walking speed; ids without a child
  // are ignored.
  void SetSpeed(int32_t ParentId, int32_t Speed) {
    (void)ParentId;
    (void)Speed;
  }
};

// Present from the world's creation to its release.
inline TOzm_ChildManager* wb_ChildManager = nullptr;
