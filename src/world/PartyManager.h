#pragma once
// The party table: the parties the server has told the client about, in 2,000 slots,
// found by their 16-bit id. A party names its leader and up to six members by their
// character ids, never by the characters themselves: a character that leaves the
// map leaves nothing behind here. Created and freed with the game stage's world.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include "world/WorldState.h"

class Twb_Party {
 public:
  static constexpr int32_t kMemberLimit = 6;
  static constexpr size_t kNameLimit = 20;

  explicit Twb_Party(int16_t Id) : FId(Id) {}

  // The leader (0 none) and the name (cut to 20 bytes).
  void SetInfo(int32_t LeaderId, std::string_view Name);
  // Adds the id unless it is a member already; false when the party is full.
  bool AddMember(int32_t Id);
  // Takes the id out, closing the gap; nothing when it is no member.
  void RemoveMember(int32_t Id);
  bool HasMember(int32_t Id) const;

  int16_t FId = 0;
  std::string FName;
  int32_t FLeaderId = 0;  // 0: no known leader
  int32_t FCount = 0;
  std::array<int32_t, kMemberLimit> FMembers{};
};

class Twb_PartyManager {
 public:
  static constexpr int32_t kSlots = 2000;

  // The slot of the party of this id: the one present, or a new empty party in the
  // lowest free slot; -1 and nothing made when the table is full.
  int32_t AddParty(int16_t Id);
  // Lowest slot whose party has this id; -1 when none.
  int32_t IndexOf(int16_t Id) const;
  // The party; null outside the used range or for a free slot.
  Twb_Party* GetByIndex(int32_t Index) const;
  // The party of this id, or null.
  Twb_Party* Find(int16_t Id) const { return GetByIndex(IndexOf(Id)); }
  // Frees the party of this id; nothing when none has it.
  void RemoveParty(int16_t Id);

  int32_t FTop = 0;  // one past the highest slot in use
  std::array<std::unique_ptr<Twb_Party>, kSlots> FSlots;
};
