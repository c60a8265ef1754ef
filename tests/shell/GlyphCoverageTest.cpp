// Every character of the texts the client and the demo show has a glyph in the demo's
// fonts: each text in double quotes of the client's sources (src/) and of the demo
// writer and the local server's (tools/), the texts a player meets, maps through the
// code tables to a glyph place, and the outline fonts the demo's font files are drawn
// from hold the character drawn there (what none holds the files leave blank, and a
// font that lacks a sign draws it as its empty box: the menus' bullet "·" once did).
// The sources are read where the build found them (WB_TEST_SOURCE_DIR).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "DrawnTexts.h"
#include "fixtures/OutlineFonts.h"
#include "platform/CodePage.h"
#include "text/ChineseOrder.h"
#include "text/Fonts.h"

namespace {

// The characters (UTF-8) past ASCII of every quoted text of the sources under Root,
// each with the first file and line it was seen at. A quoted text ends on its line.
std::map<std::string, std::string> QuotedCharacters(const std::filesystem::path& Root) {
  std::map<std::string, std::string> found;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(Root)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      bool quoted = false;
      for (size_t i = 0; i < line.size(); ++i) {
        const auto c = static_cast<unsigned char>(line[i]);
        if (c == '\\' && quoted) {
          ++i;
        } else if (c == '"') {
          quoted = !quoted;
        } else if (quoted && c >= 0xC0) {
          const size_t n = c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
          const std::string ch = line.substr(i, n);
          found.emplace(ch, entry.path().lexically_relative(Root).string() + ":" + std::to_string(number));
          i += n - 1;
        }
      }
    }
  }
  return found;
}

TEST(GlyphCoverage, EveryQuotedCharacterOfTheSourcesHasItsGlyph) {
  const char* root = std::getenv("WB_TEST_SOURCE_DIR");
  ASSERT_NE(root, nullptr) << "WB_TEST_SOURCE_DIR";
  ASSERT_TRUE(fixtures::DefaultOutlineFontsHold("\xE4\xB8\x80")) << "the default CJK outline font (one)";
  FillChineseOrder();
  std::ostringstream lost;
  int checked = 0;
  for (const char* folder : {"src", "tools"})
    for (const auto& [ch, where] : QuotedCharacters(std::filesystem::path(root) / folder)) {
      const std::string gbk = Utf8ToGbk(ch);
      // A character GBK lacks is no text of the client (the sources compile to GBK). One
      // past the GB2312 area (a traditional form GBK adds, such as 動) goes through
      // its Big5 form like any other.
      if (gbk.size() != 2 || gbk == "??") continue;
      ++checked;
      if (CharactersWithoutGlyph(gbk) > 0) {
        lost << ch << " (" << where << "): no glyph place\n";
        continue;
      }
      uint8_t big5[2];
      GBPairToBig5(static_cast<uint8_t>(gbk[0]), static_cast<uint8_t>(gbk[1]), big5);
      const uint16_t glyph = GlyphIndex(big5[0], big5[1]);
      // The ideographic space is drawn as two blanks.
      if (glyph > kLastGlyph) continue;
      const std::string drawn = fixtures::OutlineCharacterOfGlyph(glyph, true);
      if (!fixtures::DefaultOutlineFontsHold(drawn))
        lost << ch << " (" << where << "): drawn as " << drawn << ", which no outline font holds\n";
    }
  EXPECT_GT(checked, 2000) << "the sources' texts were read";
  EXPECT_EQ(lost.str(), "");
}

}  // namespace
