// The moving scene props on a manual clock: the fog's drift and its return at the
// right edge, the arrows' flight and the end of the volley, and the trap's four steps
// with the frame heights of its kinds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/CacheTestUtil.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "fixtures/PictureWriter.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "scene/MovingProps.h"
#include "scene/SceneStayState.h"
#include "support/ModuleSession.h"

namespace {

constexpr uint16_t kPropsBack = 0x1000, kInk = 0xF800;

// A W x H picture of one colour whose top-left pixel is black (transparent).
std::string Picture(int W, int H) {
  std::vector<uint8_t> idx(static_cast<size_t>(W) * H, 1);
  idx[0] = 0;
  return fixtures::BuildRle8Picture(W, H, 0, 0, {0, kInk}, idx);
}

class MovingProps : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClock(&FClock);
    SetRandSeed(7);
    FSavedNow = wb_NowTime;
    wb_NowTime = 50'000;
    std::vector<fixtures::TMrgEntry> props = {{"FlyEr", Picture(10, 10)},  {"FlyEr2", Picture(10, 10)},
                                              {"FlyEr3", Picture(10, 10)}, {"FlyEr4", Picture(10, 10)}};
    for (uint8_t k = 1; k <= 10; ++k)
      props.push_back({Twix_MovinGjiguan::PictureName(k), Picture(38, 4 * Twix_MovinGjiguan::FrameHeight(k))});
    FFolder.Write("pic/ItemNpc5.mrg", props);
    FFolder.Write("pic/ItemNpc3.mrg", {{"BFog1", Picture(30, 20)}, {"BFog2", Picture(30, 20)},
                                       {"SFog1", Picture(10, 8)},  {"SFog2", Picture(10, 8)}});
    if (!wb_ScreenPic) {
      CreateScreenPictures();
      FOwnScreenPics = true;
    }
    FillRows800(wb_ScreenPic->Pixels, kPropsBack, kScreenPicHeight);
  }
  void TearDown() override {
    if (FOwnScreenPics) FreeScreenPictures();
    wb_NowTime = FSavedNow;
    SetClock(nullptr);
  }

  // The stay the scene's kept values belong to.
  TModuleSession FStay{{RegisterSceneStayState}};
  TPictureDataFolder FFolder;
  TManualClock FClock;
  bool FOwnScreenPics = false;
  uint32_t FSavedNow = 0;
};

TEST_F(MovingProps, FogDriftsEvery100MsAndComesBackAtTheRight) {
  Twix_MovingPic fog(1000, 500);
  for (const auto& e : fog.FEntries) {
    ASSERT_TRUE(e.Pic && e.Pic->Pixels);
    EXPECT_GE(e.X, 1000 - 200);
    EXPECT_LT(e.X, 1000 + 1000);
    EXPECT_GE(e.Y, 500 - 200);
    EXPECT_LT(e.Y, 500 + 600);
  }
  fog.FEntries[0].X = 100;
  fog.FEntries[0].Y = 50;
  fog.Move();  // the watch starts
  FClock.Advance(99);
  fog.Move();
  EXPECT_EQ(fog.FEntries[0].X, 100);
  FClock.Advance(1);
  fog.Move();
  EXPECT_EQ(fog.FEntries[0].X, 95);
  EXPECT_EQ(fog.FEntries[0].Y, 48);
  // A step lets the watch go idle: the next call starts a new interval.
  FClock.Advance(500);
  fog.Move();
  EXPECT_EQ(fog.FEntries[0].X, 95) << "at most one step a call";
  FClock.Advance(100);
  fog.Move();
  EXPECT_EQ(fog.FEntries[0].X, 90);

  // -399 stays; one pixel further it is placed again right of the screen.
  fog.FEntries[1].X = -399;
  fog.FEntries[2].X = -401;
  fog.FEntries[3].Y = -301;
  fog.Move();
  EXPECT_EQ(fog.FEntries[1].X, -399);
  EXPECT_GE(fog.FEntries[2].X, 800 - 100);
  EXPECT_LT(fog.FEntries[2].X, 1600 - 100);
  EXPECT_GE(fog.FEntries[2].Y, 600 - 250);
  EXPECT_LT(fog.FEntries[2].Y, 1000 - 250);
  EXPECT_GE(fog.FEntries[3].X, 700);

  // Drawn at (x + Fx, y + Fy), black left out.
  fog.FEntries[0].X = 10;
  fog.FEntries[0].Y = 20;
  fog.Draw(-5, -10);
  EXPECT_EQ(wb_ScreenPic->At(5, 10), kPropsBack);
  EXPECT_EQ(wb_ScreenPic->At(6, 10), kInk);
}

TEST_F(MovingProps, ArrowsFlyEvery10MsUntilOnePassesTheTopOrLeft) {
  Twix_MovingArrow arrows(2000, 1000);
  EXPECT_EQ(arrows.FEntries[0].X, 2000);
  EXPECT_EQ(arrows.FEntries[1].X, 2800);
  EXPECT_EQ(arrows.FEntries[3].Y, 1600);
  EXPECT_EQ(arrows.FEntries[5].Y, 1200);
  EXPECT_EQ(arrows.FEntries[7].Y, 1400);
  // Each flight step: a call starts the watch, one 10 ms later moves.
  const auto fly = [&] {
    arrows.Move();
    FClock.Advance(10);
    arrows.Move();
  };
  fly();
  EXPECT_EQ(arrows.FEntries[0].X, 2061);
  EXPECT_EQ(arrows.FEntries[1].X, 2742);
  EXPECT_EQ(arrows.FEntries[7].Y, 1354);
  EXPECT_EQ(arrows.FActive, 1);
  // Arrow 1 from the right side passes x -100 while the others are still on the map.
  arrows.FEntries[1].X = -41;
  fly();
  EXPECT_EQ(arrows.FEntries[1].X, -99);
  EXPECT_EQ(arrows.FActive, 1);
  fly();
  EXPECT_EQ(arrows.FActive, 0);
  EXPECT_GT(arrows.FEntries[0].X, 0);
}

TEST_F(MovingProps, TheTrapStepsFourTimesWithItsKindsFrameHeight) {
  const struct {
    uint8_t Kind;
    int32_t Height;
  } kinds[] = {{5, 46}, {6, 46}, {2, 50}, {10, 50}};
  for (const auto& k : kinds) {
    Twix_MovinGjiguan trap(k.Kind, 300, 200);
    ASSERT_TRUE(trap.FPic && trap.FPic->Pixels) << int(k.Kind);
    std::vector<int> frames;
    for (int step = 0; step < 6 && trap.FActive; ++step) {
      wb_NowTime += 560;
      trap.Step();
      EXPECT_EQ(trap.FFrame, step == 0 ? 0 : step) << "560 ms is not yet a step";
      wb_NowTime += 1;
      trap.Step();
      frames.push_back(trap.FFrame);
    }
    EXPECT_EQ(frames, (std::vector<int>{1, 2, 3, 3})) << int(k.Kind);
    EXPECT_EQ(trap.FActive, 0);
    EXPECT_EQ(trap.FSource.Top, 3 * k.Height);
    EXPECT_EQ(trap.FSource.Bottom, 4 * k.Height);
    EXPECT_EQ(trap.FSource.Right, 38);
  }
  EXPECT_EQ(Twix_MovinGjiguan::PictureName(0), nullptr);
  EXPECT_EQ(Twix_MovinGjiguan::PictureName(11), nullptr);
  EXPECT_FALSE(MakeMovinGjiguan(11, 0, 0)) << "a kind outside 1..10 makes no trap";
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_MovinGjiguan), nullptr);
}

TEST_F(MovingProps, TheTrapDrawsItsFrameAtItsMapPoint) {
  Twix_MovinGjiguan trap(2, 300, 200);
  trap.Draw(100, 250);  // no step yet: frame 0 at (100, 50)
  EXPECT_EQ(wb_ScreenPic->At(100, 50), kPropsBack);
  EXPECT_EQ(wb_ScreenPic->At(101, 50), kInk);
  EXPECT_EQ(wb_ScreenPic->At(137, 99), kInk);
  EXPECT_EQ(wb_ScreenPic->At(138, 99), kPropsBack);
  EXPECT_EQ(wb_ScreenPic->At(101, 100), kPropsBack);
}

}  // namespace
