// The important-message bar on the manual clock: the lead-in blanks a message waits
// behind, the column steps of 250 ms (500 ms and two bytes for a double-byte
// character, never half of one on the strip), where the line is drawn for each
// layout of the control panel, and the last announcement scrolling again.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "hud/ImportantMes.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm2.h"
#include "ui/UiDriver.h"

namespace {

struct ImportantMes : TUiDriverTest {
  std::unique_ptr<Twix_ImportantMes> Bar;
  void SetUp() override {
    TUiDriverTest::SetUp();
    Bar = std::make_unique<Twix_ImportantMes>(0);
  }
  void TearDown() override {
    Bar.reset();
    TUiDriverTest::TearDown();
  }
  // The bar's own clock step: time passes, then one frame of the ticker.
  void Tick(uint32_t ms) {
    wb_NowTime += ms;
    Bar->DrawTicker();
  }
  // Frames of 10 ms until the first message leaves; the steps taken on the way.
  int StepsToLeave(size_t queued) {
    int steps = 0;
    int32_t last = Bar->FScroll;
    for (int i = 0; i < 100'000 && Bar->FQueue.size() == queued; ++i) {
      Tick(10);
      if (Bar->FScroll != last) ++steps;
      last = Bar->FScroll;
    }
    return steps;
  }
  static std::string Wide(int chars) {
    std::string s;
    for (int i = 0; i < chars; ++i) s += "江";
    return s;
  }
};

TEST_F(ImportantMes, TheStripIs29ColumnsAtTheBottomRight) {
  EXPECT_EQ(Bar->Left, 549);
  EXPECT_EQ(Bar->Top, 570);
  EXPECT_EQ(Bar->Width, 270);
  EXPECT_EQ(Bar->FColumns, 29);
}

TEST_F(ImportantMes, AMessageOnAnEmptyStripStartsAtTheRightEdgeAndLeavesAfterItsLengthAndLeadIn) {
  Bar->Add(std::string(40, 'a'), 0);
  ASSERT_EQ(Bar->FQueue.size(), 1u);
  EXPECT_EQ(Bar->FQueue[0].LeadIn, 29);
  ASSERT_EQ(Bar->Pieces().size(), 1u);
  EXPECT_EQ(Bar->Pieces()[0].X, 29 * 8);
  EXPECT_EQ(Bar->Pieces()[0].Text, "");
  uint32_t start = wb_NowTime;
  // Each step waits past 250 ms: 260 ms in frames of 10.
  EXPECT_EQ(StepsToLeave(1), 29 + 40) << "the last step takes it off";
  EXPECT_EQ(wb_NowTime - start, 69u * 260u);
}

TEST_F(ImportantMes, TheLeadInKeepsSixBlankColumnsAndNeverStartsLeftOfTheEdge) {
  struct Case {
    int32_t scrolled;  // of the first message, 40 bytes after 29 blanks
    int32_t lead;
  };
  // Remaining = 69 - scrolled: at least 29 gives 6, fewer gives 29 - remaining,
  // raised to 6.
  for (const Case c : {Case{0, 6}, Case{40, 6}, Case{45, 6}, Case{50, 10}, Case{63, 23}}) {
    SCOPED_TRACE(c.scrolled);
    Bar->FQueue.clear();
    Bar->Add(std::string(40, 'a'), 0);
    Bar->FScroll = c.scrolled;
    Bar->Add("second", 1);
    EXPECT_EQ(Bar->FQueue[1].LeadIn, c.lead);
  }
}

TEST_F(ImportantMes, TheSecondMessageFollowsOnTheStripBehindItsLeadIn) {
  Bar->Add("abcdefgh", 0);
  Bar->FScroll = 29 + 4;  // "efgh" left on the strip
  Bar->Add("zz", 2);
  ASSERT_EQ(Bar->FQueue[1].LeadIn, 29 - 4) << "queued at the right edge";
  auto pieces = Bar->Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].Text, "efgh");
  EXPECT_EQ(pieces[0].X, 0);
  EXPECT_EQ(pieces[1].Text, "");
  EXPECT_EQ(pieces[1].X, 29 * 8);
  // Two steps on, its first two columns show.
  Bar->FScroll += 2;
  pieces = Bar->Pieces();
  ASSERT_EQ(pieces.size(), 2u);
  EXPECT_EQ(pieces[0].Text, "gh");
  EXPECT_EQ(pieces[1].Text, "zz");
  EXPECT_EQ(pieces[1].X, 2 * 8 + 25 * 8);
  EXPECT_EQ(pieces[1].Colour, 2);
}

TEST_F(ImportantMes, DoubleByteCharactersStepTwoBytesEvery500MsAndAreNeverCut) {
  Bar->Add(Wide(20), 0);
  Bar->FScroll = 29;  // the lead-in is through: the first character is next
  Bar->FStepTime = wb_NowTime;
  Tick(260);
  EXPECT_EQ(Bar->FScroll, 29) << "a wide character waits 500 ms";
  Tick(250);
  EXPECT_EQ(Bar->FScroll, 31);
  std::vector<int32_t> seen;
  for (int i = 0; i < 300; ++i) {
    Tick(10);
    for (const Twix_ImportantMes::TPiece& p : Bar->Pieces()) {
      EXPECT_EQ(p.Text.size() % 2, 0u) << "half a character at an edge";
      EXPECT_LE(p.X + static_cast<int32_t>(p.Text.size()) * 8, 29 * 8);
    }
    seen.push_back(Bar->FScroll);
  }
  for (size_t i = 1; i < seen.size(); ++i) EXPECT_TRUE(seen[i] == seen[i - 1] || seen[i] == seen[i - 1] + 2);
  // Entering from the right, an odd number of free columns leaves the last one empty.
  Bar->FQueue.clear();
  Bar->Add(Wide(20), 0);
  Bar->FScroll = 8;  // 21 blanks still, 8 columns free
  EXPECT_EQ(Twix_ImportantMes::CutToWidth(Wide(20), 7), Wide(3));
  EXPECT_EQ(Bar->Pieces()[0].Text, Wide(4));
  EXPECT_EQ(Bar->Pieces()[0].X, 21 * 8);
  Bar->FScroll = 9;  // 9 free: four characters and an empty column
  EXPECT_EQ(Bar->Pieces()[0].Text, Wide(4));
  EXPECT_EQ(Bar->Pieces()[0].X, 20 * 8);
  Bar->FScroll = 7;  // 7 free
  EXPECT_EQ(Bar->Pieces()[0].Text, Wide(3));
}

TEST_F(ImportantMes, TheLineFollowsTheControlPanelsLayoutAndHidesUnderTheWorldMap) {
  Twb_ControlForm panel;
  Twb_NoteForm2 second;
  second.Top = 450;
  wb_ControlForm = &panel;
  wb_NoteForm2 = &second;
  Bar->Add("abc", 0);
  Bar->FScroll = 29;
  struct Case {
    uint8_t step;
    uint8_t mapOpen;
    int y;  // -1: not drawn
  };
  for (const Case c : {Case{0, 0, 450 - 22}, Case{1, 0, 578}, Case{2, 0, -1}, Case{1, 1, -1}}) {
    SCOPED_TRACE(c.step);
    panel.FLogStep = c.step;
    H->MapOpen = c.mapOpen;
    Paint.Clear();
    Bar->FStepTime = wb_NowTime;
    Bar->DrawTicker();
    const auto texts = [&] {
      std::vector<TRecordingPaint::TText> out;
      for (const auto& t : Paint.Texts)
        if (t.Text == "abc") out.push_back(t);
      return out;
    }();
    if (c.y < 0) {
      EXPECT_TRUE(texts.empty());
      continue;
    }
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].Y, c.y);
    EXPECT_EQ(texts[0].X, 549 + 10);
    EXPECT_EQ(texts[0].Color, 65535);
    EXPECT_EQ(texts[0].Back, 43008);
  }
  H->MapOpen = 0;
  wb_NoteForm2 = nullptr;
  wb_ControlForm = nullptr;
}

TEST_F(ImportantMes, AnEmptyQueueScrollsTheLastAnnouncementAgain) {
  Tick(300);
  EXPECT_TRUE(Bar->FQueue.empty()) << "nothing announced yet";
  Bar->Announce("news");
  Bar->FScroll = 29 + 3;
  Bar->FStepTime = wb_NowTime;
  Tick(260);
  EXPECT_TRUE(Bar->FQueue.empty());
  Tick(10);
  ASSERT_EQ(Bar->FQueue.size(), 1u);
  EXPECT_EQ(Bar->FQueue[0].Text, "news");
  EXPECT_EQ(Bar->FQueue[0].LeadIn, 29);
  EXPECT_EQ(Bar->FScroll, 0);
}

}  // namespace
