// The sky lanterns on a manual clock at 20-ms frames: release, the three phases and
// the end of life, the base figure by the rise, the full table, and the glow drawn
// only over the lantern's own map.
#include <gtest/gtest.h>

#include <memory>
#include <utility>

#include "engine/pictures/LightMasks.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "scene/SceneCtrl.h"
#include "world/ManManager.h"
#include "world/cs_AirLightManager.h"

namespace {

class SkyLanterns : public ::testing::Test {
 protected:
  // No scene and no characters: the player stands on map 0 and the scene is a tile map.
  void SetUp() override {
    wb_NowTime = 1'000'000;
    FSavedScene = std::exchange(wb_SceneCtrl, nullptr);
    FSavedMen = std::exchange(wb_ManManager, nullptr);
  }
  void TearDown() override {
    wb_SceneCtrl = FSavedScene;
    wb_ManManager = FSavedMen;
  }
  Tcs_AirLightManager lights;
  Twb_SceneCtrl* FSavedScene = nullptr;
  Twb_ManManager* FSavedMen = nullptr;
};

TEST_F(SkyLanterns, ALanternRisesFiveSecondsHoversTenAndClimbsUntilItsLifeEnds) {
  const uint32_t start = wb_NowTime;
  ASSERT_EQ(lights.AddLantern("sender", 40498, "label", 500, 400, start, 0), 0);
  uint32_t hoverAt = 0, climbAt = 0, goneAt = 0;
  int32_t riseAtHover = 0;
  for (int frame = 0; frame < 3000 && !goneAt; ++frame) {
    wb_NowTime += 20;
    lights.TickAll(0, 0);
    const Tcs_AirLight* l = lights.GetByIndex(0);
    if (!l) {
      goneAt = wb_NowTime - start;
      break;
    }
    if (l->FPhase == 2 && !hoverAt) hoverAt = wb_NowTime - start, riseAtHover = l->FRise;
    if (l->FPhase == 3 && !climbAt) climbAt = wb_NowTime - start;
  }
  EXPECT_EQ(hoverAt, 251u * 20);  // the 251st frame lifts it past 250
  EXPECT_EQ(riseAtHover, 251);
  EXPECT_EQ(climbAt - hoverAt, 10'020u);  // more than 10,000 ms of hovering
  EXPECT_EQ(goneAt, 50'020u);  // more than 50,000 ms on a tile map
}

TEST_F(SkyLanterns, ReleaseTakesTheSpriteOfTheItemAndTheTimesOfTheTileMap) {
  const struct {
    uint16_t Item;
    int32_t Sprite;
  } cases[] = {{40497, 42006}, {40498, 42005}, {40499, 42004}, {40500, 0}, {1, 0}};
  for (const auto& c : cases) {
    Tcs_AirLight l;
    l.Release("a", c.Item, "b", 10, 20, 7, 1000);
    EXPECT_EQ(l.FSprite, c.Sprite) << c.Item;
    EXPECT_EQ(l.FAlive, 1);
    EXPECT_EQ(l.FPhase, 1);
    EXPECT_EQ(l.FGlowKind, 1);
    EXPECT_EQ(l.FLifeTime, 50'000u);
    EXPECT_EQ(l.FFrameInterval, 160u);
    EXPECT_EQ(l.FLabelColour, 0xF800);
    EXPECT_EQ(l.FSenderColour, 0xFFE0);
    EXPECT_EQ(l.FMap, 1000);
  }
}

TEST_F(SkyLanterns, TheBaseFigureAndThePositionsFollowTheRise) {
  lights.AddLantern("s", 40498, "l", 500, 400, wb_NowTime, 0);
  Tcs_AirLight& l = *lights.GetByIndex(0);
  const struct {
    int32_t Rise, Sprite;
    uint8_t Action;
  } cases[] = {{148, 66002, 2}, {149, 66003, 3}, {250, 66003, 3}, {251, 66004, 4}};
  for (const auto& c : cases) {
    // The tick adds one in phase 1 before choosing.
    l.FPhase = 1;
    l.FRise = c.Rise;
    l.Tick(100, 50);
    EXPECT_EQ(l.FBaseSprite, c.Sprite) << c.Rise;
    EXPECT_EQ(l.FBaseAction, c.Action) << c.Rise;
    EXPECT_EQ(l.FLanternX, 400);
    EXPECT_EQ(l.FLanternY, 350 - l.FRise);
    EXPECT_EQ(l.FGlowY, l.FLanternY - 86);  // the 42005 sprite's glow sits higher
    EXPECT_EQ(l.FBaseY, 350 + 90);
  }
  // A paused lantern does not rise.
  l.FPaused = 1;
  const int32_t rise = l.FRise;
  l.Tick(0, 0);
  EXPECT_EQ(l.FRise, rise);
}

TEST_F(SkyLanterns, WithAllTwoThousandSlotsTakenANewLanternReplacesSlotZero) {
  for (int i = 0; i < Tcs_AirLightManager::kSlots; ++i)
    ASSERT_EQ(lights.AddLantern("s", 40497, "l", i, 0, wb_NowTime, 0), i);
  EXPECT_EQ(lights.Highest(), 1999);
  EXPECT_EQ(lights.Count(), 2000);
  Tcs_AirLight* last = lights.GetByIndex(1999);
  EXPECT_EQ(lights.AddLantern("new", 40499, "l", 77, 0, wb_NowTime, 0), 0);
  EXPECT_EQ(lights.GetByIndex(0)->FSender, "new");
  EXPECT_EQ(lights.GetByIndex(0)->FX, 77);
  EXPECT_EQ(lights.GetByIndex(1999), last);
  EXPECT_EQ(lights.Count(), 2000);
  EXPECT_EQ(lights.Highest(), 1999);
}

TEST_F(SkyLanterns, AFreedSlotIsTakenAgainBeforeTheNextNewOne) {
  lights.AddLantern("a", 40497, "l", 0, 0, wb_NowTime - 60'000, 0);  // its life is over
  lights.AddLantern("b", 40497, "l", 0, 0, wb_NowTime, 0);
  lights.TickAll(0, 0);
  EXPECT_EQ(lights.GetByIndex(0), nullptr);
  EXPECT_EQ(lights.AddLantern("c", 40497, "l", 0, 0, wb_NowTime, 0), 0);
  EXPECT_EQ(lights.Highest(), 2);
}

TEST_F(SkyLanterns, TheGlowLightsTheLightPlaneOnlyOverTheLanternsMapClippedToTheScreen) {
  Twb_PlainPic screen, mask;
  ASSERT_TRUE(screen.SetSize(800, 600));
  ASSERT_TRUE(mask.SetSize(40, 40));
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) mask.At(x, y) = 80;  // brighter than the night's 22
  Twb_PlainPic* saved = wb_LightPic;
  Twb_PlainPic* savedMask = wb_LightMasks[1][0];
  wb_LightPic = &screen;
  wb_LightMasks[1][0] = &mask;
  for (uint16_t map : {uint16_t{5}, uint16_t{0}}) {
    FillLightPic(22);
    Tcs_AirLight l;
    l.Release("s", 40497, "l", 0, 0, wb_NowTime, map);
    // Centred at the screen's top-left corner: a quarter of the mask shows.
    l.FGlowX = 0;
    l.FGlowY = 0;
    l.DrawGlow();
    int raised = 0;
    for (int y = 0; y < 600; ++y)
      for (int x = 0; x < 800; ++x) raised += screen.At(x, y) == 80;
    // The player stands on map 0 here.
    EXPECT_EQ(raised, map == 0 ? 400 : 0) << map;
    // The present is told which rows the glow wrote.
    const int32_t* marks = LightRowMarks();
    ASSERT_NE(marks, nullptr);
    EXPECT_EQ(marks[19], map == 0 ? kLightRowMixed : 22) << map;
    EXPECT_EQ(marks[20], 22) << map;
  }
  wb_LightPic = saved;
  wb_LightMasks[1][0] = savedMask;
}

}  // namespace
