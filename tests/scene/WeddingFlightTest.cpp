// The wedding flight frame by frame: the start positions, the centre pair after the
// fifth rising pair leaves, the congratulation text launched exactly once when the
// centre pair's B figure stands at 126, the fountain, and the end once nothing is
// left on the screen, after which the next wedding plays again.
#include <gtest/gtest.h>

#include "engine/util/FrameClock.h"
#include "platform/Random.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_LetCharFire.h"
#include "scene/SceneStayState.h"
#include "support/ModuleSession.h"

namespace {

class WeddingFlight : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_NowTime = 100'000;
    SetRandSeed(3);
    SessionValue(&TSceneStayState::wb_TextFireShow).Clear();
    view = std::make_unique<Twb_MapCtrl>();
  }
  void TearDown() override { SessionValue(&TSceneStayState::wb_TextFireShow).Clear(); }
  int Texts() const {
    int n = 0;
    for (const auto& f : SessionValue(&TSceneStayState::wb_TextFireShow).Fires) n += f != nullptr;
    return n;
  }
  TWeddingFlight& flight() { return view->FWedding; }
  TModuleSession FStay{{RegisterSceneStayState}};  // the text fireworks are the stay's
  std::unique_ptr<Twb_MapCtrl> view;
};

TEST_F(WeddingFlight, EveryPairStartsAtItsPlace) {
  for (const TFlightPair& p : flight().Rising) {
    EXPECT_EQ(p.AX, 750);
    EXPECT_EQ(p.AY, 600);
    EXPECT_EQ(p.BX, 0);
    EXPECT_EQ(p.BY, 600);
  }
  EXPECT_EQ(flight().Centre.AX, 750);
  EXPECT_EQ(flight().Centre.AY, 100);
  EXPECT_EQ(flight().Centre.BX, 0);
  for (const TFlightPair& p : flight().Fountain) {
    EXPECT_EQ(p.AX, 382);
    EXPECT_EQ(p.BX, 382);
    EXPECT_EQ(p.BY, 500);
  }
}

TEST_F(WeddingFlight, TheTextIsLaunchedOnceWhenTheCentrePairsBStandsAt126) {
  flight().On = 1;
  int frame = 0, launchedAt = -1, launchedX = -1;
  while (flight().On && frame < 2000) {
    const int before = Texts();
    view->RunWeddingFlight();
    ++frame;
    if (Texts() != before) {
      EXPECT_EQ(launchedAt, -1) << "a second launch at frame " << frame;
      launchedAt = frame;
      launchedX = flight().Centre.BX;
    }
    // The centre pair starts after the fifth pair's B passed the right edge: frame 81.
    if (frame == 80) {
      EXPECT_EQ(flight().CentreStarted, 0);
    }
    if (frame == 81) {
      EXPECT_EQ(flight().CentreStarted, 1);
    }
  }
  EXPECT_EQ(launchedX, 126);
  EXPECT_EQ(launchedAt, 81 + 17);
  EXPECT_EQ(Texts(), 1);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).TextLength[0], 16);
  // The flight ends once every figure has left the screen.
  EXPECT_EQ(flight().On, 0);
  EXPECT_LT(frame, 2000);
  EXPECT_EQ(flight().FountainStarted, 1);
  // The next frame puts everything back for the next wedding.
  view->RunWeddingFlight();
  EXPECT_EQ(flight().FountainStarted, 0);
  EXPECT_EQ(flight().CentreStarted, 0);
  EXPECT_EQ(flight().Centre.BX, 0);
  EXPECT_EQ(flight().Rising[4].BY, 600);
}

TEST_F(WeddingFlight, WithAllTenTextSlotsBusyTheTextIsSkipped) {
  for (int i = 0; i < 10; ++i) ASSERT_TRUE(SessionValue(&TSceneStayState::wb_TextFireShow).Start(1, 0, 0, 1, "x", 0));
  auto* first = SessionValue(&TSceneStayState::wb_TextFireShow).Fires[0].get();
  view->LaunchWeddingText();
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).Fires[0].get(), first);
  EXPECT_EQ(Texts(), 10);
}

TEST_F(WeddingFlight, TheTextStandsOverTheViewAndItsBurstComesFirst) {
  view->FViewX = 300;
  view->FViewY = 200;
  view->LaunchWeddingText();
  ASSERT_NE(SessionValue(&TSceneStayState::wb_TextFireShow).Fires[0], nullptr);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).Active, 1);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).TextLength[0], 16);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).Fires[0]->FStyle, 1);
  EXPECT_GE(SessionValue(&TSceneStayState::wb_TextFireShow).Fires[0]->FColour, 1);
  EXPECT_LE(SessionValue(&TSceneStayState::wb_TextFireShow).Fires[0]->FColour, 6);
}

}  // namespace
