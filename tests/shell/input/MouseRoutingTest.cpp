// The mouse routers in their order: the scene's own modes, the modal filter, the talk
// window's set, cursor actions, exclusive windows, the work in progress, the widgets,
// the objects of the map and the walk on the bare map.
#include <gtest/gtest.h>

#include "ui/DialogDriver.h"
#include "FakeInputGame.h"
#include "ui/ProbeWidget.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MessageForm.h"
#include "ui/PagedPopup.h"
#include "hud/DZ_Menu.h"

namespace {

// A map object: anything the game names that is no widget.
class TMapThing : public TObject {};

class MouseRoutingTest : public TDialogDriverTest {
 protected:
  void SetUp() override {
    TDialogDriverTest::SetUp();
    Stage.GameStage = true;
    // Well after the last map change.
    H->MapChangeTime = wb_NowTime - 10'000;
  }
  template <class T = TProbe>
  T* Child(Twb_GrBasic* parent, int x, int y, int w, int h) {
    auto* c = new T(parent);
    c->SetBounds(x, y, w, h);
    c->SetVisible(true);
    return c;
  }
  // A press on a map object at (X, Y): the object is what the last frame left under
  // the mouse.
  void PressOn(TObject* o, int x, int y, TMouseButton b = TMouseButton::mbLeft) {
    MoveTo(x, y);
    H->Hover = o;
    H->MouseDown(b, 0, x, y);
  }
  void PressMap(int x, int y, TMouseButton b = TMouseButton::mbLeft) { PressOn(nullptr, x, y, b); }

  TFakeInputGame Game;
};

TEST_F(MouseRoutingTest, TheWalkGoalIsThePointPlusTheViewOriginWithAnEvenSum) {
  struct TCase {
    TPoint Click, Origin, Goal;
  };
  const TCase cases[] = {
      {{301, 200}, {100, 40}, {402, 240}},  // 641 is odd: x + 1
      {{300, 200}, {100, 40}, {400, 240}},
      {{0, 1}, {0, 0}, {1, 1}},
      {{799, 599}, {1600, 3200}, {2399, 3799}},
  };
  for (const TCase& c : cases) {
    Game.Origin = c.Origin;
    Game.Walks.clear();
    PressMap(c.Click.X, c.Click.Y);
    H->MouseUp(TMouseButton::mbLeft, 0, c.Click.X, c.Click.Y);
    ASSERT_EQ(Game.Walks.size(), 1u);
    EXPECT_EQ(Game.Walks[0], (TFakeInputGame::TWalk{TUiWalk::OnTileMap, c.Goal.X, c.Goal.Y}));
  }
}

TEST_F(MouseRoutingTest, TheSceneKindAndTheCharacterChooseTheWayToTheGoal) {
  struct TCase {
    int Scene;
    bool OnShip, Leap;
    TUiWalk How;
  };
  const TCase cases[] = {
      {0, false, false, TUiWalk::OnTileMap}, {0, false, true, TUiWalk::Leap},
      {0, true, false, TUiWalk::Sail},       {0, true, true, TUiWalk::SailLeap},
      {1, false, false, TUiWalk::InScene},   {6, false, false, TUiWalk::InBuilding},
      {8, false, false, TUiWalk::InBuilding},
  };
  for (const TCase& c : cases) {
    Game.Scene = c.Scene;
    Game.State.OnShip = c.OnShip;
    Game.State.LeapArmed = c.Leap;
    Game.Walks.clear();
    PressMap(100, 100);
    H->MouseUp(TMouseButton::mbLeft, 0, 100, 100);
    ASSERT_EQ(Game.Walks.size(), 1u) << c.Scene;
    EXPECT_EQ(Game.Walks[0].How, c.How) << c.Scene;
  }
}

TEST_F(MouseRoutingTest, NoWalkWithin250MsOfAMapChange) {
  H->MapChangeTime = wb_NowTime;
  Advance(250);
  PressMap(100, 100);
  H->MouseUp(TMouseButton::mbLeft, 0, 100, 100);
  EXPECT_TRUE(Game.Walks.empty());
  Advance(1);
  PressMap(100, 100);
  EXPECT_EQ(Game.Walks.size(), 1u);
}

TEST_F(MouseRoutingTest, TheCharactersStatesRefuseTheWalkInTheirOrder) {
  struct TCase {
    bool Paralysed, Sealed, Fainted, Awaiting, WalkLock;
    const char* Notice;  // null: refused silently
  };
  const TCase cases[] = {
      {true, true, true, true, true, "麻痹中......"},
      {true, false, true, false, false, "麻痹中......"},
      {false, true, true, true, false, "封穴中......"},
      {false, false, true, true, false, "昏迷中......"},
      {false, false, false, true, true, "稍待对方回应"},
      {false, false, false, false, true, nullptr},
  };
  for (const TCase& c : cases) {
    Game.State.Paralysed = c.Paralysed;
    Game.State.Sealed = c.Sealed;
    Game.State.Fainted = c.Fainted;
    Game.State.AwaitingAnswer = c.Awaiting;
    Game.State.WalkLocked = c.WalkLock;
    Game.Notices.clear();
    PressMap(100, 100);
    H->MouseUp(TMouseButton::mbLeft, 0, 100, 100);
    EXPECT_TRUE(Game.Walks.empty());
    if (c.Notice)
      EXPECT_EQ(Game.Notices, std::vector<std::string>{c.Notice});
    else
      EXPECT_TRUE(Game.Notices.empty());
  }
}

TEST_F(MouseRoutingTest, WalksNeedAFreeMapTheGameStageAndNoCartOrGroupToFollow) {
  const auto walks = [&](auto change) {
    Game.State = {};
    Game.Walks.clear();
    Stage.GameStage = true;
    change();
    PressMap(100, 100);
    H->MouseUp(TMouseButton::mbLeft, 0, 100, 100);
    return !Game.Walks.empty();
  };
  EXPECT_TRUE(walks([] {}));
  EXPECT_FALSE(walks([&] { Game.State.MapInputLocked = true; }));
  EXPECT_FALSE(walks([&] { Game.State.CartNo = 3; }));
  EXPECT_FALSE(walks([&] { Stage.GameStage = false; }));
  EXPECT_FALSE(walks([&] { Game.State.FollowsGroup = true; }));
  EXPECT_FALSE(walks([&] { Game.State.FigureOnCart = true; }));
  EXPECT_FALSE(walks([&] { Game.State.ActivityFive = true; }));
}

TEST_F(MouseRoutingTest, AModalDialogSwallowsOtherWindowsPressesAndTheBareMapDoesNotWalk) {
  Twb_Form* other = Window(0, 0, 200, 200);
  auto* otherButton = Child(other, 10, 10, 50, 20);
  Twb_Form* dialog = Window(300, 300, 200, 200);
  auto* own = Child(dialog, 10, 10, 50, 20);
  H->SetModal(1, dialog);
  const TPoint o = otherButton->ScreenOrigin(), d = own->ScreenOrigin();
  Press(o.X + 5, o.Y + 5);
  EXPECT_EQ(otherButton->Presses, 0);
  Release(o.X + 5, o.Y + 5);
  Press(d.X + 5, d.Y + 5);
  EXPECT_EQ(own->Presses, 1);
  Release(d.X + 5, d.Y + 5);
  PressMap(700, 50);
  EXPECT_TRUE(Game.Walks.empty());
}

TEST_F(MouseRoutingTest, AGroundItemIsCarriedOnlyUpToFaintValue30OutsideBattle) {
  TMapThing item;
  Game.Objects[&item] = TUiMapObject::GroundItem;
  struct TCase {
    int32_t Faint;
    bool Battle;
    bool Carried;
  };
  for (const TCase c : {TCase{31, false, false}, TCase{30, false, true}, TCase{31, true, true}}) {
    Game.Calls.clear();
    Game.Notices.clear();
    Game.State.FaintValue = c.Faint;
    Game.State.BattleRunning = c.Battle;
    Game.Scene = c.Battle ? kSceneBattle : kSceneTileMap;
    PressOn(&item, 50, 50);
    H->MouseUp(TMouseButton::mbLeft, 0, 50, 50);
    EXPECT_EQ(Game.Called("carry"), c.Carried) << c.Faint;
    EXPECT_EQ(Game.Notices.empty(), c.Carried) << c.Faint;
  }
  EXPECT_TRUE(Game.Walks.empty());
}

TEST_F(MouseRoutingTest, AnNpcIsSelectedUnlessLockedFaintedBeyond70OrModal) {
  TMapThing npc;
  Game.Objects[&npc] = TUiMapObject::Npc;
  const auto selects = [&](auto change) {
    Game.State = {};
    Game.Calls.clear();
    Game.Notices.clear();
    H->ModalFlags = 0;
    change();
    PressOn(&npc, 50, 50);
    H->MouseUp(TMouseButton::mbLeft, 0, 50, 50);
    return Game.Called("select npc");
  };
  EXPECT_TRUE(selects([] {}));
  EXPECT_TRUE(selects([&] { Game.State.FaintValue = 70; }));
  EXPECT_FALSE(selects([&] { Game.State.FaintValue = 71; }));
  EXPECT_EQ(Game.Notices, std::vector<std::string>{"昏迷中......"});
  EXPECT_FALSE(selects([&] { Game.State.SelectionLocked = true; }));
  EXPECT_FALSE(selects([&] { H->ModalFlags = 1; }));
  H->ModalFlags = 0;
}

TEST_F(MouseRoutingTest, ARightPressOnTheControlPanelsEditorPastesTheClipboard) {
  Twb_Form* panel = Window(0, 400, 400, 100);
  Game.Set(TUiPart::ControlPanel, panel);
  auto* chat = Child<Twb_Editor>(panel, 10, 10, 200, 20);
  Twb_Form* other = Window(0, 0, 400, 100);
  auto* elsewhere = Child<Twb_Editor>(other, 10, 10, 200, 20);
  Host.SetClipboardText("ab\xD6\xD0");
  const TPoint c = chat->ScreenOrigin(), e = elsewhere->ScreenOrigin();
  Press(c.X + 5, c.Y + 5, TMouseButton::mbRight);
  Release(c.X + 5, c.Y + 5, TMouseButton::mbRight);
  EXPECT_EQ(chat->Text, "ab\xD6\xD0");
  Press(e.X + 5, e.Y + 5, TMouseButton::mbRight);
  Release(e.X + 5, e.Y + 5, TMouseButton::mbRight);
  EXPECT_EQ(elsewhere->Text, "");
}

TEST_F(MouseRoutingTest, ASmallGameTakesEveryPressItself) {
  Twb_Form* w = Window(0, 0, 200, 200);
  auto* probe = Child(w, 10, 10, 50, 20);
  Game.Scene = kSceneSmallGame;
  const TPoint p = probe->ScreenOrigin();
  Press(p.X + 5, p.Y + 5);
  Release(p.X + 5, p.Y + 5);
  EXPECT_EQ(probe->Presses, 0);
  const auto kinds = [](const std::vector<TUiInputEvent>& events) {
    std::vector<TUiInputKind> out;
    for (const TUiInputEvent& e : events)
      if (e.Kind != TUiInputKind::MouseMove) out.push_back(e.Kind);
    return out;
  };
  EXPECT_EQ(kinds(Game.SceneEvents), (std::vector<TUiInputKind>{TUiInputKind::MouseDown, TUiInputKind::MouseUp}));
  // What the small game does not use itself it hands to the interface.
  MoveTo(p.X + 5, p.Y + 5);
  H->LeftClick(TMouseButton::mbLeft, 0, p.X + 5, p.Y + 5);
  EXPECT_EQ(probe->Presses, 1);
}

TEST_F(MouseRoutingTest, AMiddlePressGoesNoFurtherThanTheInterruptionReport) {
  Twb_Form* w = Window(0, 0, 200, 200);
  auto* probe = Child(w, 10, 10, 50, 20);
  Game.State.ActionTimerRunning = true;
  wb_Cursor->SkillKind = 4;
  const TPoint p = probe->ScreenOrigin();
  Press(p.X + 5, p.Y + 5, TMouseButton::mbMiddle);
  EXPECT_EQ(probe->Presses, 0);
  EXPECT_EQ(Game.Reports, std::vector<uint8_t>{3});
  PressMap(500, 500, TMouseButton::mbMiddle);
  EXPECT_TRUE(Game.Walks.empty());
  wb_Cursor->SkillKind = 0;
}

TEST_F(MouseRoutingTest, APressInActionModeCancelsTheActionWhenTheCraftingAllows) {
  wb_Cursor->ActionMode = 1;
  wb_Cursor->Kind = 88;
  Game.Crafting = false;
  PressMap(100, 100);
  EXPECT_EQ(wb_Cursor->ActionMode, 1);
  EXPECT_TRUE(Game.Walks.empty());
  H->MouseUp(TMouseButton::mbLeft, 0, 100, 100);
  Game.Crafting = true;
  PressMap(100, 100);
  EXPECT_EQ(wb_Cursor->ActionMode, 0);
  EXPECT_EQ(wb_Cursor->Kind, 0);
  EXPECT_TRUE(Game.Walks.empty());
}

TEST_F(MouseRoutingTest, ThePressOfAWorkEndsItWhenTheHeldToolDoesNotFit) {
  wb_Cursor->Kind = 22;
  wb_Cursor->ShortcutSlot = 3;
  Game.State.WorkKind = 1;
  Game.State.HeldTool = 45023;  // an axe of work kind 1
  PressMap(100, 100);
  EXPECT_TRUE(Game.Called("stop figure"));
  EXPECT_EQ(wb_Cursor->Kind, 22);
  EXPECT_FALSE(Game.Called("stop work 3"));
  Game.State.HeldTool = 45001;  // a tool of kind 2
  PressMap(100, 100);
  EXPECT_EQ(wb_Cursor->Kind, 0);
  EXPECT_TRUE(Game.Called("stop work 3"));
  EXPECT_TRUE(Game.Walks.empty());
}

TEST_F(MouseRoutingTest, TheGardenPracticeWindowTakesThePressesAloneUnlessABoxIsShown) {
  Twb_Form* garden = Window(0, 0, 200, 200);
  auto* inGarden = Child(garden, 10, 10, 50, 20);
  Twb_Form* other = Window(300, 0, 200, 200);
  auto* elsewhere = Child(other, 10, 10, 50, 20);
  Game.Set(TUiPart::GardenPractice, garden);
  const TPoint g = inGarden->ScreenOrigin(), e = elsewhere->ScreenOrigin();
  Press(e.X + 5, e.Y + 5);
  Release(e.X + 5, e.Y + 5);
  EXPECT_EQ(elsewhere->Presses, 0);
  Press(g.X + 5, g.Y + 5);
  Release(g.X + 5, g.Y + 5);
  EXPECT_EQ(inGarden->Presses, 1);
  PressMap(700, 500);
  EXPECT_TRUE(Game.Walks.empty());
  wb_MessageForm->Visible = true;
  Press(e.X + 5, e.Y + 5);
  Release(e.X + 5, e.Y + 5);
  EXPECT_EQ(elsewhere->Presses, 1);
  wb_MessageForm->Visible = false;
}

TEST_F(MouseRoutingTest, APressOnTheOpenWorldMapClosesIt) {
  Twb_Form* map = Window(100, 100, 300, 300);
  Game.Set(TUiPart::WorldMap, map);
  H->MapOpen = 1;
  Press(150, 150);
  Release(150, 150);
  EXPECT_EQ(H->MapOpen, 0);
  Frame();
  EXPECT_FALSE(map->Visible);
}

TEST_F(MouseRoutingTest, TheOpenTalkWindowHoldsEveryPress) {
  TDZ_Handle hub;
  TDZ_Menu menu(hub);
  wb_DZ_Handle = &hub;
  wb_DZ_Menu = &menu;
  Game.Map = TTalk::kMap;
  menu.FTalk->Open(TTalk::kNpc);
  Twb_Form* w = Window(0, 0, 90, 90);
  auto* probe = Child(w, 10, 10, 50, 20);
  const TPoint p = probe->ScreenOrigin();
  Press(p.X + 5, p.Y + 5);
  Release(p.X + 5, p.Y + 5);
  EXPECT_EQ(probe->Presses, 0);
  PressMap(700, 500);
  EXPECT_TRUE(Game.Walks.empty());
  EXPECT_EQ(hub.FMouseX, 700);
  wb_DZ_Menu = nullptr;
  wb_DZ_Handle = nullptr;
}

// A scrolling pop-up of a feature window: its page buttons and thumb keep it open.
class TPagedPopup : public Twb_Form, public IPagedPopup {
 public:
  TPagedPopup() {
    Thumb = new TProbe(this);
    Thumb->SetBounds(80, 10, 10, 10);
    Up = new TProbe(this);
    Up->SetBounds(80, 0, 10, 10);
    Down = new TProbe(this);
    Down->SetBounds(80, 80, 10, 10);
  }
  Twb_GrBasic* PopupThumb() const override { return Thumb; }
  Twb_GrBasic* PopupPageUp() const override { return Up; }
  Twb_GrBasic* PopupPageDown() const override { return Down; }
  void MouseDown(TShiftState, int, int) override { ++Presses; }
  TProbe *Thumb, *Up, *Down;
  int Presses = 0;
};

TEST_F(MouseRoutingTest, AScrollingPopupStaysOpenForItsControlsAndClosesOnAnyOtherPress) {
  auto* popup = Window<TPagedPopup>(100, 100, 100, 100);
  H->SetPopup(popup);
  Frame();
  const TPoint up = popup->Up->ScreenOrigin();
  Press(up.X + 2, up.Y + 2);
  Release(up.X + 2, up.Y + 2);
  EXPECT_EQ(popup->Up->Presses, 1);
  EXPECT_EQ(H->Popup, popup);
  const TPoint thumb = popup->Thumb->ScreenOrigin();
  Press(thumb.X + 2, thumb.Y + 2);
  EXPECT_EQ(H->Focus, popup->Thumb);
  EXPECT_EQ(popup->Thumb->Presses, 1);
  Release(thumb.X + 2, thumb.Y + 2);
  // Elsewhere: the pop-up closes and is forgotten.
  PressMap(600, 500);
  EXPECT_EQ(H->Popup, nullptr);
  EXPECT_FALSE(popup->Visible);
  EXPECT_EQ(popup->Presses, 0);
}

TEST_F(MouseRoutingTest, OnTheRaceMapABarePressReportsTheRaceWhileItRuns) {
  TRequestBench bench;
  Game.Map = 6457;
  PressMap(100, 100);
  H->MouseUp(TMouseButton::mbLeft, 0, 100, 100);
  EXPECT_TRUE(bench.Sent().empty());
  Game.State.Racing = true;
  PressMap(100, 100);
  EXPECT_EQ(bench.Sent(), std::vector<std::string>{std::string("\x9B\x2A")});
}

TEST_F(MouseRoutingTest, ABattlefieldPressGoesToTheBattleWhenNoWidgetIsUnderTheMouse) {
  Game.Scene = kSceneBattle;
  Game.State.BattleRunning = true;
  PressMap(100, 100, TMouseButton::mbRight);
  H->MouseUp(TMouseButton::mbRight, 0, 100, 100);
  std::vector<TUiInputEvent> presses;
  for (const TUiInputEvent& e : Game.BattleEvents)
    if (e.Kind != TUiInputKind::MouseMove) presses.push_back(e);
  ASSERT_EQ(presses.size(), 2u);
  EXPECT_EQ(presses[0].Kind, TUiInputKind::MouseDown);
  EXPECT_EQ(presses[0].Button, TMouseButton::mbRight);
  EXPECT_EQ(presses[1].Kind, TUiInputKind::MouseUp);
  EXPECT_TRUE(Game.Walks.empty());
}

TEST_F(MouseRoutingTest, AMapObjectsDoubleClickGoesToTheGame) {
  TMapThing thing;
  MoveTo(50, 50);
  H->Hover = &thing;
  H->DblClick();
  EXPECT_TRUE(Game.Called("double click object"));
}

}  // namespace
