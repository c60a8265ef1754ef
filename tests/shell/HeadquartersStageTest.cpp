// The demo's headquarters ground in the running game stage: entering map 9601 sets the
// headquarters view up (the scene "1234", the defaults, the map view's layout cells),
// the layout message of the local server places its walls, gate and tower, and the
// stage's frame draws the standing objects among the figures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoSceneStage.h"
#include "StageFixture.h"
#include "engine/Folders.h"
#include "engine/LogCapture.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/DemoHeadquarters.h"
#include "fixtures/DemoScene.h"
#include "platform/Clock.h"
#include "platform/Surface.h"
#include "scene/Fep_KDraw.h"
#include "scene/MapCtrl.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "shell/stage/StageCtrl.h"
#include "support/TempFolder.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

class HeadquartersStageTest : public DemoSceneStage {
 protected:
  void SetUp() override {
    DemoSceneStage::SetUp();
    ASSERT_NE(wb_KDraw, nullptr);
  }
  void Enter() {
    EnterMap(fixtures::kDemoHeadquartersMap, fixtures::kDemoHeadquartersX, fixtures::kDemoHeadquartersY);
  }
  int32_t Count(int16_t Model) const {
    int32_t n = 0;
    for (const TFep_Module& m : wb_KDraw->Layouts().Slot(2)) n += m.Model == Model;
    return n;
  }
};

TEST_F(HeadquartersStageTest, EnteringTheGroundShowsItsLayout) {
  Enter();
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 6);
  EXPECT_EQ(wb_SceneHandle->FSceneName, "1234");
  TFep_KDraw& v = *wb_KDraw;
  EXPECT_EQ(std::make_pair(v.FWidth, v.FHeight), std::make_pair(3648, 1600));
  EXPECT_EQ(wb_MapCtrl->FLayout, &v);
  EXPECT_EQ(Count(93), 1);
  EXPECT_EQ(Count(42), 8);
  EXPECT_FALSE(v.IsBlockedAtPixel(FOwn->GetX(), FOwn->GetY()));
  EXPECT_FALSE(v.IsBlockedAtPixel(fixtures::kDemoHeadquartersDoorX, fixtures::kDemoHeadquartersDoorY));

  // The server's layout: walls, the gate with its doorway, the tower; the defaults stay.
  Ctrl().DispatchServerMessage(180, std::string(1, 8) + fixtures::DemoHeadquartersLayout());
  EXPECT_EQ(Count(1), 7);
  EXPECT_EQ(Count(2), 5);
  EXPECT_EQ(Count(100), 1);
  EXPECT_EQ(Count(93), 1);
  EXPECT_TRUE(v.IsBlockedCell(61, 59));
  EXPECT_FALSE(v.IsBlockedCell(61, 58));
  EXPECT_TRUE(v.IsBlockedCell(46, 64));

  // The frame lists the standing objects near the view among the figures.
  Full().DrawStageOn(FBack);
  int32_t objects = 0;
  for (int32_t i = 0; i < wb_MapCtrl->FDrawCount; ++i)
    if (!wb_MapCtrl->FDrawEntries[static_cast<size_t>(i)].Object) ++objects;
  EXPECT_GT(objects, 10);

  // Leaving for a map of another kind takes the ground's cells from the map view.
  wb_SceneCtrl->EnterScene(fixtures::kDemoSceneMap);
  EXPECT_EQ(wb_MapCtrl->FLayout, nullptr);
}

}  // namespace
