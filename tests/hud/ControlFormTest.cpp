/*
 * Paints a real control panel through a recording painter and checks which texts and pictures come
 * out, where, and in which colours. The fixture points the global role, scene, second log and
 * clock at values of its own, so a test sets fields, calls Frame and then searches the recorded
 * draws. Each Frame wipes the record of the one before. The clock stands still unless a test moves
 * wb_NowTime, which makes bird steps, countdowns and banners exact to the millisecond. The
 * gauge-fill and text-format tests call static functions and need no panel.
 */
#include "hud/HudState.h"
#include "hud/ControlForm.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "engine/util/FrameClock.h"
#include "hud/BirdButton.h"
#include "hud/NoteForm.h"
#include "hud/NoteForm2.h"
#include "ui/Button.h"
#include "ui/MenuHandler.h"
#include "ui/WidgetPaint.h"
#include "world/Role.h"
#include "scene/SC_SceneHandle.h"
#include "support/EventAnswer.h"
#include "support/ModuleSession.h"
#include "world/session/GameEvents.h"
#include "world/SceneState.h"
#include "FakeScene.h"
#include "world/WorldState.h"

namespace {

// Records what the panel draws; picture numbers are handed out by key.
struct TPanelSpy final : IWidgetPaint {
  struct TText {
    int Font, X, Y;
    std::string Text;
    uint16_t Back, Colour;
  };
  struct TPic {
    int No, X, Y;
    TRect Src;
  };
  std::map<std::string, int> Numbers;
  std::vector<TText> Texts;
  std::vector<TPic> Pics;
  // Numbers start at 1 and a key keeps its number for the life of the spy. Asking for a key that
  // was never drawn hands out a fresh number, which then matches no recorded picture, so tests may
  // look up keys in any order.
  int PictureNo(const std::string& Key) override {
    auto it = Numbers.find(Key);
    if (it != Numbers.end()) return it->second;
    const int n = static_cast<int>(Numbers.size()) + 1;
    Numbers[Key] = n;
    return n;
  }
  void DrawPictureRect(int No, int X, int Y, const TRect& Src, bool) override { Pics.push_back({No, X, Y, Src}); }
  // Whole pictures are recorded with an empty source rectangle; only DrawPictureRect leaves a
  // usable Src.
  void DrawPicture(int No, int X, int Y, bool) override { Pics.push_back({No, X, Y, TRect{}}); }
  bool IsOpaqueAt(int, int, int) override { return true; }
  // Returns the line below the text, as if it always fitted on one line; nothing is wrapped here.
  int DrawText(int Font, int X, int Y, uint8_t, std::string_view Text, int LineHeight, int, uint16_t Back,
               uint16_t Colour, uint8_t) override {
    Texts.push_back({Font, X, Y, std::string(Text), Back, Colour});
    return Y + LineHeight;
  }
  // Counts 8 pixels per byte, not per character, so a Chinese character is as wide as the number
  // of bytes it takes.
  int TextWidth(int, std::string_view Text, uint8_t) override { return static_cast<int>(Text.size()) * 8; }
  void DrawItemIcon(int, int, uint16_t) override {}
  void CopyItemIconToShared(uint16_t) override {}
  void CopyPictureIconToShared(int) override {}
  void DrawItemPicture(int, int, uint16_t) override {}
  uint16_t PixelAt(int, int, int) override { return 0; }
  void FillRect(const TRect&, uint16_t) override {}

  // The pointer leads into Texts, so it is good only until the next Clear or DrawText. Tests must
  // search again after every Frame.
  const TText* Find(const std::string& text) const {
    for (const TText& t : Texts)
      if (t.Text == text) return &t;
    return nullptr;
  }
  // rfind with start 0 can match only at the very beginning, so a label in the middle of another
  // text does not count.
  bool HasPrefix(const std::string& prefix) const {
    for (const TText& t : Texts)
      if (t.Text.rfind(prefix, 0) == 0) return true;
    return false;
  }
  // Numbers is kept on purpose: the bird holds on to its picture number between frames, and the
  // comparison with Pic(key) must still work.
  void Clear() {
    Texts.clear();
    Pics.clear();
  }
};


// The globals point at members of this fixture, so TearDown has to clear them before the members
// die. Hud is declared first and therefore outlives the rest, the panel included.
class ControlFormTest : public ::testing::Test {
 protected:
  // The talk permissions are the hud state's.
  TModuleSession Hud{[](TGameModule& m) { m.State<THudState>(); }};
  void SetUp() override {
    FSavedNow = wb_NowTime;
    // A fixed non-zero start time, from which tests count forward; the real value comes back in
    // TearDown.
    wb_NowTime = 500'000;
    SetWidgetPaint(&Spy);
    wb_Role1 = &Role;
    wb_SceneState = &Scene;
    // The log's top of 380 is the base of the expected positions for the clock, the switches and
    // the bird while the log is shown.
    Log2.Top = 380;
    Log2.Visible = true;
    wb_NoteForm2 = &Log2;
    // Built after the painter and the globals are set and destroyed before they are cleared, so
    // its constructor and destructor both run with them in place.
    Panel = std::make_unique<Twb_ControlForm>();
    Panel->Visible = true;
  }
  void TearDown() override {
    Panel.reset();
    wb_NoteForm2 = nullptr;
    wb_SceneState = nullptr;
    wb_Role1 = nullptr;
    // Battle tests set this pointer and leave it set; dropping it here lets the next test start
    // without a fight.
    wb_DZ_Fight = nullptr;
    SetWidgetPaint(nullptr);
    wb_NowTime = FSavedNow;
  }
  // One frame with the mouse at (x, y).
  void Frame(int x = 0, int y = 0) {
    Spy.Clear();
    Handler.MouseX = x;
    Handler.MouseY = y;
    // Cleared before drawing, so a hover found afterwards was claimed in this very frame.
    Handler.Hover = nullptr;
    Panel->Draw(Handler);
  }
  int Pic(const std::string& key) { return Spy.PictureNo(key); }

  TPanelSpy Spy;
  Twb_Role Role;
  TFakeScene Scene;
  Twb_NoteForm2 Log2;
  Twb_MenuHandler Handler;
  std::unique_ptr<Twb_ControlForm> Panel;
  uint32_t FSavedNow = 0;
};

// An id viewer with the game-master view and the short-cut rows shown sees the map
// number and the loaded element scene's name in red; without any of the three, neither.
TEST_F(ControlFormTest, TheGameMasterLinesShowTheMapAndTheScene) {
  TSC_SceneHandle handle;
  handle.FSceneName = "21000";
  wb_SceneHandle = &handle;
  Scene.FMapNo = 21'005;
  bool viewer = true;
  TModuleSession world;
  // The answer captures viewer by reference, so each row changes it by assignment and the handler
  // stays registered once.
  const TEventAnswer<TIdViewerAsked> viewers(world.Modules, [&](TIdViewerAsked& e) { e.Viewer = viewer; });
  const struct {
    uint8_t View;
    bool Viewer;
    uint8_t BarHidden;
    // The first row meets all three conditions and each later row breaks exactly one, which shows
    // that none of them is enough to be left out.
    bool Shown;
  } rows[] = {{1, true, 0, true}, {0, true, 0, false}, {1, false, 0, false}, {1, true, 1, false}};
  for (const auto& r : rows) {
    // Packs the row into one number for the failure message: view 1, viewer true, bar shown reads
    // 110.
    SCOPED_TRACE(int(r.View) * 100 + int(r.Viewer) * 10 + r.BarHidden);
    SessionValue(&TWorldState::wb_GMView) = r.View;
    viewer = r.Viewer;
    Panel->FItemBarHidden = r.BarHidden;
    Frame();
    const auto* map = Spy.Find("21005");
    const auto* scene = Spy.Find("战:21000");
    ASSERT_EQ(map != nullptr, r.Shown);
    ASSERT_EQ(scene != nullptr, r.Shown);
    // Both pointers are null in the rows that show nothing, so the position checks must be
    // skipped.
    if (!r.Shown) continue;
    EXPECT_EQ(map->X, Panel->Left + 192);
    EXPECT_EQ(map->Y, Panel->Top - 90);
    EXPECT_EQ(scene->Y, Panel->Top - 70);
    EXPECT_EQ(map->Colour, 0xF800);
    EXPECT_EQ(scene->Colour, 0xF800);
  }
  SessionValue(&TWorldState::wb_GMView) = 0;
  // The handle is a local of this test, so the global must let go of it before the test returns.
  wb_SceneHandle = nullptr;
}

TEST(ControlFormGauge, FillIsCountedInSixtyFourBitsAndKeptOnTheBar) {
  // Fill is C x W / M rounded down and held between 0 and W: 1 of 3 on 31 pixels is 10.33, so 10,
  // and 150 of 100 stops at 136. A maximum of 0 must not divide: a positive value then fills the
  // bar and zero or less leaves it empty. One short of a full 2,147,483,647 still gives 135, not
  // 136.
  struct TCase {
    int64_t C, M;
    int32_t W, Fill;
  } const kCases[] = {
      {0, 100, 136, 0},          {100, 100, 136, 136},       {50, 100, 136, 68},
      {150, 100, 136, 136},      {-5, 100, 136, 0},          {0, 0, 136, 0},
      {7, 0, 136, 136},          {-7, 0, 136, 0},            {1, 3, 31, 10},
      // c x 136 passes 2^31 here: a 32-bit product would turn negative.
      {20'000'000, 40'000'000, 136, 68}, {2'147'483'646, 2'147'483'647, 136, 135},
      {2'147'483'647, 2'147'483'647, 136, 136}, {-2'147'483'647, 2'147'483'647, 136, 0},
  };
  for (const TCase& c : kCases)
    EXPECT_EQ(Twb_ControlForm::GaugeFill(c.C, c.M, c.W), c.Fill) << c.C << "/" << c.M << " of " << c.W;
}

TEST(ControlFormText, CoordinatesAndGameDate) {
  // Each number is padded to five places. A longer one, such as 123456, is printed whole and
  // pushes the rest to the right instead of being cut.
  EXPECT_EQ(Twb_ControlForm::CoordText(120, 345), "  120,  345");
  EXPECT_EQ(Twb_ControlForm::CoordText(5, 1234), "    5, 1234");
  EXPECT_EQ(Twb_ControlForm::CoordText(123456, 7), "123456,    7");
  // Month and day are stored from zero, so 2 and 11 print as the 3rd month and 12th day. The hour
  // picks a name, with 0 for 子 and 6 for 午, and the quarter is printed as it stands.
  EXPECT_EQ(Twb_ControlForm::GameDateText(2, 11, 6, 2), " 3月 12日 午时 2刻");
  EXPECT_EQ(Twb_ControlForm::GameDateText(11, 29, 0, 7), "12月 30日 子时 7刻");
  EXPECT_EQ(Twb_ControlForm::GaugeText(Twb_ControlForm::gInner, TGaugeValue{40, 90}), "内力 40/90");
}

TEST_F(ControlFormTest, BarsShowTheirRightmostColumnsAndQiTurnsWithStatus23First) {
  Role.FEssence = 50;
  Role.FEssenceMax = 100;
  Role.FVitality = 200;
  Role.FVitalityMax = 100;
  // Both statuses are set at once to show which wins: 23 keeps the qi bar on yu048, and 27 turns
  // it to yu055 only after 23 is gone.
  Role.FStatus[23] = 1;
  Role.FStatus[27] = 1;
  Frame();
  bool essence = false, qi = false;
  for (const auto& p : Spy.Pics) {
    if (p.No == Pic("yu016") && p.X == 13 && p.Y == 503) {
      essence = true;
      // Essence 50 of 100 fills 68 of the 136 columns, and these are cut from the right end of the
      // picture, 136 - 68 = 68 up to 136. A cut from the left would start at 0.
      EXPECT_EQ(p.Src.Left, 68);
      EXPECT_EQ(p.Src.Right, 136);
    }
    if (p.No == Pic("yu048") && p.Y == 526) qi = true;
    EXPECT_NE(p.No, Pic("yu055"));
  }
  EXPECT_TRUE(essence);
  EXPECT_TRUE(qi);
  Role.FStatus[23] = 0;
  Frame();
  bool turned = false;
  for (const auto& p : Spy.Pics) turned |= p.No == Pic("yu055") && p.Y == 526;
  EXPECT_TRUE(turned);
}

TEST_F(ControlFormTest, GaugeNumbersWithCtrlInTheFullViewNoneCollapsedElseTheHovered) {
  Role.FEssence = 5;
  Role.FEssenceMax = 9;
  // In the full view this flag prints all four gauges at once, with no need for the mouse. The
  // other three read 0/0 because their fields were never set.
  Panel->FShowGaugeNumbers = 1;
  Frame();
  const auto* essence = Spy.Find("精 5/9");
  ASSERT_NE(essence, nullptr);
  EXPECT_EQ(essence->Back, 0x0540);
  EXPECT_EQ(essence->Y, 503);
  EXPECT_NE(Spy.Find("气 0/0"), nullptr);
  EXPECT_NE(Spy.Find("神 0/0"), nullptr);
  EXPECT_NE(Spy.Find("内力 0/0"), nullptr);

  // The flag is still 1 and the mouse is over a gauge, yet nothing is printed: in the collapsed
  // view the flag suppresses the hover text too.
  Panel->ToggleUpperBar();
  Frame(20, 585);  // over the short essence gauge
  EXPECT_FALSE(Spy.HasPrefix("精 "));
  // With the flag off, the hovered gauge alone shows its numbers; the others stay silent.
  Panel->FShowGaugeNumbers = 0;
  Frame(20, 585);
  const auto* hovered = Spy.Find("精 5/9");
  ASSERT_NE(hovered, nullptr);
  EXPECT_EQ(hovered->X, 20);
  EXPECT_EQ(hovered->Y, 570);
  EXPECT_FALSE(Spy.HasPrefix("气 "));

  // Back in the full view the hover areas are those of the long bars again, so the mouse moves to
  // a different place.
  Panel->ToggleUpperBar();
  Frame(50, 530);  // over the long qi bar
  ASSERT_NE(Spy.Find("气 0/0"), nullptr);
  EXPECT_EQ(Spy.Find("气 0/0")->Back, 0xA800);
  EXPECT_FALSE(Spy.HasPrefix("精 "));
}

TEST_F(ControlFormTest, StatusHintsAndTheEmptyStatus) {
  Role.FSatiety = 77;
  Frame(10, 475);
  ASSERT_NE(Spy.Find("饮食 77"), nullptr);
  EXPECT_EQ(Spy.Find("饮食 77")->Y, 451);
  Frame(80, 475);
  EXPECT_NE(Spy.Find("状态 无"), nullptr);
  Role.FStatus[1] = 1;
  Role.FStatus[27] = 3;
  // Each name is followed by a space, the last one included. The level 3 of status 27 does not
  // appear in the text.
  EXPECT_EQ(Panel->GetStatusText(), "醉 寒毒 ");
  EXPECT_TRUE(Panel->HasStatusEffect());
}

TEST_F(ControlFormTest, MapLineClockAndDate) {
  Panel->FMapName = "village";
  Scene.FMonth = 2;
  Scene.FDay = 11;
  Scene.FHour = 6;
  Scene.FQuarter = 2;
  Frame();
  ASSERT_NE(Spy.Find("village"), nullptr);
  EXPECT_EQ(Spy.Find("village")->Y, 470);
  ASSERT_NE(Spy.Find(" 3月 12日 午时 2刻"), nullptr);
  // The second log is shown: the clock follows its top, the input method beside it.
  const auto* ime = Spy.Find("英数");
  ASSERT_NE(ime, nullptr);
  // 338, that is 42 above the log's top; the clock picture sits at 314, 66 above it.
  EXPECT_EQ(ime->Y, 380 - 42);
  bool clockOnLog = false;
  for (const auto& p : Spy.Pics) clockOnLog |= p.No == Pic("yu008") && p.Y == 380 - 66;
  EXPECT_TRUE(clockOnLog);

  // One press hides the log. The clock then falls back to 600 - 66 = 534 and the input-method text
  // disappears.
  Panel->CycleSecondLog();
  Frame();
  EXPECT_EQ(Spy.Find("英数"), nullptr);
  bool clockOnPanel = false;
  for (const auto& p : Spy.Pics) clockOnPanel |= p.No == Pic("yu008") && p.Y == 600 - 66;
  EXPECT_TRUE(clockOnPanel);
  // The date hint over the clock ends in the game year + 1.
  Scene.FYear = 4;
  Frame(700, 570);
  // The stored year is 4 and the text shows 5, because the year counts from zero like the month
  // and the day.
  const std::string tail = "岚霄5年";
  // Looks for the text by its ending, since the date comes before the year. The text must be
  // longer than the ending, so a bare year would not pass, and the first match decides the height.
  EXPECT_TRUE([&] {
    for (const auto& t : Spy.Texts)
      if (t.Text.size() > tail.size() && t.Text.compare(t.Text.size() - tail.size(), tail.size(), tail) == 0)
        return t.Y == 558;
    return false;
  }());
}

TEST_F(ControlFormTest, PageNumbersShowBesideTheRowsOnly) {
  // Finds a text by its exact place, because a page number such as "1" is too short to identify by
  // its content. The result points into the record of the current frame only.
  const auto at = [this](int x, int y) -> const TPanelSpy::TText* {
    for (const auto& t : Spy.Texts)
      if (t.X == x && t.Y == y) return &t;
    return nullptr;
  };
  Frame();
  // The tag page plain, the item page in two digits.
  ASSERT_NE(at(169, 600 - 96), nullptr);
  EXPECT_EQ(at(169, 600 - 96)->Text, "1");
  ASSERT_NE(at(166, 600 - 50), nullptr);
  EXPECT_EQ(at(166, 600 - 50)->Text, "01");
  // Hiding the rows must take both page numbers away with them.
  Panel->ToggleItemBar();
  Frame();
  EXPECT_EQ(at(169, 600 - 96), nullptr);
  EXPECT_EQ(at(166, 600 - 50), nullptr);
}

TEST_F(ControlFormTest, SwitchesMoveTheirButtons) {
  Panel->ToggleUpperBar();
  // Positions of the switches count from the panel's own top, so a negative Top lies above it.
  EXPECT_EQ(Panel->FCollapseSwitch->Left, 20);
  EXPECT_EQ(Panel->FCollapseSwitch->Top, -58);
  Panel->ToggleUpperBar();
  EXPECT_EQ(Panel->FCollapseSwitch->Top, -166);

  Twb_Button extra;
  // Stands for any widget in a short-cut row: the toggle must hide and show the contents of this
  // list together with the page buttons.
  Panel->FShortcutWidgets.push_back(&extra);
  Panel->ToggleItemBar();
  EXPECT_EQ(Panel->FItemBarSwitch->Left, 344);
  EXPECT_EQ(Panel->FItemBarSwitch->Top, -53);
  for (Twb_Button* b : Panel->FPageButtons) EXPECT_FALSE(b->Visible);
  EXPECT_FALSE(extra.Visible);
  Panel->ToggleItemBar();
  EXPECT_EQ(Panel->FItemBarSwitch->Top, -139);
  for (Twb_Button* b : Panel->FPageButtons) EXPECT_TRUE(b->Visible);
  EXPECT_TRUE(extra.Visible);
  // The button lives on this test's stack and dies before TearDown destroys the panel, so its
  // pointer has to leave the list first.
  Panel->FShortcutWidgets.clear();
}

TEST_F(ControlFormTest, SecondLogHidesAtTheFirstPressAndShowsAtTheThird) {
  // The cycle has three steps and only one of them shows the log, so the fourth press hides it
  // again just as the first did.
  const bool shown[] = {false, false, true, false};
  for (int press = 0; press < 4; ++press) {
    Panel->CycleSecondLog();
    EXPECT_EQ(Log2.Visible, shown[press]) << "press " << press + 1;
  }
  // The third press put the switches above the log.
  Panel->CycleSecondLog();
  Panel->CycleSecondLog();
  // Six presses make two full rounds, so the step is 0 again and the log is shown. The switches
  // follow its top: 380 - 600 - 57 = -277.
  EXPECT_EQ(Panel->FLogStep, 0);
  EXPECT_EQ(Panel->FLogSwitch->Top, 380 - 600 - 57);
  EXPECT_EQ(Panel->FBirdModeSwitch->Top, 380 - 600 - 52);
  // The seventh press hides the log and the switches must drop back to the panel.
  Panel->CycleSecondLog();
  EXPECT_EQ(Panel->FLogSwitch->Top, -57);
  EXPECT_EQ(Panel->FBirdModeSwitch->Top, -52);
}

TEST_F(ControlFormTest, LayoutRestoresAndStoresTheThreeSwitches) {
  struct TCase {
    // Byte 0 is the collapsed view, byte 1 the hidden rows and byte 3 the log step; byte 2 is not
    // used by the panel. A stored step of 2 comes back as 1, so {1, 0, 1, 2} restores to
    // collapsed, rows shown, step 1.
    std::array<uint8_t, 4> Stored;
    uint8_t Collapsed, Hidden, Step;
  } const kCases[] = {{{0, 0, 0, 0}, 0, 0, 0}, {{1, 1, 0, 1}, 1, 1, 1}, {{1, 0, 1, 2}, 1, 0, 1}};
  for (const TCase& c : kCases) {
    Twb_ControlForm panel;
    panel.RestoreLayout(c.Stored);
    EXPECT_EQ(panel.FCollapsed, c.Collapsed);
    EXPECT_EQ(panel.FItemBarHidden, c.Hidden);
    EXPECT_EQ(panel.FLogStep, c.Step);
    EXPECT_EQ(panel.FCollapseSwitch->Top, c.Collapsed ? -58 : -166);
    // Filled with 9 so that a byte StoreLayout leaves alone can be told from one it writes: the
    // third must still be 9.
    std::array<uint8_t, 4> out{9, 9, 9, 9};
    panel.StoreLayout(out);
    EXPECT_EQ(out, (std::array<uint8_t, 4>{c.Collapsed, c.Hidden, 9, c.Step}));
  }
}

// ---- The mail bird (frames on the manual frame clock) ----

TEST_F(ControlFormTest, BirdFliesInStepByStepAndSettlesOnTwelve) {
  Twb_BirdButton& bird = *Panel->FBird;
  bird.SetMailWaiting(true);
  EXPECT_EQ(bird.FAnimMode, 1);
  // Ties the bird's last step to the current time; otherwise the first interval would not be
  // measured from here.
  bird.FFrameTime = wb_NowTime;
  wb_NowTime += 120;  // not more than 120 ms: no step
  bird.Paint();
  EXPECT_EQ(bird.FFrame, 0);
  // Each paint more than 120 ms after the last step moves one frame. Fifteen rounds go past the
  // end on purpose: frames 13 to 15 must stay at 12.
  for (int step = 1; step <= 15; ++step) {
    wb_NowTime += 121;
    bird.Paint();
    EXPECT_EQ(bird.FFrame, std::min(step, 12));
  }
  EXPECT_EQ(bird.Picture, Pic("yu029"));
  // The settled bird has two pictures; clearing this field changes yu029 to yu058 at the next
  // step, not at once.
  bird.FNoLetter = 0;
  wb_NowTime += 121;
  bird.Paint();
  EXPECT_EQ(bird.Picture, Pic("yu058"));
  // Settled: the hot spot above the shown log takes the hover.
  Frame(700, 380 - 75 + 5);
  EXPECT_EQ(Handler.Hover, &bird);
  // Taking the mail away changes the picture immediately, without a further Paint.
  bird.SetMailWaiting(false);
  EXPECT_EQ(bird.Picture, Pic("yu030"));
}

TEST_F(ControlFormTest, BirdModeTwoRestsOnSevenUnhoveredAndCirclingCyclesSixToNine) {
  Twb_BirdButton& bird = *Panel->FBird;
  Panel->CycleBirdMode();  // 0 -> 1
  Panel->CycleBirdMode();  // 1 -> 2
  EXPECT_EQ(bird.FAnimMode, 2);
  // Ten steps are more than the bird needs, so the check shows that it stays on 7 and does not
  // merely pass it.
  for (int i = 0; i < 10; ++i) {
    wb_NowTime += 121;
    bird.Paint();
  }
  EXPECT_EQ(bird.FFrame, 7);
  // The same spot where the settled bird of mode 1 takes the hover; in mode 2 it must not.
  Frame(700, 380 - 75 + 5);
  EXPECT_NE(Handler.Hover, &bird);

  // From mode 2 the cycle returns to 1, not to 0, and the frames start over: the first step below
  // gives 1 although the bird rested on 7.
  Panel->CycleBirdMode();  // 2 -> 1
  bird.FBirdState = 1;
  std::vector<int> frames;
  for (int i = 0; i < 14; ++i) {
    wb_NowTime += 121;
    bird.Paint();
    frames.push_back(bird.FFrame);
  }
  // Frames 1 to 9 run once, then 6 to 9 repeat, so the tenth step gives 6 and the fourteenth 6
  // again.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 6, 7, 8, 9, 6}));
}

TEST_F(ControlFormTest, BirdClickWhileMutedOrBusy) {
  Twb_NoteForm log;
  wb_NoteForm = &log;
  Twb_BirdButton& bird = *Panel->FBird;
  bird.FMailWaiting = 1;
  // Without the permission to talk, a click only writes a notice, even with mail waiting.
  SessionState<THudState>()->wb_MayTalkPublicly = 0;
  bird.MouseDown(TShiftState{}, 0, 0);
  ASSERT_EQ(log.FMessages.size(), 1u);
  EXPECT_EQ(log.FMessages[0].Text, "您已经被禁言了");
  SessionState<THudState>()->wb_MayTalkPublicly = 1;
  bird.FMailWaiting = 0;
  bird.MouseDown(TShiftState{}, 0, 0);  // the mail editor is asked for
  EXPECT_EQ(bird.FBirdState, 3);
  // The bird is already in state 3 from the click before; this one must add no notice to the log.
  bird.MouseDown(TShiftState{}, 0, 0);
  EXPECT_EQ(log.FMessages.size(), 1u);
  // The log is a local of this test, so the global is cleared before it goes out of scope.
  wb_NoteForm = nullptr;
}

// ---- Event counters ----

TEST_F(ControlFormTest, ArenaEventMaps) {
  struct TCase {
    uint16_t Map;
    uint8_t Kind;
    // Both the kind and the map must fit. Map 3306 is out although its neighbours 3305 and 3307
    // are in, so the maps are not one unbroken range.
    bool In;
  } const kCases[] = {{3301, 4, true}, {3305, 4, true}, {3307, 4, true}, {3306, 4, false}, {3301, 3, false}};
  for (const TCase& c : kCases) {
    Scene.FMapNo = c.Map;
    Panel->FRemainKind = c.Kind;
    EXPECT_EQ(Panel->InArenaEventMap(), c.In) << c.Map << " kind " << int(c.Kind);
  }
}

TEST_F(ControlFormTest, GhostLineIsDrawnEvenWhenNotShown) {
  Panel->FRemainKind = 4;
  Panel->FRemainCount = 12;
  // Kind 4 ignores this flag and draws its line anyway; kind 2, tested below, obeys it.
  Panel->FRemainShown = 0;
  Frame();
  const auto* line = Spy.Find("剩余鬼怪：12");
  ASSERT_NE(line, nullptr);
  EXPECT_EQ(line->X, 570);
  EXPECT_EQ(line->Y, 540);
  Panel->FRemainKind = 2;
  Frame();
  EXPECT_EQ(Spy.Find("剩余妖物：12"), nullptr);
  Panel->FRemainShown = 1;
  Frame();
  ASSERT_NE(Spy.Find("剩余妖物：12"), nullptr);
  EXPECT_EQ(Spy.Find("剩余妖物：12")->Y, 500);
}

TEST_F(ControlFormTest, FirstCountdownShowsZeroToTwelveThenNothing) {
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  fight.FBattleKind = 14;
  fight.FMapId = 211400;
  wb_DZ_Fight = &fight;
  Panel->FCountdownStart = wb_NowTime;
  // One frame per second of elapsed time, with the text equal to the seconds passed. Two rounds
  // past 12 show that the number really stops.
  for (int s = 0; s <= 14; ++s) {
    Frame();
    const bool shown = Spy.Find(std::to_string(s)) != nullptr;
    EXPECT_EQ(shown, s <= 12) << s;
    wb_NowTime += 1000;
  }
  // Running out neither marks the countdown as done nor clears its start; the number simply is no
  // longer drawn.
  EXPECT_EQ(Panel->FCountdownDone, 0);
  EXPECT_NE(Panel->FCountdownStart, 0u);
}

TEST_F(ControlFormTest, BannerOfDurationZeroGoesAtTheFirstPaint) {
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  fight.FBattleKind = 14;
  fight.FMapId = 1713300;
  wb_DZ_Fight = &fight;
  Panel->FBannerText = "banner";
  Panel->FBannerStart = wb_NowTime;
  // The duration is in seconds and the end belongs to the hidden side: at 0 the banner is over at
  // once, and with 2 it shows at 1,999 ms and is gone at 2,000.
  Panel->FBannerDuration = 0;
  Frame();
  EXPECT_EQ(Spy.Find("banner"), nullptr);
  // The expired text is emptied, not just skipped, so the second half has to set it again.
  EXPECT_TRUE(Panel->FBannerText.empty());
  Panel->FBannerText = "banner";
  Panel->FBannerStart = wb_NowTime;
  Panel->FBannerDuration = 2;
  wb_NowTime += 1999;
  Frame();
  EXPECT_NE(Spy.Find("banner"), nullptr);
  wb_NowTime += 1;
  Frame();
  EXPECT_EQ(Spy.Find("banner"), nullptr);
}

TEST_F(ControlFormTest, CountersOfTheBattleKinds) {
  std::unique_ptr<TDZ_Fight> fightBlock = std::make_unique<TDZ_Fight>();
  TDZ_Fight& fight = *fightBlock;
  wb_DZ_Fight = &fight;
  struct TCase {
    uint8_t Kind;
    int32_t Map;
    const char* Text;
  } const kCases[] = {{14, 211200, "累积击杀的NPC数量:3"}, {14, 1736404, "歼敌数:7"},
                      {14, 1736603, "目前捡取火把:7/30"},    {14, 1713400, "成功护送:2位村民逃离"},
                      {23, 0, "五毒教:9"},                   {29, 0, "剩余圣诞树:7"}};
  // The counters hold different values, so each expected text also proves which one it was read
  // from: 3 kills, 7 items, 2 escorted, and 9 as the third faction score.
  Panel->FKillCounter = 3;
  fight.FItemCount = 7;
  fight.FEscortedCount = 2;
  fight.FFactionScores = {1, 5, 9};
  for (const TCase& c : kCases) {
    fight.FBattleKind = c.Kind;
    fight.FMapId = c.Map;
    Frame();
    EXPECT_NE(Spy.Find(c.Text), nullptr) << c.Text;
  }
}

}  // namespace
