#include "features/minigames/DiceTables.h"

#include <algorithm>

#include "engine/util/NotBuilt.h"

void TSC_DiceHandle::Draw() { NotBuilt("features/minigames", "single dice table drawing"); }

void TSC_DiceHandle::Result(uint8_t d1, uint8_t d2, uint8_t d3, int64_t moneyBefore, int64_t moneyAfter) {
  FState = 2;
  FDice = {d1, d2, d3};
  FWin = moneyAfter - moneyBefore - FStake;
  FMoneyAfter = moneyAfter;
}

void TSC_MultiDiceHandle::Draw() { NotBuilt("features/minigames", "party dice table drawing"); }

int TSC_MultiDiceHandle::SeatOf(int32_t id) const {
  for (int i = 0; i < kSeats; ++i)
    if (FSeats[i].Id == id && id != 0) return i;
  return -1;
}

void TSC_MultiDiceHandle::RemoveSeat(int32_t id) {
  const int seat = SeatOf(id);
  if (seat < 0) return;
  std::move(FSeats.begin() + seat + 1, FSeats.end(), FSeats.begin() + seat);
  FSeats[kSeats - 1] = TDiceSeat{};
}

void TSC_MultiDiceHandle::Confirm(int32_t id) {
  if (const int seat = SeatOf(id); seat >= 0) FSeats[seat].Confirmed = true;
}
