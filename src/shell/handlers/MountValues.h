#pragma once
// What the horse and value messages of 172 keep beside the horses: the point mall's
// three recommended items (0: none) and the two role values the server sets. The own pet shark's record lives in
// the world (world/SharkRecord.h), where its menu and games read it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TMountValues {
  std::array<uint16_t, 3> FMallRecommended{};
  uint32_t RoleValue50 = 0;
  // The value that comes with the own character's horse jump.
  uint32_t JumpValue = 0;
};

void ResetMountValues();
