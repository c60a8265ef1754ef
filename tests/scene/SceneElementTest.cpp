// A scene element and its frame timer: the archives its picture comes from, the
// animated frames and their pace, the bands of the part modes with their tints, the
// whole picture with the offsets of the land-plot maps, and the hidden state.
#include <gtest/gtest.h>

#include <memory>

#include "engine/LogCapture.h"
#include "engine/MrgFile.h"
#include "engine/pictures/PlainPic.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "platform/Clock.h"
#include "scene/ElmHandle.h"
#include "scene/SCTime.h"
#include "support/TempFolder.h"

namespace {

// Row r of the picture has the colour 0x0100 + r (rows 0..199).
std::string RowPicture(int W, int H) {
  // Index 0 is filled by a zero entry, so the pixels of row r use index r + 1: row 199 has index
  // 200 and the colour 0x01C7. The index is one byte, so a picture of more than 255 rows would
  // wrap round to earlier colours.
  std::vector<uint16_t> palette{0};
  for (int r = 0; r < H; ++r) palette.push_back(static_cast<uint16_t>(0x0100 + r));
  std::vector<uint8_t> px;
  for (int r = 0; r < H; ++r) px.insert(px.end(), static_cast<size_t>(W), static_cast<uint8_t>(r + 1));
  return fixtures::BuildRle8Picture(W, H, 0, 0, palette, px);
}

class SceneElement : public ::testing::Test {
 protected:
  void SetUp() override {
    SetClock(&FClock);
    FTarget.SetSize(300, 300);
    Clear();
  }
  // The archive globals and the clock are borrowed pointers into this fixture. They are cleared
  // here because the fixture is destroyed next, and a later test would otherwise follow them into
  // freed memory.
  void TearDown() override {
    wb_SceneArchives.fill(nullptr);
    wb_ScenePicArchive = nullptr;
    SetClock(nullptr);
  }
  // Opens archive file Rel with the entries as scene archive n (0: "ScenePic").
  void UseArchive(int n, const std::string& rel, std::vector<fixtures::TMrgEntry> entries) {
    ASSERT_TRUE(fixtures::WriteMrg(FTmp.Real(rel), std::move(entries)));
    // FArchives owns the archive and the globals only point to it. Each archive sits behind its
    // own unique_ptr, so its address holds when the vector grows.
    FArchives.push_back(std::make_unique<Twb_MrgFile>(FTmp.Real(rel)));
    if (n == 0)
      wb_ScenePicArchive = FArchives.back().get();
    else
      wb_SceneArchives[static_cast<size_t>(n)] = FArchives.back().get();
  }
  // The default 0xFFFF stands for "nothing drawn here", which RowsAt relies on. No row colour of
  // RowPicture reaches it.
  void Clear(uint16_t Colour = 0xFFFF) {
    for (int y = 0; y < FTarget.Height; ++y)
      for (int x = 0; x < FTarget.Width; ++x) FTarget.At(x, y) = Colour;
  }
  // The element with a 10-wide picture of H rows, Row-coloured.
  void Picture(int H, int W = 10) {
    ASSERT_TRUE(FElm.FPicture->LoadFromBytes(RowPicture(W, H)));
  }
  // Which picture rows landed in column X of the target, from target row 0 down.
  std::vector<int> RowsAt(int X, int Y0 = 0) {
    // Turns colours back into row numbers, so 0x0128 gives row 40. This holds only for an untinted
    // RowPicture. Untouched target rows are left out, so the list shows which rows were drawn and
    // in what order, but not the gaps between them.
    std::vector<int> rows;
    for (int y = Y0; y < FTarget.Height; ++y) {
      const uint16_t c = FTarget.At(X, y);
      if (c != 0xFFFF) rows.push_back(c - 0x0100);
    }
    return rows;
  }
  // Both ends are included; First above Last gives an empty list.
  std::vector<int> Range(int First, int Last) {
    std::vector<int> v;
    for (int i = First; i <= Last; ++i) v.push_back(i);
    return v;
  }

  TManualClock FClock;
  // Members are destroyed in reverse order, so the archives go before the folder that holds their
  // files.
  TTempFolder FTmp;
  std::vector<std::unique_ptr<Twb_MrgFile>> FArchives;
  Twb_PlainPic FTarget;
  TElmHandle FElm;
};

TEST(SceneTimer, StartsOnceWhileIdleAndIsIdleAgainAfterItsInterval) {
  TManualClock clock(46000.5, 1000);
  SetClock(&clock);
  TSCTime t;
  EXPECT_EQ(t.FIdle, 1);
  t.Start();
  EXPECT_EQ(t.FStartTick, 1000u);
  clock.Advance(50);
  t.Start();  // timing: no new start
  EXPECT_EQ(t.FStartTick, 1000u);
  EXPECT_FALSE(t.IsElapsed(100));
  // 50 + 50 ms is exactly the interval, which already counts as elapsed.
  clock.Advance(50);
  EXPECT_TRUE(t.IsElapsed(100));
  // Nothing but the IsElapsed call that returned true lies between, so that query itself makes the
  // timer idle again. Asking has a side effect.
  EXPECT_EQ(t.FIdle, 1);
  SetClock(nullptr);
}

TEST(SceneTimer, AnIntervalAcrossTheTickCountsWrapIsMeasuredWhole) {
  TManualClock clock(46000.5, 0xFFFFFFFFull - 30);
  SetClock(&clock);
  TSCTime t;
  t.Start();
  clock.Advance(60);  // the 32-bit count wrapped to 29
  // The start tick is 0xFFFFFFE1 and the present one 29; their difference modulo 2^32 is 60. The
  // longer interval is asked first because a true answer would end the timing.
  EXPECT_FALSE(t.IsElapsed(61));
  EXPECT_TRUE(t.IsElapsed(60));
  SetClock(nullptr);
}

TEST_F(SceneElement, TheNewestSceneArchiveHoldingTheKeyGivesThePicture) {
  UseArchive(3, "Scene3.mrg", {{"21", RowPicture(3, 3)}, {"only3", RowPicture(3, 5)}});
  UseArchive(12, "Scene12.mrg", {{"21", RowPicture(3, 7)}});
  UseArchive(0, "ScenePic.mrg", {{"only3", RowPicture(3, 9)}, {"last", RowPicture(3, 11)}});
  // Each entry has its own height, so the height tells which archive answered. Scene12 wins over
  // Scene3 for "21", Scene3 over ScenePic for "only3", and ScenePic serves only as the last
  // resort.
  EXPECT_TRUE(FElm.LoadPicture("21"));
  EXPECT_EQ(FElm.FPicture->Height, 7);
  EXPECT_TRUE(FElm.LoadPicture("only3"));
  EXPECT_EQ(FElm.FPicture->Height, 5);
  EXPECT_TRUE(FElm.LoadPicture("last"));
  EXPECT_EQ(FElm.FPicture->Height, 11);
  // A key no archive holds leaves the picture.
  EXPECT_FALSE(FElm.LoadPicture("none"));
  EXPECT_EQ(FElm.FPicture->Height, 11);
  EXPECT_EQ(FElm.FKey, "");
}

TEST_F(SceneElement, APictureThatDoesNotDecodeFailsThisElementOnly) {
  UseArchive(5, "Scene5.mrg", {{"bad", "\x05\0\0"}});
  UseArchive(0, "ScenePic.mrg", {{"bad", RowPicture(3, 9)}, {"bad2", std::string(30, '\xFF')}});
  TLogCapture log;
  Picture(4);
  EXPECT_FALSE(FElm.LoadPicture("bad"));   // found in Scene5: ScenePic is not tried
  // The four rows loaded beforehand are still there: a failed decode must not damage the picture
  // already held.
  EXPECT_EQ(FElm.FPicture->Height, 4);
  EXPECT_FALSE(FElm.LoadPicture("bad2"));
  EXPECT_EQ(FElm.FPicture->Height, 4);
  // The failure is reported by a log line that names the key, besides the false result.
  EXPECT_TRUE(log.Contains("\"bad\" of"));
  EXPECT_TRUE(log.Contains("\"bad2\" of"));
  FElm.ResetPicture();
  EXPECT_EQ(FElm.FPicture->Width, 0);
}

TEST_F(SceneElement, AnimatedFramesAdvanceAfterTheirIntervalOnTheDrawAfterIt) {
  Picture(40);
  FElm.FAnimMode = 1;
  FElm.FFrameCount = 4;
  FElm.FFrameWidth = 10;
  FElm.FFrameHeight = 10;
  FElm.FInterval = 100;
  // Drawn every 20 ms, each frame shows for six draws.
  std::vector<int> shown;
  // Draw 5 comes 100 ms after draw 0 and still shows frame 0; draw 6 is the first with frame 1. A
  // frame thus lasts 120 ms here, not 100, and the four frames take 24 draws before draw 24 is
  // back at frame 0.
  for (int draw = 0; draw < 26; ++draw) {
    Clear();
    FElm.Draw(FTarget, 0, 0, 0, 0, 1000);
    // Frames are stacked downwards in the picture, ten rows each, so a first visible row of 20
    // means frame 2.
    shown.push_back(RowsAt(0).front() / 10);
    FClock.Advance(20);
  }
  const std::vector<int> expected = {0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 1, 1, 2, 2, 2, 2, 2, 2,
                                     3, 3, 3, 3, 3, 3, 0, 0};
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(RowsAt(0), Range(0, 9));  // one frame's rows at the place
}

TEST_F(SceneElement, AnAnimationWithoutFramesAlwaysDrawsTheFirst) {
  Picture(40);
  FElm.FAnimMode = 2;
  FElm.FFrameCount = 0;
  FElm.FFrameWidth = 10;
  FElm.FFrameHeight = 10;
  // A leftover frame number must not survive a frame count of zero; the draw has to put it back to
  // 0.
  FElm.FFrame = 3;
  for (int draw = 0; draw < 12; ++draw) {
    Clear();
    FElm.Draw(FTarget, 0, 0, 0, 0, 1000);
    FClock.Advance(20);
    EXPECT_EQ(FElm.FFrame, 0);
  }
}

TEST_F(SceneElement, SixAnimatedKeysHaveFixedFrameWidthsInCopyModeOnly) {
  // 200 columns leave room for the widest fixed width, 120, so the picture's own edge never
  // decides the result.
  Picture(10, 200);
  FElm.FFrameCount = 1;
  FElm.FFrameHeight = 10;
  const struct {
    const char* Key;
    uint8_t Mode;
    int Width;
  } cases[] = {{"21031", 1, 120}, {"21032", 1, 76}, {"21033", 1, 68}, {"21034", 1, 68},
               {"21035", 1, 72},  {"21036", 1, 72}, {"21031", 2, 30}, {"21037", 1, 30}};
  for (const auto& c : cases) {
    FElm.FKey = c.Key;
    FElm.FAnimMode = c.Mode;
    // Set anew for each case as the width that must show wherever no fixed one applies: for
    // "21031" in mode 2 and for "21037".
    FElm.FFrameWidth = 30;
    Clear(0);  // the additive mode adds to what is there
    FElm.Draw(FTarget, 0, 0, 0, 0, 1000);
    // Counts the touched pixels from the left. Row 0 has the colour 0x0100, which is not zero, so
    // the first zero marks the frame's right edge.
    int width = 0;
    while (width < FTarget.Width && FTarget.At(width, 0) != 0) ++width;
    EXPECT_EQ(width, c.Width) << c.Key << " mode " << int{c.Mode};
  }
}

TEST_F(SceneElement, PartModesDrawTheirBands) {
  Picture(160);
  FElm.FFrameWidth = 10;
  FElm.FFrameHeight = 160;
  // Bands of 40 rows: mode 3 gives rows 80 to 119 and mode 4 rows 120 to 159. By the same step
  // mode 5 would begin at row 160, below the picture, and draws nothing. Mode 7 is all that lies
  // under the first band.
  FElm.FPartHeight = 40;
  const struct {
    uint8_t Mode;
    std::vector<int> Rows;
  } cases[] = {{1, Range(0, 39)}, {3, Range(80, 119)}, {4, Range(120, 159)}, {5, {}},
               {6, Range(0, 39)}, {7, Range(40, 159)}, {8, {}}};
  for (const auto& c : cases) {
    Clear();
    FElm.Draw(FTarget, 0, 0, c.Mode, 0, 1000);
    EXPECT_EQ(RowsAt(0), c.Rows) << int{c.Mode};
  }
  // Without a band height: nothing but mode 7, which draws the whole frame.
  FElm.FPartHeight = 0;
  Clear();
  // A band of no height has no rows to draw, while mode 7 starts below it, at row 0. The target
  // needs no clearing between the two draws, as the first is shown to leave it empty.
  FElm.Draw(FTarget, 0, 0, 2, 0, 1000);
  EXPECT_TRUE(RowsAt(0).empty());
  FElm.Draw(FTarget, 0, 0, 7, 0, 1000);
  EXPECT_EQ(RowsAt(0), Range(0, 159));
}

TEST_F(SceneElement, BlendModesAddTheirTintsAndTenOrMoreDrawNothing) {
  // The colour is low in each channel, so adding a tint carries nothing into the next one and a
  // plain 16-bit sum gives the expected value: blend 3 makes 0x0855.
  ASSERT_TRUE(FElm.FPicture->LoadFromBytes(fixtures::BuildRle8Picture(2, 2, 0, 0, {0, 0x0841}, {1, 1, 1, 1})));
  FElm.FFrameWidth = 2;
  FElm.FFrameHeight = 2;
  FElm.FPartHeight = 2;
  const uint16_t tints[] = {0, 0x5000, 0x0640, 0x0014, 0x5640, 0x5014, 0x194A, 0x5294, 0x5000, 0x0C80};
  for (uint8_t b = 0; b < 12; ++b) {
    // Part 0 draws the whole picture and part 6 its first band. With a band height of 2 both cover
    // pixel (1, 1), so both paths must give the same tint.
    for (uint8_t part : {0, 6}) {
      Clear();
      FElm.Draw(FTarget, 0, 0, part, b, 1000);
      // Must stay ahead of the lookup below, since tints has entries for 0 to 9 only.
      if (b >= 10) {
        EXPECT_EQ(FTarget.At(0, 0), 0xFFFF) << int{b};
        continue;
      }
      const uint16_t t = tints[b];
      const uint16_t expected = static_cast<uint16_t>(0x0841 + t);  // no channel saturates
      EXPECT_EQ(FTarget.At(1, 1), expected) << int{b} << " part " << int{part};
      EXPECT_EQ(TElmHandle::TintOf(b), t);
    }
  }
}

TEST_F(SceneElement, TheHiddenStateSkipsWholeAndAnimatedDrawsButNotBands) {
  Picture(20);
  FElm.FFrameWidth = 10;
  FElm.FFrameHeight = 20;
  FElm.FPartHeight = 10;
  FElm.FState = 5;
  FElm.Draw(FTarget, 0, 0, 0, 0, 1000);
  EXPECT_TRUE(RowsAt(0).empty());
  FElm.Draw(FTarget, 0, 0, 6, 0, 1000);
  EXPECT_EQ(RowsAt(0), Range(0, 9));
  Clear();
  FElm.FAnimMode = 1;
  FElm.FFrameCount = 2;
  FElm.FFrame = 1;
  // A full second passes, yet the hidden draw neither paints nor moves the animation on.
  FClock.Advance(1000);
  FElm.Draw(FTarget, 0, 0, 0, 0, 1000);
  EXPECT_TRUE(RowsAt(0).empty());
  EXPECT_EQ(FElm.FFrame, 1);  // and its frame stays
}

TEST_F(SceneElement, OnTheLandPlotMapsKnownPicturesAreShiftedAndNeverTinted) {
  // A single pixel, so the one place where it lands shows the offset.
  ASSERT_TRUE(FElm.FPicture->LoadFromBytes(fixtures::BuildRle8Picture(1, 1, 0, 0, {0, 0x0841}, {1})));
  const struct {
    const char* Key;
    uint16_t Map;
    int Dx, Dy;
  } cases[] = {{"2100605", 21005, 34, -6}, {"2100602", 22000, 5, 2},  {"2100603", 23999, 10, 0},
               {"2200607", 24000, 18, 0},  {"2200609", 21000, 17, -8}, {"2200608", 21000, 10, 0},
               {"1234", 21005, 0, 0},      {"abc", 21005, 0, 0},      {"2100605", 20999, 0, 0},
               {"2100605", 25000, 0, 0}};
  for (const auto& c : cases) {
    FElm.FKey = c.Key;
    Clear();
    // Drawn at 100, 100 so that negative offsets stay inside the target: -8 lands on row 92. Blend
    // 3 is passed each time to show whether the tint is dropped.
    FElm.Draw(FTarget, 100, 100, 0, 3, c.Map);
    // Whole-number division makes the plot maps 21000 to 24999, so 20999 and 25000 fall just
    // outside. There even a known key keeps its place and is tinted. Unknown keys on a plot map
    // are not shifted, but lose the tint too.
    const bool plotMap = c.Map / 1000 >= 21 && c.Map / 1000 <= 24;
    // Off the plot maps the blend mode's tint applies.
    const uint16_t expected = plotMap ? 0x0841 : static_cast<uint16_t>(0x0841 + 0x0014);
    EXPECT_EQ(FTarget.At(100 + c.Dx, 100 + c.Dy), expected) << c.Key << " on " << c.Map;
  }
}

}  // namespace
