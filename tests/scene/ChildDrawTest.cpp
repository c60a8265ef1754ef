// Drawing children: which children the list builder enters, the state icon's frames,
// the disguise rules, and a screenshot of the own child following its parent.
#include <gtest/gtest.h>

#include "ChildWorld.h"
#include "world/FigureWorld.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/DemoFigures.h"
#include "fixtures/DemoMarks.h"
#include "engine/util/FindPath.h"
#include "scene/Fep_Draw.h"
#include "scene/MapDrawOps.h"
#include "support/ModuleSession.h"

namespace {

// Each case adds one child, fills an empty draw list for the view corner (1000, 1000) and expects
// one entry or none, so a failure points at a single condition: position, map or visibility.
TEST_F(ChildWorld, OnlyVisibleChildrenOfTheCurrentMapInTheViewAreListed) {
  FScene->FMapNo = 1000;
  FScene->FSceneKind = 0;
  struct TCase {
    int32_t X, Y;
    uint16_t Map;
    uint8_t Visible;
    bool Listed;
  };
  // The corner cases fix the listed range on both sides. Across, 955 (45 left of the view) is in
  // and 954 is out, 1845 is in and 1846 is out. Down, 1000 and 1630 are in, while 999 and 1631 are
  // out.
  const TCase cases[] = {{1100, 1100, 1000, 1, true},  {1100, 1100, 1001, 1, false}, {1100, 1100, 1000, 0, false},
                         {955, 1000, 1000, 1, true},   {954, 1000, 1000, 1, false},  {1845, 1630, 1000, 1, true},
                         {1846, 1100, 1000, 1, false}, {1100, 1631, 1000, 1, false}, {1100, 999, 1000, 1, false}};
  for (const TCase& c : cases) {
    TOzm_ChildMan* child = FChildren->GetByIndex(FChildren->AddChild(30'000'001));
    child->PlaceAt(c.X, c.Y, 4);
    child->FMapNo = c.Map;
    child->FVisible = c.Visible;
    FMap->FDrawCount = 0;
    FChildren->AddToDrawList(1000, 1000);
    EXPECT_EQ(FMap->FDrawCount, c.Listed ? 1 : 0) << c.X << "," << c.Y << " map " << c.Map;
    // Taken out again so that the next case, which reuses the id, counts its own child alone.
    FChildren->RemoveChild(30'000'001);
  }
  // Scene kinds without children list none.
  FScene->FSceneKind = 2;
  FChildren->GetByIndex(FChildren->AddChild(30'000'001))->FMapNo = 1000;
  FMap->FDrawCount = 0;
  FChildren->AddToDrawList(0, 0);
  EXPECT_EQ(FMap->FDrawCount, 0);
}

TEST_F(ChildWorld, TheStateIconStepsEvery241Milliseconds) {
  TOzm_ChildMan* c = FChildren->GetByIndex(FChildren->AddChild(30'000'001));
  c->FState = 4;
  // The wait is measured from here, so the first pass checks a full 240 ms without a step.
  c->FIconTime = wb_NowTime;
  std::vector<int> frames;
  for (int i = 0; i < 4; ++i) {
    wb_NowTime += 240;
    c->StepStateIcon();
    // On the first pass nothing has been recorded yet and back() on an empty vector is undefined,
    // so the starting frame 0 stands in.
    EXPECT_EQ(c->FIconFrame, i == 0 ? 0 : frames.back());
    wb_NowTime += 1;
    c->StepStateIcon();
    frames.push_back(c->FIconFrame);
  }
  // State 4 runs through three frames: 0 is followed by 1 and 2, and the third step wraps to 0.
  EXPECT_EQ(frames, (std::vector<int>{1, 2, 0, 1}));
}

TEST(ChildDisguise, WalkingCreaturesOfSeries41And43ShowTheChild) {
  using D = TOzm_ChildMan::TDisguiseDraw;
  struct TCase {
    uint16_t Sprite;
    int Action;
    D Draw;
    int DrawAction;
  };
  // The sprite ranges meet at 10000, still a figure code, and 10001, already a creature. A
  // creature standing with action 7 is drawn with action 2, while a figure code keeps its 7.
  // Action 1 falls back to the child for 41005 and 43999 but not for 42005, and in the rows with
  // action 8 or 9 the child shows whatever the sprite.
  const TCase cases[] = {{41005, 1, D::ChildFigure, 1}, {41005, 7, D::Creature, 2},  {43999, 1, D::ChildFigure, 1},
                         {42005, 1, D::Creature, 1},    {41999, 8, D::ChildFigure, 8}, {5000, 7, D::FigureCode, 7},
                         {10000, 7, D::FigureCode, 7},  {10001, 7, D::Creature, 2},  {5000, 9, D::ChildFigure, 9}};
  for (const TCase& c : cases) {
    const auto choice = TOzm_ChildMan::ChooseDisguise(c.Sprite, c.Action);
    EXPECT_EQ(choice.Draw, c.Draw) << c.Sprite << " action " << c.Action;
    EXPECT_EQ(choice.Action, c.DrawAction) << c.Sprite << " action " << c.Action;
  }
}

TEST_F(ChildWorld, TheSpriteActionAndTheEffectValue) {
  TOzm_ChildMan* c = FChildren->GetByIndex(FChildren->AddChild(30'000'001));
  EXPECT_EQ(c->SpriteAction(), 7);
  c->WalkTo(100, 0);
  EXPECT_EQ(c->SpriteAction(), 1);
  c->PlaceAt(0, 0, 4);
  c->JumpTo(0, 0, 200, 100);
  EXPECT_EQ(c->SpriteAction(), 1);
  // One millisecond past the flight time. No Tick runs in between, so SpriteAction itself must
  // notice from the clock that the jump is over.
  wb_NowTime += static_cast<uint32_t>(c->FJumpTime) + 1;
  EXPECT_EQ(c->SpriteAction(), 7);
  c->FEquip[1].Item = 27068;
  FScene->FHour = 2;
  EXPECT_EQ(c->EffectValue(), 10);
  FScene->FHour = 3;
  EXPECT_EQ(c->EffectValue(), 0);
  // The hour is still 3, at which the item adds nothing, so the 20 comes from the wind level
  // alone.
  c->FWindOn = 2;
  c->FWindLevel = 20;
  EXPECT_EQ(c->EffectValue(), 20);
}

// ---- A screenshot ----

class ChildScreen : public TFigureWorld {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
 protected:
  void SetUp() override {
    TFigureWorld::SetUp();
    std::string why;
    ASSERT_TRUE(fixtures::WriteDemoFigures(tmp.Real(), why)) << why;
    ASSERT_TRUE(fixtures::WriteDemoMarkArchives(tmp.Real(), why)) << why;
    Make(true, false);
    ASSERT_TRUE(screen.SetSize(320, 200));
    // The ground colour must equal the one passed to InkedPixels, which would otherwise take bare
    // ground for ink.
    for (int y = 0; y < screen.Height; ++y)
      for (int x = 0; x < screen.Width; ++x) screen.At(x, y) = 0x18E3;
    // The screen, role and clock may hold values from outside the fixture, so they are kept for
    // TearDown; the other globals are simply set to null there.
    savedScreen = wb_ScreenPic;
    savedRole = wb_MainRole;
    wb_ScreenPic = &screen;
    wb_MainRole = role.get();
    savedNow = wb_NowTime;
    wb_NowTime = 50'000;
    wb_SceneCtrl = &scene;
    wb_ManManager = &mans;
    wb_MapCtrl = &map;
    wb_PlayerManager = &players;
    // The session gets a bare pointer; the fixture's unique_ptr stays the owner, so the pointer
    // must be cleared before the fixture goes.
    SessionValue(&TWorldState::wb_ChildManager) = children.get();
    // An open tile map of 40 x 60 tiles and the children's finder.
    tiles.FWidth = 40;
    tiles.FHeight = 60;
    wb_Draw = &tiles;
    finder.SetSize(51, 39);
    finder.SetMaxSteps(360);
    wb_KidPath = &finder;
  }
  // Undoes SetUp in reverse while the lent members are still alive, and leaves the base class for
  // last.
  void TearDown() override {
    wb_KidPath = nullptr;
    wb_Draw = nullptr;
    SessionValue(&TWorldState::wb_ChildManager) = nullptr;
    wb_PlayerManager = nullptr;
    wb_MapCtrl = nullptr;
    wb_ManManager = nullptr;
    wb_SceneCtrl = nullptr;
    wb_NowTime = savedNow;
    wb_MainRole = savedRole;
    wb_ScreenPic = savedScreen;
    TFigureWorld::TearDown();
  }
  // The count is cleared once, before both managers append, so characters and children share one
  // list. The screen is not wiped here: a caller that wants a fresh picture repaints the ground
  // first.
  void DrawFrame(int32_t vx, int32_t vy) {
    map.FDrawCount = 0;
    mans.AddVisibleToDrawList(vx, vy);
    children->AddToDrawList(vx, vy);
    for (int i = 0; i < map.FDrawCount; ++i) {
      const auto& e = map.FDrawEntries[static_cast<size_t>(i)];
      MapDrawOps().Draw(e.Kind, *e.Object, vx, vy);
    }
  }
  // The pixels a figure standing on the screen point (X, Y) inks around it.
  int FigureAt(int X, int Y) const { return figureworld::InkedPixels(screen, X - 15, Y - 40, X + 15, Y + 8, 0x18E3); }

  Twb_PlainPic screen;
  Twb_PlainPic* savedScreen = nullptr;
  Tmainrole* savedRole = nullptr;
  uint32_t savedNow = 0;
  Twb_SceneCtrl scene;
  Twb_ManManager mans;
  Twb_MapCtrl map;
  Twb_PlayerManager players;
  TFep_Draw tiles;
  Twb_FindPath finder;
  std::unique_ptr<TOzm_ChildManager> children = std::make_unique<TOzm_ChildManager>();
};

TEST_F(ChildScreen, TheOwnChildFollowsItsParentAcrossTheScreen) {
  scene.FSceneKind = 0;
  scene.FMapNo = 1000;
  Twb_Man* own = mans.GetByIndex(mans.AddMan(10001));
  mans.FOwnMan = own;
  own->SetFigure(1);
  own->SetMapNo(1000);
  own->PlaceAt(1060, 2150, 6);
  own->FHasChild = 1;
  // The own child's id is its parent's id plus 30'000'000, here 30'010'001.
  TOzm_ChildMan* child = children->GetByIndex(children->AddChild(10001 + 30'000'000));
  ASSERT_EQ(children->FOwnChild, child);
  child->FFigure = 20;
  child->FMapNo = 1000;
  child->PlaceAt(1030, 2160, 6);
  DrawFrame(1000, 2000);
  ASSERT_GT(FigureAt(30, 160), 150) << "the child beside its parent";
  // The parent walks right; the child walks to a free point beside the goal.
  map.FViewX = 1000;
  map.FViewY = 2000;
  own->WalkTo(1240, 2150);
  // The children have not ticked yet, so the parent's WalkTo itself has set the child walking.
  ASSERT_EQ(child->FAction, 1);
  EXPECT_EQ(children->FWalkStep, -1);  // nothing in the way: straight
  // 25 frames of 40 ms make one second of walking.
  for (int i = 0; i < 25; ++i) {
    wb_NowTime += 40;
    own->Tick();
    children->Tick();
  }
  // The child must have come at least 71 to the right of its start at 1030 and still be left of
  // its parent. The probes below use the positions reached, not fixed points.
  EXPECT_GT(child->GetX(), 1100);
  EXPECT_LT(child->GetX(), own->GetX());
  // Without this repaint the figures of the first frame would remain and the bare-ground check at
  // the end would fail.
  for (int y = 0; y < screen.Height; ++y)
    for (int x = 0; x < screen.Width; ++x) screen.At(x, y) = 0x18E3;
  DrawFrame(1000, 2000);
  // The child has left its start for its place behind the parent, both drawn there.
  EXPECT_GT(FigureAt(child->GetX() - 1000, child->GetY() - 2000), 150) << "the child";
  EXPECT_GT(FigureAt(own->GetX() - 1000, own->GetY() - 2000), 150) << "the parent";
  // The box covers the child's starting point, (30, 160) on the screen.
  EXPECT_EQ(figureworld::InkedPixels(screen, 0, 100, 45, 200, 0x18E3), 0) << "nothing left where the child stood";
}

TEST_F(ChildScreen, TheWhirlwindChangesPicturesAtStepFifteen) {
  scene.FSceneKind = 0;
  TOzm_ChildMan* child = children->GetByIndex(children->AddChild(30'000'001));
  child->PlaceAt(1160, 2170, 4);
  children->StartWind(0, 1);
  ASSERT_NE(children->FWhirlPicture, nullptr);
  ASSERT_NE(children->FWindPicture, nullptr);
  ASSERT_NE(children->FWhirlPicture->Pixels, nullptr);  // "207" of the demo's archive
  ASSERT_NE(children->FWindPicture->Pixels, nullptr);   // "wind"
  // The pixels the wind changed outside the 120-pixel square around the child.
  const auto changedOutsideSmallSquare = [&](uint8_t step) {
    // Black serves as the ground here, since a pixel counts as changed when it is not 0.
    for (int y = 0; y < screen.Height; ++y)
      for (int x = 0; x < screen.Width; ++x) screen.At(x, y) = 0;
    // The step is set by hand and drawn without a tick, so each call shows exactly the step asked
    // for.
    child->FWindStep = step;
    child->DrawWind(1000, 2000);
    int outside = 0, inside = 0;
    for (int y = 0; y < screen.Height; ++y)
      for (int x = 0; x < screen.Width; ++x) {
        if (screen.At(x, y) == 0) continue;
        // The child at (1160, 2170) less the view stands at (160, 170), and 60 to each side gives
        // 100 to 220 and 110 to 230. The screen is 200 high, so the square's lowest 30 rows are
        // never seen.
        const bool small = x >= 100 && x < 220 && y >= 110 && y < 230;
        (small ? inside : outside) += 1;
      }
    return std::make_pair(outside, inside);
  };
  EXPECT_GT(changedOutsideSmallSquare(14).first, 0);  // the last 200-pixel frame
  const auto wind = changedOutsideSmallSquare(15);    // the first 120-pixel frame
  // A frame of the wrong size or off its centre would ink pixels beyond the square; the next check
  // rules out that nothing was drawn at all.
  EXPECT_EQ(wind.first, 0);
  EXPECT_GT(wind.second, 0);
}

}  // namespace
