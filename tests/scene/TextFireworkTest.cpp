// Text fireworks: the line layout of eight bytes a line, the glyph rules, the style
// differences, the ten slots, and a whole firework from its flight to its end on a
// manual clock.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/Folders.h"
#include "engine/util/FrameClock.h"
#include "fixtures/FontWriter.h"
#include "platform/Random.h"
#include "scene/Ozm_LetCharFire.h"
#include "scene/ParticleSystem.h"
#include "support/TempFolder.h"
#include "text/ChineseOrder.h"
#include "text/Fonts.h"
#include "text/TextUnit.h"
#include "scene/SceneStayState.h"
#include "support/ModuleSession.h"

namespace {

// Every glyph but the blank is one dot in its top-left corner.
void OneDot(int Kind, int Number, int, int, uint8_t* Bits) {
  if (Kind == 0 && (Number == ' ' || Number == 0)) return;
  Bits[0] = 0x80;
}

class TextFireworks : public ::testing::Test {
 protected:
  void SetUp() override {
    wb_NowTime = 1'000'000;
    SetRandSeed(3);
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = FTmp.Client();
    wb_TraditionalFonts = 0;
    FillChineseOrder();
    ASSERT_TRUE(fixtures::WriteFonts(FTmp.Real(), 0, fixtures::BuildSmallFont(OneDot), fixtures::BuildLargeFont(OneDot)));
    ASSERT_TRUE(LoadFonts());
    SessionValue(&TSceneStayState::wb_TextFireShow).Clear();
  }
  void TearDown() override {
    SessionValue(&TSceneStayState::wb_TextFireShow).Clear();
    FreeFonts();
    wb_DataFolder = FSavedFolder;
  }
  // A firework of slot 1 prepared and laid out.
  std::unique_ptr<TOzm_LetCharFire> Make(const std::string& Text, uint8_t Style = 1, uint8_t Colour = 2,
                                         int32_t X = 1000, int32_t Y = 1000) {
    SessionValue(&TSceneStayState::wb_TextFireShow).TextLength[0] = static_cast<int32_t>(Text.size());
    auto f = std::make_unique<TOzm_LetCharFire>(1);
    f->Prepare(Style, X, Y);
    f->SetText(Colour, Style, Text);
    return f;
  }
  // Runs frames of 20 ms until the firework ends (false) or Ms pass; the time taken.
  uint32_t RunToEnd(TOzm_LetCharFire& F, uint32_t Ms) {
    const uint32_t start = wb_NowTime;
    while (wb_NowTime - start < Ms) {
      wb_NowTime += 20;
      if (!F.Run()) break;
    }
    return wb_NowTime - start;
  }
  // A GB character the Big5 font has no glyph for.
  static std::string PairWithoutBig5() {
    for (int i = 0; i < kGBOrderCount; ++i) {
      if (GBOrder[i] != kNoCounterpart) continue;
      const uint8_t a = static_cast<uint8_t>(0xA1 + i / 94), b = static_cast<uint8_t>(0xA1 + i % 94);
      uint8_t big5[2];
      GBPairToBig5(a, b, big5);
      if (CharFireGlyphIndex(big5[0], big5[1]) > kLastGlyph) return std::string{static_cast<char>(a), static_cast<char>(b)};
    }
    return {};
  }

  TTempFolder FTmp;
  std::string FSavedFolder;
  TModuleSession FStay{{RegisterSceneStayState}};  // the text fireworks are the stay's
};

TEST_F(TextFireworks, EightBytesMakeOneLineAndACharacterCrossingTheBorderMovesOn) {
  struct {
    std::string Text;
    std::vector<int32_t> Widths;
    int Full, Half;
  } cases[] = {
      {"ABCDEFGH", {80}, 0, 8},
      {"A恭喜发财", {10 + 3 * 18, 18}, 4, 1},
      {"恭喜发财", {4 * 18}, 4, 0},
      {"ABCDEFGHI", {80, 10}, 0, 9},
      {"ABCDEFG恭", {70, 18}, 1, 7},
  };
  for (const auto& c : cases) {
    auto f = Make(c.Text);
    EXPECT_EQ(f->FLineWidths, c.Widths) << c.Text;
    EXPECT_EQ(f->FFullCount, c.Full) << c.Text;
    EXPECT_EQ(f->FHalfCount, c.Half) << c.Text;
    EXPECT_EQ(f->FLines, c.Widths.size()) << c.Text;
    // One dot per character.
    EXPECT_EQ(f->FSparks.size(), static_cast<size_t>(c.Full + c.Half)) << c.Text;
  }
}

TEST_F(TextFireworks, TheGlyphNumberTable) {
  EXPECT_EQ(CharFireGlyphIndex(0x41, 0x42), 65500);
  EXPECT_EQ(CharFireGlyphIndex(0x90, 0xA1), 65534);
  EXPECT_EQ(CharFireGlyphIndex(0xA4, 0x3F), 65534);
  EXPECT_EQ(CharFireGlyphIndex(0xA4, 0xA1), 63);
  EXPECT_EQ(CharFireGlyphIndex(0xA1, 0x40), 13094);
  EXPECT_EQ(CharFireGlyphIndex(0xC6, 0xA1), 13502);
  // Past the font's last glyph: drawn half-width.
  EXPECT_EQ(CharFireGlyphIndex(0xFF, 0x7E), 13941);
}

TEST_F(TextFireworks, ACharacterBig5LacksIsAFullWidthGapAndTheTextAfterItStaysInStep) {
  const std::string pair = PairWithoutBig5();
  ASSERT_EQ(pair.size(), 2u);
  // Read byte by byte, its lead was a half-width glyph and its second byte paired with
  // the blank after it: four half cells of garbage instead of a gap, " " and "A".
  auto f = Make(pair + " A");
  EXPECT_EQ(f->FFullCount, 1);
  EXPECT_EQ(f->FHalfCount, 2);
  EXPECT_EQ(f->FCharCount, 3);
  EXPECT_EQ(f->FLineWidths, std::vector<int32_t>{38});
}

TEST_F(TextFireworks, ALongTextIsCutToTwelveLinesOnACharacterBoundary) {
  auto f = Make(std::string(100, 'x'));
  EXPECT_EQ(f->FCharCount, 96);
  EXPECT_EQ(f->FLines, 12);
  EXPECT_EQ(f->FLineWidths.size(), 12u);
  // 95 bytes and a full-width character that would end at byte 97: left out.
  auto g = Make(std::string(95, 'x') + "恭");
  EXPECT_EQ(g->FCharCount, 95);
  EXPECT_EQ(g->FFullCount, 0);
  EXPECT_EQ(g->FLines, 12);
}

TEST_F(TextFireworks, StyleTwoUsesColourFiveAndKeepsThePointNearTheMapsEdge) {
  auto f = Make("AB", 2, 3, 100, 120);
  EXPECT_EQ(f->FColour, 5);
  EXPECT_EQ(f->FOriginX, 100);
  EXPECT_EQ(f->FOriginY, 120);
  auto g = Make("AB", 2, 3, 400, 250);
  EXPECT_EQ(g->FOriginX, 150);
  EXPECT_EQ(g->FOriginY, 250);
  auto h = Make("AB", 1, 3, 100, 120);
  EXPECT_EQ(h->FColour, 3);
  EXPECT_EQ(h->FOriginX, 100 - 185);
  EXPECT_EQ(h->FOriginY, 120 - 260);
  // Colour 3 picks row 3, or row 9 for variants 2 and 4.
  for (const auto& s : h->FSparks) EXPECT_EQ(s->FRow, s->FVariant == 2 || s->FVariant == 4 ? 9 : 3);
}

TEST_F(TextFireworks, TheFirstLineFliesInThenThePagesFlipAndTheSparksVanish) {
  auto f = Make("AB恭喜CD" "EF");  // two lines
  ASSERT_EQ(f->FLines, 2);
  ASSERT_EQ(f->FSparks.size(), 8u);
  const TOzm_CharFire& a = *f->FSparks[0];
  EXPECT_TRUE(a.FActive);
  EXPECT_EQ(a.FX, f->FOriginX + 170);
  EXPECT_EQ(a.FY, f->FOriginY - 20);
  EXPECT_TRUE(f->FSparks[5]->FActive);
  EXPECT_FALSE(f->FSparks[6]->FActive);
  // Nothing for two seconds.
  wb_NowTime += 1980;
  EXPECT_TRUE(f->Run());
  EXPECT_EQ(a.FState, 1);
  wb_NowTime += 20;
  EXPECT_TRUE(f->Run());
  EXPECT_TRUE(f->FLaunched);
  EXPECT_EQ(a.FState, 2);
  // In flight: on even points, never past the target.
  for (int i = 0; i < 300 && !f->FShowing; ++i) {
    wb_NowTime += 20;
    f->Run();
    for (int s = 0; s < 5; ++s) {
      const TOzm_CharFire& spark = *f->FSparks[static_cast<size_t>(s)];
      if (spark.FState == 2) {
        EXPECT_EQ((spark.FX + spark.FY) % 2, 0);
      }
    }
  }
  ASSERT_TRUE(f->FShowing);
  EXPECT_EQ(a.FX, a.FTargetX);
  EXPECT_EQ(a.FY, a.FTargetY);
  // Ten flips of three or four frame steps of 320 ms each (a line-end spark coming
  // back on screen steps at once), then the sparks go.
  const uint32_t took = RunToEnd(*f, 30'000);
  EXPECT_TRUE(f->FFinished);
  EXPECT_GE(f->FPageFlips, 10);
  EXPECT_GT(took, 10 * 3 * 300u);
  EXPECT_LT(took, 10 * 1400u + 1000);
  for (const auto& s : f->FSparks) EXPECT_EQ(s, nullptr);
}

TEST_F(TextFireworks, PagesWithoutDotsStillFlipAndTheFireworkEnds) {
  // A first line of blanks has nothing to fly in; its page flips on time.
  auto f = Make("        AB");
  EXPECT_TRUE(f->FShowing);
  RunToEnd(*f, 30'000);
  EXPECT_TRUE(f->FFinished);
  // A single dot on the first line flips its page too.
  auto g = Make("A");
  RunToEnd(*g, 30'000);
  EXPECT_TRUE(g->FFinished);
  // Nothing at all.
  auto h = Make("    ");
  RunToEnd(*h, 30'000);
  EXPECT_TRUE(h->FFinished);
}

TEST_F(TextFireworks, TenSlotsAtMostAndTheRocketsByLength) {
  TParticleSystem particles;
  TParticleSystem* saved = wb_ParticleSystem;
  wb_ParticleSystem = &particles;
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(SessionValue(&TSceneStayState::wb_TextFireShow).Start(1, 500, 500, 2, "hello", 8));
  EXPECT_EQ(particles.FCount, 80);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).FreeSlot(), -1);
  // The eleventh is dropped with its rockets.
  EXPECT_FALSE(SessionValue(&TSceneStayState::wb_TextFireShow).Start(1, 500, 500, 2, "hello", 8));
  EXPECT_EQ(particles.FCount, 80);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).Fires[9]->FSlot, 10);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).TextLength[9], 5);
  // The particle drawing runs them until they are all gone, then the show rests.
  for (int i = 0; i < 2000 && SessionValue(&TSceneStayState::wb_TextFireShow).Active; ++i) {
    wb_NowTime += 20;
    particles.Draw(0, 0);
  }
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).Active, 0);
  EXPECT_EQ(SessionValue(&TSceneStayState::wb_TextFireShow).FreeSlot(), 0);
  wb_ParticleSystem = saved;

  EXPECT_EQ(TTextFireShow::RocketsForLength(31), 8);
  EXPECT_EQ(TTextFireShow::RocketsForLength(32), 16);
  EXPECT_EQ(TTextFireShow::RocketsForLength(63), 16);
  EXPECT_EQ(TTextFireShow::RocketsForLength(95), 24);
  EXPECT_EQ(TTextFireShow::RocketsForLength(96), 32);
}

}  // namespace
