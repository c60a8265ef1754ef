#pragma once
// What the horse, pet-shark and value messages of 172 keep beside the horses: the own
// pet shark's record, the three stage values and the two role values the server sets.
// The shark menus that show this are not built yet.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TMountValues {
  static constexpr size_t kSharkRecordSize = 74;
  std::array<uint8_t, kSharkRecordSize> SharkRecord{};
  std::array<uint16_t, 3> StageValues52{};
  uint32_t RoleValue50 = 0;
  // The value that comes with the own character's horse jump.
  uint32_t JumpValue = 0;
};

extern TMountValues wb_MountValues;
void ResetMountValues();
