#pragma once
// A picture holder of a battle unit and of the effect show: one 8-bit picture found
// by key in the martial-art picture archives, searched "pic\KongFu2.mrg" first, then
// KongFu9 down to KongFu3, "pic\KongFu.mrg" last; an archive that cannot be opened is
// skipped. Picture stays null when none holds the key.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/pictures/Mem8bit.h"

class TKImage {
 public:
  explicit TKImage(const std::string& Key);
  // The drawing state the battle view keeps with the picture.
  void ClearDrawState() {
    for (auto& b : FDrawState) b = 0;
  }

  uint8_t FDrawState[16] = {};
  std::unique_ptr<Twb_Mem8bit> Picture;
};
// The effect show's name for the same holder.
using TMyImage1 = TKImage;
