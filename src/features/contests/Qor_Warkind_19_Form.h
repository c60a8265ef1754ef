#pragma once
// The HUD of the war of battle kind 19, created on the war maps on demand and freed
// when the player leaves them. What the chat needs of it: the character ids of the
// seven member slots.
#include <array>
#include <cstdint>

#include "ui/Form.h"

class Tqor_Warkind_19_Form : public Twb_Form {
 public:
  std::array<int32_t, 7> FMemberIds{};  // 0: an empty slot
  bool HasMember(int32_t Id) const {
    if (Id == 0) return false;
    for (int32_t m : FMemberIds)
      if (m == Id) return true;
    return false;
  }
};

// The live HUD, or null.
inline Tqor_Warkind_19_Form* wb_Warkind19Form = nullptr;

// The war field's squad list: per member its character id and the six items it
// carries (item 0: a free slot).
struct TWarFieldSquadEntry {
  struct TCarried {
    uint16_t Item = 0;
    uint8_t Byte = 0;
  };
  std::array<TCarried, 6> Carried{};
  int32_t MemberId = 0;
};
inline std::array<TWarFieldSquadEntry, 14> wb_WarFieldSquads{};
