// The scene frame: its time-outs and early end, the rest and timed-action rules, the
// effect executor's table and the light of the scene.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/Commute.h"
#include "support/OwnSender.h"
#include "scene/Fep_Draw.h"
#include "scene/Fep_Effect.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "scene/ParticleSystem.h"
#include "world/Fep_Work.h"
#include "support/SentBytes.h"
#include "support/FakeKeys.h"
#include "support/SenderWorld.h"
#include "ui/Cursor.h"
#include "ui/GameInputSink.h"
#include "world/NPC.h"
#include "world/Group.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"
#include "world/WorldState.h"

namespace {

// The stage's answers the frame reaches: the local entry confirmation, the far map
// change asked again and the game's end.
struct TRecordingLinks {
  std::vector<std::string> Calls;
  TModuleSession Session;
  const TEventAnswer<TEntryConfirmAsked> Entry{Session.Modules, [this](TEntryConfirmAsked&) { Calls.push_back("entry"); }};
  const TEventAnswer<TFarChangeAsked> Change{Session.Modules, [this](TFarChangeAsked&) { Calls.push_back("change"); }};
  const TEventAnswer<TGameExitAsked> Exit{Session.Modules, [this](TGameExitAsked&) { Calls.push_back("exit"); }};
  int Count(const std::string& what) const {
    int n = 0;
    for (const auto& c : Calls) n += c == what;
    return n;
  }
};

class SceneTick : public ::testing::Test {
 protected:
  void SetUp() override {
    World.InstallWorld(Commute);
    wb_NowTime = 1'000'000;
    Scene.CreateWorld(70'001);
    Sender.SetCheckKeys(&Keys);
    Sender.SetSerialStep(1);
    wb_MsgSender = Sender.get();
    OldSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    Twb_SceneCtrl::RestActive = 0;
    Twb_SceneCtrl::RestFilling = 0;
  }
  void TearDown() override {
    SetNoticeSink(OldSink);
    wb_MsgSender = nullptr;
    World.RemoveWorld();
  }
  std::vector<std::string> Sent() { return sender_test::TakeQueued(Commute); }
  // The rest-finished reports (57 02) among the messages sent since the last call.
  int RestDoneSent() {
    int n = 0;
    for (const std::string& m : Sent()) n += m.size() >= 2 && static_cast<uint8_t>(m[0]) == 0x57 && m[1] == 2;
    return n;
  }
  // Whether the frame's game clock ran: it rewrites the hour from the game time.
  bool ClockRan() const { return Scene.FHour != kNoHour; }
  static constexpr uint8_t kNoHour = 99;
  TFep_Effect& Queue(uint8_t kind) {
    TFep_Effect& e = Scene.PushEffect(nullptr);
    e.FKind = kind;
    return e;
  }

  TRecordingLinks Links;
  Twb_SceneCtrl Scene;
  Twb_Commute Commute;
  TSenderWorld World;
  sender_test::TFakeKeys Keys;
  TOwnSender Sender;
  TNoticeSink OldSink;
  std::vector<std::string> Notices;
};

TEST_F(SceneTick, PendingChangeEntryAndFightTimeOutOnlyAfterTwentySeconds) {
  const uint32_t t0 = wb_NowTime;
  Scene.FSceneWaiting = 1;
  Scene.FPendingMap = 9'100;  // of another region: asked again through the stage
  Scene.FChangeRequestTime = t0;
  Scene.FAwaitingPlacement = 1;
  Scene.FEnterTime = t0;
  wb_NowTime = t0 + 20'000;
  Scene.Tick();
  EXPECT_TRUE(Links.Calls.empty());
  wb_NowTime = t0 + 20'001;
  Scene.Tick();
  EXPECT_EQ(Links.Count("change"), 1);
  EXPECT_EQ(Links.Count("entry"), 1);
  EXPECT_EQ(Scene.FAwaitingPlacement, 0);
  // The change is asked again only after another 20 s.
  Scene.Tick();
  EXPECT_EQ(Links.Count("change"), 1);

  Scene.FSceneWaiting = 0;
  Scene.FFightPending = 1;
  Scene.FFightRequestTime = wb_NowTime;
  wb_NowTime += 20'000;
  Scene.Tick();
  EXPECT_EQ(Scene.FFightPending, 1);
  wb_NowTime += 1;
  Scene.Tick();
  EXPECT_EQ(Scene.FFightPending, 0);
}

TEST_F(SceneTick, APendingChangeOrEntryEndsTheFrameBeforeClockAndEffects) {
  for (int which = 0; which < 2; ++which) {
    SCOPED_TRACE(which);
    Links.Calls.clear();
    Scene.FSceneWaiting = which == 0;
    Scene.FChangeRequestTime = wb_NowTime;
    Scene.FAwaitingPlacement = which == 1;
    Scene.FEnterTime = wb_NowTime;
    Queue(0);
    Scene.FHour = kNoHour;
    Scene.Tick();
    EXPECT_FALSE(ClockRan());
    EXPECT_EQ(Scene.FEffectCount, 1);
    Scene.FSceneWaiting = Scene.FAwaitingPlacement = 0;
    Scene.Tick();
    EXPECT_TRUE(ClockRan());
    EXPECT_EQ(Scene.FEffectCount, 0);
  }
}

TEST_F(SceneTick, TheEventBusyFlagClearsAtThreeSeconds) {
  wb_EventPack->FBusy = 1;
  wb_EventPack->FBusyTime = wb_NowTime;
  wb_NowTime += 2'999;
  Scene.Tick();
  EXPECT_EQ(wb_EventPack->FBusy, 1);
  wb_NowTime += 1;
  Scene.Tick();
  EXPECT_EQ(wb_EventPack->FBusy, 0);
}

TEST_F(SceneTick, TheRestEndsOnceAfterFifteenSecondsAndOnlyALeaderReportsIt) {
  for (int member = 0; member < 2; ++member) {
    SCOPED_TRACE(member);
    Sent();
    Twb_Group group;
    Twb_Man* own = wb_ManManager->FOwnMan;
    own->FGroup = member ? &group : nullptr;
    own->FGroupLead = 0;
    wb_Role1->FEssenceMax = 100;
    wb_Role1->FEssence = 0;
    wb_Role1->FVitalityMax = 1'000;
    wb_Role1->FVitality = 0;
    Twb_SceneCtrl::RestActive = Twb_SceneCtrl::RestFilling = 1;
    Scene.FRestStart = wb_NowTime;
    wb_NowTime += 7'500;
    Scene.Tick();
    EXPECT_EQ(wb_Role1->FEssence, 50);
    EXPECT_EQ(wb_Role1->FVitality, 500);
    wb_NowTime += 7'500;
    Scene.Tick();
    EXPECT_EQ(wb_Role1->FEssence, 100);  // capped at the maximum
    EXPECT_EQ(RestDoneSent(), 0);
    wb_NowTime += 20;
    Scene.Tick();
    Scene.Tick();
    EXPECT_EQ(Twb_SceneCtrl::RestFilling, 0);
    EXPECT_EQ(RestDoneSent(), member ? 0 : 1);
    own->FGroup = nullptr;
  }
}

// A rest running when the character left the world does not go on in the next stay:
// it would fill the pools and report a rest the server never started.
TEST(SceneRest, ANewStayInTheWorldStartsWithoutARest) {
  Twb_SceneCtrl::RestActive = Twb_SceneCtrl::RestFilling = 1;
  Twb_SceneCtrl next;
  EXPECT_EQ(Twb_SceneCtrl::RestActive, 0);
  EXPECT_EQ(Twb_SceneCtrl::RestFilling, 0);
}

TEST(TimedActionDuration, TableInBothServerModesAndWithTheSettingsSwitch) {
  struct Row {
    int32_t kind;
    uint32_t a, b;
  };
  const Row rows[] = {{22, 8'000, 8'000},     {47, 180'000, 360'000}, {48, 2'500, 2'500}, {49, 1'500, 1'500},
                      {55, 15'000, 15'000},   {60, 15'000, 15'000},   {63, 8'000, 8'000}, {65, 600'000, 1'200'000},
                      {66, 18'000, 18'000},   {67, 450'000, 900'000}, {78, 8'000, 8'000}, {102, 10'000, 10'000},
                      {7, 5'000, 5'000}};
  for (const Row& r : rows) {
    Twb_SceneCtrl::TDurationInputs in;
    in.FirstServerMode = true;
    EXPECT_EQ(Twb_SceneCtrl::TimedActionDuration(r.kind, in), r.a) << r.kind;
    in.FirstServerMode = false;
    EXPECT_EQ(Twb_SceneCtrl::TimedActionDuration(r.kind, in), r.b) << r.kind;
  }
  Twb_SceneCtrl::TDurationInputs in;
  in.DialogWaiting = true;
  EXPECT_EQ(Twb_SceneCtrl::TimedActionDuration(65, in), 120'000u);
  in.CursorDuration = 4'321;
  EXPECT_EQ(Twb_SceneCtrl::TimedActionDuration(53, in), 4'321u);
  in.WugonOpen = true;
  in.WugonTime = 42'000;
  for (bool a : {true, false}) {
    in.FirstServerMode = a;
    for (int32_t kind : {47, 65, 67}) EXPECT_EQ(Twb_SceneCtrl::TimedActionDuration(kind, in), 42'000u) << kind;
    EXPECT_EQ(Twb_SceneCtrl::TimedActionDuration(48, in), 2'500u);
  }
}

TEST_F(SceneTick, RestingRecoveryStopsSixteenBitGaugesAtTheirTop) {
  wb_Role1->FEssenceMax = 60'000;
  wb_Role1->FEssence = 59'999;
  wb_Role1->FSpiritMax = 100;
  wb_Role1->FSpirit = 150;  // above its maximum: set back to it
  wb_NowTime += 15'000;
  Scene.RecoverWhileResting(wb_NowTime - 15'000, 15'000);
  EXPECT_EQ(wb_Role1->FEssence, 65'535);
  EXPECT_EQ(wb_Role1->FSpirit, 100);
}

TEST_F(SceneTick, EffectKindsRemovedWaitingOrRefusedWithTheirRequests) {
  Sent();
  struct Row {
    const char* name;
    uint8_t kind;
    int32_t p1, p2;
    bool waits;
    size_t requests;
  };
  const Row rows[] = {
      {"nothing", 0, 0, 0, false, 0},          {"event answer", 22, 0, 0, false, 1},
      {"shop (window not built)", 10, 7, 0, false, 1}, {"timed practice", 20, 3, 0, true, 0},
      {"aura other than 680", 35, 0, 5, false, 0},     {"composite reply leaves at once", 34, 1, 2, false, 0},
      {"fight request", 2, 0, 0, true, 1},      {"unknown kind", 99, 0, 0, false, 0},
      {"NPC service 231 leaves at once", 19, 231, 0, false, 0},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    TFep_Effect& e = Queue(r.kind);
    e.FP1 = r.p1;
    e.FP2 = r.p2;
    e.FAnswer = 3;
    e.FObjectIndex = 9;
    Scene.FEffectRunning = 0;
    Scene.Tick();
    EXPECT_EQ(Scene.FEffectCount, r.waits ? 1 : 0);
    EXPECT_EQ(Scene.FEffectRunning, r.waits ? 1 : 0);
    EXPECT_EQ(Sent().size(), r.requests);
    // A waiting effect holds the queue: the next one is not started.
    if (r.waits) {
      Queue(0);
      Scene.Tick();
      EXPECT_EQ(Scene.FEffectCount, 2);
      Scene.PopEffect();
      Scene.Tick();
      EXPECT_EQ(Scene.FEffectCount, 0);
    }
    Scene.FTimedAction = 0;
    Scene.FFightPending = 0;
  }
}

// A composite start names the composite talk's text and waits at the head for its
// talk; the composite replies queued behind it collect into it and leave the queue, the
// effect after them waits until the talk is answered and the start leaves.
TEST_F(SceneTick, CompositeRepliesCollectBehindTheWaitingStart) {
  ASSERT_NE(wb_EventPack, nullptr);
  wb_EventPack->FComposite.FReplies.push_back({1, 1});  // left from an older talk
  Queue(32).FP1 = 4'711;
  Scene.Tick();
  EXPECT_EQ(wb_EventPack->FComposite.FP1, 4'711);
  EXPECT_TRUE(wb_EventPack->FComposite.FReplies.empty());
  EXPECT_EQ(Scene.FEffectCount, 1);
  EXPECT_EQ(Scene.FEffectRunning, 1);
  TFep_Effect& first = Queue(34);
  first.FP1 = 20;
  first.FP2 = 300;
  TFep_Effect& second = Queue(34);
  second.FP1 = 21;
  second.FP2 = 301;
  Queue(22);
  for (int frame = 0; frame < 3; ++frame) Scene.Tick();
  EXPECT_EQ(Scene.FEffectCount, 2);  // the start and the answer behind it
  ASSERT_EQ(wb_EventPack->FComposite.FReplies.size(), 2u);
  EXPECT_EQ(wb_EventPack->FComposite.FReplies[1].Text, 21);
  EXPECT_EQ(wb_EventPack->FComposite.FReplies[1].Event, 301);
  EXPECT_TRUE(Sent().empty());
  // The talk's end removes the start: the event answer after it runs.
  Scene.PopEffect();
  Scene.Tick();
  EXPECT_EQ(Scene.FEffectCount, 0);
  EXPECT_EQ(Sent().size(), 1u);
}

// The server's request to show the composite talk may come before the start has had
// its frame: the start runs first, and the talk has its text. Without a box to show it
// the start ends there and the effect after it runs.
TEST_F(SceneTick, AShowRequestBeforeTheStartsFrameRunsTheStartFirst) {
  Queue(32).FP1 = 4'712;
  Queue(22);
  Scene.FEffectRunning = 0;
  Scene.ShowCompositeTalk();
  EXPECT_EQ(wb_EventPack->FComposite.FP1, 4'712);
  EXPECT_EQ(wb_EventPack->FTalkShown, 0);
  EXPECT_EQ(Scene.FEffectCount, 1);
  EXPECT_EQ(Scene.FEffectRunning, 0);
  Scene.Tick();
  EXPECT_EQ(Scene.FEffectCount, 0);
  EXPECT_EQ(Sent().size(), 1u);
}

// The particle frame comes first, also in a frame that a pending change ends; the
// own work step runs in the map frame of a leader or a character alone, not of a
// group member who follows.
// A rocket launched before a frame rises in it (its height falls in the screen's
// terms); on the farm maps the work step takes the frame's time as its farm step.
TEST_F(SceneTick, ParticlesEveryFrameAndWorkOnlyForAnOwnLeader) {
  ASSERT_NE(wb_ParticleSystem, nullptr);
  ASSERT_NE(wb_Work, nullptr);
  wb_ParticleSystem->AddRocket(1, 1, {0, 0, 0}, TParticleSystem::GetTime() - 1, -1'000'000);
  const TParticleSystem::TParticle& rocket = *wb_ParticleSystem->FFirst;
  Scene.FSceneKind = 0;
  Scene.FMapNo = 9'512;
  const auto frame = [&] {
    wb_NowTime += 100;
    Scene.Tick();
  };
  frame();
  EXPECT_EQ(rocket.State, 5) << "the rocket rose";
  const float height = rocket.Pos.Z;
  EXPECT_EQ(wb_Work->FFarmTickTime, wb_NowTime);
  Scene.FSceneWaiting = 1;
  Scene.FChangeRequestTime = wb_NowTime;
  frame();
  EXPECT_LT(rocket.Pos.Z, height) << "it rises on in the frame a pending change ends";
  EXPECT_EQ(wb_Work->FFarmTickTime, wb_NowTime - 100) << "no work step";
  Scene.FSceneWaiting = 0;
  Twb_Group group;
  wb_ManManager->FOwnMan->FGroup = &group;
  wb_ManManager->FOwnMan->FGroupLead = 0;
  frame();
  EXPECT_EQ(wb_Work->FFarmTickTime, wb_NowTime - 200) << "a member who follows does not work";
  wb_ManManager->FOwnMan->FGroupLead = 1;
  frame();
  EXPECT_EQ(wb_Work->FFarmTickTime, wb_NowTime);
  wb_ManManager->FOwnMan->FGroup = nullptr;
}

// A fight from an event and a learning talk both stop the own character's walk.
TEST_F(SceneTick, FightAndLearningStopTheOwnWalk) {
  Twb_Man* own = wb_ManManager->FOwnMan;
  ASSERT_NE(own, nullptr);
  for (uint8_t kind : {uint8_t{2}, uint8_t{15}}) {
    SCOPED_TRACE(kind);
    own->WalkTo(own->FX + 400, own->FY);
    ASSERT_EQ(own->FAction, 1);
    Scene.FEffectRunning = 0;
    Queue(kind);
    Scene.Tick();
    EXPECT_EQ(own->FAction, 0);
    EXPECT_EQ(own->FGoalX, own->FX);
    Scene.PopEffect();
    Scene.FFightPending = 0;
  }
}

TEST_F(SceneTick, RefusedEffectsSayWhyAndSendNothing) {
  Sent();
  // A restricted character may not fight or shop; silently.
  wb_ManManager->FOwnMan->FId = 200;
  Queue(2);
  Scene.Tick();
  Queue(10);
  Scene.Tick();
  EXPECT_EQ(Scene.FEffectCount, 0);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Notices.empty());
  wb_ManManager->FOwnMan->FId = 70'001;

  // A group leader may not take fight 46099.
  Twb_Group group;
  wb_ManManager->FOwnMan->FGroup = &group;
  wb_ManManager->FOwnMan->FGroupLead = 1;
  Queue(2).FFightNo = 46099;
  Scene.Tick();
  EXPECT_EQ(Notices.back(), "请解散队伍");
  wb_ManManager->FOwnMan->FGroup = nullptr;

  // The ferry talk wants a ship first.
  Scene.FMapNo = 9804;
  Twb_NPC ferryman;
  ferryman.FCode = 39025;
  Scene.PushEffect(&ferryman).FKind = 9;
  Scene.Tick();
  EXPECT_EQ(Notices.back(), "要先领船出海喔!");
  EXPECT_EQ(Scene.FEffectCount, 0);
  EXPECT_TRUE(Sent().empty());
}

// Aborting the effects ends a work or craft targeting cursor's action (its tool goes
// back) before the cursor resets; other kinds are only reset.
TEST_F(SceneTick, AbortingTheEffectsEndsATargetingCursorsAction) {
  struct TCancels : IGameInputSink {
    std::vector<int> kinds;
    void CursorCancel(Twb_Cursor& c) override {
      kinds.push_back(c.Kind);
      c.SetKind(0);
    }
  } sink;
  IGameInputSink* oldSink = SetGameInputSink(&sink);
  Twb_Cursor cursor;
  Twb_Cursor* old = wb_Cursor;
  wb_Cursor = &cursor;
  for (int kind : {20, 23, 21, 2}) {
    cursor.Kind = kind;
    Queue(14);
    Scene.AbortEffects();
    EXPECT_EQ(cursor.Kind, 0) << kind;
    EXPECT_EQ(Scene.FEffectCount, 0) << kind;
  }
  EXPECT_EQ(sink.kinds, (std::vector<int>{20, 23}));
  wb_Cursor = old;
  SetGameInputSink(oldSink);
}

// The sowing ground takes the seeds of its list and every plantable item, nothing else.
TEST_F(SceneTick, ThePlantingGroundTakesSeedsAndPlantableItems) {
  Twb_Cursor cursor;
  Twb_Cursor* old = wb_Cursor;
  wb_Cursor = &cursor;
  const struct {
    uint16_t item;
    int32_t kind;
  } rows[] = {{45014, 21}, {44201, 21}, {59630, 21}, {45001, 20}, {44206, 20}};
  for (const auto& r : rows) {
    wb_Role1->FToolItem = r.item;
    cursor.Kind = 20;
    wb_Draw->FHoverWorkKind = 4;
    Scene.Tick();
    EXPECT_EQ(cursor.Kind, r.kind) << r.item;
  }
  wb_Cursor = old;
}

TEST_F(SceneTick, ARodOverWaterTurnsTheToolCursorAndBack) {
  Twb_Cursor cursor;
  Twb_Cursor* old = wb_Cursor;
  wb_Cursor = &cursor;
  wb_Role1->FToolItem = 45001;  // a fishing rod
  cursor.Kind = 20;
  const struct {
    int32_t ground;
    int32_t kind;
  } steps[] = {{1, 20}, {2, 21}, {3, 21}, {-1, 20}, {-1, 20}};
  for (const auto& s : steps) {
    wb_Draw->FHoverWorkKind = s.ground;
    Scene.Tick();
    EXPECT_EQ(cursor.Kind, s.kind) << s.ground;
  }
  wb_Cursor = old;
}

TEST(ScenePaint, LightIsFullInTheFullLightKindsAndDimmedWhileFainted) {
  Twb_Role role;
  wb_Role1 = &role;
  Twb_PlainPic light;
  ASSERT_TRUE(light.SetSize(800, 600));
  Twb_PlainPic* old = wb_LightPic;
  wb_LightPic = &light;
  Twb_SceneCtrl scene;
  scene.FLight = 40;
  for (uint8_t kind : {3, 10, 11}) {
    scene.FSceneKind = kind;
    scene.Paint();
    EXPECT_EQ(light.Pixels[0], 64);
    EXPECT_EQ(light.Pixels[800 * 600 - 1], 64);
  }
  // Battles: full light by battle kind, and for kind 12 by its place.
  struct Battle {
    uint8_t kind;
    int32_t place;
    uint16_t light;
  };
  for (const Battle& b : {Battle{11, 0, 64}, Battle{13, 0, 64}, Battle{15, 0, 64}, Battle{19, 0, 64},
                          Battle{12, 9'601, 64}, Battle{12, 9'603, 64}, Battle{12, 9'604, 40}, Battle{14, 9'601, 40}}) {
    std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
    TDZ_Fight& fight = *fightBlock;
    fight.FBattleKind = b.kind;
    fight.FMapId = b.place;
    TDZ_Fight* oldFight = wb_DZ_Fight;
    wb_DZ_Fight = &fight;
    scene.FSceneKind = 2;
    scene.Paint();
    EXPECT_EQ(light.Pixels[12345], b.light) << int{b.kind} << " at " << b.place;
    wb_DZ_Fight = oldFight;
  }
  scene.FSceneKind = 0;
  scene.Paint();
  EXPECT_EQ(light.Pixels[12345], 40);
  role.FStatus[Twb_Role::kFaintStatus] = 1;
  scene.Paint();
  const uint16_t v = 40, h = 20;
  const uint16_t pattern[4][4] = {{v, h, h, 0}, {0, v, h, h}, {h, 0, v, h}, {h, h, 0, v}};
  for (int row : {0, 1, 2, 3, 597, 598, 599})
    for (int col : {0, 1, 2, 3, 796, 797, 798, 799})
      EXPECT_EQ(light.Pixels[row * 800 + col], pattern[row % 4][col % 4]) << row << "," << col;
  // Without a role the character is awake.
  wb_Role1 = nullptr;
  scene.Paint();
  EXPECT_EQ(light.Pixels[1], 40);
  wb_LightPic = old;
  wb_Role1 = nullptr;
}


// The fort rule: on a fort map the game ends unless the own organisation holds the fort
// (by the fort index of the map), decided only once the zone owners of this game have
// arrived and never for a game master.
TEST_F(SceneTick, AFortOfAnotherOrganisationEndsTheGame) {
  ASSERT_NE(SessionSlot(&TWorldState::wb_OrgManager), nullptr);
  Twb_Man* own = wb_ManManager->FOwnMan;
  ASSERT_NE(own, nullptr);
  Twb_Player record(70'001);
  record.FOrgId = 77;
  own->FPlayer = &record;
  struct Row {
    const char* name;
    uint16_t map;
    bool ownersKnown;
    int32_t fort;      // the zone the owners name as the own organisation's (0 none)
    uint16_t holder;   // the other zones' holder
    uint8_t gm;
    bool ends;
  };
  const Row rows[] = {
      {"held fort 1", 9'601, true, 1, 5, 0, false},
      {"fort 1 of another", 9'601, true, 2, 5, 0, true},
      {"9606 is fort 1 again", 9'606, true, 1, 5, 0, false},
      {"9610 is fort 5", 9'610, true, 5, 5, 0, false},
      {"9611 is fort 6", 9'611, true, 6, 5, 0, false},
      {"9613 is fort 8, not 13", 9'613, true, 8, 5, 0, false},
      {"9613 held as 13 ends", 9'613, true, 0, 5, 0, true},
      {"9705 is fort 5", 9'705, true, 5, 5, 0, false},
      {"9712 is fort 7", 9'712, true, 7, 5, 0, false},
      {"9712 of another", 9'712, true, 6, 5, 0, true},
      {"no holder ends", 9'703, true, 0, 0, 0, true},
      {"owners not arrived", 9'703, false, 0, 0, 0, false},
      {"a game master stays", 9'601, true, 2, 5, 1, false},
      {"9614 is no fort", 9'614, true, 0, 5, 0, false},
      {"9706 is no fort", 9'706, true, 0, 5, 0, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    Links.Calls.clear();
    SessionSlot(&TWorldState::wb_OrgManager)->FZoneOwnersKnown = r.ownersKnown;
    for (auto& slot : SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots) slot.OrgId = r.holder;
    if (r.fort > 0) SessionSlot(&TWorldState::wb_OrgManager)->FHonourSlots[static_cast<size_t>(r.fort - 1)].OrgId = 77;
    SessionValue(&TWorldState::wb_GMFlag) = r.gm;
    Scene.FMapNo = r.map;
    Scene.Tick();
    EXPECT_EQ(Links.Count("exit"), r.ends ? 1 : 0);
  }
  SessionValue(&TWorldState::wb_GMFlag) = 0;
  own->FPlayer = nullptr;
}

// The owners arrive with 157/6: before it the table says nothing, after it even an
// empty list is an answer.
TEST_F(SceneTick, TheZoneOwnersAreKnownOnceTheirListArrives) {
  Twb_OrgManager orgs;
  EXPECT_FALSE(orgs.FZoneOwnersKnown);
  orgs.LoadZoneOwners(std::string("\0\0", 2));  // too short to be a list
  EXPECT_FALSE(orgs.FZoneOwnersKnown);
  orgs.LoadZoneOwners(std::string("\0\0\x02\x4D\x00\x05\x00", 7));
  EXPECT_TRUE(orgs.FZoneOwnersKnown);
  EXPECT_EQ(orgs.FHonourSlots[0].OrgId, 77);
  EXPECT_EQ(orgs.FHonourSlots[1].OrgId, 5);
}

}  // namespace
