// Watching the summit battle as a player does, driven only by pointer and key events
// against the local game server in this process: the envoy's second answer ("2.观战")
// asks to watch, the server stages a fight of the old smith against the waiter on the
// trial ground, and the own unit watches it from the end panel. The watcher
// leaves one of three ways: by waiting for the fight's end (the server ends the
// battle two seconds after the waiter falls), by a click on the end panel's line, or
// by F11; each way ends back on the map with an empty error log.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "FrameShot.h"
#include "FrameText.h"
#include "SummitEnvoyClient.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "fixtures/DemoBattleFoes.h"
#include "features/orgs/OrgsState.h"

namespace {

enum class TWatchLeave { AtTheEnd, PanelClick, F11 };

struct TWatchCase {
  const char* Name;
  TWatchLeave Leave;
  bool EndRequest;  // the client asks to leave (230)
};

void PrintTo(const TWatchCase& c, std::ostream* os) { *os << c.Name; }

struct SummitWatch : TSummitEnvoyClient, ::testing::WithParamInterface<TWatchCase> {};

TEST_P(SummitWatch, TheWatcherSeesTheFightAndComesBackToTheMap) {
  const TWatchCase& c = GetParam();
  EnterWorld();
  if (HasFatalFailure()) return;
  OpenEnvoyTalk();
  if (HasFatalFailure()) return;
  ASSERT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk)->FKind, 3) << "the summit battle runs: the envoy offers it";
  const size_t before = server->Seen().size();
  Answer(2);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind == 2 && wb_DZ_Fight; }));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_NpcTalk), nullptr) << "the answer closed the dialogue";
  EXPECT_EQ(AttackKindFrom(before), 6) << "the request asks to watch";
  TDZ_Fight& f = *wb_DZ_Fight;
  EXPECT_EQ(f.FMapId, 611100);

  // The fighters step up and the own unit watches: the end panel shows over the field.
  const Human& own = f.FPlayers[0];
  const Human& waiter = f.FNpcs[0];
  ASSERT_TRUE(Until([&] { return f.FStage == 6 && waiter.Placed != 0; }));
  EXPECT_EQ(own.Watching, 1);
  const Human& smith = f.FNpcs[1];
  EXPECT_EQ(smith.CharId, fixtures::DemoBattleFoe(fixtures::DemoSmithNpc)) << "the smith as he fights";
  EXPECT_EQ(smith.Side, 1);
  EXPECT_EQ(waiter.Side, 2);
  EXPECT_EQ(waiter.Y, smith.Y);
  EXPECT_EQ(smith.X, waiter.X + 1) << "the smith stands east of the waiter";
  MoveTo(600, 300);
  Frames(5);
  EXPECT_GT(Lit(), 0.5) << "the field is drawn";
  EXPECT_TRUE(TopLineWhite("  按<F11> 键结束观战 ")) << "the watcher's way out";
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_WATCH");

  // The smith's first blow: the waiter loses life and its number rises over him.
  ASSERT_TRUE(Until([&] { return waiter.Life < 300; }, 150));
  EXPECT_NE(waiter.Trail[0], 0) << "the hit number rises over the waiter";
  EXPECT_EQ(smith.Action, 2) << "the smith carries out his blow";

  const size_t leave = server->Seen().size();
  switch (c.Leave) {
    case TWatchLeave::AtTheEnd:
      ASSERT_TRUE(Until([&] { return waiter.Down != 0; }, 300)) << "the waiter falls";
      EXPECT_TRUE(Logged("the watched battle's waiter is down"));
      break;
    case TWatchLeave::PanelClick: {
      // Under the mouse the line tells, in blue, that a click leaves.
      MoveTo(380, 12);
      Frames(2);
      EXPECT_TRUE(TopLineBlue(" 点选滑鼠左键离开战场")) << "the line under the mouse changes";
      EXPECT_FALSE(TopLineWhite("  按<F11> 键结束观战 "));
      Click(380, 12);
      break;
    }
    case TWatchLeave::F11:
      Key(VK_F11);
      break;
  }
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind != 2; }, 300));
  EXPECT_EQ(SeenFrom(leave, "battle command 230 (end request, second form)"), c.EndRequest ? 1 : 0);
  EXPECT_EQ(Logged("the watched battle is over"), !c.EndRequest);
  EXPECT_EQ(wb_DZ_Fight, nullptr);
  EXPECT_EQ(wb_ManManager->FOwnMan->GetMapNo(), homeMap);
  Frames(5);
  EXPECT_GT(Lit(), 0.5) << "the map is drawn again";
  EXPECT_EQ(logs.Text(), "");
}

const TWatchCase kWatchCases[] = {
    {"AtTheEnd", TWatchLeave::AtTheEnd, false},
    {"PanelClick", TWatchLeave::PanelClick, true},
    {"F11", TWatchLeave::F11, true},
};

INSTANTIATE_TEST_SUITE_P(Ways, SummitWatch, ::testing::ValuesIn(kWatchCases),
                         [](const ::testing::TestParamInfo<TWatchCase>& i) { return std::string(i.param.Name); });

}  // namespace
