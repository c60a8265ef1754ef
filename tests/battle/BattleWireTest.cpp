// The battle's wire helpers, its check bytes, the command frame with its send gate,
// and the battle's debug log.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "battle/BattleCommand.h"
#include "battle/BattleWire.h"
#include "battle/DZ_Fight.h"
#include "support/SenderFixture.h"
#include "support/TempFolder.h"
#include "world/Role.h"

namespace {

using sender_test::Hex;
using sender_test::ToHex;

TEST(BattleWire, ValuesPackAndReadLowByteFirstAndShortFieldsReadZero) {
  EXPECT_EQ(ToHex(IntToWire(-1)), "FF FF FF FF");
  EXPECT_EQ(ToHex(IntToWire(0x01020304)), "04 03 02 01");
  EXPECT_EQ(ToHex(WordToWire(0x1234)), "34 12");
  EXPECT_EQ(ToHex(BoolToWire(true) + BoolToWire(false)), "01 00");
  EXPECT_EQ(ReadWireU16(Hex("34")), 0);
  // Bytes after the field's own width are ignored, while a field that is too short reads as 0
  // instead of a partial value.
  EXPECT_EQ(ReadWireU16(Hex("34 12 99")), 0x1234);
  EXPECT_EQ(ReadWireI32(Hex("FF FF FF")), 0);
  EXPECT_EQ(ReadWireI32(Hex("FF FF FF FF")), -1);
  EXPECT_EQ(ReadWireI32(Hex("04 03 02 81")), static_cast<int32_t>(0x81020304u));
  EXPECT_TRUE(ReadWireFlag(Hex("01 05")));
  // Only the first byte counts, and it must be 1: any other nonzero value is not true.
  EXPECT_FALSE(ReadWireFlag(Hex("02")));
  // Unlike the number readers, the flag reader has no value for an empty field and throws.
  EXPECT_THROW(ReadWireFlag(""), std::out_of_range);
}

TEST(BattleWire, StatusBitsFollowTheTable) {
  const struct {
    // The cases with bits -1 set every bit and still expect false, so those statuses have no bit
    // in the table. The others need their own bit: status 1 looks at 16, so 15, with all lower
    // bits set, does not count.
    int32_t status, bits;
    bool set;
  } cases[] = {
      {15, -1, false}, {0, -1, false},  {17, -1, false}, {20, -1, false}, {28, -1, false}, {-1, -1, false},
      {5, 1, true},    {21, 1, true},   {9, 2, true},    {9, 1, false},   {14, 32768, true}, {16, 16384, true},
      {27, 64, true},  {1, 15, false},  {1, 16, true},   {3, 512, true},
  };
  for (const auto& c : cases) EXPECT_EQ(HasStatusBit(c.status, c.bits), c.set) << c.status << " " << c.bits;
}

struct BattleCommands : sender_test::MsgSender {
  std::unique_ptr<TDZ_Fight> fight = std::make_unique<TDZ_Fight>();
  Twb_Role role;
  void SetUp() override {
    // The base creates the sender, so it must run before its pointer is published. TearDown goes
    // the other way and clears the globals before the base takes the sender down.
    sender_test::MsgSender::SetUp();
    wb_MsgSender = s.get();
    wb_Role1 = &role;
    wb_DZ_Fight = fight.get();
  }
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    wb_Role1 = nullptr;
    wb_MsgSender = nullptr;
    sender_test::MsgSender::TearDown();
  }
};

TEST_F(BattleCommands, CheckBytesComeFromTheKeyScheduleAndNothingBeforeItsSeed) {
  keys.M = 0;  // no seed yet
  EXPECT_EQ(GetCheckByte(1), 0);
  // Without a seed there is no value at all, which differs from the byte 0 returned further down
  // for an index outside the functions.
  EXPECT_FALSE(BattleCheckByte(5).has_value());
  EXPECT_FALSE(BattleCheckByte(5, true).has_value());
  keys.M = 3;  // the fake's check function k gives 0x60 + k
  EXPECT_EQ(GetCheckByte(0), 0);
  EXPECT_EQ(GetCheckByte(13), 0);
  EXPECT_EQ(GetCheckByte(3), 0x63);
  EXPECT_EQ(BattleCheckByte(4), 0x62);         // 4 mod 3 = 1: function 2
  EXPECT_EQ(BattleCheckByte(3), 0x61);         // function 1
  EXPECT_EQ(BattleCheckByte(-4), 0);           // signed remainder -1: index 0
  EXPECT_EQ(BattleCheckByte(-4, true), 0x61);  // 4294967292 mod 3 = 0
}

TEST_F(BattleCommands, TheFrameSendsNothingOutsideABattleOrForCodesWithoutABody) {
  wb_DZ_Fight = nullptr;
  SendBattleAction(211, 0, 0);
  wb_DZ_Fight = fight.get();
  // A fight is present here, so these codes send nothing because of the code itself, not because
  // the battle is missing.
  for (int code : {0, 209, 213, 221, 224, 225, 239, 240, 244, 247, 248, 250, 255})
    SendBattleAction(static_cast<uint8_t>(code), 4, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_FALSE(IsBodilessBattleCode(249));
  EXPECT_TRUE(IsBodilessBattleCode(244));
}

TEST_F(BattleCommands, TheGateHoldsTheOwnCommandsUntilReleasedAndSpendsTheRelease) {
  Human& own = fight->FPlayers[0];
  const struct {
    uint8_t flag, released;
    bool sent;
  } cases[] = {{0, 0, true}, {0, 1, true}, {1, 0, false}, {1, 1, true}};
  // Only a set flag without a release holds the command back. The release is spent in all four
  // cases, even when the flag is clear and the command would have gone out anyway.
  for (const auto& c : cases) {
    role.FBattleEntryMark1 = c.flag;
    own.Released = c.released;
    SendThroughGate(*fight, 249, std::string());
    EXPECT_EQ(SentHex().size(), c.sent ? 1u : 0u) << int(c.flag) << int(c.released);
    EXPECT_EQ(own.Released, 0);
  }
  // Battle kind 11 never holds.
  role.FBattleEntryMark1 = 1;
  fight->FBattleKind = 11;
  // The release is already spent and the flag is set, so any other kind would hold this command;
  // 215 goes out as D7.
  SendThroughGate(*fight, 215, Hex("01 02"));
  EXPECT_EQ(SentHex(), std::vector<std::string>{"D7 01 02"});
  fight->FBattleKind = 0;

  // The gated commands restore the held speed first, whether or not they go out.
  const struct {
    uint8_t code, mode, flag;
    int32_t speed, expected;
  } speeds[] = {{211, 0, 1, 1, 40}, {249, 3, 1, 1, 40}, {211, 0, 1, 2, 2}, {211, 0, 0, 1, 1}, {212, 0, 1, 1, 1},
                {215, 1, 1, 1, 1}};
  // The saved speed of 40 comes back only when the command is gated, the flag is set and the speed
  // is exactly 1. Code 211 with speed 2 therefore keeps 2, and 215 in mode 1 keeps 1 and leaves
  // the release unspent.
  for (const auto& c : speeds) {
    role.FBattleEntryMark1 = c.flag;
    own.Speed = c.speed;
    own.SavedSpeed = 40;
    own.Released = 1;
    SendBattleAction(c.code, c.mode, 0);
    EXPECT_EQ(own.Speed, c.expected) << int(c.code) << "/" << int(c.mode);
    EXPECT_EQ(own.Released, IsGatedBattleCommand(c.code, c.mode) ? 0 : 1) << int(c.code);
  }
}

TEST_F(BattleCommands, LeavingABattleWithTheTokenAndTheWordAtTenThousandTellsTheServer) {
  wb_DZ_Fight = nullptr;
  const struct {
    uint16_t word, worn;
    bool told;
  } cases[] = {{10'000, 58494, true}, {65'000, 58494, true}, {9'999, 58494, false}, {10'000, 58495, false}};
  // 65000 would be negative as a signed 16-bit number, so this case also holds the comparison to
  // unsigned values.
  for (const auto& c : cases) {
    role.FBattleExitWord = c.word;
    role.FEquip[0].Item = c.worn;
    // The whole list is compared, so neither creating nor destroying the fight may send anything
    // besides the one message.
    TDZ_Fight::Destroy(TDZ_Fight::Create(1, true), true);
    EXPECT_EQ(SentHex(), c.told ? std::vector<std::string>{"31 0F"} : std::vector<std::string>{}) << c.word << " " << c.worn;
  }
}

TEST(BattleDebugLog, AppendsOneLinePerCallToTheLogInTheWorkingFolder) {
  TTempFolder dir{TTempFolder::Enter{}};
  ASSERT_FALSE(dir.Exists("ab198.txt"));
  WriteBattleDebugLog("npc 40116 joins");
  WriteBattleDebugLog("life 120");
  const std::string log = dir.Get("ab198.txt");
  // Position 0 makes this a prefix check. The space after the message belongs to it, and what
  // follows on the line is left open.
  ASSERT_EQ(log.rfind("npc 40116 joins ", 0), 0u) << log;
  EXPECT_NE(log.find("\r\nlife 120 "), std::string::npos) << log;
  // Two newlines for two calls: the last line is ended as well, so a later call starts on a fresh
  // one.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
}

}  // namespace
