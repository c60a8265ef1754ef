// Where the members of a group go when their leader walks.
#include <algorithm>
#include <vector>

#include "net/requests/MovementRequests.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/SceneState.h"

namespace {

// Tile maps: by member count 1..6, the leader's direction 0..7 and the member.
constexpr int16_t kTileOffsets[6][8][6][2] = {
    {  // 1
        {{0, 45}},
        {{34, 34}},
        {{45, 0}},
        {{34, -34}},
        {{0, -45}},
        {{-34, -34}},
        {{-45, 0}},
        {{-34, 34}},
    },
    {  // 2
        {{-22, 38}, {22, 38}},
        {{15, 35}, {42, 15}},
        {{37, 23}, {30, -18}},
        {{42, -15}, {15, -23}},
        {{22, -38}, {-22, -38}},
        {{-15, -35}, {-42, -15}},
        {{-30, -18}, {-38, 22}},
        {{-42, 15}, {-15, 35}},
    },
    {  // 3
        {{-38, 38}, {0, 38}, {38, 38}},
        {{7, 45}, {30, 30}, {45, 7}},
        {{44, 24}, {38, -3}, {33, -19}},
        {{45, -7}, {30, -30}, {7, -45}},
        {{38, -38}, {0, -38}, {-38, -38}},
        {{-7, -45}, {-30, -30}, {-45, -7}},
        {{-33, -19}, {-38, -3}, {-38, 24}},
        {{-45, 7}, {-30, 30}, {-7, 45}},
    },
    {  // 4
        {{-22, 38}, {22, 38}, {-22, 75}, {22, 75}},
        {{15, 35}, {42, 15}, {44, 60}, {70, 40}},
        {{38, 22}, {30, -18}, {73, 25}, {64, -16}},
        {{42, -15}, {15, -35}, {70, -40}, {44, -60}},
        {{-22, -38}, {22, -38}, {-22, -75}, {22, -75}},
        {{-42, -15}, {-15, -35}, {-70, -40}, {-44, -60}},
        {{-38, 22}, {-30, -18}, {-71, 25}, {-71, -15}},
        {{-42, 15}, {-15, 35}, {-70, 40}, {-44, 60}},
    },
    {  // 5
        {{-22, 38}, {22, 38}, {-38, 75}, {0, 75}, {38, 75}},
        {{15, 35}, {42, 15}, {36, 74}, {58, 56}, {75, 33}},
        {{38, 22}, {30, -18}, {75, 27}, {74, 0}, {68, -16}},
        {{42, -16}, {15, -35}, {75, -33}, {59, -55}, {36, -74}},
        {{22, -38}, {-22, -38}, {38, -75}, {0, -75}, {-38, -75}},
        {{-15, -35}, {-42, -15}, {-36, -74}, {-59, -55}, {-75, -33}},
        {{-30, -18}, {-38, 22}, {-67, -17}, {-74, 0}, {-75, 27}},
        {{-42, 15}, {-15, 35}, {-75, 33}, {-59, 55}, {-36, 74}},
    },
    {  // 6
        {{-38, 38}, {0, 38}, {38, 38}, {-38, 75}, {0, 75}, {38, 75}},
        {{7, 45}, {30, 30}, {45, 7}, {37, 75}, {60, 60}, {74, 38}},
        {{41, 25}, {38, -3}, {33, -19}, {76, 21}, {74, -6}, {74, -22}},
        {{45, -7}, {30, -30}, {7, -45}, {75, -38}, {60, -60}, {38, -75}},
        {{38, -38}, {0, -38}, {-38, -38}, {38, -75}, {0, -78}, {-38, -75}},
        {{-7, -45}, {-30, -30}, {-45, -7}, {-38, -75}, {-60, -60}, {-75, -38}},
        {{-33, -23}, {-38, -3}, {-41, 25}, {-74, -22}, {-74, -6}, {-76, 22}},
        {{-45, 7}, {-30, 30}, {-7, 45}, {-75, 38}, {-60, 60}, {-38, 75}},
    },
};

// Element scenes and layouts: wider spacing.
constexpr int16_t kWideOffsets[6][8][6][2] = {
    {  // 1
        {{0, 60}},
        {{45, 45}},
        {{60, 0}},
        {{45, -45}},
        {{0, -60}},
        {{-45, -45}},
        {{-60, 0}},
        {{-45, 45}},
    },
    {  // 2
        {{-30, 50}, {30, 50}},
        {{20, 46}, {56, 20}},
        {{50, 30}, {40, -24}},
        {{56, -20}, {20, -46}},
        {{30, -50}, {-30, -50}},
        {{-20, -46}, {-56, -20}},
        {{-40, -24}, {-50, 30}},
        {{-56, 20}, {-20, 46}},
    },
    {  // 3
        {{-50, 50}, {0, 50}, {50, 50}},
        {{10, 60}, {40, 40}, {60, 10}},
        {{55, 33}, {50, -4}, {44, -26}},
        {{60, -10}, {40, -40}, {10, -60}},
        {{50, -50}, {0, -50}, {-50, -50}},
        {{-10, -60}, {-40, -40}, {-60, -10}},
        {{-44, -26}, {-50, -4}, {-55, 33}},
        {{-60, 10}, {-40, 40}, {-10, 60}},
    },
    {  // 4
        {{-30, 50}, {30, 50}, {-30, 100}, {30, 100}},
        {{20, 46}, {56, 20}, {58, 80}, {94, 54}},
        {{50, 30}, {40, -24}, {95, 33}, {85, -21}},
        {{56, -20}, {20, -46}, {94, -54}, {58, -80}},
        {{-30, -50}, {30, -50}, {-30, -100}, {30, -100}},
        {{-56, -20}, {-20, -46}, {-94, -54}, {-58, -80}},
        {{-50, 30}, {-40, -24}, {-95, 33}, {-85, -21}},
        {{-56, 20}, {-20, 46}, {-94, 54}, {-58, 80}},
    },
    {  // 5
        {{-30, 50}, {30, 50}, {-50, 100}, {0, 100}, {50, 100}},
        {{20, 46}, {56, 20}, {48, 94}, {78, 74}, {98, 44}},
        {{50, 30}, {40, -24}, {100, 36}, {95, -1}, {89, -23}},
        {{56, -20}, {20, -46}, {98, -44}, {78, -74}, {48, -94}},
        {{30, -50}, {-30, -50}, {50, -100}, {0, -100}, {-50, -100}},
        {{-20, -46}, {-56, -20}, {-48, -94}, {-78, -74}, {-98, -44}},
        {{-40, -24}, {-50, 30}, {-89, -23}, {-95, -1}, {-100, 36}},
        {{-56, 20}, {-20, 46}, {-98, 44}, {-78, 74}, {-48, 94}},
    },
    {  // 6
        {{-50, 50}, {0, 50}, {50, 50}, {-50, 100}, {0, 100}, {50, 100}},
        {{10, 60}, {40, 40}, {60, 10}, {50, 100}, {80, 80}, {100, 50}},
        {{55, 33}, {50, -4}, {44, -26}, {105, 29}, {100, -8}, {94, -30}},
        {{60, -10}, {40, -40}, {10, -60}, {100, -50}, {80, -80}, {50, -100}},
        {{50, -50}, {0, -50}, {-50, -50}, {50, -100}, {0, -100}, {-50, -100}},
        {{-10, -60}, {-40, -40}, {-60, -10}, {-50, -100}, {-80, -80}, {-100, -50}},
        {{-44, -26}, {-50, -4}, {-55, 33}, {-94, -30}, {-100, -8}, {-105, 29}},
        {{-60, 10}, {-40, 40}, {-10, 60}, {-100, 50}, {-80, 80}, {-50, 100}},
    },
};

// Where member k goes when the scene controller reports the group's move.
constexpr int8_t kMoveOffsets[Twb_Group::kMemberLimit][2] = {{8, 0}, {-8, 0}, {4, 6}, {-4, -6}, {-4, 6}, {4, -6}};

// Keeps a coordinate within 16 bits: -5 becomes 0 and 65538 becomes 65535.
int32_t OnMap(int32_t V) { return std::clamp(V, 0, 0xFFFF); }

}  // namespace

// The tables are indexed by count less one, direction and member. With Wide set, Count 2, Dir 2
// and K 1 the result is (40, -24); the close table gives (30, -18) for the same place.
bool Twb_Group::FormationOffset(bool Wide, int32_t Count, int32_t Dir, int32_t K, int32_t& Dx, int32_t& Dy) {
  // K must be below Count, not just below six: the rows for smaller groups are filled up with
  // zeros, which would pass for real offsets. On false, Dx and Dy keep what the caller put in
  // them.
  if (Count < 1 || Count > kMemberLimit || Dir < 0 || Dir > 7 || K < 0 || K >= Count) return false;
  const auto& table = Wide ? kWideOffsets : kTileOffsets;
  Dx = table[Count - 1][Dir][K][0];
  Dy = table[Count - 1][Dir][K][1];
  return true;
}

void Twb_Group::ArrangeMembers(int32_t X, int32_t Y) { Arrange(X, Y, false); }

void Twb_Group::ArrangeMembersInLayout(int32_t X, int32_t Y) { Arrange(X, Y, true); }

// Moves the leader, works out one target for each member and sends them together. InLayout picks
// the placement method and, with the scene kind, the offset table.
void Twb_Group::Arrange(int32_t X, int32_t Y, bool InLayout) {
  Twb_Man* leader = ManOfId(FId);
  if (!leader) return;
  // The walk is ordered before the leader's goal and direction are read, because the targets below
  // are built from FGoalX, FGoalY and FDir, not from X and Y. The leader walks even when the group
  // has no members.
  leader->WalkTo(X, Y);
  // The count indexes FMemberIds and the offset tables, so it is held to 0..6 here.
  const int32_t n = std::clamp(FCount, 0, kMemberLimit);
  if (n == 0) return;
  // Without a scene state the scene counts as kind 0, a tile map with the close table.
  const uint8_t kind = wb_SceneState ? wb_SceneState->FSceneKind : 0;
  // Tile maps and element scenes keep each member on a free cell of their placement
  // grid; the layouts have no grid, and only the house and headquarters kinds have
  // offsets (elsewhere every target is the point (0, 0)).
  const bool gridded = !InLayout && (kind == 0 || kind == 1);
  // Outside a layout there are offsets in each scene kind. Inside one, kind 6 or 8 is needed;
  // otherwise x and y start from 0 for each member.
  const bool offsets = !InLayout || kind == 6 || kind == 8;
  // Built once before the loop, so that the members are placed one after another on the same grid.
  // Building it again for each member would put the earlier reservations at risk.
  if (gridded && wb_MapView) wb_MapView->BuildPlacementGridAroundOwn();
  std::vector<TGroupMember> records;
  for (int32_t k = 0; k < n; ++k) {
    int32_t x = 0, y = 0;
    if (offsets) {
      int32_t dx = 0, dy = 0;
      // Only kind 0 outside a layout uses the close table. The result is not tested: if the
      // leader's direction is outside 0..7, dx and dy stay 0 and the member's target starts at the
      // leader's goal itself.
      FormationOffset(InLayout || kind != 0, n, leader->FDir, k, dx, dy);
      // A goal near the map's edge can give a negative target, for example 20 with offset -45,
      // which becomes 0. This happens before the placement, which then starts from a point that is
      // not negative.
      x = std::max(0, leader->FGoalX + dx);
      y = std::max(0, leader->FGoalY + dy);
    }
    // Placement comes after the offset and before the record is made, so the record carries the
    // adjusted point. Without a map view the plain target is sent.
    if (gridded && wb_MapView)
      wb_MapView->ReserveCellNear(x, y, 50);
    else if (InLayout && wb_MapView)
      // The answer only says whether the member may stay; a short way has moved it.
      wb_MapView->KeepNearInLayout(x, y, leader->FX, leader->FY);
    // Records keep the order of FMemberIds, so a member's place in that list decides its place in
    // the formation. When RemoveMember closes a gap, the later members move up a place.
    records.push_back({static_cast<uint32_t>(FMemberIds[static_cast<size_t>(k)]), x, y});
  }
  // Sent after the loop, so the request holds the targets of the whole group.
  if (wb_MsgSender) SendGroupPlace(*wb_MsgSender, records);
}

// These offsets depend on the member's index alone, not on the count or the leader's direction.
// Member 0 at (100, 200) gets (108, 200), and member 3 gets (96, 194).
TGroupMember Twb_Group::MoveRecord(int32_t K, int32_t X, int32_t Y) const {
  // An index outside the list is pulled to the nearest slot instead of being refused: 9 reads slot
  // 5. MoveRecords stays within the filled slots by its own bound.
  const size_t k = static_cast<size_t>(std::clamp(K, 0, kMemberLimit - 1));
  return {static_cast<uint32_t>(FMemberIds[k]), OnMap(X + kMoveOffsets[k][0]), OnMap(Y + kMoveOffsets[k][1])};
}

// Gives one record for each listed member, at most six, and an empty vector for a count of zero or
// less.
std::vector<TGroupMember> Twb_Group::MoveRecords(int32_t X, int32_t Y) const {
  std::vector<TGroupMember> records;
  for (int32_t k = 0; k < std::clamp(FCount, 0, kMemberLimit); ++k) records.push_back(MoveRecord(k, X, Y));
  return records;
}

// X and Y reach the request only through the members' records; Value and Flag go along unchanged.
// The leader is not walked here, unlike in Arrange.
void Twb_Group::SendFormationMove(int32_t Value, int32_t X, int32_t Y, int32_t Flag) const {
  if (FCount <= 0 || !wb_MsgSender) return;
  SendGroupAction(*wb_MsgSender, Value, Flag, MoveRecords(X, Y));
}

// Same records and conditions as SendFormationMove, but sent with the second group action request.
void Twb_Group::SendFormationMove2(int32_t Value, int32_t X, int32_t Y, int32_t Flag) const {
  if (FCount <= 0 || !wb_MsgSender) return;
  SendGroupAction2(*wb_MsgSender, Value, Flag, MoveRecords(X, Y));
}

// Besides the shifted records, this request carries the point (X, Y) itself, without offset or
// clamping.
void Twb_Group::SendFormationWalk(int32_t X, int32_t Y, int32_t Flag) const {
  if (FCount <= 0 || !wb_MsgSender) return;
  SendGroupWalk(*wb_MsgSender, X, Y, Flag, MoveRecords(X, Y));
}
