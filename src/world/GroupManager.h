#pragma once
// The table of the named groups, keyed by their leader's character id, in 2,800
// slots: a freed slot is reused before the table grows. Created and freed with the
// game stage's world.
#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "world/Group.h"
#include "world/WorldState.h"

class Twb_GroupManager {
 public:
  Twb_GroupManager() = default;
  ~Twb_GroupManager();
  Twb_GroupManager(const Twb_GroupManager&) = delete;
  Twb_GroupManager& operator=(const Twb_GroupManager&) = delete;

  static constexpr int32_t kSlots = 2800;

  // When Top equals the group count, Top; else the first free slot below it; -1 when
  // every slot is taken.
  int32_t FindFreeSlot() const;
  // The group led by this character: the one present, or a new one with the name in
  // the free slot. The leader, when on the map, is bound to it as its leader. Null
  // (and the leader left unbound) when the table is full.
  Twb_Group* AddGroup(int32_t LeaderId, std::string_view Name);
  // Frees the group led by this character; every character on the map bound to it
  // is unbound first. The slot empties; Top stays. Nothing when there is no such group.
  void RemoveGroup(int32_t LeaderId);
  Twb_Group* FindGroup(int32_t LeaderId) const;
  int32_t IndexOfGroup(int32_t LeaderId) const;
  Twb_Group* GetByIndex(int32_t Index) const;
  int32_t Count() const { return FCount; }
  int32_t Top() const { return FTop; }
  // Frees every group, then makes them again from the party ids of the characters on
  // the map: a party's leader on the map gets its group (with the party's name),
  // every other member of a party joins its leader's group.
  void Rebuild();
  // Puts the character into the group of its party, as Rebuild does for each one;
  // nothing when its player record names no party the party table holds.
  void JoinPartyGroup(Twb_Man& Man);

 private:
  void Unbind(const Twb_Group& Group) const;

  std::array<std::unique_ptr<Twb_Group>, kSlots> FGroups;
  int32_t FTop = 0;
  int32_t FCount = 0;
};
