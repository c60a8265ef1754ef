/*
 * Keeps both sides of group membership in step: the group's list of member ids and the group
 * pointer, id and leader flag on each character. Groups are owned by a slot table and looked up by
 * leader id, while characters hold plain pointers to them. A group must therefore be unbound from
 * the characters before its slot is reset. Rebuild empties the table and fills it again by passing
 * the characters on the map through JoinPartyGroup, which uses AddGroup and AddMember.
 */
#include "world/GroupManager.h"

#include <algorithm>

#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PartyManager.h"
#include "world/Player.h"

namespace {

// A character that is already bound to another group is left alone, so a late removal cannot break
// its new binding.
void Unbind(Twb_Man* Man, const Twb_Group& Group) {
  if (!Man || Man->FGroup != &Group) return;
  Man->FGroup = nullptr;
  Man->FGroupId = 0;
  Man->FGroupLead = 0;
}
}  // namespace

bool Twb_Group::HasMember(int32_t Id) const {
  const auto end = FMemberIds.begin() + std::clamp(FCount, 0, kMemberLimit);
  return std::find(FMemberIds.begin(), end, Id) != end;
}

bool Twb_Group::AddMember(Twb_Man& Man) {
  // The leader is never put in the member list, and its binding, made by AddGroup, stays
  // untouched.
  if (Man.FId == FId) return true;
  if (!HasMember(Man.FId)) {
    if (FCount >= kMemberLimit) return false;
    FMemberIds[static_cast<size_t>(FCount++)] = Man.FId;
  }
  // Done for listed members too: a character object that is new on the map has no pointer yet,
  // although its id is already in the list.
  Man.FGroup = this;
  Man.FGroupId = FId;
  Man.FGroupLead = 0;
  return true;
}

void Twb_Group::RemoveMember(int32_t Id) {
  const auto end = FMemberIds.begin() + std::clamp(FCount, 0, kMemberLimit);
  const auto it = std::find(FMemberIds.begin(), end, Id);
  if (it != end) {
    // Shifts the later ids down one place: 5, 7, 9 without 7 becomes 5, 9, 0. The order of the
    // others is kept.
    std::copy(it + 1, end, it);
    FMemberIds[static_cast<size_t>(--FCount)] = 0;
  }
  ::Unbind(ManOfId(Id), *this);
}

Twb_GroupManager::~Twb_GroupManager() {
  for (int32_t i = 0; i < FTop; ++i)
    if (const Twb_Group* g = GetByIndex(i)) Unbind(*g);
}

int32_t Twb_GroupManager::IndexOfGroup(int32_t LeaderId) const {
  for (int32_t i = 0; i < FTop; ++i)
    if (const Twb_Group* g = GetByIndex(i); g && g->FId == LeaderId) return i;
  return -1;
}

Twb_Group* Twb_GroupManager::GetByIndex(int32_t Index) const {
  return Index >= 0 && Index < FTop ? FGroups[static_cast<size_t>(Index)].get() : nullptr;
}

Twb_Group* Twb_GroupManager::FindGroup(int32_t LeaderId) const { return GetByIndex(IndexOfGroup(LeaderId)); }

int32_t Twb_GroupManager::FindFreeSlot() const {
  // Equal numbers mean there is no hole below FTop, so the search is skipped. With FTop 5 and
  // FCount 4, one of the first five slots is empty.
  if (FTop == FCount) return FTop < kSlots ? FTop : -1;
  for (int32_t i = 0; i < FTop; ++i)
    if (!FGroups[static_cast<size_t>(i)]) return i;
  return -1;
}

// A group that is already there keeps its name; Name is used only for a new one.
Twb_Group* Twb_GroupManager::AddGroup(int32_t LeaderId, std::string_view Name) {
  Twb_Group* g = FindGroup(LeaderId);
  if (!g) {
    const int32_t slot = FindFreeSlot();
    if (slot < 0) return nullptr;  // full: the leader stays unbound
    FGroups[static_cast<size_t>(slot)] = std::make_unique<Twb_Group>();
    g = FGroups[static_cast<size_t>(slot)].get();
    // FTop grows only when the slot lies at the end, not when a hole is filled.
    if (slot == FTop) ++FTop;
    ++FCount;
    g->FId = LeaderId;
    g->FName = std::string(Name);
  }
  if (Twb_Man* leader = ManOfId(LeaderId)) {
    leader->FGroup = g;
    leader->FGroupId = LeaderId;
    leader->FGroupLead = 1;
  }
  return g;
}

void Twb_GroupManager::Unbind(const Twb_Group& Group) const {
  // Members can be bound without being listed (a full group) only through other
  // paths; the whole map is walked so no character keeps a pointer to a freed group.
  if (!wb_ManManager) return;
  for (int32_t i = 0; i < wb_ManManager->FCount; ++i) ::Unbind(wb_ManManager->GetByIndex(i), Group);
}

void Twb_GroupManager::RemoveGroup(int32_t LeaderId) {
  const int32_t i = IndexOfGroup(LeaderId);
  if (i < 0) return;
  // Must come before the reset, while the group's address can still be compared with the
  // characters' pointers.
  Unbind(*FGroups[static_cast<size_t>(i)]);
  FGroups[static_cast<size_t>(i)].reset();
  --FCount;
}

void Twb_GroupManager::JoinPartyGroup(Twb_Man& Man) {
  if (!Man.FPlayer || Man.FPlayer->FPartyId == 0 || !SessionSlot(&TWorldState::wb_PartyManager)) return;
  const Twb_Party* party = SessionSlot(&TWorldState::wb_PartyManager)->Find(Man.FPlayer->FPartyId);
  if (!party || party->FLeaderId == 0) return;
  // A member may come before its leader: the group is then made under the leader's id, and the
  // leader is bound if it is on the map.
  Twb_Group* group = AddGroup(party->FLeaderId, party->FName);
  if (group && party->FLeaderId != Man.FId) group->AddMember(Man);
}

void Twb_GroupManager::Rebuild() {
  for (int32_t i = 0; i < FTop; ++i)
    if (const Twb_Group* g = GetByIndex(i)) RemoveGroup(g->FId);
  // Reset only after the loop, which needs the old FTop to reach the later slots; RemoveGroup does
  // not lower it.
  FTop = 0;
  if (!wb_ManManager) return;
  for (int32_t i = 0; i < wb_ManManager->FCount; ++i)
    if (Twb_Man* m = wb_ManManager->GetByIndex(i)) JoinPartyGroup(*m);
}
