// The key routers: the hotkey table in its order, the modal owner, the scene modes,
// the focused editor and the chat line that takes a key nobody else takes; the game
// master's replay of his last command.
#include <gtest/gtest.h>

#include <utility>

#include "ui/DialogDriver.h"
#include "FakeInputGame.h"
#include "ui/ProbeWidget.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "hud/DZ_Menu.h"
#include "scene/MapCtrl.h"

namespace {

class KeyRoutingTest : public TDialogDriverTest {
 protected:
  void SetUp() override {
    TDialogDriverTest::SetUp();
    Stage.GameStage = true;
    Panel = Window(0, 450, 800, 150);
    Game.Set(TUiPart::ControlPanel, Panel);
    Chat = new Twb_Editor(Panel);
    Chat->SetBounds(10, 10, 300, 20);
    Chat->SetVisible(true);
    Game.Set(TUiPart::ChatEditor, Chat);
  }
  void Key(uint16_t key, TShiftState shift = 0) {
    uint16_t k = key;
    H->KeyDown(k, shift);
    H->KeyUp(k, shift);
  }
  TProbe* Button(TUiPart part, int index) {
    auto* b = new TProbe(Panel);
    b->SetBounds(400 + index * 20, 10, 16, 16);
    b->SetVisible(true);
    Game.Set(part, b, index);
    return b;
  }

  TFakeInputGame Game;
  Twb_Form* Panel = nullptr;
  Twb_Editor* Chat = nullptr;
};

TEST_F(KeyRoutingTest, F1WorksWhileModalOnAShortcutBoundTo1010Only) {
  TProbe* f1 = Button(TUiPart::UpperBarButton, 1);
  TProbe* f2 = Button(TUiPart::UpperBarButton, 2);
  Game.UpperBar[1] = 1010;
  Game.UpperBar[2] = 3001;
  H->ModalFlags = 1;
  Key(VK_F1);
  Key(VK_F2);
  EXPECT_EQ(f1->Presses, 1);
  EXPECT_EQ(f2->Presses, 0);
  H->ModalFlags = 0;
  Key(VK_F2);
  EXPECT_EQ(f2->Presses, 1);
  // A hidden control panel or an armed cursor action keeps the unbound ones off.
  wb_Cursor->OneShot = 1;
  Key(VK_F2);
  EXPECT_EQ(f2->Presses, 1);
  wb_Cursor->OneShot = 0;
  Panel->Visible = false;
  Key(VK_F2);
  Key(VK_F1);
  EXPECT_EQ(f2->Presses, 1);
  EXPECT_EQ(f1->Presses, 2);
}

TEST_F(KeyRoutingTest, AltZReplaysTheLastGameMasterCommandByItsKind) {
  Game.State.GMFlag = true;
  Game.State.OwnMapNo = 95;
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
  Game.State.OwnMapNo = 200;
  H->GMKind = 12;
  Key('Z', ssAlt);
  EXPECT_TRUE(bench.Sent().empty());
  // Outside 90..400, or without the flag, Alt+Z is no hotkey.
  Game.State.OwnMapNo = 401;
  H->GMKind = 5;
  Key('Z', ssAlt);
  EXPECT_TRUE(bench.Sent().empty());
}

TEST_F(KeyRoutingTest, TheWatchAndTransparencyReplaysGoToTheGame) {
  Game.State.GMFlag = true;
  Game.State.OwnMapNo = 300;
  H->GMTarget = 77;
  H->GMKind = 17;
  Key('Z', ssAlt);
  H->GMKind = 19;
  Key('Z', ssAlt);
  EXPECT_TRUE(Game.Called("watch 77"));
  EXPECT_TRUE(Game.Called("transparency"));
  EXPECT_EQ(Game.Notices, (std::vector<std::string>{"使用了GM 特异功能 观战", "使用了GM 特异功能 地表透明"}));
}

TEST_F(KeyRoutingTest, AKeyInTheIntroOrWithTheWorldMapOpenReachesNothingElse) {
  H->SetFocus(Chat);
  Stage.Intro = true;
  Key('A');
  EXPECT_EQ(Stage.IntroLeft, 1);
  Twb_Form* map = Window(100, 100, 200, 200);
  Game.Set(TUiPart::WorldMap, map);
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
  Chat->SetText("abc");
  H->SetFocus(Chat);
  Stage.GameStage = false;
  Key(VK_ESCAPE);
  EXPECT_FALSE(Game.Called("escape"));
  EXPECT_EQ(Chat->Text, "abc");
  Stage.GameStage = true;
  Key(VK_ESCAPE);
  EXPECT_TRUE(Game.Called("escape"));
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
  Game.State.GMFlag = true;
  Game.State.CharacterNo = 1000;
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
  EXPECT_FALSE(Game.Called("page 37"));
  H->SetFocus(nullptr);
  Key(VK_LEFT, ssCtrl);
  Key(VK_PRIOR, ssCtrl);
  EXPECT_TRUE(Game.Called("page 37"));
  EXPECT_TRUE(Game.Called("page 33"));
}

TEST_F(KeyRoutingTest, ArrowsScrollTheMapWhenTheSettingAllowsAndStopOnRelease) {
  H->SetFocus(nullptr);
  Twb_MapCtrl map;
  Twb_MapCtrl* const savedMap = std::exchange(wb_MapCtrl, &map);
  Game.State.KeyboardScroll = true;
  uint16_t up = VK_UP;
  H->KeyDown(up, 0);
  EXPECT_EQ(map.FScrollRequest, 3);
  H->KeyUp(up, 0);
  EXPECT_EQ(map.FScrollRequest, 0);
  Game.State.KeyboardScroll = false;
  uint16_t right = VK_RIGHT;
  map.FScrollRequest = 2;
  H->KeyDown(right, 0);
  EXPECT_EQ(map.FScrollRequest, 0);
  // A cart of its own scrolls nothing.
  Game.Calls.clear();
  Game.State.CartNo = 12;
  map.FScrollRequest = 2;
  H->KeyDown(right, 0);
  EXPECT_EQ(map.FScrollRequest, 2);
  EXPECT_TRUE(Game.Calls.empty());
  wb_MapCtrl = savedMap;
}

TEST_F(KeyRoutingTest, CtrlMOpensTheWorldMapExceptOnAFarm) {
  Twb_Form* map = Window(100, 100, 200, 200);
  map->SetVisible(false);
  Game.Set(TUiPart::WorldMap, map);
  TRequestBench bench;
  Game.Map = 9512;
  Key('M', ssCtrl);
  EXPECT_EQ(Game.Notices, std::vector<std::string>{"农场内无法使用地图"});
  EXPECT_EQ(H->MapOpen, 0);
  Game.Map = 1000;
  Key('M', ssCtrl);
  EXPECT_EQ(H->MapOpen, 1);
  EXPECT_EQ(H->Focus, map);
  EXPECT_TRUE(map->Visible);
  EXPECT_TRUE(Game.Called("world map page"));
  EXPECT_EQ(bench.Sent().size(), 1u);
}

TEST_F(KeyRoutingTest, AltJArmsTheLeapWithTheGearOrTheInnerForce) {
  Key('J', ssAlt);
  EXPECT_EQ(Game.Notices, std::vector<std::string>{"内力不足"});
  Game.State.LeapGear = true;
  H->SetFocus(nullptr);
  Key('J', ssAlt);
  EXPECT_TRUE(Game.Called("arm leap"));
  EXPECT_EQ(H->Focus, Panel);
  // Mounted, it is not even tried.
  Game.Calls.clear();
  Game.State.HasMount = true;
  Key('J', ssAlt);
  EXPECT_FALSE(Game.Called("arm leap"));
  EXPECT_EQ(Game.Notices.size(), 1u);
}

TEST_F(KeyRoutingTest, SkillHotkeysInBattleAndTheItemBarAndSystemButtonsOutside) {
  Game.Scene = kSceneBattle;
  Game.State.BattleRunning = true;
  Key(VK_F3, ssAlt);
  Key(VK_F5, ssCtrl);
  EXPECT_TRUE(Game.Called("use skill " + std::to_string(VK_F3)));
  EXPECT_TRUE(Game.Called("choose skill " + std::to_string(VK_F5)));
  TProbe* sys2 = Button(TUiPart::SystemButton, 2);
  Key('2', ssCtrl);
  EXPECT_EQ(sys2->Presses, 0);  // not in battle
  Game.Scene = kSceneTileMap;
  Game.State.BattleRunning = false;
  Key('2', ssCtrl);
  EXPECT_EQ(sys2->Presses, 1);
  TProbe* slot7 = Button(TUiPart::ItemBarSlot, 7);
  Key('7', ssAlt);
  EXPECT_EQ(slot7->RightPresses, 1);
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
  H->SetFocus(nullptr);
  Key(VK_DELETE);
  EXPECT_TRUE(Game.Called("clear chat"));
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
