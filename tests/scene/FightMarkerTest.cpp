// A character's fight marker, drawn by the map view's head-mark pass: six 80 x 40
// frames of one picture, one every 120 ms, 40 pixels left of the character and 140
// above its foot on the screen, for 8000 ms; then it ends.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/CacheTestUtil.h"
#include "engine/pictures/CachePicDB.h"
#include "engine/pictures/RowBlit.h"
#include "engine/pictures/ScreenPics.h"
#include "engine/util/FrameClock.h"
#include "scene/MapCtrl.h"
#include "world/Man.h"

namespace {

constexpr uint16_t kMarkerBack = 0x1234;
// Frame f of the marker picture is one colour; column 0 of every frame is the key
// colour, so the keyed draw leaves the screen there.
uint16_t FrameColour(int f) { return static_cast<uint16_t>(0x0800 * (f + 1) + 0x21); }

class FightMarkerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::vector<uint16_t> pixels(480 * 40);
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 480; ++x) pixels[static_cast<size_t>(y * 480 + x)] = x % 80 == 0 ? 0 : FrameColour(x / 80);
    FFolder.Write("pic/menu.mrg", {Pic("pad", 2, 2), {"fgt002", fixtures::BuildInterfacePicture(480, 40, pixels)}});
    wb_PicPoolPixels = 1'000'000;
    FDb = std::make_unique<Twb_CachePicDB>(wb_DataFolder + "pic\\menu.mrg");
    FDb->SetSurfaceBudget(1 << 24);
    wb_CachePicDB = FDb.get();
    if (!wb_ScreenPic) {
      CreateScreenPictures();
      FOwnScreenPics = true;
    }
    FSavedNow = wb_NowTime;
    FMan.SetX(1000 + 300);
    FMan.SetY(2000 + 400);
    FMan.FFightMarkerPic = FDb->GetPictureNo("fgt002");
    ASSERT_GE(FMan.FFightMarkerPic, 0);
  }
  void TearDown() override {
    wb_NowTime = FSavedNow;
    wb_CachePicDB = nullptr;
    if (FOwnScreenPics) FreeScreenPictures();
  }
  // The marker drawn at time Now with the view at (1000, 2000); the frame seen at its
  // place on the screen (-1 when none is there).
  int DrawnFrame(uint32_t Now) {
    wb_NowTime = Now;
    FillRows800(wb_ScreenPic->Pixels, kMarkerBack, kScreenPicHeight);
    FMan.DrawFightMarker(1000, 2000);
    // The character stands at screen (300, 400): the marker's top-left is (260, 260).
    const uint16_t p = wb_ScreenPic->At(260 + 5, 260 + 5);
    EXPECT_EQ(wb_ScreenPic->At(260 + 5, 260 + 40), kMarkerBack);   // 40 high
    EXPECT_EQ(wb_ScreenPic->At(260 + 80, 260 + 5), kMarkerBack);   // 80 wide
    EXPECT_EQ(wb_ScreenPic->At(260 - 1, 260 + 5), kMarkerBack);
    for (int f = 0; f < 6; ++f)
      if (p == FrameColour(f)) return f;
    return -1;
  }

  TPictureDataFolder FFolder;
  std::unique_ptr<Twb_CachePicDB> FDb;
  Twb_Man FMan;
  bool FOwnScreenPics = false;
  uint32_t FSavedNow = 0;
};

TEST_F(FightMarkerTest, PlaysSixFramesOf120MsFor8000MsThenEnds) {
  const uint32_t start = 50'000;
  FMan.FFightMarker = 1;
  FMan.FFightMarkerTime = start;
  const struct {
    uint32_t Elapsed;
    int Frame;
  } cases[] = {{0, 0}, {119, 0}, {120, 1}, {599, 4}, {600, 5}, {719, 5}, {720, 0}, {7'919, 5}, {8'000, 0}};
  for (const auto& c : cases) {
    EXPECT_EQ(DrawnFrame(start + c.Elapsed), c.Frame) << c.Elapsed;
    EXPECT_EQ(FMan.FFightMarker, 1) << c.Elapsed;
  }
  EXPECT_EQ(DrawnFrame(start + 8'001), -1);
  EXPECT_EQ(FMan.FFightMarker, 0);
  EXPECT_EQ(DrawnFrame(start + 8'002), -1);
}

TEST_F(FightMarkerTest, AHiddenCharacterShowsNoMarkerButItsTimeRunsOn) {
  FMan.FFightMarker = 1;
  FMan.FFightMarkerTime = 1'000;
  FMan.FKindByte = 10;
  EXPECT_EQ(DrawnFrame(1'500), -1);
  EXPECT_EQ(FMan.FFightMarker, 1);
  EXPECT_EQ(DrawnFrame(9'001), -1);
  EXPECT_EQ(FMan.FFightMarker, 0);
}

TEST_F(FightMarkerTest, TheHeadMarkPassDrawsTheMarkersOfTheCharactersOnTheList) {
  Twb_MapCtrl map;
  wb_MapCtrl = &map;
  map.FViewX = 1000;
  map.FViewY = 2000;
  FMan.FFightMarker = 1;
  FMan.FFightMarkerTime = 0;
  map.AddDrawOrder(&FMan, 0, FMan.GetX(), FMan.GetY());
  wb_NowTime = 130;
  FillRows800(wb_ScreenPic->Pixels, kMarkerBack, kScreenPicHeight);
  map.DrawHeadMarks();
  EXPECT_EQ(wb_ScreenPic->At(265, 265), FrameColour(1));
  wb_MapCtrl = nullptr;
}

}  // namespace
