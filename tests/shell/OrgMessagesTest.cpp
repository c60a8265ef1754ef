// Organisations founded and dissolved: the table, the players' ids and the notices;
// the bidding for the headquarters zones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"
#include "world/OrgManager.h"
#include "world/Role.h"

#include "OthersFixture.h"

namespace {

using OrgMessages = OthersFixture;

TEST_F(OrgMessages, FoundingStoresTheFounderInSeatOneAndDissolvingClearsTheMembers) {
  Known(501, "Lin");
  Dispatch(79, U32(501) + U16(40) + "Order");
  const Twb_Organization* org = wb_OrgManager->Find(40);
  ASSERT_NE(org, nullptr);
  EXPECT_EQ(org->Name, "Order");
  EXPECT_EQ(org->Members[0].Id, 501);
  EXPECT_EQ(org->GetPosition(501), 1);
  EXPECT_EQ(Player(501)->FOrgId, 40);
  EXPECT_EQ(Notices(), std::vector<std::string>{"Lin创立Order组织"});

  // The own character founds one: its organisation id follows, recommendations reset.
  wb_Role1->FOrgRecommends = 9;
  Dispatch(79, U32(kOwn) + U16(41) + "Mine");
  EXPECT_EQ(wb_Role1->GetOrgId(), 41);
  EXPECT_EQ(wb_Role1->FOrgRecommends, 0);

  Known(502, "Wu").FOrgId = 40;
  wb_NoteForm->FMessages.clear();
  Dispatch(133, U32(999) + U16(40) + "Order");  // an unknown leader: no effect
  EXPECT_NE(wb_OrgManager->Find(40), nullptr);
  EXPECT_TRUE(Notices().empty());
  Dispatch(133, U32(501) + U16(40) + "Order");
  EXPECT_EQ(wb_OrgManager->Find(40), nullptr);
  EXPECT_EQ(Player(501)->FOrgId, 0);
  EXPECT_EQ(Player(502)->FOrgId, 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"Lin解散了Order组织"});
}

TEST_F(OrgMessages, AFullTableStoresNoRecordButTheFounderStillJoins) {
  Known(501, "Lin");
  for (int32_t i = wb_OrgManager->Top; i < Twb_OrgManager::kSlots; ++i) wb_OrgManager->Add(1);
  Dispatch(79, U32(501) + U16(40) + "Order");
  EXPECT_EQ(wb_OrgManager->Find(40), nullptr);
  EXPECT_EQ(Player(501)->FOrgId, 40);
  for (size_t n = 0; n <= 10; ++n) Dispatch(79, (U32(501) + U16(40) + "Order").substr(0, n));
  for (size_t n = 0; n <= 10; ++n) Dispatch(133, (U32(501) + U16(40) + "Order").substr(0, n));
  EXPECT_EQ(Ctrl().FStage, 3);
}

TEST_F(OrgMessages, TheBiddingMessagesWaitForTheOrganisations) {
  std::vector<std::string> waiting;
  const TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& what) { waiting.push_back(what); });
  for (const uint8_t sub : {0, 1, 12, 13, 14, 255}) {
    SCOPED_TRACE(sub);
    waiting.clear();
    Dispatch(180, std::string(1, static_cast<char>(sub)) + U8(0) + U8(1) + U16(40));
    EXPECT_EQ(waiting, std::vector<std::string>{"server message 180/" + std::to_string(sub) + " (OnOrgBidding)"});
  }
  SetNotBuiltSink(saved);
  for (const TNotBuiltSite& site : NotBuiltSites()) {
    if (site.What.rfind("server message 180/", 0) == 0) {
      EXPECT_EQ(site.Area, "features/orgs") << site.What;
    }
  }
}

}  // namespace
