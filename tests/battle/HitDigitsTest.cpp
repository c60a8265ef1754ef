// The battle's hit numbers in picture digits, as the screen shows them: every character
// is the cell of its colour's digit strip at its place, and the strips come from the
// first of the two archives that holds them.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/DZ.h"
#include "engine/Folders.h"
#include "engine/pictures/PlainPic.h"
#include "engine/pictures/ScreenPics.h"
#include "fixtures/DemoBattleArt.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "support/TempFolder.h"
#include "world/ManManager.h"

namespace {

struct HitDigits : ::testing::Test {
  TTempFolder folder;
  std::string savedData = wb_DataFolder;
  std::unique_ptr<Twb_ManManager> men;
  TDZ scene;

  void SetUp() override {
    wb_DataFolder = folder.Client();
    CreateScreenPictures();
    men = std::make_unique<Twb_ManManager>();
    wb_ManManager = men.get();
    scene.FPictureDigitSwitch = 1;
  }
  void TearDown() override {
    wb_ManManager = nullptr;
    men.reset();
    FreeScreenPictures();
    wb_DataFolder = savedData;
  }
  void Archive(const char* Name, const std::vector<fixtures::TMrgEntry>& Entries) {
    ASSERT_TRUE(fixtures::WriteMrg(folder.Real(Name), Entries));
  }
  uint16_t At(int32_t X, int32_t Y) const { return wb_ScreenPic->Pixels[static_cast<size_t>(Y) * 800 + X]; }
  // Whether the 15 x 15 cell at (X, Y) shows the glyph of strip cell Cell in Fill: its
  // face's points lit, the rest of the glyph's box not.
  ::testing::AssertionResult Shows(int32_t X, int32_t Y, int Cell, uint16_t Fill) const {
    const std::string face = fixtures::DigitStripFace(Cell);
    for (int r = 0; r < 5; ++r)
      for (int k = 0; k < 3; ++k)
        for (int d = 0; d < 4; ++d) {
          const int32_t x = X + 4 + 2 * k + d % 2, y = Y + 2 + 2 * r + d / 2;
          const bool lit = face[static_cast<size_t>(r * 3 + k)] == '1';
          if ((At(x, y) == Fill) != lit)
            return ::testing::AssertionFailure() << "cell " << Cell << " at " << X << "," << Y << ": pixel " << x << ","
                                                 << y << " is " << At(x, y) << (lit ? ", not lit" : ", lit");
        }
    return ::testing::AssertionSuccess();
  }
};

constexpr int kPlus = 0, kMinus = 1;
int Digit(int D) { return D + 2; }

TEST_F(HitDigits, EveryCharacterIsItsStripsCellAtItsPlace) {
  Archive("pic/FlashPic01.mrg", fixtures::DemoDigitStrips());
  const uint16_t red = fixtures::Rgb(250, 40, 30), green = fixtures::Rgb(40, 250, 40),
                 yellow = fixtures::Rgb(250, 240, 40);
  struct TShown {
    int32_t X;
    int Cell;
  };
  const struct {
    uint8_t Mode;
    const char* Text;
    int32_t Colour;
    uint16_t Fill;
    std::vector<TShown> Cells;
  } cases[] = {
      // A signed number drops its sign; the digits start one cell right of the point.
      {0, "-57", 4, red, {{115, Digit(5)}, {130, Digit(7)}}},
      {0, "120", 3, green, {{115, Digit(1)}, {130, Digit(2)}, {145, Digit(0)}}},
      // The at sign is the minus cell; an unsigned number keeps what it is given.
      {100, "9@", 5, yellow, {{115, Digit(9)}, {130, kMinus}}},
      // A sign alone stands on the point: plus for an empty text, minus otherwise.
      {1, "", 3, green, {{100, kPlus}}},
      {1, "x", 4, red, {{100, kMinus}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Text);
    std::fill(wb_ScreenPic->Pixels, wb_ScreenPic->Pixels + 800 * 600, 0);
    scene.DrawHitNumber(100, 200, c.Mode, c.Text, c.Colour);
    for (const TShown& s : c.Cells) EXPECT_TRUE(Shows(s.X, 200, s.Cell, c.Fill));
    // Nothing after the last character.
    const int32_t end = c.Cells.back().X + 15;
    for (int32_t y = 200; y < 215; ++y)
      for (int32_t x = end; x < end + 15; ++x) ASSERT_EQ(At(x, y), 0) << x << "," << y;
  }
}

TEST_F(HitDigits, AStripTheFirstArchiveLacksComesFromTheSecond) {
  const uint16_t first = fixtures::Rgb(250, 40, 30), second = fixtures::Rgb(40, 40, 250);
  Archive("pic/FlashPic01.mrg", {{"610", fixtures::DigitStripPicture(first, 1)}});
  Archive("pic/FlashPic02.mrg", {{"613", fixtures::DigitStripPicture(second, 1)}});
  scene.DrawHitNumber(100, 200, 0, "8", 4);
  EXPECT_TRUE(Shows(115, 200, Digit(8), second));
  scene.DrawHitNumber(100, 300, 0, "8", 1);
  EXPECT_TRUE(Shows(115, 300, Digit(8), first));
  // A colour neither archive holds draws nothing.
  scene.DrawHitNumber(100, 400, 0, "8", 5);
  for (int32_t y = 400; y < 415; ++y)
    for (int32_t x = 100; x < 145; ++x) ASSERT_EQ(At(x, y), 0) << x << "," << y;
}

}  // namespace
