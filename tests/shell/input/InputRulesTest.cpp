// The game's input rules reached through the window stack: the arrow keys' scrolling
// under a modal dialog, and the contest NPCs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeCursorGame.h"
#include "FakeInputGame.h"
#include "shell/input/InputRules.h"
#include "ui/DialogDriver.h"
#include "ui/Form.h"
#include "ui/MenuHandler.h"

namespace {

class InputRulesTest : public TDialogDriverTest {};

TEST_F(InputRulesTest, ArrowKeysScrollTheMapWhileHeldAndTheReleaseStopsItEvenUnderAModalDialog) {
  Stage.GameStage = true;
  TFakeInputGame game;
  game.State.KeyboardScroll = true;
  Twb_MenuHandler& h = *H;
  auto scrolls = [&] {
    std::vector<std::string> out;
    for (const std::string& c : game.Calls)
      if (c.rfind("scroll ", 0) == 0) out.push_back(c);
    game.Calls.clear();
    return out;
  };
  for (uint16_t key : {VK_DOWN, VK_RIGHT, VK_UP, VK_LEFT, VK_RETURN, VK_HOME}) {
    uint16_t k = key;
    h.KeyDown(k, 0);
    h.KeyUp(k, 0);
  }
  EXPECT_EQ(scrolls(), (std::vector<std::string>{"scroll 1", "scroll 0", "scroll 2", "scroll 0", "scroll 3",
                                                 "scroll 0", "scroll 4", "scroll 0"}));
  // A modal dialog takes the press before the arrow keys' step; the key's release
  // always stops the scroll.
  Twb_Form* dialog = Window(0, 0, 100, 100);
  h.ShowForm(dialog, true);
  h.SetModal(1, dialog);
  uint16_t left = VK_LEFT;
  h.KeyDown(left, 0);
  h.KeyUp(left, 0);
  EXPECT_EQ(scrolls(), (std::vector<std::string>{"scroll 0"}));
  h.SetModal(0, nullptr);
}

// ---- The contest NPCs ----

TEST_F(InputRulesTest, OnTheContestMapOverTheSecondSocketBothNpcsSendOneAAndOpenNothing) {
  TFakeCursorGame game;
  TRequestBench bench;
  bench.Commute.FUseSecondSocket = true;
  game.OwnMap = 15049;
  TInputRules::ClickContestNpc(41246);
  TInputRules::ClickContestNpc(41247);
  EXPECT_EQ(bench.Sent(), (std::vector<std::string>{"1a", "1a"}));
  EXPECT_TRUE(game.Calls.empty());

  game.OwnMap = 15044;
  for (int npc : {41246, 41247, 40000}) TInputRules::ClickContestNpc(npc);
  EXPECT_EQ(game.Calls, (std::vector<std::string>{"lobby", "page 5 255"}));
  game.ContestOpen = true;  // a contest window exists already
  TInputRules::ClickContestNpc(41246);
  EXPECT_EQ(game.Calls.size(), 2u);
  EXPECT_TRUE(bench.Sent().empty());
}

}  // namespace
