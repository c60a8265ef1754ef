// The demo writer's rule for the grounds under the client's texts: a box that does not
// read is painted in the shade its colour reads on, inside the picture's frame, unless
// a text of the opposite need overlaps it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "fixtures/demo/TextGrounds.h"

namespace {

using fixtures::TTextPlace;

constexpr uint16_t kSlate = 0x1082, kPaper = 0xE71C, kBlue = 0x001F, kMagenta = 0xF81F, kWhite = 0xFFFF;

fixtures::TMrgEntry Picture(const char* Name, uint16_t Face) {
  fixtures::TMrgEntry e;
  e.Name = Name;
  e.Data = fixtures::BuildInterfacePicture(40, 30, std::vector<uint16_t>(40 * 30, Face));
  return e;
}

TEST(TextGrounds, PaintsTheBoxesThatDoNotReadUnlessAnOppositeTextOverlaps) {
  struct TCase {
    const char* Name;
    std::vector<TTextPlace> Places;
    uint16_t Inside, Corner;  // at (10, 10) and at the frame (0, 0) afterwards
  };
  const TCase cases[] = {
      {"blue on slate gets paper", {{"p", 5, 5, 20, 20, kBlue}}, kPaper, kSlate},
      {"a box past the picture keeps the frame", {{"p", -5, -5, 20, 20, kBlue}}, kPaper, kSlate},
      {"white on slate reads as drawn", {{"p", 5, 5, 20, 20, kWhite}}, kSlate, kSlate},
      // Blue needs a light ground, magenta a dark one: the picture keeps its face.
      {"opposite needs overlap", {{"p", 5, 5, 20, 20, kBlue}, {"p", 8, 8, 30, 25, kMagenta}}, kSlate, kSlate},
      {"another picture's place", {{"q", 5, 5, 20, 20, kBlue}}, kSlate, kSlate},
  };
  for (const TCase& c : cases) {
    std::vector<fixtures::TMrgEntry> entries{Picture("p", kSlate)};
    fixtures::PaintTextGrounds(entries, c.Places);
    const fixtures::TEntryPixels px = fixtures::PixelsOf(entries[0]);
    ASSERT_NE(px.Pixels, nullptr) << c.Name;
    EXPECT_EQ(px.At(10, 10), c.Inside) << c.Name;
    EXPECT_EQ(px.At(0, 0), c.Corner) << c.Name;
    EXPECT_EQ(px.At(30, 28), kSlate) << c.Name << ": outside every box";
  }
}

TEST(TextGrounds, TheGeneratorKeepsOnlyThePlacesTheRuleNeeds) {
  std::vector<fixtures::TMrgEntry> entries{Picture("p", kSlate)};
  const std::vector<TTextPlace> places = {
      {"p", 5, 5, 20, 20, kBlue},      // does not read
      {"p", 15, 15, 30, 25, kWhite},   // reads, but overlaps it
      {"p", 30, 2, 38, 10, kWhite},    // reads, apart
      {"none", 5, 5, 20, 20, kBlue}};  // on no picture of the demo
  const std::vector<TTextPlace> kept = fixtures::NeededPlaces(entries, places);
  ASSERT_EQ(kept.size(), 2u);
  EXPECT_EQ(kept[0].Colour, kBlue);
  EXPECT_EQ(kept[1].Colour, kWhite);
  EXPECT_EQ(kept[1].Left, 15);
}

TEST(TextGrounds, ReadsTheDumpsLinesAndPassesOverTheOthers) {
  const std::vector<fixtures::TDumpedText> texts = fixtures::ReadTextDump(
      "R\tTOzm_Form\tadd003\t2,1,30,19\t31\t0\t1.5\t2/2\tx\n"
      "R\t(scene)\t-\t-\t65535\t0\t2.6\t3/3\tx\n"
      "R\tW\tk\t1,2,3\t31\t0\n"
      "R\tW\tk\t1,2,3,4\t65536\t0\n"
      "R\tW\tk\t-1,2,3,4\t7\t2113");
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].Window, "TOzm_Form");
  EXPECT_EQ(texts[0].Key, "add003");
  EXPECT_EQ(texts[0].Place.Left, 2);
  EXPECT_EQ(texts[0].Place.Bottom, 19);
  EXPECT_EQ(texts[0].Place.Colour, 31);
  EXPECT_EQ(texts[1].Place.Left, -1);
  EXPECT_EQ(texts[1].BackColour, 2113);
}

TEST(TextGrounds, TheWordsOnTheDemosOwnFacesTakeTheInkThatReads) {
  // The item discs: white reads on the blue one only (on red 4.0:1, on green 1.4:1).
  EXPECT_EQ(fixtures::InkOn(0x001F), kWhite);
  EXPECT_EQ(fixtures::InkOn(0xF800), 0x0841);
  EXPECT_EQ(fixtures::InkOn(0x07E0), 0x0841);
  for (uint16_t face : {uint16_t{0x001F}, uint16_t{0xF800}, uint16_t{0x07E0}, uint16_t{0x2EE5}, kSlate, kPaper})
    EXPECT_GE(fixtures::ContrastOf(fixtures::Luminance565(face), fixtures::Luminance565(fixtures::InkOn(face))),
              fixtures::kReadableContrast)
        << face;
}

}  // namespace
