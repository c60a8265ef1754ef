// The readers of the messages about other characters, parties and chat against
// hostile payloads: every well-formed payload cut at every length, mutated, and
// replaced by random bytes. Nothing escapes the handler and nothing reads past the
// payload (ASan watches); the game stage goes on.
#include <gtest/gtest.h>

#include "net/ServerProbes.h"
#include "support/HostileBytes.h"
#include "OthersFixture.h"

namespace {

// Puts 20001 and 20002 on the map as members of party 7, with 20001 leading a group, so that the
// samples get past the id lookups and reach the code behind them.
struct OthersHostile : OthersFixture {
  void SetUp() override {
    OthersFixture::SetUp();
    OnMap(20001, "头");
    OnMap(20002, "员");
    // OnMap has already made both players with party 0; Known finds them again by id and only
    // changes the party.
    Known(20001, "头", 7);
    Known(20002, "员", 7);
    SessionSlot(&TWorldState::wb_PartyManager)->GetByIndex(SessionSlot(&TWorldState::wb_PartyManager)->AddParty(7))->SetInfo(20001, "青龙");
    SessionSlot(&TWorldState::wb_GroupManager)->AddGroup(20001, "青龙");
  }

  // Each pair is a message code and one payload for it. A code with several forms comes once for
  // each form listed, since the first byte often picks the branch.
  std::vector<std::pair<uint8_t, std::string>> Samples() const {
    const std::string link = U16(500) + U16(3) + U8(9);
    // One five-byte link follows the count of 1, so a cut can fall between the count and the entry
    // it promises.
    const std::string death = U32(20002) + U16(1) + U16(2) + U16(3) + U16(4) + U16(1) + link + std::string(50, 'x');
    return {
        {2, StateRecord(20003, 10, 20, "甲") + StateRecord(20001, 30, 40, "头")},
        {48, StateRecord(20001, 10, 20, "头", 3345)},
        {97, ShortRecord(20004, 1, 2) + ShortRecord(20002, 3, 4)},
        {6, WalkEntry(20001, 1, 2, 3, 4) + WalkEntry(20002, wb_probe::kWalkProbeX, wb_probe::kWalkProbeY, 0, 0)},
        {7, U32(20001) + U16(5) + U16(6) + U8(3)},
        {29, death},
        {134, U32(20001) + U16(43001)},
        {135, U32(20001) + U8(3)},
        {167, U32(20001) + U8(1) + U8(2)},
        {98, U32(20002)},
        {4, U8(1) + U32(20001) + U8(1) + link + "话"},
        {4, U8(11) + U32(20001) + U32(20002) + U8(0) + "花"},
        {4, U8(3) + U32(20001) + wb_probe::kWhisperProbeText},
        {120, "卖"},
        {20, U8(4) + U32(1) + U32(2) + U32(3)},
        {20, U8(3) + "目前伺服器的时间为2008/01/01 12:30"},
        {20, U8(2) + "张三将你杀死"},
        {21, U32(20001) + "外号"},
        {117, U8(3)},
        {255, "box"},
        {199, U8(0) + U32(15) + "客"},
        {177, U8(1) + U32(100) + U32(200) + U8(2) + U8(3) + "火"},
        {177, U8(3) + "火树银花"},
        {178, U8(1) + U16(1) + U16(2) + U16(500) + U16(0) + U8(0) + U16(501) + U16(0) + U8(0)},
        {178, U8(3) + U16(1) + U16(2) + U16(3) + U32(4)},
        {42, U32(20001) + U16(8) + "白虎"},
        {43, U32(20001)},
        {44, U32(20002)},
        {45, U32(20001)},
        {46, U32(20001)},
        {47, U8(1) + U32(20002) + U32(20001)},
        {47, U8(4) + U32(0) + U32(1) + U32(2)},
        {47, U8(7) + U8(1) + U16(3)},
        {47, U8(8) + U8(1)},
        {47, U8(12) + U32(1) + U32(2)},
        {69, U16(7) + U32(20001) + U8(4) + "青龙" + U16(9) + U32(20002) + U8(2) + "玄"},
    };
  }

  // The stage survives the message, whatever it made of it.
  void Survive(uint8_t code, const std::string& payload) {
    // A caught exception is recorded with its code and size as a non-fatal failure, so the
    // remaining payloads still run.
    try {
      Dispatch(code, payload);
    } catch (const std::exception& e) {
      ADD_FAILURE() << "code " << int(code) << ", " << payload.size() << " bytes: " << e.what();
    }
    // A failed ASSERT leaves only this helper; the caller's loop goes on with the next payload.
    ASSERT_EQ(Ctrl().FStage, 3);
    ASSERT_NE(wb_ManManager, nullptr);
  }
};

TEST_F(OthersHostile, EveryPayloadCutAtEveryLength) {
  // The upper bound is inclusive: the empty payload comes first and the whole one last. The world
  // is not rebuilt in between, so after the whole code 98 message the later samples meet a missing
  // 20002.
  for (const auto& [code, payload] : Samples())
    for (size_t n = 0; n <= payload.size(); ++n) Survive(code, payload.substr(0, n));
}

TEST_F(OthersHostile, MutatedAndRandomPayloads) {
  THostileBytes rng(37);
  const auto samples = Samples();
  for (int i = 0; i < 3000; ++i) {
    const auto& [code, payload] = samples[rng.Below(samples.size())];
    // About one payload in three is pure noise. The code still comes from a sample, so the noise
    // goes to the same readers.
    Survive(code, rng.OneIn(3) ? rng.Bytes(rng.Below(200)) : rng.Mutate(payload));
    // The world fills with characters made of noise; start over now and then.
    if (i % 500 == 499) {
      // Runs from the top slot down, so a removal cannot disturb slots still to be visited, and
      // stops at 1 to leave slot 0 alone.
      for (int32_t slot = wb_ManManager->FCount - 1; slot >= 1; --slot)
        if (Twb_Man* m = wb_ManManager->GetByIndex(slot)) wb_ManManager->RemoveMan(m->FId);
    }
  }
}

}  // namespace
