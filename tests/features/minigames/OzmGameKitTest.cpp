// What the scene games share: sprites clipped to the playfield at its four edges, the
// contest result's bytes and when it goes out, and the countdown's digit cells.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/pictures/PlainPic.h"
#include "features/minigames/OzmGameKit.h"
#include "hud/ControlForm.h"
#include "net/Commute.h"
#include "support/SentBytes.h"

namespace {

TEST(OzmGameKit, SpritesAreClippedToThePlayfield) {
  const struct {
    int32_t X, Y;
    TRect Source;
    TRect Clipped;
    int32_t ToX, ToY;
  } cases[] = {
      {60, 0, {0, 0, 40, 40}, {14, 4, 40, 40}, 74, 4},         // the top-left corner
      {714, 0, {0, 0, 40, 40}, {}, 714, 0},                     // right of the field: nothing
      {700, 470, {10, 20, 50, 60}, {10, 20, 24, 34}, 700, 470},  // the bottom-right corner
      {100, 100, {0, 0, 40, 40}, {0, 0, 40, 40}, 100, 100},     // inside: whole
      {74, 484, {0, 0, 40, 40}, {}, 74, 484},                   // below the field
      {34, 200, {0, 0, 40, 40}, {}, 34, 200},                   // touching the left edge from outside
      {35, 200, {0, 0, 40, 40}, {39, 0, 40, 40}, 74, 200},      // one column in
  };
  for (const auto& c : cases) {
    int32_t x = c.X, y = c.Y;
    const TRect r = ozmgame::ClipToPlayfield(x, y, c.Source);
    EXPECT_EQ(r.Left, c.Clipped.Left) << c.X << "," << c.Y;
    EXPECT_EQ(r.Top, c.Clipped.Top) << c.X << "," << c.Y;
    EXPECT_EQ(r.Right, c.Clipped.Right) << c.X << "," << c.Y;
    EXPECT_EQ(r.Bottom, c.Clipped.Bottom) << c.X << "," << c.Y;
    EXPECT_EQ(x, c.ToX) << c.X << "," << c.Y;
    EXPECT_EQ(y, c.ToY) << c.X << "," << c.Y;
  }
}

TEST(OzmGameKit, TheContestResultEchoesTheChallengesValuesInItsMode) {
  EXPECT_EQ(sender_test::ToHex(ozmgame::ContestResultBytes({1, 2, 3}, true)), "31 7C 01 00 02 00 03 00 00");
  EXPECT_EQ(sender_test::ToHex(ozmgame::ContestResultBytes({1, 2, 3}, false)), "31 7C 01 00 02 00 03 00 01");
  EXPECT_EQ(sender_test::ToHex(ozmgame::ContestResultBytes({70000, -4, 0x1234}, true)), "31 7C FF FF 00 00 34 12 00");

  Twb_Commute commute;
  wb_Commute = &commute;
  auto panel = std::make_unique<Twb_ControlForm>();
  wb_ControlForm = panel.get();
  panel->FContestValues = {1, 2, 3};
  for (uint8_t mode : {0, 1, 2, 4}) {
    panel->FRemainKind = mode;
    EXPECT_FALSE(ozmgame::SendContestResult(true)) << int(mode);
    EXPECT_TRUE(sender_test::TakeQueued(commute).empty()) << int(mode);
  }
  panel->FRemainKind = 3;
  EXPECT_TRUE(ozmgame::SendContestResult(true));
  EXPECT_EQ(sender_test::TakeQueued(commute), std::vector<std::string>{std::string("\x31\x7C\x01\x00\x02\x00\x03\x00\x00", 9)});
  wb_ControlForm = nullptr;
  wb_Commute = nullptr;
}

// Each cell of the digit pictures is filled with its own colour: the drawn point
// names the cell that was taken.
struct OzmNumber : ::testing::Test {
  static void Fill(Twb_MemSur& Pic, int Width, int Height, int Cell, uint16_t Base) {
    Pic.Width = Width;
    Pic.Height = Height;
    Pic.Pitch = Width * 2;
    Pixels.emplace_back(static_cast<size_t>(Width) * Height);
    Pic.Pixels = Pixels.back().data();
    for (int y = 0; y < Height; ++y)
      for (int x = 0; x < Width; ++x) Pic.Pixels[static_cast<size_t>(y) * Width + x] = static_cast<uint16_t>(Base + x / Cell);
  }
  void SetUp() override {
    Fill(Number.FSmall, 240, 48, 24, 100);   // digits 0-9: 100-109
    Fill(Number.FLarge, 432, 48, 48, 201);   // digits 1-9: 201-209
    Fill(Number.FBoard, 60, 60, 60, 7);      // the board: 7
    Target.SetSize(800, 600);
    Number.X = 90;
    Number.Y = 60;
  }
  void TearDown() override {
    // The pictures only borrow the test's memory.
    for (Twb_MemSur* p : {static_cast<Twb_MemSur*>(&Number.FSmall), static_cast<Twb_MemSur*>(&Number.FLarge),
                          static_cast<Twb_MemSur*>(&Number.FBoard)})
      p->Pixels = nullptr;
  }
  uint16_t At(int X, int Y) const { return Target.Pixels[static_cast<size_t>(Y) * 800 + X]; }
  static inline std::vector<std::vector<uint16_t>> Pixels;
  TOzm_Number Number;
  Twb_PlainPic Target;
};

TEST_F(OzmNumber, OneLargeDigitTwoSmallOnesOrTheBoardAlone) {
  const struct {
    int32_t Value;
    uint16_t First, Second;  // at (X + 6, Y + 6) and (X + 29, Y + 6)
  } cases[] = {{7, 207, 207}, {1, 201, 201}, {9, 209, 209}, {10, 101, 100}, {123, 101, 102},
               {99, 109, 109}, {0, 7, 7}, {-5, 7, 7}};
  for (const auto& c : cases) {
    Target.SetSize(800, 600);
    Number.DrawOn(Target, c.Value);
    EXPECT_EQ(At(90, 60), 7) << c.Value << ": the board";
    EXPECT_EQ(At(96, 66), c.First) << c.Value;
    EXPECT_EQ(At(119, 66), c.Second) << c.Value;
  }
}

}  // namespace
