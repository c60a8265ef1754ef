#pragma once
// The sect table: 700 slots of sects found by their id. Ids 1 to 42 are the built-in
// sects, present from the start; player-founded sects come and go with the server's
// messages. The table also keeps who holds the honour ranks of seventeen built-in
// sects and a few state bytes of the own player's sect.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "world/IdTable.h"
#include "world/WorldState.h"

class Twb_Faction {
 public:
  static constexpr size_t kNameLimit = 20;

  // The grade 1..4 of the first of the five graded members with this id; -1 when none.
  int32_t GradeOfMember(int32_t CharId) const;

  uint16_t Id = 0;
  std::string Name;  // at most 20 bytes
  int32_t LeaderId = 0;  // 0 none
  // The four officer posts: post p (1..4) is held by slots 2p-1 and 2p (index 2p-2, 2p-1).
  std::array<int32_t, 8> OfficerIds{};
  struct TGrade {
    int32_t Id = 0;
    int32_t Grade = 0;
  };
  std::array<TGrade, 5> MemberGrades{};
};

class Twb_FactionManager : public TIdTable<Twb_Faction, 700> {
 public:
  static constexpr int32_t kBuiltIn = 42;
  static constexpr int32_t kHonourRows = 17;
  static constexpr int32_t kHonourSlots = 7;
  static constexpr size_t kRecordSize = 47;

  // The 42 built-in sects in slots 0..41; sects 10..37 named by the school names.
  Twb_FactionManager();

  // The sect's record with its leader and name (cut to 20 bytes); nothing when the
  // table is full.
  void AddFaction(int32_t LeaderId, uint16_t SectId, std::string_view Name);
  // The leader's id; -1 when the sect is not in the table.
  int32_t GetLeader(uint16_t SectId) const;
  bool IsLeader(uint16_t SectId, int32_t CharId) const;
  void ClearLeader(uint16_t SectId);
  // Whether the character holds officer post 1..4 of the sect.
  bool IsOfficer(uint16_t SectId, int32_t CharId, int32_t Post) const;
  // Stores the character in officer slot 1..8 of its own sect (the sect its known
  // player record names); nothing for another slot or an unknown sect.
  void SetOfficer(int32_t Slot, int32_t CharId);
  // The sect is gone: its record is freed and every known player of it leaves it.
  void Remove(uint16_t SectId);
  // Count records of 47 bytes from the front of the payload (only whole ones; a
  // record the full table cannot take is skipped), then the names on the map follow.
  void LoadFactions(int32_t Count, std::string_view Payload);
  // Fills the honour rows from the payload. A malformed group (a row of more than
  // seven ids, an id of 2^31 or more, a payload that ends early) stops the reading
  // before anything of that group is stored; what came before stays.
  void LoadHonourHolders(std::string_view Payload);
  // The row 1..17 bound to this sect code; 0 when none.
  static int32_t HonourRowOf(int32_t SectCode);
  // The sect code and title entry of the character's honour rank: the first row (then
  // slot) holding the id gives the code and slot s; the entry is s, or s + 7 for the
  // four sects with titles of their own for female figures (figure code above 127).
  // False when the character holds none (id 0 or a listed id included).
  bool HonourTitleEntry(int32_t CharId, int32_t Figure, int32_t& Code, int32_t& Entry) const;
  // The honour title text; empty when none.
  std::string GetHonourTitle(int32_t CharId, int32_t Figure) const;
  bool IsFirstHonourHolder(int32_t SectCode, int32_t CharId) const;

  // Ids the stage controller lists hold no title (asked of the stage; outside the world
  // none is listed).

  std::array<std::array<int32_t, kHonourSlots>, kHonourRows> HonourHolders{};
  uint8_t SectContestClosed = 0;
  uint8_t InOwnSect = 0;  // 1 while the own character is a trainee, not yet a formal member
  bool OwnTrainee() const { return InOwnSect == 1; }
  uint8_t FoundedBefore = 0;
  uint8_t SectStateByte3 = 0;

  // The sect marks that the figure drawing shows: the server's mark text as it came,
  // a main switch and twelve entries, each a sect id with its switch.
  struct TMarkEntry {
    uint16_t Id = 0;
    uint8_t On = 0;
  };
  struct TMarkTable {
    uint8_t On = 0;
    std::array<TMarkEntry, 12> Entries{};
  };
  void LoadMarks(std::string_view Text) { FMarkText = std::string(Text); }
  std::string FMarkText;
  TMarkTable FMarkTable;
  // Set while the sect contest takes registrations; the contest NPCs and places then
  // answer as usual.
  uint8_t FRegistrationOpen = 0;
};
