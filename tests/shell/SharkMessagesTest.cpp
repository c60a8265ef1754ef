// The sub-codes of 172 beside the map's horses: the stable's horses, a horse's jump,
// the own pet shark's record and training, the shark race and the loose values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "features/trade/SC_PlayerTradeHandle.h"
#include "shell/handlers/MountValues.h"
#include "support/HostileBytes.h"
#include "world/Role.h"
#include "world/SharkRecord.h"
#include "features/trade/TradeState.h"
#include "shell/ShellState.h"
#include "world/WorldState.h"
#include "support/ModuleSession.h"

namespace {

// Builds messages of code 172 by hand, sends them through the dispatcher and checks what they
// leave behind in the session's shark record, the mount values, the notices, the scene and the own
// role. Mount puts the sub-code in front of the body, so a test writes only the fields that follow
// it. State carries over from one message to the next within a test, and several tests depend on
// that order. The mount values are reset before and after each test.
struct SharkMessages : OthersFixture {
  // The stay whose shark record the test reads and writes.
  TModuleSession FWorldSession;
  void SetUp() override {
    OthersFixture::SetUp();
    ResetMountValues();
    OnMap(20001, "店小二");
  }
  // A race start leaves FSmallGame at 59, so it is zeroed here, before the base fixture is torn
  // down.
  void TearDown() override {
    ResetMountValues();
    wb_SceneCtrl->FSmallGame = 0;
    OthersFixture::TearDown();
  }
  void Mount(uint8_t sub, const std::string& rest = "") { Dispatch(172, U8(sub) + rest); }
  // Clears the list after copying it, so each check sees only the notices added since the previous
  // call.
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> n = Notices();
    wb_NoteForm->FMessages.clear();
    return n;
  }
  // The training is held low byte first, in bytes 27 and 28: 300 would be stored as 44 and 1.
  static uint16_t Training() {
    return static_cast<uint16_t>(SessionValue(&TWorldState::wb_FShark).Bytes[27] | SessionValue(&TWorldState::wb_FShark).Bytes[28] << 8);
  }
};

TEST_F(SharkMessages, TrainingRisesAreToldAndBothBytesKept) {
  struct TCase {
    uint8_t Sub;
    uint16_t Training;
    std::vector<std::string> Notices;
    size_t ThirdByteAt;
  };
  // The order matters, because each notice tells the difference from the value stored before: 40
  // over 0 gives 40, then 45 over 40 gives 5. Both sub-codes write the same training but put their
  // third byte in different places, 32 and 33.
  const TCase cases[] = {
      {15, 40, {"训练度上升40"}, 32},
      {19, 45, {"训练度上升5"}, 33},
      {15, 30, {}, 32},  // lower: stored without a word
      {19, 30, {}, 33},
  };
  // Changes with each case, so a byte left by an earlier case using the same sub-code cannot pass
  // for a new one.
  uint8_t mark = 1;
  for (const TCase& c : cases) {
    SCOPED_TRACE(c.Training);
    Mount(c.Sub, U16(c.Training) + U8(mark) + U8(static_cast<uint8_t>(mark + 100)));
    EXPECT_EQ(Training(), c.Training);
    EXPECT_EQ(SessionValue(&TWorldState::wb_FShark).Bytes[c.ThirdByteAt], mark);
    EXPECT_EQ(SessionValue(&TWorldState::wb_FShark).Bytes[29], mark + 100);
    EXPECT_EQ(TakeNotices(), c.Notices);
    ++mark;
  }
}

TEST_F(SharkMessages, TheRecordItsNameValuesAndClearing) {
  std::string record(74, '\0');
  record[25] = 9;
  Mount(14, record.substr(0, 73));  // cut short: nothing taken
  EXPECT_EQ(SessionValue(&TWorldState::wb_FShark).Bytes[25], 0);
  Mount(14, record);
  EXPECT_EQ(SessionValue(&TWorldState::wb_FShark).Bytes[25], 9);
  // Twenty letters are sent and sixteen kept: byte 0 holds the length, bytes 1 to 16 the text.
  Mount(20, "ABCDEFGHIJKLMNOPQRST");
  EXPECT_EQ(SessionValue(&TWorldState::wb_FShark).Bytes[0], 16);
  EXPECT_EQ(std::string(SessionValue(&TWorldState::wb_FShark).Bytes.begin() + 1, SessionValue(&TWorldState::wb_FShark).Bytes.begin() + 17),
            "ABCDEFGHIJKLMNOP");
  Mount(22, std::string{1, 2, 3, 4, 5});
  EXPECT_EQ(SessionValue(&TWorldState::wb_FShark).Bytes[24], 4);
  EXPECT_EQ(SessionValue(&TWorldState::wb_FShark).Bytes[29], 5);
  Mount(16, U8(7));
  EXPECT_EQ(SessionValue(&TWorldState::wb_FShark).Bytes[25], 7);
  Mount(18, U8(8) + std::string("\x01\x02\x03\x04\x05\x06\x07\x08", 8));
  EXPECT_EQ(SessionValue(&TWorldState::wb_FShark).Bytes[25], 8);
  EXPECT_EQ(SessionValue(&TWorldState::wb_FShark).Bytes[61], 8);
  for (uint8_t clear : {17, 21}) {
    // Dirties the record again, otherwise the second sub-code would find it already cleared and
    // prove nothing.
    SessionValue(&TWorldState::wb_FShark).Bytes[40] = 1;
    Mount(clear);
    EXPECT_EQ(SessionValue(&TWorldState::wb_FShark).Bytes, (std::array<uint8_t, 74>{})) << int(clear);
  }
}

// The list itself is read by the stable window (HorseFormsTest); here only its absence.
TEST_F(SharkMessages, AnEmptyStableIsToldInsteadOfAWindow) {
  Mount(8);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"没有马匹可领"});
}

TEST_F(SharkMessages, AHorseJumpsUnlessItStandsAtTheTarget) {
  Twb_Man* waiter = Man(20001);
  const int32_t x = waiter->GetX(), y = waiter->GetY();
  // The fields are the id, the start point, the target point and a value. The target here is the
  // waiter's own position, so a move to the start would show as x = 10.
  Mount(11, U32(20001) + U16(10) + U16(10) + U16(static_cast<uint16_t>(x)) + U16(static_cast<uint16_t>(y)) + U32(5));
  EXPECT_EQ(waiter->GetX(), x);  // already there: not moved to the start point
  Mount(11, U32(kOwn) + U16(1000) + U16(900) + U16(1100) + U16(950) + U32(77));
  EXPECT_EQ(SessionValue(&TShellState::wb_MountValues).JumpValue, 77u);
  EXPECT_EQ(Own().GetX(), 1100);
  EXPECT_EQ(Own().GetY(), 950);
}

TEST_F(SharkMessages, RaceMessagesNeedTheRaceAndTheRaceStartsIt) {
  // Must come before sub-code 28, which sets the running game to 59 and would end the case of no
  // race.
  Mount(31, "x");  // no race: dropped
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 0u);
  Mount(28, "start");
  EXPECT_EQ(wb_SceneCtrl->FSmallGame, 59u);
  EXPECT_NO_THROW(Mount(23, "menu"));  // during a race: dropped
  EXPECT_NO_THROW(Mount(36, "y"));
}

TEST_F(SharkMessages, LooseValuesAndTheTradeCoins) {
  Mount(50, U32(123456));
  EXPECT_EQ(wb_Role1->FPlayCoins, 123456u);  // the own entertainment coins
  Mount(52, U16(1) + U16(2) + U16(3));
  EXPECT_EQ(SessionValue(&TShellState::wb_MountValues).RoleValue50, 123456u);
  EXPECT_EQ(SessionValue(&TShellState::wb_MountValues).FMallRecommended, (std::array<uint16_t, 3>{1, 2, 3}));
  // A local object lent to the trade state by pointer; the pointer is taken back before the object
  // goes out of scope.
  TSC_PlayerTradeHandle trade;
  TradeState()->wb_PlayerTradeHandle = &trade;
  settings.FOptions[67] = 0;
  Mount(51, U32(kOwn) + U32(500));  // trading switched off
  EXPECT_EQ(trade.FOwnCoins, 0u);
  settings.FOptions[67] = 1;
  Mount(51, U32(kOwn) + U32(500));
  // The id picks the side: the own id fills FOwnCoins, the waiter's fills FPartnerCoins.
  Mount(51, U32(20001) + U32(700));
  TradeState()->wb_PlayerTradeHandle = nullptr;
  EXPECT_EQ(trade.FOwnCoins, 500u);
  EXPECT_EQ(trade.FPartnerCoins, 700u);
  EXPECT_EQ(trade.FOwnMoney, 0u) << "coins are not money";
}

TEST_F(SharkMessages, EverySubCodeCutAnywhereIsHarmless) {
  const std::vector<std::string> samples = {
      U8(8) + std::string(22, 1),
      U8(11) + U32(20001) + U16(1) + U16(2) + U16(3) + U16(4) + U32(5),
      U8(14) + std::string(74, 2),
      U8(15) + U16(3) + U8(1) + U8(2),
      U8(18) + U8(1) + std::string(8, 3),
      U8(20) + "name",
      U8(22) + std::string(5, 4),
      U8(28) + "r",
      U8(50) + U32(1),
      U8(51) + U32(20001) + U32(2),
      U8(52) + U16(1) + U16(2) + U16(3),
  };
  for (const std::string& s : samples)
    for (size_t n = 0; n <= s.size(); ++n) {
      EXPECT_NO_THROW(Dispatch(172, s.substr(0, n)));
      ASSERT_EQ(Ctrl().FStage, 3);
    }
  THostileBytes rng(172);
  for (int i = 0; i < 500; ++i) {
    EXPECT_NO_THROW(Dispatch(172, rng.Mutate(samples[rng.Below(samples.size())])));
    ASSERT_EQ(Ctrl().FStage, 3);
  }
}

}  // namespace
