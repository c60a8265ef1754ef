// The Tol kit: its buttons, tabs, text buttons, bars and item slots, both scroll bars,
// the frame animation and the helpers.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "FakeGridGame.h"
#include "UiDriver.h"
#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "support/TempFolder.h"
#include "ui/ScrollButton.h"
#include "ui/kits/Tol_Ani.h"
#include "ui/kits/Tol_Helpers.h"
#include "ui/kits/Tol_Scroll.h"
#include "ui/kits/Tol_Widgets.h"

namespace {

// The widgets of the kit are exercised on a manual clock, partly by calling their mouse methods
// directly and partly through the driver's mouse and frames. Results are read from three places:
// the callbacks the tests install, the pictures and texts recorded in Paint, and the fake game
// that notes item descriptions shown and hidden. The scroll bar tests check how position, thumb
// and shown range follow each other. The animation tests add a temporary archive behind
// wb_DataFolder, and the helper tests at the end need no window at all.
class TolKitTest : public TUiDriverTest {
 protected:
  // The keys get consecutive picture numbers from 400, so "tab", the sixth, becomes 405.
  TolKitTest() {
    int no = 400;
    for (const char* key : {"scr004", "scr005", "scr007", "scr008", "TolF004", "tab"}) Paint.Numbers[key] = no++;
  }
  TFakeGridGame Game;
};

TEST_F(TolKitTest, AddButtonsAndTabsReportTheirTagOnEveryPress) {
  Twb_Form* w = Window(0, 0, 300, 300);
  auto* add = new TTol_AddButton(w);
  add->Tag = 4;
  std::vector<int32_t> pressed;
  add->OnPress = [&](int32_t t) { pressed.push_back(t); };
  add->OnRightPress = [&](int32_t t) { pressed.push_back(-t); };
  // Disabling does not silence this button: the press made here is the first of the three 4s
  // expected below. The right press is stored negated to tell the two events apart.
  add->SetEnabled(false);
  add->MouseDown(0, 0, 0);
  add->SetEnabled(true);
  add->MouseDown(0, 0, 0);
  add->MouseDown(0, 0, 0);  // still pressed
  add->RightMouseDown(0, 0, 0);
  EXPECT_EQ(pressed, (std::vector<int32_t>{4, 4, 4, -4}));

  auto* tab = new TTol_TabButton(w);
  tab->Tag = 2;
  int32_t tabbed = -1;
  tab->OnTabPress = [&](int32_t t) { tabbed = t; };
  tab->MouseDown(0, 0, 0);
  EXPECT_EQ(tabbed, 2);
  // Pressing the tab also writes its tag into the owning window, so both the window's Tag and the
  // callback carry the 2.
  EXPECT_EQ(w->Tag, 2);  // the tab button's own press went first
}

TEST_F(TolKitTest, TextButtonsCentreTheirCaptionInTheirGlyphSize) {
  Twb_Form* w = Window(0, 0, 800, 600);
  auto* b = new TTol_StrBtn(w);
  b->SetBounds(332, 118, 100, 20);
  struct TCase {
    std::string Text;
    uint8_t Large;
    int32_t Offset;
  };
  // The small size counts 8 pixels a letter and the large one 12: in a width of 100, "abcdef"
  // starts at (100 - 48) / 2 = 26 or (100 - 72) / 2 = 14. Fourteen large letters need 168, and the
  // offset stays at 0 instead of going negative.
  for (const TCase& c : {TCase{"abcdef", 0, 26}, TCase{"abcdef", 1, 14}, TCase{std::string(14, 'x'), 1, 0}}) {
    b->SetText(c.Text, c.Large, 0);
    EXPECT_EQ(b->TextOffset, c.Offset) << c.Text << " " << int(c.Large);
  }
  uint8_t clicked = 0;
  b->Index = 3;
  b->OnClick = [&](uint8_t i) { clicked = i; };
  b->MouseDown(0, 10, 10);  // outside: the event fires, the selection does not
  EXPECT_EQ(clicked, 3);
  EXPECT_FALSE(b->Selected);
  b->MouseDown(0, 340, 120);
  EXPECT_TRUE(b->Selected);
  b->SetText("abcdef", 0, 0);
  Paint.Clear();
  MoveTo(0, 0);
  ASSERT_FALSE(Paint.Texts.empty());
  EXPECT_EQ(Paint.Texts.back().X, 332 + 26);
  EXPECT_EQ(Paint.Texts.back().Color, 0xFFE0);  // selected
}

TEST_F(TolKitTest, ABarHighlightsItsTextUnderTheMouse) {
  Twb_Form* w = Window(0, 0, 800, 600);
  auto* bar = new TTol_ShowBar(w, Paint.Numbers["TolF004"]);
  bar->SetBounds(314, 159, 331, 43);
  bar->SetText("goods");
  Paint.Clear();
  MoveTo(320, 170);
  ASSERT_EQ(Paint.Texts.size(), 1u);
  // The text starts 20 right of and 15 below the bar's corner: 314 + 20 and 159 + 15.
  EXPECT_EQ(Paint.Texts[0].X, 334);
  EXPECT_EQ(Paint.Texts[0].Y, 174);
  Paint.Clear();
  Frame();
  EXPECT_EQ(Paint.Texts[0].Color, 0xFFE0);
  Paint.Clear();
  MoveTo(10, 10);
  EXPECT_EQ(Paint.Texts[0].Color, 0xFFFF);
}

TEST_F(TolKitTest, AnItemSlotDescribesItsItemOncePerVisitAfter400Ms) {
  Twb_Form* w = Window(0, 0, 800, 600);
  auto* slot = new TTol_ItemImage(w);
  slot->SetBounds(40, 50, 40, 40);
  slot->SetItem(1234, 5, 6, 700, 2);
  EXPECT_EQ(slot->Empty, 0);
  slot->MouseEnter(0, 0);
  // The wait must be exceeded: at exactly 400 ms nothing is shown yet, and one more millisecond
  // brings the description.
  Advance(400);
  EXPECT_TRUE(Game.Shown.empty());
  Advance(1);
  ASSERT_EQ(Game.Shown.size(), 1u);
  EXPECT_EQ(Game.Shown[0], (TFakeGridGame::TInfo{1234, 5, 6, 40, 50, 700}));
  Advance(1000);  // once per visit
  EXPECT_EQ(Game.Shown.size(), 1u);
  slot->MouseLeave(0, 0);
  EXPECT_EQ(Game.Hidden, 1);

  // Only the last argument makes the difference here: the same item with 2 was described above,
  // with 23 it is neither drawn nor described.
  slot->SetItem(1234, 5, 6, 0, 23);  // no picture and no description
  Paint.Clear();
  slot->MouseEnter(0, 0);
  Advance(1000);
  EXPECT_TRUE(Paint.Icons.empty());
  EXPECT_EQ(Game.Shown.size(), 1u);
  slot->MouseLeave(0, 0);
  slot->SetItem(0, 0, 0, 0, 0);  // empty: never described
  slot->MouseEnter(0, 0);
  Advance(1000);
  EXPECT_EQ(Game.Shown.size(), 1u);
  std::vector<int> presses;
  slot->Tag = 8;
  // Tag and x are packed into one number, so 8041 means tag 8 pressed at x 41. The slot is empty
  // at this point and still reports the press.
  slot->OnItemPress = [&](int32_t t, int x) { presses.push_back(t * 1000 + x); };
  slot->MouseDown(0, 41, 51);
  EXPECT_EQ(presses, (std::vector<int>{8041}));
}

// ---- Scroll bars ----

class TolScrollTest : public TolKitTest {
 protected:
  Twb_Form* Owner() { return Window(100, 50, 400, 400); }
};

TEST_F(TolScrollTest, PositionsOutsideTheRangeAreIgnored) {
  TTol_Scroll s(Owner(), 1);
  s.SetSkin(300, 20, 12, 200);
  s.SetPageSize(10);
  int changes = 0;
  s.OnChange = [&] { ++changes; };
  s.SetMax(4);
  EXPECT_EQ(changes, 1);
  s.SetPosition(7);
  EXPECT_EQ(s.Position, 0);
  // Two of the six steps go past the maximum and are ignored without an event, so the four that
  // count plus the one from SetMax make 5 changes.
  for (int i = 0; i < 6; ++i) s.ScrollDown();
  EXPECT_EQ(s.Position, 4);
  // Position counts whole pages in this bar: page 4 of 10 entries covers 4 x 10 = 40 to 49.
  EXPECT_EQ(s.FirstShown, 40);
  EXPECT_EQ(s.LastShown, 49);
  EXPECT_EQ(s.Thumb->Top, s.Thumb->MaxPos);
  EXPECT_EQ(s.Thumb->MinPos, 35);
  EXPECT_EQ(s.Thumb->MaxPos, 198);
  EXPECT_EQ(changes, 5);
  s.SetPosition(-1);
  EXPECT_EQ(s.Position, 4);
}

TEST_F(TolScrollTest, TheThumbAtTheBottomKeepsTheLastPositionReached) {
  TTol_Scroll s(Owner(), 1);
  s.SetSkin(300, 20, 12, 200);
  s.SetPageSize(10);
  s.SetMax(4);
  s.Thumb->Top = s.Thumb->MinPos + 130;  // 130 x 5 div 163 = 3
  s.PositionFromThumb();
  EXPECT_EQ(s.Position, 3);
  // The full travel of 163 gives 163 x 5 div 163 = 5, above the maximum of 4. Such a result is
  // ignored and not clamped, so the 3 from the step before survives.
  s.Thumb->Top = s.Thumb->MaxPos;  // would be 5
  s.PositionFromThumb();
  EXPECT_EQ(s.Position, 3);
  int changes = 0;
  s.OnChange = [&] { ++changes; };
  // Shrinking the range to nothing sends the thumb back to its top without firing OnChange.
  s.SetMax(0);
  EXPECT_EQ(s.Thumb->Top, s.Thumb->MinPos);
  EXPECT_EQ(changes, 0);
}

TEST_F(TolScrollTest, AShortSkinGivesTheThumbNoTravelAndNothingDivides) {
  // The travel is the height less 37, as 200 gives 163 above, so these heights give -6, -3 and 0.
  // The position is found by dividing by the travel, which is why zero and negative values both
  // need a case.
  for (int height : {31, 34, 37}) {
    TTol_Scroll s(Owner(), 1);
    s.SetSkin(300, 20, 12, height);
    s.SetMax(3);
    s.Thumb->Top = s.Thumb->MinPos + 5;
    s.PositionFromThumb();
    EXPECT_EQ(s.Position, 0) << height;
    s.ScrollDown();
    EXPECT_EQ(s.Thumb->Top, s.Thumb->MinPos) << height;
  }
}

TEST_F(TolScrollTest, TheEntryScrollBarShowsFromItsPosition) {
  TTol_Scroll2 s(Owner(), 1);
  s.SetSkin(300, 20, 12, 200);
  s.SetPageSize(5);
  s.SetMax(6);
  for (int i = 0; i < 3; ++i) s.ScrollDown();
  // Here the position counts entries, not pages: from 3, a page of 5 ends at 3 + 5 - 1 = 7.
  EXPECT_EQ(s.FirstShown, 3);
  EXPECT_EQ(s.LastShown, 7);
}

TEST_F(TolScrollTest, TheTrackIsPaintedWithItsBottomCap) {
  Twb_Form* w = Owner();
  TTol_Scroll s(w, 1);
  s.Paint();
  EXPECT_TRUE(Paint.Pictures.empty());  // no track before the skin
  s.SetSkin(300, 20, 12, 200);
  // The track is kept in screen coordinates: 100 + 300 + 1 across and 50 + 20 + 16 down, with the
  // window's corner at (100, 50). Its height is the skin's 200 less 31.
  EXPECT_EQ(s.TrackX, 401);
  EXPECT_EQ(s.TrackY, 86);
  EXPECT_EQ(s.TrackHeight, 169);
  Paint.Clear();
  s.Paint();
  ASSERT_EQ(Paint.Pictures.size(), 2u);
  EXPECT_EQ(Paint.Pictures[1].Y, 86 + 169 - 10);
  EXPECT_EQ(Paint.Pictures[1].Src.Top, 286);
}

// ---- The frame animation ----

class TolAniTest : public TolKitTest {
 protected:
  TolAniTest() {
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = Folder.Real() + "/";
    // Each pixel has palette index 1, so the whole 60 x 20 strip is 0xF800 and a drawn frame can
    // be recognised by that colour.
    std::vector<uint8_t> indexes(static_cast<size_t>(60 * 20), 1);
    EXPECT_TRUE(fixtures::WriteMrg(Folder.Real("games.mrg"),
                                   {{"strip", fixtures::BuildRle8Picture(60, 20, 0, 0, {0, 0xF800}, indexes)}}));
  }
  // The global folder is put back before the Folder member is destroyed, so other tests do not
  // inherit this fixture's path.
  ~TolAniTest() override { wb_DataFolder = FSavedFolder; }
  TTempFolder Folder;
  std::string FSavedFolder;
};

TEST_F(TolAniTest, EndModeTwoShowsTheRowButItsLastFrameAndFinishesOnce) {
  Twb_MrgFile archive("games.mrg");
  TTol_Ani ani(archive, "strip", 6, 1);
  ASSERT_TRUE(ani.Pic);
  EXPECT_EQ(ani.FrameWidth, 10);
  ani.EndMode = 2;
  int finished = 0;
  ani.OnFinished = [&] { ++finished; };
  ani.Play(5, 5, 100, 0);
  std::vector<int32_t> frames;
  // The count of 60 covers 1200 ms, twice what six frames of 100 ms take, and keeps an animation
  // that does not end from hanging the test.
  for (int i = 0; i < 60 && ani.Playing; ++i) {
    ani.Draw();
    const int32_t f = ani.SrcRect.Left / 10;
    if (frames.empty() || frames.back() != f) frames.push_back(f);
    Advance(20);
  }
  // One more draw after the end must not fire OnFinished a second time.
  ani.Draw();
  EXPECT_EQ(frames, (std::vector<int32_t>{0, 1, 2, 3, 4}));
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(ani.Playing);
}

TEST_F(TolAniTest, TimedModeStopsAfterItsDurationAndSlideModeAtItsLimit) {
  Twb_MrgFile archive("games.mrg");
  TTol_Ani timed(archive, "strip", 6, 1);
  timed.EndMode = 3;
  int finished = 0;
  timed.OnFinished = [&] { ++finished; };
  timed.Play(0, 0, 150, 900);
  while (timed.Playing) {
    timed.Draw();
    Advance(20);
  }
  EXPECT_EQ(finished, 1);
  EXPECT_GT(wb_NowTime - timed.StartTime, 900u);
  // With steps of 20 ms the first draw past 900 comes at 920, and the loop advances the clock once
  // more before it looks at Playing, which gives the extra 20.
  EXPECT_LE(wb_NowTime - timed.StartTime, 920u + 20u);

  TTol_Ani slide(archive, "strip", 6, 1);
  slide.EndMode = 4;
  // Each update moves 3 to the left: 97, 94, 91, 88. Reaching 91 is not enough, the limit must be
  // passed, so it stops at 88. The clock stands still meanwhile, so these updates do not wait for
  // the interval.
  slide.SlideLimit = 91;
  int steps = 0;
  slide.OnFinished = [&] { ++steps; };
  slide.Play(100, 0, 150, 0);
  while (slide.Playing) slide.Draw();
  EXPECT_EQ(slide.X, 88);
  EXPECT_EQ(steps, 4);  // every update, the last one too
}

TEST_F(TolAniTest, AnInterfacePictureAnimationLoopsOnTheBackBuffer) {
  auto ani = TTol_Ani::CreateFromPicture(Paint.Numbers["tab"], 340, 260, 16, 1);
  EXPECT_EQ(ani->EndMode, 0);
  ani->Play(10, 20, 200, 0);
  Paint.Clear();
  for (int i = 0; i < 17; ++i) {
    ani->Draw();
    // One millisecond over the interval moves on one frame per draw; sixteen draws use up the row
    // and the seventeenth is back at frame 0.
    Advance(201);
  }
  ASSERT_EQ(Paint.Pictures.size(), 17u);
  EXPECT_EQ(Paint.Pictures[0].Src.Left, 0);
  EXPECT_EQ(Paint.Pictures[15].Src.Left, 15 * 340);
  EXPECT_EQ(Paint.Pictures[16].Src.Left, 0);
  EXPECT_TRUE(ani->Playing);
}

TEST_F(TolAniTest, LoadMrgPictureReadsAnEntryAndRefusesAMissingOne) {
  std::unique_ptr<Twb_Mem8bit> pic = LoadMrgPicture("games.mrg", "strip");
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->Width, 60);
  EXPECT_EQ(pic->KeyFlags, 1);
  EXPECT_EQ(LoadMrgPicture("games.mrg", "nothing"), nullptr);
  EXPECT_EQ(LoadMrgPicture("missing.mrg", "strip"), nullptr);
  // An animation of a missing picture draws nothing and still ends.
  Twb_MrgFile archive("games.mrg");
  TTol_Ani ani(archive, "nothing", 0, 0);
  ani.EndMode = 2;
  // The columns are set by hand because the constructor was given 0. The clock does not move after
  // Play, so a single Draw has to end it.
  ani.Columns = 2;
  ani.Play(0, 0, 10, 0);
  ani.Draw();
  EXPECT_FALSE(ani.Playing);
}

TEST_F(TolAniTest, ArchivePicturesDrawKeyedIntoTheSharedScreenPicture) {
  CreateScreenPictures();
  ASSERT_NE(wb_ScreenPic, nullptr);
  Twb_PlainPic& screen = *wb_ScreenPic;
  const auto pixel = [&](int x, int y) { return screen.At(x, y); };
  for (int y = 0; y < screen.Height; ++y)
    for (int x = 0; x < screen.Width; ++x) screen.At(x, y) = 0x1234;
  Twb_MrgFile archive("games.mrg");
  // (The board games' picture drawing into the same screen picture is tested with
  // the games' controls.) The animation draws its current frame at its position.
  TTol_Ani ani(archive, "strip", 6, 1);
  ani.Play(100, 200, 50, 0);
  ani.Draw();
  EXPECT_EQ(pixel(100, 200), 0xF800);
  EXPECT_EQ(pixel(109, 219), 0xF800);
  // A frame is 10 x 20, so (109, 219) is its last pixel and x 110 must still hold the fill colour.
  EXPECT_EQ(pixel(110, 200), 0x1234);
  FreeScreenPictures();
}

// ---- Helpers ----

TEST(TolHelpersTest, FormatDurationWritesEachNonZeroPart) {
  struct TCase {
    int64_t Seconds;
    std::string Text;
  };
  // Parts that are zero are left out, so 86400 gives the day alone, while 90061 = 86400 + 3661
  // gives all four. Zero and negative durations share one text.
  for (const TCase& c : {TCase{3661, "1小时1分1秒"}, TCase{86400, "1天"}, TCase{0, "无"}, TCase{59, "59秒"},
                         TCase{90061, "1天1小时1分1秒"}, TCase{-5, "无"}})
    EXPECT_EQ(FormatDuration(c.Seconds), c.Text) << c.Seconds;
}

// The fake registers itself for its own lifetime, so it must outlive the calls under test.
// Sections other than 3 hold item 7, which would turn up if the search looked there.
struct TFakeBagGame final : IUiGame {
  TFakeBagGame() { SetUiGame(this); }
  ~TFakeBagGame() override { SetUiGame(nullptr); }
  std::vector<TUiBagItem> Third;
  std::vector<TUiBagItem> BagSectionItems(int section) const override {
    return section == 3 ? Third : std::vector<TUiBagItem>{{7, 0, 0}};
  }
};

TEST(TolHelpersTest, FindRoleItemIndexLooksInTheThirdSection) {
  TFakeBagGame game;
  game.Third = {{5, 0, 0}, {9, 1, 0}, {9, 2, 0}};
  // Item 9 is there twice, and the first index wins.
  EXPECT_EQ(FindRoleItemIndex(9), 1);
  EXPECT_EQ(FindRoleItemIndex(7), -1);
  game.Third.assign(600, {1, 0, 0});
  game.Third[520] = {2, 0, 0};
  EXPECT_EQ(FindRoleItemIndex(2), -1);  // past the section's 515 entries
}

}  // namespace
