// The small game an event starts by its selector, the own sect and art levels; the
// special services' bytes; and the clean-up after a game.
#include <gtest/gtest.h>

#include <map>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "net/Commute.h"
#include "support/OwnSender.h"
#include "scene/Fep_Effect.h"
#include "scene/SceneCtrl.h"
#include "scene/SmallGame.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "support/SentBytes.h"
#include "support/FakeKeys.h"
#include "support/SenderWorld.h"
#include "world/session/GameEvents.h"

namespace {

using Choice = Twb_SceneCtrl::TGameChoice;

// A case names only a sect and its arts. ItemCount is not set here, so the check on selector 18
// sets its own.
Twb_SceneCtrl::TGameChoiceInputs Inputs(int32_t sect, std::map<int32_t, int32_t> arts) {
  Twb_SceneCtrl::TGameChoiceInputs in;
  in.Sect = sect;
  // The map is captured by value because the function object outlives this call; a reference to
  // the parameter would dangle. An art not in the map answers -1, which differs from level 0: for
  // selector 7, {3202, 0} starts game 6 while an empty map is refused as not having the art.
  in.ArtLevel = [arts](int32_t art) {
    const auto it = arts.find(art);
    return it == arts.end() ? -1 : it->second;
  };
  // Names are built from the number asked for, so a refusal shows which art or sect was looked up:
  // art 1904 reads "A1904".
  in.ArtName = [](int32_t art) { return "A" + std::to_string(art); };
  in.SectName = [](int32_t sect) { return "S" + std::to_string(sect); };
  return in;
}

TEST(SmallGameChoice, SelectorsBySectAndArtLevel) {
  struct Case {
    uint8_t kind;
    int32_t selector, sect;
    std::map<int32_t, int32_t> arts;
    int32_t game;
    std::string refusal;
  };
  // Kind matters as well as selector: sect 14 with selector 5 gets game 4 under kind 26 and a
  // refusal under kind 18. Art 3202 is not a plain minimum: 0, 45 and 85 pass, 39 is too low, 60
  // and 91 do not match. Game 0 can also come with an empty refusal, as for selector 61.
  const Case cases[] = {
      {18, 0, 0, {}, 1, ""},
      {18, 2, 0, {}, 3, ""},
      {18, 4, 19, {}, 0, "你没有A1904武功"},
      {18, 4, 19, {{1904, 1}}, 2, ""},
      {18, 4, 36, {}, 2, ""},
      {18, 4, 10, {}, 0, "你不是S19或S36或S25弟子"},
      {26, 5, 14, {}, 4, ""},
      {26, 5, 99, {}, 4, ""},
      {18, 5, 14, {}, 0, "你不是S19或S15或S32或S12或S11或S33或S36弟子"},
      {18, 5, 11, {}, 0, "你没有A1103武功"},
      {18, 5, 26, {}, 4, ""},
      {18, 6, 25, {{2503, 3}}, 5, ""},
      {18, 6, 24, {}, 0, "你不是S25弟子"},
      {18, 7, 32, {{3202, 45}}, 6, ""},
      {18, 7, 32, {{3202, 0}}, 6, ""},
      {18, 7, 32, {{3202, 85}}, 6, ""},
      {18, 7, 32, {{3202, 60}}, 0, "A3202等级不符"},
      {18, 7, 32, {{3202, 91}}, 0, "A3202等级不符"},
      {18, 7, 32, {{3202, 39}}, 0, "A3202等级不足"},
      {18, 7, 32, {}, 0, "你没有A3202武功"},
      {18, 8, 33, {}, 7, ""},
      {18, 9, 0, {}, 8, ""},
      {18, 10, 0, {}, 9, ""},
      {18, 17, 0, {}, 17, ""},
      {18, 36, 0, {}, 0, ""},
      {18, 46, 0, {}, 46, ""},
      {18, 50, 0, {}, 0, ""},
      {18, 60, 0, {}, 60, ""},
      {18, 61, 0, {}, 0, ""},
      {18, -1, 0, {}, 0, ""},
  };
  for (const Case& c : cases) {
    const Choice got = Twb_SceneCtrl::ChooseSmallGame(c.kind, c.selector, Inputs(c.sect, c.arts));
    // The seven rows of selector 7 with sect 32 print the same label, so tell them apart by the
    // expected values.
    EXPECT_EQ(got.Game, c.game) << c.selector << " sect " << c.sect;
    EXPECT_EQ(got.Refusal, c.refusal) << c.selector << " sect " << c.sect;
  }
  auto in = Inputs(0, {});
  // One of item 50660 is not enough and two are; every other item counts 0, so nothing else can
  // admit selector 18.
  in.ItemCount = [](int32_t item) { return item == 50660 ? 1 : 0; };
  EXPECT_EQ(Twb_SceneCtrl::ChooseSmallGame(18, 18, in).Game, 0);
  in.ItemCount = [](int32_t item) { return item == 50660 ? 2 : 0; };
  EXPECT_EQ(Twb_SceneCtrl::ChooseSmallGame(18, 18, in).Game, 18);
}

TEST(SpecialService, Admission) {
  // The two flag pairs are no subsets of each other: 4 passes with the first and fails with the
  // second.
  for (int p1 = 0; p1 < 60; ++p1) {
    EXPECT_EQ(Twb_SceneCtrl::SpecialServiceAdmitted(p1, true, false), p1 == 2 || p1 == 4 || p1 == 6 || p1 == 12);
    EXPECT_EQ(Twb_SceneCtrl::SpecialServiceAdmitted(p1, false, true), p1 != 4 && p1 != 39);
  }
}

// The hud's answers a launch reaches, recorded.
struct TLaunchLinks {
  std::vector<int32_t> Modes;
  int HudShown = 0;
  // Must stay above the answers: members are built in declaration order and these take
  // Session.Modules, then go before it on destruction.
  TModuleSession Session;
  const TEventAnswer<TNoticeModeSet> NoticeMode{Session.Modules, [this](TNoticeModeSet& e) { Modes.push_back(e.Mode); }};
  const TEventAnswer<TSmallGameHudShown> Hud{Session.Modules,
                                             [this](TSmallGameHudShown& e) { HudShown += e.Shown ? 1 : 0; }};
  // The game the scene asks for: the test's maker's (none without one).
  std::function<std::unique_ptr<ISmallGame>()> Maker;
  // Maker is read when the scene asks, not when this is built, so SetUp can still fill it in.
  const TEventAnswer<TSmallGameAsked> GameAnswer{Session.Modules, [this](TSmallGameAsked& e) {
    if (Maker) e.Made = Maker();
  }};
};

// The count falls only in the destructor, so Alive back at 0 proves the game was destroyed and not
// just forgotten.
class TCountedGame final : public ISmallGame {
 public:
  explicit TCountedGame(int* alive) : FAlive(alive) { ++*FAlive; }
  ~TCountedGame() override { --*FAlive; }
  int* FAlive;
};

class SmallGameLaunch : public ::testing::Test {
 protected:
  void SetUp() override {
    World.InstallWorld(Commute);
    wb_NowTime = 1'000'000;
    Sender.SetCheckKeys(&Keys);
    Sender.SetSerialStep(1);
    wb_MsgSender = Sender.get();
    Links.Maker = [this] { return std::make_unique<TCountedGame>(&Alive); };
  }
  void TearDown() override {
    // The global points into this fixture, so it is cleared before the sender goes.
    wb_MsgSender = nullptr;
    World.RemoveWorld();
  }
  // Taking empties the queue, so a call returns only what was sent since the last one.
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : sender_test::TakeQueued(Commute)) out.push_back(sender_test::ToHex(m));
    return out;
  }
  // Runs exactly one effect on a cleared queue. True means it is still queued, waiting; false
  // means it has left.
  bool Run(uint8_t kind, int32_t p1, int32_t p2 = 0) {
    Scene.ClearEffects();
    TFep_Effect& e = Scene.PushEffect(nullptr);
    e.FKind = kind, e.FP1 = p1, e.FP2 = p2;
    Scene.RunEffect();
    return Scene.FEffectCount != 0;
  }
  TLaunchLinks Links;
  Twb_Commute Commute;
  TSenderWorld World;
  sender_test::TFakeKeys Keys;
  TOwnSender Sender;
  Twb_SceneCtrl Scene;
  int Alive = 0;
};

TEST_F(SmallGameLaunch, ExtraMessageWithEmptyDataForAnUnknownOption) {
  Run(27, 33, 9);
  const auto sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Five characters of hex are the first two bytes.
  EXPECT_EQ(sent[0].substr(0, 5), "A3 12");
  Run(27, 33, 1);
  const auto item = Sent();
  ASSERT_EQ(item.size(), 1u);
  EXPECT_NE(item[0].find("7F E3 00 00 C8 01"), std::string::npos);
}

TEST_F(SmallGameLaunch, AGameWaitsAndItsFreeRestoresTheScene) {
  // A kind other than the initial 0, so that coming back to 1 shows a restore and not a reset.
  Scene.FSceneKind = 1;
  EXPECT_TRUE(Run(26, 5));
  EXPECT_EQ(Scene.FSmallGame, 4u);
  EXPECT_EQ(Scene.FSceneKind, 3);
  EXPECT_EQ(Alive, 1);
  EXPECT_EQ(Links.Modes, std::vector<int32_t>{3});
  // Drops what the launch sent, so the count at the end covers the freeing alone.
  Sent();
  // Moves the clock to 1,000,500, so an end time taken at the launch would not match.
  wb_NowTime += 500;
  Scene.FreeSmallGame();
  EXPECT_EQ(Scene.FSceneKind, 1);
  EXPECT_EQ(Alive, 0);
  EXPECT_EQ(Scene.FSmallGameEndTime, wb_NowTime);
  EXPECT_EQ(Links.Modes.back(), 1);
  EXPECT_EQ(Sent().size(), 1u);  // the talk is closed
}

// The maker is set here too, so Alive at 0 means no game was left running, not that none could be
// made.
TEST_F(SmallGameLaunch, ARefusedSelectorLeavesTheQueue) {
  EXPECT_FALSE(Run(18, 61));
  EXPECT_EQ(Alive, 0);
  EXPECT_EQ(Scene.FSceneKind, 0);
}

}  // namespace
