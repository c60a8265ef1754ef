// The display's flip on the headless host: a frame equal to the one the window shows
// is not presented again; a changed frame is, with the rectangle around what changed
// (the headless host copies only that part, as a window's texture does), and any
// frame whole once the window lost its picture or the display was stopped. Scattered
// changes go as the parts of the frame they touch, and the window built from those
// parts alone shows every frame as it was drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <random>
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

// Changes far apart are presented as parts of their own rather than the box around
// them: bands of 8 rows, steps of 32 columns, each part narrowed to what changed in it.
TEST_F(DisplayFlip, ScatteredChangesArePresentedAsTheirParts) {
  TDirectDrawSurface& frame = display.Surface();
  frame.Fill(0x1234);
  ASSERT_EQ(Flip(), 1u);
  struct TCase {
    const char* what;
    std::vector<TRect> painted;
    std::vector<TRect> parts;
  };
  const std::vector<TCase> cases = {
      {"two apart", {Bounds(10, 17, 5, 5), Bounds(700, 500, 30, 2)}, {Bounds(10, 17, 5, 5), Bounds(700, 500, 30, 2)}},
      // The parts of a band keep to whole steps between the band's first and last
      // changed columns.
      {"three flakes on one row",
       {Bounds(5, 300, 1, 1), Bounds(400, 300, 1, 1), Bounds(790, 300, 1, 1)},
       {Rect(5, 300, 32, 301), Rect(384, 300, 416, 301), Rect(768, 300, 791, 301)}},
      {"two flakes of one band in one step: one part", {Bounds(66, 401, 1, 1), Bounds(90, 406, 1, 1)},
       {Rect(66, 401, 91, 407)}},
      {"neighbouring steps join", {Bounds(60, 9, 10, 1)}, {Bounds(60, 9, 10, 1)}},
      {"a figure over three bands", {Bounds(100, 14, 20, 12)},
       {Rect(100, 14, 120, 16), Rect(100, 16, 120, 24), Rect(100, 24, 120, 26)}},
  };
  uint16_t colour = 0x2000;
  for (const TCase& c : cases) {
    for (const TRect& r : c.painted) frame.FillRect(r, ++colour);
    EXPECT_EQ(Flip(), 1u) << c.what;
    EXPECT_EQ(host.PresentedParts(), c.parts) << c.what;
    const std::vector<uint16_t> back(frame.Bits(), frame.Bits() + 800 * 600);
    EXPECT_TRUE(host.FrontBuffer() == back) << c.what << ": the window does not show the frame";
  }
}

// A scene drawn whole every frame, as the client draws it: a patterned ground, snow
// falling and drifting, two figures walking, a window opening and closing. The window
// the parts alone are copied into shows each of the frames exactly, and on the frames
// where only snow and figures move the parts are a small share of the box around them.
TEST_F(DisplayFlip, TheWindowBuiltFromThePartsShowsEveryFrame) {
  struct TFlake {
    int x, y, drift;
  };
  std::mt19937 random(289);
  std::vector<TFlake> flakes(200);
  for (TFlake& f : flakes)
    f = {static_cast<int>(random() % 800), static_cast<int>(random() % 600), static_cast<int>(random() % 3) - 1};
  std::vector<uint16_t> ground(800 * 600);
  for (int y = 0; y < 600; ++y)
    for (int x = 0; x < 800; ++x) ground[y * 800 + x] = ((x / 16 + y / 16) & 1) ? 0x3186 : 0x2104;
  TDirectDrawSurface& frame = display.Surface();
  int snowFrames = 0;
  for (int tick = 0; tick < 240; ++tick) {
    std::copy(ground.begin(), ground.end(), frame.Bits());
    frame.FillRect(Bounds(100 + tick, 300, 24, 48), 0xF800);        // walks right
    frame.FillRect(Bounds(600, 500 - tick / 2, 20, 40), 0x07E0);    // walks up, every other frame
    const bool windowOpen = tick >= 80 && tick < 160;
    if (windowOpen) frame.FillRect(Bounds(250, 150, 300, 200), 0x8410);
    for (TFlake& f : flakes) {
      frame.FillRect(Bounds(f.x, f.y, 2, 2), 0xFFFF);
      f.y = (f.y + 2) % 598;
      f.x = (f.x + f.drift + 798) % 798;
    }
    ASSERT_EQ(Flip(), 1u) << "frame " << tick;
    const std::vector<uint16_t> back(frame.Bits(), frame.Bits() + 800 * 600);
    ASSERT_TRUE(host.FrontBuffer() == back) << "frame " << tick << ": the window does not show the frame";
    const TRect box = host.PresentedRect();
    int64_t area = 0;
    const std::vector<TRect>& parts = host.PresentedParts();
    for (size_t i = 0; i < parts.size(); ++i) {
      EXPECT_EQ(IntersectRect(parts[i], box), parts[i]) << "frame " << tick << ": a part outside the box";
      for (size_t j = 0; j < i; ++j)
        EXPECT_TRUE(IntersectRect(parts[i], parts[j]).IsEmpty()) << "frame " << tick << ": parts overlap";
      area += static_cast<int64_t>(parts[i].Width()) * parts[i].Height();
    }
    const bool windowChanges = tick == 0 || tick == 80 || tick == 160;
    if (windowChanges) continue;
    ++snowFrames;
    EXPECT_LT(area * 2, static_cast<int64_t>(box.Width()) * box.Height()) << "frame " << tick;
  }
  EXPECT_EQ(snowFrames, 237);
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
