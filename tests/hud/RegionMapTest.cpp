// The region map: which maps it opens for, where a map position lies on the region
// pictures (scaled rows rounded half to even, fixed rows, rows without a place), and
// the window's view limits and the marks it keeps by region.
#include <gtest/gtest.h>

#include <vector>

#include "hud/MapForm.h"
#include "hud/RegionMapRules.h"
#include "hud/Tol_MapForm.h"
#include "hud/HudState.h"
#include "support/ModuleSession.h"
#include "ui/UiDriver.h"
#include "ui/kits/Tol_Widgets.h"

namespace {

using namespace regionmap;

TEST(RegionMapRules, WhichMapsTheRegionMapOpensFor) {
  struct TCase {
    uint16_t Map;
    bool On;
  };
  const std::vector<TCase> cases = {
      {8, true},     {7, false},    {1300, true},  {1368, true},  {1369, false}, {1331, false}, {1343, false},
      {1359, false}, {2811, true},  {2812, false}, {2821, false}, {2885, false}, {2893, true},  {2894, false},
      {3338, true},  {3339, false}, {3346, false}, {3367, true},  {3368, false}, {8119, false}, {8118, true},
      {8176, false}, {8199, false}, {8198, true},  {8204, true},  {8203, false}, {1000, true},  {21000, true}};
  for (const TCase& c : cases) EXPECT_EQ(IsOnRegionMap(c.Map), c.On) << c.Map;
}

TEST(RegionMapRules, ScaledRowsRoundHalvesToEven) {
  EXPECT_EQ(ScaleToRegion(1000), 106);  // 106.25
  EXPECT_EQ(ScaleToRegion(2000), 212);  // 212.5
  EXPECT_EQ(ScaleToRegion(2160), 230);  // 229.5
  EXPECT_EQ(ScaleToRegion(100), 11);    // 10.625
  EXPECT_EQ(ScaleToRegion(0), 0);
}

TEST(RegionMapRules, PlacesByRegionAndRow) {
  struct TCase {
    uint16_t Map;
    int32_t X, Y;
    uint8_t Region;
    int32_t PX, PY;
  };
  const std::vector<TCase> cases = {
      {1301, 1000, 1000, 1, 134, 365},  // row 1 scaled
      {1301, 2000, 0, 1, 240, 259},     // 212.5 -> 212
      {1308, 1234, 999, 1, 1230, 230},  // row 8 fixed
      {1327, 5, 5, 1, 1230, 230},       // listed e 27 -> row 8
      {1305, 1200, 900, 1, 184, 179},   // row 5 (56, 83) scaled
      {8, 300, 300, 2, 16, 366},        // map 8: row 18
      {2877, 0, 0, 2, 24, 402},         // listed e 77 -> row 0
      {3351, 100, 100, 3, 225, 33},     // listed e 51 -> row 6 (214, 22) scaled
      {8105, 0, 0, 4, 1072, 104},       // e up to 7: the row itself
      {8150, 0, 0, 4, 284, 173},        // listed e 50 -> row 4
      {8166, 0, 0, 4, 665, 308},        // any other e above 7 -> row 9
      {8173, 0, 0, 4, 0, 0},            // none
      {8204, 0, 0, 4, 1239, 206},       // row 21
      {3324, 0, 0, 3, 0, 0},            // row 24 lies past the table
      {2450, 300, 200, 0, 0, 0},        // no region
  };
  for (const TCase& c : cases) {
    const TRegionPlace p = PlaceOnRegionMap(c.Map, c.X, c.Y);
    EXPECT_EQ(p.Region, c.Region) << c.Map;
    EXPECT_EQ(p.X, c.PX) << c.Map;
    EXPECT_EQ(p.Y, c.PY) << c.Map;
  }
}

struct TFakeRegionSource final : IWorldMapSource {
  TWorldMapInputs In;
  TWorldMapInputs Read() const override { return In; }
  void EndTracking() override {}
};

class RegionMapFormTest : public TUiDriverTest {
 protected:
  // The world map is a slot of the hud's state, which the region map reads.
  TModuleSession Hud{[](TGameModule& m) { m.State<THudState>(); }};
  void SetUp() override {
    int n = 100;
    for (const char* k : {"SMap001", "SMap002", "SMap003", "SMap004", "SMap005", "map011", "map012", "map013",
                          "map014", "inf005", "inf006", "fpoint", "Map018"}) {
      Paint.Numbers[k] = n;
      Paint.Opaque[n++] = {TRect{0, 0, 25, 25}};
    }
    TUiDriverTest::SetUp();
    SetWorldMapSource(&Source);
    World = new TFep_MapForm();
    Owned.push_back(World);
    SessionState<THudState>()->wb_MapForm = World;
    Region = new TTol_MapForm();
    Owned.push_back(Region);
    H->AddForm(Region);
  }
  void TearDown() override {
    SessionState<THudState>()->wb_MapForm = nullptr;
    SetWorldMapSource(nullptr);
    TUiDriverTest::TearDown();
  }
  void OpenAt(uint16_t Map, int32_t X, int32_t Y) {
    Source.In.OwnMap = Map, Source.In.OwnX = X, Source.In.OwnY = Y;
    Region->Open();
  }
  TFakeRegionSource Source;
  TFep_MapForm* World = nullptr;
  TTol_MapForm* Region = nullptr;
};

TEST_F(RegionMapFormTest, TheViewStaysOnThePicture) {
  OpenAt(1301, 0, 0);  // (28, 259): the left edge
  EXPECT_EQ(Region->FRegion, 1);
  EXPECT_EQ(Region->FViewX, 0);
  EXPECT_EQ(Region->FViewY, 0);
  EXPECT_EQ(Region->FRegionPic, Paint.Numbers["SMap002"]);
  for (int i = 0; i < 10; ++i) Region->FArrows[1]->OnPress(2);
  EXPECT_EQ(Region->FViewX, 1374 - 800);
  Region->Scroll(4);
  EXPECT_EQ(Region->FViewY, 0);  // the picture is no higher than the screen
  Region->Scroll(1);
  EXPECT_EQ(Region->FViewX, 1374 - 800 - 80);
  OpenAt(3301, 0, 0);  // region 3 is 650 high
  Region->Scroll(4);
  EXPECT_EQ(Region->FViewY, 50);
  Region->Scroll(3);
  EXPECT_EQ(Region->FViewY, 0);
}

TEST_F(RegionMapFormTest, MarksAndTheTrackedPersonOnlyInTheOwnRegion) {
  const uint16_t marks[][3] = {{1301, 1000, 1000}, {2805, 100, 100}, {8119, 100, 100}, {1308, 7, 7}, {0, 5, 5}};
  std::vector<uint8_t> data;
  for (const auto& m : marks)
    for (uint16_t v : m) data.insert(data.end(), {static_cast<uint8_t>(v & 0xFF), static_cast<uint8_t>(v >> 8)});
  World->SetMarks(data.data(), data.size());
  Source.In.TrackMap = 2801, Source.In.TrackX = 50, Source.In.TrackY = 50;
  OpenAt(1305, 1200, 900);
  EXPECT_EQ(Region->FOwnPoint.X, 184);
  EXPECT_EQ(Region->FMarks[0].X, 134);
  EXPECT_EQ(Region->FMarks[0].Y, 365);
  EXPECT_FALSE(Region->FMarks[1].Shown());
  EXPECT_FALSE(Region->FMarks[2].Shown());
  EXPECT_EQ(Region->FMarks[3].X, 1230);
  EXPECT_FALSE(Region->FMarks[4].Shown());
  EXPECT_FALSE(Region->FTrackPoint.Shown());
  Source.In.TrackMap = 1301;
  OpenAt(1305, 1200, 900);
  EXPECT_EQ(Region->FTrackPoint.X, 28 + 5);
}

TEST_F(RegionMapFormTest, TheMarkersBlinkAndTheMapClaimsTheMouse) {
  OpenAt(1301, 1000, 1000);
  int drawn = 0, frames = 0;
  for (; frames < 40; ++frames) {
    Paint.Clear();
    Frame();
    const int own = Paint.Numbers["inf005"];
    bool ownDrawn = false;
    for (const auto& p : Paint.Pictures) ownDrawn |= p.PicNo == own;
    EXPECT_EQ(ownDrawn, Region->FMarkersDrawn);
    drawn += Region->FMarkersDrawn ? 1 : 0;
  }
  EXPECT_GT(drawn, 5);
  EXPECT_LT(drawn, frames - 5);
  EXPECT_EQ(H->Hover, Region);
}

}  // namespace
