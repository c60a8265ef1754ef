/*
 * Drives the timed-effect manager on a hand-moved clock and checks slot use, the once-a-second
 * countdown, table lookups, use conditions and state flags. The fixture owns the clock, the
 * manager and the table and publishes them through globals, so engine code called from a test
 * reaches these objects. Play time and role flags are read through one installed link, and notices
 * come back through a sink that fills a list. A typical test adds effects, moves the clock, calls
 * Tick and reads what remains by id.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/effects/EffectManager.h"
#include "engine/tables/EffectTBManager.h"
#include "engine/util/GameNotice.h"
#include "platform/Clock.h"

namespace {

class TimedEffectTest : public ::testing::Test {
 protected:
  TManualClock clock;
  TEffectManager manager;
  TEffectTBManager table;
  // The game as the effects see it: its notices, play time and the role's flags.
  std::vector<std::pair<std::string, int>> notices;
  bool inGame = true;
  int64_t playTime = 0;
  int32_t flags = 0;
  bool hasRole = true;

  void SetUp() override {
    SetClock(&clock);
    wb_EffectManager = &manager;
    wb_EffectTB = &table;
    SetNoticeSink(TNoticeSink{[this](const std::string& text, int colour) {
                                if (inGame) notices.emplace_back(text, colour);
                              },
                              {}});
    SetEffectGameLink(TEffectGameLink{[this] { return playTime; },
                                      [this]() -> int32_t* { return hasRole ? &flags : nullptr; }});
  }
  // The globals and callbacks point into this fixture, which is destroyed after its test, so they
  // are withdrawn here in the reverse order of SetUp.
  void TearDown() override {
    SetEffectGameLink({});
    SetNoticeSink({});
    wb_EffectTB = nullptr;
    wb_EffectManager = nullptr;
    SetClock(nullptr);
  }
  int32_t Add(int32_t id, int64_t ms = 60000) { return manager.Add(id, 0, ms, 0, 0, 0, 0, 0, nullptr); }
  // Parses the table again after adding the record, so that its condition text takes effect. The
  // result refers into table.Records, where a later push_back may move the elements; a test that
  // needs several records at once keeps copies.
  EffectRecord& Define(int32_t id, int32_t kind, const std::string& conditions = "") {
    EffectRecord r{};
    r.EffectId = id;
    r.Kind = kind;
    SetShortStr(r.Text1, conditions);
    table.Records.push_back(r);
    table.ParseParams();
    return table.Records.back();
  }
  int64_t Remaining(int32_t id) { return manager.FindById(id)->GetState().Remaining; }
};

// Slots count from 1, and a result of 0 means nothing was added. Removing 6 frees slot 2, which 8
// then takes, so the count stays 3; adding 5 again overwrites slot 1 instead of taking a fourth.
TEST_F(TimedEffectTest, SlotsAreReusedAndReplaced) {
  EXPECT_EQ(Add(0), 0);
  EXPECT_EQ(Add(5), 1);
  EXPECT_EQ(Add(6), 2);
  EXPECT_EQ(Add(7), 3);
  EXPECT_TRUE(manager.Remove(6));
  EXPECT_FALSE(manager.Remove(6));
  EXPECT_FALSE(manager.Remove(0));
  EXPECT_EQ(Add(8), 2);
  EXPECT_EQ(manager.SlotCount(), 3);
  EXPECT_EQ(Add(5, 1234), 1);
  EXPECT_EQ(Remaining(5), 1234);
  EXPECT_EQ(manager.SlotAt(2)->GetId(), 8);
  EXPECT_EQ(manager.SlotAt(0), nullptr);
  EXPECT_EQ(manager.SlotAt(51), nullptr);
  manager.ResetAll();
  EXPECT_EQ(manager.SlotCount(), 0);
  EXPECT_EQ(manager.FindById(5), nullptr);
}

TEST_F(TimedEffectTest, FiftySlotsThenNewEffectsAreDropped) {
  for (int id = 1; id <= 50; ++id) ASSERT_EQ(Add(id), id);
  EXPECT_EQ(Add(51), 0);
  EXPECT_EQ(manager.FindById(51), nullptr);
  EXPECT_EQ(Add(50, 5), 50);  // a known effect still refreshes in place
}

// Each countdown takes 1000 off: effect 1 goes 2500, 1500, 500 and is removed when the next one
// carries it below zero. Removing effect 2 first leaves a gap at slot 2 that the countdown has to
// pass to reach effect 3.
TEST_F(TimedEffectTest, CountdownOncePerSecondAndRemovalAtZero) {
  Add(1, 2500);
  Add(2, 10000);
  Add(3, 10000);
  manager.Remove(2);
  manager.Tick();  // the first countdown comes at once
  EXPECT_EQ(Remaining(1), 1500);
  EXPECT_EQ(Remaining(3), 9000);
  clock.Advance(999);
  manager.Tick();
  EXPECT_EQ(Remaining(1), 1500);
  clock.Advance(1);
  manager.Tick();
  EXPECT_EQ(Remaining(1), 500);
  clock.Advance(3000);  // however long the pause, one second comes off
  manager.Tick();
  EXPECT_EQ(manager.FindById(1), nullptr);
  EXPECT_EQ(Remaining(3), 7000);
  // A freed slot inside the used range still yields an object, with id 0; only an index outside
  // the slots yields null.
  EXPECT_EQ(manager.SlotAt(2)->GetId(), 0);
}

TEST_F(TimedEffectTest, ClockSetBackWaitsUntilItPassesTheLastCountdown) {
  TManualClock later(46000.5 + 1.0);  // one day ahead
  SetClock(&later);
  Add(1, 100000);
  manager.Tick();
  EXPECT_EQ(Remaining(1), 99000);
  SetClock(&clock);  // a day back
  clock.Advance(5000);
  manager.Tick();
  EXPECT_EQ(Remaining(1), 99000);
  SetClock(&later);
  // This is 1000 ms past the last countdown, which was taken on this clock, so the next second
  // comes off.
  later.Advance(1000);
  manager.Tick();
  EXPECT_EQ(Remaining(1), 98000);
}

TEST_F(TimedEffectTest, DefinitionsAndKinds) {
  Define(10, 12);
  Define(11, 14);
  Add(99);  // no table record
  Add(10);
  Add(11);
  // The unary plus makes an int copy, so the macro's reference parameter does not bind to the
  // record's field itself.
  EXPECT_EQ(+manager.FindById(10)->GetDefinition()->Kind, 12);
  EXPECT_EQ(manager.FindById(99)->GetDefinition(), nullptr);
  EXPECT_EQ(manager.FindByKind(14)->GetId(), 11);
  EXPECT_EQ(manager.FindByKind(13), nullptr);
  // Effect 99 is active without a definition, yet it does not count as kind 0.
  EXPECT_EQ(manager.FindByKind(0), nullptr);
  EXPECT_EQ(manager.FindById(0), nullptr);
}

TEST_F(TimedEffectTest, OnlineTimeConditions) {
  const EffectRecord atLeast3 = Define(1, 0, "CheckPlayTime:3;");
  const EffectRecord atMost2 = Define(2, 0, "CheckPlayTimeLowTo:2;");
  const EffectRecord unknown = Define(3, 0, "Whatever:1;");
  const EffectRecord other = Define(4, 0, "AddMaxLife:1;CheckPlayTime:0;");
  // 143 fails and 144 passes for 3 hours, so an hour is 48 units of play time. The upper limit
  // includes its own value: 2 * 48 = 96 still passes below, while 144 is refused.
  playTime = 143;
  EXPECT_FALSE(manager.CheckConditions(&atLeast3));
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].first, "上线时间不足，需要3小时");
  EXPECT_EQ(notices[0].second, 0);
  playTime = 144;
  EXPECT_TRUE(manager.CheckConditions(&atLeast3));
  EXPECT_TRUE(manager.CheckConditions(&atMost2) == false);
  EXPECT_EQ(notices.back().first, "上线时间高于2小时,不可使用");
  playTime = 96;
  EXPECT_TRUE(manager.CheckConditions(&atMost2));
  const size_t shown = notices.size();
  EXPECT_FALSE(manager.CheckConditions(&unknown));
  EXPECT_EQ(notices.size(), shown);  // refused without a notice
  EXPECT_TRUE(manager.CheckConditions(&other));
  EXPECT_TRUE(manager.CheckConditions(nullptr));
  // Without a positive number of hours, messages 27 and 28 use a text that names no limit. Code 5
  // adds no notice, so the last two entries belong to the first two calls.
  TEffectManager::ShowConditionMessage(27, 0);
  TEffectManager::ShowConditionMessage(28, -1);
  TEffectManager::ShowConditionMessage(5, 3);
  EXPECT_EQ(notices[notices.size() - 2].first, "上线时间不足");
  EXPECT_EQ(notices.back().first, "上线时间过高");
  inGame = false;  // outside the game stage the notice goes nowhere
  playTime = 0;
  EXPECT_FALSE(manager.CheckConditions(&atLeast3));
}

TEST_F(TimedEffectTest, StateFlags) {
  TEffectManager::SetStateFlags(0, 0x7);
  EXPECT_EQ(flags, 0);
  TEffectManager::SetStateFlags(3, 0x2);
  EXPECT_EQ(flags, 2);
  // Bit numbers wrap at 32: 33 reads bit 1, which the value 2 has set.
  EXPECT_TRUE(TEffectManager::HasStateFlag(1, 33));
  EXPECT_TRUE(TEffectManager::HasStateFlag(1, 1));
  EXPECT_FALSE(TEffectManager::HasStateFlag(1, 0));
  EXPECT_FALSE(TEffectManager::HasStateFlag(2, 1));
  TEffectManager::SetStateFlags(1, static_cast<int32_t>(0x80000000u));
  EXPECT_TRUE(TEffectManager::HasStateFlag(1, 31));
  // The link now returns null for the flags, and the query answers false instead of reading them.
  hasRole = false;
  EXPECT_FALSE(TEffectManager::HasStateFlag(1, 31));
}

TEST_F(TimedEffectTest, ProbeAndStateCopy) {
  Define(20, 3);
  // The fourth and fifth arguments land crosswise: 2 goes to Extra2 and 1 to Extra1.
  wb_EffectProbe->Fill(20, 4, 500, 2, 1, 7, 8, 9, nullptr);
  EXPECT_EQ(wb_EffectProbe->GetSlotNo(), 0);
  EXPECT_TRUE(wb_EffectProbe->IsActive());
  ASSERT_NE(wb_EffectProbe->GetDefinition(), nullptr);
  const EffectState s = wb_EffectProbe->GetState();
  EXPECT_EQ(+s.EffectId, 20);
  EXPECT_EQ(+s.Mode, 4);
  EXPECT_EQ(+s.Extra1, 1);
  EXPECT_EQ(+s.Extra2, 2);
  EXPECT_EQ(+s.Value3, 9);
  wb_EffectProbe->Countdown(1000);  // the probe belongs to no manager: nothing else happens
  EXPECT_EQ(wb_EffectProbe->GetState().Remaining, -500);
  wb_EffectProbe->Reset();
  EXPECT_FALSE(wb_EffectProbe->IsActive());
  EXPECT_EQ(wb_EffectProbe->GetId(), 0);
}

}  // namespace
