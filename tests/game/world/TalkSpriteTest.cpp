// The battle talk window's NPC without a portrait: the game draws its standing sprite
// on the back buffer, inside the face square only.
#include <gtest/gtest.h>

#include "engine/util/BackBuffer.h"
#include "platform/Surface.h"
#include "shell/stage/GameInputSeams.h"
#include "world/FigureWorld.h"

using namespace figureworld;

class TalkSprite : public TFigureWorld {};

TEST_F(TalkSprite, StandsInsideTheFaceSquareOnly) {
  WriteArchive("role/npc11.mrg", {{"role\\10001s.cp", Entry(Solid(6, 6, 0, 0), 1, Palette({0x1234}))}});
  Make();
  TDirectDrawSurface back(800, 600);
  SetGameBackBuffer(&back);
  wb_MainRole = role.get();
  const auto drawn = [&back](const TRect& inside, int& outside) {
    int n = 0;
    outside = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x)
        if (back.Pixel(x, y) == 0x1234) (inside.Contains(x, y) ? n : outside)++;
    return n;
  };
  // The window at (100, 100): the sprite's anchor (210, 258), the square (148, 156)-(272, 280).
  const TRect square{148, 156, 272, 280};
  ClientUiInput().DrawNpcSprite(210, 258, 10001, square);
  int outside = 0;
  EXPECT_EQ(drawn(square, outside), 36);
  EXPECT_EQ(outside, 0);
  // A square that leaves the sprite out keeps the screen clean.
  back.Fill(0);
  ClientUiInput().DrawNpcSprite(210, 258, 10001, TRect{0, 0, 50, 50});
  EXPECT_EQ(drawn(square, outside), 0);
  EXPECT_EQ(outside, 0);
  wb_MainRole = nullptr;
  SetGameBackBuffer(nullptr);
}
