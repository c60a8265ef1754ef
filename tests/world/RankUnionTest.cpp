// The champion record: what the server's champion message fills in, the organisation
// name found in the table, the statue the NPC table places, and damaged messages.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/util/WireBytes.h"
#include "support/ByteString.h"
#include "support/Mutations.h"
#include "world/NPCManager.h"
#include "world/OrgManager.h"
#include "world/RankUnion.h"
#include "support/ModuleSession.h"

namespace {

std::string I32(int64_t v) { return IntToBytes(static_cast<uint32_t>(v)); }
std::string Text(const std::string& s) {
  return ByteString({static_cast<int>(s.size() & 0xFF), static_cast<int>(s.size() >> 8)}) + s;
}
std::string Champion(int64_t org, int64_t id, int kind, const std::string& name) {
  return I32(org) + I32(id) + ByteString({kind}) + Text(name);
}

struct RankUnionTest : ::testing::Test {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
  Twb_RankUnion record;
  Twb_OrgManager orgs;
  Twb_NPCManager npcs;

  void SetUp() override {
    // Organisation 12 in slot 3, organisation 9 in slot 0 (no organisation's slot).
    for (auto [slot, id, name] : {std::tuple{3, 12, "青龙会"}, std::tuple{0, 9, "零号"}}) {
      orgs.Items[slot] = std::make_unique<Twb_Organization>();
      orgs.Items[slot]->Id = static_cast<uint16_t>(id);
      orgs.Items[slot]->Name = name;
    }
    orgs.Top = 4;
    SessionValue(&TWorldState::wb_OrgManager) = &orgs;
    wb_NPCManager = &npcs;
    wb_RankUnion = &record;
  }
  void TearDown() override {
    wb_RankUnion = nullptr;
    wb_NPCManager = nullptr;
    SessionValue(&TWorldState::wb_OrgManager) = nullptr;
  }
};

TEST_F(RankUnionTest, AChampionWithItsOrganisationAndStatue) {
  Twb_NPC& statue = *npcs.GetByIndex(npcs.AddNpc(37, Twb_NPCManager::kRankStatueCode, ""));
  Twb_NPC& other = *npcs.GetByIndex(npcs.AddNpc(36, Twb_NPCManager::kRankStatueCode, ""));
  statue.FShown = 1;  // as the map's NPC records place it
  record.Parse(Champion(12, 777, 1, "张三丰"));
  EXPECT_EQ(statue.GetFigure(), 41387);
  EXPECT_EQ(statue.FShown, 1);
  EXPECT_EQ(other.GetFigure(), 0);
  EXPECT_EQ(record.FOrgId, 12);
  EXPECT_EQ(record.FChampionId, 777);
  EXPECT_EQ(record.FStatueKind, 1u);
  EXPECT_EQ(record.FChampionName, "张三丰");
  EXPECT_EQ(record.FOrgName, "青龙会");
  EXPECT_EQ(record.FStatuePicture, 41387u);
  EXPECT_EQ(npcs.FChampionStatue, 41387u);

  record.Parse(Champion(12, 777, 2, "a-name-of-twenty-bytes"));
  EXPECT_EQ(record.FChampionName, "a-name-of-twenty");
  EXPECT_EQ(record.FStatuePicture, 41390u);

  EXPECT_EQ(statue.GetFigure(), 41390);

  record.Parse(Champion(12, 777, 3, "x"));  // no statue of that kind
  EXPECT_EQ(record.FStatuePicture, 0u);
  EXPECT_EQ(npcs.FChampionStatue, 0u);
  // Without a champion the flag stands neutral.
  EXPECT_EQ(statue.GetFigure(), Twb_NPCManager::kNeutralFlag);
  EXPECT_EQ(statue.FShown, 1);
  npcs.Clear();
}

TEST_F(RankUnionTest, NoChampionClearsTheRecordAndTakesTheStatueAway) {
  for (int64_t org : {0LL, -1LL, 0x80000000LL}) {
    record.Parse(Champion(12, 777, 1, "x"));
    ASSERT_EQ(npcs.FChampionStatue, 41387u);
    record.Parse(Champion(org, 777, 1, "x"));
    EXPECT_EQ(record.FChampionId, 0) << org;
    EXPECT_EQ(record.FStatueKind, 0u);
    EXPECT_EQ(record.FChampionName, "");
    EXPECT_EQ(record.FOrgName, "");
    EXPECT_EQ(npcs.FChampionStatue, 0u);
    EXPECT_EQ(record.FStatuePicture, 0u);
  }
}

TEST_F(RankUnionTest, TheOrganisationNameOnlyFromASlotOfTheTable) {
  struct TCase {
    int64_t org, id;
    std::string name;
  } const cases[] = {
      {12, 0, ""},         // no champion character
      {9, 5, ""},          // found in slot 0
      {13, 5, ""},         // not in the table
      {0x1000C, 5, ""},    // no 16-bit id (its low half would be 12)
  };
  for (const TCase& c : cases) {
    record.Parse(Champion(c.org, c.id, 1, "x"));
    EXPECT_EQ(record.FOrgName, c.name) << c.org << " " << c.id;
  }
  SessionValue(&TWorldState::wb_OrgManager) = nullptr;  // before the world exists
  record.Parse(Champion(12, 5, 1, "x"));
  EXPECT_EQ(record.FOrgName, "");
}

TEST_F(RankUnionTest, DamagedMessagesGiveARecordAndNoMore) {
  mutations::TPlan plan;
  plan.Seed = 181;
  mutations::ForEachMutant(Champion(12, 777, 1, "张三丰"), {{0, 4}, {4, 4}, {8, 1}, {9, 2}}, plan,
                           [&](const std::string& bytes, const std::string& what) {
                             record.Parse(bytes);
                             EXPECT_LE(record.FChampionName.size(), 16u) << what;
                             EXPECT_EQ(npcs.FChampionStatue, record.FStatuePicture) << what;
                             if (record.FOrgId <= 0) {
                               EXPECT_EQ(record.FChampionId, 0) << what;
                             }
                           });
}

}  // namespace
