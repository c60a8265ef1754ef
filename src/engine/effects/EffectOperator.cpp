/*
 * Holds one effect's values and runs its countdown. Fill makes the operator occupied, Countdown
 * lowers the time left and hands an expired effect to the owning manager, whose Remove calls Reset
 * on the slot.
 */
#include "engine/effects/EffectOperator.h"

#include "engine/effects/EffectManager.h"
#include "engine/tables/EffectTBManager.h"

namespace {
TEffectOperator EffectProbe(0);
}
TEffectOperator* wb_EffectProbe = &EffectProbe;

TEffectOperator::TEffectOperator(int32_t slotNo, TEffectManager* owner) : SlotNo(slotNo), FOwner(owner) { Reset(); }

void TEffectOperator::Reset() {
  Definition = nullptr;
  Active = 0;
  State = EffectState{};
}

void TEffectOperator::Fill(int32_t effectId, uint8_t mode, int64_t remaining, int32_t extra2, int32_t extra1,
                           int32_t value1, int32_t value2, int32_t value3, const EffectRecord* definition) {
  State.EffectId = effectId;
  State.Mode = mode;
  State.Remaining = remaining;
  State.Extra2 = extra2;
  State.Extra1 = extra1;
  State.Value1 = value1;
  State.Value2 = value2;
  State.Value3 = value3;
  // While no table is loaded the definition stays null, and FindByKind then passes over the
  // effect.
  if (!definition && wb_EffectTB) definition = wb_EffectTB->FindEffect(effectId);
  Definition = definition;
  Active = 1;
}

void TEffectOperator::Countdown(int64_t milliseconds) {
  if (State.EffectId == 0) return;
  State.Remaining -= milliseconds;
  // With an owner, State is cleared on return; an operator without one keeps its id and can go
  // below zero.
  if (State.Remaining <= 0 && FOwner) FOwner->Remove(State.EffectId);
}
