// Running a map object's events in the game stage: the condition tests, the server's
// confirmation ('k', 24 05 xx, message 125), the one-by-one reports while a battle's
// outcome is awaited, the random encounters and the NPCs the server adds (185/41).
#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "OthersFixture.h"
#include "fixtures/EventTableWriter.h"
#include "net/KeySchedule.h"
#include "scene/Fep_Check.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

namespace {

using namespace fixtures;

const std::string kWaitBegins("\x24\x05\x02", 3);
const std::string kWaitEnds("\x24\x05\x01", 3);

struct EventTrigger : OthersFixture {
  static constexpr int32_t kNpcSlot = 5;
  static constexpr int32_t kAreaSlot = 6;

  void SetUp() override {
    OthersFixture::SetUp();
    // Conditions: 0 kind 1 without entries (holds), 1 kind 11 without entries (fails).
    // Events: 0 asks the server (condition 0) for notice 70 and the fight check value
    // of effect 3; 1 runs notice 71 at once; 2 fails its condition; 3 is off; 4 asks
    // the server for a battle.
    wb_EventPack->ReadMapEvents(BuildEventData(
        {{"ask", 1, {0}, {0, 3}}, {"plain", 1, {}, {1}}, {"fails", 1, {1, 1}, {0}}, {"off", 0, {}, {1}},
         {"battle", 1, {0}, {2}}},
        {TaggedCondition(1, 0, {}), TaggedCondition(11, 0, {})},
        {OneValueEffect(14, 70), OneValueEffect(14, 71), BattleEffect(0, -1, -1, 0, 0, {{40001, "wolf", 1, 1}}, 0, 0),
         OneValueEffect(11, 9)}));
    Place(kNpcSlot, TFep_Object::kNpc, {0, 1});
    Scene().ClearEffects();
    Pack().FRoll = [this](int n) {
      Rolls.push_back(n);
      if (Script.empty()) return 0;
      const int r = Script.front();
      Script.pop_front();
      return r;
    };
    FSavedKeys = wb_KeySchedule;
    BuildSessionKeySchedule(std::string("\x01\x02\x03\x04", 4));
    Sent();
  }
  void TearDown() override {
    wb_KeySchedule = FSavedKeys;
    OthersFixture::TearDown();
  }
  TFep_Object& Place(int32_t Slot, uint8_t Type, std::vector<int32_t> Events) {
    TFep_Object& o = Pack().FObjArray.Slot(Slot);
    o.Number = 100 + Slot;
    o.Slot = Slot;
    o.Type = Type;
    o.Events = std::move(Events);
    return o;
  }
  std::vector<int32_t> QueuedTexts() const {
    std::vector<int32_t> texts;
    for (const auto& e : wb_SceneCtrl->FEffects) texts.push_back(e->FP1);
    return texts;
  }
  Twb_KeySchedule FSavedKeys;
  Twb_SceneCtrl& Scene() { return *wb_SceneCtrl; }
  TFep_EventPack& Pack() { return *wb_EventPack; }
  Twb_Role& Role() { return *wb_Role1; }
  std::deque<int> Script;  // the rolls to give, then 0
  std::vector<int> Rolls;  // the ranges asked for
};

TEST_F(EventTrigger, ConditionsTestTheOwnCharacter) {
  struct TCase {
    const char* Name;
    TFep_Condition Condition;
    std::function<void()> Arrange;
    bool Holds;
  };
  const auto kind = [](uint8_t k) {
    TFep_Condition c;
    c.Kind = k;
    return c;
  };
  TFep_Condition emptySlot3 = kind(5);
  emptySlot3.Equipment[3] = 1;  // the fourth value stands for slot 3
  TFep_Condition spring = kind(6);
  spring.Calendar[1] = 3;  // months 3..5 counted from 1
  spring.Calendar[6] = 5;
  const auto stateWord = [&](int32_t p4, int32_t p6) {
    TFep_Condition c = kind(21);
    c.P4 = p4;
    c.P6 = p6;
    return c;
  };
  TFep_Condition special7 = kind(31);
  special7.P2 = 7;
  TFep_Condition lowRank = kind(32);
  lowRank.P2 = 1;
  lowRank.P3 = 0;  // the sect passes any id
  lowRank.P5 = 3;
  lowRank.P6 = 5;  // rank 5: the sect table knows only ranks 1..4
  const auto month = [](uint8_t m) { return [m] { wb_SceneState->FMonth = m; }; };
  const TCase cases[] = {
      {"kind 1 without entries", kind(1), [] {}, true},
      {"kind 11 without entries", kind(11), [] {}, false},
      {"slot 3 empty asked, empty", emptySlot3, [this] { Role().FEquip[2].Item = 0; }, true},
      {"slot 3 empty asked, full", emptySlot3, [this] { Role().FEquip[2].Item = 27068; }, false},
      {"month 1 (from 0)", spring, month(1), false},
      {"month 2", spring, month(2), true},
      {"month 3", spring, month(3), true},
      {"month 4", spring, month(4), true},
      {"month 5", spring, month(5), false},
      {"state word 0", stateWord(0, 0), [] {}, false},
      {"state word 21", stateWord(21, 0), [] {}, false},
      {"state word 3 set, asked set", stateWord(3, 1), [this] { Role().FStateWords[3] = 1; }, true},
      {"state word 3 set, asked clear", stateWord(3, 0), [this] { Role().FStateWords[3] = 1; }, false},
      {"special 7", special7, [] {}, true},
      {"sect rank 5", lowRank, [this] { Role().SetSectId(12); }, false},
      {"kind 7 is the server's", kind(7), [] {}, true},
  };
  for (const TCase& c : cases) {
    c.Arrange();
    EXPECT_EQ(TFep_Check::Evaluate(c.Condition), c.Holds) << c.Name;
  }
}

TEST_F(EventTrigger, TheFirstFailingConditionEndsTheWalk) {
  Pack().FNeedsServer = false;
  EXPECT_TRUE(Pack().EvaluateConditions(Pack().FEvents[1]));
  EXPECT_FALSE(Pack().FNeedsServer);  // no conditions: no server
  EXPECT_TRUE(Pack().FConditionIds.empty());
  EXPECT_FALSE(Pack().EvaluateConditions(Pack().FEvents[2]));
  EXPECT_TRUE(Pack().FNeedsServer);
  EXPECT_EQ(Pack().FConditionIds, std::vector<int32_t>{1});  // the second failure is not listed
  EXPECT_EQ(Pack().FConditionSum, 1);
}

TEST_F(EventTrigger, AnEventWithConditionsAsksTheServerAndWaits) {
  EXPECT_TRUE(Pack().Happen(nullptr, kNpcSlot));
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0], kWaitBegins);
  // 'k': code, byte sum, map, serial, then the event position, a check byte, the sum
  // (sign byte and i32), the condition count and ids, the effect ids.
  const std::string& k = sent[1];
  ASSERT_EQ(k.size(), 26u);
  EXPECT_EQ(k[0], '\x6B');
  EXPECT_EQ(k.substr(5, 2), U16(1000));  // the map
  EXPECT_EQ(k.substr(11, 2), U16(0));    // event 0
  // Check values: notice 70 gives -70, the chained event 9 gives -9; condition 0 adds 0.
  EXPECT_EQ(k.substr(15, 4), U32(static_cast<uint32_t>(-79)));
  EXPECT_EQ(k.substr(19), U8(1) + U16(0) + U16(0) + U16(3));
  EXPECT_EQ(Pack().FWaitingResult, 1);
  EXPECT_EQ(Pack().FBusy, 1);
  EXPECT_TRUE(QueuedTexts().empty());

  // Waiting: nothing runs and nothing is sent.
  EXPECT_FALSE(Pack().Happen(nullptr, kNpcSlot));
  EXPECT_TRUE(Sent().empty());

  // An empty answer ends the wait once; the object's next event runs.
  Dispatch(125, U32(0));
  EXPECT_EQ(Sent(), std::vector<std::string>{kWaitEnds});
  EXPECT_EQ(Pack().FWaitingResult, 0);
  EXPECT_EQ(Pack().FBusy, 0);
  EXPECT_EQ(QueuedTexts(), std::vector<int32_t>{71});
}

TEST_F(EventTrigger, TheServersApprovalQueuesItsEffects) {
  ASSERT_TRUE(Pack().Happen(nullptr, kNpcSlot));
  Sent();
  // An id past the map's effects counts as none.
  Dispatch(125, U32(0) + U16(0) + U16(4000));
  EXPECT_EQ(Pack().FEffectIds, (std::vector<int32_t>{0, -1}));
  EXPECT_EQ(QueuedTexts(), std::vector<int32_t>{70});
  EXPECT_EQ(Sent(), std::vector<std::string>{kWaitEnds});
  // A position above 65535 only ends the wait.
  Pack().FWaitingResult = Pack().FBusy = 1;
  Dispatch(125, U32(70000));
  EXPECT_EQ(Pack().FWaitingResult, 0);
  EXPECT_EQ(Pack().FBusy, 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(EventTrigger, AnswersOfTheMapLeftOnlyEndTheWait) {
  ASSERT_TRUE(Pack().Happen(nullptr, kNpcSlot));
  Sent();
  Pack().LoadMapObjects(1000);
  Dispatch(125, U32(0) + U16(0));
  EXPECT_EQ(Pack().FWaitingResult, 0);
  EXPECT_TRUE(QueuedTexts().empty());
  EXPECT_EQ(Sent(), std::vector<std::string>{kWaitEnds});
}

TEST_F(EventTrigger, TheWaysAnEventsEffectsTake) {
  // While a battle's outcome is awaited each effect is reported on its own.
  Pack().FBattleWait = 1;
  EXPECT_TRUE(Pack().Happen1(1, nullptr));
  std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0][0], '\x6F');
  EXPECT_EQ(sent[0].substr(11, 2), U16(1));       // event 1
  EXPECT_EQ(sent[0].substr(14, 2), U16(1));       // its effect 1
  Pack().FBattleWait = 0;

  // Low memory before a battle abandons the confirmation: the wait ends at once.
  {
    TModuleSession lowMemory;
    const TEventAnswer<TBattleMemoryLowAsked> low(lowMemory.Modules, [](TBattleMemoryLowAsked& e) { e.Low = true; });
    EXPECT_FALSE(Pack().Happen1(4, nullptr));
  }
  EXPECT_EQ(Sent(), (std::vector<std::string>{kWaitBegins, kWaitEnds}));
  EXPECT_EQ(Pack().FWaitingResult, 0);
  EXPECT_EQ(Pack().FBusy, 0);

  // An event that is off does not run from an object, but runs when chained.
  Pack().FNeedsServer = false;
  EXPECT_FALSE(Pack().Happen1(3, nullptr));
  EXPECT_TRUE(Pack().StartEvent(3, nullptr));
  EXPECT_EQ(QueuedTexts(), std::vector<int32_t>{71});
}

TEST_F(EventTrigger, AFullBagRefusesNpcsOutsideTheArenaMaps) {
  Role().Bag(1).Count = 286;
  Role().Bag(5).Count = 100;
  EXPECT_FALSE(Pack().Happen(nullptr, kNpcSlot));
  EXPECT_FALSE(Pack().Happen(nullptr, kNpcSlot));
  EXPECT_EQ(Notices(), std::vector<std::string>{"身上物品已满"});  // once
  EXPECT_TRUE(Sent().empty());
  wb_SceneState->FMapNo = 17050;
  EXPECT_TRUE(Pack().Happen(nullptr, kNpcSlot));
  EXPECT_EQ(Sent().size(), 2u);
}

TEST_F(EventTrigger, EncounterAreasRollAfterEnoughWalking) {
  Place(kAreaSlot, TFep_Object::kEncounterArea, {1});
  struct TCase {
    const char* Name;
    uint8_t Recheck;
    float Distance;
    uint8_t Rate;
    std::deque<int> Script;
    bool Runs;
    uint8_t RecheckAfter;
    float DistanceAfter;
  };
  const TCase cases[] = {
      {"799 walked", 0, 799, 100, {}, false, 0, 799},
      {"800 walked, rolls pass", 0, 800, 100, {0, 50}, true, 0, 0},
      {"800 walked, item threshold refuses", 0, 800, 100, {0, 49}, false, 1, 0},
      {"rate 0 passes a roll of 0", 0, 800, 0, {0, 99}, true, 0, 0},
      {"rate 0 refuses a roll of 1", 0, 800, 0, {1}, false, 1, 0},
      {"after a failure 50 suffices", 1, 50, 100, {0, 50}, true, 1, 0},
      {"after a failure 49 does not", 1, 49, 100, {}, false, 1, 49},
  };
  for (const TCase& c : cases) {
    Scene().ClearEffects();
    Role().FEncounterRecheck = c.Recheck;
    Role().FEncounterDistance = c.Distance;
    Pack().FObjArray.Slot(kAreaSlot).Rate = c.Rate;
    Script = c.Script;
    Rolls.clear();
    EXPECT_EQ(Pack().Happen(nullptr, kAreaSlot), c.Runs) << c.Name;
    EXPECT_EQ(Role().FEncounterRecheck, c.RecheckAfter) << c.Name;
    EXPECT_EQ(Role().FEncounterDistance, c.DistanceAfter) << c.Name;
    EXPECT_EQ(QueuedTexts(), c.Runs ? std::vector<int32_t>{71} : std::vector<int32_t>{}) << c.Name;
  }
}

TEST_F(EventTrigger, EncounterItemsLowerTheRefusals) {
  const std::pair<int64_t, int32_t> cases[] = {{0, 50},    {1, 40},    {1000, 40}, {1001, 30}, {2001, 20},
                                               {4000, 10}, {4500, 0},  {6000, 0}};
  for (const auto& [value, threshold] : cases) EXPECT_EQ(TFep_EventPack::EncounterThreshold(value), threshold) << value;
}

TEST_F(EventTrigger, TheServerPlacesNpcsWithEvents) {
  const auto npc = [](uint16_t number, const std::string& name, std::vector<uint16_t> events) {
    std::string p = U8(41) + U8(0) + U16(0) + U16(number) + U16(30) + U16(20) + U8(2) + U16(999) +
                    U8(static_cast<uint8_t>(name.size())) + name + U8(static_cast<uint8_t>(events.size()));
    for (uint16_t e : events) p += U16(e);
    return p;
  };
  const int32_t npcsBefore = wb_NPCManager->FCount;
  Dispatch(185, npc(41001, "Ferryman", {}));
  const TFep_Object* placed = Pack().Object(0);  // the lowest free slot
  ASSERT_NE(placed, nullptr);
  EXPECT_EQ(placed->Number, 41001);
  EXPECT_EQ(placed->Type, TFep_Object::kNpc);
  EXPECT_EQ(placed->Slot, 0);
  EXPECT_EQ(wb_NPCManager->FCount, npcsBefore + 1);
  ASSERT_NE(wb_NPCManager->FindByKey(0), nullptr);
  EXPECT_FALSE(Pack().Happen(nullptr, 0));  // no events: nothing runs
  EXPECT_TRUE(Sent().empty());

  Dispatch(185, npc(41002, "Guide", {1, 2000}));
  ASSERT_NE(Pack().Object(1), nullptr);
  EXPECT_EQ(Pack().Object(1)->Events, (std::vector<int32_t>{1, -1}));  // 2000 is past the table
  EXPECT_TRUE(Pack().Happen(nullptr, 1));
  EXPECT_EQ(QueuedTexts(), std::vector<int32_t>{71});

  // 42 to 44 change nothing.
  Dispatch(185, U8(42) + U8(0) + U16(0) + U16(41003));
  EXPECT_EQ(Pack().Object(2), nullptr);

  // Past the 801 NPC records the object is kept without a record or a figure.
  for (int32_t s = 0; s < 801; ++s) Place(s, TFep_Object::kEventArea, {});
  const size_t records = Pack().FNpcRecords.size();
  const int32_t npcs = wb_NPCManager->FCount;
  Dispatch(185, npc(41004, "Late", {1}));
  ASSERT_NE(Pack().Object(801), nullptr);
  EXPECT_EQ(Pack().Object(801)->Number, 41004);
  EXPECT_EQ(Pack().FNpcRecords.size(), records);
  EXPECT_EQ(wb_NPCManager->FCount, npcs);
}

}  // namespace
