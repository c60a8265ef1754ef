// The drawing over a character's head: the emote face by frame and its end, the head
// marker stretched into its box, and the year mark's glow added into the screen and
// kept above the control panel.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/CacheTestUtil.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "fixtures/PictureWriter.h"
#include "world/Hunter.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

// A strip of Frames cells of W x H, each one colour.
std::vector<uint16_t> Strip(int W, int H, int Frames) {
  std::vector<uint16_t> px(static_cast<size_t>(W) * Frames * H);
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W * Frames; ++x) px[static_cast<size_t>(y) * W * Frames + x] = StripFrameColour(x / W);
  return px;
}

class OverheadDrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FFolder.Write("pic/menu.mrg", {{"fce004", fixtures::BuildInterfacePicture(88 * 4, 88, Strip(88, 88, 4))},
                                   {"anm001", fixtures::BuildInterfacePicture(64 * 3, 64, Strip(64, 64, 3))},
                                   {"fgt001", fixtures::BuildInterfacePicture(80 * 6, 60, Strip(80, 60, 6))}});
    wb_PicPoolPixels = 1'000'000;
    FDb = std::make_unique<Twb_CachePicDB>(wb_DataFolder + "pic\\menu.mrg");
    FDb->SetSurfaceBudget(1 << 24);
    wb_CachePicDB = FDb.get();
    if (!wb_ScreenPic) {
      CreateScreenPictures();
      FOwnScreenPics = true;
    }
    FSavedNow = wb_NowTime;
    wb_ManManager = &FMans;
    FMan = FMans.GetByIndex(FMans.AddMan(7));
    FMan->SetX(1000 + 300);
    FMan->SetY(2000 + 400);
    FillRows800(wb_ScreenPic->Pixels, kStripBack, kScreenPicHeight);
  }
  void TearDown() override {
    wb_ManManager = nullptr;
    wb_NowTime = FSavedNow;
    wb_CachePicDB = nullptr;
    if (FOwnScreenPics) FreeScreenPictures();
  }

  TPictureDataFolder FFolder;
  std::unique_ptr<Twb_CachePicDB> FDb;
  Twb_ManManager FMans;
  Twb_Man* FMan = nullptr;
  bool FOwnScreenPics = false;
  uint32_t FSavedNow = 0;
};

TEST_F(OverheadDrawTest, TheEmoteFaceStepsEvery120MsFor4000Ms) {
  wb_NowTime = 10'000;
  FMan->PlayEmote(3, 0);
  ASSERT_GE(FMan->FEmotePic, 0);
  const struct {
    uint32_t Elapsed;
    int Frame;
  } cases[] = {{0, 0}, {119, 0}, {120, 1}, {480, 0}, {3'999, 1}, {4'000, 1}};
  for (const auto& c : cases) {
    wb_NowTime = 10'000 + c.Elapsed;
    FMan->DrawOverheadEffects(1000, 2000);
    // The face's top-left is 50 left of and 200 above the foot.
    EXPECT_EQ(wb_ScreenPic->At(250 + 10, 200 + 10), StripFrameColour(c.Frame)) << c.Elapsed;
    EXPECT_EQ(wb_ScreenPic->At(250 - 1, 200 + 10), kStripBack);
    EXPECT_EQ(wb_ScreenPic->At(250 + 88, 200 + 10), kStripBack);
  }
  FillRows800(wb_ScreenPic->Pixels, kStripBack, kScreenPicHeight);
  wb_NowTime = 10'000 + 4'001;
  FMan->DrawOverheadEffects(1000, 2000);
  EXPECT_EQ(FMan->FEmoteShown, 0);
  EXPECT_EQ(wb_ScreenPic->At(260, 210), kStripBack);
}

TEST_F(OverheadDrawTest, TheHeadMarkerIsStretchedIntoItsBoxOnTheTileMap) {
  FMan->FKindByte = 3;
  wb_NowTime = 5'000;
  FMan->FMarkerTime = 5'000;
  FMan->DrawHeadMarker(1000, 2000);
  // A 32 x 32 box at (x - 16, y - 120) shows frame 0.
  EXPECT_EQ(wb_ScreenPic->At(284, 280), StripFrameColour(0));
  EXPECT_EQ(wb_ScreenPic->At(315, 311), StripFrameColour(0));
  EXPECT_EQ(wb_ScreenPic->At(316, 311), kStripBack);
  EXPECT_EQ(wb_ScreenPic->At(284, 312), kStripBack);
  wb_NowTime = 5'241;
  FMan->DrawHeadMarker(1000, 2000);
  EXPECT_EQ(wb_ScreenPic->At(290, 290), StripFrameColour(1));
  // Kinds without a marker draw nothing.
  FillRows800(wb_ScreenPic->Pixels, kStripBack, kScreenPicHeight);
  FMan->FKindByte = 7;
  FMan->DrawHeadMarker(1000, 2000);
  EXPECT_EQ(wb_ScreenPic->At(290, 290), kStripBack);
}

// The battle strip of the character manager, six frames of 80 x 60, shrunk to 40 x 30
// at (x - 16, y - 120) over a fighting hunter on the tile map, a frame every 240 ms.
TEST_F(OverheadDrawTest, AFightingHunterShowsTheBattleStripOverItsHead) {
  Twb_Hunter hunter;
  hunter.FX = 1000 + 300;
  hunter.FY = 2000 + 400;
  hunter.FState = Twb_Hunter::kFighting;
  wb_NowTime = 5'000;
  hunter.FIconTime = 5'000;
  hunter.DrawBattleIcon(1000, 2000);
  EXPECT_EQ(wb_ScreenPic->At(284, 280), StripFrameColour(0));
  EXPECT_EQ(wb_ScreenPic->At(323, 309), StripFrameColour(0));
  EXPECT_EQ(wb_ScreenPic->At(324, 309), kStripBack) << "40 wide";
  EXPECT_EQ(wb_ScreenPic->At(284, 310), kStripBack) << "30 high";
  EXPECT_EQ(wb_ScreenPic->At(283, 280), kStripBack);
  wb_NowTime = 5'241;
  hunter.DrawBattleIcon(1000, 2000);
  EXPECT_EQ(wb_ScreenPic->At(300, 290), StripFrameColour(1));
  // A hunter out of its fight shows none.
  FillRows800(wb_ScreenPic->Pixels, kStripBack, kScreenPicHeight);
  hunter.FState = Twb_Hunter::kChasing;
  hunter.DrawBattleIcon(1000, 2000);
  EXPECT_EQ(wb_ScreenPic->At(300, 290), kStripBack);
}

TEST_F(OverheadDrawTest, TheYearMarkGlowIsAddedAboveThePanelForFifteenSeconds) {
  auto pic = std::make_unique<Twb_Mem8bit>();
  std::vector<uint16_t> palette = {0, 0x0021};
  std::vector<uint8_t> idx(100 * 110 * 15, 1);
  ASSERT_TRUE(pic->LoadFromBytes(fixtures::BuildRle8Picture(100, 110 * 15, 0, 0, palette, idx)));
  pic->SetKeyFlags(1);
  FMans.FYearPics[0] = std::move(pic);
  FMan->FMarks = 1;
  FMan->FMarkKind = 1;
  FMan->FMarkInterval = 250;
  FMan->FMarkTime = 20'000;
  // Standing low on the screen: the glow's rows from 490 down are left alone.
  FMan->SetY(2000 + 560);
  wb_NowTime = 20'100;
  FMan->DrawOverheadEffects(1000, 2000);
  EXPECT_EQ(wb_ScreenPic->At(300, 470), static_cast<uint16_t>(kStripBack + 0x0021));
  EXPECT_EQ(wb_ScreenPic->At(300, 489), static_cast<uint16_t>(kStripBack + 0x0021));
  EXPECT_EQ(wb_ScreenPic->At(300, 490), kStripBack);
  wb_NowTime = 35'000;
  FMan->DrawOverheadEffects(1000, 2000);
  EXPECT_EQ(FMan->FMarks, 0);
}

}  // namespace
