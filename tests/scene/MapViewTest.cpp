// The map view's origin: placed centred on a point as far as the map allows, then
// moved each tick after the own character by the margins of its walking direction,
// the edge push and the arrow keys, or held centred on it with view scrolling off.
#include <gtest/gtest.h>

#include <array>

#include "scene/MapCtrl.h"
#include "support/ModuleSession.h"
#include "support/SettingsAnswers.h"
#include "ui/MenuHandler.h"
#include "world/RoleSettings.h"
#include "WorldFixture.h"

namespace {

struct TFollowCase;

class MapViewTest : public WorldFixture {
 protected:
  void SetUp() override {
    WorldFixture::SetUp();
    wb_MenuHandler = &FMenu;
    FMenu.MouseX = 400;
    FMenu.MouseY = 300;
    FOwn = AddOwn(1);
  }
  void TearDown() override {
    wb_MenuHandler = nullptr;
    WorldFixture::TearDown();
  }
  // The own character walking in a direction, or standing (-1).
  void Walk(int32_t dir) {
    FOwn->FAction = dir < 0 ? 0 : 1;
    FOwn->FDir = static_cast<uint8_t>(dir < 0 ? 0 : dir);
  }

  // The screen position along the axis (across or down) after one tick of the case.
  int32_t FollowOnce(const TFollowCase& c, bool across);

  Twb_MenuHandler FMenu;
  uint8_t FScrolling = 1;
  // The settings' view-scroll switch.
  TModuleSession FWorld;
  TOptionAnswer FOptions{FWorld.Modules, [this](int i) -> uint8_t { return i == kOptionViewScroll ? FScrolling : 0; }};
  Twb_Man* FOwn = nullptr;
};

TEST_F(MapViewTest, CentreViewPlacesEachAxisInsideTheMapOrCentresASmallMap) {
  const struct {
    int32_t Size, Centre, Origin, Min, Max;
  } widths[] = {
      {640, 5000, -80, -80, -80},  // shown with its left edge at screen x 80
      {641, 0, -79, -79, -79},     // the border rounds toward zero
      {800, 400, 0, 0, 0},        {800, 3000, 0, 0, 0},
      {2000, 100, 0, 0, 1200},    // near the left edge
      {2000, 1000, 600, 0, 1200}, {2000, 1600, 1200, 0, 1200},
      {2000, 1601, 1200, 0, 1200},  // past the right edge
  };
  for (const auto& c : widths) {
    FMap->SetMapSize(c.Size, 600);
    FMap->CentreView(c.Centre, 300);
    EXPECT_EQ(FMap->FViewX, c.Origin) << c.Size << " " << c.Centre;
    EXPECT_EQ(FMap->FViewMinX, c.Min) << c.Size << " " << c.Centre;
    EXPECT_EQ(FMap->FViewMaxX, c.Max) << c.Size << " " << c.Centre;
  }
  const struct {
    int32_t Size, Centre, Origin, Min, Max;
  } heights[] = {{480, 0, -60, -60, -60}, {600, 900, 0, 0, 0}, {3000, 200, 0, 0, 2400}, {3000, 1000, 700, 0, 2400},
                 {3000, 2800, 2400, 0, 2400}};
  for (const auto& c : heights) {
    FMap->SetMapSize(800, c.Size);
    FMap->CentreView(400, c.Centre);
    EXPECT_EQ(FMap->FViewY, c.Origin) << c.Size << " " << c.Centre;
    EXPECT_EQ(FMap->FViewMinY, c.Min) << c.Size << " " << c.Centre;
    EXPECT_EQ(FMap->FViewMaxY, c.Max) << c.Size << " " << c.Centre;
  }
}

// One tick of following on one axis: the character at screen position D along it
// (the other axis in the middle of the screen), and where it is on the screen after.
struct TFollowCase {
  const char* Why;
  int32_t D;
  int32_t Dir = -1;  // walking direction, -1 standing
  int32_t MouseX = 400, MouseY = 300;
  int32_t Request = 0;
  uint8_t Scrolling = 1;
  int32_t Expected = 0;
};

int32_t MapViewTest::FollowOnce(const TFollowCase& c, bool across) {
  FScrolling = c.Scrolling;
  Walk(c.Dir);
  FMenu.MouseX = c.MouseX;
  FMenu.MouseY = c.MouseY;
  FMap->FScrollRequest = c.Request;
  FMap->SetMapSize(4000, 4000);
  FMap->CentreView(2000, 2000);
  int32_t& origin = across ? FMap->FViewX : FMap->FViewY;
  origin = 1500;
  // The other axis in the middle of the screen.
  if (across)
    FMap->FollowPoint(1500 + c.D, FMap->FViewY + 300);
  else
    FMap->FollowPoint(FMap->FViewX + 400, 1500 + c.D);
  return 1500 + c.D - origin;
}

TEST_F(MapViewTest, FollowingMovesTheHorizontalOriginByMarginsEdgePushAndArrowKeys) {
  const TFollowCase cases[] = {
      {"standing near the left edge", 20, -1, 400, 300, 0, 1, 40},
      {"walking left (2)", 20, 2, 400, 300, 0, 1, 100},
      {"walking up (0)", 20, 0, 400, 300, 0, 1, 100},
      {"walking down (4)", 20, 4, 400, 300, 0, 1, 100},
      {"walking down-right (5)", 20, 5, 400, 300, 0, 1, 40},
      {"walking right (6)", 20, 6, 400, 300, 0, 1, 40},
      {"standing near the right edge", 780, -1, 400, 300, 0, 1, 760},
      {"walking up-left (1)", 780, 1, 400, 300, 0, 1, 760},
      {"walking left (3)", 780, 3, 400, 300, 0, 1, 760},
      {"walking up (0) at the right", 780, 0, 400, 300, 0, 1, 700},
      {"walking right (6) at the right", 780, 6, 400, 300, 0, 1, 700},
      {"walking down (4) at the right", 780, 4, 400, 300, 0, 1, 700},
      {"inside the margins", 300, 2, 400, 300, 0, 1, 300},
      {"on the margin itself", 40, -1, 400, 300, 0, 1, 40},
      {"mouse at the left edge", 600, -1, 5, 300, 0, 1, 632},
      {"mouse at the left edge, character far right", 720, -1, 0, 300, 0, 1, 720},
      {"mouse at the right edge", 600, -1, 795, 300, 0, 1, 568},
      {"mouse at the right edge, character far left", 80, -1, 799, 300, 0, 1, 80},
      {"left arrow", 600, -1, 400, 300, 4, 1, 632},
      {"right arrow", 600, -1, 400, 300, 2, 1, 568},
      {"up arrow does not move across", 600, -1, 400, 300, 3, 1, 600},
      {"scrolling off: centred", 20, 2, 400, 300, 0, 0, 400},
      {"scrolling off: no edge push", 600, -1, 0, 300, 4, 0, 400},
  };
  for (const auto& c : cases) EXPECT_EQ(FollowOnce(c, true), c.Expected) << c.Why;
}

TEST_F(MapViewTest, FollowingMovesTheVerticalOriginByMarginsEdgePushAndArrowKeys) {
  const TFollowCase cases[] = {
      {"standing near the top", 50, -1, 400, 300, 0, 1, 100},
      {"walking up (0)", 50, 0, 400, 300, 0, 1, 160},
      {"walking left (2)", 50, 2, 400, 300, 0, 1, 160},
      {"walking up-right (7)", 50, 7, 400, 300, 0, 1, 160},
      {"walking down (4)", 50, 4, 400, 300, 0, 1, 100},
      {"standing near the bottom", 500, -1, 400, 300, 0, 1, 440},
      {"walking down (4) at the bottom", 500, 4, 400, 300, 0, 1, 380},
      {"walking left (2) at the bottom", 500, 2, 400, 300, 0, 1, 380},
      {"walking up (0) at the bottom", 500, 0, 400, 300, 0, 1, 440},
      {"walking up-left (1) at the bottom", 500, 1, 400, 300, 0, 1, 440},
      {"mouse at the top edge", 300, -1, 400, 0, 0, 1, 332},
      {"mouse at the top edge, character low", 400, -1, 400, 5, 0, 1, 400},
      {"mouse at the bottom edge", 300, -1, 400, 595, 0, 1, 268},
      {"mouse at the bottom edge, character high", 140, -1, 400, 599, 0, 1, 140},
      {"up arrow", 300, -1, 400, 300, 3, 1, 332},
      {"down arrow", 300, -1, 400, 300, 1, 1, 268},
      {"left arrow does not move down", 300, -1, 400, 300, 4, 1, 300},
      {"scrolling off: centred", 50, 0, 400, 300, 0, 0, 300},
  };
  for (const auto& c : cases) EXPECT_EQ(FollowOnce(c, false), c.Expected) << c.Why;
}

TEST_F(MapViewTest, TheViewStopsAtTheMapsEdges) {
  FMap->SetMapSize(2000, 1000);
  FMap->CentreView(1000, 500);
  FScrolling = 0;
  // Centred where the map allows, held at the edge where it does not.
  const struct {
    int32_t X, Y, OriginX, OriginY;
  } cases[] = {{1000, 500, 600, 200}, {100, 50, 0, 0}, {1990, 990, 1200, 400}, {700, 900, 300, 400}};
  for (const auto& c : cases) {
    FMap->FollowPoint(c.X, c.Y);
    EXPECT_EQ(FMap->FViewX, c.OriginX) << c.X;
    EXPECT_EQ(FMap->FViewY, c.OriginY) << c.Y;
  }
  // The edge push stops at the limit too.
  FScrolling = 1;
  FMenu.MouseX = 0;
  FMap->FViewX = 10;
  FMap->FollowPoint(400, 500);
  EXPECT_EQ(FMap->FViewX, 0);
}

TEST_F(MapViewTest, MapsNoLargerThanTheScreenNeverScrollOnThatAxis) {
  for (uint8_t scrolling : {0, 1}) {
    FScrolling = scrolling;
    FMap->SetMapSize(800, 480);
    FMap->CentreView(400, 240);
    ASSERT_EQ(FMap->FViewX, 0);
    ASSERT_EQ(FMap->FViewY, -60);
    FMenu.MouseX = 0;
    FMenu.MouseY = 0;
    FMap->FScrollRequest = 4;
    for (const auto& [x, y] : {std::array<int32_t, 2>{5, 5}, {795, 470}, {3000, -900}}) {
      FMap->FollowPoint(x, y);
      EXPECT_EQ(FMap->FViewX, 0) << x;
      EXPECT_EQ(FMap->FViewY, -60) << y;
    }
  }
}

TEST_F(MapViewTest, TheMouseAtTheLeftEdgePushesTheViewUntilTheCharacterIs720PixelsIn) {
  FMap->SetMapSize(4000, 4000);
  FMap->CentreView(2000, 2000);
  FMenu.MouseX = 0;
  const int32_t x = 2000;
  FMap->FViewX = x - 600;
  std::vector<int32_t> seen;
  for (int tick = 0; tick < 6; ++tick) {
    FMap->FollowPoint(x, 2000);
    seen.push_back(x - FMap->FViewX);
  }
  EXPECT_EQ(seen, (std::vector<int32_t>{632, 664, 696, 728, 728, 728}));
}

}  // namespace
