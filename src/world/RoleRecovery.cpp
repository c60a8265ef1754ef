// The recovery step the server triggers periodically: needs fall, the pools rise
// toward their maxima unless a harmful status forbids it, harmful statuses drain
// vitality.
#include <algorithm>
#include <cmath>

#include "world/Wix_HighLevelSkill.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

// Halves go to the even neighbour, as the game's own rounding does.
int64_t RoundHalfEven(double v) {
  // 2.5 becomes 2, 3.5 becomes 4 and 2.6 becomes 3. Because floor rounds downward, negative values
  // follow the same rule: -2.5 becomes -2.
  const double f = std::floor(v);
  const double d = v - f;
  int64_t r = static_cast<int64_t>(f);
  if (d > 0.5 || (d == 0.5 && (r % 2) != 0)) ++r;
  return r;
}

// 1 + (skill div 10) / 100 for the sect whose skill helps this pool, else 1.
double SectBonus(uint8_t SectSkill, uint16_t Sect, uint16_t HelpingSect) {
  // The division drops the units, so the bonus grows in steps of ten: skill 57 gives 1.05, and
  // below 10 there is none.
  if (SectSkill < 10 || Sect != HelpingSect) return 1.0;
  return 1.0 + static_cast<double>(SectSkill / 10) / 100.0;
}

// Raises one pool by three times its maximum, times the bonus, over the divisor, without passing
// the maximum. With maximum 1000, bonus 1.05 and divisor 10 the gain is 3150 / 10 = 315. A pool
// already at or above its maximum is left alone.
template <typename T>
void Recover(T& Current, int64_t Max, double Bonus, int64_t Divisor, bool AtLeastOne) {
  const int64_t cur = static_cast<int64_t>(Current);
  if (cur >= Max) return;
  int64_t gain = RoundHalfEven(static_cast<double>(Max) * 3.0 * Bonus) / Divisor;
  // A small maximum can divide down to nothing: 3 * 3 / 10 is 0, which this raises to 1.
  if (AtLeastOne) gain = std::max<int64_t>(gain, 1);
  gain = std::min(gain, Max - cur);
  Current = static_cast<T>(cur + gain);
}

}  // namespace

void Twb_Role::RecoverTick() {
  if (FNeedFlag1) FHydration = 100;
  // Judged before the needs fall in this tick: satiety 3 still allows recovery now, drops to 0
  // below and forbids it from the next tick on.
  bool allowed = FSatiety > 0 && FHydration > 0;
  Twb_Man* own = OwnMan();
  if (FCombatExp > 100 && !(own && own->FFourthCart)) {
    const Twix_HighLevelSkill* adv = SessionSlot(&TWorldState::wb_HighLevelSkill);
    // The subtraction runs in int and stops at 0; in a byte, 3 - 4 would wrap to 255.
    if (!(adv && adv->FNeedLock1)) FSatiety = static_cast<uint8_t>(std::max(0, FSatiety - 4));
    if (!(adv && adv->FNeedLock2)) FHydration = static_cast<uint8_t>(std::max(0, FHydration - 4));
  }
  // Repeated because the fall above may have lowered it again.
  if (FNeedFlag1) FHydration = 100;
  if (FNeedFlag2) FSatiety = FHydration = 100;
  FValue51 = 0;

  const auto on = [this](int i) { return FStatus[static_cast<size_t>(i)] != 0; };
  for (int i : {2, 3, 5, 8, 9})
    if (on(i)) allowed = false;
  for (int i = 11; i <= 27; ++i)
    if (on(i)) allowed = false;
  // Status 7 doubles the divisor and so halves the gain of three pools; inner force keeps its
  // divisor of 10.
  const int64_t f = on(7) ? 2 : 1;
  const uint16_t sect = GetSectId();
  if (allowed) {
    Recover(FEssence, FEssenceMax, SectBonus(FSectSkill, sect, 26), 10 * f, false);
    Recover(FVitality, FVitalityMax, SectBonus(FSectSkill, sect, 12), 10 * f, false);
    Recover(FSpirit, FSpiritMax, SectBonus(FSectSkill, sect, 26), 10 * f, false);
    if (!on(4) && !on(9)) Recover(FInnerForce, FInnerForceMax, SectBonus(FSectSkill, sect, 23), 10, true);
  }

  // Takes vitality away in 64 bits and holds it at 0 or above. It runs after recovery, so the
  // losses come off the refreshed value.
  const auto drain = [this](int64_t amount) {
    FVitality = static_cast<int32_t>(std::clamp<int64_t>(FVitality - amount, 0, INT32_MAX));
  };
  const auto status = [this](int i) { return static_cast<int64_t>(FStatus[static_cast<size_t>(i)]); };
  if (on(2)) drain(FVitalityMax / 10);
  // The sign is turned here, so a stored -30 costs 30 vitality.
  if (on(5)) drain(-status(5));
  for (int i : {11, 12, 15, 16, 18, 20, 21, 22, 23, 24, 25, 26, 27}) drain(status(i));
  if (on(8)) drain(FVitalityMax / 10);
  if (on(14)) {
    // The 1 keeps the divisor above zero at level 0 and constitution 0. Level 40 and constitution
    // 16 give 4 + 1 + 2 = 7; with status 14 at 5 and status 13 at -28 the loss is 140 / 7 = 20.
    const int64_t resist = FBasicSkills[8].Level / 10 + 1 + FConstitution / 8;
    drain(std::max<int64_t>(1, status(14) * -status(13) / resist));
  }
  // Wears off by 20 a tick, as 50, 30, 10, 0. It is lowered last, so the tick that ends it still
  // counts as affected.
  if (on(9)) FStatus[9] = static_cast<int16_t>(std::max(0, FStatus[9] - 20));
  if (own) SyncStatusDisplay();
}
