// Hostile input for the local game server: mutated request streams fed to a session
// (the cuts, random bytes, extreme length fields), and mutated scenario files. The
// session must never read past its data, keep its input bounded, answer only in
// well-formed blocks and end the connection on what it cannot use.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "DevServerFixture.h"
#include "devserver/DevSession.h"
#include "net/Commute.h"
#include "support/ByteString.h"
#include "support/Mutations.h"
#include "wire/ServerWire.h"

namespace {

// The client's framing of a message at the client's key state.
std::string Framed(std::string message) {
  Twb_Commute::FrameMessage(message);
  Twb_Commute::ScrambleBlock(message);
  return message;
}

std::string S16(const std::string& s) { return ByteString({static_cast<int>(s.size()), 0}) + s; }

class HostileSession : public ::testing::Test {
 protected:
  void SetUp() override { FSaved = wb_KeySchedule; }
  void TearDown() override { wb_KeySchedule = FSaved; }
  Twb_KeySchedule FSaved;
};

TEST_F(HostileSession, MutatedRequestStreams) {
  const TScenario scenario = DemoScenario();
  // A whole login stage as the client frames it: the login before any seed, the rest
  // keyed with the scenario's seed.
  wb_KeySchedule = Twb_KeySchedule();
  std::string valid = Framed(ByteString({0x01, 0x00}) + S16("newbie") + S16("pw") + S16("1.0.0.1"));
  const std::string seed(reinterpret_cast<const char*>(scenario.Seed->data()), 4);
  wb_KeySchedule.Build(seed);
  valid += Framed(ByteString({0x58}) + S16("abcdef") + S16("123456"));
  valid += Framed(ByteString({0x14}) + S16("pw") + S16("abcdef") + S16("123456"));
  valid += Framed(ByteString({0x76, 3}));
  valid += Framed(ByteString({0x20, 1}) + "ab");
  valid += Framed(ByteString({0x18, 201, 0, 0, 0, 7, 5, 0, 0, 0, 0, 0, 0, 0}));
  valid += Framed(ByteString({0x19, 1, 0x19, 0x05, 2, 'a', 'b', 1, 'c', 5, 5, 5, 5, 5, 5, 5, 1, 1, 1, 1}));
  // In the world: an equip, a take-off and a pouch move.
  valid += Framed(ByteString({0x15, 6, 0x12, 0x27, 1, 0, 9}));
  valid += Framed(ByteString({0x16, 6}));
  valid += Framed(ByteString({0x98, 0x0E, 0x13, 0x27, 5, 0, 9}));
  // The farm: the change onto map 9501, a sowing and a tending of plot 2.
  valid += Framed(ByteString({0x08, 0, 0, 0, 0, 0x1D, 0x25, 0x26, 2, 0x8A, 2, 4}));
  valid += Framed(ByteString({0x5B, 2, 0xB3, 0xAC}));
  valid += Framed(ByteString({0x5C, 0, 0, 0, 0, 2, 1, 30, 0, 0xD6, 0xAF, 0, 0}));
  // The own child sent to farm plot 4 with the hoe and the seed, then stopped.
  valid += Framed(ByteString({0xA4, 0x10, 4, 4, 0xD6, 0xAF, 0xB3, 0xAC}));
  valid += Framed(ByteString({0xA4, 0x11}));
  // The own unit's action and pick-up in battle.
  valid += Framed(ByteString({215, 0x11, 0x27, 0, 0, 3, 1, 0x09, 0x87, 1, 0, 4, 20, 21, 0x33, 0x44, 2, 0, 0, 0, 0, 0, 1,
                              0, 0, 0, 0x96, 0, 0x67}));
  valid += Framed(ByteString({228, 20, 21}));
  // The length fields of the login's texts and of the blocks.
  const std::vector<mutations::TField> fields = {{0, 2}, {2, 1}, {3, 2}};

  size_t runs = 0;
  mutations::ForEachMutant(valid, fields, mutations::TPlan{}, [&](const std::string& bytes, const std::string& what) {
    TScenario copy = scenario;
    TDevSession session(copy, 1, nullptr);
    // In reads of a few sizes, as a socket would deliver them.
    for (size_t at = 0; at < bytes.size(); at += 7) session.Receive(std::string_view(bytes).substr(at, 7));
    const std::string out = session.TakeOutput();
    size_t pos = 0;
    std::string block;
    while (wire::NextBlock(out, pos, block)) EXPECT_GE(block.size(), 4u) << what;
    EXPECT_EQ(pos, out.size()) << what << ": answers are whole blocks";
    ++runs;
  });
  EXPECT_GT(runs, 400u);
}

TEST_F(HostileSession, RandomBytesEndTheConnection) {
  TScenario scenario = DemoScenario();
  THostileBytes rng(26);
  for (int i = 0; i < 300; ++i) {
    TDevSession session(scenario, i, nullptr);
    const std::string junk = rng.Bytes(1 + rng.Below(300));
    session.Receive(junk);
    // Whatever came in whole and did not decode has ended the session; a block cut
    // short only waits.
    session.Receive(wire::Block(junk.substr(0, 9)));
    EXPECT_TRUE(session.Ending() || session.TakeOutput().empty());
  }
}

TEST(HostileScenario, MutatedScenarioFiles) {
  std::ifstream f(DemoScenarioPath(), std::ios::binary);
  std::ostringstream text;
  text << f.rdbuf();
  const std::string valid = text.str();
  ASSERT_FALSE(valid.empty());
  mutations::TPlan plan;
  plan.CutAll = 0;
  plan.CutSamples = 100;
  mutations::ForEachMutant(valid, {}, plan, [&](const std::string& bytes, const std::string&) {
    std::vector<std::string> errors;
    const TScenario s = ReadScenario(bytes, errors);
    for (const TScenarioAccount& a : s.Accounts) {
      EXPECT_LE(a.Character.size(), 16u);
      EXPECT_NE(a.Id, 0u);
    }
  });
}

}  // namespace
