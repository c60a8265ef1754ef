// The window stack's input routers on the game's live objects: what the routers read
// of the role, the own figure and the scene, the goal of a press on the bare map kept
// for the walk, the leap armed by Alt+J, the game master's headquarters prompt, and
// the window's close button counted as Alt+F4.
#include <gtest/gtest.h>

#include "battle/DZ_Fight.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "support/OwnSender.h"
#include "shell/MainForm.h"
#include "shell/stage/GameInputSeams.h"
#include "support/Headless.h"
#include "ui/UiGame.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"
#include "GameStateFixture.h"
#include "shell/input/GameActions.h"
#include "shell/input/InputRules.h"
#include "world/Hunter.h"
#include "support/LentItemRecords.h"
#include "ui/Cursor.h"
#include "support/ModuleSession.h"

namespace {

struct GameInputSeam : GameStateFixture {
  Twb_SceneCtrl scene;
  Twb_MapCtrl map;

  void SetUp() override {
    GameStateFixture::SetUp();
    wb_SceneCtrl = &scene;
    wb_MapCtrl = &map;
    Ctrl().FStage = 3;  // the game stage, as far as the routers look
    wb_MenuHandler->MapChangeTime = kStart - 1000;
  }
  void TearDown() override {
    wb_DZ_Fight = nullptr;  // a test's battle lives on its stack
    wb_MapCtrl = nullptr;
    wb_SceneCtrl = nullptr;
    GameStateFixture::TearDown();
  }
  TClientUiInput& Input() { return dynamic_cast<TClientUiInput&>(UiGame()); }
  void PressMap(int x, int y) {
    Twb_MenuHandler& h = *wb_MenuHandler;
    h.Hover = nullptr;
    h.MouseDown(TMouseButton::mbLeft, 0, x, y);
    h.MouseUp(TMouseButton::mbLeft, 0, x, y);
  }
};

TEST_F(GameInputSeam, TheRoutersReadTheRoleTheOwnFigureAndTheScene) {
  EXPECT_FALSE(Input().InputState().Paralysed);
  role.FStatus[3] = 1;
  role.FStatus[6] = 2;
  role.FStatus[9] = 31;
  role.FRidingCart = 4;
  role.FId = 700;
  own.FMapNo = 341;
  own.FOnShip = 1;
  own.FOnCartId = 9;
  own.FKindByte = 0x45;  // activity 5 beneath the aura bits
  scene.FAwaitingPlacement = 1;
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  wb_DZ_Fight = &fight;
  const TUiInputState s = Input().InputState();
  EXPECT_TRUE(s.Paralysed);
  EXPECT_TRUE(s.Sealed);
  EXPECT_TRUE(s.Fainted);
  EXPECT_EQ(s.FaintValue, 31);
  EXPECT_EQ(s.CartNo, 4u);
  EXPECT_EQ(s.CharacterNo, 700u);
  EXPECT_EQ(s.OwnMapNo, 341);
  EXPECT_TRUE(s.OnShip);
  EXPECT_TRUE(s.FigureOnCart);
  EXPECT_TRUE(s.ActivityFive);
  EXPECT_TRUE(s.MapInputLocked);
  EXPECT_TRUE(s.BattleRunning);
  EXPECT_FALSE(s.LeapGear);
  role.FEquip[5].Item = 26099;
  EXPECT_TRUE(Input().InputState().LeapGear);
  role.FEquip[5].Item = 0;
  role.FInnerForce = 5;
  EXPECT_TRUE(Input().InputState().LeapGear);
}

TEST_F(GameInputSeam, APressOnTheBareMapLeavesItsGoalForTheWalk) {
  map.FViewX = 100;
  map.FViewY = 40;
  // The game's input seam lives as long as the process: count from here.
  const int32_t goals = Input().FGoalCount;
  PressMap(301, 200);
  EXPECT_EQ(Input().FGoalCount, goals + 1);
  EXPECT_EQ(Input().FLastGoal.How, TUiWalk::OnTileMap);
  EXPECT_EQ(Input().FLastGoal.X, 402);
  EXPECT_EQ(Input().FLastGoal.Y, 240);
  // Paralysed (and fainted): the first refusal only, and no goal.
  role.FStatus[3] = 1;
  role.FStatus[9] = 40;
  PressMap(10, 10);
  EXPECT_EQ(Input().FGoalCount, goals + 1);
  ASSERT_EQ(notes.FMessages.size(), 1u);
  EXPECT_EQ(notes.FMessages[0].Text, "麻痹中......");
}

// A plain press on a campfire with food, near the own figure, reaches the campfire
// and asks for its barbecue; a press on it is no walk.
TEST_F(GameInputSeam, APressOnAPlacedObjectIsItsClick) {
  TModuleSession tables;  // the world the test lends its tables to
  TOzm_ItemNpcManager placed;
  SessionValue(&TWorldState::wb_ItemNpcManager) = &placed;
  TOwnSender sender;
  wb_MsgSender = sender.get();
  role.FId = 7;
  own.SetX(500);
  own.SetY(560);
  TOzm_ItemNpc* fire = placed.GetByIndex(placed.Add(7, TOzm_ItemNpc::kCampfire, 500, 500, 4, 0));
  EXPECT_EQ(Input().MapObjectKind(fire), TUiMapObject::ResourceObject);
  Sent();
  const int32_t goals = Input().FGoalCount;
  Twb_MenuHandler& h = *wb_MenuHandler;
  h.Hover = fire;
  h.MouseX = 460, h.MouseY = 500;
  h.MouseDown(TMouseButton::mbLeft, 0, 460, 500);
  h.MouseUp(TMouseButton::mbLeft, 0, 460, 500);
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x98\x12\x07\0\0\0", 6)});
  EXPECT_EQ(Input().FGoalCount, goals);
  // The building pointer's action takes a castle for its own: no second castle.
  EXPECT_FALSE(GameActions::OwnsResource(6));
  placed.Add(7, TOzm_ItemNpc::kSandCastle, 900, 900, 1, 20);
  EXPECT_TRUE(GameActions::OwnsResource(6));
  h.Hover = nullptr;
  wb_MsgSender = nullptr;
  SessionValue(&TWorldState::wb_ItemNpcManager) = nullptr;
}

// The give actions: a click with the item taken from the item bar on another figure
// hands it over with the action's code and the item's uses, empties the bar slot and
// takes the item out of the bag; a click on the own figure or on nothing gives nothing.
TEST_F(GameInputSeam, AGiveClickHandsTheBarsItemToTheFigureUnderTheMouse) {
  TLentItemRecords items(29000);
  items.Define(10001, 20).FullValue = 5;
  TOwnSender sender;
  wb_MsgSender = sender.get();
  Twb_Cursor cursor;
  Twb_Man other;
  other.FId = 0x01020304;
  struct TCase {
    uint8_t Kind;
    TObject* Target;
    std::string Sent;  // empty: nothing given
  };
  const TCase cases[] = {
      {70, &other, std::string("\x98\x96\x0b\x00\x05\x04\x03\x02\x01", 9)},
      {71, &other, std::string("\x98\x96\x12\x00\x05\x04\x03\x02\x01", 9)},
      {70, &own, ""},
      {71, nullptr, ""},
  };
  for (const TCase& c : cases) {
    role.FBag3 = {};
    role.FItemBar = {};
    ASSERT_TRUE(role.AddBagItem(10001, 7, 0, 2));
    role.FItemBar[2] = {10001, 7, 2, 1, 0, 0, 1};
    Sent();
    cursor.SetKind(c.Kind);
    cursor.ItemNo = 10001;
    cursor.ShortcutSlot = 2;
    wb_MenuHandler->Hover = c.Target;
    InputRules().CursorClick(cursor, TMouseButton::mbLeft, 0, 400, 300);
    EXPECT_EQ(cursor.Kind, 0) << int(c.Kind);
    const std::vector<std::string> sent = Sent();
    if (c.Sent.empty()) {
      EXPECT_TRUE(sent.empty());
      EXPECT_EQ(role.FItemBar[2].Item, 10001) << "nothing given, nothing taken";
      EXPECT_EQ(role.CountFreeBagItem(10001), 1);
      continue;
    }
    EXPECT_EQ(sent, std::vector<std::string>{c.Sent});
    EXPECT_EQ(role.FItemBar[2].Item, 0);
    EXPECT_EQ(role.CountFreeBagItem(10001), 0);
  }
  wb_MenuHandler->Hover = nullptr;
  wb_MsgSender = nullptr;
}

// A press on a wandering hunter with the plain cursor starts its encounter; the
// press is no walk.
TEST_F(GameInputSeam, APressOnAHunterStartsItsEncounter) {
  Twb_Hunter hunter;
  Twb_Cursor cursor;
  Twb_Cursor* saved = wb_Cursor;
  wb_Cursor = &cursor;
  EXPECT_EQ(Input().MapObjectKind(&hunter), TUiMapObject::Hunter);
  struct TCase {
    uint8_t Cursor;
    uint8_t State;  // the hunter's state after the press
  };
  for (const TCase& c : {TCase{2, Twb_Hunter::kEncounter}, TCase{10, Twb_Hunter::kEncounter}, TCase{0, 0}}) {
    hunter.FState = 0;
    cursor.SetKind(c.Cursor);
    const int32_t goals = Input().FGoalCount;
    wb_MenuHandler->Hover = &hunter;
    wb_MenuHandler->MouseDown(TMouseButton::mbLeft, 0, 400, 300);
    wb_MenuHandler->MouseUp(TMouseButton::mbLeft, 0, 400, 300);
    EXPECT_EQ(hunter.FState, c.State) << int(c.Cursor);
    EXPECT_EQ(Input().FGoalCount, goals);
  }
  wb_MenuHandler->Hover = nullptr;
  wb_Cursor = saved;
}

TEST_F(GameInputSeam, AltJArmsTheLeapForTheNextPress) {
  role.FInnerForce = 5;
  uint16_t j = 'J';
  wb_MenuHandler->KeyDown(j, ssAlt);
  EXPECT_EQ(men.FLeapArmed, 1);
  PressMap(100, 100);
  EXPECT_EQ(Input().FLastGoal.How, TUiWalk::Leap);
}

TEST_F(GameInputSeam, TheHeadquartersPromptLeavesSceneAndSecondsWithTheWindowStack) {
  GameActions::SetGMHeadquarters(true, "1018-30");
  EXPECT_EQ(wb_MenuHandler->GMSceneNo, 1018);
  EXPECT_EQ(wb_MenuHandler->GMSeconds, 30);
  GameActions::SetGMHeadquarters(false, "5-6");
  EXPECT_EQ(wb_MenuHandler->GMSceneNo, 1018);
  GameActions::SetGMHeadquarters(true, "x");  // a text that does not parse is ignored
  EXPECT_EQ(wb_MenuHandler->GMSceneNo, 1018);
  EXPECT_EQ(wb_MenuHandler->GMSeconds, 30);
}

TEST_F(GameInputSeam, DeleteEmptiesTheChatHistory) {
  notes.AddChatLine("hello", 2, false, -1);
  Ctrl().FStage = 3;
  uint16_t del = VK_DELETE;
  wb_MenuHandler->KeyDown(del, 0);
  EXPECT_TRUE(notes.FChatLines.empty());
  EXPECT_EQ(notes.FMessages.back().Text, "荧幕对话清除");
}

struct GameInputForm : THeadlessTest {};

TEST_F(GameInputForm, TheWindowsCloseButtonCountsAsAltF4) {
  TForm1 form;
  wb_NowTime = 432'000;
  CreateSharedInterface();
  {
    const std::unique_ptr<TStageContext> ctrl = MakeStageCtrl();
    EXPECT_FALSE(ctrl->FAltF4);
    form.CloseRequested();
    EXPECT_TRUE(ctrl->FAltF4);
    ForgetStageCtrl();
  }
  FreeSharedInterface();
}

}  // namespace

namespace {

// The cursor's picks 61 and 101 are the command panel's love message and ring question.
TEST_F(GameInputSeam, TheCommandPanelsPicksAreTheLoveMessageAndTheRingQuestion) {
  EXPECT_EQ(Input().CommandPick(7), nullptr);
  EXPECT_NE(Input().CommandPick(61), nullptr);
  const auto ring = Input().CommandPick(101);
  ASSERT_NE(ring, nullptr);
  Twb_CommandForm panel;
  Twb_CommandForm* const saved = wb_CommandForm;
  wb_CommandForm = &panel;
  ASSERT_NE(wb_Cursor, nullptr);
  wb_Cursor->SetKind(101);
  wb_MenuHandler->Hover = nullptr;
  ring(TMouseButton::mbLeft, 0);  // nobody under the mouse: the ring question only resets
  EXPECT_EQ(wb_Cursor->Kind, 0);
  wb_CommandForm = saved;
}

}  // namespace
