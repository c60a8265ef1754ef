// Screenshots: the first free number, the pixel marking, and Alt+P end to end into a
// real 24-bit file in the program folder (or a contest's folder beside it).
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>

#include "InputGame.h"
#include "ui/UiDriver.h"
#include "engine/Folders.h"
#include "engine/util/BackBuffer.h"
#include "platform/Surface.h"
#include "platform/SysUtils.h"
#include "fixtures/FontWriter.h"
#include "fixtures/PsfRead.h"
#include "support/TempFolder.h"
#include "text/Chinese.h"
#include "text/ChineseOrder.h"
#include "text/Fonts.h"
#include "text/TextFolders.h"
#include "ui/MessageForm.h"
#include "ui/Screenshot.h"
#include "world/WorldState.h"
#include "support/ModuleSession.h"

namespace {

TEST(ScreenshotName, TheFirstFreeNumberFrom10001) {
  TTempFolder dir;
  EXPECT_EQ(FreeScreenshotName(dir.Client("bmp")), dir.Client("bmp10001.bmp"));
  dir.Put("bmp10001.bmp");
  dir.Put("bmp10002.bmp");
  dir.Put("bmp10004.bmp");
  EXPECT_EQ(FreeScreenshotName(dir.Client("bmp")), dir.Client("bmp10003.bmp"));
}

TEST(ScreenshotMarking, EachChannelMovesByOneTowardsItsPhasesParity) {
  struct TCase {
    uint8_t In[3];
    bool Phase1;
    uint8_t Out[3];  // blue, green, red
  };
  const TCase cases[] = {
      {{0, 0, 0}, true, {1, 0, 1}},
      {{255, 255, 255}, true, {255, 254, 255}},
      {{0, 0, 0}, false, {0, 1, 0}},
      {{255, 255, 255}, false, {254, 255, 254}},
      {{8, 9, 10}, true, {9, 8, 11}},
      {{9, 8, 11}, true, {9, 8, 11}},
      {{9, 8, 11}, false, {8, 9, 10}},
  };
  for (const TCase& c : cases) {
    uint8_t px[3] = {c.In[0], c.In[1], c.In[2]};
    MarkScreenshotPixel(px, c.Phase1);
    EXPECT_EQ(px[0], c.Out[0]);
    EXPECT_EQ(px[1], c.Out[1]);
    EXPECT_EQ(px[2], c.Out[2]);
  }
}

TEST(ScreenshotMarking, ThePhaseAlternatesAlongTheRowsAndOnIntoTheNext) {
  TBitmap24 b(3, 2);  // black
  MarkScreenshot(b);
  const bool phase1[] = {true, false, true, false, true, false};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(b.Pixels[static_cast<size_t>(i) * 3], phase1[i] ? 1 : 0) << i;
}

TEST(ScreenshotOverlay, TheDateAndTheServerStandInPureBlueInTheTopTwoLines) {
  TTempFolder dir;
  FillChineseOrder();
  const std::string folder = dir.Client();
  SetTextFolderSources([folder] { return folder; }, [folder] { return folder; });
  ASSERT_TRUE(fixtures::WriteSyntheticFonts(dir.Real(), 0, 0));
  wb_TraditionalFonts = 0;
  ASSERT_TRUE(LoadFonts());
  {
    Twb_Chinese chinese(2);
    Twb_Chinese* saved = std::exchange(wb_Chinese, &chinese);
    TDirectDrawSurface back(64, 40);  // black
    const TBitmap24 shot = CaptureScreenshot(back, "12:30", "10.0.0.1");
    // The same lines drawn the plain way show where the blue belongs.
    TDirectDrawSurface expected(64, 40);
    chinese.DrawText(0, 0, 1, expected, "12:30", 16, 64, 0, 0x001F, 0);
    chinese.DrawText(0, 16, 1, expected, "10.0.0.1", 16, 64, 0, 0x001F, 0);
    int blue = 0;
    for (int y = 0; y < 40; ++y)
      for (int x = 0; x < 64; ++x) {
        const uint8_t* p = shot.PixelAt(x, y);
        const bool isBlue = p[0] >= 254 && p[1] <= 1 && p[2] <= 1;
        EXPECT_EQ(isBlue, expected.Pixel(x, y) == 0x001F) << x << "," << y;
        blue += isBlue;
      }
    EXPECT_GT(blue, 20);
    wb_Chinese = saved;
  }
  FreeFonts();
  SetTextFolderSources(nullptr, nullptr);
  FillChineseOrder();
}

class ScreenshotKeyTest : public TUiDriverTest {
 protected:
  void SetUp() override {
    TUiDriverTest::SetUp();
    Stage.GameStage = true;
    Back.Fill(0xFFFF);
    SetGameBackBuffer(&Back);
    SavedFolder = wb_ProgramFolder;
    wb_ProgramFolder = Dir.Client("");
  }
  void TearDown() override {
    wb_ProgramFolder = SavedFolder;
    SetGameBackBuffer(nullptr);
    TUiDriverTest::TearDown();
  }
  void AltP() {
    uint16_t key = 'P';
    H->KeyDown(key, ssAlt);
  }
  static uint32_t U32At(const std::string& s, size_t at) {
    return static_cast<uint8_t>(s[at]) | static_cast<uint8_t>(s[at + 1]) << 8 | static_cast<uint8_t>(s[at + 2]) << 16 |
           static_cast<uint32_t>(static_cast<uint8_t>(s[at + 3])) << 24;
  }

  TTempFolder Dir;
  TDirectDrawSurface Back{800, 600};
  std::string SavedFolder;
  TInputGame Game;
};

TEST_F(ScreenshotKeyTest, AltPWritesAMarked24BitPictureUnderTheNextFreeName) {
  Dir.Put("bmp10001.bmp");
  Dir.Put("bmp10002.bmp");
  Game.Own.FMapNo = 1000;
  AltP();
  ASSERT_TRUE(Dir.Exists("bmp10003.bmp"));
  const std::string file = Dir.Get("bmp10003.bmp");
  ASSERT_EQ(file.size(), 54u + 800u * 600u * 3u);
  EXPECT_EQ(file.substr(0, 2), "BM");
  EXPECT_EQ(U32At(file, 2), file.size());
  EXPECT_EQ(U32At(file, 18), 800u);
  EXPECT_EQ(U32At(file, 22), 600u);
  EXPECT_EQ(static_cast<uint8_t>(file[28]), 24);
  // The top row is the last in the file: white pixels in phase 1 and 0.
  const size_t top = 54 + 599u * 800u * 3u;
  EXPECT_EQ(file.substr(top, 6), std::string("\xFF\xFE\xFF\xFE\xFF\xFE", 6));
  // Beside it the side file of the tile map: the own figure and nobody near.
  fixtures::TPsfRead side;
  std::string why;
  ASSERT_TRUE(fixtures::ReadPsf(Dir.Get("bmp10003.psf"), side, why)) << why;
  EXPECT_EQ(side.Mode, 1u);
  EXPECT_EQ(side.MapNo, 1000u);
  for (size_t k = 5; k < 256; ++k) EXPECT_TRUE(side.Slots[k].Zero) << k;
  EXPECT_EQ(wb_ProgramFolder, Dir.Client(""));
}

// A side file that cannot be written keeps the picture from being saved.
TEST_F(ScreenshotKeyTest, NoPictureWithoutItsSideFile) {
  Dir.Put("bmp10001.psf/blocker");  // a folder where the side file should go
  AltP();
  EXPECT_FALSE(Dir.Exists("bmp10001.bmp"));
}

// The player pressed for a picture: whatever keeps it from the disk (a folder in the
// way of either file, a full disk) shows in the shared box, and no half picture stays.
TEST_F(ScreenshotKeyTest, APictureThatCannotBeWrittenIsShown) {
  const struct {
    const char* what;
    const char* blocker;  // a folder where a file should go, or null
    bool diskFull;
  } cases[] = {
      {"the side file's place taken", "bmp10001.psf/blocker", false},
      {"the picture's place taken", "bmp10001.bmp/blocker", false},
      {"a full disk", nullptr, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(Dir.Real());
    std::filesystem::create_directories(Dir.Real());
    ClearPathCache();
    wb_MessageForm->SetVisible(false);
    wb_MessageForm->Caption.clear();
    if (c.blocker) Dir.Put(c.blocker);
    if (c.diskFull) InjectFileWriteFailure(TFileWriteStep::Write, ENOSPC);
    AltP();
    Frame();
    InjectFileWriteFailure(TFileWriteStep::None, 0);
    EXPECT_TRUE(wb_MessageForm->Visible);
    EXPECT_EQ(wb_MessageForm->Caption, "抓图存档失败，请检查磁碟空间与档案权限");
    EXPECT_FALSE(FileExists(Dir.Client("bmp10001.bmp")));
    wb_MessageForm->OK();
  }
}

TEST_F(ScreenshotKeyTest, AGameMastersContestBattleGoesIntoTheDaysFolder) {
  TModuleSession world;  // the world the game-master flag belongs to
  // The game does not hold the battle's mode and number yet: the screenshot's step
  // sees them in the state it is given.
  SessionValue(&TWorldState::wb_GMFlag) = 1;
  Game.Own.FMapNo = 341;
  TUiInputState state = ClientUiInput().InputState();
  state.BattleRunning = true;
  state.BattleMode = 6;
  state.BattleNumber = 9;
  const TDateTimeParts today = DecodeDateTime(Now());
  const std::string folder = IntToStr(today.Month) + "-" + IntToStr(today.Day) + "--9";
  TInputRules::Screenshot(*H, state);
  EXPECT_TRUE(Dir.Exists(folder + "/" + folder + "_10001.bmp"));
  // Its side file beside it, in battle mode.
  fixtures::TPsfRead side;
  std::string why;
  ASSERT_TRUE(fixtures::ReadPsf(Dir.Get(folder + "/" + folder + "_10001.psf"), side, why)) << why;
  EXPECT_EQ(side.Mode, 2u);
  EXPECT_EQ(wb_ProgramFolder, Dir.Client(""));
  // Another map is no contest: the plain name in the program folder.
  state.OwnMapNo = 340;
  TInputRules::Screenshot(*H, state);
  EXPECT_TRUE(Dir.Exists("bmp10001.bmp"));
}

TEST_F(ScreenshotKeyTest, WithoutAScenePIsNoHotkey) {
  wb_SceneCtrl = nullptr;
  AltP();
  EXPECT_FALSE(Dir.Exists("bmp10001.bmp"));
}

}  // namespace
