// The second message log: wrapping of notices, the 100-line history and the view that
// follows only from the end, the ticker on the frame clock, the top-edge drag and the
// saved height.
#include "hud/NoteForm2.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/util/FrameClock.h"
#include "hud/ControlForm.h"
#include "platform/Streams.h"
#include "support/GbkText.h"
#include "support/PaintSpy.h"
#include "ui/Button.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"

namespace {

using TPaintSpy = TTextPaintSpy;

// Runs the log without a window host: the clock stands at 50,000 until a test moves it, and the
// paint spy records the texts drawn. A test therefore steps the ticker itself, by adding to
// wb_NowTime and then painting.
class NoteForm2Test : public ::testing::Test {
 protected:
  void SetUp() override {
    FSavedNow = wb_NowTime;
    wb_NowTime = 50'000;
    SetWidgetPaint(&Paint);
    Log = std::make_unique<Twb_NoteForm2>();
  }
  // The log goes first, while the paint object is still installed; the pointer to the Paint member
  // is cleared before the fixture dies, and the clock is given back to later tests.
  void TearDown() override {
    Log.reset();
    SetWidgetPaint(nullptr);
    wb_NowTime = FSavedNow;
  }
  std::vector<std::string> Texts() const {
    std::vector<std::string> out;
    for (const auto& l : Log->FLines) out.push_back(l.Text);
    return out;
  }
  // The ticker pieces one paint draws (the history lines lie below y = top + 32).
  std::vector<TPaintSpy::TText> TickerPaint() {
    Paint.Texts.clear();
    // Painting also advances the ticker by the time passed, so some tests call this for that
    // effect and ignore the result.
    Log->Paint();
    std::vector<TPaintSpy::TText> out;
    for (const auto& t : Paint.Texts)
      if (t.Y == Log->Top + 10) out.push_back(t);
    return out;
  }

  TPaintSpy Paint;
  std::unique_ptr<Twb_NoteForm2> Log;
  uint32_t FSavedNow = 0;
};

// The window ends at 548 + 252 = 800 and 492 + 108 = 600. Of its height 44 pixels are not text and
// a line takes 16, so (108 - 44) / 16 gives four lines.
TEST_F(NoteForm2Test, StartsAtTheBottomRightWith27ColumnsAndFourLines) {
  EXPECT_EQ(Log->Left, 548);
  EXPECT_EQ(Log->Top, 492);
  EXPECT_EQ(Log->Width, 252);
  EXPECT_EQ(Log->Height, 108);
  EXPECT_EQ(Log->Columns(), 27);
  EXPECT_EQ(Log->VisibleLines(), 4);
}

// The limit of 23 bytes includes the four-space indent of a continuation line, which leaves 19 for
// text: 60 letters split into 23, 19 and 18. A two-byte character that would start at the last
// byte moves to the next line whole.
TEST_F(NoteForm2Test, NoticesWrapAt23BytesWithoutCuttingACharacter) {
  const std::string a23(23, 'a');
  struct TCase {
    const char* Name;
    std::string Text;
    std::vector<std::string> Lines;
  } const kCases[] = {
      {"fits", a23, {a23}},
      {"one past", a23 + "b", {a23, "    b"}},
      {"character at 23", std::string(22, 'a') + kWide + "c", {std::string(22, 'a'), "    " + kWide + "c"}},
      {"character ends at 23", std::string(21, 'a') + kWide + "c", {std::string(21, 'a') + kWide, "    c"}},
      {"three lines", std::string(60, 'x'),
       {std::string(23, 'x'), "    " + std::string(19, 'x'), "    " + std::string(18, 'x')}},
  };
  for (const TCase& c : kCases) {
    Log->ClearChat();
    Log->AddChatLine(c.Text, 24, 7);
    EXPECT_EQ(Texts(), c.Lines) << c.Name;
    ASSERT_FALSE(Log->FLines.empty());
    // The value passed in stays with the first line of a notice; continuation lines carry -1,
    // while the kind is repeated on all of them.
    EXPECT_EQ(Log->FLines.front().Value, 7) << c.Name;
    for (size_t i = 1; i < Log->FLines.size(); ++i) EXPECT_EQ(Log->FLines[i].Value, -1) << c.Name;
    for (const auto& l : Log->FLines) EXPECT_EQ(l.Kind, 24) << c.Name;
  }
}

TEST_F(NoteForm2Test, TheViewFollowsOnlyFromTheEndAndTheHundredAndFirstLineDropsTheOldest) {
  for (int i = 0; i < 10; ++i) Log->AddChatLine("n" + std::to_string(i), 21);
  EXPECT_EQ(Log->FirstLine(), 6);  // following: the last four shown
  // Two steps up from 6 give 4, which is no longer the end, so the next line must not move the
  // view.
  Log->LineUp();
  Log->LineUp();
  Log->AddChatLine("n10", 21);
  EXPECT_EQ(Log->FirstLine(), 4);  // scrolled up: stays
  Log->ScrollToEnd();
  // Ends with n99, the hundredth line: the history is full but nothing has been dropped yet.
  for (int i = 11; i < 100; ++i) Log->AddChatLine("n" + std::to_string(i), 21);
  ASSERT_EQ(Log->FLines.size(), 100u);
  EXPECT_EQ(Log->FirstLine(), 96);

  Log->SetFirstLine(30);
  Log->AddChatLine("n100", 21);
  ASSERT_EQ(Log->FLines.size(), 100u);
  EXPECT_EQ(Log->FLines.front().Text, "n1");
  EXPECT_EQ(Log->FLines.back().Text, "n100");
  // The index stays while the lines shift down by one, so the top line shown changes from n30 to
  // n31.
  EXPECT_EQ(Log->FirstLine(), 30);
}

TEST_F(NoteForm2Test, KindsDrawInTheirColoursAndKind21Outlined) {
  struct TCase {
    int32_t Kind;
    uint16_t Colour, Second;
    uint8_t Style;
  } const kCases[] = {{21, 0x07E0, 0x001F, 1}, {22, 0xFFE0, 0, 0}, {23, 0xFFFF, 0, 0}, {24, 0xF800, 0, 0},
                      {25, 0x0418, 0, 0},      {26, 0x07E0, 0, 0}, {27, 0xFC00, 0, 0}, {28, 0x87FF, 0, 0}};
  for (const TCase& c : kCases) {
    Log->ClearChat();
    Log->AddChatLine("k", c.Kind);
    Paint.Texts.clear();
    Log->Paint();
    // Exactly one text: the ticker has no message here, so what is drawn is the history line
    // alone.
    ASSERT_EQ(Paint.Texts.size(), 1u) << c.Kind;
    const auto& t = Paint.Texts[0];
    EXPECT_EQ(t.X, 548 + 20);
    EXPECT_EQ(t.Y, 492 + 32);
    EXPECT_EQ(t.Colour, c.Colour) << c.Kind;
    EXPECT_EQ(t.Back, c.Second) << c.Kind;
    EXPECT_EQ(t.Style, c.Style) << c.Kind;
    EXPECT_EQ(t.Transparent, 0) << c.Kind;
  }
}

// A new message waits behind a gap of 27 columns, the full width, and each step takes one column
// off it. Once the gap is used up, the text itself leaves from the left, a whole character at a
// time.
TEST_F(NoteForm2Test, ClearingEntersTheTickerAtTheRightEdgeOneColumnPer100Ms) {
  Log->AddChatLine("old", 22);
  // The press alone clears the log; no release is sent.
  Log->FClearButton->MouseDown(0, 0, 0);
  EXPECT_TRUE(Log->FLines.empty());
  ASSERT_EQ(Log->FMessages.size(), 1u);
  EXPECT_EQ(Log->FMessages[0].Text, "荧幕对话清除");
  EXPECT_EQ(Log->FMessages[0].Gap, 27);

  // Nothing shows yet: the text starts just past the last column.
  EXPECT_TRUE(TickerPaint().empty());
  wb_NowTime += 100;
  EXPECT_TRUE(TickerPaint().empty());  // 100 ms is not past the interval
  wb_NowTime += 1;
  EXPECT_TRUE(TickerPaint().empty());  // one column scrolled: room for half a character
  EXPECT_EQ(Log->TickerScrolled(), 1);
  // The second step leaves a gap of 25 of the 27 columns, just enough room for one two-column
  // character, drawn 25 * 8 pixels into the text area.
  wb_NowTime += 101;
  const auto shown = TickerPaint();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].Text, "荧");
  EXPECT_EQ(shown[0].X, 548 + 20 + 25 * 8);
  EXPECT_EQ(shown[0].Colour, 0xFFFF);

  // Within the text a character leaves whole after twice the interval.
  for (int i = 0; i < 25; ++i) {
    // Twenty-five more steps take the count from 2 to 27, which puts the first character at the
    // left edge.
    wb_NowTime += 101;
    TickerPaint();
  }
  EXPECT_EQ(Log->TickerScrolled(), 27);
  wb_NowTime += 101;
  TickerPaint();
  EXPECT_EQ(Log->TickerScrolled(), 27);
  // Together 201 ms since the last step, past twice the interval, so two columns go at once and
  // the count jumps from 27 to 29.
  wb_NowTime += 100;
  const auto leaving = TickerPaint();
  EXPECT_EQ(Log->TickerScrolled(), 29);
  ASSERT_EQ(leaving.size(), 1u);
  EXPECT_EQ(leaving[0].Text, "幕对话清除");
  EXPECT_EQ(leaving[0].X, 548 + 20);
}

// The cases sit around the changes of speed: 4 entries still give 100 ms and 5 give 50, 20 give 10
// and 21 give 0.
TEST_F(NoteForm2Test, TheTickerSpeedsUpWithTheMessagesWaiting) {
  struct TCase {
    int Waiting;
    int32_t Interval;
  } const kCases[] = {{4, 100}, {5, 50}, {9, 50}, {10, 20}, {15, 10}, {20, 10}, {21, 0}, {30, 0}};
  for (const TCase& c : kCases) {
    // A fresh log, so that no message or scroll position of the case before is counted.
    Log = std::make_unique<Twb_NoteForm2>();
    // The head and the ones waiting behind it; the head scrolls out at once.
    Log->AddMessage("", 0);
    for (int i = 0; i < c.Waiting; ++i) Log->AddMessage("m", 0);
    // Stops as soon as the empty head has left, before a waiting message can follow it. The 101 ms
    // step is past even the slowest interval.
    for (int i = 0; i <= 27 && Log->FMessages.size() > static_cast<size_t>(c.Waiting); ++i) {
      wb_NowTime += 101;
      TickerPaint();
    }
    ASSERT_EQ(Log->FMessages.size(), static_cast<size_t>(c.Waiting)) << c.Waiting;
    EXPECT_EQ(Log->TickerInterval(), c.Interval) << c.Waiting;
  }
}

// The top follows the mouse and the bottom stays at 600, so y 450 gives height 150 and (150 - 44)
// / 16 = 6 lines. Positions outside 402 to 492 are ignored, not clamped: 401 leaves the top at 450
// and 493 leaves it at 402, so the order of the cases matters.
TEST_F(NoteForm2Test, DraggingTheTopEdgeStretchesBetween402And492AndMovesThePanelSwitches) {
  Twb_ControlForm panel;
  wb_ControlForm = &panel;
  Log->MouseDown(0, 600, 495);
  ASSERT_TRUE(Log->FResizing);
  struct TCase {
    int Y;
    int32_t Top, Height, Lines;
  } const kCases[] = {{450, 450, 150, 6}, {401, 450, 150, 6}, {402, 402, 198, 9}, {493, 402, 198, 9},
                      {492, 492, 108, 4}};
  for (const TCase& c : kCases) {
    Log->MouseMove(0, 600, c.Y);
    EXPECT_EQ(Log->Top, c.Top) << c.Y;
    EXPECT_EQ(Log->Height, c.Height) << c.Y;
    EXPECT_EQ(Log->VisibleLines(), c.Lines) << c.Y;
    EXPECT_EQ(Log->FDownButton->Top, c.Height - 32) << c.Y;
    EXPECT_EQ(Log->FThumb->MaxPos, c.Height - 46) << c.Y;
    // The switches move with the edge pixel for pixel: a top of 492 puts this one at -165, and 402
    // puts it at -255.
    EXPECT_EQ(panel.FLogSwitch->Top, c.Top - 657) << c.Y;
    EXPECT_EQ(panel.FBirdModeSwitch->Top, c.Top - 652) << c.Y;
    EXPECT_EQ(panel.FLogSwitch->Left, 761);
    EXPECT_EQ(panel.FBirdModeSwitch->Left, 743);
  }
  Log->MouseUp(0, 600, 492);
  EXPECT_FALSE(Log->FResizing);
  // A height within the range, so the unchanged top shows that the release ended the drag.
  Log->MouseMove(0, 600, 450);
  EXPECT_EQ(Log->Top, 492);
  // The bottom strip holds no drag.
  Log->MouseDown(0, 600, 595);
  EXPECT_FALSE(Log->FResizing);
  wb_ControlForm = nullptr;
}

TEST_F(NoteForm2Test, TheHeightIsSavedAsALittleEndianI32AndLoadedWithoutMovingTheTop) {
  Log->Height = 166;
  TMemoryStream out;
  Log->SaveToStream(out);
  ASSERT_EQ(out.Size(), 4);
  // 166 is A6 in hex and the low byte comes first. The length is given because the literal holds
  // zero bytes and would otherwise end after the first character.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(out.Memory()), 4), std::string("\xA6\x00\x00\x00", 4));

  Twb_NoteForm2 other;
  // Writing left the position at the end, so without the rewind there would be nothing to read.
  out.SetPosition(0);
  other.LoadFromStream(out);
  // A new log starts at height 108, so 166 can come from the stream alone.
  EXPECT_EQ(other.Height, 166);
  EXPECT_EQ(other.VisibleLines(), (166 - 44) / 16);
  EXPECT_EQ(other.Top, 492);
}

}  // namespace
