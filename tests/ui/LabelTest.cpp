#include <gtest/gtest.h>

#include "text/TextColors.h"
#include "ui/FixedLabel.h"
#include "ui/Form.h"
#include "ui/Label.h"
#include "ui/MarkupText.h"
#include "UiDriver.h"

namespace {
class LabelTest : public ::testing::Test {
 protected:
  void SetUp() override { SetWidgetPaint(&Paint); }
  void TearDown() override { SetWidgetPaint(nullptr); }
  TRecordingPaint Paint;
};

uint16_t Named(const char* name) { return wb_TextColors[static_cast<size_t>(TextColorIndex(name))]; }

TEST(LabelShade, ChannelsRotateUnlessTheColourKeepsThem) {
  const struct {
    uint16_t color, shade;
  } cases[] = {{0xFFFF, 0xFFDF}, {0xF800, 0x001F}, {0x8410, 0xFA1F}, {0x0000, 0x0000}};
  for (const auto& c : cases) EXPECT_EQ(LabelShadeColor(c.color), c.shade) << std::hex << c.color;
}

TEST(FontCells, ThreeSizesAndOthersLeaveTheCell) {
  TPoint cell{1, 2};
  GetFontCellSize(1, cell);
  EXPECT_EQ(cell.X, 10);
  EXPECT_EQ(cell.Y, 19);
  GetFontCellSize(5, cell);
  EXPECT_EQ(cell.X, 10);
  EXPECT_EQ(cell.Y, 19);
}

TEST_F(LabelTest, FixedLabelCentresItsCaptionByCells) {
  Twb_FixedLabel l(nullptr);
  l.SetBounds(0, 0, 100, 20);
  l.SetCaption("abcd");
  l.SetAlignment(1);
  EXPECT_EQ(l.TextX, 34);
  EXPECT_EQ(l.TextY, 2);
  EXPECT_EQ(l.Left, 0);  // a fixed label does not move
}

TEST_F(LabelTest, AutoSizedLabelTakesTheSizeOfItsCaption) {
  Twb_Form w;
  w.SetBounds(0, 0, 400, 300);
  auto* l = new Twb_Label(&w);
  l->SetCaption("abc");
  EXPECT_EQ(l->Width, 24);
  EXPECT_EQ(l->Height, 15);

  // Right alignment moves the label by the room beside its text, each time.
  l->SetAutoSize(0);
  l->SetBounds(10, 0, 40, 15);
  l->SetAlignment(2);
  l->SetAlignment(2);
  EXPECT_EQ(l->Left, 10 + 2 * 16);
  EXPECT_EQ(l->TextX, 16);

  // Centring places it in the middle of the parent's client area.
  l->SetAlignment(1);
  EXPECT_EQ(l->Left, (400 - 40) / 2);
}

TEST_F(LabelTest, BlinkingLabelAlternatesWithItsShadeEvery250Ms) {
  Twb_Form w;
  w.SetBounds(100, 50, 200, 100);
  w.SetBorderWidth(8);
  auto* l = new Twb_Label(&w);
  l->SetCaption("ab");
  l->SetPosition(4, 6);
  l->SetFontColor(0xFFFF);
  l->Blink = 1;
  wb_NowTime = 10'000;
  l->BlinkTime = wb_NowTime;
  l->Paint();
  wb_NowTime += 250;  // not more than 250 yet
  l->Paint();
  wb_NowTime += 1;
  l->Paint();
  ASSERT_EQ(Paint.Texts.size(), 3u);
  EXPECT_EQ(Paint.Texts[0].Color, 0xFFFF);
  EXPECT_EQ(Paint.Texts[1].Color, 0xFFFF);
  EXPECT_EQ(Paint.Texts[2].Color, 0xFFDF);
  EXPECT_EQ(Paint.Texts[2].X, 112);
  EXPECT_EQ(Paint.Texts[2].Y, 64);
}

TEST_F(LabelTest, MarkupSetsColoursForTheTextAfterIt) {
  DrawMarkupText(10, 20, 200, 0x0841, 0, 0, "[[[FontColor=Red]]]abc");
  ASSERT_EQ(Paint.Texts.size(), 1u);
  EXPECT_EQ(Paint.Texts[0].Text, "abc");
  EXPECT_EQ(Paint.Texts[0].Color, Named("Red"));
  EXPECT_EQ(Paint.Texts[0].X, 10);

  // An entry of another name is skipped; the text continues where the last piece ended.
  Paint.Clear();
  DrawMarkupText(10, 20, 200, 0x0841, 0, 0, "ab[[[Size=3 FontColor=Green BackColor=Blue]]]cd");
  ASSERT_EQ(Paint.Texts.size(), 2u);
  EXPECT_EQ(Paint.Texts[0].Color, 0x0841);
  EXPECT_EQ(Paint.Texts[1].Text, "cd");
  EXPECT_EQ(Paint.Texts[1].Color, Named("Green"));
  EXPECT_EQ(Paint.Texts[1].Back, Named("Blue"));
  EXPECT_EQ(Paint.Texts[1].X, 26);

  // A colour that is none of the names ends the drawing.
  Paint.Clear();
  DrawMarkupText(10, 20, 200, 0x0841, 0, 0, "[[[FontColor=Mauve]]]abc");
  EXPECT_TRUE(Paint.Texts.empty());
}

TEST_F(LabelTest, MarkupTextWrapsWithoutSplittingADoubleByteCharacter) {
  // Five cells a line: "abcd" leaves one cell, too few for the next character.
  DrawMarkupText(0, 0, 40, 1, 0, 0, "abcd[[[FontColor=Red]]]中e");
  ASSERT_EQ(Paint.Texts.size(), 2u);
  EXPECT_EQ(Paint.Texts[1].Text, "中e");
  EXPECT_EQ(Paint.Texts[1].X, 0);
  EXPECT_EQ(Paint.Texts[1].Y, 15);
}

TEST(Markup, StripRemovesEveryBlock) {
  EXPECT_EQ(StripMarkup("a[[[FontColor=Red]]]b"), "ab");
  EXPECT_EQ(StripMarkup("[[[x]]]a[[[y]]]"), "a");
  EXPECT_EQ(StripMarkup("a]]]b[[[c"), "a]]]b[[[c");
}

}  // namespace
