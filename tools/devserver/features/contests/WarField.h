#pragma once
// The team battle of the war field on the local server ([teambattle], WarField.cpp): the
// war herald's check takes the player onto the war field (map 17001) and plays its
// scripted battle (252), a step apart each, then the way back.
#include <cstddef>
#include <cstdint>

#include "devserver/DevFeature.h"

class TDevWarField final : public TDevFeature {
 public:
  using TDevFeature::TDevFeature;
  bool OnWarFieldEvent(int event);
  void TickWarField(uint64_t elapsedMs);

 private:
  bool FWarFieldAsked = false;
  uint64_t FWarFieldBase = 0;
  size_t FWarFieldSent = 0;
};
