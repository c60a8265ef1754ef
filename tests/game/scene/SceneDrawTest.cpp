// Drawing the loaded element scene: the background and ground layer, the sortable
// elements listed near the view and entered into the map view's draw list among the
// figures, the overlay layers, the switch that hides elements, and a scene never
// loaded.
#include <gtest/gtest.h>

#include "SceneWorld.h"
#include "fixtures/JpegWriter.h"
#include "scene/MapCtrl.h"

namespace {

using fixtures::TSceneRecordSpec;

class SceneDraw : public TSceneWorld {
 protected:
  // One picture per layer, each its own colour: layer 2 red, 3 green, 4 blue, 5 white.
  void WritePictures() {
    Archive("pic/Scene4.mrg", {{"l2", SolidPicture(4, 4, 0xF800)},
                               {"l3", SolidPicture(4, 4, 0x07E0)},
                               {"l4", SolidPicture(4, 4, 0x001F)},
                               {"l5", SolidPicture(4, 4, 0xFFFF)}});
  }
  std::vector<int32_t> Listed(int32_t ViewX, int32_t ViewY, std::vector<int32_t>* Keys = nullptr) {
    int32_t count = -1;
    TPTarray list;
    Handle().GatherVisibleElements(ViewX, ViewY, count, list);
    std::vector<int32_t> out;
    for (int32_t i = 0; i < count; ++i) {
      out.push_back(list[static_cast<size_t>(i)].Index);
      if (Keys) Keys->push_back(list[static_cast<size_t>(i)].SortKey);
    }
    return out;
  }
};

TEST_F(SceneDraw, TheListingWindowReaches1000LeftAndAbove810RightAnd610Below) {
  TSceneRecordSpec s = PlainScene(200, 200);
  const int vx = 1500, vy = 1400;
  s.Layers[1] = {SceneElement("a", vx - 1000, vy - 1000), SceneElement("b", vx - 1001, vy),
                 SceneElement("c", vx + 810, vy + 610),   SceneElement("d", vx + 811, vy),
                 SceneElement("e", vx, vy - 1001),        SceneElement("f", vx, vy + 611),
                 SceneElement("g", vx + 400, vy + 300)};
  Records("dat/WSG.dat", {{"0001", s}});
  Make();
  ASSERT_TRUE(Handle().LoadScene("1"));
  EXPECT_EQ(Listed(vx, vy), (std::vector<int32_t>{0, 2, 6}));
}

TEST_F(SceneDraw, ElementsSortByTheBottomOfTheirRowAfterFiguresOnTheSameLine) {
  TSceneRecordSpec s = PlainScene();
  s.Layers[1] = {SceneElement("r6", 100, 100, 6), SceneElement("r5", 100, 100, 5)};
  Records("dat/WSG.dat", {{"0001", s}});
  Make();
  ASSERT_TRUE(Handle().LoadScene("1"));
  std::vector<int32_t> keys;
  Listed(0, 0, &keys);
  EXPECT_EQ(keys, (std::vector<int32_t>{140, 120}));
  // In the map view's frame: the own character at foot line 120 comes before the
  // element of row 5 on the same line, and both before the element of row 6.
  FScene->FSceneKind = 1;
  Own().SetX(100);
  Own().SetY(120);
  wb_MapCtrl->FViewX = 0;
  wb_MapCtrl->FViewY = 0;
  wb_MapCtrl->DrawScene();
  ASSERT_EQ(wb_MapCtrl->FDrawCount, 3);
  EXPECT_EQ(wb_MapCtrl->FDrawEntries[0].Object, &Own());
  EXPECT_EQ(wb_MapCtrl->FDrawEntries[1].Value, 1);
  EXPECT_EQ(wb_MapCtrl->FDrawEntries[2].Value, 0);
}

TEST_F(SceneDraw, EachLayerDrawsInItsPassAtItsPlaceSeenFromTheView) {
  TSceneRecordSpec s = PlainScene();
  s.Layers[0] = {SceneElement("l2", 110, 210)};
  s.Layers[1] = {SceneElement("l3", 120, 220)};
  s.Layers[2] = {SceneElement("l4", 130, 230)};
  s.Layers[3] = {SceneElement("l5", 140, 240)};
  Records("dat/WSG.dat", {{"0001", s}});
  WritePictures();
  Make();
  ASSERT_TRUE(Handle().LoadScene("1"));
  ClearScreen();
  EXPECT_EQ(Listed(100, 200), std::vector<int32_t>{0});
  EXPECT_EQ(Screen(10, 10), 0xF800);
  EXPECT_EQ(Screen(20, 20), 0);
  Handle().DrawSceneElement(100, 200, 0, 0, 0);
  EXPECT_EQ(Screen(20, 20), 0x07E0);
  Handle().DrawOverlayLayers(100, 200);
  EXPECT_EQ(Screen(30, 30), 0x001F);
  EXPECT_EQ(Screen(40, 40), 0xFFFF);
  // Indexes outside the layer's slots draw nothing.
  for (int32_t bad : {-1, 200, 100000}) Handle().DrawSceneElement(100, 200, bad, 0, 0);
}

TEST_F(SceneDraw, WithElementsSwitchedOffNothingIsListedAndOnlyLayerFiveIsOnTop) {
  TSceneRecordSpec s = PlainScene();
  s.Layers[0] = {SceneElement("l2", 10, 10)};
  s.Layers[1] = {SceneElement("l3", 20, 20)};
  s.Layers[2] = {SceneElement("l4", 30, 30)};
  s.Layers[3] = {SceneElement("l5", 40, 40)};
  Records("dat/WSG.dat", {{"0001", s}});
  WritePictures();
  Make();
  ASSERT_TRUE(Handle().LoadScene("1"));
  Handle().FShowElements = 0;
  ClearScreen();
  EXPECT_TRUE(Listed(0, 0).empty());
  EXPECT_EQ(Screen(10, 10), 0xF800);  // the ground stays
  Handle().DrawOverlayLayers(0, 0);
  EXPECT_EQ(Screen(30, 30), 0);
  EXPECT_EQ(Screen(40, 40), 0xFFFF);
}

TEST_F(SceneDraw, ASceneNeverLoadedDrawsAndListsNothing) {
  Make();
  ClearScreen(0x1111);
  EXPECT_TRUE(Listed(0, 0).empty());
  Handle().DrawOverlayLayers(0, 0);
  for (int y = 0; y < 600; y += 50)
    for (int x = 0; x < 800; x += 50) ASSERT_EQ(Screen(x, y), 0x1111);
}

TEST_F(SceneDraw, ALayerWithoutElementsLeavesItsSlotsResetAndUndrawn) {
  TSceneRecordSpec full = PlainScene(), empty = PlainScene();
  full.Layers[2] = {SceneElement("l4", 30, 30)};
  Records("dat/WSG.dat", {{"0001", full}, {"0002", empty}});
  WritePictures();
  Make();
  ASSERT_TRUE(Handle().LoadScene("1"));
  ASSERT_TRUE(Handle().LoadScene("2"));
  EXPECT_EQ(Handle().LayerCount(4), 0);
  EXPECT_EQ(Handle().Element(4, 0).FPicture->Width, 0);
  ClearScreen();
  Handle().DrawOverlayLayers(0, 0);
  EXPECT_EQ(Screen(30, 30), 0);
}

TEST_F(SceneDraw, TheBackgroundIsDrawnFromTheNewestBackgroundArchiveTileByTile) {
  // A 130 x 70 picture: three columns and two rows of tiles, the last ones partial.
  std::vector<uint8_t> red(130 * 70 * 3), blue(130 * 70 * 3);
  for (size_t i = 0; i < red.size(); i += 3) {
    red[i] = 255;
    blue[i + 2] = 255;
  }
  Archive("pic/SceneBG3.mrg", {{"bg", fixtures::EncodeJpeg(130, 70, blue)}});
  Archive("pic/SceneBG12.mrg", {{"bg", fixtures::EncodeJpeg(130, 70, red)}});
  Records("dat/WSG.dat", {{"0001", PlainScene(30, 20, "bg")}});
  Make();
  ASSERT_TRUE(Handle().LoadScene("1"));
  EXPECT_EQ(Handle().FGround->FImageCols, 3);
  EXPECT_EQ(Handle().FGround->FImageRows, 2);
  ClearScreen(0x1111);
  Listed(-100, 10);
  // Screen x 100 is picture x 0; left of it there is no tile.
  EXPECT_EQ(Screen(99, 0), 0x1111);
  EXPECT_GE(Screen(100, 0) >> 11, 28);  // red
  EXPECT_LE(Screen(100, 0) & 0x1F, 3);
  EXPECT_GE(Screen(229, 59) >> 11, 28);
  // Beyond the picture: black within the first ten tiles of each axis, nothing after.
  EXPECT_EQ(Screen(230, 0), 0);
  EXPECT_EQ(Screen(100, 60), 0);
  EXPECT_EQ(Screen(100 + 192, 0), 0);
  EXPECT_EQ(Screen(100, 128 - 10), 0);
  EXPECT_EQ(Screen(100 + 640, 0), 0x1111);
  const int32_t decoded = Handle().FGround->FDecodedTiles;
  EXPECT_EQ(decoded, 6);
  // A move within the same tiles decodes nothing new.
  Listed(-90, 20);
  EXPECT_EQ(Handle().FGround->FDecodedTiles, decoded);
}

}  // namespace
