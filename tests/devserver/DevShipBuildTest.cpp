// The local game server's shipyard for a sailor: an order opens the construction of a
// class-3 ship with its cells and warehouse, a hired walker's part is finished when his
// bar is reported, an install, a take-out and a discard are confirmed, and the finish
// ends the construction. Another account's orders go unanswered.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "DevServerFixture.h"
#include "net/requests/SeaRequests.h"
#include "net/requests/ShipBuildRequests.h"
#include "net/requests/AccountRequests.h"

namespace {

using DevShipBuild = TDevServerTest;

std::string ShipBuildHex(const std::string& s) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : s) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

TEST_F(DevShipBuild, AShipIsOrderedBuiltInstalledAndFinished) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(Connect(client));
  Request(client, [](Twb_MsgSender& s) { SendLogin(s, "sailor", "sailor1", ""); });
  ASSERT_EQ(Answer(client).Code, 1);
  ASSERT_EQ(Answer(client).Code, 142);
  Request(client, [](Twb_MsgSender& s) { SendEnterWorld(s, 1, ""); });
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));

  Request(client, [](Twb_MsgSender& s) { SendSeaBoatMsg(s, 1, std::string("\x03", 1)); });
  EXPECT_EQ(ShipBuildHex(AnswerWithSub(client, 186, 1).Payload), "01 01");
  const std::string stage = AnswerWithSub(client, 186, 4).Payload;
  ASSERT_GE(stage.size(), 4u);
  EXPECT_EQ(ShipBuildHex(stage.substr(0, 3)), "04 07 03") << "index 7, class 3";
  EXPECT_EQ(ShipBuildHex(stage.substr(4 + static_cast<uint8_t>(stage[3]))), "01 0A 3C 0E 3C 28");
  EXPECT_EQ(ShipBuildHex(AnswerWithSub(client, 186, 5).Payload), "05");
  EXPECT_EQ(ShipBuildHex(AnswerWithSub(client, 186, 6).Payload), "06 15 4B 1E 50 3D 32");

  // The captain hires for part 22; the first walker (20001) starts in slot 1.
  Request(client, [](Twb_MsgSender& s) { SendSeaBoatMsg(s, 2, std::string("\x88\x13\x00\x00\x07\x16\x64\x00\x00\x00", 10)); });
  EXPECT_EQ(ShipBuildHex(AnswerWithSub(client, 186, 7).Payload), "07 21 4E 00 00 01 16");
  Request(client, [](Twb_MsgSender& s) { SendShipBuildPartDone(s, 7, 1); });
  EXPECT_EQ(ShipBuildHex(AnswerWithSub(client, 186, 9).Payload), "09 21 4E 00 00 01 46");

  const struct {
    std::function<void(Twb_MsgSender&)> Send;
    uint8_t Sub;
    std::string Answer;
  } steps[] = {
      {[](Twb_MsgSender& s) { SendShipBuildInstall(s, 7, 4, 21, 75); }, 11, "0B 04 15 4B"},
      {[](Twb_MsgSender& s) { SendShipBuildTakeOut(s, 7, 4); }, 40, "28 04 01"},
      {[](Twb_MsgSender& s) { SendShipBuildDiscard(s, 7, 0, 30, 80); }, 10, "0A E8 03 00 00 00 1E 50"},
      {[](Twb_MsgSender& s) { SendShipBuildFinish(s, 7); }, 13, "0D 01"},
  };
  for (const auto& step : steps) {
    Request(client, step.Send);
    EXPECT_EQ(ShipBuildHex(AnswerWithSub(client, 186, step.Sub).Payload), step.Answer) << int(step.Sub);
  }
  EXPECT_TRUE(Logged("the ship is finished"));
}

TEST_F(DevShipBuild, AnAccountWithoutTheSeaOrdersNothing) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_TRUE(Until(client, [&] { return Logged("the own character stands on map"); }));
  Request(client, [](Twb_MsgSender& s) { SendSeaBoatMsg(s, 1, std::string("\x03", 1)); });
  Until(client, [] { return false; });
  EXPECT_FALSE(Logged("the shipyard takes the order"));
}

}  // namespace
