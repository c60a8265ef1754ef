// The demo's house in the running game stage: entering map 23001 sets the house view
// up (its scene, its walk mask, the map view's layout cells), and the stage's frame
// draws the floor, the floor coverings and the standing pieces among the figures.
#include <gtest/gtest.h>

#include <algorithm>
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
#include "fixtures/PictureWriter.h"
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
  // Each piece shows in its own colour on the box where it stands. The places come from
  // the house's grid, not from the view: cell (c, r) of the 960 x 640 house has its
  // centre at (480 + 48 (r - c) - 48, 16 (c + r) - 320 + 16); a piece stands with its
  // foot on the lower corner of its cell's diamond (16 below the centre), a piece wider
  // than a cell centred on it, a narrower one from the centre rightwards. The view is
  // centred on the character where he enters, and held inside the house.
  const int viewX = std::clamp(fixtures::kDemoHouseX - 400, 0, 960 - 800);
  const int viewY = std::clamp(fixtures::kDemoHouseY - 300, 0, 640 - 600);
  EXPECT_EQ(std::make_pair(wb_MapCtrl->FViewX, wb_MapCtrl->FViewY), std::make_pair(viewX, viewY));
  // Breaking the draw by hand (the cabinet's picture left out, then every picture drawn
  // one cell to the right) made this check fail for each piece concerned.
  struct TStand {
    int Column, Row, Width, Height;
    int Nudge;  // the house's own sideways offset of the picture that lines it up
  };
  const struct {
    const char* What;
    std::vector<TStand> Parts;
    std::vector<uint16_t> Fills;  // the demo house's colours of the pieces' pictures
    int Least;  // of their pixels that must show: the rest is under later pieces
  } placed[] = {
      {"rug", {{19, 21, 180, 40, 10}}, {fixtures::Rgb(150, 40, 50)}, 3000},
      {"table", {{21, 20, 140, 70, 0}}, {fixtures::Rgb(130, 85, 50)}, 7000},
      {"cabinet", {{18, 24, 70, 110, 0}}, {fixtures::Rgb(110, 70, 40)}, 5000},
      // The screen's two halves stand on two cells side by side.
      {"screen",
       {{22, 24, 60, 100, -25}, {21, 24, 60, 100, -25}},
       {fixtures::Rgb(200, 190, 160), fixtures::Rgb(180, 170, 140)},
       5000},
      // Most of the stool is behind the screen's nearer half.
      {"stool", {{20, 23, 40, 40, 10}}, {fixtures::Rgb(150, 100, 60)}, 300}};
  for (const auto& p : placed) {
    std::vector<TRect> boxes;
    for (const TStand& s : p.Parts) {
      const int cx = 480 + 48 * (s.Row - s.Column) - 48 - viewX;
      const int cy = 16 * (s.Column + s.Row) - 320 + 16 - viewY;
      const int left = cx - (s.Width > 96 ? s.Width / 2 : 0) + s.Nudge, top = cy + 16 - s.Height;
      boxes.push_back(TRect{left, top, left + s.Width, top + s.Height});
    }
    int own = 0, elsewhere = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) {
        const uint16_t c = frame[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)];
        if (std::find(p.Fills.begin(), p.Fills.end(), c) == p.Fills.end()) continue;
        const bool inside = std::any_of(boxes.begin(), boxes.end(), [&](const TRect& r) {
          return x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom;
        });
        ++(inside ? own : elsewhere);
      }
    EXPECT_GE(own, p.Least) << p.What;
    EXPECT_LE(elsewhere, 10) << p.What << "'s colours outside its place";
  }
  // The far corner beyond the walls is as it was.
  EXPECT_EQ(CountChanged(bare, frame, TRect{0, 0, 120, 120}), 0);
}

}  // namespace
