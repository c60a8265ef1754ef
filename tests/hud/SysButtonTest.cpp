// The column of system buttons: the slide that speeds up with the time since the
// toggle and stops exactly at -309 and 0, the slide button that still works at y = 6,
// the refusals by map, quiz flag and merchant figure, and the window each button
// opens with the others closed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeScene.h"
#include "hud/InfoForm.h"
#include "hud/InfoForm2.h"
#include "engine/util/GameNotice.h"
#include "hud/SysButton.h"
#include "support/EventAnswer.h"
#include "world/session/GameEvents.h"
#include "support/ModuleSession.h"
#include "hud/WugonForm.h"
#include "ui/UiDriver.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "hud/HudState.h"

namespace {

// Puts six system buttons in a fake scene and watches their slide offset, the notices they send
// and which main windows are visible. SetUp points the hud and world globals at members of the
// fixture, so a test sets the map, quiz flag or figure on those members and then presses a button.
// Some presses call MouseDown on the button directly, while the hover and the slid-out click go
// through screen points. TearDown clears the globals before the members they point to are
// destroyed.
class SysButtons : public TUiDriverTest {
 protected:
  void SetUp() override {
    // The hud's windows are slots of its state: the world has it too.
    World.Modules.State<THudState>();
    World.Enter();
    TUiDriverTest::SetUp();
    Paint.Numbers["yu013"] = 40;
    Paint.Opaque[40] = {TRect{0, 0, 72, 24}};
    FOldNotices = SetNoticeSink({[this](const std::string& t, int) { Notices.push_back(t); }, nullptr});
    wb_Role1 = &Role;
    wb_SceneState = &Scene;
    wb_PlayerManager = &Players;
    wb_ManManager = &Mans;
    Scene.FMapNo = 1000;
    Own = Mans.GetByIndex(Mans.AddMan(5000));
    Mans.FOwnMan = Own;
    Role.FId = 5000;
    static const int kTops[6] = {0, 61, 122, 183, 244, 315};
    for (int i = 0; i < 6; ++i) {
      Twb_SysButton* b = Window<Twb_SysButton>(i == 5 ? 767 : 756, kTops[i], i == 5 ? 24 : 44, i == 5 ? 24 : 61);
      b->Tag = i;
      if (i == 5) b->Picture = 40;
      wb_SysButtons[static_cast<size_t>(i)] = b;
    }
    // Menu is still null at this point. The lambda captures the fixture and reads the member only
    // when the button is pressed, after SetUp has created the window.
    wb_SysButtons[4]->OnPress = [this](TShiftState, int) {
      Menu->SetVisible(true);
      HideMainWindowsBut(Menu);
    };
    Menu = Window<Twb_Form>(0, 0, 10, 10);
    SessionState<THudState>()->wb_InfoForm = Window<Twb_InfoForm>(150, 30, 523, 458);
    SessionState<THudState>()->wb_InfoForm2 = Window<Twb_InfoForm2>(150, 30, 523, 458);
    SessionState<THudState>()->wb_WugonForm = Window<Twb_WugonForm>(150, 30, 523, 458);
    for (Twb_GrBasic* w : MainWindows()) w->SetVisible(false);
  }
  void TearDown() override {
    wb_SysButtons.fill(nullptr);
    SessionState<THudState>()->wb_InfoForm = nullptr;
    SessionState<THudState>()->wb_InfoForm2 = nullptr;
    SessionState<THudState>()->wb_WugonForm = nullptr;
    wb_ManManager = nullptr;
    wb_PlayerManager = nullptr;
    wb_SceneState = nullptr;
    wb_Role1 = nullptr;
    SetNoticeSink(FOldNotices);
    TUiDriverTest::TearDown();
  }
  // This order fixes the positions in the vector Shown() returns, so every expected vector in the
  // tests depends on it.
  std::vector<Twb_GrBasic*> MainWindows() const { return {SessionSlot(&THudState::wb_WugonForm), SessionSlot(&THudState::wb_InfoForm), SessionSlot(&THudState::wb_InfoForm2), Menu}; }
  std::vector<bool> Shown() const {
    std::vector<bool> v;
    for (Twb_GrBasic* w : MainWindows()) v.push_back(w->Visible);
    return v;
  }
  std::string LastNotice() const { return Notices.empty() ? std::string() : Notices.back(); }

  TNoticeSink FOldNotices;
  std::vector<std::string> Notices;
  Twb_Role Role;
  TFakeScene Scene;
  Twb_PlayerManager Players;
  Twb_ManManager Mans;
  Twb_Man* Own = nullptr;
  Twb_Form* Menu = nullptr;
  // The world the buttons ask in: the shell tells them which window is the system menu.
  TModuleSession World;
  // Declared after World because its initializer needs World.Modules; members die in reverse
  // order, so the answer goes before the session it is registered with.
  TEventAnswer<TSysMenuAsked> MenuAnswer{World.Modules, [this](TSysMenuAsked& e) { e.Window = Menu; }};
};

// On the headquarters maps 9606..9613 the buttons give way to the work-zone form while
// it is up: they neither draw nor take the hover.
TEST_F(SysButtons, TheWorkZoneFormHidesTheButtonsOnItsMaps) {
  bool shown = false;
  const TEventAnswer<TZoneWorkFormAsked> zone(World.Modules, [&shown](TZoneWorkFormAsked& e) { e.Shown = shown; });
  struct TCase {
    uint16_t Map;
    bool FormUp;
    bool Drawn;
  };
  // Both ends of the map range are tried with the form up, then one end with the form down, then
  // the maps just outside the range with the form up.
  const TCase cases[] = {{9606, true, false}, {9613, true, false}, {9606, false, true}, {9605, true, true},
                         {9614, true, true}};
  for (const TCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.Map) + (c.FormUp ? " with the form" : ""));
    Scene.FMapNo = c.Map;
    shown = c.FormUp;
    MoveTo(770, 318);
    Frame();
    EXPECT_EQ(H->Hover == wb_SysButtons[5], c.Drawn);
    MoveTo(10, 590);
  }
}

TEST_F(SysButtons, SlideSpeedsUpAtTwentyMsFramesAndStopsAtBothEnds) {
  wb_SysButtons[5]->MouseDown(0, 0, 0);
  std::vector<int32_t> offsets;
  for (int i = 0; i < 4; ++i) {
    Advance(20);
    offsets.push_back(wb_SysButtons[0]->FSlideOffset);
  }
  // The values fit a step of 0.08 pixels per millisecond since the toggle, with the sum truncated
  // toward zero at each frame: 1.6 gives -1, then -1 - 3.2 gives -4, -4 - 4.8 gives -8, and -8 -
  // 6.4 gives -14.
  EXPECT_EQ(offsets, (std::vector<int32_t>{-1, -4, -8, -14}));
  // About 20 frames cover the 309 pixels, so the remaining ones prove that the offset holds at its
  // stop. There the lowest window button ends at 244 + 61 - 309 = -4, above the screen, and only
  // the slide button remains visible.
  for (int i = 0; i < 40; ++i) Advance(20);
  for (Twb_SysButton* b : wb_SysButtons) EXPECT_EQ(b->FSlideOffset, -309);

  // Slid out, the slide button stands at y = 6 and still takes the click back.
  Press(770, 8);
  Release(770, 8);
  EXPECT_EQ(wb_SysButtons[5]->FCollapsed, 0);
  for (int i = 0; i < 40; ++i) Advance(20);
  for (Twb_SysButton* b : wb_SysButtons) EXPECT_EQ(b->FSlideOffset, 0);
}

TEST_F(SysButtons, ToggleInMidSlideReversesFromWhereItIs) {
  for (Twb_SysButton* b : wb_SysButtons) b->ToggleSlide();
  for (int i = 0; i < 4; ++i) Advance(20);
  // The second toggle restarts the time that sets the speed, so the next step is 1.6 again. Had
  // the time run on, the step would be 8 and the offset -6.
  for (Twb_SysButton* b : wb_SysButtons) b->ToggleSlide();
  Advance(20);
  EXPECT_EQ(wb_SysButtons[2]->FSlideOffset, -12);  // -14 + 1.6, truncated toward zero
}

// Each refusal by map and flag, for a window button and for the slide button.
TEST_F(SysButtons, RefusalsByMapAndQuizFlag) {
  struct TCase {
    const char* Name;
    uint16_t Map;
    uint8_t Quiz;
    int Button;
    const char* Notice;  // "" silent
    bool Goes;
  };
  // A refusal comes in two kinds, with a notice or silent, so each row states both the text and
  // whether the action happened. The special scene rows show that the refusal depends on the
  // button as well as the map.
  const TCase cases[] = {
      {"quiz flag anywhere, window button", 1000, 1, 1, "「智力大挑战活动尚未结束」", false},
      {"quiz map with the flag, slide button", 2800, 1, 5, "「智力大挑战活动尚未结束」", false},
      {"quiz map without the flag", 3300, 0, 5, "", true},
      {"special scene, window button", 1742, 0, 0, "特殊场景不能使用此指令", false},
      {"special scene, system menu", 6457, 0, 4, "", true},
      {"special scene, slide button", 1741, 0, 5, "", true},
      {"arena map ignores the slide button", 17004, 0, 5, "", false},
      {"arena range ignores the menu", 17050, 0, 4, "", false},
      {"plain map", 1000, 0, 5, "", true},
  };
  for (const TCase& c : cases) {
    Notices.clear();
    Scene.FMapNo = c.Map;
    Role.FQuizFlag = c.Quiz;
    // The slide button flips this flag, so it must start at 0 for a 1 afterwards to mean that the
    // press was accepted.
    for (Twb_SysButton* b : wb_SysButtons) b->FCollapsed = 0;
    Menu->SetVisible(false);
    wb_SysButtons[static_cast<size_t>(c.Button)]->MouseDown(0, 0, 0);
    EXPECT_EQ(LastNotice(), c.Notice) << c.Name;
    const bool went = c.Button == 5 ? wb_SysButtons[5]->FCollapsed == 1 : c.Button == 4 ? Menu->Visible
                                                                                         : SessionSlot(&THudState::wb_InfoForm)->Visible;
    EXPECT_EQ(went, c.Goes) << c.Name;
    if (!c.Goes) { EXPECT_EQ(wb_SysButtons[static_cast<size_t>(c.Button)]->State, 2) << c.Name << ": pressed look"; }
  }
}

TEST_F(SysButtons, EachWindowButtonHidesTheOthers) {
  struct TCase {
    int Button;
    std::vector<bool> Shown;  // martial arts, sheet, merchant sheet, menu
  };
  const TCase cases[] = {{0, {true, false, false, false}}, {1, {false, true, false, false}},
                         {4, {false, false, false, true}}};
  for (const TCase& c : cases) {
    // All four start visible, so a false in the result proves that the press hid that window and
    // not that it was never shown.
    for (Twb_GrBasic* w : MainWindows()) w->SetVisible(true);
    wb_SysButtons[static_cast<size_t>(c.Button)]->MouseDown(0, 0, 0);
    EXPECT_EQ(Shown(), c.Shown) << "button " << c.Button;
  }
}

TEST_F(SysButtons, MerchantGetsTheShortSheetAndNoMartialArts) {
  Own->SetBaseFigure(140);
  wb_SysButtons[1]->MouseDown(0, 0, 0);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, false, true, false}));
  wb_SysButtons[0]->MouseDown(0, 0, 0);
  EXPECT_EQ(LastNotice(), "商人,不能使用此指令");
  EXPECT_FALSE(SessionSlot(&THudState::wb_WugonForm)->Visible);
  Own->SetBaseFigure(19);
  // The merchant sheet is still open from the first press, so this also checks that the ordinary
  // sheet closes it.
  wb_SysButtons[1]->MouseDown(0, 0, 0);
  EXPECT_EQ(Shown(), (std::vector<bool>{false, true, false, false}));
}

}  // namespace
