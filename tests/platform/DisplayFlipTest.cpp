// The display's flip on the headless host: a frame equal to the one the window shows
// is not presented again; a changed frame is, with the rectangle around what changed
// (the headless host copies only that part, as a window's texture does), and any
// frame whole once the window lost its picture or the display was stopped.
#include <gtest/gtest.h>

#include <ostream>
#include <vector>

#include "platform/DXDraw.h"
#include "platform/HostNull.h"

void PrintTo(const TRect& r, std::ostream* os) {
  *os << "(" << r.Left << ", " << r.Top << ") - (" << r.Right << ", " << r.Bottom << ")";
}

namespace {

struct DisplayFlip : ::testing::Test {
  THostNull host;
  TDXDraw display;
  void SetUp() override {
    SetHost(&host);
    ASSERT_TRUE(display.Initialize());
  }
  void TearDown() override {
    display.Finalize();
    SetHost(nullptr);
  }
  // Flips and tells how many presents it made.
  uint64_t Flip() {
    const uint64_t before = host.PresentCount();
    display.Flip();
    return host.PresentCount() - before;
  }
};

TEST_F(DisplayFlip, AnUnchangedFrameIsPresentedOnceAndAChangedOneAgain) {
  display.Surface().Fill(0x1234);
  EXPECT_EQ(Flip(), 1u);
  EXPECT_EQ(Flip(), 0u);
  // Drawn again with the same pixels, as every tick draws the whole frame.
  display.Surface().Fill(0x1234);
  EXPECT_EQ(Flip(), 0u);
  // One pixel in the last row changes: presented, and the window shows it.
  display.Surface().SetPixel(799, 599, 0x4321);
  EXPECT_EQ(Flip(), 1u);
  EXPECT_EQ(host.FrontBuffer()[599 * 800 + 799], 0x4321);
  EXPECT_EQ(Flip(), 0u);
  // And back: the first pixel of the frame.
  display.Surface().SetPixel(0, 0, 0x0001);
  EXPECT_EQ(Flip(), 1u);
  EXPECT_EQ(host.FrontBuffer()[0], 0x0001);
}

// Each change on the frame the step before left: the rectangle presented, and the
// window then shows exactly the back buffer.
TEST_F(DisplayFlip, AChangedAreaIsPresentedWithItsRectangle) {
  TDirectDrawSurface& frame = display.Surface();
  frame.Fill(0x1234);
  ASSERT_EQ(Flip(), 1u);
  EXPECT_EQ(host.PresentedRect(), Bounds(0, 0, 800, 600));
  struct TStep {
    const char* what;
    std::vector<TRect> painted;  // filled with a colour of their own
    TRect presented;
  };
  const std::vector<TStep> steps = {
      {"first pixel", {Bounds(0, 0, 1, 1)}, Bounds(0, 0, 1, 1)},
      {"last pixel", {Bounds(799, 599, 1, 1)}, Bounds(799, 599, 1, 1)},
      {"a figure mid-row, across a 32-pixel step", {Bounds(301, 200, 40, 64)}, Bounds(301, 200, 40, 64)},
      {"two apart: the box around both", {Bounds(10, 20, 5, 5), Bounds(700, 500, 30, 2)}, Rect(10, 20, 730, 502)},
      {"a row's last 31 pixels", {Bounds(769, 300, 31, 1)}, Bounds(769, 300, 31, 1)},
      {"a whole row", {Bounds(0, 42, 800, 1)}, Bounds(0, 42, 800, 1)},
  };
  uint16_t colour = 0x0100;
  for (const TStep& step : steps) {
    for (const TRect& r : step.painted) {
      ++colour;
      frame.FillRect(r, colour);
    }
    EXPECT_EQ(Flip(), 1u) << step.what;
    EXPECT_EQ(host.PresentedRect(), step.presented) << step.what;
    const std::vector<uint16_t> back(frame.Bits(), frame.Bits() + 800 * 600);
    EXPECT_TRUE(host.FrontBuffer() == back) << step.what << ": the window does not show the frame";
    EXPECT_EQ(Flip(), 0u) << step.what;
  }
  // A pixel set to the colour it has: nothing to present. The first pixel back to the
  // background it had two frames ago: presented, as it differs from the last one shown.
  frame.SetPixel(400, 300, 0x1234);
  EXPECT_EQ(Flip(), 0u);
  frame.SetPixel(0, 0, 0x1234);
  EXPECT_EQ(Flip(), 1u);
  EXPECT_EQ(host.PresentedRect(), Bounds(0, 0, 1, 1));
  EXPECT_EQ(host.FrontBuffer()[0], 0x1234);
}

TEST_F(DisplayFlip, TheSameFrameIsPresentedAgainOnceTheWindowMayHaveLostIt) {
  display.Surface().Fill(0x0841);
  ASSERT_EQ(Flip(), 1u);
  host.LoseFrame();  // exposed or resized
  EXPECT_EQ(Flip(), 1u);
  EXPECT_EQ(host.PresentedRect(), Bounds(0, 0, 800, 600));
  EXPECT_EQ(Flip(), 0u);
  host.SetMinimized(true);
  EXPECT_EQ(Flip(), 0u);  // nothing can be drawn
  host.SetMinimized(false);
  EXPECT_EQ(Flip(), 1u);
  // A display stopped and started again presents its first frame, whatever it holds.
  display.Finalize();
  ASSERT_TRUE(display.Initialize());
  display.Surface().Fill(0x0841);
  EXPECT_EQ(Flip(), 1u);
  EXPECT_EQ(Flip(), 0u);
}

}  // namespace
