// The key routers on the game's own objects: the hotkey table in its order, the modal
// owner, the scene modes, the focused editor and the control panel's chat line that
// takes a key nobody else takes; the game master's replay of his last command.
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "hud/ControlForm.h"
#include "hud/DZ_Menu.h"
#include "hud/MapForm.h"
#include "hud/SysButton.h"
#include "hud/TagButton.h"
#include "InputGame.h"
#include "support/ModuleSession.h"
#include "hud/HudState.h"
#include "support/SettingsAnswers.h"
#include "ui/DialogDriver.h"
#include "ui/Editor.h"
#include "ui/ProbeWidget.h"
#include "ui/TextInputForm.h"
#include "world/Horse.h"
#include "world/NPCManager.h"
#include "world/RoleSettings.h"
#include "world/WorldState.h"

namespace {

class KeyRoutingTest : public TDialogDriverTest {
 protected:
  void SetUp() override {
    // The world map is a slot of the hud's state: the world has it too.
    FWorld.Modules.State<THudState>();
    FWorld.Enter();
    TDialogDriverTest::SetUp();
    Stage.GameStage = true;
    Panel = Window<Twb_ControlForm>(0, 450, 800, 150);
    wb_ControlForm = Panel;
    Chat = Panel->FChatEditor;
  }
  void TearDown() override {
    wb_SysButtons = {};
    SessionState<THudState>()->wb_MapForm = nullptr;
    wb_ControlForm = nullptr;
    TDialogDriverTest::TearDown();
  }
  void Key(uint16_t key, TShiftState shift = 0) {
    uint16_t k = key;
    H->KeyDown(k, shift);
    H->KeyUp(k, shift);
  }
  // Short-cut button Index (1..8) of the panel's upper bar bound to Code; its presses
  // are counted.
  int& Tag(int index, int32_t code) {
    Twb_TagButton* tag = Panel->FTagButtons[static_cast<size_t>(index - 1)];
    tag->FCode = code;
    tag->FEmpty = 0;
    int& presses = TagPresses[index - 1];
    tag->OnClick = [&presses](int32_t) { ++presses; };
    return presses;
  }
  TFep_MapForm* WorldMap() {
    auto* map = Window<TFep_MapForm>(100, 100, 200, 200);
    SessionState<THudState>()->wb_MapForm = map;
    return map;
  }

  TInputGame Game;
  Twb_ControlForm* Panel = nullptr;
  Twb_Editor* Chat = nullptr;
  std::array<int, 8> TagPresses{};
  std::array<uint8_t, 95> Options{};
  int ShownPage = 1;
  // The role's settings: the option bytes and the item bar's page on show.
  TModuleSession FWorld;
  TOptionAnswer FOptions{FWorld.Modules, [this](int i) { return Options[static_cast<size_t>(i)]; }};
  TItemBarPagesAnswer FPages{FWorld.Modules, nullptr, ShownPage};
  TShownPageAnswer FPageWalks{FWorld.Modules, ShownPage};
};

TEST_F(KeyRoutingTest, F1WorksWhileModalOnAShortcutBoundTo1010Only) {
  int& f1 = Tag(1, 1010);
  int& f2 = Tag(2, 3001);
  H->ModalFlags = 1;
  Key(VK_F1);
  Key(VK_F2);
  EXPECT_EQ(f1, 1);
  EXPECT_EQ(f2, 0);
  H->ModalFlags = 0;
  Key(VK_F2);
  EXPECT_EQ(f2, 1);
  // A hidden control panel or an armed cursor action keeps the unbound ones off.
  wb_Cursor->OneShot = 1;
  Key(VK_F2);
  EXPECT_EQ(f2, 1);
  wb_Cursor->OneShot = 0;
  Advance(300);  // the pressed buttons show their normal frame again
  Panel->Visible = false;
  Key(VK_F2);
  Key(VK_F1);
  EXPECT_EQ(f2, 1);
  EXPECT_EQ(f1, 2);
}

TEST_F(KeyRoutingTest, AltZReplaysTheLastGameMasterCommandByItsKind) {
  SessionValue(&TWorldState::wb_GMFlag) = 1;
  Game.Own.FMapNo = 95;
  H->GMTarget = 0x01020304;
  H->GMValue = 0x0506;
  H->GMKind2 = 7;
  H->GMText = "ab";
  struct TCase {
    uint8_t Kind;
    std::string Bytes;  // empty: nothing sent
    const char* Name;
  };
  const std::string t = "\x04\x03\x02\x01";
  const TCase cases[] = {
      {5, "\x73" + t + "\x05\x06\x05\x01", "锁帐号"},
      {8, "\x73" + t + "\x08" "ab", "帮玩家改名字"},
      {9, std::string("\x73\x08\x00\x00\x00\x09", 6), "查询玩家被锁状况"},
      {12, "\x73" + t + "\x0C\x06\x05\x07", "要物品"},
      {13, "\x73" + t + "\x0D" "ab", "删组织"},
      {14, std::string("\x73\x00\x00\x00\x00\x0E" "ab", 8), "查玩家ID"},
      {16, std::string("\x73\x0F\x00\x00\x00\x10", 6), "查玩家被关状况"},
      {18, "\x73" + t + "\x11", "解锁"},
      {21, "\x73" + t + "\x14", "查询实战经验"},
      {1, "\x73" + t + "\x01", "禁言"},
      {20, "\x73" + t + "\x14", "战斗插槽"},
      {0, "", nullptr},
      {22, "", nullptr},
  };
  TRequestBench bench;
  for (const TCase& c : cases) {
    H->GMKind = c.Kind;
    Game.Notices.clear();
    Game.Colours.clear();
    Key('Z', ssAlt);
    const std::vector<std::string> sent = bench.Sent();
    if (c.Bytes.empty()) {
      EXPECT_TRUE(sent.empty()) << int(c.Kind);
      EXPECT_TRUE(Game.Notices.empty()) << int(c.Kind);
      continue;
    }
    EXPECT_EQ(sent, std::vector<std::string>{c.Bytes}) << int(c.Kind);
    EXPECT_EQ(Game.Notices, std::vector<std::string>{std::string("使用了GM 特异功能 ") + c.Name}) << int(c.Kind);
    EXPECT_EQ(Game.Colours, std::vector<int>{2});
  }
  // The building commands only on maps 90..100.
  Game.Own.FMapNo = 200;
  H->GMKind = 12;
  Key('Z', ssAlt);
  EXPECT_TRUE(bench.Sent().empty());
  // Outside 90..400, or without the flag, Alt+Z is no hotkey.
  Game.Own.FMapNo = 401;
  H->GMKind = 5;
  Key('Z', ssAlt);
  EXPECT_TRUE(bench.Sent().empty());
}

TEST_F(KeyRoutingTest, TheWatchAndTransparencyReplaysGoToTheGame) {
  SessionValue(&TWorldState::wb_GMFlag) = 1;
  Game.Own.FMapNo = 300;
  Game.Role.FId = 305;
  H->GMTarget = 77;
  H->GMKind = 17;
  Key('Z', ssAlt);
  // The watch step keeps its player and command for the next replay.
  EXPECT_EQ(H->GMTarget, 77u);
  EXPECT_EQ(H->GMKind, 17);
  H->GMKind = 19;
  Key('Z', ssAlt);
  // A game master of 300..400 switches the labels and the hidden NPCs.
  EXPECT_EQ(SessionValue(&TWorldState::wb_LabelsAtFeet), 1);
  EXPECT_EQ(SessionValue(&TWorldState::wb_HideNpc41), 1);
  EXPECT_FALSE(Game.Reaches("game-master fight replay"));
  EXPECT_FALSE(Game.Reaches("game-master ground transparency"));
  EXPECT_EQ(Game.Notices, (std::vector<std::string>{"使用了GM 特异功能 观战", "使用了GM 特异功能 地表透明"}));
  SessionValue(&TWorldState::wb_LabelsAtFeet) = SessionValue(&TWorldState::wb_HideNpc41) = 0;
}

TEST_F(KeyRoutingTest, AKeyInTheIntroOrWithTheWorldMapOpenReachesNothingElse) {
  H->SetFocus(Chat);
  Stage.Intro = true;
  Key('A');
  EXPECT_EQ(Stage.IntroLeft, 1);
  TFep_MapForm* map = WorldMap();
  H->MapOpen = 1;
  H->SetFocus(Chat);
  Key(VK_BACK);
  EXPECT_EQ(H->MapOpen, 0);
  Frame();
  EXPECT_FALSE(map->Visible);
  Chat->SetText("x");
  H->SetFocus(Chat);
  H->MapOpen = 1;
  Key(VK_BACK);
  EXPECT_EQ(Chat->Text, "x");
}

TEST_F(KeyRoutingTest, EscIsTheHudsInTheGameStageAndNobodysElsewhere) {
  auto* sys = new Twb_SysButton(Panel);
  wb_SysButtons[0] = sys;
  // The panel's upper bar, item bar and second log and the system buttons' slide.
  const auto hud = [&] {
    return std::vector<int>{Panel->FCollapsed, Panel->FItemBarHidden, Panel->FLogStep, sys->FCollapsed};
  };
  const std::vector<int> before{0, 0, 0, 0};
  ASSERT_EQ(hud(), before);
  Chat->SetText("abc");
  H->SetFocus(Chat);
  Stage.GameStage = false;
  Key(VK_ESCAPE);
  EXPECT_EQ(hud(), before);
  EXPECT_EQ(Chat->Text, "abc");
  Stage.GameStage = true;
  Key(VK_ESCAPE);
  EXPECT_EQ(hud(), (std::vector<int>{1, 1, 1, 1}));
  EXPECT_EQ(Chat->Text, "abc");
}

TEST_F(KeyRoutingTest, AltF4MarksTheCloseAndTheKeyGoesOnToTheChatLine) {
  H->SetFocus(nullptr);
  Key(VK_F4, ssAlt);
  EXPECT_TRUE(Stage.AltF4);
  EXPECT_EQ(H->Focus, Chat);
}

TEST_F(KeyRoutingTest, F10IsTakenEvenFromPlayersWhoAreNoGameMasters) {
  H->SetFocus(nullptr);
  Key(VK_F10);
  EXPECT_EQ(H->Focus, nullptr);
  EXPECT_FALSE(wb_TextInputForm->Visible);
  SessionValue(&TWorldState::wb_GMFlag) = 1;
  Game.Role.FId = 1000;
  Key(VK_F10);
  Frame();
  EXPECT_TRUE(wb_TextInputForm->Visible);
  EXPECT_EQ(wb_TextInputForm->Prompt, "场景号码-X-Y");
}

TEST_F(KeyRoutingTest, ALetterOnTheBareMapMovesTheFocusToTheChatLineWhereItIsTyped) {
  H->SetFocus(nullptr);
  uint16_t k = 'Q';
  H->KeyDown(k, 0);
  EXPECT_EQ(H->Focus, Chat);
  EXPECT_EQ(Chat->Text, "");
  char c = 'q';
  H->KeyPress(c);
  EXPECT_EQ(Chat->Text, "q");
  // Not while the control panel is hidden.
  H->SetFocus(nullptr);
  Panel->Visible = false;
  H->KeyDown(k, 0);
  EXPECT_EQ(H->Focus, nullptr);
}

TEST_F(KeyRoutingTest, CtrlWithAnArrowGoesToAFocusedEditorBeforeThePaging) {
  Chat->SetText("abc");
  H->SetFocus(Chat);
  Key(VK_LEFT, ssCtrl);
  EXPECT_EQ(Chat->Caret, 2);
  EXPECT_EQ(ShownPage, 1);
  H->SetFocus(nullptr);
  // The item bar's pages: Ctrl+Left the one before (from the first, the last), Ctrl+PgUp
  // back to the first.
  Key(VK_LEFT, ssCtrl);
  EXPECT_EQ(ShownPage, kItemBarPages);
  Key(VK_PRIOR, ssCtrl);
  EXPECT_EQ(ShownPage, 1);
}

TEST_F(KeyRoutingTest, ArrowsScrollTheMapWhenTheSettingAllowsAndStopOnRelease) {
  H->SetFocus(nullptr);
  Twb_MapCtrl& map = Game.Map;
  Options[kOptionViewScroll] = 1;
  uint16_t up = VK_UP;
  H->KeyDown(up, 0);
  EXPECT_EQ(map.FScrollRequest, 3);
  H->KeyUp(up, 0);
  EXPECT_EQ(map.FScrollRequest, 0);
  Options[kOptionViewScroll] = 0;
  uint16_t right = VK_RIGHT;
  map.FScrollRequest = 2;
  H->KeyDown(right, 0);
  EXPECT_EQ(map.FScrollRequest, 0);
  // A cart of its own scrolls nothing.
  Game.Reached.clear();
  Game.Role.FRidingCart = 12;
  map.FScrollRequest = 2;
  H->KeyDown(right, 0);
  EXPECT_EQ(map.FScrollRequest, 2);
  // The game holds nothing more for the key (the assistant, absent here, takes none).
  EXPECT_TRUE(Game.Reached.empty());
}

TEST_F(KeyRoutingTest, CtrlMOpensTheWorldMapExceptOnAFarm) {
  TFep_MapForm* map = WorldMap();
  map->SetVisible(false);
  map->FMarkCount = 3;
  TRequestBench bench;
  Game.Scene.FMapNo = 9512;
  Key('M', ssCtrl);
  EXPECT_EQ(Game.Notices, std::vector<std::string>{"农场内无法使用地图"});
  EXPECT_EQ(H->MapOpen, 0);
  Game.Scene.FMapNo = 1000;
  Key('M', ssCtrl);
  EXPECT_EQ(H->MapOpen, 1);
  EXPECT_EQ(H->Focus, map);
  EXPECT_TRUE(map->Visible);
  // Its listed positions wait for the server's new list.
  EXPECT_EQ(map->FMarkCount, 0);
  EXPECT_EQ(bench.Sent().size(), 1u);
}

TEST_F(KeyRoutingTest, AltJArmsTheLeapWithTheGearOrTheInnerForce) {
  Key('J', ssAlt);
  EXPECT_EQ(Game.Notices, std::vector<std::string>{"内力不足"});
  EXPECT_EQ(Game.Men.FLeapArmed, 0);
  Game.Role.FInnerForce = 5;
  H->SetFocus(nullptr);
  Key('J', ssAlt);
  EXPECT_EQ(Game.Men.FLeapArmed, 1);
  EXPECT_EQ(H->Focus, Panel);
  // Mounted, it is not even tried.
  Game.Men.FLeapArmed = 0;
  Game.Own.FHorse = std::make_unique<Twb_Horse>();
  Key('J', ssAlt);
  EXPECT_EQ(Game.Men.FLeapArmed, 0);
  EXPECT_EQ(Game.Notices.size(), 1u);
  Game.Own.FHorse.reset();
}

TEST_F(KeyRoutingTest, SkillHotkeysInBattleAndTheItemBarAndSystemButtonsOutside) {
  // The battle scene takes Alt and Ctrl with a function key: without an art on it
  // each says so (the character knows a unique art, which Alt's list needs).
  Game.Role.FArts[0].ArtNo = 5500;
  TDZ battleScene;
  auto fight = std::make_unique<TDZ_Fight>();
  wb_DZ = &battleScene;
  wb_DZ_Fight = fight.get();
  Game.Scene.FSceneKind = kSceneBattle;
  for (TShiftState shift : {ssAlt, ssCtrl}) {
    Game.Notices.clear();
    Key(VK_F3, shift);
    EXPECT_EQ(Game.Notices, std::vector<std::string>{"无此武功热键"}) << int(shift);
  }
  auto* sys2 = new Twb_SysButton(Panel);
  sys2->Tag = 1;
  wb_SysButtons[1] = sys2;
  Key('2', ssCtrl);
  EXPECT_EQ(sys2->State, 0);  // not in battle
  Game.Scene.FSceneKind = kSceneTileMap;
  wb_DZ_Fight = nullptr;
  wb_DZ = nullptr;
  Key('2', ssCtrl);
  EXPECT_EQ(sys2->State, 2);
  // Alt+7 uses the item of the panel's extra slot 7: in the jail the use refuses it.
  Game.Notices.clear();
  Game.Role.FItemBar[6].Item = 12345;
  Game.Own.FMapNo = 1802;
  Key('7', ssAlt);
  EXPECT_EQ(Game.Notices, std::vector<std::string>{"狱中不能使用任何物品"});
}

TEST_F(KeyRoutingTest, TheModalOwnerKeepsTheKeysOfItsFocus) {
  Twb_Form* dialog = Window(200, 200, 200, 100);
  auto* inside = new TProbe(dialog);
  inside->SetVisible(true);
  H->SetFocus(inside);
  H->SetModal(1, dialog);
  Key('K');
  EXPECT_EQ(inside->Keys, std::vector<uint16_t>{'K'});
  // In a cursor action the chat line takes them instead.
  wb_Cursor->ActionMode = 1;
  Key('L');
  EXPECT_EQ(H->Focus, Chat);
  EXPECT_EQ(inside->Keys.size(), 1u);
  wb_Cursor->ActionMode = 0;
}

TEST_F(KeyRoutingTest, DeleteClearsTheChat) {
  Game.Notes.AddChatLine("hello", 0, false, 0);
  ASSERT_FALSE(Game.Notes.FChatLines.empty());
  H->SetFocus(nullptr);
  Key(VK_DELETE);
  EXPECT_TRUE(Game.Notes.FChatLines.empty());
  EXPECT_EQ(Game.Notices, std::vector<std::string>{"荧幕对话清除"});
}

TEST_F(KeyRoutingTest, TheTalkWindowsSetGetsEveryKeyWithTheKeypadDigitsAsDigits) {
  TDZ_Handle hub;
  wb_DZ_Handle = &hub;
  Key(VK_NUMPAD7);
  EXPECT_EQ(hub.FKey, '7');
  Key(VK_NUMPAD0);
  EXPECT_EQ(hub.FKey, '0');
  Key('Q');
  EXPECT_EQ(hub.FKey, 'Q');
  wb_DZ_Handle = nullptr;
}

}  // namespace
