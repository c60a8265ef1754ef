// The network client's view of the real game: what the request builders read and
// change through the seams the stage controller installs, against the game's own
// objects.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "features/martial/DrillWugon.h"
#include "features/martial/StudyWugon.h"
#include "features/pets/GMForm.h"
#include "net/NetGame.h"
#include "net/requests/MsgSender.h"
#include "scene/SceneCtrl.h"
#include "shell/login/GameSet.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "StageFixture.h"

namespace {

struct NetSeams : StageFixture {
  Twb_Role role;
  Twb_Man man;
  Twb_ManManager men;
  Twb_GameSet settings;
  Twb_PlayerManager players;
  TSC_GMForm gmForm;
  Twb_SceneCtrl scene;
  TDZ battleScene;

  // The globals as they were: earlier tests of this binary may have left objects there.
  Twb_Role* savedRole = nullptr;
  Twb_ManManager* savedMen = nullptr;
  Twb_GameSet* savedSettings = nullptr;
  Twb_PlayerManager* savedPlayers = nullptr;
  TSC_GMForm* savedGMForm = nullptr;
  Twb_SceneCtrl* savedScene = nullptr;
  TDZ* savedBattleScene = nullptr;

  void SetUp() override {
    StageFixture::SetUp();
    men.FOwnMan = &man;
    savedRole = std::exchange(wb_Role1, &role);
    savedMen = std::exchange(wb_ManManager, &men);
    savedSettings = std::exchange(wb_GameSet, &settings);
    savedPlayers = std::exchange(wb_PlayerManager, &players);
    savedGMForm = std::exchange(wb_GMForm, &gmForm);
    savedScene = std::exchange(wb_SceneCtrl, &scene);
    savedBattleScene = std::exchange(wb_DZ, &battleScene);
  }
  void TearDown() override {
    wb_Role1 = savedRole;
    wb_ManManager = savedMen;
    wb_GameSet = savedSettings;
    wb_PlayerManager = savedPlayers;
    wb_GMForm = savedGMForm;
    wb_SceneCtrl = savedScene;
    wb_DZ = savedBattleScene;
    StageFixture::TearDown();
  }
};

TEST_F(NetSeams, TheOwnRoleAndFigure) {
  man.FId = 145;
  man.FMapNo = 1300;
  TNetOwnFigure own;
  ASSERT_TRUE(NetGame().OwnFigure(own));
  EXPECT_EQ(own.Id, 145);
  EXPECT_EQ(own.MapNo, 1300);

  Twb_MsgSender s;
  role.FMoneyLock = 1;
  s.SendOpenBank();
  EXPECT_TRUE(Sent().empty());
  role.FMoneyLock = 0;
  s.SendOpenBank();
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x23"});

  s.SendItemCommand(45013, 1, 2);
  EXPECT_EQ(role.FHeldTool, 45013);
}

TEST_F(NetSeams, TheFriendsChatFindsMarkedFriendsAmongTheKnownPlayers) {
  settings.FFriendNames = {"Amy", "Bob", "Cat"};
  settings.FFriendTags = {"“", "“"};  // Cat has no mark at all
  players.GetByIndex(players.AddPlayer(7))->SetName("amy");  // names compare without ASCII case
  players.GetByIndex(players.AddPlayer(9))->SetName("Cat");
  Twb_MsgSender s;
  s.SendFriendsChat("hi");
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x04\xFF\x01\x07\x00\x00\x00\x00hi", 10)});
}

TEST_F(NetSeams, FirearmArtsArePlacedByTheirClass) {
  for (const auto& [skill, slot] : std::vector<std::pair<int, int>>{
           {5500, 11}, {5501, 2}, {5506, 9}, {5507, 0}, {5509, 3}, {5510, 4}, {5522, 1}, {5529, 11}, {5530, 9}}) {
    EXPECT_EQ(NetGame().FirearmSlotOf(9, static_cast<uint16_t>(skill)), slot) << skill;
  }
}

TEST_F(NetSeams, BattleAndScene) {
  battleScene.FWaitFlags.fill(1);
  Twb_MsgSender s;
  s.SendRoleInfoQuery(2, 258);
  s.SendRoleInfoQuery(10, 0);
  EXPECT_EQ(battleScene.FWaitFlags[2], 0);
  EXPECT_EQ(battleScene.FWaitFlags[10], 0);
  EXPECT_EQ(battleScene.FWaitFlags[3], 1);

  EXPECT_FALSE(NetGame().BattleExists());
  scene.FSceneKind = 2;
  EXPECT_EQ(NetGame().SceneKind(), 2);
  s.SendGMHeadquarters(9601, 10);
  EXPECT_EQ(scene.FGMHeadquarters, 1);
}

TEST_F(NetSeams, TheGameMasterValuesGoToTheWindowStack) {
  gmForm.FGMText = "go";
  Twb_MsgSender s;
  s.SendGMCommand(258, 3);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("s\x02\x01\x00\x00\x03go", 8)});
  EXPECT_EQ(wb_MenuHandler->GMTarget, 258u);
  EXPECT_EQ(wb_MenuHandler->GMKind, 3);
  EXPECT_EQ(wb_MenuHandler->GMText, "go");
  s.SendGMValue(259, 12, 8, 9);
  EXPECT_EQ(wb_MenuHandler->GMValue, 8u);
  EXPECT_EQ(wb_MenuHandler->GMKind2, 9);
  EXPECT_EQ(wb_MenuHandler->GMText, "go");  // not carried: kept
}

TEST_F(NetSeams, ThePracticeWindowClosesThroughTheFrameQueues) {
  auto* window = new TOzm_DrillWugon();
  wb_MenuHandler->AddForm(window);
  wb_DrillWugon = window;
  window->FPracticeWord = 5;
  EXPECT_EQ(NetGame().Practice().Word, 5);
  NetGame().ClosePracticeWindow();
  EXPECT_EQ(wb_DrillWugon, nullptr);
  EXPECT_FALSE(wb_MenuHandler->OnStack(window));
  wb_MenuHandler->ProcessQueues();  // frees it (the sanitizers watch)
  EXPECT_EQ(NetGame().Practice().Word, 0);

  EXPECT_FALSE(NetGame().LearningWindowOpen());
  TOzm_StudyWugon study;
  wb_StudyWugon = &study;
  EXPECT_TRUE(NetGame().LearningWindowOpen());
  wb_StudyWugon = nullptr;

  NetGame().EndGameOnDisconnect();
  EXPECT_TRUE(Ctrl().FLeaving);
}

}  // namespace
