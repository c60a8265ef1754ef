// The intro as a player meets it, the whole client on the headless host over the demo
// folder: the first frames show the demo's intro picture (an evening sky, the lake, the
// gold title and the white line under it where the picture puts them), and a key leads
// on to the login window.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/util/BackBuffer.h"
#include "fixtures/DemoIntro.h"
#include "platform/Surface.h"
#include "shell/DemoServerClient.h"

namespace {

struct IntroRoad : TDemoServerClient {
  // The pixels of the box within a few steps of the colour in each channel (the JPEG
  // moves them a little).
  static int Near(const TDirectDrawSurface& s, const fixtures::TIntroBox& b, uint16_t colour) {
    const auto close = [](uint16_t a, uint16_t c) {
      return std::abs((a >> 11) - (c >> 11)) <= 3 && std::abs(((a >> 5) & 63) - ((c >> 5) & 63)) <= 6 &&
             std::abs((a & 31) - (c & 31)) <= 3;
    };
    int n = 0;
    for (int y = b.Y; y < b.Y + b.H; ++y)
      for (int x = b.X; x < b.X + b.W; ++x) n += close(s.Pixel(x, y), colour);
    return n;
  }
};

TEST_F(IntroRoad, TheIntroShowsTheLandscapeAndTheTitleUntilAKey) {
  Frames(2);
  ASSERT_EQ(Ctrl().FStage, 0);
  const TDirectDrawSurface& frame = *GameBackBuffer();
  using namespace fixtures;
  // The sky along the top, the lake along the bottom edge's left, away from the texts.
  EXPECT_GT(Near(frame, {0, 0, 800, 20}, kIntroSkyTop), 800 * 20 * 9 / 10);
  EXPECT_GT(Near(frame, {0, 440, 120, 20}, kIntroLake), 120 * 20 / 2);
  // The title in gold and the hint in white, each in its box and nowhere in the sky
  // between them.
  EXPECT_GT(Near(frame, kIntroTitle, kIntroTitleColour), 100);
  EXPECT_GT(Near(frame, kIntroHint, kIntroHintColour), 100);
  EXPECT_EQ(Near(frame, {0, 200, 800, 40}, kIntroTitleColour), 0);
  Key(VK_SPACE);
  Frames(2);
  EXPECT_EQ(Ctrl().FStage, 1);
}

}  // namespace
