// The draw family of the memory picture: clipping, the key each family takes, the
// chequer, the pick tests and the shadow mask.
#include <gtest/gtest.h>

#include <vector>

#include "PictureTestUtil.h"
#include "engine/Object.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/pictures/PlainPic.h"

namespace {

// Records what the pick draws report.
struct THoverRecorder {
  std::vector<TObject*> Reports;
  THoverRecorder() {
    SetPickHoverSink([this](TObject* o) { Reports.push_back(o); });
  }
  ~THoverRecorder() { SetPickHoverSink(nullptr); }
};

TEST(BlitFamily, DrawIntoUnloadedPictureLogsAndDrawsNothing) {
  TLogCapture log;
  Twb_PlainPic target, src;
  FillPic(src, 4, 4, 0x1234);
  target.Draw(0, 0, src, 1);
  target.DrawAlpha(0, 0, src, 128, 1);
  target.DrawDither(0, 0, src);
  ASSERT_EQ(log.Lines.size(), 3u);
  EXPECT_EQ(log.Lines[0], "memory not load");
  EXPECT_EQ(target.Pixels, nullptr);
}

TEST(BlitFamily, ClipsAtBothEdgesOfTheTarget) {
  Twb_PlainPic target, src;
  FillPic(target, 800, 2, 0);
  MakePic(src, 20, 2, [](int x, int) { return 100 + x; });
  target.Draw(-10, 0, src, 0);
  EXPECT_EQ(target.At(0, 0), 110);  // source column 10
  EXPECT_EQ(target.At(9, 1), 119);
  EXPECT_EQ(target.At(10, 0), 0);

  FillPic(target, 800, 2, 0);
  target.Draw(795, 0, src, 0);
  for (int x = 795; x < 800; ++x) EXPECT_EQ(target.At(x, 0), 100 + x - 795);
  EXPECT_EQ(target.At(794, 0), 0);

  // Entirely outside, also far away: nothing, and no overflow in the arithmetic.
  FillPic(target, 8, 8, 7);
  for (int pos : {-20, 8, INT32_MIN, INT32_MAX}) {
    target.Draw(pos, 0, src, 0);
    target.Draw(0, pos, src, 0);
  }
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) ASSERT_EQ(target.At(x, y), 7);
}

// A 4x1 source: black, then three colours; key colour 0.
struct TKeyCase {
  const char* What;
  void (*DrawFn)(Twb_PlainPic& t, const Twb_PlainPic& s);
  uint8_t SrcKeyFlags;
  uint16_t SrcKeyColor;
  std::vector<uint16_t> Expect;  // target 0x0421 everywhere before the draw
};

TEST(BlitFamily, KeyChoicePerFamily) {
  const TKeyCase cases[] = {
      {"Draw, flags miss: black copied",
       [](Twb_PlainPic& t, const Twb_PlainPic& s) { t.Draw(0, 0, s, 1); },
       0,
       0,
       {0x0000, 0x0800, 0x0020, 0x0001}},
      {"Draw, flags meet: key skipped",
       [](Twb_PlainPic& t, const Twb_PlainPic& s) { t.Draw(0, 0, s, 1); },
       1,
       0x0800,
       {0x0000, 0x0421, 0x0020, 0x0001}},
      {"Additive, flags miss: black still skipped",
       [](Twb_PlainPic& t, const Twb_PlainPic& s) { t.DrawAdditive(0, 0, s, 1); },
       0,
       0x0800,
       {0x0421, 0x0C21, 0x0441, 0x0422}},
      {"Alpha 256, flags miss: black skipped",
       [](Twb_PlainPic& t, const Twb_PlainPic& s) { t.DrawAlpha(0, 0, s, 256, 1); },
       0,
       0x0800,
       {0x0421, 0x0800, 0x0020, 0x0001}},
      {"Bright 64, flags meet",
       [](Twb_PlainPic& t, const Twb_PlainPic& s) { t.DrawBright(0, 0, s, 64, 1); },
       1,
       0x0020,
       {0x0000, 0x0800, 0x0421, 0x0001}},
      {"Bright 0: black where not key",
       [](Twb_PlainPic& t, const Twb_PlainPic& s) { t.DrawBright(0, 0, s, 0, 1); },
       1,
       0x0020,
       {0x0000, 0x0000, 0x0421, 0x0000}},
      {"Tinted keys without flags",
       [](Twb_PlainPic& t, const Twb_PlainPic& s) { t.DrawTinted(0, 0, s, 0x0001); },
       0,
       0x0800,
       {0x0001, 0x0421, 0x0021, 0x0002}},
      {"Alpha, level -1 counts as 256",
       [](Twb_PlainPic& t, const Twb_PlainPic& s) { t.DrawAlpha(0, 0, s, -1, 1); },
       0,
       0,
       {0x0421, 0x0800, 0x0020, 0x0001}},
  };
  for (const auto& c : cases) {
    Twb_PlainPic target, src;
    FillPic(target, 4, 1, 0x0421);
    const uint16_t colours[] = {0x0000, 0x0800, 0x0020, 0x0001};
    MakePic(src, 4, 1, [&](int x, int) { return colours[x]; });
    src.SetKeyFlags(c.SrcKeyFlags);
    src.SetKeyColor(c.SrcKeyColor);
    c.DrawFn(target, src);
    for (int x = 0; x < 4; ++x)
      EXPECT_EQ(target.At(x, 0), c.Expect[x]) << c.What << ", pixel " << x;
  }
}

TEST(BlitFamily, DrawRectPlacesAndClipsTheSourceRectangle) {
  Twb_PlainPic target, src;
  MakePic(src, 6, 4, [](int x, int y) { return 10 * y + x + 1; });
  FillPic(target, 5, 5, 0);
  target.DrawRect(1, 1, src, TRect{2, 1, 4, 3}, 0);
  EXPECT_EQ(target.At(1, 1), 13);
  EXPECT_EQ(target.At(2, 2), 24);
  EXPECT_EQ(target.At(3, 1), 0);

  // A rectangle reaching past the source draws only its part inside the source, at
  // the place it would have had.
  FillPic(target, 5, 5, 0);
  target.DrawRect(0, 0, src, TRect{-2, 2, 9, 9}, 0);
  EXPECT_EQ(target.At(0, 0), 0);
  EXPECT_EQ(target.At(2, 0), 21);
  EXPECT_EQ(target.At(4, 1), 33);
  EXPECT_EQ(target.At(2, 2), 0);

  // Negative target position clips the rectangle's left part.
  FillPic(target, 5, 5, 0);
  target.DrawRectAlpha(-1, 0, src, 256, TRect{1, 0, 4, 1}, 0);
  EXPECT_EQ(target.At(0, 0), 3);
  EXPECT_EQ(target.At(1, 0), 4);
  EXPECT_EQ(target.At(2, 0), 0);
}

TEST(BlitFamily, DitherDrawsEvenTargetPixels) {
  Twb_PlainPic target, src;
  MakePic(src, 4, 2, [](int x, int y) { return 0x100 + 16 * y + x; });
  FillPic(target, 6, 2, 0);
  target.DrawDither(0, 0, src);
  EXPECT_EQ(target.At(0, 0), 0x100);
  EXPECT_EQ(target.At(1, 0), 0);
  EXPECT_EQ(target.At(1, 1), 0x111);

  FillPic(target, 6, 2, 0);
  target.DrawDither(1, 0, src);
  EXPECT_EQ(target.At(1, 0), 0);
  EXPECT_EQ(target.At(2, 0), 0x101);
  EXPECT_EQ(target.At(1, 1), 0x110);

  FillPic(target, 6, 2, 0);
  target.DrawDitherTinted(1, 0, src, 0x0001);
  EXPECT_EQ(target.At(2, 0), 0x102);
  EXPECT_EQ(target.At(3, 0), 0);
}

TEST(BlitFamily, PickReportsTheOwnerOnlyOverOpaquePixels) {
  THoverRecorder hover;
  TObject owner;
  Twb_PlainPic target, src;
  FillPic(target, 20, 20, 0);
  MakePic(src, 4, 4, [](int x, int) { return x == 0 ? 0xF81F : 0x1234; });
  src.SetKeyFlags(1);
  src.SetKeyColor(0xF81F);

  target.DrawPick(&owner, 5, 5, 5, 5, src, 1);  // over a key pixel
  EXPECT_TRUE(hover.Reports.empty());
  target.DrawPick(&owner, 6, 5, 5, 5, src, 1);  // over an opaque one
  ASSERT_EQ(hover.Reports.size(), 1u);
  EXPECT_EQ(hover.Reports[0], &owner);

  // Keyed: the whole source counts, even what the target cut off.
  hover.Reports.clear();
  target.DrawPick(&owner, -1, 0, -3, 0, src, 1);
  EXPECT_EQ(hover.Reports.size(), 1u);
  // Unkeyed: only the visible part.
  hover.Reports.clear();
  target.DrawPick(&owner, -1, 0, -3, 0, src, 0);
  EXPECT_TRUE(hover.Reports.empty());
  target.DrawPick(&owner, 0, 0, -3, 0, src, 0);
  EXPECT_EQ(hover.Reports.size(), 1u);
  // Nothing drawn: no test.
  hover.Reports.clear();
  target.DrawPick(&owner, 30, 30, 30, 30, src, 1);
  EXPECT_TRUE(hover.Reports.empty());
}

TEST(BlitFamily, RectPickTestsInSourceCoordinates) {
  THoverRecorder hover;
  TObject owner;
  Twb_PlainPic target, src;
  FillPic(target, 20, 20, 0);
  MakePic(src, 8, 8, [](int x, int y) { return (x == 5 && y == 6) ? 0x1234 : 0; });
  src.SetKeyFlags(1);
  // The rectangle (4, 4)-(8, 8) drawn at (10, 10): source (5, 6) lands on (11, 12).
  target.DrawRectPick(&owner, 11, 12, 10, 10, src, TRect{4, 4, 8, 8}, 1);
  EXPECT_EQ(hover.Reports.size(), 1u);
  EXPECT_EQ(target.At(11, 12), 0x1234);
  target.DrawRectPick(&owner, 12, 12, 10, 10, src, TRect{4, 4, 8, 8}, 1);
  EXPECT_EQ(hover.Reports.size(), 1u);
  // The rectangle (0, 4)-(4, 8) drawn at (10, 10) leaves the opaque source pixel out:
  // the screen point where it would lie, one to the right of the drawn part, is no pick.
  target.DrawRectPick(&owner, 15, 12, 10, 10, src, TRect{0, 4, 4, 8}, 1);
  EXPECT_EQ(hover.Reports.size(), 1u);
  // Nor is the point above a strip's drawn row where the row above it has its opaque
  // pixel: source row 7 drawn at (10, 13), the mouse on (11, 12) over source (5, 6).
  target.DrawRectPick(&owner, 11, 12, 10, 13, src, TRect{4, 7, 8, 8}, 1);
  EXPECT_EQ(hover.Reports.size(), 1u);
}

TEST(BlitFamily, DitherPickHitsOddSourcePointsThatAreNotBlack) {
  THoverRecorder hover;
  TObject owner;
  Twb_PlainPic target, src;
  FillPic(target, 8, 8, 0);
  FillPic(src, 4, 4, 0x1234);
  target.DrawDitherPick(&owner, 0, 0, 0, 0, src);  // (0, 0): never
  EXPECT_TRUE(hover.Reports.empty());
  target.DrawDitherPick(&owner, 1, 0, 0, 0, src);
  EXPECT_EQ(hover.Reports.size(), 1u);
  src.At(1, 0) = 0;
  target.DrawDitherPick(&owner, 1, 0, 0, 0, src);
  EXPECT_EQ(hover.Reports.size(), 1u);
}

TEST(BlitFamily, ShadowMask) {
  Twb_PlainPic src, dest;
  FillPic(src, 2, 2, 0x1234);
  dest.SetSize(2, 2);
  ASSERT_TRUE(Twb_PlainPic::MakeShadowMask(src, dest));
  EXPECT_EQ((std::vector<uint16_t>(dest.Pixels, dest.Pixels + 4)),
            (std::vector<uint16_t>{0x0841, 0, 0, 0x0841}));

  src.SetKeyColor(0x1234);  // every pixel key: all 0
  ASSERT_TRUE(Twb_PlainPic::MakeShadowMask(src, dest));
  EXPECT_EQ((std::vector<uint16_t>(dest.Pixels, dest.Pixels + 4)), (std::vector<uint16_t>(4, 0)));

  // A target too small is refused, not overrun.
  TLogCapture log;
  Twb_PlainPic small;
  small.SetSize(1, 3);
  EXPECT_FALSE(Twb_PlainPic::MakeShadowMask(src, small));
  EXPECT_EQ(log.Lines.size(), 1u);
}

TEST(BlitFamily, Mem8bitIsASource) {
  Twb_Mem8bit sprite;
  sprite.Width = 2;
  sprite.Height = 1;
  ASSERT_TRUE(sprite.AllocPixels());
  sprite.At(0, 0) = 0;
  sprite.At(1, 0) = 0xFFFF;
  Twb_PlainPic target;
  FillPic(target, 2, 1, 0x0841);
  target.DrawAdditive(0, 0, sprite, 1);
  EXPECT_EQ(target.At(0, 0), 0x0841);
  EXPECT_EQ(target.At(1, 0), 0xFFFF);
}

}  // namespace
