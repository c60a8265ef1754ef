// The fight starts: the event fight's ground, the object fight's request and its
// refusals, the battle limits, and the battle set-up of the fight-start message with
// and without an event, with the unit file read within its size.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/Folders.h"
#include "engine/util/FrameClock.h"
#include "features/ships/Ozm_BoatManager.h"
#include "fixtures/EventObjectWriter.h"
#include "fixtures/EventTableWriter.h"
#include "fixtures/MrgWriter.h"
#include "net/Commute.h"
#include "support/OwnSender.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "scene/Fep_KBuildingNPC.h"
#include "scene/Fep_KDraw.h"
#include "support/FeatureLinks.h"
#include "support/ModuleSession.h"
#include "support/SentBytes.h"
#include "support/FakeKeys.h"
#include "support/SenderWorld.h"
#include "support/TempFolder.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"

void RegisterShips(TGameModule& m);

namespace {

using namespace fixtures;

// The fields of an attack request.
struct TAttack {
  uint32_t Target = 0;
  uint8_t StartFlag = 0, SecondFlag = 0, TargetKind = 0, GroundKind = 0, StartValue = 0, AttackMode = 0;
  uint32_t GroundId = 0;
  uint16_t Event = 0, Item = 0;
};

class FightStart : public ::testing::Test {
 protected:
  void SetUp() override {
    World.InstallWorld(Commute);
    wb_NowTime = 1'000'000;
    SavedFolder = wb_DataFolder;
    wb_DataFolder = Tmp.Client();
    Scene = std::make_unique<Twb_SceneCtrl>();
    wb_SceneCtrl = Scene.get();
    Scene->CreateWorld(70'001);
    Sender.SetCheckKeys(&Keys);
    Sender.SetSerialStep(1);
    wb_MsgSender = Sender.get();
    SavedDZ = wb_DZ;
    wb_DZ = &DZ;
    SavedFight = wb_DZ_Fight;
    wb_DZ_Fight = &Fight;
    // Effect 0: a fight where the player stands; 1: the same with the second flag;
    // 2..4: on battle maps 7001..7003; 5: five NPCs of one each on map 5601 with
    // follow-ups 1 and 2; 6: a notice.
    const std::vector<TCombatantSpec> five = {
        {46099, "甲", 1, 1}, {2, "乙", 1, 1}, {3, "丙", 2, 1}, {4, "丁", 1, 1}, {5, "戊", 1, 1}};
    Effects = {BattleEffect(0, -1, -1, 0, 0, {}, 0, 0),
               BattleEffect(0, -1, -1, 0, 1, {}, 0, 0),
               BattleEffect(7001, -1, -1, 0, 0, {}, 0, 0),
               BattleEffect(7002, -1, -1, 0, 0, {}, 0, 0),
               BattleEffect(7003, -1, -1, 0, 0, {}, 0, 0),
               BattleEffect(5601, 1, 2, 1, 0, five, 9, 300, {{1, -7, 0, 0, 0}, {2, 0, 70000, 0, 0}, {2, 0, 65535, 0, 0}},
                            {{1, 12, 0, 0, 0}, {2, 0, 256, 0, 0}, {3, 0, 65535, 0, 0}, {4, 0, 0, 5, 300}, {5, -2, 99, 0, 0}}),
               OneValueEffect(14, 1)};
    Pack().ReadMapEvents(BuildEventData({{"fight", 1, {}, {0}}}, {}, Effects));
    // The map objects: an NPC in slot 4 and a hunter in slot 9.
    std::vector<TEventObjectSpec> objects(2);
    objects[0].Slot = 4, objects[0].Name = "老铁匠", objects[0].Type = 2;
    objects[1].Slot = 9, objects[1].Name = "猎人", objects[1].Type = 3;
    Pack().ReadMapObjects(BuildEventObjectData("test map", objects));
    // The limits of battle maps 7001 (limit flag, byte 17 of the first record, 1), 7002
    // (7) and a cut entry 7003.
    std::string lim1(52, '\0'), lim2(52, '\x07');
    lim1[17] = 1;
    ASSERT_TRUE(WriteMrg(Tmp.Real("rol/Lim.mrg"), {{"7001", lim1}, {"7002", lim2}, {"7003", std::string(30, '\x01')}}));
  }
  void TearDown() override {
    wb_DZ = SavedDZ;
    wb_DZ_Fight = SavedFight;
    wb_MsgSender = nullptr;
    Scene->FreeWorld();
    wb_SceneCtrl = nullptr;
    wb_DataFolder = SavedFolder;
    World.RemoveWorld();
  }
  // The modules of model Model in the siege layout of the headquarters view (0: the
  // empty ones).
  static int32_t SiegeModels(uint8_t Model) {
    int32_t n = 0;
    for (const TFep_Module& m : wb_KDraw->Layouts().Slot(TFep_KBuildingNPC::CurrentSlot())) n += m.Model == Model;
    return n;
  }
  TFep_EventPack& Pack() { return *wb_EventPack; }
  std::vector<std::string> Sent() { return sender_test::TakeQueued(Commute); }
  // The attack requests sent since the last call.
  std::vector<TAttack> Attacks() {
    std::vector<TAttack> out;
    for (const std::string& m : Sent()) {
      if (m.empty() || static_cast<uint8_t>(m[0]) != 0x30 || m.size() < 23) continue;
      const auto u = [&](size_t at, int n) {
        uint32_t v = 0;
        for (int i = n - 1; i >= 0; --i) v = v << 8 | static_cast<uint8_t>(m[at + i]);
        return v;
      };
      TAttack a;
      a.Target = u(1, 4);
      a.StartFlag = m[5], a.SecondFlag = m[6], a.TargetKind = m[7], a.GroundKind = m[8];
      a.StartValue = m[9], a.AttackMode = m[10];
      a.GroundId = u(11, 4);
      a.Event = static_cast<uint16_t>(u(19, 2));
      a.Item = static_cast<uint16_t>(u(21, 2));
      out.push_back(a);
    }
    return out;
  }
  // The NPC-talk answers sent since the last call: 1, 2, or 0 for none.
  int TalkAnswer() {
    int answer = 0;
    for (const std::string& m : Sent())
      if (m.size() == 3 && static_cast<uint8_t>(m[0]) == 0x24 && m[1] == 5) answer = m[2];
    return answer;
  }

  TTempFolder Tmp;
  std::string SavedFolder;
  // The client's links to the control panel and the feature families.
  TClientFeatureLinks FeatureLinks;
  std::unique_ptr<Twb_SceneCtrl> Scene;
  Twb_Commute Commute;
  TSenderWorld World;
  sender_test::TFakeKeys Keys;
  TOwnSender Sender;
  TDZ DZ;
  TDZ* SavedDZ = nullptr;
  std::unique_ptr<TDZ_Fight> FightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& Fight = *FightBlock;
  TDZ_Fight* SavedFight = nullptr;
  std::vector<TEventEffectSpec> Effects;
};

TEST_F(FightStart, TheEventFightsGroundByMapSceneKindAndBoat) {
  TModuleSession ships{{RegisterShips}};  // the ships' module answers for the boat manager
  TOzm_BoatManager boat;
  struct Case {
    int32_t map;
    uint8_t scene;
    bool boat;
    uint8_t kind;
    int32_t id;
  };
  const Case cases[] = {
      {4321, 6, false, 5, 4321},   // the headquarters ground
      {1801, 6, false, 8, 990200},  // the arena
      {9800, 6, false, 8, 990200},  // the sea
      {9899, 6, true, 8, 990200},
      {9852, 6, false, 5, 9852},    // a boat map without a boat keeps the scene kind's ground
      {9851, 6, true, 8, 990200},
      {9900, 6, false, 5, 9900},
  };
  for (const Case& c : cases) {
    wb_BoatManager = c.boat ? &boat : nullptr;
    Scene->FMapNo = static_cast<uint16_t>(c.map);
    Scene->FSceneKind = c.scene;
    Scene->PrepareEventFight(1, 0, 2, 1, 3);
    EXPECT_EQ(DZ.FRequest.Kind, c.kind) << c.map;
    EXPECT_EQ(DZ.FRequest.MapNo, c.id) << c.map;
    EXPECT_EQ(DZ.FRequest.TargetKind, 2);
    EXPECT_EQ(DZ.FRequest.StartValue, 1);
    EXPECT_EQ(DZ.FRequest.AttackMode, 3);
  }
  wb_BoatManager = nullptr;
}

TEST_F(FightStart, AnObjectFightSendsItsAttackOrNothing) {
  Scene->FMapNo = 4321;
  Scene->FSceneKind = 6;
  struct Case {
    uint16_t effect, object;
    bool sent;
    uint8_t targetKind, groundKind, startValue, attackMode;
    uint32_t groundId;
    uint8_t objectFight;
  };
  const Case cases[] = {
      {0, 4, true, 0, 5, 0, 0, 4321, 0},   // where the player stands
      {1, 4, true, 0, 5, 1, 3, 4321, 0},   // the second flag
      {0, 9, true, 2, 5, 0, 0, 4321, 0},   // against a hunter
      {2, 4, true, 0, 3, 1, 3, 7001, 1},   // a battle map whose limit flag is 1
      {3, 4, true, 0, 3, 7, 1, 7002, 1},   // ... and one whose limit flag is 7
      {4, 4, true, 0, 3, 0, 1, 7003, 1},   // a cut limit entry is not read
      {5, 4, true, 0, 3, 0, 1, 5601, 1},   // no limit entry at all
      {7, 4, false, 0, 0, 0, 0, 0, 0},     // no such effect
      {3200, 4, false, 0, 0, 0, 0, 0, 0},  // the tables end at 3,199
      {0, 3200, false, 0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    DZ.FLimits = {};
    Scene->FObjectFight = 9;
    Scene->StartObjectFight(c.effect, c.object);
    const std::vector<TAttack> sent = Attacks();
    if (!c.sent) {
      EXPECT_TRUE(sent.empty()) << c.effect << " " << c.object;
      EXPECT_EQ(Scene->FObjectFight, 9);
      continue;
    }
    ASSERT_EQ(sent.size(), 1u) << c.effect;
    const TAttack& a = sent[0];
    EXPECT_EQ(a.Target, 0u);
    EXPECT_EQ(a.StartFlag, 1);
    EXPECT_EQ(a.SecondFlag, 1);
    EXPECT_EQ(a.TargetKind, c.targetKind) << c.effect << " " << c.object;
    EXPECT_EQ(a.GroundKind, c.groundKind) << c.effect;
    EXPECT_EQ(a.StartValue, c.startValue) << c.effect;
    EXPECT_EQ(a.AttackMode, c.attackMode) << c.effect;
    EXPECT_EQ(a.GroundId, c.groundId) << c.effect;
    EXPECT_EQ(a.Event, c.effect);
    EXPECT_EQ(a.Item, 0);
    EXPECT_EQ(Scene->FObjectFight, c.objectFight) << c.effect;
  }
}

TEST_F(FightStart, LimitsAreReadByTheFilesBaseName) {
  EXPECT_TRUE(Twb_SceneCtrl::LoadFightLimits("C:\\game\\rol\\7002.xxx"));
  EXPECT_EQ(DZ.FLimits[1][25], 7);
  EXPECT_EQ(DZ.FDataDir, wb_DataFolder);
  DZ.FLimits = {};
  EXPECT_FALSE(Twb_SceneCtrl::LoadFightLimits("rol\\7003.xxx")) << "30 bytes are not two records";
  EXPECT_FALSE(Twb_SceneCtrl::LoadFightLimits("7004"));
  EXPECT_EQ(DZ.FLimits[0][0], 0);
}

TEST_F(FightStart, TheMessageFightOfTheRaceMapReadsItsUnitFileWithinItsSize) {
  std::string units(12'000, '\0');
  units[0] = 3, units[1] = 10, units[2] = 20;
  Tmp.Put("dat/NpcRace4.dat", units + std::string(100, '\x09'));  // longer than 3,000 entries
  Scene->StartMessageFight(123, 1, 2, 0, 11, 4, 0, 999914, 55, 4);
  EXPECT_EQ(Fight.FMapId, 9604);
  EXPECT_EQ(Fight.FBattleKind, 11);
  const TDZ_StartSetup& s = Fight.FSetup;
  EXPECT_EQ(s.Opponent, 70'001) << "the own character";
  // The view lays out the siege of its units: one of model 3; the entries past the
  // 3,000th (model 9) are not read.
  ASSERT_NE(wb_KDraw, nullptr);
  ASSERT_GE(TFep_KBuildingNPC::CurrentSlot(), 0);
  EXPECT_EQ(SiegeModels(3), 1);
  EXPECT_EQ(SiegeModels(9), 0);
  EXPECT_EQ(s.Second.Flag, 1);
  EXPECT_EQ(s.Sides[0].StartMode, 1);
  EXPECT_EQ(s.SideMode, 4);
  EXPECT_EQ(s.Closing, 55);
  // One NPC: the message's opponent, named by the map object.
  ASSERT_EQ(s.Npcs.size(), 1u);
  EXPECT_EQ(s.Npcs[0].Id, 100'000'123);
  EXPECT_EQ(s.Npcs[0].Number, 123);
  EXPECT_EQ(s.Npcs[0].Name, "老铁匠");
  EXPECT_EQ(s.NpcCount, 1);

  // A cut file gives its whole entries only; a missing one loads nothing.
  Tmp.Put("dat/NpcRace4.dat", std::string(10, '\x01'));
  Scene->StartMessageFight(123, 1, 2, 0, 11, 4, 0, 999914, 55, 4);
  EXPECT_EQ(SiegeModels(3), 0) << "a new layout";
  EXPECT_EQ(SiegeModels(1), 2) << "the two whole entries";
  Scene->StartMessageFight(123, 1, 2, 0, 15, 4, 0, 999914, 55, 4);  // the bomb file is missing
  EXPECT_EQ(SiegeModels(1), 2) << "nothing loaded";
}

TEST_F(FightStart, MessageBattleMaps) {
  struct Case {
    uint8_t kind;
    int32_t map, battle;
  };
  const Case cases[] = {{11, 999901, 9601}, {11, 999912, 9602}, {15, 999915, 9605}, {12, 999903, 9603},
                        {12, 999913, 999913}, {13, 999902, 9602}, {13, 13600, 136}, {11, 13600, 13600},
                        {1, 999914, 999914}};
  for (const Case& c : cases) EXPECT_EQ(Twb_SceneCtrl::MessageBattleMap(c.kind, c.map), c.battle) << int(c.kind) << " " << c.map;
}

TEST_F(FightStart, TheMessagesNpcIsNamedByObjectOrTableAndAnAnswerListsNone) {
  Scene->StartMessageFight(5, 0, 0, 2, 1, 0, 0, 1000, 0, 3200);
  ASSERT_EQ(Fight.FSetup.Npcs.size(), 1u);
  EXPECT_EQ(Fight.FSetup.Npcs[0].Name, "") << "an index of 3,200 names nothing";
  EXPECT_EQ(Fight.FSetup.Opponent, 5);
  Fight.FSetup = {};
  for (uint8_t answer : {5, 6, 8}) {
    Scene->StartMessageFight(5, 0, 0, 0, 1, 0, answer, 1000, 0, 4);
    EXPECT_TRUE(Fight.FSetup.Npcs.empty()) << int(answer);
  }
  Scene->StartMessageFight(5, 0, 0, 1, 1, 0, 0, 1000, 0, 4);
  EXPECT_TRUE(Fight.FSetup.Npcs.empty()) << "list mode 1 keeps no list";
}

TEST_F(FightStart, AnEventFightListsOneNpcForALonePlayerOfLevel500OrLess) {
  Twb_Man& own = *wb_ManManager->FOwnMan;
  Twb_Group group;
  struct Case {
    int32_t level;
    int32_t members;  // -1: no group
    uint8_t count, total;
  };
  const Case cases[] = {{300, -1, 1, 1}, {500, 0, 1, 1}, {501, -1, 5, 5}, {300, 2, 5, 5}};
  for (const Case& c : cases) {
    wb_Role1->FLevel = c.level;
    group.FCount = c.members < 0 ? 0 : c.members;
    own.FGroup = c.members < 0 ? nullptr : &group;
    own.FGroupLead = 1;
    Fight.FSetup = {};
    Scene->StartEventFight(9, 5, 0, 0, 1, 1000, 1, 0, 0, 0);
    EXPECT_EQ(Fight.FSetup.Npcs.size(), 5u);
    EXPECT_EQ(Fight.FSetup.NpcCount, c.count) << c.level << " " << c.members;
    EXPECT_EQ(Fight.FSetup.NpcTotal, c.total) << c.level << " " << c.members;
  }
  own.FGroup = nullptr;
  const TDZ_StartSetup& s = Fight.FSetup;
  EXPECT_EQ(s.Npcs[0].Number, 46099);
  EXPECT_EQ(s.Npcs[0].Name, "甲");
  EXPECT_EQ(s.Npcs[2].Type, 2);
  EXPECT_EQ(s.EventIndex, 5);
  EXPECT_EQ(s.FirstFlag, 1);
  EXPECT_EQ(s.EventBattle[0], 9);
  EXPECT_EQ(s.EventBattle[1], static_cast<uint8_t>(300));
  // The first side's values: the i16 of kind 1, the u16 of kind 2 below 65,536 (70000 is not).
  EXPECT_EQ(s.Sides[0].Values[0], -7);
  EXPECT_EQ(s.Sides[0].Values[1], 65535);
  // The second side: each value within its width.
  EXPECT_EQ(s.Second.Flag, 1);
  EXPECT_EQ(s.Second.Value, 12);
  EXPECT_EQ(s.Second.Byte, 0) << "256 is no byte";
  EXPECT_EQ(s.Second.Word, 65535);
  EXPECT_EQ(s.Second.Pair[0], 5);
  EXPECT_EQ(s.Second.Pair[1], 0) << "300 is no byte";
  EXPECT_EQ(s.Second.Value2, -2);
  EXPECT_EQ(s.Second.Long, 99);
  // A battle kind without an event list keeps none; an index past the tables sets
  // nothing up.
  Fight.FSetup = {};
  Scene->StartEventFight(9, 5, 0, 0, 1, 1000, 2, 0, 0, 0);
  EXPECT_TRUE(Fight.FSetup.Npcs.empty());
  Fight.FSetup = {};
  Sent();
  Scene->StartEventFight(9, 3200, 0, 0, 1, 1000, 1, 0, 0, 0);
  EXPECT_EQ(Fight.FSetup.EventIndex, 0);
  EXPECT_EQ(TalkAnswer(), 0);
}

TEST_F(FightStart, TheEventFightsAnswerToTheServer) {
  Twb_Man& own = *wb_ManManager->FOwnMan;
  Twb_Group group;
  group.FCount = 1;
  struct Case {
    uint8_t answer;
    int32_t map;
    int32_t pendingBefore;  // the pack's pending won follow-up before the start
    bool follower;          // grouped without leading
    int sent;               // 1 or 2 answered, 0 nothing
    uint8_t wait;
    int32_t win, lose;
  };
  const Case cases[] = {
      {0, 1000, -1, false, 2, 1, 1, -1},   // the event's won follow-up is pending
      {0, 1000, -1, true, 0, 0, 1, -1},    // a follower answers nothing
      {5, 1000, 4, false, 1, 0, -1, -1},   // an answer elsewhere clears the follow-ups
      {5, 5601, -1, false, 1, 0, -1, -1},  // on the war maps with nothing pending
      {6, 5601, 4, false, 1, 0, 4, -1},    // answer 6 ends it all the same
      {8, 5601, 4, false, 2, 1, 1, 2},     // pending: the event's follow-ups wait
  };
  for (const Case& c : cases) {
    Pack().FFollowWin = c.pendingBefore;
    Pack().FFollowLose = -1;
    Pack().FBattleWait = 7;
    own.FGroup = c.follower ? &group : nullptr;
    own.FGroupLead = 0;
    Scene->StartEventFight(9, 5, 0, 0, 1, c.map, 1, 0, c.answer, 0);
    EXPECT_EQ(TalkAnswer(), c.sent) << int(c.answer) << " " << c.map;
    EXPECT_EQ(Pack().FBattleWait, c.wait) << int(c.answer) << " " << c.map;
    EXPECT_EQ(Pack().FFollowWin, c.win) << int(c.answer) << " " << c.map;
    EXPECT_EQ(Pack().FFollowLose, c.lose) << int(c.answer) << " " << c.map;
  }
  own.FGroup = nullptr;
}

}  // namespace
