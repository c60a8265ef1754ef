// The mouse routers on the game's own objects, in their order: the scene's own modes,
// the modal filter, the talk window's set, cursor actions, exclusive windows, the work
// in progress, the widgets, the objects of the map and the walk on the bare map.
#include <gtest/gtest.h>

#include <memory>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "features/martial/DrillWugon.h"
#include "hud/ControlForm.h"
#include "hud/DZ_Menu.h"
#include "hud/MapForm.h"
#include "InputGame.h"
#include "support/FakeKeys.h"
#include "support/ModuleSession.h"
#include "hud/HudState.h"
#include "ui/Button.h"
#include "ui/DialogDriver.h"
#include "ui/Editor.h"
#include "ui/MessageForm.h"
#include "ui/PagedPopup.h"
#include "ui/ProbeWidget.h"
#include "scene/SceneLinks.h"
#include "world/Car.h"
#include "world/Fep_Work.h"
#include "world/GdItemManager.h"
#include "world/Group.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/NPC.h"
#include "features/martial/MartialState.h"

void RegisterMartial(TGameModule&);

namespace {

class MouseRoutingTest : public TDialogDriverTest {
 protected:
  void SetUp() override {
    TDialogDriverTest::SetUp();
    Stage.GameStage = true;
    // Well after the last map change.
    H->MapChangeTime = wb_NowTime - 10'000;
  }
  void TearDown() override {
    wb_DZ_Fight = nullptr;
    wb_DZ = nullptr;
    if (TMartialState* martial = SessionState<TMartialState>()) martial->wb_DrillWugon = nullptr;
    if (THudState* hud = SessionState<THudState>()) hud->wb_MapForm = nullptr;
    wb_ControlForm = nullptr;
    TDialogDriverTest::TearDown();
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
  // What of the own character and the scene the walk looks at, back to a free walker
  // on the tile map.
  void FreeWalker() {
    Game.Role.FStatus = {};
    Game.Role.FRidingCart = 0;
    Game.Own.FGroup = nullptr;
    Game.Own.FOnCartId = 0;
    Game.Own.FKindByte = 0;
    Game.Own.FOnShip = 0;
    Game.Men.FLeapArmed = 0;
    Game.Scene.FSceneWaiting = 0;
    Game.Scene.FSceneKind = kSceneTileMap;
  }
  // A battle running in the battle scene.
  void InBattle() {
    wb_DZ = &BattleScene;
    wb_DZ_Fight = Fight.get();
    Game.Scene.FSceneKind = kSceneBattle;
  }

  TInputGame Game;
  TDZ BattleScene;
  std::unique_ptr<TDZ_Fight> Fight = std::make_unique<TDZ_Fight>();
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
    Game.Map.FViewX = c.Origin.X;
    Game.Map.FViewY = c.Origin.Y;
    Game.ForgetWalks();
    PressMap(c.Click.X, c.Click.Y);
    H->MouseUp(TMouseButton::mbLeft, 0, c.Click.X, c.Click.Y);
    ASSERT_EQ(Game.Walks(), 1);
    EXPECT_EQ(Game.LastWalk().How, TUiWalk::OnTileMap);
    EXPECT_EQ(Game.LastWalk().X, c.Goal.X);
    EXPECT_EQ(Game.LastWalk().Y, c.Goal.Y);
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
    FreeWalker();
    Game.Scene.FSceneKind = c.Scene;
    Game.Own.FOnShip = c.OnShip ? 1 : 0;
    Game.Men.FLeapArmed = c.Leap ? 1 : 0;
    Game.ForgetWalks();
    PressMap(100, 100);
    H->MouseUp(TMouseButton::mbLeft, 0, 100, 100);
    ASSERT_EQ(Game.Walks(), 1) << c.Scene;
    EXPECT_EQ(Game.LastWalk().How, c.How) << c.Scene;
  }
  // A sailing goal is the ship manager's (none here): nothing waits for it.
  EXPECT_FALSE(Game.Reaches("walk goal by sail"));
  EXPECT_FALSE(Game.Reaches("walk goal by sail leap"));
}

TEST_F(MouseRoutingTest, NoWalkWithin250MsOfAMapChange) {
  H->MapChangeTime = wb_NowTime;
  Advance(250);
  PressMap(100, 100);
  H->MouseUp(TMouseButton::mbLeft, 0, 100, 100);
  EXPECT_EQ(Game.Walks(), 0);
  Advance(1);
  PressMap(100, 100);
  EXPECT_EQ(Game.Walks(), 1);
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
    Game.Role.FStatus[3] = c.Paralysed ? 1 : 0;
    Game.Role.FStatus[6] = c.Sealed ? 1 : 0;
    Game.Role.FStatus[9] = c.Fainted ? 1 : 0;
    Game.Notices.clear();
    if (c.Awaiting || c.WalkLock) {
      // The game holds neither the awaited answer nor the walk lock yet: the walk's
      // step sees them in the state it is given.
      TUiInputState state = ClientUiInput().InputState();
      state.AwaitingAnswer = c.Awaiting;
      state.WalkLocked = c.WalkLock;
      TInputRules::WalkPress(*H, state, 0, 100, 100);
    } else {
      PressMap(100, 100);
      H->MouseUp(TMouseButton::mbLeft, 0, 100, 100);
    }
    EXPECT_EQ(Game.Walks(), 0);
    if (c.Notice)
      EXPECT_EQ(Game.Notices, std::vector<std::string>{c.Notice});
    else
      EXPECT_TRUE(Game.Notices.empty());
  }
}

TEST_F(MouseRoutingTest, WalksNeedAFreeMapTheGameStageAndNoCartOrGroupToFollow) {
  Twb_Group group;
  const auto walks = [&](auto change) {
    FreeWalker();
    Game.ForgetWalks();
    Stage.GameStage = true;
    change();
    PressMap(100, 100);
    H->MouseUp(TMouseButton::mbLeft, 0, 100, 100);
    return Game.Walks() != 0;
  };
  EXPECT_TRUE(walks([] {}));
  EXPECT_FALSE(walks([&] { Game.Scene.FSceneWaiting = 1; }));
  EXPECT_FALSE(walks([&] { Game.Role.FRidingCart = 3; }));
  EXPECT_FALSE(walks([&] { Stage.GameStage = false; }));
  EXPECT_FALSE(walks([&] { Game.Own.FGroup = &group; }));
  EXPECT_FALSE(walks([&] { Game.Own.FOnCartId = 1; }));
  EXPECT_FALSE(walks([&] { Game.Own.FKindByte = 5; }));
  Game.Own.FGroup = nullptr;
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
  EXPECT_EQ(Game.Walks(), 0);
}

TEST_F(MouseRoutingTest, AGroundItemIsCarriedOnlyUpToFaintValue30OutsideBattle) {
  Twb_GroundItem item;
  struct TCase {
    int32_t Faint;
    bool Battle;
    bool Carried;
  };
  for (const TCase c : {TCase{31, false, false}, TCase{30, false, true}, TCase{31, true, true}}) {
    item.FHeld = 0;
    Game.Notices.clear();
    Game.Role.FStatus[9] = c.Faint;
    wb_DZ_Fight = nullptr;
    Game.Scene.FSceneKind = kSceneTileMap;
    if (c.Battle) InBattle();
    PressOn(&item, 50, 50);
    EXPECT_EQ(item.FHeld == 1, c.Carried) << c.Faint;
    EXPECT_EQ(Game.Notices.empty(), c.Carried) << c.Faint;
    if (wb_Cursor->HeldObject == &item) wb_Cursor->HeldObject = nullptr;
    wb_Cursor->SetHolding(0);
    H->MouseUp(TMouseButton::mbLeft, 0, 50, 50);
  }
  EXPECT_EQ(Game.Walks(), 0);
}

TEST_F(MouseRoutingTest, AnNpcIsSelectedUnlessLockedFaintedBeyond70OrModal) {
  Twb_NPC npc;
  const auto selects = [&](auto change) {
    Game.Role.FStatus[9] = 0;
    Game.Notices.clear();
    H->ModalFlags = 0;
    npc.FSelectTime = 0;
    Advance(20);
    change();
    PressOn(&npc, 50, 50);
    H->MouseUp(TMouseButton::mbLeft, 0, 50, 50);
    return npc.FSelectTime == wb_NowTime;
  };
  EXPECT_TRUE(selects([] {}));
  EXPECT_TRUE(selects([&] { Game.Role.FStatus[9] = 70; }));
  EXPECT_FALSE(selects([&] { Game.Role.FStatus[9] = 71; }));
  EXPECT_EQ(Game.Notices, std::vector<std::string>{"昏迷中......"});
  EXPECT_FALSE(selects([&] { H->ModalFlags = 1; }));
  H->ModalFlags = 0;
  // The game holds no selection lock yet: the press's step sees it in the state it is
  // given.
  TUiInputState locked = ClientUiInput().InputState();
  locked.SelectionLocked = true;
  npc.FSelectTime = 0;
  Advance(20);
  H->Hover = &npc;
  EXPECT_FALSE(TInputRules::PressMapObject(*H, locked, 0, 50, 50));
  EXPECT_EQ(npc.FSelectTime, 0u);
}

TEST_F(MouseRoutingTest, ARightPressOnTheControlPanelsEditorPastesTheClipboard) {
  auto* panel = Window<Twb_ControlForm>(0, 400, 400, 100);
  wb_ControlForm = panel;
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
  Game.Scene.FSceneKind = kSceneSmallGame;
  const TPoint p = probe->ScreenOrigin();
  Press(p.X + 5, p.Y + 5);
  Release(p.X + 5, p.Y + 5);
  // The scene's small game got the press (no game runs: it hands it on at once to the
  // window stack's left click, which the window under the mouse takes once).
  EXPECT_EQ(probe->Presses, 1);
  // What the small game does not use itself it hands to the interface.
  MoveTo(p.X + 5, p.Y + 5);
  H->LeftClick(TMouseButton::mbLeft, 0, p.X + 5, p.Y + 5);
  EXPECT_EQ(probe->Presses, 2);
}

TEST_F(MouseRoutingTest, AMiddlePressGoesNoFurtherThanTheInterruptionReport) {
  TRequestBench bench;
  sender_test::TFakeKeys keys;
  bench.Sender.SetCheckKeys(&keys);
  Twb_Form* w = Window(0, 0, 200, 200);
  auto* probe = Child(w, 10, 10, 50, 20);
  Game.Scene.FTimedAction = 1;
  wb_Cursor->SkillKind = 4;
  const TPoint p = probe->ScreenOrigin();
  Press(p.X + 5, p.Y + 5, TMouseButton::mbMiddle);
  EXPECT_EQ(probe->Presses, 0);
  // The work is reported interrupted (A0 20, serial, action 3, kind 4).
  const std::vector<std::string> sent = bench.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 2), std::string("\xA0\x20"));
  EXPECT_EQ(sent[0][6], 3);
  EXPECT_EQ(sent[0][7], 4);
  PressMap(500, 500, TMouseButton::mbMiddle);
  EXPECT_EQ(Game.Walks(), 0);
  wb_Cursor->SkillKind = 0;
}

TEST_F(MouseRoutingTest, APressInActionModeKeepsTheActionWhileTheCraftingCannotBeCancelled) {
  wb_Cursor->ActionMode = 1;
  wb_Cursor->Kind = 88;
  PressMap(100, 100);
  // Without the advanced skills there is no crafting to cancel: the action stays.
  ASSERT_EQ(SessionSlot(&TWorldState::wb_HighLevelSkill), nullptr);
  EXPECT_EQ(wb_Cursor->ActionMode, 1);
  EXPECT_EQ(wb_Cursor->Kind, 88);
  EXPECT_EQ(Game.Walks(), 0);
  H->MouseUp(TMouseButton::mbLeft, 0, 100, 100);

  // With them, a press ends their practice; only its own cursor (88) is taken back.
  Twix_HighLevelSkill skills;
  TModuleSession tables;  // the world the test lends its skills to
  SessionValue(&TWorldState::wb_HighLevelSkill) = &skills;
  for (const int32_t kind : {48, 88}) {
    skills.FPracticeTime = 5000;
    skills.FPracticeEntry = 1;
    wb_Cursor->ActionMode = 1;
    wb_Cursor->Kind = kind;
    PressMap(100, 100);
    H->MouseUp(TMouseButton::mbLeft, 0, 100, 100);
    EXPECT_EQ(skills.FPracticeTime, 0u) << kind;
    EXPECT_EQ(skills.FPracticeEntry, 0) << kind;
    EXPECT_EQ(wb_Cursor->Kind, kind == 88 ? 0 : kind);
    EXPECT_EQ(wb_Cursor->ActionMode, kind == 88 ? 0 : 1) << kind;
  }
  EXPECT_FALSE(Game.Reaches("crafting cancelled by a press"));
  SessionValue(&TWorldState::wb_HighLevelSkill) = nullptr;
  wb_Cursor->ActionMode = 0;
  wb_Cursor->Kind = 0;
}

TEST_F(MouseRoutingTest, ThePressOfAWorkEndsItWhenTheHeldToolDoesNotFit) {
  TRequestBench bench;
  sender_test::TFakeKeys keys;
  bench.Sender.SetCheckKeys(&keys);
  TFep_Work work;
  wb_Work = &work;
  // The axe sits in bag entry 4, bound to item-bar slot 3 (shown empty while in use).
  TRoleBagEntry& axe = Game.Role.Bag(3).Entries[4];
  axe.Item = 45023;
  axe.Value = 12;
  Game.Role.Bag(3).Used = 5;
  Game.Role.FItemBar[3].Bound = 1;
  Game.Role.FItemBar[3].BagPos = 4;
  Game.Role.FWorkBusy = 5;
  wb_Cursor->Kind = 22;
  wb_Cursor->ShortcutSlot = 3;
  Game.Role.FToolKind = 1;
  Game.Role.FHeldTool = 45023;  // an axe of work kind 1
  Game.Own.WalkTo(Game.Own.GetX() + 200, Game.Own.GetY());
  ASSERT_EQ(Game.Own.FAction, 1);
  PressMap(100, 100);
  // The figure stops; the tool fits the work, which goes on.
  EXPECT_EQ(Game.Own.FAction, 0);
  EXPECT_EQ(wb_Cursor->Kind, 22);
  EXPECT_EQ(Game.Role.FWorkBusy, 5);
  const auto workStops = [&] {
    int n = 0;
    for (const std::string& m : bench.Sent()) n += !m.empty() && static_cast<uint8_t>(m[0]) == 0x5A;
    return n;
  };
  EXPECT_EQ(workStops(), 0);
  Game.Role.FHeldTool = 45001;  // a tool of kind 2
  PressMap(100, 100);
  EXPECT_EQ(wb_Cursor->Kind, 0);
  EXPECT_EQ(Game.Role.FWorkBusy, 0);
  // The slot shows its axe again and the server hears the work stopped (action 3).
  EXPECT_EQ(Game.Role.FItemBar[3].Item, 45023);
  EXPECT_EQ(Game.Role.FItemBar[3].Value, 12);
  EXPECT_EQ(workStops(), 1);
  EXPECT_EQ(Game.Walks(), 0);
  EXPECT_TRUE(Game.Reached.empty());
  wb_Work = nullptr;
}

TEST_F(MouseRoutingTest, TheGardenPracticeWindowTakesThePressesAloneUnlessABoxIsShown) {
  TModuleSession world{{RegisterMartial}};
  auto* garden = Window<TOzm_DrillWugon>(0, 0, 200, 200);
  SessionState<TMartialState>()->wb_DrillWugon = garden;
  auto* inGarden = Child(garden, 10, 10, 50, 20);
  Twb_Form* other = Window(300, 0, 200, 200);
  auto* elsewhere = Child(other, 10, 10, 50, 20);
  const TPoint g = inGarden->ScreenOrigin(), e = elsewhere->ScreenOrigin();
  Press(e.X + 5, e.Y + 5);
  Release(e.X + 5, e.Y + 5);
  EXPECT_EQ(elsewhere->Presses, 0);
  Press(g.X + 5, g.Y + 5);
  Release(g.X + 5, g.Y + 5);
  EXPECT_EQ(inGarden->Presses, 1);
  PressMap(700, 500);
  EXPECT_EQ(Game.Walks(), 0);
  wb_MessageForm->Visible = true;
  Press(e.X + 5, e.Y + 5);
  Release(e.X + 5, e.Y + 5);
  EXPECT_EQ(elsewhere->Presses, 1);
  wb_MessageForm->Visible = false;
  SessionState<TMartialState>()->wb_DrillWugon = nullptr;  // the driver frees the window
}

TEST_F(MouseRoutingTest, TheTimedPracticePressesTheGardenWindowUntilAPressEndsIt) {
  TModuleSession world{{RegisterMartial}};
  auto* garden = Window<TOzm_DrillWugon>(0, 0, 300, 300);
  SessionState<TMartialState>()->wb_DrillWugon = garden;
  // The point the player last pressed: the automatic refill's switch.
  garden->FLastClickX = garden->Left + 20;
  garden->FLastClickY = garden->Top + 30;
  const auto timedEnd = [&] {
    wb_Cursor->SetKind(45);
    wb_Cursor->SetActionMode(1);
    wb_Cursor->ActionDone();
  };
  timedEnd();
  EXPECT_TRUE(garden->FAutoRefill);
  // A press on the map while the practice cursor acts ends the practice: the next
  // timed end presses nothing.
  wb_Cursor->SetKind(45);
  wb_Cursor->SetActionMode(1);
  PressMap(500, 400);
  H->MouseUp(TMouseButton::mbLeft, 0, 500, 400);
  EXPECT_EQ(garden->FFinished, 1);
  timedEnd();
  EXPECT_TRUE(garden->FAutoRefill);
  EXPECT_TRUE(Game.Reached.empty());
  SessionState<TMartialState>()->wb_DrillWugon = nullptr;
}

TEST_F(MouseRoutingTest, APressOnTheOpenWorldMapClosesIt) {
  TModuleSession world{[](TGameModule& m) { m.State<THudState>(); }};
  auto* map = Window<TFep_MapForm>(100, 100, 300, 300);
  SessionState<THudState>()->wb_MapForm = map;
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
  Game.Scene.FMapNo = TTalk::kMap;
  menu.FTalk->Open(TTalk::kNpc);
  Twb_Form* w = Window(0, 0, 90, 90);
  auto* probe = Child(w, 10, 10, 50, 20);
  const TPoint p = probe->ScreenOrigin();
  Press(p.X + 5, p.Y + 5);
  Release(p.X + 5, p.Y + 5);
  EXPECT_EQ(probe->Presses, 0);
  PressMap(700, 500);
  EXPECT_EQ(Game.Walks(), 0);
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
  Game.Scene.FMapNo = 6457;
  PressMap(100, 100);
  H->MouseUp(TMouseButton::mbLeft, 0, 100, 100);
  EXPECT_TRUE(bench.Sent().empty());
  // The race runs and its finish is open.
  Game.Role.FRaceRoute = 1;
  Game.Role.FRaceFinishOpen = 1;
  PressMap(100, 100);
  EXPECT_EQ(bench.Sent(), std::vector<std::string>{std::string("\x9B\x2A")});
}

TEST_F(MouseRoutingTest, ABattlefieldPressGoesToTheBattleWhenNoWidgetIsUnderTheMouse) {
  InBattle();
  // The battlefield's cells take the right press and its release.
  PressMap(100, 100, TMouseButton::mbRight);
  EXPECT_EQ(Fight->FMouseHeld, 1);
  EXPECT_EQ(Fight->FClickKind, 1);
  H->MouseUp(TMouseButton::mbRight, 0, 100, 100);
  EXPECT_EQ(Fight->FMouseHeld, 0);
  EXPECT_EQ(Game.Walks(), 0);
}

TEST_F(MouseRoutingTest, AMapObjectsDoubleClickGoesToTheGame) {
  // The own mercenary car opens the mercenary window: without a mercenary out, it
  // says so.
  Twb_Car car(&Game.Own);
  car.FKind = 7;
  MoveTo(50, 50);
  H->Hover = &car;
  H->DblClick();
  EXPECT_EQ(Game.Notices, std::vector<std::string>{"目前无佣兵跟随,无法使用此指令"});
}

}  // namespace
