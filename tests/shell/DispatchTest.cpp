// The dispatch that the handler families register into: what a registration does,
// and the faults of the build it refuses at start-up.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/util/FileLog.h"
#include "engine/util/NotBuilt.h"
#include "net/PayloadReader.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "support/TempFolder.h"
#include "support/TestLogs.h"

namespace {

// What the test handlers saw: the handler, the code, the reader's place and the
// sub-code it had read.
struct TCall {
  std::string Handler;
  int Code;
  size_t Offset;
  int Sub;
};
std::vector<TCall> gCalls;

template <const char* Name>
void Record(TStageContext&, TPayloadReader& r) {
  gCalls.push_back({Name, r.Code(), r.Offset(), r.CurrentSubCode()});
}
constexpr char kA[] = "A", kB[] = "B", kC[] = "C";

void ReadsPastTheEnd(TStageContext&, TPayloadReader& r) { r.U32("a field the payload lacks"); }

// A stage context with nothing behind it: the handlers above never touch it.
struct TNoStage : TStageContext {
  void ConnectAndLogin(const std::string&, const std::string&) override {}
  void ResendLogin(const std::string&, const std::string&) override {}
  void ExitGame() override {}
  void QuitGame() override {}
  void ChangeStage() override {}
  bool TryAutoExit() override { return false; }
  void ShowEndBox(const std::string&) override {}
  void DropConnection() override {}
  void Tick() override {}
};

struct Dispatch : testing::Test {
  TDispatch d;
  TNoStage stage;
  std::vector<std::string> notBuilt;
  TNotBuiltSink saved;
  void SetUp() override {
    gCalls.clear();
    saved = SetNotBuiltSink([this](const std::string& what) { notBuilt.push_back(what); });
  }
  void TearDown() override { SetNotBuiltSink(saved); }
  void Send(uint8_t code, const std::string& payload) { d.Dispatch(stage, code, payload); }
};

TEST_F(Dispatch, AnUnregisteredCodeDoesNothing) {
  d.Add(4, "A", Record<kA>);
  for (int code : {0, 3, 5, 255}) Send(static_cast<uint8_t>(code), std::string("\x01\x02", 2));
  EXPECT_TRUE(gCalls.empty());
  EXPECT_TRUE(notBuilt.empty());
  EXPECT_EQ(d.HandlerName(5, "x"), nullptr);
  EXPECT_EQ(d.HandledCodes(), 1);
}

TEST_F(Dispatch, AMessageWithNoHandlerIsLoggedOnceByItsCodeAndSubCode) {
  TTempFolder folder{TTempFolder::Enter{}};
  CreateTestLogs();
  d.Add(4, "A", Record<kA>);
  d.AddSub(184, 1, "B", Record<kB>);
  for (int round = 0; round < 2; ++round) {
    Send(5, "x");
    Send(184, std::string("\x07\x09", 2));
    Send(184, "");
    Send(4, "x");
    Send(184, std::string(1, '\x01'));
  }
  Send(184, std::string(1, '\x08'));
  const std::string log = Slurp(wb_Log->FileName());
  FreeLogs();
  const auto count = [&log](const std::string& line) {
    size_t n = 0;
    for (size_t at = log.find(line); at != std::string::npos; at = log.find(line, at + 1)) ++n;
    return n;
  };
  EXPECT_EQ(count("server message 5 has no handler: dropped"), 1u);
  EXPECT_EQ(count("server message 184/7 has no handler: dropped"), 1u);
  EXPECT_EQ(count("server message 184/8 has no handler: dropped"), 1u);
  EXPECT_EQ(count("server message 184 without its sub-code: dropped"), 1u);
  EXPECT_EQ(count("server message 4 "), 0u);
  EXPECT_EQ(count("server message 184/1 "), 0u);
  EXPECT_EQ(gCalls.size(), 4u);
}

TEST_F(Dispatch, WholeCodesAndSubCodesReachTheirHandlersWithTheReaderInPlace) {
  d.Add(4, "A", Record<kA>);
  d.AddSub(184, 1, "B", Record<kB>);
  d.AddRest(184, "C", Record<kC>);
  Send(4, "xyz");
  Send(184, std::string("\x01\x09", 2));
  Send(184, std::string("\x07\x09", 2));
  Send(184, "");  // nothing to branch on: dropped
  ASSERT_EQ(gCalls.size(), 3u);
  EXPECT_EQ(gCalls[0].Handler, "A");
  EXPECT_EQ(gCalls[0].Offset, 0u);
  EXPECT_EQ(gCalls[0].Sub, -1);
  EXPECT_EQ(gCalls[1].Handler, "B");
  EXPECT_EQ(gCalls[1].Code, 184);
  EXPECT_EQ(gCalls[1].Offset, 1u);
  EXPECT_EQ(gCalls[1].Sub, 1);
  EXPECT_EQ(gCalls[2].Handler, "C");
  EXPECT_EQ(gCalls[2].Sub, 7);
  EXPECT_STREQ(d.HandlerName(184, std::string(1, '\x01')), "B");
  EXPECT_STREQ(d.HandlerName(184, std::string(1, '\x07')), "C");
  // A code known by its dispatcher's name reports that name for every sub-code.
  d.Name(184, "DispatchGameMessage");
  EXPECT_STREQ(d.HandlerName(184, std::string(1, '\x01')), "DispatchGameMessage");
  EXPECT_EQ(d.HandlerName(184, ""), nullptr);
}

TEST_F(Dispatch, PlacesNotBuiltNameThemselvesAndDropTheMessage) {
  d.NotBuilt(9, "OnShopTradeRefused", "features/trade");
  d.NotBuiltSubs(151, 1, 10, "OnShortMessageResult", "features/mall");
  d.AddSub(151, 11, "A", Record<kA>);
  Send(9, "abc");
  Send(151, std::string(1, '\x03'));
  Send(151, std::string(1, '\x0B'));
  Send(151, std::string(1, '\x33'));  // no handler, no place: ignored
  EXPECT_EQ(notBuilt, (std::vector<std::string>{"server message 9 (OnShopTradeRefused)",
                                                "server message 151/3 (OnShortMessageResult)"}));
  ASSERT_EQ(gCalls.size(), 1u);
  const std::vector<TDispatch::TNotBuiltEntry> entries = d.NotBuiltEntries();
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Area, "features/trade");
  EXPECT_EQ(entries[1].What, "server message 151/1-10 (OnShortMessageResult)");
}

TEST_F(Dispatch, AFieldThePayloadLacksLosesOnlyThatMessage) {
  d.Add(7, "ReadsPastTheEnd", ReadsPastTheEnd);
  d.Add(4, "A", Record<kA>);
  EXPECT_NO_THROW(Send(7, "ab"));
  Send(4, "");
  EXPECT_EQ(gCalls.size(), 1u);
}

TEST_F(Dispatch, ARegistrationTwiceIsRefused) {
  d.Add(4, "A", Record<kA>);
  d.AddSub(184, 1, "B", Record<kB>);
  d.AddRest(184, "C", Record<kC>);
  d.Name(184, "DispatchGameMessage");
  EXPECT_THROW(d.Add(4, "B", Record<kB>), std::logic_error);
  EXPECT_THROW(d.NotBuilt(4, "B", "hud"), std::logic_error);
  EXPECT_THROW(d.AddSub(184, 1, "C", Record<kC>), std::logic_error);
  EXPECT_THROW(d.NotBuiltSubs(184, 0, 1, "C", "hud"), std::logic_error);
  EXPECT_THROW(d.RestNotBuilt(184, "C", "hud"), std::logic_error);
  EXPECT_THROW(d.Name(184, "Other"), std::logic_error);
  // A code is either whole or branching.
  EXPECT_THROW(d.Add(184, "A", Record<kA>), std::logic_error);
  EXPECT_THROW(d.AddSub(4, 1, "B", Record<kB>), std::logic_error);
  // What was there stays.
  Send(4, "");
  Send(184, std::string(1, '\x01'));
  ASSERT_EQ(gCalls.size(), 2u);
  EXPECT_EQ(gCalls[0].Handler, "A");
  EXPECT_EQ(gCalls[1].Handler, "B");
}

TEST(ServerDispatch, EveryFamilyRegistersWithoutAClash) {
  // The client's own dispatch builds (a clash would throw here, as at start-up), and
  // every code the stage reaches has its handler or its place.
  EXPECT_NO_THROW(ServerDispatch());
  EXPECT_EQ(ServerDispatch().HandledCodes(), 231);
}

// The contest (169) and estate (188) messages: every sub-code reaches a handler (those
// the game gives no case take it and do nothing), so neither code keeps a place for
// sub-codes still to come.
TEST(ServerDispatch, TheContestAndEstateMessagesTakeEverySubCode) {
  for (const int code : {169, 188}) {
    SCOPED_TRACE(code);
    for (int sub = 0; sub < 256; ++sub)
      EXPECT_NE(ServerDispatch().EntryName(static_cast<uint8_t>(code), std::string(1, static_cast<char>(sub))), nullptr)
          << sub;
    const std::string place = "server message " + std::to_string(code) + "/";
    for (const TDispatch::TNotBuiltEntry& e : ServerDispatch().NotBuiltEntries())
      EXPECT_NE(e.What.rfind(place, 0), 0u) << e.What;
  }
}

// Places that waited for their features and are handlers now: their entries, and none
// of them left in the not-built register.
TEST(ServerDispatch, LandedPlacesAreHandlersNotPlacesNotBuilt) {
  const struct {
    uint8_t Code;
    int Sub;
    const char* Entry;
  } kLanded[] = {
      {158, -1, "OnManState158"},      {184, 173, "OnPillValue"},       {184, 176, "OnRandomWaitEnded"},
      {184, 210, "OnItemUseRefused"},  {189, 59, "OnPortableStall2"},   {189, 60, "OnPortableStall2"},
      {190, 11, "OnFeatureMessage190"}, {190, 15, "OnFeatureMessage190"}, {190, 40, "OnFeatureMessage190"},
      {184, 13, "OnBonusCheckIn"},
  };
  const std::vector<TDispatch::TNotBuiltEntry> notBuilt = ServerDispatch().NotBuiltEntries();
  for (const auto& l : kLanded) {
    const std::string payload = l.Sub < 0 ? std::string("\x01") : std::string(1, static_cast<char>(l.Sub));
    SCOPED_TRACE(std::to_string(l.Code) + "/" + std::to_string(l.Sub));
    EXPECT_STREQ(ServerDispatch().EntryName(l.Code, payload), l.Entry);
  }
  // None of these codes has sub-codes that wait for their features any more.
  for (const TDispatch::TNotBuiltEntry& e : notBuilt)
    for (const int code : {158, 184, 189, 190}) {
      const std::string place = "server message " + std::to_string(code);
      EXPECT_NE(e.What.rfind(place + " ", 0), 0u) << e.What;
      EXPECT_NE(e.What.rfind(place + "/", 0), 0u) << e.What;
    }
}

// The contest message's event battle and slot sub-codes reach their handlers, not the
// not-built register (a payload cut after the sub-code only ends the message).
TEST_F(Dispatch, TheEventBattleAndSlotSubCodesAreBuilt) {
  for (const int sub : {28, 40, 45, 48, 49, 75, 118, 119, 184, 196, 197, 207}) {
    SCOPED_TRACE(sub);
    ServerDispatch().Dispatch(stage, 169, std::string(1, static_cast<char>(sub)));
    EXPECT_TRUE(notBuilt.empty()) << notBuilt.front();
    notBuilt.clear();
  }
}

}  // namespace
