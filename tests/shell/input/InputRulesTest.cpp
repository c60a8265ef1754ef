// The game's input rules reached through the window stack: the arrow keys' scrolling
// under a modal dialog; and the contest NPCs on the stage, with the real windows.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "InputGame.h"
#include "features/contests/Qor_WCGForm.h"
#include "features/contests/qor_Pop_5.h"
#include "scene/MapCtrl.h"
#include "shell/GameStateFixture.h"
#include "shell/input/InputRules.h"
#include "support/ModuleSession.h"
#include "support/SettingsAnswers.h"
#include "ui/DialogDriver.h"
#include "ui/Form.h"
#include "ui/MenuHandler.h"
#include "world/RoleSettings.h"
#include "features/contests/ContestsState.h"

void RegisterContestWindows(TGameModule& m);

namespace {

class InputRulesTest : public TDialogDriverTest {};

TEST_F(InputRulesTest, ArrowKeysScrollTheMapWhileHeldAndTheReleaseStopsItEvenUnderAModalDialog) {
  Stage.GameStage = true;
  TInputGame game;
  // The player's setting lets the arrow keys scroll the map view.
  TModuleSession world;
  const TOptionAnswer settings(world.Modules, [](int i) { return static_cast<uint8_t>(i == kOptionViewScroll); });
  Twb_MapCtrl& map = game.Map;
  Twb_MenuHandler& h = *H;
  // The map view's scroll request after each press and each release (-1: untouched).
  std::vector<int> scrolls;
  for (uint16_t key : {VK_DOWN, VK_RIGHT, VK_UP, VK_LEFT, VK_RETURN, VK_HOME}) {
    uint16_t k = key;
    map.FScrollRequest = -1;
    h.KeyDown(k, 0);
    scrolls.push_back(map.FScrollRequest);
    map.FScrollRequest = -1;
    h.KeyUp(k, 0);
    scrolls.push_back(map.FScrollRequest);
  }
  EXPECT_EQ(scrolls, (std::vector<int>{1, 0, 2, 0, 3, 0, 4, 0, -1, -1, -1, -1}));
  // A modal dialog takes the press before the arrow keys' step; the key's release
  // always stops the scroll.
  Twb_Form* dialog = Window(0, 0, 100, 100);
  h.ShowForm(dialog, true);
  h.SetModal(1, dialog);
  uint16_t left = VK_LEFT;
  map.FScrollRequest = -1;
  h.KeyDown(left, 0);
  EXPECT_EQ(map.FScrollRequest, -1);
  map.FScrollRequest = 4;
  h.KeyUp(left, 0);
  EXPECT_EQ(map.FScrollRequest, 0);
  h.SetModal(0, nullptr);
}

// ---- The contest NPCs ----

// The stage with the own character, the window stack and the client's own input side:
// the NPCs open the real contest windows, which the world's session makes through the
// contest windows' module and frees at leave (before the window stack goes).
struct ContestNpcs : GameStateFixture {
  void SetUp() override {
    GameStateFixture::SetUp();
    World.Enter();
  }
  void TearDown() override {
    wb_Commute->FUseSecondSocket = false;
    World.Leave();
    EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5), nullptr);
    EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGForm), nullptr);
    GameStateFixture::TearDown();
  }
  TModuleSession World{{RegisterContestWindows}};
};

TEST_F(ContestNpcs, OnTheContestMapOverTheSecondSocketBothNpcsSendOneAAndOpenNothing) {
  wb_Commute->FUseSecondSocket = true;
  own.FMapNo = 15049;
  TInputRules::ClickContestNpc(41246);
  TInputRules::ClickContestNpc(41247);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"1a", "1a"}));
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGForm), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5), nullptr);

  // Elsewhere each NPC opens its own window, another NPC nothing.
  own.FMapNo = 15044;
  TInputRules::ClickContestNpc(40000);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGForm), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  TInputRules::ClickContestNpc(41247);
  ASSERT_NE(SessionSlot(&TContestsState::wb_Pop5), nullptr);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5)->FPage, 5);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5)->FSub, 255);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGForm), nullptr);
  TInputRules::ClickContestNpc(41246);
  TQor_WCGForm* lobby = SessionSlot(&TContestsState::wb_WCGForm);
  ASSERT_NE(lobby, nullptr);
  EXPECT_TRUE(wb_MenuHandler->OnStack(lobby));
  EXPECT_TRUE(lobby->Visible);

  // A contest window exists already: neither NPC opens anything more.
  SessionSlot(&TContestsState::wb_Pop5)->FPage = 0;
  lobby->Visible = false;
  TInputRules::ClickContestNpc(41247);
  TInputRules::ClickContestNpc(41246);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_Pop5)->FPage, 0);
  EXPECT_EQ(SessionSlot(&TContestsState::wb_WCGForm), lobby);
  EXPECT_FALSE(lobby->Visible);
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
