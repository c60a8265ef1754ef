#pragma once
// The organisation table: 700 slots of organisations found by their id. It also keeps
// who owns the headquarters zones, their emblems, and the top organisation.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "world/IdTable.h"
#include "world/WorldState.h"

class Twb_Organization {
 public:
  static constexpr size_t kNameLimit = 20;
  static constexpr int32_t kSeats = 15;

  // The position of the first seat this character holds; -1 when none.
  int32_t GetPosition(int32_t CharId) const;
  // Titles are not kept: always empty.
  std::string GetTitle(int32_t CharId) const;
  // Takes one record from the front of the text: fifteen i32 seat holders, then a
  // length byte and the name. Seat positions follow from their index. False (and the
  // text left as it was, the record unchanged) when the text ends early.
  bool LoadFromMessage(std::string& Text);
  // The fixed position of seat 1..15: 1 for the leader, 2 for seats 2-3, 3 for 4-7,
  // 4 for 8-15.
  static int32_t PositionOfSeat(int32_t Seat);

  uint16_t Id = 0;
  std::string Name;  // at most 20 bytes
  struct TSeat {
    int32_t Id = 0;  // 0: empty
    int32_t Position = 0;
  };
  std::array<TSeat, kSeats> Members{};
};

class Twb_OrgManager : public TIdTable<Twb_Organization, 700> {
 public:
  // Frees the lowest record of this id; nothing when none.
  void Remove(uint16_t OrgId) { RemoveId(OrgId); }
  // The own character's position in its own organisation; -1 when the organisation is
  // not in the table or the character holds none of its seats.
  int32_t GetOwnPosition() const;
  // Payload byte 2 is a count; that many u16 owner ids from byte 3 for zones 1, 2, ...
  // (at most nine: the ninth is the sea headquarters, which no other message names).
  // Zones not named keep their owner.
  void LoadZoneOwners(std::string_view Payload);

  // The results of the organisation dialogs. Each checks the typed value against the
  // known players and the table, refuses with a notice, or sends one request. All but
  // the invitation's answer do nothing on Cancel.
  void OnNominateEntered(bool Ok, const std::string& Name) const;
  void OnCreateNameEntered(bool Ok, const std::string& Name) const;
  void OnAbdicateNameEntered(bool Ok, const std::string& Name) const;
  void OnWithdrawEntered(bool Ok, int64_t Amount) const;
  void OnDonateEntered(bool Ok, int64_t Amount) const;
  void OnRecruitNameEntered(bool Ok, const std::string& Name) const;
  void OnInvitationAnswered(bool Ok, const std::string& InviterName) const;
  // The rank editor's result: the name's byte length in decimal, "@#@", the name,
  // then the rank (mode 2) or the title (mode 1).
  void OnRankEntered(bool Ok, const std::string& Result);
  void OnTitleEntered(bool Ok, const std::string& Result) const;
  void OnRuleFormCommand(bool Ok, const std::string& Word) const;
  void OnRankFormCommand(bool Ok, const std::string& Word);
  void OnBidEntered(bool Ok, int64_t Amount) const;
  // Every full-width blank made an ordinary one, blanks and control characters
  // trimmed from both ends.
  static std::string TrimFullWidthBlanks(std::string_view Text);
  // Splits a rank editor result; false when it has no marker, no length before it, or
  // a length past the text.
  static bool ParseRankResult(const std::string& Result, std::string& Name, std::string& Second);

  // The rank editor for a member's rank (mode 2) or title (mode 1), asked of the
  // organisation windows; false (the editor is not available) outside the world.
  static bool OpenRankEditor(uint8_t Mode);
  // The name the server's rank confirmation names a member not online by.
  std::string FPendingRankName;
  // Times of the last rule-window requests: at most five in a second.
  std::array<uint32_t, 5> FRuleRequestTimes{};
  int32_t FRuleRequestNext = 0;

  // The organisation the figure drawing marks, as the server names it; 0 none.
  uint16_t FMarkedOrg = 0;
  // The headquarters zone whose bid the player is entering.
  uint8_t BidZone = 0;
  // The nine headquarters zones: the organisation that owns each (0 none) and the
  // interface picture of its emblem (-1 none). The name plates show the emblems of
  // the zones a character's organisation owns. Zone 9 is the sea headquarters.
  struct THonourSlot {
    uint16_t OrgId = 0;
    int32_t Picture = -1;
  };
  std::array<THonourSlot, 9> FHonourSlots{};
  // Set once the zone owners of this game have arrived: before that every zone reads
  // owner 0, which says nothing about who holds it.
  bool FZoneOwnersKnown = false;
  // The top organisation, 0 none.
  uint16_t FTopOrgId = 0;
  // The member the player last expelled by name; names a member who is not in the
  // player directory in the organisation notices.
  std::string FExpelName;
  // The member list asked for expelling: its answer goes to the expel list instead of
  // the member list window.
  bool FExpelListAwaited = false;
};
