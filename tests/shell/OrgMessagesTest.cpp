// Organisations founded and dissolved, positions, leaders, members joining and
// leaving: the table, the players' ids and the notices; the bidding for the
// headquarters zones.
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

// An organisation 40 that the own character belongs to, led by Lin (501).
struct OrgMembership : OthersFixture {
  Twb_Organization* org = nullptr;
  void SetUp() override {
    OthersFixture::SetUp();
    Known(501, "Lin").FOrgId = 40;
    Known(502, "Wu");
    wb_Role1->SetOrgId(40);
    org = wb_OrgManager->GetByIndex(wb_OrgManager->Add(40));
    org->Name = "Order";
    org->Members[0] = {501, 1};
    org->Members[1] = {kOwn, 2};
  }
  static std::string Rank(int32_t id, uint8_t position, uint16_t orgId = 40) {
    return U32(static_cast<uint32_t>(id)) + U8(position) + U16(orgId);
  }
  int32_t Holding(int32_t id) const {
    int32_t n = 0;
    for (const auto& seat : org->Members) n += seat.Id == id;
    return n;
  }
};

TEST_F(OrgMembership, ANewOfficerTakesOneFreeSeatAndAPlainMemberEmptiesItsSeat) {
  Dispatch(81, Rank(502, 3));
  EXPECT_EQ(Holding(502), 1);
  EXPECT_EQ(org->Members[2].Id, 502);
  EXPECT_EQ(org->Members[2].Position, 3);
  EXPECT_EQ(Player(502)->FOrgId, 40);
  EXPECT_EQ(Notices(), std::vector<std::string>{"Wu在帮里的位阶改变"});

  // Promoted again: the seat it holds changes, no second one is taken.
  Dispatch(81, Rank(502, 2));
  EXPECT_EQ(Holding(502), 1);
  EXPECT_EQ(org->Members[2].Position, 2);

  // Position 5 empties the seat but leaves its position.
  Dispatch(81, Rank(502, 5));
  EXPECT_EQ(Holding(502), 0);
  EXPECT_EQ(org->Members[2].Position, 2);

  // All fifteen seats taken: nothing is stored. Not listed: the expel name stands in.
  for (int32_t i = 2; i < Twb_Organization::kSeats; ++i) org->Members[static_cast<size_t>(i)] = {600 + i, 4};
  wb_OrgManager->FExpelName = "Zhao";
  wb_NoteForm->FMessages.clear();
  Dispatch(81, Rank(700, 4));
  EXPECT_EQ(Holding(700), 0);
  EXPECT_EQ(Notices(), std::vector<std::string>{"Zhao在帮里的位阶改变"});

  // Another organisation's change shows nothing; the own character's follows its id.
  wb_NoteForm->FMessages.clear();
  Dispatch(81, Rank(502, 4, 41));
  EXPECT_TRUE(Notices().empty());
  Dispatch(81, Rank(kOwn, 5, 41));
  EXPECT_EQ(wb_Role1->GetOrgId(), 41);
}

TEST_F(OrgMembership, LeadersChangeHands) {
  org->Members[3] = {502, 3};
  Dispatch(80, U32(501) + U32(502) + U16(40));
  EXPECT_EQ(org->Members[0].Id, 502);
  EXPECT_EQ(org->Members[3].Id, 0);
  EXPECT_EQ(org->Members[3].Position, 3);
  // Recalled: the successor leaves its seat, the old leader's seat is the successor's.
  Dispatch(91, U32(502) + U32(kOwn) + U16(40));
  EXPECT_EQ(org->Members[0].Id, kOwn);
  EXPECT_EQ(org->Members[0].Position, 1);
  EXPECT_EQ(org->Members[1].Id, 0);
  EXPECT_EQ(org->Members[1].Position, 0);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"「Order」的Lin将帮主的位置让给Wu", "Wu的帮主位置被罢免，由Hero来继任"}));
  // An organisation not in the table: no change.
  Dispatch(80, U32(501) + U32(kOwn) + U16(77));
  EXPECT_EQ(org->Members[0].Id, kOwn);
}

TEST_F(OrgMembership, NoticesOfJoiningLeavingAndExpulsion) {
  struct TCase {
    uint8_t Code;
    std::string Payload;
    std::vector<std::string> Shown;
  };
  const std::vector<TCase> cases = {
      {78, U32(kOwn) + U32(502), {"推举成功"}},
      {78, U32(502) + U32(kOwn), {"有人推举你，目前举荐值是8"}},
      {82, U32(3000000000U) + U32(0xFFFFFFFB) + U32(0xFFFFFFFF), {"目前尚余：3000000000 组织尚余：-5"}},
      {83, U32(501) + U32(502) + "Sage", {"Lin赠与Wu'Sage'封号"}},
      {83, U32(501) + U32(999) + "Sage", {}},
      {85, U32(502) + U8(0) + U16(40), {"Wu拒绝加入组织"}},
      {85, U32(502) + U8(1) + U16(40), {"Wu同意加入组织"}},
      {85, U32(502) + U8(2) + U16(40), {}},
      {86, U32(501) + U32(502), {"Lin将Wu逐出组织"}},
      {86, U32(501) + U32(999), {}},  // not listed, not expelled by the own character
      {86, U32(kOwn) + U32(999), {"Hero将Zhao逐出组织"}},
      {87, U32(501), {"Lin已经脱离组织"}},
      {87, U32(999), {}},
  };
  wb_OrgManager->FExpelName = "Zhao";
  Known(kOwn, "Hero").FOrgId = 40;
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.Code) << " " << c.Payload.size());
    wb_Role1->FOrgRecommends = 7;
    wb_NoteForm->FMessages.clear();
    Dispatch(c.Code, c.Payload);
    EXPECT_EQ(Notices(), c.Shown);
  }
  EXPECT_EQ(wb_Role1->FMoney, 3000000000U);
  EXPECT_EQ(Player(502)->FOrgId, 0);  // joined, then expelled
  EXPECT_EQ(Player(501)->FOrgId, 0);  // left
  EXPECT_EQ(Holding(501), 0);

  // A value at 255 cannot rise: nothing changes.
  wb_Role1->FOrgRecommends = 255;
  wb_NoteForm->FMessages.clear();
  Dispatch(78, U32(502) + U32(kOwn));
  EXPECT_EQ(wb_Role1->FOrgRecommends, 255);
  EXPECT_TRUE(Notices().empty());
  // The own character expelled or leaving loses its organisation.
  Dispatch(86, U32(501) + U32(kOwn));
  EXPECT_EQ(wb_Role1->GetOrgId(), 0);
}

TEST_F(OrgMembership, EveryMessageCutAtEveryLengthIsDroppedSafely) {
  const std::vector<std::pair<uint8_t, std::string>> messages = {
      {78, U32(kOwn) + U32(502)},          {80, U32(501) + U32(502) + U16(40)},
      {81, Rank(502, 3)},                  {82, U32(5) + U32(1) + U32(0)},
      {83, U32(501) + U32(502) + "Sage"},  {85, U32(502) + U8(1) + U16(40)},
      {86, U32(501) + U32(502)},           {87, U32(502)},
      {89, U8(1) + U8(3) + "abc" + U8(2)}, {91, U32(501) + U32(502) + U16(40)},
      {81, U32(0x80000001) + U8(3) + U16(40)},
  };
  std::vector<std::string> waiting;
  const TNotBuiltSink saved = SetNotBuiltSink([&](const std::string& what) { waiting.push_back(what); });
  for (const auto& [code, payload] : messages)
    for (size_t n = 0; n <= payload.size(); ++n) Dispatch(code, payload.substr(0, n));
  SetNotBuiltSink(saved);
  EXPECT_EQ(Ctrl().FStage, 3);
  // A top-bit id drops the message: no seat for it.
  EXPECT_EQ(Holding(static_cast<int32_t>(0x80000001)), 0);
  // The rules are laid out for a window still to come.
  EXPECT_FALSE(waiting.empty());
  EXPECT_EQ(waiting.front(), "the organisation rules window");
}

}  // namespace
