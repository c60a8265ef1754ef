// The pet figure's growth stage and how long one step of its work lasts.
#include "engine/util/FrameClock.h"
#include "world/Role.h"
#include "world/cs_Pet.h"

namespace {

constexpr int64_t kSpecialStepMs = 22000;
constexpr int64_t kShortestSeconds = 10, kLongestSeconds = 278;

// 2500 / L to the nearest whole number, halves to the even one.
int64_t RoundedQuotient(int64_t L) {
  const int64_t q = 2500 / L, r = 2500 % L;
  if (2 * r > L || (2 * r == L && q % 2 != 0)) return q + 1;
  return q;
}

}  // namespace

int Tcs_Pet::GetGrowthStage() const {
  if (FGrowth >= 100000) return 2;
  if (FGrowth >= 80000) return 3;
  if (FGrowth >= 40000) return 4;
  if (FGrowth >= 10000) return 1;
  return 0;
}

bool Tcs_Pet::WorkStepDone(uint32_t Start) {
  int64_t length = 0;
  if (FTabKind) {
    if (!FStepActive) return false;
    length = kSpecialStepMs;
  } else {
    int64_t seconds = 0;
    for (size_t k = 0; k < FSkillFlags.size(); ++k) {
      if (!FSkillFlags[k]) continue;
      const int64_t level = Twb_Role::PetSkillLevelFromExp(static_cast<uint32_t>(FSkillExp[k])) + FSpeed;
      // Neither skill nor speed: the slowest step rather than a division by nothing.
      seconds = level == 0 ? kLongestSeconds : RoundedQuotient(level);
      break;
    }
    if (seconds <= kShortestSeconds) seconds = kShortestSeconds;
    if (seconds >= kLongestSeconds) seconds = kLongestSeconds;
    length = seconds * 1000 + 2000;
  }
  const int64_t e = FElapsedOffset;
  const bool done = e > length || static_cast<int64_t>(wb_NowTime) - Start > length - e;
  if (done && FStepWatchFlag) {
    FStepWatch.Start();
    FStepWatchFlag = 0;
  }
  return done;
}
