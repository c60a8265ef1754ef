// The display's flip on the headless host: a frame equal to the one the window shows
// is not presented again; a changed frame, or any frame once the window lost its
// picture or the display was stopped, is.
#include <gtest/gtest.h>

#include "platform/DXDraw.h"
#include "platform/HostNull.h"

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

TEST_F(DisplayFlip, TheSameFrameIsPresentedAgainOnceTheWindowMayHaveLostIt) {
  display.Surface().Fill(0x0841);
  ASSERT_EQ(Flip(), 1u);
  host.LoseFrame();  // exposed or resized
  EXPECT_EQ(Flip(), 1u);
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
