#include "items/FirearmSlot.h"

#include <array>

namespace {

constexpr uint16_t kFirstFirearm = 5500;
constexpr int kKeep = -1;
// The class of each firearm art from 5500 on; kKeep: not a firearm's slot.
constexpr std::array<int, 30> kFirearmClass = {
    11, 2, 11, 2, 11, 2, kKeep, 0, 11, 3,   // 5500 .. 5509
    4,  11, 2, 11, 2, 11, 2,    0, 11, 3,   // 5510 .. 5519
    4,  4,  1, 11, 11, 11, 2,   11, 3, 11,  // 5520 .. 5529
};

}  // namespace

void GetFirearmClass(uint8_t& slot, uint16_t skill) {
  if (skill < kFirstFirearm || skill >= kFirstFirearm + kFirearmClass.size()) return;
  const int cls = kFirearmClass[skill - kFirstFirearm];
  if (cls != kKeep) slot = static_cast<uint8_t>(cls);
}
