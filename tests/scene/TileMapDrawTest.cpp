// Drawing the tile map, by golden pixels: which texture, mask and atlas pixel lands on
// each screen pixel for the ground and its edges, the water phases, the coast and
// mountain groups and the map components; the component picture cache and the
// per-instance animation.
#include <gtest/gtest.h>

#include "TileWorld.h"
#include "engine/util/FrameClock.h"

namespace {

using fixtures::TTileMapSpec;
using tileworld::BandAt;
using tileworld::CountingAt;
using tileworld::TTileWorld;

struct TileMapDraw : TTileWorld {
  TFep_ComArray Standing;
  void Draw(int x = 0, int y = 0) { Map->DrawMap(x, y, Standing); }
  // Loads the spec as map 3100 in a fresh tile map.
  TFep_Draw& Load(const TTileMapSpec& spec, const std::string& id = "3100") {
    AddMap(id, spec);
    TFep_Draw& map = Make();
    map.LoadMap(id);
    return map;
  }
};

TEST_F(TileMapDraw, AHigherGroundIsBlendedIntoALowerThroughItsEdgeMask) {
  TTileMapSpec spec(3, 3);
  spec.Fill(0, 0, 2, 2, 0, 44);
  spec.Layer(2, 1, 0) = 48;  // a later row than 44
  spec.Layer(2, 1, 1) = 0;   // mask column 0: the neighbour's ground on the left half
  Load(spec);
  Draw();
  ASSERT_NE(Texture(44, 0, 0), Texture(48, 0, 0));
  // Tile (1, 1) on the screen at (48, 48): code 48's texture on the left, its own on
  // the right, both sampled at the tile's place in the texture.
  EXPECT_EQ(Screen(48 + 5, 48 + 5), Texture(48, 48 + 5, 48 + 5));
  EXPECT_EQ(Screen(48 + 23, 48 + 40), Texture(48, 48 + 23, 48 + 40));
  EXPECT_EQ(Screen(48 + 24, 48 + 5), Texture(44, 48 + 24, 48 + 5));
  // Tile (2, 1) takes nothing from its lower neighbours.
  for (int x : {96 + 2, 96 + 30, 96 + 47}) EXPECT_EQ(Screen(x, 60), Texture(48, x, 60)) << x;
  // Tile (0, 1) is not a neighbour of (2, 1).
  EXPECT_EQ(Screen(5, 60), Texture(44, 5, 60));

  // Mask column 1 keeps the neighbour's ground on the top half instead.
  spec.Layer(2, 1, 1) = 1;
  Map.reset();
  Archives["pic/MapMrg15.mrg"].clear();
  Load(spec);
  Draw();
  EXPECT_EQ(Screen(48 + 30, 48 + 5), Texture(48, 48 + 30, 48 + 5));
  EXPECT_EQ(Screen(48 + 30, 48 + 30), Texture(44, 48 + 30, 48 + 30));
}

TEST_F(TileMapDraw, WaterEdgesOnlyRunIntoWaterAndTheWaterPhasesFollowTheFrames) {
  TTileMapSpec spec(3, 3);
  spec.Fill(0, 0, 2, 2, 0, 44);
  spec.Layer(1, 1, 0) = 80;  // animated water
  spec.Layer(2, 1, 0) = 84;  // still water of a later row
  TFep_Draw& map = Load(spec);
  map.FFrameCounter = 0;
  Draw();
  EXPECT_EQ(map.FPhase, 0);
  ASSERT_NE(Texture(80, 0, 0), Texture(84, 0, 0));
  ASSERT_NE(Texture(84, 0, 0), Texture(88, 0, 0));
  EXPECT_EQ(Screen(48 + 5, 60), Texture(84, 48 + 5, 60));   // 84 into 80
  EXPECT_EQ(Screen(48 + 30, 60), Texture(80, 48 + 30, 60));  // phase 0: code 80's own
  // Grass beside water takes no water edge.
  EXPECT_EQ(Screen(47, 60), Texture(44, 47, 60));
  EXPECT_EQ(Screen(30, 60), Texture(44, 30, 60));

  // Seven frames of phase 0, seven of 1, six of 2.
  const std::pair<int, int> phases[] = {{6, 0}, {7, 1}, {13, 1}, {14, 2}, {19, 2}, {20, 0}, {33, 1}, {34, 2}};
  for (const auto& [frame, phase] : phases) {
    map.FFrameCounter = frame;
    Draw();
    EXPECT_EQ(map.FPhase, phase) << frame;
    EXPECT_EQ(map.FFrameCounter, frame + 1);
    const int shown = phase == 0 ? 80 : phase == 1 ? 84 : 88;
    EXPECT_EQ(Screen(48 + 30, 60), Texture(shown, 48 + 30, 60)) << frame;
    EXPECT_EQ(Screen(60, 5), Texture(44, 60, 5)) << frame;  // grass is not animated
  }
}

TEST_F(TileMapDraw, TheTimedWaterStepsEvery1200Milliseconds) {
  TTileMapSpec spec(2, 2);
  spec.Layer(0, 0, 0) = 80;
  TFep_Draw& map = Load(spec, "9801");
  ASSERT_TRUE(map.FTimedPhase);
  const uint32_t saved = wb_NowTime;
  wb_NowTime = 10'000;
  map.FPhaseTime = 10'000;
  const std::pair<uint32_t, int> steps[] = {{11'200, 0}, {11'201, 1}, {11'300, 1}, {12'401, 1}, {12'402, 2}, {15'000, 0}};
  for (const auto& [now, phase] : steps) {
    wb_NowTime = now;
    Draw();
    EXPECT_EQ(map.FPhase, phase) << now;
  }
  wb_NowTime = saved;
}

TEST_F(TileMapDraw, ATileThatIsNeverComposedKeepsWhatItsCellHeld) {
  TTileMapSpec spec(3, 3);
  spec.Fill(0, 0, 2, 2, 0, 44);
  TFep_Draw& map = Load(spec);
  Draw();
  // A view reset zeroes the layers and makes the next draw rebuild the ring.
  map.ResetView();
  map.SetLayer(1, 1, 0, 48);
  map.SetLayer(1, 1, 2, 1);
  map.SetLayer(0, 1, 0, 48);
  Draw();
  EXPECT_EQ(Screen(48 + 30, 48 + 30), Texture(44, 48 + 30, 48 + 30));
  EXPECT_EQ(Screen(30, 48 + 30), Texture(48, 30, 48 + 30));
}

TEST_F(TileMapDraw, CoastGroupsByTheirAtlasRectangles) {
  struct TCase {
    int Code;
    int Dx;               // where the picture lands, from the tile's corner
    int SrcX, SrcY;       // the atlas pixel expected 5 pixels into the picture
  };
  const TCase cases[] = {
      {4, 0, 0, 0},        {5, 0, 144, 0},       {6, 0, 288, 0},      {7, -48, 0, 144},
      {10, 0, 0, 288},     {13, 0, 0, 432},      {16, 0, 0, 528},     {22, 0, 0, 672},
      {25, -48, 0, 816},   {31, -48, 0, 912},    {34, -48, 0, 1056},  {37, 0, 0, 1200},
      {38, 0, 96, 1200},   {40, 0, 0, 1296},     {43, 0, 0, 1392},    {49, 0, 0, 1488},
      {53, -48, 144, 1632}, {89, 0, 96, 2880},
  };
  TTileMapSpec spec(6, 6);
  spec.Fill(0, 0, 5, 5, 0, 44);
  TFep_Draw& map = Load(spec);
  const uint16_t ground = Texture(44, 0, 0);
  for (const TCase& c : cases) {
    map.SetLayer(3, 3, 4, static_cast<uint8_t>(c.Code));
    std::fill_n(wb_ScreenPic->Pixels, 800 * 600, uint16_t{0});
    Draw();
    EXPECT_EQ(Screen(3 * 48 + c.Dx + 5, 3 * 48 + 5), BandAt(c.SrcX + 5, c.SrcY + 5)) << c.Code;
  }
  // Groups 0, 6, 9 and 15 and the codes from 90 on have no picture.
  for (int code : {1, 3, 19, 28, 46, 47, 90, 92, 120, 255}) {
    map.SetLayer(3, 3, 4, static_cast<uint8_t>(code));
    Draw();
    for (int dx : {-48, 0, 48})
      EXPECT_EQ(Screen(3 * 48 + dx + 5, 3 * 48 + 5), ground) << code << " at " << dx;
  }
}

TEST_F(TileMapDraw, AMountainChoosesItsHeightByTheMountainTwoRowsBelow) {
  TTileMapSpec spec(6, 9);
  spec.Fill(0, 0, 5, 8, 0, 44);
  TFep_Draw& map = Load(spec);
  const uint16_t ground = Texture(44, 0, 0);
  map.SetLayer(3, 1, 3, 4);  // group 1, first variant, drawn 48 pixels left of its tile
  const int px = 3 * 48 - 48 + 5, py = 48;
  Draw();
  EXPECT_EQ(Screen(px, py + 200), BandAt(5, 200));  // 240 high with nothing below
  map.SetLayer(3, 3, 3, 19);  // group 6 below: 144 high
  Draw();
  EXPECT_EQ(Screen(px, py + 100), BandAt(5, 100));
  EXPECT_EQ(Screen(px, py + 200), ground);
  map.SetLayer(3, 3, 3, 16);  // group 5 below: 240 again
  Draw();
  EXPECT_EQ(Screen(px, py + 200), BandAt(5, 200));
  // Group 3 sits a tile lower and is 96 wide; 192 high over nothing, 96 over a mountain.
  map.SetLayer(3, 1, 3, 11);  // group 3, second variant
  map.SetLayer(3, 3, 3, 0);
  Draw();
  EXPECT_EQ(Screen(px, py + 48 + 150), BandAt(96 + 5, 480 + 150));
  map.SetLayer(3, 3, 3, 46);  // a code that draws nothing itself still counts as below
  Draw();
  EXPECT_EQ(Screen(px, py + 48 + 50), BandAt(96 + 5, 480 + 50));
  EXPECT_EQ(Screen(px, py + 48 + 150), ground);
}

TEST_F(TileMapDraw, FlowingGroundUsesTheRoadAtlasAndScrollsItsTextures) {
  TTileMapSpec spec(6, 6);
  spec.Fill(0, 0, 5, 5, 0, 10);  // a scrolling texture
  spec.Layer(2, 2, 3) = 13;      // group 4 of the road atlas
  spec.Layer(3, 3, 3) = 19;      // group 6: no cell of its own
  spec.ScrollX = 1;
  spec.ScrollY = 0;
  TFep_Draw& map = Load(spec, "9130");
  ASSERT_TRUE(map.FFlowMode);
  Draw();
  EXPECT_EQ(Screen(2 * 48 + 5, 2 * 48 + 5), BandAt(5, 144 + 5));
  EXPECT_EQ(Screen(3 * 48 + 5, 3 * 48 + 5), Texture(10, 0, 0));
  EXPECT_EQ(map.FScrollX, 0);
  for (int i = 0; i < 5; ++i) Draw();  // the sixth frame moves the textures
  EXPECT_EQ(map.FScrollX, 431);
  EXPECT_EQ(map.FScrollY, 0);
  for (int i = 0; i < 6; ++i) Draw();
  EXPECT_EQ(map.FScrollX, 430);
}

TEST_F(TileMapDraw, ComponentsOfTheFourListsAtTheirHotSpots) {
  Coms = {{5, "box.bmp", 48, 48, 5, 10}, {6, "post.bmp", 16, 16, 0, 0}};
  Archives["pic/Fep_Com.mrg"].push_back({"box", tileworld::CountingPicture(48, 48)});
  Archives["pic/Fep_Com12.mrg"].push_back({"post", tileworld::CountingPicture(16, 16)});
  TTileMapSpec spec(40, 40);
  spec.Fill(0, 0, 39, 39, 0, 44);
  spec.Lists[0] = {{5, 2, 2}, {9000, 3, 3}};  // the second has no component slot
  spec.Lists[1] = {{6, 4, 1}, {6, 39, 39}, {5, 6, 6}};
  spec.Lists[2] = {{6, 8, 1}};
  spec.Lists[3] = {{6, 10, 1}};
  TFep_Draw& map = Load(spec);
  Draw();
  EXPECT_EQ(Screen(2 * 48 - 5, 2 * 48 - 10), CountingAt(48, 0, 0));
  EXPECT_EQ(Screen(2 * 48 - 5 + 7, 2 * 48 - 10 + 3), CountingAt(48, 7, 3));
  EXPECT_EQ(map.FCurrentEntry, 1);
  // Standing objects near the view, for the map view to sort in with the figures.
  EXPECT_EQ(Standing, (TFep_ComArray{0, 2}));
  EXPECT_EQ(Screen(4 * 48 + 3, 48 + 3), Texture(44, 4 * 48 + 3, 48 + 3));
  map.DrawStandingObject(0, 0, 0, 0);
  EXPECT_EQ(Screen(4 * 48 + 3, 48 + 3), CountingAt(16, 3, 3));
  map.DrawStandingObject(0, 0, 3, 0);   // no such entry
  map.DrawStandingObject(0, 0, -1, 0);
  map.DrawOverObjects();
  EXPECT_EQ(Screen(8 * 48, 48), CountingAt(16, 0, 0));
  EXPECT_EQ(Screen(10 * 48, 48), Texture(44, 10 * 48, 48));
  map.DrawTopObjects();
  EXPECT_EQ(Screen(10 * 48, 48), CountingAt(16, 0, 0));
  // The view moved: the far standing object comes into the list, the others leave it.
  Draw(24 * 48 + 7, 30 * 48 + 3);
  EXPECT_EQ(Standing, (TFep_ComArray{1}));
  EXPECT_EQ(map.FViewCol, 24);
  EXPECT_EQ(map.FSubY, 3);
  EXPECT_TRUE(Log->Lines.empty()) << Log->Lines[0];
}

TEST_F(TileMapDraw, AnimatedComponentsStackTheirFramesAndShareAStatePerSlot) {
  TTileMapSpec spec(2, 2);
  TFep_Draw& map = Load(spec);
  TFep_Com com;
  com.Number = 3;
  com.Width = 16;
  com.Height = 10;
  com.FrameCount = 3;
  com.Source = TRect{0, 0, 16, 10};
  map.FAnimTable[5] = 0;
  map.FAnimTable[1024 + 5] = 0;  // speed 0 + 0: taken as 2
  struct TStep {
    int Counter, Frame;
  };
  const TStep steps[] = {{1, 1}, {2, 1}, {3, 2}, {5, 0}, {6, 0}, {7, 1}};
  for (const TStep& s : steps) {
    map.FFrameCounter = s.Counter;
    com.Animate(map, 1029);  // slot 1029 is slot 5
    EXPECT_EQ(map.FAnimTable[5], s.Frame) << s.Counter;
    EXPECT_EQ(com.Source, (TRect{0, s.Frame * 10, 16, s.Frame * 10 + 10})) << s.Counter;
  }
  // A speed adjustment adds to the slot's speed.
  map.FAnimTable[1024 + 6] = 1;
  com.SpeedAdjust = 2;
  map.FAnimTable[6] = 0;
  for (int counter : {0, 1, 2, 3, 4, 5}) {
    map.FFrameCounter = counter;
    com.Animate(map, 6);
  }
  EXPECT_EQ(map.FAnimTable[6], 2);  // at counters 2 and 5
}

TEST_F(TileMapDraw, ThePictureCacheFreesSlotsAfterTheCursorUntilItFits) {
  Coms = {{1, "a.bmp"}, {2, "b.bmp"}, {3, "c.bmp"}, {4, "d.bmp"}};
  for (const char* n : {"a", "b", "c"}) Archives["pic/Fep_Com.mrg"].push_back({n, tileworld::CountingPicture(48, 48)});
  Archives["pic/Fep_Com.mrg"].push_back({"d", tileworld::CountingPicture(100, 100)});
  TTileMapSpec spec(2, 2);
  TFep_Draw& map = Load(spec);
  map.SetPictureBudget(10'000);  // two 48 x 48 pictures (4,608 bytes each)
  for (int c : {1, 2, 3}) map.FComs[static_cast<size_t>(c)].Draw(map, 0, 0, 0);
  EXPECT_EQ(map.FPicCache[0].Com, -1);
  EXPECT_EQ(map.FPicCache[1].Com, 2);
  EXPECT_EQ(map.FPicCache[2].Com, 3);
  EXPECT_EQ(map.FPicCursor, 3);
  // A hit draws from the cache and leaves the cursor.
  map.FComs[2].Draw(map, 0, 0, 0);
  EXPECT_EQ(map.FPicCursor, 3);
  // A picture larger than the whole budget stays alone: the slot just filled is kept.
  map.FComs[4].Draw(map, 0, 0, 0);
  EXPECT_EQ(map.FPicCache[3].Com, 4);
  for (int i = 0; i < 50; ++i) {
    if (i == 3) continue;
    EXPECT_EQ(map.FPicCache[static_cast<size_t>(i)].Com, -1) << i;
  }
  EXPECT_EQ(Screen(0, 0), CountingAt(100, 0, 0));
  // The cursor runs round the 50 slots.
  map.FPicCursor = 49;
  map.FComs[1].Draw(map, 0, 0, 0);
  EXPECT_EQ(map.FPicCursor, 0);
  EXPECT_EQ(map.FPicCache[49].Com, 1);
}

TEST_F(TileMapDraw, AComponentWithoutAPictureIsLoggedOnceAndDrawsNothing) {
  Coms = {{1, "gone.bmp"}};
  TTileMapSpec spec(2, 2);
  TFep_Draw& map = Load(spec);
  map.FComs[1].Draw(map, 10, 10, 0);
  map.FComs[1].Draw(map, 10, 10, 0);
  EXPECT_EQ(Log->Lines.size(), 1u);
  EXPECT_TRUE(Log->Contains("gone"));
  EXPECT_EQ(map.FPicCache[0].Com, 1);
  EXPECT_EQ(Screen(10, 10), 0);
  // A slot no record defined draws nothing and loads nothing.
  map.FComs[2].Draw(map, 10, 10, 0);
  EXPECT_EQ(map.FPicCursor, 1);
}

TEST_F(TileMapDraw, NothingIsReadOutsideTheGridAtItsEdgesAndBeyond) {
  TTileMapSpec spec(640, 480);
  spec.Fill(630, 470, 639, 479, 0, 80);
  spec.Fill(630, 470, 639, 479, 4, 49);
  spec.Fill(630, 470, 639, 479, 3, 4);
  spec.Fill(630, 470, 639, 479, 1, 7);
  spec.Lists[1] = {{5, 639, 479}, {5, -2'000'000'000, 2'000'000'000}};
  Coms = {{5, "box.bmp", 48, 48, 5, 10}};
  Archives["pic/Fep_Com.mrg"].push_back({"box", tileworld::CountingPicture(48, 48)});
  TFep_Draw& map = Load(spec);
  for (auto [x, y] : {std::pair{640 * 48 - 100, 480 * 48 - 100}, {640 * 48 + 500, 480 * 48 + 500}, {-500, -500},
                      {-47, -47}, {0, 480 * 48 - 20}})
    Draw(x, y);
  for (int entry = 0; entry < 2; ++entry) map.DrawStandingObject(0, 0, entry, entry);
  map.ComputeFightGround(65535, 65535, 1);
  map.ComputeFightGround(0, 0, 1);
  // The sanitizers watch every read; what the grid answers at its edge is its last
  // tiles' layers, and past it nothing.
  EXPECT_EQ(map.Layer(639, 479, 0), 80);
  EXPECT_EQ(map.Layer(639, 479, 4), 49);
  for (auto [c, r] : {std::pair{640, 479}, {639, 480}, {-1, 0}, {0, -1}, {2'000'000'000, 2'000'000'000}})
    for (int k = 0; k < 5; ++k) EXPECT_EQ(map.Layer(c, r, k), 0) << c << "," << r << " layer " << k;
}

}  // namespace
