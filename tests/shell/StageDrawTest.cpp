// The stage pictures and the per-frame background: intro and login pictures, their
// rebuild after the surfaces were lost, the lit scene of the game stage, and the
// enter and leave events of the widget under the mouse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "engine/Folders.h"
#include "engine/Jpeg.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/JpegWriter.h"
#include "fixtures/MrgWriter.h"
#include "platform/Paths.h"
#include "scene/SceneCtrl.h"
#include "support/TempFolder.h"
#include "text/ChineseType.h"
#include "ui/GrBasic.h"
#include "shell/stage/StageCtrl.h"

namespace {

// A 16 x 8 JPEG of one colour, and the pixel our decoder makes of it.
std::string Solid(uint8_t r, uint8_t g, uint8_t b) {
  std::vector<uint8_t> rgb;
  for (int i = 0; i < 16 * 8; ++i) rgb.insert(rgb.end(), {r, g, b});
  return fixtures::EncodeJpeg(16, 8, rgb);
}
uint16_t PixelOf(const std::string& jpeg) {
  TIJL_JpgToBmp dec;
  dec.Open(jpeg);
  uint16_t p = 0;
  dec.DecodeToRGB565(TRect{0, 0, 1, 1}, std::span<uint16_t>(&p, 1), 1);
  return p;
}

const std::string kIntroTraditional = Solid(255, 0, 0), kIntroSimplified = Solid(0, 255, 0);
const std::string kLogin = Solid(0, 0, 255), kLoginGat = Solid(255, 255, 0);

class StageDrawTest : public StageFixture {
 protected:
  void SetUp() override {
    FSavedData = wb_DataFolder;
    FSavedProgram = wb_ProgramFolder;
    FSavedType = wb_ChineseType;
    wb_DataFolder = FTemp.Real("data") + "\\";
    wb_ProgramFolder = FTemp.Real("prog") + "\\";
    fixtures::WriteMrg(FTemp.Real("data/pic/newinfo.mrg"),
                       {{"ver001", kIntroTraditional}, {"ver001s", kIntroSimplified}});
    FTemp.Put("prog/backpic.jpg", kLogin);
    FTemp.Put("prog/backpic_gat.jpg", kLoginGat);
    ClearPathCache();
    wb_ChineseType = 1;
    if (!wb_ScreenPic) {
      CreateScreenPictures();
      FOwnScreenPics = true;
    }
    StageFixture::SetUp();
  }
  void TearDown() override {
    Ctrl().FStage = 0;
    wb_SceneCtrl = nullptr;
    StageFixture::TearDown();
    if (FOwnScreenPics) FreeScreenPictures();
    wb_DataFolder = FSavedData;
    wb_ProgramFolder = FSavedProgram;
    wb_ChineseType = FSavedType;
    ClearPathCache();
  }
  uint16_t Drawn() {
    Back.Fill(0);
    Full().DrawStageOn(Back);
    return Back.Pixel(3, 2);
  }

  TTempFolder FTemp;
  TDirectDrawSurface Back{800, 600};
  std::string FSavedData, FSavedProgram;
  int32_t FSavedType = 0;
  bool FOwnScreenPics = false;
};

TEST_F(StageDrawTest, IntroPictureFollowsTheCharacterSetMode) {
  EXPECT_EQ(Drawn(), PixelOf(kIntroTraditional));  // made by the constructor, mode 1
  wb_ChineseType = 0;
  Full().EnterIntro();
  EXPECT_EQ(Drawn(), PixelOf(kIntroSimplified));
  EXPECT_EQ(Back.Pixel(16, 0), 0);  // the picture's own size, the rest stays clear
}

TEST_F(StageDrawTest, LoginBackgroundByCharacterSetTypeAndRebuiltAfterASurfaceLoss) {
  const struct {
    int32_t Type;
    const std::string* Picture;
  } cases[] = {{0, &kLogin}, {1, &kLogin}, {2, &kLoginGat}};
  for (const auto& c : cases) {
    wb_ChineseType = c.Type;
    Ctrl().FStage = 1;
    Full().FStagePicture.reset();  // what the surface finalisation does
    Full().ReloadStagePicture();
    EXPECT_EQ(Drawn(), PixelOf(*c.Picture)) << c.Type;
  }
  // The character-creation stage shows the login picture too; the intro is not reloaded.
  Ctrl().FStage = 2;
  Full().FStagePicture.reset();
  Full().ReloadStagePicture();
  EXPECT_TRUE(Full().FStagePicture);
  Ctrl().FStage = 0;
  Full().FStagePicture.reset();
  Full().ReloadStagePicture();
  EXPECT_FALSE(Full().FStagePicture);
}

TEST_F(StageDrawTest, MissingLoginPictureLeavesTheStageBlack) {
  std::filesystem::remove(FTemp.Real("prog/backpic.jpg"));
  ClearPathCache();
  GoTo(1);  // the enter step swallows the fault
  EXPECT_EQ(Ctrl().FStage, 1);
  EXPECT_FALSE(Full().FStagePicture);
  Full().ReloadStagePicture();  // and so does the rebuild
  EXPECT_FALSE(Full().FStagePicture);
  EXPECT_EQ(Drawn(), 0);
}

TEST_F(StageDrawTest, PictureLargerThanTheScreenKeepsWhatTheScreenShows) {
  std::vector<uint8_t> rgb;
  for (int i = 0; i < 1000 * 8; ++i) rgb.insert(rgb.end(), {0, 0, 255});
  FTemp.Put("prog/backpic.jpg", fixtures::EncodeJpeg(1000, 8, rgb));
  Ctrl().FStage = 1;
  Full().ReloadStagePicture();
  ASSERT_TRUE(Full().FStagePicture);
  EXPECT_EQ(Full().FStagePicture->Width(), 800);
  EXPECT_EQ(Full().FStagePicture->Height(), 8);
  EXPECT_EQ(Drawn(), PixelOf(kLogin));
}

TEST_F(StageDrawTest, GameStagePresentsTheSceneThroughTheLightPicture) {
  Twb_SceneCtrl scene;
  scene.FLight = 32;
  scene.FLightTint = 0x0841;
  wb_SceneCtrl = &scene;
  Ctrl().FStage = 3;
  wb_ScreenPic->At(5, 5) = 0xFFFF;  // cleared by the frame before the scene draws
  Back.Fill(0x1234);
  Full().DrawStageOn(Back);
  EXPECT_EQ(wb_LightPic->At(799, 599), 32);
  EXPECT_EQ(Back.Pixel(5, 5), 0x0841);
  EXPECT_EQ(Back.Pixel(799, 599), 0x0841);
  // Stage 4 draws nothing.
  Ctrl().FStage = 4;
  Back.Fill(0x1234);
  Full().DrawStageOn(Back);
  EXPECT_EQ(Back.Pixel(0, 0), 0x1234);
}

struct TCountingWidget : Twb_GrBasic {
  int Enters = 0, Leaves = 0;
  void MouseEnter(int32_t, int32_t) override { ++Enters; }
  void MouseLeave(int32_t, int32_t) override { ++Leaves; }
  void Paint() override {}
};

TEST_F(StageDrawTest, HoverChangesSendLeaveThenEnterUnlessSuppressed) {
  TCountingWidget a, b;
  Twb_MenuHandler& h = *wb_MenuHandler;
  h.Hover = &a;
  Full().DrawStageOn(Back);
  EXPECT_EQ(a.Enters, 1);
  EXPECT_EQ(h.LastHover, &a);
  EXPECT_EQ(h.Hover, nullptr);

  h.Hover = &a;  // unchanged: nothing
  Full().DrawStageOn(Back);
  EXPECT_EQ(a.Enters, 1);
  EXPECT_EQ(a.Leaves, 0);

  h.Hover = &b;
  Full().DrawStageOn(Back);
  EXPECT_EQ(a.Leaves, 1);
  EXPECT_EQ(b.Enters, 1);

  h.Flags = 1;  // suppressed, but the remembered hover still moves on
  h.Hover = &a;
  Full().DrawStageOn(Back);
  EXPECT_EQ(b.Leaves, 0);
  EXPECT_EQ(a.Enters, 1);
  EXPECT_EQ(h.LastHover, &a);
  h.Flags = 0;
  h.LastHover = nullptr;
}

}  // namespace
