// Every server code with random payloads of every length up to 64 bytes, in the
// intro, login and game stages: whatever a handler makes of its message, the fault
// stays inside that message (the tick goes on with the next one and the queue ends
// empty), and nothing reads past a payload (ASan watches).
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "StageFixture.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "net/KeySchedule.h"
#include "platform/Application.h"
#include "support/HostileBytes.h"
#include "world/RankUnion.h"

namespace {

class HostileStageTest : public StageFixture {
 protected:
  void SetUp() override {
    FSaved = wb_KeySchedule;
    StageFixture::SetUp();
    wb_RankUnion = &FRankUnion;  // the main form's, which the champion message fills
  }
  void TearDown() override {
    wb_RankUnion = nullptr;
    // A guard's talk that a random message opened outlives the stage (nothing frees
    // it at leave); the next test's talks must not find it as theirs.
    delete wb_NpcTalk;
    StageFixture::TearDown();
    wb_KeySchedule = FSaved;
  }

  // A payload of n bytes: random, or small values so that counts and indexes in it
  // lead the handlers further into their records.
  static std::string Payload(THostileBytes& rng, size_t n, bool small) {
    std::string s = rng.Bytes(n);
    if (small)
      for (char& c : s) c = static_cast<char>(rng.Below(4));
    return s;
  }

  // Queues the messages and runs one tick; false when the tick let anything out.
  ::testing::AssertionResult TickWith(const std::vector<std::pair<uint8_t, std::string>>& messages) {
    for (const auto& m : messages) Receive(m.first, m.second);
    try {
      Ctrl().Tick();
    } catch (const THalt&) {
      return ::testing::AssertionFailure() << "a server message halted the client";
    } catch (const std::exception& e) {
      return ::testing::AssertionFailure() << "escaped the tick: " << e.what();
    }
    if (!wb_Commute) return ::testing::AssertionFailure() << "the connection is gone";
    if (!wb_Commute->FRecvCodes.empty() || !wb_Commute->FRecvPayloads.empty())
      return ::testing::AssertionFailure() << "messages left in the queue";
    return ::testing::AssertionSuccess();
  }

  Twb_KeySchedule FSaved;
  Twb_RankUnion FRankUnion;
};

TEST_F(HostileStageTest, EveryCodeWithEveryShortPayloadLength) {
  THostileBytes rng(51);
  for (uint8_t stage : {0, 1, 3}) {
    if (stage) GoTo(stage);
    for (int code = 0; code < 256; ++code) {
      // Each length 0..64 once per code and stage, random and small-valued by turns,
      // all in one tick: a fault in one must not cost the ones behind it.
      std::vector<std::pair<uint8_t, std::string>> messages;
      for (size_t n = 0; n <= 64; ++n)
        messages.emplace_back(static_cast<uint8_t>(code), Payload(rng, n, (n + static_cast<size_t>(code)) % 2 == 0));
      EXPECT_TRUE(TickWith(messages)) << "stage " << int(stage) << " code " << code;
    }
  }
}

TEST_F(HostileStageTest, SubCodesOfEverySplitMessage) {
  // The split codes read their first byte as a sub-code: every value, with a short rest.
  THostileBytes rng(52);
  GoTo(3);
  for (int code : {151, 175, 180, 181, 183, 184, 185, 187, 188, 189, 191, 252}) {
    std::vector<std::pair<uint8_t, std::string>> messages;
    for (int sub = 0; sub < 256; ++sub)
      messages.emplace_back(static_cast<uint8_t>(code),
                            std::string(1, static_cast<char>(sub)) + Payload(rng, rng.Below(12), sub % 2 == 0));
    EXPECT_TRUE(TickWith(messages)) << "code " << code;
  }
}

}  // namespace
