// The battle's keys as the running client meets them in the trial fight, against the
// local game server in this process: the keys go through the window stack's routers
// to the battle scene; Ctrl+A prepares the plain attack, Ctrl+F1 chooses the first
// art of the fist page (no weapon in hand), whose choice the server answers, and a
// click right after the hotkey waits for the battle rules to take the art.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/util/NotBuilt.h"
#include "fixtures/DemoGame.h"
#include "hud/NoteForm.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"
#include "shell/DemoServerClient.h"
#include "world/ManManager.h"
#include "world/Role.h"

namespace {

struct BattleKeysRoad : TDemoServerClient {
  // While the summit battle does not run, the envoy lets a token holder straight in.
  void AdjustScenario(TScenario& s) override { s.SummitOn = false; }
  // Ctrl held down, Key pressed and released, Ctrl let go.
  void CtrlKey(uint16_t Key) {
    KeyWith(THostEventKind::KeyDown, VK_CONTROL, ssCtrl);
    KeyWith(THostEventKind::KeyDown, Key, ssCtrl);
    Frames(1);
  }
  void ReleaseCtrl(uint16_t Key) {
    KeyWith(THostEventKind::KeyUp, Key, ssCtrl);
    KeyWith(THostEventKind::KeyUp, VK_CONTROL, 0);
    Frames(1);
  }
  // The demo character logged in, on the map, and in the trial fight once its field is set.
  void EnterTrialFight() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
    scene_links::OfferSummitFight(fixtures::DemoSummitNpc);
    ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FSceneKind == 2 && wb_DZ_Fight; }));
    ASSERT_TRUE(Until([&] { return wb_DZ->FSetupRequested == 0 && wb_DZ_Fight->FMapHeight != 0; }));
  }
  bool Noticed(const std::string& Text) const {
    if (!wb_NoteForm) return false;
    for (const auto& n : wb_NoteForm->FMessages)
      if (n.Text == Text) return true;
    return false;
  }
};

TEST_F(BattleKeysRoad, CtrlAAttacksAndCtrlF1ChoosesAFistArtInTheTrialFight) {
  EnterTrialFight();
  if (HasFatalFailure()) return;
  TDZ_Fight& f = *wb_DZ_Fight;
  const Human& own = f.FPlayers[0];
  ASSERT_EQ(own.Placed, 1);
  // The gauge's filling and the command panel's opening are the battle rules' own
  // work; here the own unit stands ready with the panel open.
  f.FPlayers[0].Gauge = 43;
  f.FCmdState.Level = 1;

  CtrlKey('A');
  EXPECT_EQ(f.FCtrlHeld, 1) << "Ctrl reached the battle";
  EXPECT_EQ(f.FCmdState.Selection[0], 2) << "the plain attack is chosen";
  EXPECT_EQ(own.AttackRange, 2);
  EXPECT_NE(f.Cell(own.Y, own.X + 1)->AttackMark, 0) << "its reach is marked beside the own unit";
  ReleaseCtrl('A');
  EXPECT_EQ(f.FCtrlHeld, 0);

  const size_t before = server->Seen().size();
  CtrlKey(VK_F1);
  EXPECT_TRUE(Noticed("选用太祖长拳"));
  EXPECT_EQ(f.FHotkeyPickA, 1);
  // The choice goes out as 61 with the fist page and the art; the server answers 110.
  ASSERT_TRUE(Until([&] { return wb_Role1->FArtSlots[11] == 1203; }));
  bool sent = false;
  for (size_t i = before; i < server->Seen().size(); ++i)
    sent = sent || server->Seen()[i].Message == std::string("\x61\x0B\xB3\x04", 4);
  EXPECT_TRUE(sent);
  ReleaseCtrl(VK_F1);

  // A press on the field now waits for the battle rules to take the art.
  Push(THostEventKind::MouseDown, 400, 300);
  Frames(1);
  EXPECT_EQ(f.FMouseHeld, 0);
  Push(THostEventKind::MouseUp, 400, 300);
  Frames(1);
  // Once the rules took it, the next press goes on to them.
  f.FHotkeyPickA = 0;
  Push(THostEventKind::MouseDown, 400, 300);
  Frames(1);
  EXPECT_EQ(f.FMouseHeld, 1);
  Push(THostEventKind::MouseUp, 400, 300);
  Frames(1);
}

}  // namespace

namespace {

// Every command letter the help lists, pressed with Ctrl while the panel is open, reaches
// the battle and names its command; the weapon's calls, which the demo character (no
// weapon) cannot use, name none. The arrows hold their scroll way.
TEST_F(BattleKeysRoad, EveryCommandLetterAndArrowReachesTheTrialFight) {
  EnterTrialFight();
  if (HasFatalFailure()) return;
  TDZ_Fight& f = *wb_DZ_Fight;
  struct TKey {
    uint16_t Key;
    uint8_t Command;  // 0: none named
  };
  const TKey keys[] = {{'W', 1},  {'A', 2},  {'S', 3},  {'T', 4},  {'P', 5}, {'M', 6}, {'G', 7},
                       {'R', 9},  {'E', 10}, {'D', 16}, {'I', 17}, {'J', 18}, {'H', 19}, {'F', 27},
                       {'Z', 0},  {'X', 0},  {'C', 0},  {'V', 0},  {'L', 34}};
  for (const TKey& k : keys) {
    SCOPED_TRACE(std::string(1, static_cast<char>(k.Key)));
    // The panel open for a ready unit, nothing chosen.
    f.FPlayers[0].Gauge = 43;
    f.FPlayers[0].Action = 0;
    f.FCmdState.Level = 1;
    f.FCmdState.Selection[0] = 0;
    f.FCmdState.HoverCommand = 0;
    CtrlKey(k.Key);
    EXPECT_EQ(+f.FCmdState.HoverCommand, +k.Command);
    ReleaseCtrl(k.Key);
  }
  // Each arrow holds its scroll way (view y up, y down, x down, x up) while pressed.
  struct TArrow {
    uint16_t Key;
    size_t Way;
  };
  for (const TArrow& a : {TArrow{VK_UP, 0}, TArrow{VK_DOWN, 1}, TArrow{VK_RIGHT, 2}, TArrow{VK_LEFT, 3}}) {
    SCOPED_TRACE(a.Key);
    KeyWith(THostEventKind::KeyDown, a.Key, 0);
    Frames(1);
    EXPECT_EQ(f.FScrollKeys[a.Way], 1);
    KeyWith(THostEventKind::KeyUp, a.Key, 0);
    Frames(1);
    EXPECT_EQ(f.FScrollKeys[a.Way], 0);
  }
}

}  // namespace
