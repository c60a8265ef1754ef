// The stalls at the local server: goods put in and priced are answered in the
// personal stall's family, the set-up places the own stall and a passer-by buys one
// priced piece; the stall beside the start shows its goods and sells them; the
// portable stall reports its money after the world and pays a withdrawal out of it.
#include <gtest/gtest.h>

#include "DevServerFixture.h"
#include "engine/util/WireBytes.h"
#include "net/requests/StallRequests.h"

namespace {

std::string StallU16(uint16_t v) { return WordToBytes(v); }

TEST_F(TDevServerTest, StallsAreStockedPricedSetUpAndSold) {
  Start(DemoScenario());
  TClient client;
  ASSERT_NO_FATAL_FAILURE(RequestDemoWorld(client));
  ASSERT_EQ(AnswerWith(client, 30).Code, 30);
  // After the world: the portable stall's money.
  TServerMessage m = AnswerWithSub(client, 189, 53);
  ASSERT_EQ(m.Code, 189);
  EXPECT_EQ(m.Payload, std::string(1, 53) + IntToBytes(5000));

  const auto stall = [&](int sub, const std::string& data) {
    Request(client, [&](Twb_MsgSender& s) { SendStallMsg(s, sub, data); });
  };
  // Two buns in: the answer is the full record.
  stall(20, StallU16(10004) + StallU16(0) + std::string(1, 1) + StallU16(2));
  m = AnswerWithSub(client, 189, 22);
  EXPECT_EQ(m.Payload, std::string(1, 22) + StallU16(10004) + StallU16(0) + std::string(1, 1) + StallU16(2));
  // Priced at 50 money; goods not in the stall fail.
  stall(22, StallU16(10004) + StallU16(0) + StallU16(0) + StallU16(0) + IntToBytes(50));
  m = AnswerWithSub(client, 189, 24);
  EXPECT_EQ(m.Payload, std::string(1, 24) + StallU16(10004) + StallU16(0) + std::string(1, 1));
  stall(22, StallU16(777) + StallU16(0) + StallU16(0) + StallU16(0) + IntToBytes(50));
  m = AnswerWithSub(client, 189, 24);
  EXPECT_EQ(m.Payload, std::string(1, 24) + StallU16(777) + StallU16(0) + std::string(1, 2));
  stall(23, std::string(1, 2) + "好货");
  EXPECT_EQ(AnswerWithSub(client, 189, 25).Payload, (std::string{25, 2, 1}));

  // Set up: the own stall stands with the priced bun, and one bun is sold.
  stall(24, "");
  m = AnswerWithSub(client, 189, 26);
  ASSERT_EQ(m.Code, 189);
  ASSERT_GE(m.Payload.size(), 13u);
  EXPECT_EQ(m.Payload.substr(9), (std::string{1, 0, 1}) + std::string(1, 0) + StallU16(10004))
      << "kind 1, one priced goods in slot 0";
  m = AnswerWithSub(client, 189, 29);
  EXPECT_EQ(m.Payload, (std::string{29, 1}) + StallU16(10004) + StallU16(0) + StallU16(1));
  EXPECT_TRUE(Logged("a passer-by buys one of item 10004"));
  stall(25, "");
  m = AnswerWithSub(client, 189, 27);
  EXPECT_EQ(m.Payload.substr(1), m.Payload.substr(1, 4)) << "the own id";

  // The stall beside the start: the first goods cost two buns and 100 money each.
  stall(47, IntToBytes(90002) + std::string(1, 1));
  m = AnswerWithSub(client, 189, 28);
  EXPECT_EQ(m.Payload, std::string(1, 28) + StallU16(10001) + StallU16(0) + StallU16(5) + StallU16(10004) + StallU16(2) +
                           IntToBytes(100));
  stall(47, IntToBytes(90003) + std::string(1, 2));
  EXPECT_EQ(AnswerWithSub(client, 189, 48).Code, 189);
  stall(27, IntToBytes(90002) + std::string(1, 2) + StallU16(3));
  m = AnswerWithSub(client, 189, 29);
  EXPECT_EQ(m.Payload, (std::string{29, 2}) + StallU16(10002) + StallU16(0) + StallU16(3));

  // The portable stall's money: more than it holds is refused, 1,000 is paid.
  stall(50, IntToBytes(6000));
  stall(50, IntToBytes(1000));
  m = AnswerWithSub(client, 189, 53);
  EXPECT_EQ(m.Payload, std::string(1, 53) + IntToBytes(4000));
}

}  // namespace
