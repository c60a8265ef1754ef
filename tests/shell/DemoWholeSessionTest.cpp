// The demo as a player meets it when he logs in and then only watches: the local game
// server's default scenario with its scheduled events on (./run --events), every timed
// event when its time comes and the player is free (the shows, the invitation, the
// dice table, the lotteries, the duel challenge, the four battles) on the test clock,
// no answer to anything the screen offers (an unanswered question holds the schedule
// for a minute). Nothing of
// it may reach the error log; the first ten-second window that writes a line there
// is named, with the line. Every picture the windows and the battles look up on the
// way must be one the demo folder holds.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "engine/pictures/CachePicDB.h"
#include "scene/SceneCtrl.h"
#include "BattleSheetKeys.h"
#include "ErrorLogCapture.h"
#include "shell/DemoServerClient.h"
#include "world/ManManager.h"

namespace {

struct DemoWholeSession : TDemoServerClient {
  // Made after the folder, so the logs land in it.
  TErrorLogCapture logs;
  // The picture keys looked up that the interface archives do not hold.
  std::set<std::string> missing;

  void AdjustScenario(TScenario& s) override { s.ScheduledEvents = true; }
  void SetUp() override {
    SetPictureKeyObserver([this](const std::string& key, int no) {
      if (no < 0) missing.insert(key);
    });
    TDemoServerClient::SetUp();
  }
  void TearDown() override {
    SetPictureKeyObserver(nullptr);
    TDemoServerClient::TearDown();
  }
};

TEST_F(DemoWholeSession, RunsToItsEndWithNothingInTheErrorLog) {
  ToLoginWindow();
  Login("demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  ASSERT_EQ(logs.Text(), "");
  // Past the last battle's start (the scenario's own last event), ten seconds a window.
  const TScenario s = DemoScenario();
  const int lastStart = s.Guided.After;
  ASSERT_GT(lastStart, 0);
  std::vector<uint8_t> kinds;
  constexpr int kWindowFrames = 500;
  for (int second = 0; second <= lastStart + 10; second += 10) {
    for (int frame = 0; frame < kWindowFrames; ++frame) {
      Frames(1);
      const uint8_t kind = wb_DZ_Fight && wb_SceneCtrl->FSceneKind == 2 ? wb_DZ_Fight->FBattleKind : 0;
      if (kind != 0 && (kinds.empty() || kinds.back() != kind)) kinds.push_back(kind);
    }
    ASSERT_EQ(logs.Text(), "") << "in the ten seconds before " << second + 10 << " s after the entry";
  }
  // The last battle hands the map back, and the session stays quiet after it.
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind != 2; }, 3000));
  Frames(500);
  EXPECT_EQ(wb_DZ_Fight, nullptr);
  EXPECT_EQ(kinds, (std::vector<uint8_t>{11, 5, 8, 3}));
  EXPECT_EQ(logs.Text(), "");
  for (const std::string& key : NotBattleSheets(missing)) ADD_FAILURE() << "picture " << key << " is not in the demo folder";
}

}  // namespace
