// The townspeople stand on their ground points as a player meets them in the running
// client against the local game server in this process, driven by pointer events: on
// the demo tile map the waiter by the crossroads, drawn at three-quarter size; in the
// sea headquarters' hall (an element scene, reached by walking out of the village
// scene) its guard, drawn at full size; a click on the guard's figure, where the frame
// shows it, opens his menu. Each figure is found in the presented frame by its robe's
// colour, its feet as the dark legs' last row under the robe.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "DemoServerClient.h"
#include "ErrorLogCapture.h"
#include "fixtures/DemoSeaHall.h"
#include "items/Ozm_Form.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"

namespace {

// A patch of the frame: columns Left..Right, rows Top..Bottom, its pixel count and the
// middle of its pixels (X, Y).
struct TRobeBox {
  int Left = 800, Right = -1, Top = 600, Bottom = -1;
  int Pixels = 0, X = -1, Y = -1;
};

struct FiguresStandRoad : TDemoServerClient {
  TErrorLogCapture logs;

  // The waiter's blue robe (the hall's guard wears it too) under any of the scenes'
  // lights: a clear blue with little red; and the dark of the legs under it.
  static bool Robe(uint16_t c) {
    const int r = c >> 11, g = (c >> 5) & 63, b = c & 31;
    return r <= 12 && b >= 13 && 2 * b >= g + 12;
  }
  static bool Legs(uint16_t c) {
    const int r = c >> 11, g = (c >> 5) & 63, b = c & 31;
    return r <= 7 && g <= 12 && b <= 6;
  }
  uint16_t At(int x, int y) const {
    return host.FrontBuffer()[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)];
  }
  // The robe of the figure whose ground point is on the screen at (X, Y): the robe
  // pixels in the window a standing person's figure may cover round that point, or a
  // figure laid for the other size (full size lifts one 57 pixels more).
  TRobeBox RobeAround(int X, int Y) const {
    TRobeBox box;
    long sx = 0, sy = 0;
    for (int y = std::max(0, Y - 140); y <= std::min(599, Y + 20); ++y)
      for (int x = std::max(0, X - 20); x <= std::min(799, X + 20); ++x) {
        if (!Robe(At(x, y))) continue;
        ++box.Pixels, sx += x, sy += y;
        box.Left = std::min(box.Left, x), box.Right = std::max(box.Right, x);
        box.Top = std::min(box.Top, y), box.Bottom = std::max(box.Bottom, y);
      }
    if (box.Pixels > 0) box.X = static_cast<int>(sx / box.Pixels), box.Y = static_cast<int>(sy / box.Pixels);
    return box;
  }
  // The last row of the legs under the robe: dark pixels in the robe's columns, each
  // row within two of the one above, starting at the hem.
  int FeetRow(const TRobeBox& Robe) const {
    int last = Robe.Bottom;
    for (int y = Robe.Bottom + 1; y <= std::min(599, Robe.Bottom + 20) && y - last <= 2; ++y)
      for (int x = Robe.Left - 2; x <= Robe.Right + 2; ++x)
        if (x >= 0 && x < 800 && Legs(At(x, y))) {
          last = y;
          break;
        }
    return last;
  }
};

TEST_F(FiguresStandRoad, TheWaiterStandsOnHisPointOfTheTileMap) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1"));
  const Twb_NPC* waiter = NpcNamed("店小二");
  ASSERT_NE(waiter, nullptr);
  MoveTo(780, 60);
  Frames(3);
  const int x = waiter->FX - wb_MapCtrl->FViewX, y = waiter->FY - wb_MapCtrl->FViewY;
  const TRobeBox robe = RobeAround(x, y);
  ASSERT_GE(robe.Pixels, 40) << "the waiter's robe shows round (" << x << ", " << y << ")";
  // The probe: his feet on the row of his point. (Tried by hand: with the tile map's
  // figure laid as before, for a draw 17 pixels higher, this check failed: feet on row
  // y - 18.)
  EXPECT_NEAR(FeetRow(robe), y, 3) << "the waiter's feet on his point's row " << y;
  EXPECT_NEAR(robe.X, x, 3) << "and over it";
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(FiguresStandRoad, TheHallGuardStandsOnHisPointAndAClickOnHimOpensHisMenu) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("seabeast", "seabeast1"));
  ASSERT_NO_FATAL_FAILURE(EnterSeaHall());
  ClickMap(1000 - wb_MapCtrl->FViewX, 720 - wb_MapCtrl->FViewY);
  ASSERT_TRUE(Until([] { return wb_ManManager->FOwnMan->GetX() == 1000; }, 600));
  const Twb_NPC* guard = NpcNamed("总坛护卫");
  ASSERT_NE(guard, nullptr);
  MoveTo(780, 60);
  Frames(3);
  const int x = guard->FX - wb_MapCtrl->FViewX, y = guard->FY - wb_MapCtrl->FViewY;
  const TRobeBox robe = RobeAround(x, y);
  ASSERT_GE(robe.Pixels, 60) << "the guard's robe shows round (" << x << ", " << y << ")";
  // The probe: the element scene draws him at full size, his feet on his foot line.
  // (Tried by hand: with the tile map's figure, which the full-size draw lifts off the
  // point, this check failed: feet on row y - 58.)
  EXPECT_NEAR(FeetRow(robe), y, 3) << "the guard's feet on his point's row " << y;
  EXPECT_NEAR(robe.X, x, 3) << "and over it";
  // A click on the middle of his robe, where the player sees him, opens his menu.
  Click(robe.X, robe.Y);
  ASSERT_TRUE(Until([] { return wb_OzmForm && wb_OzmForm->Visible && wb_OzmForm->FShown; }, 50))
      << "the click on (" << robe.X << ", " << robe.Y << ") reaches the guard";
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
