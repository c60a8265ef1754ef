// The second village on the local game server: a spot of the first village leads
// there, entering it brings its plot list (a neighbour's sold plot and his house with a
// signboard), a plot bought comes back as the player's, the own plots asked for are
// listed with it, and the house's door and the village's spot lead back out.
#include <gtest/gtest.h>

#include <string>

#include "DevServerFixture.h"
#include "fixtures/DemoPlotVillage.h"
#include "fixtures/TableBytes.h"
#include "net/requests/MovementRequests.h"
#include "net/requests/ServiceRequests.h"

namespace {

TEST_F(TDevServerTest, TheSecondVillageListsItsPlotsAndSellsOne) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterDemoVillage(client));
  Request(client, [](Twb_MsgSender& s) {
    SendWalk(s, fixtures::kDemoPlotVillageEntryX + 5, fixtures::kDemoPlotVillageEntryY - 5, 2);
  });
  TServerMessage m = AnswerWith(client, 8);
  ASSERT_EQ(m.Code, 8);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 0), fixtures::kDemoPlotVillageMap);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 2), fixtures::kDemoPlotVillageX);
  m = AnswerWithSub(client, 188, 16);
  ASSERT_EQ(m.Payload.size(), 3u + 2 * 30);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 1), fixtures::kDemoPlotVillageMap);
  EXPECT_EQ(m.Payload[3 + 8], fixtures::kDemoPlotVillageSoldPlot);
  EXPECT_EQ(m.Payload[3 + 9], 0);  // no house
  EXPECT_EQ(m.Payload[3 + 30 + 8], fixtures::kDemoPlotVillageHousePlot);
  EXPECT_EQ(m.Payload[3 + 30 + 9], 1);  // a house
  EXPECT_EQ(m.Payload[3 + 30 + 13], 4);  // its signboard's four bytes
  EXPECT_EQ(m.Payload.substr(3 + 30 + 14, 4), "\xCE\xE4\xB9\xDD");

  // Plot 20 bought (9E 01, map and plot): the plot comes back as the player's.
  Request(client, [](Twb_MsgSender& s) { SendServiceMsg(s, 0x01, std::string("\x09\x52\x14", 3)); });
  m = AnswerWithSub(client, 188, 34);
  ASSERT_EQ(m.Payload.size(), 3u + 30);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 1), 21001);
  EXPECT_EQ(fixtures::GetU32(m.Payload, 3), 10001u);  // the demo character
  EXPECT_EQ(m.Payload[3 + 8], 20);
  EXPECT_EQ(m.Payload[3 + 9], 0);
  // The own plots (9E 18): the house of the first village, then the plot bought.
  Request(client, [](Twb_MsgSender& s) { SendServiceCode18(s); });
  m = AnswerWithSub(client, 188, 31);
  EXPECT_EQ(m.Payload, std::string("\x1F\x08\x52\x07\x07\x09\x52\x14\x00", 9));

  Request(client, [](Twb_MsgSender& s) {
    SendWalk(s, fixtures::kDemoPlotVillageBackX, fixtures::kDemoPlotVillageBackY, 4);
  });
  m = AnswerWith(client, 8);
  ASSERT_EQ(m.Code, 8);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 0), 21000);
}

// Plot 3's house (map 23105) has the first village's house floor, whose door leads
// back out below the plot.
TEST_F(TDevServerTest, TheSecondVillagesHouseLeadsBackBelowItsPlot) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(EnterDemoVillage(client));
  Request(client, [](Twb_MsgSender& s) {
    SendWalk(s, fixtures::kDemoPlotVillageEntryX, fixtures::kDemoPlotVillageEntryY, 2);
  });
  ASSERT_EQ(fixtures::GetU16(AnswerWith(client, 8).Payload, 0), fixtures::kDemoPlotVillageMap);
  // The door's event asks for the house (the client's change of scene).
  Request(client, [](Twb_MsgSender& s) { SendChangeScene(s, fixtures::kDemoPlotVillageHouseMap, 530, 370, 4); });
  ASSERT_EQ(fixtures::GetU16(AnswerWith(client, 8).Payload, 0), fixtures::kDemoPlotVillageHouseMap);
  Request(client, [](Twb_MsgSender& s) { SendWalk(s, 340, 430, 4); });
  const TServerMessage m = AnswerWith(client, 8);
  ASSERT_EQ(m.Code, 8);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 0), fixtures::kDemoPlotVillageMap);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 2), fixtures::kDemoPlotVillageLeaveX);
  EXPECT_EQ(fixtures::GetU16(m.Payload, 4), fixtures::kDemoPlotVillageLeaveY);
}

}  // namespace
