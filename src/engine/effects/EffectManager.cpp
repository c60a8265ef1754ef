/*
 * Keeps the player's timed effects in a fixed array of slots. Add fills a slot, Tick counts the
 * occupied ones down, and an operator that runs out calls back into Remove, which empties its slot
 * in place. UsedSlots tells how many leading slots have been taken since the last ResetAll; the
 * searches stop there and pass over free slots, which have id 0.
 */
#include "engine/effects/EffectManager.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/util/GameNotice.h"
#include "engine/util/StopWatch.h"

TEffectManager* wb_EffectManager = nullptr;

namespace {
TEffectGameLink gLink;

int64_t ServerPlayTime() { return gLink.ServerPlayTime ? gLink.ServerPlayTime() : 0; }
int32_t* OwnStateFlags() { return gLink.OwnStateFlags ? gLink.OwnStateFlags() : nullptr; }
}  // namespace

void SetEffectGameLink(TEffectGameLink link) { gLink = std::move(link); }

TEffectManager::TEffectManager() {
  for (int i = 0; i < SlotLimit; ++i) Slots[i] = std::make_unique<TEffectOperator>(i + 1, this);
  ResetAll();
}

void TEffectManager::ResetAll() {
  UsedSlots = 0;
  for (auto& slot : Slots) slot->Reset();
}

int32_t TEffectManager::Add(int32_t effectId, uint8_t mode, int64_t remaining, int32_t extra2, int32_t extra1,
                            int32_t value1, int32_t value2, int32_t value3, const EffectRecord* definition) {
  if (effectId == 0) return 0;
  TEffectOperator* slot = FindById(effectId);
  // An effect already held keeps its slot and is overwritten, so an id sits in at most one slot.
  // Otherwise a freed slot below UsedSlots is taken before a new one: with slots 1 to 3 used and 2
  // freed, a new id gets 2 and UsedSlots stays 3.
  for (int i = 0; !slot && i < UsedSlots; ++i)
    if (Slots[i]->GetId() == 0) slot = Slots[i].get();
  if (!slot) {
    if (UsedSlots >= SlotLimit) return 0;
    slot = Slots[UsedSlots++].get();
  }
  slot->Reset();
  slot->Fill(effectId, mode, remaining, extra2, extra1, value1, value2, value3, definition);
  return slot->GetSlotNo();
}

bool TEffectManager::Remove(int32_t effectId) {
  TEffectOperator* slot = FindById(effectId);
  if (!slot) return false;
  slot->Reset();
  return true;
}

TEffectOperator* TEffectManager::FindById(int32_t effectId) {
  if (effectId == 0) return nullptr;
  for (int i = 0; i < UsedSlots; ++i)
    if (Slots[i]->GetId() == effectId) return Slots[i].get();
  return nullptr;
}

TEffectOperator* TEffectManager::FindByKind(int32_t kind) {
  if (kind == 0) return nullptr;
  for (int i = 0; i < UsedSlots; ++i) {
    const TEffectOperator& s = *Slots[i];
    if (s.GetId() > 0 && s.GetDefinition() && s.GetDefinition()->Kind == kind) return Slots[i].get();
  }
  return nullptr;
}

TEffectOperator* TEffectManager::SlotAt(int32_t index) {
  if (index < 1 || index > SlotLimit) return nullptr;
  // Free slots are returned too; the caller tells them by id 0.
  return Slots[index - 1].get();
}

void TEffectManager::Tick() {
  if (UsedSlots <= 0) return;
  const int64_t now = NowMs64();
  // A clock set back waits until it has passed the last countdown by a second again.
  if (now < LastTick || now - LastTick < 1000) return;
  LastTick = now;
  // Countdown may remove its effect during this loop. Remove neither moves slots nor lowers
  // UsedSlots, so no effect is skipped or counted twice.
  for (int i = 0; i < UsedSlots; ++i)
    if (Slots[i]->GetId() != 0) Slots[i]->Countdown(1000);
}

bool TEffectManager::CheckConditions(const EffectRecord* definition) {
  if (!definition || definition->Count1 <= 0) return true;
  const int32_t listed = definition->Count1;
  // At most 8 entries of List1 are read, whatever count the record gives.
  const int count = listed < 8 ? listed : 8;
  for (int i = 0; i < count; ++i)
    if (!CheckCondition(definition->List1[i])) return false;
  return true;
}

bool TEffectManager::CheckCondition(const EffectParam& param) {
  const int64_t played = ServerPlayTime();
  // Widened before multiplying, so a large Value cannot overflow. A Value of 10 gives 480: kind 27
  // passes from 480 upward, kind 28 up to and including 480.
  const int64_t limit = static_cast<int64_t>(param.Value) * 48;  // 48 units make an hour
  switch (param.NameIndex) {
    case 0:
      return false;
    case 27:
      if (param.Value <= 0 || played >= limit) return true;
      ShowConditionMessage(27, param.Value);
      return false;
    case 28:
      if (param.Value <= 0 || played <= limit) return true;
      ShowConditionMessage(28, param.Value);
      return false;
    default:
      return true;
  }
}

void TEffectManager::ShowConditionMessage(uint8_t kind, int32_t hours) {
  std::string text;
  if (kind == 27)
    text = hours > 0 ? "上线时间不足，需要" + std::to_string(hours) + "小时" : "上线时间不足";
  else if (kind == 28)
    text = hours > 0 ? "上线时间高于" + std::to_string(hours) + "小时,不可使用" : "上线时间过高";
  else
    return;
  AddNotice(text, 0);
}

void TEffectManager::SetStateFlags(uint8_t mode, int32_t flags) {
  if (!(mode & 1)) return;
  if (int32_t* own = OwnStateFlags()) *own = flags;
}

bool TEffectManager::HasStateFlag(uint8_t mode, uint8_t bit) {
  const int32_t* own = (mode & 1) ? OwnStateFlags() : nullptr;
  if (!own) return false;
  // The bit number wraps at 32, so 33 tests bit 1.
  return (static_cast<uint32_t>(*own) >> (bit % 32)) & 1u;
}
