#include "world/PlayerManager.h"

#include "platform/SysUtils.h"
#include "world/ManManager.h"
#include "world/Player.h"

int32_t Twb_PlayerManager::AddPlayer(int32_t Id) {
  int32_t slot = -1;
  if (FCount == FTop) {
    if (FTop < kSlots) slot = FTop++;
  } else {
    for (int32_t i = 0; i < FTop; ++i)
      if (!FSlots[static_cast<size_t>(i)]) {
        slot = i;
        break;
      }
  }
  if (slot < 0) return -1;
  FSlots[static_cast<size_t>(slot)] = std::make_unique<Twb_Player>(Id);
  ++FCount;
  return slot;
}

int32_t Twb_PlayerManager::IndexOfId(int32_t Id) const {
  for (int32_t i = 0; i < FTop; ++i) {
    const Twb_Player* p = FSlots[static_cast<size_t>(i)].get();
    if (p && p->FId == Id) return i;
  }
  return -1;
}

int32_t Twb_PlayerManager::IndexOfName(const std::string& Name) const {
  for (int32_t i = 0; i < FTop; ++i) {
    const Twb_Player* p = FSlots[static_cast<size_t>(i)].get();
    if (p && SameText(p->FName, Name)) return i;
  }
  return -1;
}

Twb_Player* Twb_PlayerManager::GetByIndex(int32_t Index) const {
  if (Index < 0 || Index >= FTop) return nullptr;
  return FSlots[static_cast<size_t>(Index)].get();
}

void Twb_PlayerManager::RemoveById(int32_t Id) {
  const int32_t i = IndexOfId(Id);
  if (i < 0) return;
  FSlots[static_cast<size_t>(i)].reset();
  --FCount;
  // The top comes down over the free slots at its end, so that a full run of
  // removals leaves the directory as new.
  while (FTop > 0 && !FSlots[static_cast<size_t>(FTop - 1)]) --FTop;
}

std::string Twb_Player::GetNameForDisplay() const {
  std::string name = FName;
  for (size_t i = 0; i < name.size();) {
    const auto b = static_cast<uint8_t>(name[i]);
    if (b < 0x80) {
      ++i;
      continue;
    }
    if (i + 1 < name.size() && b == 0xA1 && static_cast<uint8_t>(name[i + 1]) == 0x40)
      name[i + 1] = static_cast<char>(0xB7);
    i += 2;
  }
  return name;
}

void Twb_PlayerManager::RestoreAura(int32_t Id) const {
  const Twb_Player* p = GetByIndex(IndexOfId(Id));
  if (p && p->FAura && wb_ManManager) wb_ManManager->StartAuraEffect(Id);
}
