// Groups on the map: slot reuse, a full table, members added twice, and the formation
// a walking leader sends its members into.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>

#include "SquareLayout.h"
#include "WorldFixture.h"
#include "world/RequestCapture.h"
#include "net/KeySchedule.h"
#include "scene/Fep_Draw.h"
#include "support/ByteString.h"
#include "world/Group.h"
#include "world/GroupManager.h"

namespace {

class GroupFormation : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    FMapDraw = std::make_unique<TFep_Draw>();
    FMapDraw->FWidth = FMapDraw->FHeight = 40;  // 120 x 120 cells of 16 pixels
    wb_Draw = FMapDraw.get();
    FScene->FSceneKind = 0;
    FRequests = std::make_unique<TRequestCapture>();
  }
  void TearDown() override {
    FRequests.reset();
    wb_Draw = nullptr;
    WorldFixture::TearDown();
  }
  std::vector<std::string> Sent() { return FRequests->Take(); }
  // A group led by the own character (id 1) at cell (30, 30) with members 2..n+1,
  // who stand on another map so they take no cells here.
  Twb_Group* Group(Twb_GroupManager& groups, int32_t n) {
    AddOwn(1, 30 * 16 + 8, 30 * 16 + 8)->SetMapNo(1000);
    Twb_Group* g = groups.AddGroup(1, "Party");
    for (int32_t id = 2; id <= n + 1; ++id) {
      Twb_Man* m = Add(id, 5, 5);
      m->SetMapNo(2000);
      g->AddMember(*m);
    }
    return g;
  }
  static std::string Record(int32_t id, int32_t x, int32_t y) {
    return ByteString({id & 0xFF, (id >> 8) & 0xFF, (id >> 16) & 0xFF, (id >> 24) & 0xFF, x & 0xFF, (x >> 8) & 0xFF,
                       y & 0xFF, (y >> 8) & 0xFF});
  }

  std::unique_ptr<TFep_Draw> FMapDraw;
  std::unique_ptr<TRequestCapture> FRequests;
};

TEST_F(GroupFormation, ThreeMembersBehindALeaderWalkingUpInOneRequest) {
  Twb_GroupManager groups;
  Twb_Group* g = Group(groups, 3);
  const int32_t gx = 30 * 16 + 8, gy = 20 * 16 + 8;
  g->ArrangeMembers(gx, gy);
  EXPECT_EQ(FMans->FOwnMan->FDir, 0);
  const std::string expect = ByteString({0x2E}) + Record(2, gx - 38, gy + 38) + Record(3, gx, gy + 38) +
                             Record(4, gx + 38, gy + 38);
  EXPECT_EQ(Sent(), std::vector<std::string>{expect});
}

TEST_F(GroupFormation, ATakenCellSendsTheMemberToAFreeOneAndNoTwoShareACell) {
  Twb_GroupManager groups;
  Twb_Group* g = Group(groups, 6);
  const int32_t gx = 30 * 16 + 8, gy = 20 * 16 + 8;
  FMapDraw->SetBlocked(gx - 38, gy + 38, true);
  g->ArrangeMembers(gx, gy);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  ASSERT_EQ(sent[0].size(), 1u + 6 * 8);
  std::set<std::pair<int, int>> cells;
  for (int k = 0; k < 6; ++k) {
    const auto* b = reinterpret_cast<const uint8_t*>(sent[0].data()) + 1 + 8 * k;
    const int x = b[4] | b[5] << 8, y = b[6] | b[7] << 8;
    EXPECT_TRUE(cells.emplace(x / 16, y / 16).second) << k;
    EXPECT_NE(std::make_pair(x / 16, y / 16), std::make_pair((gx - 38) / 16, (gy + 38) / 16));
  }
}

TEST_F(GroupFormation, NoMembersSendNothingAndOtherScenesSendTheWideTargetsUnplaced) {
  Twb_GroupManager groups;
  Twb_Group* g = Group(groups, 0);
  g->ArrangeMembers(100, 100);
  EXPECT_TRUE(Sent().empty());
  Twb_Man* m = Add(9, 5, 5);
  g->AddMember(*m);
  FScene->FSceneKind = 3;
  FMans->FOwnMan->PlaceAt(200, 400, 0);
  g->ArrangeMembers(200, 300);  // walking up; (0, 60) behind; nothing moved
  EXPECT_EQ(Sent(), std::vector<std::string>{ByteString({0x2E}) + Record(9, 200, 360)});
}

TEST_F(GroupFormation, InALayoutTheWideTableAndAWallPullsTheMemberToTheLeader) {
  TSquareLayout layout;
  FMap->FLayout = &layout;
  FScene->FSceneKind = 6;
  Twb_GroupManager groups;
  Twb_Group* g = Group(groups, 1);
  const int32_t lx = 30 * 16 + 8, ly = 30 * 16 + 8, gy = 28 * 16 + 8;
  // Open ground: the member goes 60 pixels behind the goal (cell row 32, two from the leader).
  g->ArrangeMembersInLayout(lx, gy);
  EXPECT_EQ(Sent(), std::vector<std::string>{ByteString({0x2E}) + Record(2, lx, gy + 60)});
  // A wall between leader and target: the target moves to the nearest cell the
  // leader's side reaches, two cells up in the layout's diamond steps.
  FMans->FOwnMan->PlaceAt(lx, ly, 4);
  for (int32_t c = 20; c < 45; ++c) layout.Blocked.insert({c, 31});
  g->ArrangeMembersInLayout(lx, gy);
  EXPECT_EQ(Sent(), std::vector<std::string>{ByteString({0x2E}) + Record(2, lx - 32, gy + 60 - 32)});
  // Other scene kinds: every target is the point (0, 0).
  FScene->FSceneKind = 2;
  FMans->FOwnMan->PlaceAt(lx, ly, 4);
  g->ArrangeMembersInLayout(lx, gy);
  EXPECT_EQ(Sent(), std::vector<std::string>{ByteString({0x2E}) + Record(2, 0, 0)});
  FMap->FLayout = nullptr;
}

TEST_F(GroupFormation, ALeaderThatStopsPlacesItsMembersAroundIt) {
  Twb_GroupManager groups;
  Twb_Group* g = Group(groups, 1);
  Twb_Man& own = *FMans->FOwnMan;
  own.PlaceAt(300, 200, 2);
  own.StopMoving();
  EXPECT_EQ(Sent(), std::vector<std::string>{ByteString({0x07, 0x02, 0x2C, 0x01, 200, 0, 2}) + Record(2, 308, 200)});
  // Without members the stop sends nothing for the group.
  g->RemoveMember(2);
  own.StopMoving();
  EXPECT_TRUE(Sent().empty());
}

TEST_F(GroupFormation, TheOwnGroupChangesMapWithItsLeader) {
  Twb_GroupManager groups;
  Group(groups, 1);
  FMans->FOwnMan->FGroupLead = 1;
  const Twb_KeySchedule saved = wb_KeySchedule;
  wb_KeySchedule.Build("seed");
  FScene->FPendingX = 100;
  FScene->FPendingY = 200;
  FScene->FPendingDir = 3;
  // Within the region and to another: each time one group move with the map number.
  for (const int32_t map : {1050, 2000}) {
    FScene->FPendingMap = static_cast<uint16_t>(map);
    FScene->RechangeScene();
    std::vector<std::string> moves;
    for (const std::string& m : Sent())
      if (!m.empty() && m[0] == 0x2F) moves.push_back(m);
    ASSERT_EQ(moves.size(), 1u) << map;
    EXPECT_EQ(moves[0].substr(5, 3), ByteString({map & 0xFF, map >> 8, 3}));
    EXPECT_EQ(moves[0].substr(9), Record(2, 108, 200));
  }
  wb_KeySchedule = saved;
}

TEST_F(GroupFormation, MovesAndWalksCarryEachMemberAtItsSmallOffset) {
  Twb_GroupManager groups;
  Twb_Group* g = Group(groups, 0);
  g->SendFormationWalk(100, 200, 3);
  g->SendFormationMove(1305, 100, 200, 3);
  EXPECT_TRUE(Sent().empty());  // no members: nothing
  for (int32_t id = 2; id <= 7; ++id) g->AddMember(*Add(id, 5, 5));
  // Near the map's left edge the second member's x stays at 0.
  g->SendFormationWalk(4, 200, 3);
  const std::string records = Record(2, 12, 200) + Record(3, 0, 200) + Record(4, 8, 206) + Record(5, 0, 194) +
                              Record(6, 0, 206) + Record(7, 8, 194);
  EXPECT_EQ(Sent(), std::vector<std::string>{ByteString({0x07, 0x02, 4, 0, 200, 0, 3}) + records});
  // The move requests carry a check byte: they need a key state.
  const Twb_KeySchedule saved = wb_KeySchedule;
  wb_KeySchedule.Build("seed");
  g->SendFormationMove(1305, 4, 200, 3);
  g->SendFormationMove2(1305, 4, 200, 3);
  wb_KeySchedule = saved;
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  for (const std::string& m : sent) {
    // Code, serial, the value and flag, the check byte, then the records.
    ASSERT_EQ(m.size(), 1u + 4 + 3 + 1 + records.size());
    EXPECT_EQ(m[0], 0x2F);
    EXPECT_EQ(m.substr(5, 3), ByteString({1305 & 0xFF, 1305 >> 8, 3}));
    EXPECT_EQ(m.substr(9), records);
  }
}

TEST(FormationTables, EveryCountAndDirectionHasItsOffsets) {
  for (bool wide : {false, true})
    for (int32_t n = 1; n <= 6; ++n)
      for (int32_t d = 0; d < 8; ++d) {
        std::set<std::pair<int32_t, int32_t>> seen;
        for (int32_t k = 0; k < n; ++k) {
          int32_t dx = 0, dy = 0;
          ASSERT_TRUE(Twb_Group::FormationOffset(wide, n, d, k, dx, dy));
          EXPECT_TRUE(seen.emplace(dx, dy).second) << wide << n << d << k;  // distinct places
          EXPECT_LE(std::abs(dx) + std::abs(dy), wide ? 205 : 155);
          EXPECT_GE(std::abs(dx) + std::abs(dy), 38);
        }
        int32_t dx = 0, dy = 0;
        EXPECT_FALSE(Twb_Group::FormationOffset(wide, n, d, n, dx, dy));
      }
  struct TCase {
    bool Wide;
    int32_t N, D, K, Dx, Dy;
  };
  const TCase cases[] = {{false, 1, 0, 0, 0, 45}, {false, 3, 0, 2, 38, 38},  {false, 6, 4, 4, 0, -78},
                         {true, 1, 2, 0, 60, 0},  {true, 6, 6, 5, -105, 29}, {false, 5, 7, 4, -36, 74}};
  for (const TCase& c : cases) {
    int32_t dx = 0, dy = 0;
    ASSERT_TRUE(Twb_Group::FormationOffset(c.Wide, c.N, c.D, c.K, dx, dy));
    EXPECT_EQ(std::make_pair(dx, dy), std::make_pair(c.Dx, c.Dy));
  }
  int32_t dx = 0, dy = 0;
  EXPECT_FALSE(Twb_Group::FormationOffset(false, 0, 0, 0, dx, dy));
  EXPECT_FALSE(Twb_Group::FormationOffset(false, 7, 0, 0, dx, dy));
  EXPECT_FALSE(Twb_Group::FormationOffset(false, 1, 8, 0, dx, dy));
}

using GroupSlots = WorldFixture;

TEST_F(GroupSlots, AFreedSlotIsReusedTopStaysAndAFullTableLeavesTheLeaderUnbound) {
  auto groups = std::make_unique<Twb_GroupManager>();
  for (int32_t id = 1; id <= 5; ++id) ASSERT_NE(groups->AddGroup(id, "g"), nullptr);
  groups->RemoveGroup(4);  // slot 3
  EXPECT_EQ(groups->Top(), 5);
  EXPECT_EQ(groups->Count(), 4);
  EXPECT_EQ(groups->FindFreeSlot(), 3);
  groups->AddGroup(9, "g");
  EXPECT_EQ(groups->IndexOfGroup(9), 3);
  EXPECT_EQ(groups->Top(), 5);

  Twb_Man* m = Add(77);
  Twb_Group* g = groups->FindGroup(1);
  ASSERT_TRUE(g->AddMember(*m));
  ASSERT_TRUE(g->AddMember(*m));
  EXPECT_EQ(g->FCount, 1);  // added twice: one member

  for (int32_t id = 100; groups->Count() < Twb_GroupManager::kSlots; ++id) ASSERT_NE(groups->AddGroup(id, "g"), nullptr);
  EXPECT_EQ(groups->FindFreeSlot(), -1);
  Twb_Man* leader = Add(50'000);
  EXPECT_EQ(groups->AddGroup(50'000, "full"), nullptr);
  EXPECT_EQ(leader->FGroup, nullptr);
  EXPECT_EQ(leader->FGroupLead, 0);
  groups.reset();
  EXPECT_EQ(m->FGroup, nullptr);
}

}  // namespace
