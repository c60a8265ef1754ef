// The demo's house in the running game stage: entering map 23001 sets the house view
// up (its scene, its walk mask, the map view's layout cells), and the stage's frame
// draws the floor, the floor coverings and the standing pieces among the figures.
#include <gtest/gtest.h>

#include <vector>

#include "FrameShot.h"
#include "FrameText.h"
#include "DemoSceneStage.h"
#include "StageFixture.h"
#include "engine/Folders.h"
#include "engine/LogCapture.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/DemoHouse.h"
#include "fixtures/DemoScene.h"
#include "platform/Clock.h"
#include "platform/Surface.h"
#include "scene/ElmHandle.h"
#include "scene/MapCtrl.h"
#include "scene/QOR_KDraw.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "shell/stage/StageCtrl.h"
#include "support/TempFolder.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

class HouseStageTest : public DemoSceneStage {
 protected:
  void SetUp() override {
    DemoSceneStage::SetUp();
    ASSERT_NE(wb_HouseDraw, nullptr);
  }
  void Enter() { EnterMap(fixtures::kDemoHouseMap, fixtures::kDemoHouseX, fixtures::kDemoHouseY); }
  // Places a model as the furnishing does: each part on its cell, floor coverings
  // (placement kind 7) in layer 0, the others in layer 1.
  void Place(uint16_t Model, int32_t Column, int32_t Row, int16_t Piece) {
    TQOR_KDraw& v = *wb_HouseDraw;
    v.ReadModel(Model);
    const TQOR_KDraw::TModel m = v.FModel;
    for (int32_t i = 0; i < m.PartCount; ++i) {
      const TQOR_KDraw::TModelPart& p = m.Parts[static_cast<size_t>(i)];
      v.AddDrawItem(p.Picture, Column + p.Column, Row + p.Row, m.Placement == 7 ? 0 : 1, Piece);
    }
  }
  // The presented frame, row by row.
  std::vector<uint16_t> Frame() {
    const TLockedRect l = FBack.Lock();
    std::vector<uint16_t> f;
    for (int y = 0; y < l.Height; ++y) {
      const auto* row = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(l.Bits) + y * l.Pitch);
      f.insert(f.end(), row, row + l.Width);
    }
    FBack.Unlock();
    return f;
  }
};

TEST_F(HouseStageTest, EnteringTheHouseSetsTheHouseViewUp) {
  Enter();
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 8);
  EXPECT_EQ(wb_SceneCtrl->FInHouse, 1);
  EXPECT_EQ(wb_SceneHandle->FSceneName, "23001");
  TQOR_KDraw& v = *wb_HouseDraw;
  EXPECT_EQ(std::make_pair(v.FWidth, v.FHeight), std::make_pair(960, 640));
  EXPECT_EQ(wb_MapCtrl->FLayout, &v);
  EXPECT_EQ(std::make_pair(wb_MapCtrl->FMapWidth, wb_MapCtrl->FMapHeight), std::make_pair(960, 640));
  // The character stands on the floor; the door cell is open, the wall beside it not.
  EXPECT_FALSE(v.IsBlockedAtPixel(FOwn->GetX(), FOwn->GetY()));
  EXPECT_FALSE(v.IsBlockedAtPixel(fixtures::kDemoHouseDoorX, fixtures::kDemoHouseDoorY));
  EXPECT_TRUE(v.IsBlockedCell(24, 23));
  EXPECT_EQ(v.ModelCount(), 78);
  // Leaving for a map of another kind takes the house's cells from the map view.
  wb_SceneCtrl->EnterScene(fixtures::kDemoSceneMap);
  EXPECT_EQ(wb_MapCtrl->FLayout, nullptr);
}

TEST_F(HouseStageTest, TheFrameOfAFurnishedHouse) {
  Enter();
  Full().DrawStageOn(FBack);
  const std::vector<uint16_t> bare = Frame();
  Place(69, 19, 21, 0);  // the rug, under everything
  Place(49, 21, 20, 1);  // the table, behind the character
  Place(1, 18, 24, 2);   // the cabinet
  Place(41, 22, 24, 3);  // the screen's two halves
  Place(57, 20, 23, 4);  // a stool in front of the character
  Full().DrawStageOn(FBack);
  const std::vector<uint16_t> frame = Frame();
  MaybeSaveFrameOf(frame);
  // The standing pieces are in the map view's draw list among the figures.
  int32_t pieces = 0;
  for (int32_t i = 0; i < wb_MapCtrl->FDrawCount; ++i)
    if (!wb_MapCtrl->FDrawEntries[static_cast<size_t>(i)].Object) ++pieces;
  EXPECT_EQ(pieces, 5);
  // The floor of the background shows between the pieces, the dark beyond the walls
  // at the corner.
  EXPECT_NE(frame[300 * 800 + 400], frame[5 * 800 + 5]);
  // Against the bare house, each piece shows on its cell (WB_SCREENSHOT=house.png
  // writes the frame out to look at), and the far corner of the floor is as it was.
  TQOR_KDraw& v = *wb_HouseDraw;
  const struct {
    const char* What;
    int32_t Column, Row;
  } placed[] = {{"rug", 19, 21}, {"table", 21, 20}, {"cabinet", 18, 24}, {"screen", 22, 24}, {"stool", 20, 23}};
  for (const auto& p : placed) {
    int32_t x = 0, y = 0;
    v.CellToPixel(p.Column, p.Row, x, y);
    x -= wb_MapCtrl->FViewX;
    y -= wb_MapCtrl->FViewY;
    EXPECT_GT(CountChanged(bare, frame, TRect{x - 24, y - 24, x + 24, y + 24}), 100) << p.What << " at " << x << "," << y;
  }
  EXPECT_EQ(CountChanged(bare, frame, TRect{0, 0, 120, 120}), 0);
}

}  // namespace
