// The demo's element scene in the running game stage: entering its map loads the
// scene, sizes and centres the view, and the stage's frame draws the background, the
// ground layer, the sorted elements and the overlay into the presented picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>
#include <fstream>

#include "StageFixture.h"
#include "engine/Folders.h"
#include "engine/LogCapture.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/DemoGame.h"
#include "fixtures/DemoScene.h"
#include "fixtures/DemoVillage.h"
#include "fixtures/DemoLanternGarden.h"
#include "fixtures/EstateMessageWriter.h"
#include "fixtures/HouseServiceWriter.h"
#include "fixtures/PngWriter.h"
#include "platform/Clock.h"
#include "platform/Surface.h"
#include "engine/pictures/Mem8bit.h"
#include "scene/ElmHandle.h"
#include "scene/Fep_Effect.h"
#include "scene/MapCtrl.h"
#include "scene/SC_SceneHandle.h"
#include "scene/SceneCtrl.h"
#include "support/TempFolder.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/WishLights.h"
#include "shell/stage/StageCtrl.h"

namespace {

class ElementSceneStageTest : public StageFixture {
 protected:
  void SetUp() override {
    StageFixture::SetUp();
    SetClock(&FClock);
    std::string why;
    ASSERT_TRUE(fixtures::WriteDemoScene(FTmp.Real(), why)) << why;
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = FTmp.Client();
    OpenScenePicArchive();
    if (!wb_ScreenPic) {
      CreateScreenPictures();
      FOwnScreenPics = true;
    }
    GoTo(1);
    Ctrl().FRoleId = 7001;
    GoTo(3);
    ASSERT_NE(wb_SceneHandle, nullptr);
    FOwn = wb_ManManager->FOwnMan;
    ASSERT_NE(FOwn, nullptr);
  }
  void TearDown() override {
    GoTo(4);
    if (FOwnScreenPics) FreeScreenPictures();
    CloseScenePicArchive();
    wb_DataFolder = FSavedFolder;
    SetClock(nullptr);
    StageFixture::TearDown();
  }

  // What entering the demo scene's map does.
  void Enter(int32_t X, int32_t Y) {
    FOwn->SetMapNo(fixtures::kDemoSceneMap);
    FOwn->SetX(X);
    FOwn->SetY(Y);
    wb_SceneCtrl->FMapNo = fixtures::kDemoSceneMap;
    wb_SceneCtrl->FSceneKind = 1;
    wb_SceneCtrl->ReloadElementScene(fixtures::kDemoSceneMap);
  }

  std::vector<uint16_t> Frame() {
    std::vector<uint16_t> f(800 * 600);
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) f[static_cast<size_t>(y) * 800 + x] = FBack.Pixel(x, y);
    return f;
  }
  // How much of a still element of the standing layer the frame shows at its scene
  // place less the view: the share of its opaque pixels inside the frame that the
  // frame shows alike (figures and nearer elements may cover a little of it); -1 when
  // none of it lies inside the frame.
  double ElementShown(const std::vector<uint16_t>& F, const TElmHandle& E) const {
    const Twb_Mem8bit& pic = *E.FPicture;
    const int left = E.FX - wb_MapCtrl->FViewX, top = E.FY - wb_MapCtrl->FViewY;
    // The layers drawn over the figures (a lantern's light over its post) are left out.
    std::vector<TRect> over;
    for (int32_t layer = 4; layer <= 5; ++layer)
      for (int32_t i = 0; i < wb_SceneHandle->LayerCount(layer); ++i) {
        const TElmHandle& o = wb_SceneHandle->Element(layer, i);
        if (!o.FPicture || o.FPicture->Width == 0) continue;
        const int w = o.FFrameWidth ? o.FFrameWidth : o.FPicture->Width, h = o.FFrameHeight ? o.FFrameHeight : o.FPicture->Height;
        over.push_back(TRect{o.FX, o.FY, o.FX + w, o.FY + h});
      }
    int opaque = 0, matched = 0;
    for (int y = 0; y < pic.Height; ++y)
      for (int x = 0; x < pic.Width; ++x) {
        const int fx = left + x, fy = top + y;
        if (fx < 0 || fy < 0 || fx >= 800 || fy >= 600) continue;
        bool covered = false;
        for (const TRect& r : over) covered = covered || r.Contains(E.FX + x, E.FY + y);
        if (covered) continue;
        const uint16_t want = pic.At(x, y);
        if ((pic.KeyFlags & 1) && want == pic.KeyColor) continue;
        ++opaque;
        matched += F[static_cast<size_t>(fy) * 800 + fx] == want;
      }
    return opaque == 0 ? -1 : static_cast<double>(matched) / opaque;
  }
  // The still, whole-picture, shown elements of the standing layer that reach into the
  // frame: each
  // mostly drawn at its place; hidden ones not drawn. Answers how many were drawn.
  int CheckStandingElements(const std::vector<uint16_t>& F) const {
    int drawn = 0;
    for (int32_t i = 0; i < wb_SceneHandle->LayerCount(3); ++i) {
      const TElmHandle& e = wb_SceneHandle->Element(3, i);
      if (e.FAnimMode != 0 || e.FFrameCount > 1 || e.FPartHeight != 0 || !e.FPicture || e.FPicture->Width == 0)
        continue;
      const double shown = ElementShown(F, e);
      if (shown < 0) continue;
      if (e.FState == 5) {
        EXPECT_LT(shown, 0.3) << "hidden element " << i << " " << e.FKey;
      } else {
        EXPECT_GT(shown, 0.7) << "element " << i << " " << e.FKey << " at " << e.FX << "," << e.FY << " frames "
                              << int(e.FFrameCount) << " size " << e.FPicture->Width << "x" << e.FPicture->Height;
        ++drawn;
      }
    }
    return drawn;
  }

  // With WB_SCREENSHOT set, the frame is written there as a PNG picture to look at.
  void MaybeSaveFrame() {
    const char* path = std::getenv("WB_SCREENSHOT");
    if (!path) return;
    const TLockedRect l = FBack.Lock();
    std::string raw;
    for (int y = 0; y < l.Height; ++y) {
      raw.push_back('\0');
      for (int x = 0; x < l.Width; ++x) {
        const uint16_t p = reinterpret_cast<const uint16_t*>(reinterpret_cast<const uint8_t*>(l.Bits) + y * l.Pitch)[x];
        raw += {static_cast<char>((p >> 11) << 3), static_cast<char>(((p >> 5) & 63) << 2), static_cast<char>((p & 31) << 3)};
      }
    }
    FBack.Unlock();
    std::ofstream(path, std::ios::binary) << fixtures::EncodePng(l.Width, l.Height, raw);
  }

  TManualClock FClock;
  TTempFolder FTmp;
  TLogCapture FQuiet;  // the game stage opens archives this test does not write
  std::string FSavedFolder;
  TDirectDrawSurface FBack{800, 600};
  Twb_Man* FOwn = nullptr;
  bool FOwnScreenPics = false;
};

TEST_F(ElementSceneStageTest, EnteringTheMapLoadsItsSceneAndCentresTheView) {
  Enter(fixtures::kDemoSceneX, fixtures::kDemoSceneY);
  EXPECT_EQ(wb_SceneHandle->FSceneName, "1305");
  EXPECT_EQ(wb_MapCtrl->FMapWidth, 2000);
  EXPECT_EQ(wb_MapCtrl->FMapHeight, 1400);
  EXPECT_EQ(wb_MapCtrl->FViewX, 800);
  EXPECT_EQ(wb_MapCtrl->FViewY, 600);
  // The start point is free, so the character stays where the server put it.
  EXPECT_EQ(FOwn->GetX(), fixtures::kDemoSceneX);
  EXPECT_EQ(FOwn->GetY(), fixtures::kDemoSceneY);
}

TEST_F(ElementSceneStageTest, ACharacterPlacedInThePondIsMovedToTheNearestFreeProbe) {
  Enter(1560, 1200);
  EXPECT_FALSE(wb_SceneHandle->IsBlocked(FOwn->GetY() / 20, FOwn->GetX() / 20));
  EXPECT_NE(FOwn->GetX() * 10000 + FOwn->GetY(), 1560 * 10000 + 1200);
  // The view centres on where the character now stands.
  EXPECT_EQ(wb_MapCtrl->FViewX, std::min(FOwn->GetX() - 400, 1200));
}

TEST_F(ElementSceneStageTest, TheFrameOfTheDemoSceneIsDrawnWhole) {
  Enter(fixtures::kDemoSceneX, fixtures::kDemoSceneY);
  Full().DrawStageOn(FBack);
  MaybeSaveFrame();
  // The houses, trees, the well and the lantern from 1000 pixels left of and above the
  // view to 810 right of and 610 below it stand in the draw list with the own
  // character.
  int32_t elements = 0;
  for (int32_t i = 0; i < wb_MapCtrl->FDrawCount; ++i)
    if (!wb_MapCtrl->FDrawEntries[static_cast<size_t>(i)].Object) ++elements;
  EXPECT_EQ(elements, 10);
  // Each of them that reaches into the view stands at its place in the frame
  // (WB_SCREENSHOT=frame.png writes it out to look at).
  EXPECT_GE(CheckStandingElements(Frame()), 4);
}

// The demo's gate leads into this scene; taken inside it, the door places the
// character at once without a request, the view follows, and the frame is the same
// every time.
TEST_F(ElementSceneStageTest, TheFrameAfterTheDemoDoor) {
  Enter(fixtures::kDemoSceneX, fixtures::kDemoSceneY);
  TFep_Effect& door = wb_SceneCtrl->PushEffect(nullptr);
  door.FKind = 3, door.FMap = fixtures::DemoDoorMap;
  door.FX = fixtures::DemoDoorCellX, door.FY = fixtures::DemoDoorCellY, door.FDir = 4;
  wb_SceneCtrl->RunEffect();
  EXPECT_EQ(wb_SceneCtrl->FEffectCount, 0);
  EXPECT_EQ(wb_SceneCtrl->FSceneWaiting, 0);
  EXPECT_EQ(FOwn->GetX(), fixtures::DemoDoorCellX * 20 + 10);
  EXPECT_EQ(FOwn->GetY(), fixtures::DemoDoorCellY * 20 + 10);
  Full().DrawStageOn(FBack);
  MaybeSaveFrame();
  // The view follows the character into the door's corner of the scene, and the
  // scene's elements stand where that view puts them.
  EXPECT_TRUE(FOwn->GetX() >= wb_MapCtrl->FViewX && FOwn->GetX() < wb_MapCtrl->FViewX + 800);
  EXPECT_TRUE(FOwn->GetY() >= wb_MapCtrl->FViewY && FOwn->GetY() < wb_MapCtrl->FViewY + 600);
  EXPECT_GE(CheckStandingElements(Frame()), 1);
}

// The demo's village: entered, its plot list hides every plot but the player's house
// (plot 7: the house, its closed door and a grocer's signboard) among the trees.
TEST_F(ElementSceneStageTest, TheVillageShowsThePlotsOfItsList) {
  FOwn->SetMapNo(fixtures::kDemoVillageMap);
  FOwn->SetX(fixtures::kDemoVillageX);
  FOwn->SetY(fixtures::kDemoVillageY);
  wb_SceneCtrl->FMapNo = fixtures::kDemoVillageMap;
  wb_SceneCtrl->FSceneKind = 1;
  wb_SceneCtrl->ReloadElementScene(fixtures::kDemoVillageMap);
  ASSERT_EQ(wb_SceneHandle->FSceneName, "21000");
  ASSERT_EQ(wb_SceneHandle->LayerCount(3), 100);
  Full().DispatchServerMessage(188, fixtures::WritePlotList(fixtures::kDemoVillageMap,
                                                            {{7001, 0, 7, 7, 2, 1, 3, "home"},
                                                             {20002, 0, 2, 0, 0, 0, 0, ""}}));
  EXPECT_EQ(wb_SceneHandle->Element(3, 25).FKey, "2100007");
  EXPECT_EQ(wb_SceneHandle->Element(3, 25).FState, 1);
  EXPECT_EQ(wb_SceneHandle->Element(3, 26).FKey, "2100607");
  EXPECT_EQ(wb_SceneHandle->Element(3, 22).FKey, "21033");
  EXPECT_EQ(wb_SceneHandle->Element(3, 1).FState, 5);
  EXPECT_EQ(wb_SceneHandle->Element(3, 99).FState, 1);
  // The view shows plot 7's row: move it there.
  FOwn->SetX(400);
  FOwn->SetY(600);
  wb_MapCtrl->CentreView(400, 600);
  Full().DrawStageOn(FBack);
  MaybeSaveFrame();
  // The player's house, its door and the signboard stand in the frame; the hidden
  // plots' pieces do not.
  const std::vector<uint16_t> f = Frame();
  for (const int32_t i : {25, 26})
    EXPECT_GT(ElementShown(f, wb_SceneHandle->Element(3, i)), 0.7) << wb_SceneHandle->Element(3, i).FKey;
  CheckStandingElements(f);
}

// The lantern garden, map 2808: lit by the server, the lanterns near the view enter
// the frame's draw list among the figures; off the garden none does.
TEST_F(ElementSceneStageTest, TheLanternGardenDrawsItsLanternsNearTheView) {
  FOwn->SetMapNo(fixtures::kDemoLanternMap);
  FOwn->SetX(fixtures::kDemoLanternX);
  FOwn->SetY(fixtures::kDemoLanternY);
  wb_SceneCtrl->FMapNo = fixtures::kDemoLanternMap;
  wb_SceneCtrl->FSceneKind = 1;
  wb_SceneCtrl->ReloadElementScene(fixtures::kDemoLanternMap);
  ASSERT_EQ(wb_SceneHandle->FSceneName, "2808");
  Full().DispatchServerMessage(188, std::string{77, 1});
  Full().DispatchServerMessage(188, fixtures::WriteWishLanternList({{7001, 3, "wish"}, {20002, 24, "luck"}}));
  ASSERT_NE(WishLanterns(), nullptr);
  EXPECT_TRUE(WishLanterns()->FOwnWished);
  const auto lanterns = [] {
    int32_t n = 0;
    for (int32_t i = 0; i < wb_MapCtrl->FDrawCount; ++i)
      n += wb_MapCtrl->FDrawEntries[static_cast<size_t>(i)].Kind == TMapObjectKind::WishLight;
    return n;
  };
  Full().DrawStageOn(FBack);
  MaybeSaveFrame();
  // The view (240, 700) takes the lanterns of x 145 .. 1135 and y 496 .. 1444: 2 to 6
  // of the upper row and 22 to 31 of the lower.
  EXPECT_EQ(wb_MapCtrl->FViewX, 240);
  EXPECT_EQ(wb_MapCtrl->FViewY, 700);
  EXPECT_EQ(lanterns(), 15);
  wb_SceneCtrl->FMapNo = fixtures::kDemoVillageMap;
  Full().DrawStageOn(FBack);
  EXPECT_EQ(lanterns(), 0);
  FreeWishLanterns();
}

}  // namespace
