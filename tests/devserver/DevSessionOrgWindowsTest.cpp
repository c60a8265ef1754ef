// The organisation windows at the local game server: the ranks and rules panels
// answered with the rank list and the rules, the saved rules, an appointment, a title
// and the answer to an invitation logged, and the invitation the scenario times.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "features/orgs/OrgRuleLines.h"
#include "fixtures/TableBytes.h"
#include "net/requests/PartyRequests.h"

namespace {

using DevOrgWindows = TDevServerTest;

// The panel answers are checked by parsing them with the same readers the windows' code provides,
// then the rules just read are sent back, so the log lines at the end depend on the earlier
// answers.
TEST_F(DevOrgWindows, PanelsAreAnsweredAndTheWindowsRequestsLogged) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  Request(client, [](Twb_MsgSender& s) { SendOrgPanelRequest(s, 2); });
  const TServerMessage ranks = AnswerWith(client, 88);
  const std::optional<TRankList> list = ReadRankList(ranks.Payload);
  ASSERT_TRUE(list.has_value());
  EXPECT_FALSE(list->Cut);
  ASSERT_GE(list->Entries.size(), 2u);
  EXPECT_EQ(list->Entries[0].Rank, 1) << "the player in the leader's label";
  // PlaceRankEntries gives one label index per entry, and a negative index means the entry found
  // no label.
  for (const int32_t label : PlaceRankEntries(list->Entries)) EXPECT_GE(label, 0) << "every entry has its label";

  Request(client, [](Twb_MsgSender& s) { SendOrgPanelRequest(s, 3); });
  const TOrgRulesPayload rules = ReadOrgRules(AnswerWith(client, 89).Payload);
  EXPECT_FALSE(rules.Cut);
  // The array counts from 0, so index 1 is rule 2; a rule without text is nullopt here.
  ASSERT_TRUE(rules.Rules[1].has_value());
  EXPECT_EQ(rules.Rules[1]->size(), 60u) << "rule 2 takes two lines";
  EXPECT_TRUE(rules.Rules[6].has_value());
  for (size_t n : {0u, 2u, 5u, 14u}) EXPECT_FALSE(rules.Rules[n].has_value()) << n;

  // All four requests go out in one batch. The rules return as read, 15 records with only indices
  // 1 and 6 filled, hence "2 with text" in the log.
  Request(client, [&](Twb_MsgSender& s) {
    SendOrgRules(s, OrgRulesRecords(OrgRuleBook(rules)));
    SendOrgRank(s, 20002, 3, std::string());
    SendOrgRankText(s, 20002, "Smith");
    SendOrgJoinAnswer(s, 0, 20001);
  });
  // Waiting for the last request's line is enough: the earlier three are handled before it, so
  // their lines are checked without waiting.
  EXPECT_TRUE(Until(client, [&] { return Logged("the invitation of 20001 declined"); }));
  EXPECT_TRUE(Logged("the rules saved: 15 records, 2 with text"));
  EXPECT_TRUE(Logged("member 20002 appointed to rank 3"));
  EXPECT_TRUE(Logged("member 20002 granted the title \"Smith\""));
}

TEST_F(DevOrgWindows, TheTimedInvitationCarriesTheLeaderAndAWholeRecord) {
  TScenario scenario = DemoScenario();
  ASSERT_FALSE(scenario.Orgs.empty());
  EXPECT_EQ(scenario.Orgs.front().InviteAfter, -1) << "the demo stays quiet";
  // This must be set before Start, which takes the scenario by move.
  scenario.Orgs.front().InviteAfter = 3;
  Start(std::move(scenario));
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  // The delay of 3 is in seconds and the clock in milliseconds, so 3100 passes the 3000 mark.
  clock.Advance(3100);
  const TServerMessage m = AnswerWith(client, 84);
  ASSERT_EQ(m.Payload.size(), 4u + kOrgRecordSize);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 0), 20001u);
  // The record follows the inviter's four-byte id; unlike the rules panel, it shows a missing rule
  // as an empty string.
  const TOrgRecord record = ReadOrgRecord(std::string_view(m.Payload).substr(4));
  EXPECT_EQ(record.Name, "天地会");
  EXPECT_EQ(record.Positions[0], "帮主");
  EXPECT_EQ(record.Rules[1].size(), 60u);
  EXPECT_TRUE(record.Rules[0].empty());
  EXPECT_TRUE(Logged("organisation 40 invites the player"));
}

}  // namespace
