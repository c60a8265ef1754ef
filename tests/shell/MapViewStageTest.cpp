// The map view in the running game stage: each frame's tick moves the view after the
// own character, and each frame's drawing runs the scene, overlay and head-mark
// passes over one draw list that holds the own character.
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "engine/LogCapture.h"
#include "engine/pictures/ScreenPics.h"
#include "platform/Surface.h"
#include "scene/MapCtrl.h"
#include "scene/MapRecorder.h"
#include "scene/SceneCtrl.h"
#include "world/GameSet.h"
#include "world/RoleSettings.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "shell/stage/StageCtrl.h"

namespace {

class MapViewStageTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    if (!wb_ScreenPic) {
      CreateScreenPictures();
      FOwnScreenPics = true;
    }
    GoTo(1);
    Ctrl().FRoleId = 7001;
    GoTo(3);
    ASSERT_NE(wb_MapCtrl, nullptr);
    FOwn = wb_ManManager->FOwnMan;
    ASSERT_NE(FOwn, nullptr);
    // What entering a 3000 x 3000 pixel map does.
    FOwn->SetX(1500);
    FOwn->SetY(1500);
    wb_MapCtrl->SetMapSize(3000, 3000);
    wb_MapCtrl->CentreView(1500, 1500);
  }
  void TearDown() override {
    GoTo(4);
    if (FOwnScreenPics) FreeScreenPictures();
    StageFixture::TearDown();
  }

  TLogCapture FQuiet;  // the game stage opens archives this test does not write
  TDirectDrawSurface FBack{800, 600};
  Twb_Man* FOwn = nullptr;
  bool FOwnScreenPics = false;
};

TEST_F(MapViewStageTest, EachTickTheViewFollowsTheOwnCharacter) {
  ASSERT_EQ(wb_MapCtrl->FViewX, 1100);
  ASSERT_EQ(wb_MapCtrl->FViewY, 1200);
  FOwn->SetX(2000);
  FOwn->SetY(900);
  TickAt(kStart + 20);
  // With view scrolling off the character is held in the centre of the screen.
  EXPECT_EQ(wb_MapCtrl->FViewX, 1600);
  EXPECT_EQ(wb_MapCtrl->FViewY, 600);
  // Not while a battle is shown.
  wb_SceneCtrl->FSceneKind = 2;
  FOwn->SetX(2100);
  TickAt(kStart + 40);
  EXPECT_EQ(wb_MapCtrl->FViewX, 1600);
}

TEST_F(MapViewStageTest, EachFrameDrawsTheOwnCharacterFromTheMapViewsList) {
  Full().DrawStageOn(FBack);
  ASSERT_EQ(wb_MapCtrl->FDrawCount, 1);
  EXPECT_EQ(wb_MapCtrl->FDrawEntries[0].Object, FOwn);
}

TEST_F(MapViewStageTest, TheSceneOverlayAndHeadMarkPassesRunInEveryFrameOnMaps) {
  TMapRecorder ops;
  TNamedObject figure(TMapObjectKind::Man, "own");
  ops.FLists[TMapList::Men].push_back({&figure, 1500, 1500});
  for (uint8_t kind : {0, 1, 6, 8}) {
    ops.FState.SceneKind = kind;
    wb_SceneCtrl->FSceneKind = kind;
    Full().DrawStageOn(FBack);
    const auto lines = ops.Take();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(std::find(lines.begin(), lines.end(), "draw Man own"), lines.end()) << int{kind};
    EXPECT_NE(std::find(lines.begin(), lines.end(), "Icons Man own"), lines.end()) << int{kind};
    EXPECT_EQ(lines.back(), "HeadMark Man own") << int{kind};
  }
  // The sea-base editor's map has no overlays; battles and small games no map.
  ops.FState.SceneKind = 12;
  wb_SceneCtrl->FSceneKind = 12;
  Full().DrawStageOn(FBack);
  EXPECT_EQ(ops.Take().back(), "layer SeaZoneOverlay");
  for (uint8_t kind : {2, 3}) {
    wb_SceneCtrl->FSceneKind = kind;
    Full().DrawStageOn(FBack);
    EXPECT_TRUE(ops.Take().empty()) << int{kind};
  }
}

TEST_F(MapViewStageTest, ArrowKeysSetTheScrollRequestOnlyWhileViewScrollingIsOn) {
  Twb_GameSet settings;
  Twb_GameSet* saved = wb_GameSet;
  wb_GameSet = &settings;
  const auto press = [](uint16_t key, bool down) {
    if (down)
      wb_MenuHandler->KeyDown(key, 0);
    else
      wb_MenuHandler->KeyUp(key, 0);
  };
  press(VK_LEFT, true);
  EXPECT_EQ(wb_MapCtrl->FScrollRequest, 0);
  settings.FOptions[kOptionViewScroll] = 1;
  const struct {
    uint16_t Key;
    int32_t Request;
  } keys[] = {{VK_DOWN, 1}, {VK_RIGHT, 2}, {VK_UP, 3}, {VK_LEFT, 4}};
  for (const auto& k : keys) {
    press(k.Key, true);
    EXPECT_EQ(wb_MapCtrl->FScrollRequest, k.Request);
    press(k.Key, false);
    EXPECT_EQ(wb_MapCtrl->FScrollRequest, 0);
  }
  // The request pushes the view a step a tick (the mouse away from the edges).
  wb_MenuHandler->MouseX = 400;
  wb_MenuHandler->MouseY = 300;
  press(VK_RIGHT, true);
  const int32_t before = wb_MapCtrl->FViewX;
  TickAt(kStart + 20);
  EXPECT_EQ(wb_MapCtrl->FViewX, before + Twb_MapCtrl::kEdgeStep);
  wb_GameSet = saved;
}

}  // namespace
