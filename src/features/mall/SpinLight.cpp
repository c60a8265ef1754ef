#include "features/mall/SpinLight.h"

uint32_t TSpinLight::Interval(uint32_t Elapsed) {
  struct TStage {
    uint32_t Upto, Interval;
  };
  static constexpr TStage kStages[] = {{1'600, 10}, {2'400, 50}, {2'800, 100}, {3'200, 150}, {kRun, 200}};
  for (const TStage& s : kStages)
    if (Elapsed <= s.Upto) return s.Interval;
  return 400;
}

bool TSpinLight::Step(uint32_t Now, uint8_t& Lit, uint8_t Target, uint8_t Cells) {
  if (Now - FStep > Interval(Now - FStart)) {
    Lit = Lit >= Cells ? 1 : static_cast<uint8_t>(Lit + 1);
    FStep = Now;
  }
  // Signed, so that a clock read before the start does not count as late.
  return static_cast<int32_t>(Now - (FStart + kRun)) > 0 && Lit == Target;
}
