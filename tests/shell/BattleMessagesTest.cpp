// The frame of the battle messages: nothing without a battle, the merge flag raised
// by every message, the refresh flags never taken back, and a fault that ends its own
// message only, with one error-log line.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/DZ_Fight.h"
#include "engine/util/FileLog.h"
#include "support/TestLogs.h"
#include "net/PayloadReader.h"
#include "shell/handlers/BattleMessages.h"
#include "support/TempFolder.h"

namespace {

struct BattleMessages : ::testing::Test {
  TTempFolder dir{TTempFolder::Enter{}};
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  void SetUp() override {
    CreateTestLogs();
    InstallBattleCases();
  }
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    FreeLogs();
  }
  size_t ErrorLines() const {
    const std::string log = Slurp(wb_ErrorLog->FileName());
    return static_cast<size_t>(std::count(log.begin(), log.end(), '\n'));
  }
};

TEST_F(BattleMessages, WithoutABattleNothingHappens) {
  wb_DZ_Fight = nullptr;
  for (int code : {198, 214, 251, 253}) HandleBattleMessage(static_cast<uint8_t>(code), "\x01\x02");
  EXPECT_EQ(fight->FMergeNeeded, 0);
  EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(BattleMessages, EveryCodeCutAtEveryLengthRaisesTheMergeFlagAndTakesNoFlagBack) {
  wb_DZ_Fight = fight.get();
  const std::string whole("\x05\x00\x10\x27\x00\x00\xFF\xFF\xFF\xFF\x01\x02\x03", 13);
  for (int code = 198; code <= 253; ++code)
    for (size_t n = 0; n <= whole.size(); ++n) {
      for (uint8_t raised : {0, 1}) {
        fight->FMergeNeeded = 0;
        fight->FTerrainChanged = raised;
        fight->FCheckEnd = raised;
        const size_t before = ErrorLines();
        HandleBattleMessage(static_cast<uint8_t>(code), whole.substr(0, n));
        // The countdown's start and a refusal take the merge back once they read their
        // byte; the key module always (its word is soft).
        const bool takesBack = code == 241 || ((code == 244 || code == 246) && n > 0);
        EXPECT_EQ(fight->FMergeNeeded, takesBack ? 0 : 1) << code;
        EXPECT_GE(fight->FTerrainChanged, raised) << code << " cut at " << n;
        EXPECT_GE(fight->FCheckEnd, raised) << code << " cut at " << n;
        EXPECT_LE(ErrorLines() - before, 1u) << code << " cut at " << n;
      }
    }
}

// A case that applies a value, raises a flag, reads a soft word and a soft long past
// the end (0 each), then a byte past the end.
void FaultingCase(TDZ_Fight& f, TPayloadReader& r) {
  f.FPlayers[0].Side = r.U8("the side");
  f.FTerrainChanged = 1;
  f.FPlayers[0].Speed = BattleU16(r, "the speed") + BattleI32(r, "the radius") + 7;
  f.FPlayers[0].MoveRadius = r.U8("the radius byte");
}

TEST_F(BattleMessages, AFaultEndsItsOwnMessageKeepingWhatWasAppliedWithOneLogLine) {
  wb_DZ_Fight = fight.get();
  const TBattleCase previous = SetBattleCase(214, FaultingCase);
  HandleBattleMessage(214, std::string("\x03\x09", 2));
  EXPECT_EQ(fight->FPlayers[0].Side, 3);
  EXPECT_EQ(fight->FTerrainChanged, 1);
  EXPECT_EQ(fight->FPlayers[0].Speed, 7) << "the cut word and long read 0";
  EXPECT_EQ(fight->FPlayers[0].MoveRadius, 0);
  EXPECT_EQ(ErrorLines(), 1u);
  EXPECT_NE(Slurp(wb_ErrorLog->FileName()).find("214"), std::string::npos);

  // A whole payload runs to its end; the next message is handled as usual.
  HandleBattleMessage(214, std::string("\x04\x10\x00\x02\x00\x00\x00\x05", 8));
  EXPECT_EQ(fight->FPlayers[0].Side, 4);
  EXPECT_EQ(fight->FPlayers[0].Speed, 16 + 2 + 7);
  EXPECT_EQ(fight->FPlayers[0].MoveRadius, 5);
  EXPECT_EQ(ErrorLines(), 1u);
  SetBattleCase(214, previous);
}

}  // namespace
