// The ship family's time bar: how far it fills on the frame clock, when it is
// finished, and what each kind draws.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/util/FrameClock.h"
#include "features/ships/Ozm_TimeBar.h"
#include "ui/WidgetPaint.h"

namespace {

// Numbers pictures by key and keeps every picture draw.
struct TPictureSpy final : IWidgetPaint {
  struct TDraw {
    int PicNo, X, Y;
    TRect Src;  // all zero for a whole picture
    bool Whole;
  };
  // A key's place here plus 100 is its picture number, so tbr001 is 100, tbr002 is 101 and seaf45
  // is 102. The tests compare against these numbers, so a new key belongs at the end.
  std::vector<std::string> Keys = {"tbr001", "tbr002", "seaf45"};
  std::vector<TDraw> Draws;
  int PictureNo(const std::string& Key) override {
    for (size_t i = 0; i < Keys.size(); ++i)
      if (Keys[i] == Key) return static_cast<int>(i) + 100;
    return -1;
  }
  void DrawPictureRect(int PicNo, int X, int Y, const TRect& Src, bool) override {
    Draws.push_back({PicNo, X, Y, Src, false});
  }
  void DrawPicture(int PicNo, int X, int Y, bool) override { Draws.push_back({PicNo, X, Y, {}, true}); }
  bool IsOpaqueAt(int, int, int) override { return false; }
  int DrawText(int, int, int Y, uint8_t, std::string_view, int LineHeight, int, uint16_t, uint16_t,
               uint8_t) override {
    return Y + LineHeight;
  }
  int TextWidth(int, std::string_view, uint8_t) override { return 0; }
  void DrawItemIcon(int, int, uint16_t) override {}
  void CopyItemIconToShared(uint16_t) override {}
  void CopyPictureIconToShared(int) override {}
  void FillRect(const TRect&, uint16_t) override {}
  void DrawItemPicture(int, int, uint16_t) override {}
  uint16_t PixelAt(int, int, int) override { return 0; }
};

class TimeBarTest : public ::testing::Test {
 protected:
  // The bar draws through the global painter. The destructor withdraws it while Paint still
  // exists, since members are destroyed only after the destructor's body.
  TimeBarTest() { SetWidgetPaint(&Paint); }
  ~TimeBarTest() override {
    SetWidgetPaint(nullptr);
    // The frame clock is global too, so it goes back to 0 and no later test inherits this one's
    // time.
    wb_NowTime = 0;
  }
  TPictureSpy Paint;
};

// The fill is the elapsed share of the width, rounded down: 120,000 ms over 48 pixels is 2,500 ms
// a pixel, so 59,999 ms give 23 and 60,000 give 24. Past the end it stays at 48.
TEST_F(TimeBarTest, A120SecondBarOf48PixelsFillsHalfAtOneMinuteAndFinishesAtTwo) {
  struct TCase {
    uint32_t Start;
    uint32_t Elapsed;
    int32_t Filled;
    bool Finished;
  };
  // The frame clock may wrap while the bar runs.
  const TCase cases[] = {
      {1000, 0, 0, false},         {1000, 2499, 0, false},         {1000, 2500, 1, false},
      {1000, 59999, 23, false},    {1000, 60000, 24, false},       {1000, 119999, 47, false},
      {1000, 120000, 48, true},    {1000, 900000, 48, true},       {4294967000u, 60000, 24, false},
  };
  for (const TCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.Start << "+" << c.Elapsed);
    // Setup is given no start time and takes it from the frame clock, so the clock must be set
    // first. In the last case the clock wraps round to 59704, yet the unsigned difference is still
    // 60000.
    wb_NowTime = c.Start;
    TOzm_TimeBar bar;
    bar.Setup(TOzm_TimeBar::kPictureBar, {10, 20, 58, 30}, 120, 0xF800, 0x001F, {200, 300, 270, 320});
    wb_NowTime = c.Start + c.Elapsed;
    bar.Advance();
    EXPECT_EQ(bar.FFilled.Right - bar.FFilled.Left, c.Filled);
    EXPECT_EQ(bar.FFilled.Left, 10);
    EXPECT_EQ(bar.FFinished, c.Finished);
    // Once more in the same frame: nothing changes.
    const TRect filled = bar.FFilled;
    bar.Advance();
    EXPECT_EQ(bar.FFilled.Right, filled.Right);
    EXPECT_EQ(bar.FFinished, c.Finished);
  }
}

TEST_F(TimeBarTest, ThePictureBarDrawsItsFrameThenTheFilledPartInsideIt) {
  wb_NowTime = 5000;
  TOzm_TimeBar bar;
  bar.Setup(TOzm_TimeBar::kPictureBar, {0, 0, 48, 8}, 120, 0, 0, {200, 300, 270, 320});
  // 60,000 of 120,000 ms have passed, so the source is cut at 24 of 48 pixels. Draw brings the
  // fill up to date itself, without a call of Advance before it.
  wb_NowTime = 65000;
  bar.Draw();
  ASSERT_EQ(Paint.Draws.size(), 2u);
  EXPECT_EQ(Paint.Draws[0].PicNo, 101);  // tbr002
  EXPECT_TRUE(Paint.Draws[0].Whole);
  EXPECT_EQ(Paint.Draws[0].X, 200);
  EXPECT_EQ(Paint.Draws[0].Y, 300);
  EXPECT_EQ(Paint.Draws[1].PicNo, 100);  // tbr001
  EXPECT_FALSE(Paint.Draws[1].Whole);
  // The fill sits 6 pixels right of and 3 below the frame's corner at (200, 300).
  EXPECT_EQ(Paint.Draws[1].X, 206);
  EXPECT_EQ(Paint.Draws[1].Y, 303);
  EXPECT_EQ(Paint.Draws[1].Src.Left, 0);
  EXPECT_EQ(Paint.Draws[1].Src.Right, 24);
  EXPECT_EQ(Paint.Draws[1].Src.Bottom, 8);
}

TEST_F(TimeBarTest, TheReloadBarDrawsOnlyItsFillBelowTheFrameTop) {
  wb_NowTime = 0;
  TOzm_TimeBar bar;
  bar.Setup(TOzm_TimeBar::kReloadBar, {0, 0, 50, 6}, 5, 0, 0, {100, 40, 150, 46});
  // Five seconds over 50 pixels is 100 ms a pixel, so 2,000 ms show 20.
  wb_NowTime = 2000;
  bar.Draw();
  ASSERT_EQ(Paint.Draws.size(), 1u);
  EXPECT_EQ(Paint.Draws[0].PicNo, 102);  // seaf45
  EXPECT_EQ(Paint.Draws[0].X, 100);
  EXPECT_EQ(Paint.Draws[0].Y, 40 + 442);
  EXPECT_EQ(Paint.Draws[0].Src.Right, 20);
  EXPECT_FALSE(bar.FFinished);
  wb_NowTime = 5000;
  bar.Draw();
  EXPECT_TRUE(bar.FFinished);
}

}  // namespace
