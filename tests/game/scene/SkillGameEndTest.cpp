// The three skill games played to their own ends through the scene's small-game
// driver, on the manual clock: the reports and notices each end makes, the event
// outcome of games 53 and 54, and the 10,000 ms rule between two ends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/minigames/CBee.h"
#include "features/minigames/CFruit.h"
#include "features/minigames/SC_CatchFishHandle.h"
#include "features/minigames/SceneGames.h"
#include "net/Commute.h"
#include "platform/Clock.h"
#include "platform/HostNull.h"
#include "platform/Random.h"
#include "scene/Fep_Effect.h"
#include "scene/SceneCtrl.h"
#include "FollowUps.h"
#include "scene/SmallGame.h"
#include "support/FakeKeys.h"
#include "support/OwnSender.h"
#include "support/SenderWorld.h"
#include "support/SentBytes.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"

namespace {

struct TSkillGameLinks {
  // The hud and the cursor answer and do nothing; no game came from an item.
  TModuleSession Session;
  const TEventAnswer<TSmallGameHudShown> Hud{Session.Modules, [](TSmallGameHudShown&) {}};
  const TEventAnswer<TItemGameFlagTaken> ItemGame{Session.Modules, [](TItemGameFlagTaken&) {}};
  const TEventAnswer<TCursorActivityResumed> Resume{Session.Modules, [](TCursorActivityResumed&) {}};
  const TEventAnswer<TSmallGameAsked> Games{Session.Modules,
                                           [](TSmallGameAsked& e) { e.Made = MakeSceneSmallGame(e.Game, e.Setup); }};
};

class SkillGameEnd : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClock(&Clock);
    SetHost(&Host);
    SetRandSeed(777);
    World.InstallWorld(Commute);
    wb_NowTime = 1'000'000;
    Scene.CreateWorld(70'001);
    wb_SceneCtrl = &Scene;  // where a game asks for its end and the follow-ups queue
    follow_ups::Install();
    Sender.SetCheckKeys(&Keys);
    Sender.SetSerialStep(1);
    wb_MsgSender = Sender.get();
    OldSink = SetNoticeSink(TNoticeSink{[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    wb_SmallGameResult = 0;
  }
  void TearDown() override {
    SetNoticeSink(OldSink);
    wb_MsgSender = nullptr;
    wb_SceneCtrl = nullptr;
    World.RemoveWorld();
    SetHost(nullptr);
    SetClock(nullptr);
  }
  // The practice reports sent ("6E kind value").
  std::vector<std::string> Reports() {
    std::vector<std::string> out;
    for (const std::string& m : sender_test::TakeQueued(Commute))
      if (m.size() >= 7 && static_cast<uint8_t>(m[0]) == 0x6E)
        out.push_back("6E " + std::to_string(static_cast<uint8_t>(m[5])) + " " +
                      std::to_string(static_cast<uint8_t>(m[6])));
    return out;
  }
  // A map event's start of Game, its effect of Kind holding the follow-ups (event 7).
  template <typename TGame>
  TGame& Start(uint32_t Game, uint8_t Kind) {
    Scene.ClearEffects();
    TFep_Effect& e = Scene.PushEffect(nullptr);
    e.FKind = Kind;
    e.FId = 7;
    wb_SmallGameResult = 0;
    wb_NowTime += 60'000;  // well after the previous game's end
    Scene.StartSmallGame(Game);
    auto* g = dynamic_cast<TGame*>(Scene.SmallGame());
    EXPECT_NE(g, nullptr) << Game;
    Reports();
    Notices.clear();
    return *g;
  }
  // Frames of 20 ms until the game has ended itself (at most Limit of them); the
  // number of frames it took.
  int PlayToTheEnd(int Limit) {
    for (int i = 1; i <= Limit; ++i) {
      Clock.Advance(20);
      wb_NowTime += 20;
      Scene.TickSmallGame(0, 0);
      if (Scene.FSceneKind == 3) Scene.DrawSmallGame();
      if (Scene.FSceneKind != 3) return i;
    }
    return -1;
  }

  TManualClock Clock;
  THostNull Host;
  TSkillGameLinks Links;
  Twb_SceneCtrl Scene;
  Twb_Commute Commute;
  TSenderWorld World;
  sender_test::TFakeKeys Keys;
  TOwnSender Sender;
  TNoticeSink OldSink;
  std::vector<std::string> Notices;
};

TEST_F(SkillGameEnd, FishingEndsThreeSecondsAfterTheMinuteAndReportsItsCatch) {
  TSC_CatchFishHandle& g = Start<TSC_CatchFishHandle>(11, 18);
  EXPECT_EQ(Host.CursorSlot(), -1);
  g.FSmallCaught = 4;
  g.FBigCaught = 2;
  // 60 s of time, then 3 s more: 3,150 frames, the last one ends it.
  EXPECT_EQ(PlayToTheEnd(4'000), 3'150);
  EXPECT_EQ(Reports(), std::vector<std::string>{"6E 10 10"});
  EXPECT_EQ(Notices, std::vector<std::string>{"基本内功熟练度上升100点"});
  EXPECT_EQ(Scene.SmallGame(), nullptr);
  EXPECT_EQ(Host.CursorSlot(), -2);
}

TEST_F(SkillGameEnd, FishingForAnEventNeedsTenFishOfAnySize) {
  const struct {
    int32_t Small, Big, Outcome;
  } cases[] = {{9, 0, 0}, {8, 2, 1}, {10, 0, 1}, {0, 9, 0}};
  for (const auto& c : cases) {
    TSC_CatchFishHandle& g = Start<TSC_CatchFishHandle>(53, 26);
    g.FSmallCaught = c.Small;
    g.FBigCaught = c.Big;
    ASSERT_GT(PlayToTheEnd(4'000), 0);
    EXPECT_EQ(follow_ups::Queued(Scene), (std::vector<std::pair<int32_t, int32_t>>{{c.Outcome, 7}})) << c.Small << "+" << c.Big;
    EXPECT_TRUE(Reports().empty());
  }
}

TEST_F(SkillGameEnd, FruitEndsWithTheSixtiethGoodFruitAndReportsTheScore) {
  CFruit& g = Start<CFruit>(12, 18);
  g.FReleased = 59;
  g.FScore = 33;
  ASSERT_GT(PlayToTheEnd(20 * 1'400), 0);
  EXPECT_EQ(Reports(), std::vector<std::string>{"6E 11 33"});
  EXPECT_EQ(Notices, (std::vector<std::string>{"基本身法熟练度加33", "门派技能熟练度加50"}));
}

TEST_F(SkillGameEnd, FruitForAnEventNeedsAScoreOfTwenty) {
  for (const int32_t score : {19, 20}) {
    CFruit& g = Start<CFruit>(54, 26);
    g.FReleased = 59;
    g.FScore = score;
    ASSERT_GT(PlayToTheEnd(20 * 1'400), 0);
    EXPECT_EQ(follow_ups::Queued(Scene), (std::vector<std::pair<int32_t, int32_t>>{{score >= 20 ? 1 : 0, 7}})) << score;
  }
}

TEST_F(SkillGameEnd, BeesEndAfterSixtySecondsWithTenTimesTheScore) {
  CBee& g = Start<CBee>(13, 18);
  EXPECT_EQ(Host.CursorSlot(), 19);
  g.FScore = 7;
  // The first step comes with the first frame; the sixtieth a little over 59 s later.
  const int frames = PlayToTheEnd(4'000);
  EXPECT_GE(frames, 59 * 50);
  EXPECT_LE(frames, 61 * 50);
  EXPECT_EQ(Reports(), std::vector<std::string>{"6E 9 7"});
  EXPECT_EQ(Notices, (std::vector<std::string>{"天罗地网势熟练度加70", "门派技能熟练度加50"}));
  EXPECT_EQ(Host.CursorSlot(), 0);
}

TEST_F(SkillGameEnd, AnEndWithin10000MsOfThePreviousOneReportsNothing) {
  const struct {
    uint32_t SinceLastEnd;
    bool Reported;
  } cases[] = {{9'999, false}, {10'000, true}};
  for (const auto& c : cases) {
    CBee& g = Start<CBee>(13, 18);
    g.FScore = 3;
    g.FSecondsLeft = 1;
    // The game's one remaining step ends it at the next frame.
    Scene.FSmallGameEndTime = wb_NowTime + 20 - c.SinceLastEnd;
    ASSERT_EQ(PlayToTheEnd(10), 1);
    EXPECT_EQ(Reports().size(), c.Reported ? 1u : 0u) << c.SinceLastEnd;
  }
}

}  // namespace
