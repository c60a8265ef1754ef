// The small-game driver: start and end messages, the 10,000 ms rule, the game
// master's results, and the result table of the games' ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/DZ.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "net/Commute.h"
#include "support/OwnSender.h"
#include "scene/Fep_Effect.h"
#include "scene/SceneCtrl.h"
#include "FollowUps.h"
#include "platform/Surface.h"
#include "platform/Types.h"
#include "scene/SmallGame.h"
#include "support/SentBytes.h"
#include "support/FakeKeys.h"
#include "support/SenderWorld.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Player.h"
#include "world/Role.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"
#include "scene/SceneStayState.h"
#include "world/session/SessionSlots.h"
#include "world/WorldState.h"

namespace {

// The hud, the item-game flag and the cursor's resume, as the small games reach them.
struct TGameLinks {
  // Tests read the last entry to see whether the hud ended shown or hidden; the log is not cleared
  // between the cases of one test.
  std::vector<std::string> Hud;
  int Resumed = 0;
  bool ItemGame = false;
  // Declared ahead of the answers because their initialisers use Session.Modules. Members are
  // built in this order and destroyed in reverse, so the answers go before the session they are
  // registered with.
  TModuleSession Session{{RegisterSceneStayState}};
  const TEventAnswer<TSmallGameHudShown> HudAnswer{
      Session.Modules, [this](TSmallGameHudShown& e) { Hud.push_back(e.Shown ? "show" : "hide"); }};
  // The exchange hands the flag out once: the first question gets the value a test has set, and a
  // second one gets false until it is set again.
  const TEventAnswer<TItemGameFlagTaken> ItemGameAnswer{
      Session.Modules, [this](TItemGameFlagTaken& e) { e.Taken = std::exchange(ItemGame, false); }};
  const TEventAnswer<TCursorActivityResumed> ResumeAnswer{Session.Modules,
                                                          [this](TCursorActivityResumed&) { ++Resumed; }};
  // The game the scene asks for: the test's maker's (none without one).
  std::function<std::unique_ptr<ISmallGame>()> Maker;
  // Maker is looked up when the event arrives, so a test can install it after the fixture is
  // built. With no Maker the event goes back unfilled, and the scene runs its start and end rules
  // without a game object.
  const TEventAnswer<TSmallGameAsked> GameAnswer{Session.Modules, [this](TSmallGameAsked& e) {
    if (Maker) e.Made = Maker();
  }};
};

// A game with no play of its own. Tests set its catch and its finished state directly, and it
// keeps the keys it was given.
class TFakeGame final : public ISmallGame {
 public:
  // The tick count lies outside the game, so it can still be read after the scene has destroyed
  // the game.
  explicit TFakeGame(int32_t* ticks) : Ticks(ticks) {}
  void Tick(int32_t, int32_t) override { ++*Ticks; }
  int32_t CatchValue() const override { return Value; }
  int32_t CatchCount() const override { return Count; }
  bool Finished() const override { return Done; }
  void KeyDown(uint16_t& key, int32_t shift) override { Keys.push_back("down " + std::to_string(key) + "/" + std::to_string(shift)); }
  void KeyUp(uint16_t key, int32_t shift) override { Keys.push_back("up " + std::to_string(key) + "/" + std::to_string(shift)); }
  // The count is plain storage here; the limit of 15 that the key test checks has to come from the
  // scene.
  int32_t Counter() const override { return Carved; }
  void SetCounter(int32_t v) override { Carved = v; }
  int32_t* Ticks;
  std::vector<std::string> Keys;
  int32_t Carved = 0;
  int32_t Value = 0, Count = 0;
  bool Done = false;
};

// Each test gets a fresh scene, world and sender, reached by the code under test through globals.
// The world's clock stands still until a test moves wb_NowTime.
class SmallGame : public ::testing::Test {
 protected:
  void SetUp() override {
    World.InstallWorld(Commute);
    wb_NowTime = 1'000'000;
    Scene.CreateWorld(70'001);
    wb_SceneCtrl = &Scene;  // where the follow-ups queue
    follow_ups::Install();
    Sender.SetCheckKeys(&Keys);
    Sender.SetSerialStep(1);
    wb_MsgSender = Sender.get();
    OldSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    SessionValue(&TWorldState::wb_GMFlag) = 0;
    wb_SmallGameResult = 0;
  }
  // The globals point at members of this fixture, so they are cleared here, before those members
  // are destroyed.
  void TearDown() override {
    SetNoticeSink(OldSink);
    wb_MsgSender = nullptr;
    SessionValue(&TWorldState::wb_GMFlag) = 0;
    wb_SceneCtrl = nullptr;
    World.RemoveWorld();
  }
  // The events the scene went on with, as (outcome, effect).
  std::vector<std::pair<int32_t, int32_t>> Continued() const { return follow_ups::Queued(Scene); }
  // The codes of the messages sent: "8A0F", "8A13", "6E k v" (result), others by code.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    // Taking the messages also removes them from the queue. Tests therefore call Sent() and drop
    // the answer after a start, so that the next call shows just what the end sent.
    for (const std::string& m : sender_test::TakeQueued(Commute)) {
      char buf[32];
      // The cast to uint8_t comes first because a plain char may be signed, and 0x8A would then
      // widen to a negative number. An index past the end reads as 0, so a short message still
      // gets a line.
      const auto b = [&](size_t i) { return i < m.size() ? static_cast<unsigned>(static_cast<uint8_t>(m[i])) : 0u; };
      if (b(0) == 0x8A) snprintf(buf, sizeof buf, "8A%02X", b(1));
      else if (b(0) == 0x6E) snprintf(buf, sizeof buf, "6E %u %u", b(5), b(6));
      else snprintf(buf, sizeof buf, "%02X", b(0));
      out.push_back(buf);
    }
    return out;
  }
  // The event number comes back as the second half of the pairs from Continued(): a won game with
  // the default event gives {1, 7}, a lost one {0, 7}.
  void Queue(uint8_t kind, int32_t event = 7) {
    TFep_Effect& e = Scene.PushEffect(nullptr);
    e.FKind = kind;
    e.FId = event;  // the effect that holds the follow-ups
  }
  // The scene owns the game; Fake just watches it and dangles once EndSmallGame has run. Each
  // start makes a new game and moves Fake to it.
  void InstallFake() {
    Links.Maker = [this] {
      auto g = std::make_unique<TFakeGame>(&Ticks);
      Fake = g.get();
      return g;
    };
  }

  // Declared before Scene, so the session and its answers exist while the scene is built and until
  // after it is destroyed.
  TGameLinks Links;
  Twb_SceneCtrl Scene;
  Twb_Commute Commute;
  TSenderWorld World;
  sender_test::TFakeKeys Keys;
  TOwnSender Sender;
  TNoticeSink OldSink;
  std::vector<std::string> Notices;
  int32_t Ticks = 0;
  TFakeGame* Fake = nullptr;
};

TEST_F(SmallGame, StartSetsTheSceneKindHidesTheHudAndSendsUnlessQuiet) {
  struct Case {
    uint32_t game;
    uint8_t kind;
    bool sends;
  };
  const Case cases[] = {{1, 3, true}, {17, 0, true}, {10, 3, true}, {36, 3, false}, {45, 3, false},
                        {46, 3, true}, {49, 3, false}, {50, 3, false}, {51, 3, false}, {52, 3, true},
                        {55, 3, false}, {56, 3, false}, {57, 3, true}, {61, 3, false}, {64, 3, false}};
  for (const Case& c : cases) {
    // Put back for each case because a start leaves kind 3 behind. Without this the next start
    // would save 3, and the check of FSavedSceneKind below would fail.
    Scene.FSceneKind = 0;
    Scene.StartSmallGame(c.game);
    EXPECT_EQ(Scene.FSceneKind, c.kind) << c.game;
    EXPECT_EQ(Scene.FSmallGame, c.game);
    EXPECT_EQ(Scene.FSavedSceneKind, 0);
    const auto sent = Sent();
    // A start message counts when it is the first one sent. Game 17 sends it too and follows it
    // with its question request, which is why that one is looked for at the back.
    const bool started = !sent.empty() && sent.front() == "8A0F";
    EXPECT_EQ(started, c.sends) << c.game;
    if (c.game == 17) {
      EXPECT_EQ(sent.back(), "94") << "the question request";
    }
    EXPECT_EQ(Links.Hud.back(), "hide");
  }
}

// No maker is installed, so these cases show the rules the scene applies by number, head effect,
// time and result alone, with no game object to ask.
TEST_F(SmallGame, EndRules) {
  struct Case {
    const char* what;
    uint32_t game;
    uint8_t headKind;
    // Milliseconds between the previous end and this one. A gap of 9,999 leaves game 3 without an
    // outcome, while exactly 10,000 already counts.
    uint32_t sinceLastEnd;
    uint8_t gm;
    int32_t result;
    std::vector<std::string> sent;
    std::vector<std::pair<int32_t, int32_t>> continued;
    // Whether the end removes the head effect. The same flag stands for recording the end time and
    // resuming the cursor, which go together in all these cases.
    bool pops;
  };
  // The clock runs on from case to case. The first previous end is at 1,000,000 and its game ends
  // at 1,010,000, which counts; the second case starts from there and ends at 1,019,999, one
  // millisecond too early.
  const Case cases[] = {
      {"counted at 10,000 ms", 26, 1, 10'000, 0, 10, {"8A13", "24"}, {{1, 7}}, true},
      {"9,999 ms apart: no result", 3, 1, 9'999, 0, 1, {"8A13", "24"}, {}, true},
      {"10,000 ms apart: result", 3, 1, 10'000, 0, 1, {"8A13", "24"}, {{1, 7}}, true},
      {"a game master wins 26 with 10", 26, 1, 50'000, 1, 0, {"8A13", "24"}, {{1, 7}}, true},
      {"26 lost", 26, 1, 50'000, 0, 3, {"8A13", "24"}, {{0, 7}}, true},
      {"a game master gets 1 of game 3", 3, 1, 50'000, 1, 0, {"8A13", "24"}, {{1, 7}}, true},
      {"57 sends only the end", 57, 1, 50'000, 0, 0, {"8A13"}, {}, false},
      {"50 sends the end", 50, 1, 50'000, 0, 0, {"8A13", "24"}, {}, true},
      {"49 sends no end", 49, 26, 50'000, 0, 30, {"24"}, {{1, 7}}, true},
      {"a practice head sends no end", 18, 18, 50'000, 0, 1, {"24"}, {}, true},
      {"a number without a game", 10, 1, 50'000, 0, 0, {"8A13", "24"}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Scene.ClearEffects();
    Queue(c.headKind);
    // A second effect behind the head, so that the count afterwards tells one removed effect from
    // none and from a cleared queue.
    Queue(1);
    Scene.StartSmallGame(c.game);
    Sent();
    // The previous end is set to the present moment and the clock then moved on, which makes the
    // gap exactly the case's number whatever earlier cases did.
    const uint32_t lastEnd = wb_NowTime;
    Scene.FSmallGameEndTime = lastEnd;
    wb_NowTime += c.sinceLastEnd;
    SessionValue(&TWorldState::wb_GMFlag) = c.gm;
    wb_SmallGameResult = c.result;
    // The count of resumes grows over the whole test, so each case compares against the value it
    // began with.
    const int resumed = Links.Resumed;
    Scene.EndSmallGame();
    SessionValue(&TWorldState::wb_GMFlag) = 0;

    auto sent = Sent();
    // Keeps the codes "8A13" and "24" whole, and shortens a result message to its first four
    // characters.
    for (std::string& s : sent) s = s.substr(0, 4);
    EXPECT_EQ(sent, c.sent);
    EXPECT_EQ(Continued(), c.continued);
    EXPECT_EQ(Scene.FSceneKind, 0);
    EXPECT_EQ(Links.Hud.back(), "show");
    // The follow-ups wait in the same queue as the effects, so they are subtracted first. In the
    // first case two effects lose their head and gain one follow-up: 2 - 1 = 1. Game 57 keeps both
    // and adds none: 2 - 0 = 2.
    EXPECT_EQ(Scene.FEffectCount - static_cast<int32_t>(c.continued.size()), c.pops ? 1 : 2);
    EXPECT_EQ(Scene.FSmallGameEndTime, c.pops ? wb_NowTime : lastEnd);
    EXPECT_EQ(Links.Resumed - resumed, c.pops ? 1 : 0);
  }
}

TEST_F(SmallGame, GameSeventeenKeepsTheKindButItsEndRestoresTheSavedOne) {
  Scene.FSceneKind = 1;
  Scene.StartSmallGame(17);
  EXPECT_EQ(Scene.FSceneKind, 1);
  // The kind is changed during the game to show that the end goes back to the 1 saved at the start
  // and does not keep the 4 it finds.
  Scene.FSceneKind = 4;
  Scene.EndSmallGame();
  EXPECT_EQ(Scene.FSceneKind, 1);
}

TEST_F(SmallGame, AnItemGameEndsWithoutResultOrMessage) {
  InstallFake();
  Queue(1);
  Scene.StartSmallGame(3);
  Sent();
  // Raised after the start, so it is the end that takes it. The 60,000 ms that follow rule out the
  // 10,000 ms limit as the reason for the missing outcome.
  Links.ItemGame = true;
  wb_NowTime += 60'000;
  Scene.EndSmallGame();
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(Continued().empty());
  EXPECT_EQ(Scene.SmallGame(), nullptr);
  // The queued effect stays, since it did not start this game, yet the end time is recorded and so
  // still counts towards the gap before the next end.
  EXPECT_EQ(Scene.FEffectCount, 1);
  EXPECT_EQ(Scene.FSmallGameEndTime, wb_NowTime);
}

TEST_F(SmallGame, TheGameGetsTheFramesAndIsFreedAtTheEnd) {
  InstallFake();
  Scene.StartSmallGame(9);
  ASSERT_NE(Scene.SmallGame(), nullptr);
  Scene.TickSmallGame(10, 10);
  Scene.TickSmallGame(10, 10);
  EXPECT_EQ(Ticks, 2);
  Scene.EndSmallGame();  // no queued effect: nothing to go on with
  EXPECT_EQ(Scene.SmallGame(), nullptr);
  EXPECT_TRUE(Continued().empty());
}

TEST_F(SmallGame, TheSetUpValuesFollowArtsAndBag) {
  EXPECT_EQ(Twb_SceneCtrl::SmallGameSetup(5), 18);  // art not learned
  EXPECT_EQ(Twb_SceneCtrl::SmallGameSetup(6), 1);
  EXPECT_EQ(Twb_SceneCtrl::SmallGameSetup(18), 3);
  // The second number of a record is its level. The same three questions are asked again with arts
  // and a bag entry in place, and each answer rises: 18 to 27, 1 to 6 and 3 to 7.
  wb_Role1->FArts[0] = TRoleArtRecord{0, 50, 0, 2503};
  wb_Role1->FArts[1] = TRoleArtRecord{0, 45, 0, 3202};
  wb_Role1->FBag1.Entries[0].Item = 50658;
  wb_Role1->FBag1.Used = 1;
  EXPECT_EQ(Twb_SceneCtrl::SmallGameSetup(5), 27);
  EXPECT_EQ(Twb_SceneCtrl::SmallGameSetup(6), 6);
  EXPECT_EQ(Twb_SceneCtrl::SmallGameSetup(18), 7);
  // Four levels more, 45 to 49, raise the value for game 6 by four, from 6 to 10.
  wb_Role1->FArts[1].Level = 49;
  EXPECT_EQ(Twb_SceneCtrl::SmallGameSetup(6), 10);
}

TEST_F(SmallGame, Results) {
  InstallFake();
  struct Case {
    uint32_t game;
    uint8_t headKind;
    int32_t result;
    int32_t value, count;  // the game's catch
    bool done;
    std::vector<std::string> reports;
    std::vector<std::string> notices;
    std::vector<std::pair<int32_t, int32_t>> continued;
  };
  // The number reported can differ from the result and from the notice. Game 7 turns 200 into 127
  // for both, but 3 is reported as 3 and announced as 5. Game 8 reports 9 for 12. For game 11 the
  // report stops at 255 while the notice goes on to 5,000.
  const Case cases[] = {
      {2, 18, 6, 0, 0, false, {"6E 1 0"}, {"能力太差尚待加强"}, {}},
      {5, 1, 27, 0, 0, false, {"6E 6 30"}, {"天罗地网势熟练度加50"}, {}},
      {7, 1, 200, 0, 0, false, {"6E 5 127"}, {"毒术熟练度加127"}, {}},
      {7, 18, 3, 0, 0, false, {"6E 5 3"}, {"毒术熟练度加5"}, {}},
      {8, 18, 12, 0, 0, false, {"6E 7 9"}, {}, {}},
      {9, 1, 0, 0, 0, false, {"6E 8 0"}, {}, {}},
      {9, 1, 0, 0, 0, true, {}, {}, {{1, 7}}},
      {11, 1, 0, 4, 2, false, {"6E 10 10"}, {"基本内功熟练度上升100点"}, {}},
      {11, 1, 0, 200, 100, false, {"6E 10 255"}, {"基本内功熟练度上升5000点"}, {}},
      {6, 1, 3, 0, 0, false, {}, {"血刀刀法熟练度加30"}, {{1, 7}}},
      {6, 1, 0, 0, 0, false, {}, {"血刀弟子为你感到惭愧"}, {{0, 7}}},
      {4, 1, 1, 0, 0, false, {}, {}, {{1, 7}}},  // a sect without a notice
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "game " << c.game << " R " << c.result);
    Scene.ClearEffects();
    Notices.clear();
    Queue(c.headKind);
    Scene.StartSmallGame(c.game);
    ASSERT_NE(Fake, nullptr);
    // Set after the start because the game object is made there. The scene asks for these values
    // when it ends the game.
    Fake->Value = c.value;
    Fake->Count = c.count;
    Fake->Done = c.done;
    Sent();
    // Far more than 10,000 ms after the previous case's end, so no case loses its result to that
    // rule.
    wb_NowTime += 60'000;
    wb_SmallGameResult = c.result;
    Scene.EndSmallGame();
    std::vector<std::string> reports;
    // Matches at position 0 alone, which makes it a test of how the message begins; the end's
    // other messages are left out.
    for (const std::string& s : Sent())
      if (s.rfind("6E", 0) == 0) reports.push_back(s);
    EXPECT_EQ(reports, c.reports);
    EXPECT_EQ(Notices, c.notices);
    EXPECT_EQ(Continued(), c.continued);
    // The game is gone by now. Clearing the pointer lets the assertion in the next round prove
    // that the start made a new one.
    Fake = nullptr;
  }
}

}  // namespace

namespace {

// The target is passed by reference and changed in place: 5 becomes 100,000,005 for an npc. The
// request is read back from a local TDZ put in place of the global one, which is restored at the
// end.
TEST_F(SmallGame, PrepareFightAddsTheNpcOffsetAndMap1801IsTheArena) {
  TDZ dz;
  TDZ* saved = wb_DZ;
  wb_DZ = &dz;
  int32_t target = 5;
  Scene.FSceneKind = 6;
  Scene.FMapNo = 4321;
  Scene.PrepareFight(target, 1, 1, 0, 2, 7);
  EXPECT_EQ(target, 100'000'005);
  EXPECT_EQ(dz.FRequest.Kind, 5);
  EXPECT_EQ(dz.FRequest.MapNo, 4321);
  EXPECT_EQ(dz.FRequest.StartValue, 2);
  EXPECT_EQ(dz.FRequest.AttackMode, 7);
  // The tag is not a fixed number, so just its upper bound is checked.
  EXPECT_LE(dz.FRequest.Tag, 113'465'535u);
  target = 5;
  Scene.PrepareFight(target, 1, 0, 1, 0, 1);  // a player keeps its id
  EXPECT_EQ(target, 5);
  // Map 1801 decides before the scene kind does: four different kinds all give request kind 8 and
  // map 990200. The target is not reset in this loop and may change, so it is not checked here.
  for (uint8_t kind : {0, 1, 6, 2}) {
    Scene.FSceneKind = kind;
    Scene.FMapNo = 1801;
    Scene.PrepareFight(target, 1, 1, 1, 0, 1);
    EXPECT_EQ(dz.FRequest.Kind, 8);
    EXPECT_EQ(dz.FRequest.MapNo, 990200);
  }
  wb_DZ = saved;
}

}  // namespace

namespace {

// The dice table of scene kind 4 gets the routes of its kind only.
class TDiceTable final : public ISmallGame {
 public:
  void Draw() override { Calls.push_back("draw"); }
  void MouseDown(int32_t b, int32_t s, int32_t x, int32_t y) override { Calls.push_back(Args("down", b, s, x, y)); }
  void MouseUp(int32_t b, int32_t s, int32_t x, int32_t y) override { Calls.push_back(Args("up", b, s, x, y)); }
  // A move has no button, and -1 holds its place so that all mouse lines have the same shape.
  void MouseMove(int32_t s, int32_t x, int32_t y) override { Calls.push_back(Args("move", -1, s, x, y)); }
  static std::string Args(const char* what, int32_t b, int32_t s, int32_t x, int32_t y) {
    return std::string(what) + " " + std::to_string(b) + " " + std::to_string(s) + " " + std::to_string(x) + " " +
           std::to_string(y);
  }
  std::vector<std::string> Calls;
};

TEST(DiceRoutes, EachKindReachesItsOwnTable) {
  TModuleSession stay{{RegisterSceneStayState}};  // the tables are the stay's
  Twb_SceneCtrl scene;
  TDiceTable single, party;
  // The scene finds the tables through these session slots, which do not own them: both tables are
  // locals of this test.
  SessionSlotRef(&TSceneStayState::wb_DiceHandle) = &single;
  SessionSlotRef(&TSceneStayState::wb_MultiDiceHandle) = &party;
  scene.FDiceKind = 0;
  scene.DrawDice();
  scene.DiceMouseDown(1, 4, 10, 20);
  scene.FDiceKind = 1;
  scene.DiceMouseUp(0, 0, 30, 40);
  scene.DiceMouseMove(2, 50, 60);
  scene.FDiceKind = 2;  // no table of that kind
  scene.DrawDice();
  scene.DiceMouseDown(0, 0, 1, 1);
  EXPECT_EQ(single.Calls, (std::vector<std::string>{"draw", "down 1 4 10 20"}));
  EXPECT_EQ(party.Calls, (std::vector<std::string>{"up 0 0 30 40", "move -1 2 50 60"}));
  // Emptied while kind 1 is still to be drawn, so the call below meets a missing table. Both slots
  // are null by the end, leaving no pointer to the locals when they are destroyed.
  SessionSlotRef(&TSceneStayState::wb_MultiDiceHandle) = nullptr;
  scene.FDiceKind = 1;
  scene.DrawDice();  // a table not made yet: nothing
  SessionSlotRef(&TSceneStayState::wb_DiceHandle) = nullptr;
}

// The keys of a running game by its number: the carving games count the held
// Shift+Alt+Ctrl+Insert up to 15, the catching and blade games get the key code alone,
// three games the shift too, and only two of them the key-up.
TEST_F(SmallGame, KeysGoToTheKeyboardGamesByNumber) {
  // The shift bits are 1 for Shift, 2 for Alt and 4 for Ctrl, as the expected key lines below
  // show, so all three together make 7.
  constexpr int32_t kAll = ssShift | ssAlt | ssCtrl;
  struct Case {
    uint32_t game;
    uint16_t key;
    int32_t shift;
    std::vector<std::string> keys;
    int32_t carved;
  };
  // The carving games want the exact combination: Insert without Alt counts nothing, and neither
  // does A with all three held. Game 14 is pressed with Shift but logs "down 65/0", while game 15
  // logs the shift as well and also gets the release.
  const Case cases[] = {
      {9, VK_INSERT, kAll, {}, 1},
      {19, VK_INSERT, kAll, {}, 1},
      {9, VK_INSERT, ssCtrl | ssShift, {}, 0},
      {9, 'A', kAll, {}, 0},
      {14, 'A', ssShift, {"down 65/0"}, 0},
      {60, VK_LEFT, ssCtrl, {"down 37/0"}, 0},
      {28, ' ', ssShift, {"down 32/0"}, 0},
      {15, ' ', ssShift, {"down 32/1", "up 32/1"}, 0},
      {20, 'B', ssAlt, {"down 66/2"}, 0},
      {27, 'C', ssCtrl, {"down 67/4", "up 67/4"}, 0},
      {1, 'A', 0, {}, 0},
  };
  InstallFake();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.game);
    Scene.StartSmallGame(c.game);
    ASSERT_NE(Fake, nullptr);
    // Key-down takes the key by reference and may change it, so it gets a copy. The key-up below
    // is sent the original from the table.
    uint16_t key = c.key;
    Scene.SmallGameKeyDown(key, c.shift);
    Scene.SmallGameKeyUp(c.key, c.shift);
    EXPECT_EQ(Fake->Keys, c.keys);
    EXPECT_EQ(Fake->Carved, c.carved);
    Scene.EndSmallGame();
    Fake = nullptr;
  }
  // The counter stops at 15.
  Scene.StartSmallGame(9);
  // Starting at 14, the first press reaches 15 and the next two must leave it there.
  Fake->Carved = 14;
  for (int i = 0; i < 3; ++i) {
    uint16_t key = VK_INSERT;
    Scene.SmallGameKeyDown(key, kAll);
  }
  EXPECT_EQ(Fake->Carved, 15);
  Scene.EndSmallGame();
}

// A game that keeps a log of what reached it, and can end itself from any of its calls.
class TRecordingGame final : public ISmallGame {
 public:
  // The log belongs to the test, not to the game, so what the game wrote can be read after it is
  // freed.
  TRecordingGame(Twb_SceneCtrl& Scene, std::vector<std::string>& Log) : FScene(Scene), FLog(Log) {}
  void Tick(int32_t, int32_t) override { Note("tick"); }
  void Draw() override { Note("draw"); }
  void DrawOnSurface(TDirectDrawSurface&) override { Note("surface"); }
  void MouseDown(int32_t b, int32_t, int32_t, int32_t) override { Note("down " + std::to_string(b)); }
  void MouseUp(int32_t b, int32_t, int32_t, int32_t) override { Note("up " + std::to_string(b)); }
  void KeyDown(uint16_t& k, int32_t) override { Note("key " + std::to_string(k)); }
  // Stands for a game's own copy of its result; a test can make it differ from the global result.
  bool ResultAgrees(int32_t r) const override { return r == FScore; }
  // Every logged call comes through here, so a test picks the call that ends the game by its log
  // line. The second entry is written through the game's own members, which touches freed memory
  // if the scene destroyed the game too early.
  void Note(const std::string& What) {
    FLog.push_back(What);
    if (What == FEndOn) {
      FScene.EndSmallGame();
      // Still inside its own call: the game must be alive for this.
      FLog.push_back(What + " after the end");
    }
  }
  Twb_SceneCtrl& FScene;
  std::vector<std::string>& FLog;
  std::string FEndOn;
  int32_t FScore = 0;
};

struct SmallGameRoutes : SmallGame {
  std::vector<std::string> Calls;
  TRecordingGame* Game = nullptr;
  void Start(uint32_t Number) {
    Links.Maker = [this] {
      auto g = std::make_unique<TRecordingGame>(Scene, Calls);
      Game = g.get();
      return g;
    };
    // Kind 1 makes the restored kind distinct from the 3 of a running game. It is set on every
    // start because a previous game may still be running.
    Scene.FSceneKind = 1;
    Scene.StartSmallGame(Number);
    // Drops whatever the game was sent while starting, so the log holds just the calls the test
    // makes.
    Calls.clear();
  }
};

// The right button reaches only the jumping and needle games of the scene games; the
// scene games' releases are the left button's; other games keep both.
TEST_F(SmallGameRoutes, TheButtonsEachGameIsGiven) {
  // Each list covers the same four calls. Game 4, for one, gets the left press and release and the
  // right press, but the right release does not reach it, so its list ends with "down 1".
  const struct {
    uint32_t Game;
    std::vector<std::string> Calls;
  } cases[] = {{1, {"down 0", "up 0"}},
               {4, {"down 0", "up 0", "down 1"}},
               {16, {"down 0", "up 0", "down 1"}},
               {24, {"down 0", "up 0"}},
               {63, {"down 0", "up 0"}},
               {9, {"down 0", "up 0", "down 1", "up 1"}}};
  for (const auto& c : cases) {
    Start(c.Game);
    Scene.SmallGameMouseDown(0, 0, 300, 200);
    Scene.SmallGameMouseUp(0, 0, 300, 200);
    Scene.SmallGameMouseDown(1, 0, 300, 200);
    Scene.SmallGameMouseUp(1, 0, 300, 200);
    EXPECT_EQ(Calls, c.Calls) << c.Game;
  }
}

TEST_F(SmallGameRoutes, TheKeysReachTheKeyboardGamesOnly) {
  for (uint32_t g : {14u, 47u, 48u, 52u, 60u, 15u, 1u, 4u, 24u}) {
    Start(g);
    uint16_t key = 'A';
    Scene.SmallGameKeyDown(key, 0);
    // The first six numbers are keyboard games; 1, 4 and 24 take the mouse and must stay silent.
    // The A key has code 65.
    const bool keyboard = g != 1 && g != 4 && g != 24;
    EXPECT_EQ(Calls, keyboard ? std::vector<std::string>{"key 65"} : std::vector<std::string>{}) << g;
  }
}

// Only the jumping game and the jigsaws draw after the copy.
TEST_F(SmallGameRoutes, TheDrawingAfterTheCopy) {
  // Just something to pass along: the recording game notes the call and does not touch the
  // surface.
  TDirectDrawSurface surface(8, 8);
  for (uint32_t g : {4u, 24u, 33u, 34u, 35u, 50u, 1u, 3u, 25u}) {
    Start(g);
    Scene.DrawSmallGameOnSurface(surface);
    const bool draws = g == 4 || g == 24 || (g >= 33 && g <= 35) || g == 50;
    EXPECT_EQ(Calls, draws ? std::vector<std::string>{"surface"} : std::vector<std::string>{}) << g;
  }
}

// A game that ends itself from its own tick, drawing or press goes once that call has
// returned, in the same frame (under the address sanitizer a use of the freed game
// fails the test).
TEST_F(SmallGameRoutes, AGameEndingItselfIsFreedWhenItsCallReturns) {
  for (const char* on : {"tick", "draw", "down 0", "key 65"}) {
    // Game 1 is not given keys, so the key case needs a keyboard game such as 14.
    Start(on == std::string("key 65") ? 14 : 1);
    Game->FEndOn = on;
    uint16_t key = 'A';
    if (on == std::string("tick")) Scene.TickSmallGame(0, 0);
    if (on == std::string("draw")) Scene.DrawSmallGame();
    if (on == std::string("down 0")) Scene.SmallGameMouseDown(0, 0, 300, 200);
    if (on == std::string("key 65")) Scene.SmallGameKeyDown(key, 0);
    // Two entries mean that the call ran on to its end after ending the game. The checks below
    // then show that the game is gone and the saved kind is back.
    EXPECT_EQ(Calls, (std::vector<std::string>{on, std::string(on) + " after the end"}));
    EXPECT_EQ(Scene.SmallGame(), nullptr) << on;
    EXPECT_EQ(Scene.FSceneKind, 1) << on;
    Scene.TickSmallGame(0, 0);  // nothing runs any more
    EXPECT_EQ(Calls.size(), 2u) << on;
  }
}

// The paper and poison games report only a result that agrees with their own copy.
TEST_F(SmallGameRoutes, APaperScoreChangedBehindTheGamesBackIsNotReported) {
  // The game's own copy is 4 in both rounds. A global result of 9 must bring neither report nor
  // notice; a result of 4 brings "6E 2 4" and a notice of 40, ten for each point.
  for (bool agrees : {false, true}) {
    Queue(18);  // a practice game
    Start(6);
    Sent();
    Game->FScore = 4;
    wb_SmallGameResult = agrees ? 4 : 9;
    // Keeps the 10,000 ms rule out of it, so a missing report can come from the disagreement
    // alone.
    wb_NowTime += 60'000;
    Notices.clear();
    Scene.EndSmallGame();
    std::vector<std::string> sent = Sent();
    const bool reported = std::find(sent.begin(), sent.end(), "6E 2 4") != sent.end();
    EXPECT_EQ(reported, agrees);
    EXPECT_EQ(Notices.empty(), !agrees);
    if (!agrees) {
      for (const std::string& m : sent) EXPECT_NE(m.substr(0, 2), "6E") << "nothing for a changed score";
      continue;
    }
    EXPECT_EQ(Notices, std::vector<std::string>{"血刀刀法熟练度加40"});
  }
}

}  // namespace
