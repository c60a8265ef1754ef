#pragma once
// A named group of characters that walk together: a party as the map shows it. Its
// leader's character id is the group's id; up to six members follow the leader. The
// group names its leader and members by their character ids, so a character that
// leaves the map leaves nothing dangling; the characters on the map point back at
// their group (Twb_Man::FGroup), and the group table clears those pointers before it
// frees a group.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

struct TGroupMember;
class Twb_Man;

class Twb_Group {
 public:
  static constexpr int32_t kMemberLimit = 6;

  // Binds the character to this group as a member (its id is kept); nothing when it
  // is one already or leads the group, false when the group is full.
  bool AddMember(Twb_Man& Man);
  // Takes the id out of the members, closing the gap, and unbinds its character when
  // it is on the map and bound to this group.
  void RemoveMember(int32_t Id);
  bool HasMember(int32_t Id) const;
  // The leader walks to (X, Y); each member is sent toward the leader's destination
  // plus its formation offset (tile maps: the close table; element scenes: the wide
  // one), kept on its own free cell of the placement grid, in one placement request.
  // Other scene kinds have no grid: the wide table's targets go unplaced. Nothing
  // without members or without the leader on the map.
  void ArrangeMembers(int32_t X, int32_t Y);
  // As ArrangeMembers, in the house and headquarters layouts: no placement grid; the
  // wide table's targets (the point (0, 0) outside scene kinds 6 and 8), each moved
  // next to the leader when the layout's short way says so.
  void ArrangeMembersInLayout(int32_t X, int32_t Y);
  // The group's move as the scene controller reports it (a change of map within the
  // region and one to another region): each member at the point plus its small
  // move offset, with the value and the flag passed through. Nothing without members.
  void SendFormationMove(int32_t Value, int32_t X, int32_t Y, int32_t Flag) const;
  void SendFormationMove2(int32_t Value, int32_t X, int32_t Y, int32_t Flag) const;
  // The same records with the group walk request.
  void SendFormationWalk(int32_t X, int32_t Y, int32_t Flag) const;
  // The formation offset of member K (0-based) of Count (1..6) members behind a
  // leader facing Dir (0..7): the wide table or the close one. False outside them.
  static bool FormationOffset(bool Wide, int32_t Count, int32_t Dir, int32_t K, int32_t& Dx, int32_t& Dy);

  // Member K's record for a move to (X, Y): its id and the point plus the move offset,
  // kept on the map (0..65535).
  TGroupMember MoveRecord(int32_t K, int32_t X, int32_t Y) const;
  std::vector<TGroupMember> MoveRecords(int32_t X, int32_t Y) const;

  std::string FName;
  int32_t FId = 0;  // the leader's character id
  int32_t FCount = 0;  // members
  std::array<int32_t, kMemberLimit> FMemberIds{};

 private:
  // The leader walks; the members' targets go out in one placement request.
  void Arrange(int32_t X, int32_t Y, bool InLayout);
};
