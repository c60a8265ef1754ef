// The board games' light controls: buttons that answer after their pressed frame, the
// message box's layout and answers, the blinking label and the countdown clock.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/Folders.h"
#include "engine/MrgFile.h"
#include "engine/pictures/ScreenPics.h"
#include "features/minigames/TB_SGame.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "support/TempFolder.h"
#include "ui/UiDriver.h"

namespace {

class BoardGameKitTest : public TUiDriverTest {};

// Press on a push button just sets frame 1. The click comes from a later Draw, once more than 250
// ms have passed: at 250 nothing happens, at 251 OnClick runs and the frame returns to 0. The next
// Draw must not repeat it.
TEST_F(BoardGameKitTest, APushButtonAnswersAfterItsPressedFrameAClickButtonAtOnce) {
  TB_SGameBtn push(nullptr, "btn");
  push.SetBounds(10, 10, 40, 20);
  int clicks = 0;
  push.OnClick = [&] { ++clicks; };
  push.Press();
  EXPECT_EQ(push.Frame, 1);
  Advance(250);
  push.Draw(*H);
  EXPECT_EQ(clicks, 0);
  EXPECT_EQ(push.Frame, 1);
  Advance(1);
  push.Draw(*H);
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(push.Frame, 0);
  push.Draw(*H);
  EXPECT_EQ(clicks, 1);

  TB_SGameBtn click(nullptr, "btn");
  // Kind 0 calls OnClick inside Press, with no Draw needed. The counter is shared with the push
  // button, so it goes from 1 to 2.
  click.Kind = 0;
  click.OnClick = [&] { ++clicks; };
  click.Press();
  EXPECT_EQ(clicks, 2);
  click.Enabled = false;
  click.Press();
  EXPECT_EQ(clicks, 2);
}

// Kind 2 takes its frame from the mouse position at each Draw: 1 away from it, 0 under it. The
// same Draw registers the button as H->Hover.
TEST_F(BoardGameKitTest, AHoverButtonShowsItsNormalFrameAwayFromTheMouse) {
  TB_SGameBtn b(nullptr, "btn");
  b.Kind = 2;
  b.SetBounds(100, 100, 40, 20);
  MoveTo(0, 0);
  b.Draw(*H);
  EXPECT_EQ(b.Frame, 1);
  MoveTo(110, 110);
  b.Draw(*H);
  EXPECT_EQ(b.Frame, 0);
  EXPECT_EQ(H->Hover, &b);
  b.Shown = false;
  // Cleared by hand because the earlier Draw left the button there. The mouse is still over its
  // bounds, so a hidden button that registered itself would show up.
  H->Hover = nullptr;
  b.Draw(*H);
  EXPECT_EQ(H->Hover, nullptr);
}

// A line of single bytes breaks after 19 characters, not 20. At 8 pixels a column both lines
// centre on 98 from the box's left edge: 22 + 19 * 4 and 70 + 7 * 4. Lines are 20 apart.
TEST_F(BoardGameKitTest, TheMessageBoxWrapsAtTwentyColumnsAndCentresEachLine) {
  TB_SGameMsgForm box;
  box.Show("abcdefghijklmnopqrstuvwxyz", 0, nullptr, 0);
  ASSERT_EQ(box.Lines.size(), 2u);
  EXPECT_EQ(box.Lines[0].Text, "abcdefghijklmnopqrs");
  EXPECT_EQ(box.Lines[0].X, 22);
  EXPECT_EQ(box.Lines[0].Y, 20);
  EXPECT_EQ(box.Lines[1].Text, "tuvwxyz");
  EXPECT_EQ(box.Lines[1].X, 70);
  EXPECT_EQ(box.Lines[1].Y, 40);
  // Double-byte characters are never split: ten of them fill a line.
  std::string wide;
  // Eleven characters of two bytes make 22 bytes, which split into 20 and 2.
  for (int i = 0; i < 11; ++i) wide += "\xD6\xD0";
  box.Show(wide, 0, nullptr, 0);
  ASSERT_EQ(box.Lines.size(), 2u);
  EXPECT_EQ(box.Lines[0].Text.size(), 20u);
  EXPECT_EQ(box.Lines[1].Text.size(), 2u);
  EXPECT_EQ(box.Left, 302);
  EXPECT_EQ(box.Top, 228);
}

// Mode 2 shows the yes button alone, mode 1 shows yes and no, and mode 0 shows neither and takes a
// press on the body as yes. Yes is reported as 1 and no as 0, together with the tag given to Show.
TEST_F(BoardGameKitTest, TheMessageBoxAnswersByItsModesButtons) {
  TB_SGameMsgForm box;
  std::vector<std::pair<int, int>> answers;
  const auto record = [&](uint8_t result, int32_t tag) { answers.push_back({result, tag}); };
  box.Show("?", 2, record, 5);
  EXPECT_TRUE(box.YesButton->Shown);
  EXPECT_FALSE(box.NoButton->Shown);
  EXPECT_EQ(box.YesButton->X, 302 + 74);
  box.Press();  // the body answers only in mode 0
  EXPECT_TRUE(answers.empty());
  box.YesButton->Press();
  // The box's buttons are push buttons, so the answer is heard when the box draws them after 251
  // ms, not at Press.
  Advance(251);
  box.Draw(*H);
  EXPECT_EQ(answers, (std::vector<std::pair<int, int>>{{1, 5}}));
  EXPECT_FALSE(box.Shown);

  box.Show("?", 1, record, 6);
  EXPECT_EQ(box.YesButton->X, 302 + 30);
  EXPECT_EQ(box.NoButton->X, 302 + 113);
  box.NoButton->Press();
  Advance(251);
  box.Draw(*H);
  EXPECT_EQ(answers.back(), (std::pair<int, int>{0, 6}));

  box.Show("?", 0, record, 7);
  EXPECT_FALSE(box.YesButton->Shown);
  box.Press();
  EXPECT_EQ(answers.back(), (std::pair<int, int>{1, 7}));
}

TEST_F(BoardGameKitTest, AnAnswerMayFreeTheBoxWhileItsButtonsDraw) {
  // On the heap, because the answer callback deletes the box while its own Draw is still running.
  // After a button has answered, Draw must not read any member of the box or its buttons.
  auto* box = new TB_SGameMsgForm();
  std::vector<std::pair<int, int>> heard;
  box->Show("?", 1, [&](uint8_t Answer, int32_t Tag) {
    heard.emplace_back(Answer, Tag);
    // Stands last, so the lambda needs none of its captures once the box is gone.
    delete box;
  }, 9);
  box->YesButton->Press();
  Advance(251);
  box->Draw(*H);  // frees it; nothing of it is touched afterwards
  EXPECT_EQ(heard, (std::vector<std::pair<int, int>>{{1, 9}})) << "the yes is heard once, with the box's tag";
}

// The phase changes in Draw once more than 500 ms have passed since the last change, so 500 keeps
// the label visible and 501 hides it.
TEST_F(BoardGameKitTest, TheLabelBlinksInItsOnAndOffTimes) {
  TB_SGameLabel label;
  label.SetBlinking(true);
  Advance(500);
  label.Draw();
  EXPECT_TRUE(label.PhaseVisible);
  Advance(1);
  label.Draw();
  EXPECT_FALSE(label.PhaseVisible);
  Advance(501);
  label.Draw();
  EXPECT_TRUE(label.PhaseVisible);
  Advance(501);
  // This draw hides the label again, so the stop below is tried in the hidden phase and a reset to
  // visible would be noticed.
  label.Draw();
  label.SetBlinking(false);  // stopping keeps the phase
  Advance(2000);
  label.Draw();
  EXPECT_FALSE(label.PhaseVisible);
}

// One second is 100 hundredths, and fifty ticks of 20 ms bring it to exactly 0 without expiring.
// The next tick reports the tag and reloads 100, taking nothing off for its own 20 ms. The timer
// keeps running, so the tick after that leaves 98.
TEST_F(BoardGameKitTest, TheTimerCountsDownExpiresOnceAndStartsAgain) {
  TB_Timer timer;
  timer.Tag = 9;
  std::vector<int32_t> expired;
  timer.OnExpire = [&](int32_t tag) { expired.push_back(tag); };
  timer.SetTime(0, 0, 1, 0);
  timer.SetRunning(true);
  for (int i = 0; i < 50; ++i) {
    Advance(20);
    timer.Tick();
  }
  EXPECT_EQ(timer.Remaining, 0u);
  EXPECT_TRUE(expired.empty());
  Advance(20);
  timer.Tick();
  EXPECT_EQ(expired, (std::vector<int32_t>{9}));
  EXPECT_EQ(timer.Remaining, 100u);
  EXPECT_EQ(timer.Seconds, 1);
  Advance(20);
  timer.Tick();
  EXPECT_EQ(timer.Remaining, 98u);
  EXPECT_EQ(expired.size(), 1u);
}

TEST_F(BoardGameKitTest, TheTimerTakesItsPartsAsTheTruthAndDropsMillisecondsBelowTen) {
  TB_Timer timer;
  timer.SetTime(1, 2, 3, 4);
  EXPECT_EQ(timer.Remaining, ((1u * 60 + 2) * 60 + 3) * 100 + 4);
  timer.SetRunning(true);
  // Changes a part without touching Remaining. The tick rebuilds the total from the parts,
  // 1:00:03.04 or 360304, and takes off 1015 / 10 = 101. That leaves 360203, which is 1:00:02.03.
  timer.Minutes = 0;
  Advance(1015);
  timer.Tick();
  EXPECT_EQ(timer.Remaining, (3600u + 3) * 100 + 4 - 101);
  EXPECT_EQ(timer.Hours, 1);
  EXPECT_EQ(timer.Minutes, 0);
  EXPECT_EQ(timer.Seconds, 2);
  EXPECT_EQ(timer.Hundredths, 3);
  timer.SetRunning(false);
  Advance(5000);
  timer.Tick();
  EXPECT_EQ(timer.Seconds, 2);
}

// Four different values, one of them negative, would reveal swapped fields or a lost sign.
TEST_F(BoardGameKitTest, MakeBoundsKeepsItsFourValues) {
  const TSGameBounds b = MakeBounds(1, -2, 3, 4);
  EXPECT_EQ(b.Left, 1);
  EXPECT_EQ(b.Top, -2);
  EXPECT_EQ(b.Width, 3);
  EXPECT_EQ(b.Height, 4);
}

// An archive picture drawn keyed into the shared screen picture.
class BoardGamePictureTest : public BoardGameKitTest {
 protected:
  // Points the global data folder at a temporary one, so that the archive can be opened by its
  // bare name. Every pixel of the 60 by 20 strip has index 1, which is colour 0xF800.
  BoardGamePictureTest() {
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = Folder.Real() + "/";
    std::vector<uint8_t> indexes(static_cast<size_t>(60 * 20), 1);
    EXPECT_TRUE(fixtures::WriteMrg(Folder.Real("games.mrg"),
                                   {{"strip", fixtures::BuildRle8Picture(60, 20, 0, 0, {0, 0xF800}, indexes)}}));
  }
  // The destructor body runs before the members are destroyed, so the global is restored before
  // Folder goes away.
  ~BoardGamePictureTest() override { wb_DataFolder = FSavedFolder; }
  TTempFolder Folder;
  std::string FSavedFolder;
};

TEST_F(BoardGamePictureTest, ArchivePicturesDrawKeyedIntoTheSharedScreenPicture) {
  CreateScreenPictures();
  ASSERT_NE(wb_ScreenPic, nullptr);
  Twb_PlainPic& screen = *wb_ScreenPic;
  const auto pixel = [&](int x, int y) { return screen.At(x, y); };
  for (int y = 0; y < screen.Height; ++y)
    for (int x = 0; x < screen.Width; ++x) screen.At(x, y) = 0x1234;
  Twb_MrgFile archive("games.mrg");
  TB_SGameImage image(&archive, "strip");
  // The bounds are half as wide as the strip. Columns 10 to 39 are painted, and column 40 must
  // keep the background value 0x1234.
  image.SetBounds(10, 10, 30, 20);
  image.Draw();
  EXPECT_EQ(pixel(10, 10), 0xF800);
  EXPECT_EQ(pixel(39, 29), 0xF800);
  EXPECT_EQ(pixel(40, 10), 0x1234);  // only the part asked for
  FreeScreenPictures();
}

}  // namespace
