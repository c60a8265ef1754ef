// The pet-shark games as a player meets them, the whole client on the headless host
// against the demo's local game server, which sends the player's shark record (a blue
// shark, fed) as the shark keeper's question opens: the shark keeper's first reply starts the training,
// where the mouse steers the shark and the right button makes it jump until the time
// is up; the second the feeding, where the shark follows the mouse sideways; the third
// asks the server for a race, which it runs with two scripted racers from the roster
// through the countdown, the start run, the progress, a bite, an attack, a withdrawal
// and the results to the race's end. The games run their full 30 (training) and 23
// (race) seconds of frames; the feeding's 60 seconds are cut short on its countdown.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/minigames/TTol_SharkGame.h"
#include "features/minigames/TTol_SharkRace.h"
#include "features/minigames/TTol_TrainShark.h"
#include "features/minigames/Tol_Kit.h"
#include "hud/NoteForm.h"
#include "hud/TalkForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/SharkRecord.h"
#include "hud/HudState.h"
#include "world/WorldState.h"

namespace {

struct SharkGamesRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  }
  // Beside the shark keeper, a click on him and on his reply.
  bool Choose(int Reply) {
    const Twb_NPC* npc = nullptr;
    for (int32_t i = 0; i < wb_NPCManager->FCount && !npc; ++i)
      if (const Twb_NPC* n = wb_NPCManager->GetByIndex(i); n && n->FName == "鲨鱼饲养员") npc = n;
    if (!npc) {
      ADD_FAILURE() << "no shark keeper among " << wb_NPCManager->FCount;
      return false;
    }
    Twb_Man& own = *wb_ManManager->FOwnMan;
    own.PlaceAt(npc->FX + 96, npc->FY, own.FDir);
    wb_MapCtrl->CentreView(own.GetX(), own.GetY());
    Frames(2);
    Click(npc->FX - wb_MapCtrl->FViewX, npc->FY - wb_MapCtrl->FViewY - 30);
    if (!Until([] { return SessionSlot(&THudState::wb_TalkForm)->Visible && SessionSlot(&THudState::wb_TalkForm)->FHasReplies; })) {
      ADD_FAILURE() << "no question: talk shown " << SessionSlot(&THudState::wb_TalkForm)->Visible;
      return false;
    }
    const TRect r = SessionSlot(&THudState::wb_TalkForm)->FReplyRects[static_cast<size_t>(Reply)];
    Click(r.Left + 4, r.Top + 4);
    return true;
  }
  // The local server's record of the player's shark (172/14, a moment after the world):
  // a blue shark, fed.
  void AwaitShark() {
    ASSERT_TRUE(Until([] { return SessionValue(&TWorldState::wb_FShark).Bytes[TSharkRecord::kColourAt] == 2; }));
    EXPECT_EQ(SessionValue(&TWorldState::wb_FShark).Bytes[TSharkRecord::kSatietyAt], 60);
  }
  template <class T>
  static T* Running(uint32_t Game) {
    return wb_SceneCtrl && wb_SceneCtrl->FSmallGame == Game ? dynamic_cast<T*>(wb_SceneCtrl->SmallGame()) : nullptr;
  }
  bool Noticed(const std::string& text) const {
    for (const auto& n : wb_NoteForm->FMessages)
      if (n.Text == text) return true;
    return false;
  }
};

TEST_F(SharkGamesRoad, TheTrainingFollowsTheMouseJumpsAndEndsWhenTheTimeIsUp) {
  const uint8_t kind = wb_SceneCtrl->FSceneKind;
  AwaitShark();
  ASSERT_TRUE(Choose(0));
  ASSERT_TRUE(Until([] { return Running<TTol_TrainShark>(57) != nullptr; }));
  TTol_TrainShark* game = Running<TTol_TrainShark>(57);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 3);
  EXPECT_NE(game->Shark->Picture, nullptr) << "the blue shark of the record";
  MoveTo(600, 200);
  EXPECT_EQ(game->Shark->TargetX, 600);
  Frames(30);
  EXPECT_GT(game->Shark->PosX, 329) << "it swims toward the mouse";
  RightClick(600, 200);
  EXPECT_TRUE(game->Jumping);
  ASSERT_TRUE(Until([&] { return Running<TTol_TrainShark>(57) == nullptr || !game->Jumping; }, 100));
  ASSERT_TRUE(Until([&] { return Running<TTol_TrainShark>(57) == nullptr || game->Over; }, 2000));
  ASSERT_NE(Running<TTol_TrainShark>(57), nullptr);
  EXPECT_TRUE(game->Shark->Stopped);
  ASSERT_TRUE(Until([] { return Running<TTol_TrainShark>(57) == nullptr; }, 300));
  EXPECT_EQ(wb_SceneCtrl->SmallGame(), nullptr) << "the game is freed at its end";
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, kind);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SharkGamesRoad, TheFeedingSharkFollowsTheMouseSidewaysAndShowsTheVerdict) {
  AwaitShark();
  ASSERT_TRUE(Choose(1));
  ASSERT_TRUE(Until([] { return Running<TTol_SharkGame>(58) != nullptr; }));
  TTol_SharkGame* game = Running<TTol_SharkGame>(58);
  MoveTo(500, 300);
  EXPECT_EQ(game->Shark->TargetX, 500);
  Frames(60);
  EXPECT_EQ(game->Shark->PosY, 378) << "pulled up into its band";
  EXPECT_GT(game->Shark->PosX, 373);
  bool fell = false;
  for (const auto& i : game->Items) fell = fell || i->Visible;
  EXPECT_TRUE(fell) << "food and bombs fall";
  game->Countdown->Value = 1;  // the minute cut short
  ASSERT_TRUE(Until([&] { return Running<TTol_SharkGame>(58) == nullptr || game->Over; }, 100));
  ASSERT_NE(Running<TTol_SharkGame>(58), nullptr);
  EXPECT_EQ(game->Won, game->FScore >= 30);
  ASSERT_TRUE(Until([] { return Running<TTol_SharkGame>(58) == nullptr; }, 300));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SharkGamesRoad, TheServersRaceRunsFromTheRosterToTheResults) {
  ASSERT_TRUE(Choose(2));
  ASSERT_TRUE(Until([] { return Running<TTol_SharkRace>(59) != nullptr; }, 200));
  TTol_SharkRace* race = Running<TTol_SharkRace>(59);
  ASSERT_EQ(race->RacerCount, 3);
  EXPECT_EQ(race->Racers[race->OwnRacer].Id, static_cast<int32_t>(wb_ManManager->FOwnMan->FId));
  EXPECT_EQ(race->State, 1);
  ASSERT_TRUE(Until([&] { return race->State == 2; }, 400)) << "the countdown ends";
  ASSERT_TRUE(Until([&] { return race->State == 3; }, 200)) << "the first progress";
  EXPECT_EQ(race->BackgroundIndex, 1);
  ASSERT_TRUE(Until([&] { return race->Racers[2].GaveUp; }, 400));
  EXPECT_TRUE(Noticed("放弃比赛！"));
  EXPECT_TRUE(Noticed(" 遭 咬伤速度减慢")) << "the keeper's race starts without the lobby that names the racers";
  EXPECT_EQ(race->Rank, 1);
  ASSERT_TRUE(Until([&] { return race->State == 4; }, 400));
  EXPECT_EQ(race->ResultLines[0], "第一名  " + std::string(17, ' ') + "  3胜1负");
  EXPECT_EQ(race->BackgroundIndex, 4);
  ASSERT_TRUE(Until([] { return Running<TTol_SharkRace>(59) == nullptr; }, 400)) << "seven seconds after the results";
  EXPECT_EQ(wb_SceneCtrl->SmallGame(), nullptr);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
