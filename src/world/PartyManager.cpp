/*
 * Keeps parties in slots found by id, each with a gapless member list. Only the first FCount
 * entries of a list count, and a party's slot index stays the same until it is removed.
 */
#include "world/PartyManager.h"

#include <algorithm>

void Twb_Party::SetInfo(int32_t LeaderId, std::string_view Name) {
  FLeaderId = LeaderId;
  FName = std::string(Name.substr(0, kNameLimit));
}

bool Twb_Party::HasMember(int32_t Id) const {
  // The clamp keeps the search inside the array whatever the public FCount holds.
  const auto end = FMembers.begin() + std::clamp(FCount, 0, kMemberLimit);
  return std::find(FMembers.begin(), end, Id) != end;
}

bool Twb_Party::AddMember(int32_t Id) {
  if (HasMember(Id)) return true;
  if (FCount >= kMemberLimit) return false;
  FMembers[static_cast<size_t>(FCount++)] = Id;
  return true;
}

void Twb_Party::RemoveMember(int32_t Id) {
  const auto end = FMembers.begin() + std::clamp(FCount, 0, kMemberLimit);
  const auto it = std::find(FMembers.begin(), end, Id);
  if (it == end) return;
  // Later members move down one place and keep their order: 5, 8, 9 without 8 becomes 5, 9, and
  // the freed last place is set to 0.
  std::copy(it + 1, end, it);
  FMembers[static_cast<size_t>(--FCount)] = 0;
}

int32_t Twb_PartyManager::IndexOf(int16_t Id) const {
  for (int32_t i = 0; i < FTop; ++i) {
    const Twb_Party* p = FSlots[static_cast<size_t>(i)].get();
    if (p && p->FId == Id) return i;
  }
  return -1;
}

Twb_Party* Twb_PartyManager::GetByIndex(int32_t Index) const {
  return Index >= 0 && Index < FTop ? FSlots[static_cast<size_t>(Index)].get() : nullptr;
}

int32_t Twb_PartyManager::AddParty(int16_t Id) {
  const int32_t found = IndexOf(Id);
  if (found >= 0) return found;
  for (int32_t i = 0; i < kSlots; ++i) {
    auto& slot = FSlots[static_cast<size_t>(i)];
    if (slot) continue;
    slot = std::make_unique<Twb_Party>(Id);
    FTop = std::max(FTop, i + 1);
    return i;
  }
  return -1;
}

void Twb_PartyManager::RemoveParty(int16_t Id) {
  const int32_t i = IndexOf(Id);
  if (i < 0) return;
  // Gaps below the top stay for AddParty to fill; only empty slots at the end lower it.
  FSlots[static_cast<size_t>(i)].reset();
  while (FTop > 0 && !FSlots[static_cast<size_t>(FTop - 1)]) --FTop;
}
