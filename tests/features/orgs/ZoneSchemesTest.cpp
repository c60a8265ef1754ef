// The saved headquarters layout schemes: the defaults without a file, the places of
// names and contents, the names cut to 32 bytes, a short file read as far as it goes,
// entries outside the models and the grid skipped, and a file that cannot be written.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "features/orgs/ZoneSchemes.h"
#include "features/orgs/ZoneStoreForm.h"
#include "support/TempFolder.h"

namespace {

// Low byte first, as the scheme file stores its numbers: 300 becomes 2C 01.
std::string I16(int16_t v) { return std::string{static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)}; }

TEST(ZoneSchemes, WithoutAFileEverySchemeIsEmptyAndNamedForClearing) {
  TTempFolder tmp;
  TZoneSchemes s;
  // Load reports the missing file, yet the object still holds a full image that can be read and
  // edited.
  EXPECT_FALSE(s.Load(tmp.Client() + "prlfile\\Altar.dat"));
  EXPECT_EQ(s.Bytes().size(), 812'970u);
  for (int32_t m = 0; m < TZoneSchemes::kRows; ++m)
    for (int32_t k = 0; k < TZoneSchemes::kSchemes; ++k) {
      EXPECT_EQ(s.Name(m, k), "清除总坛布置");
      EXPECT_TRUE(s.Entries(m, k).empty());
    }
  // Six characters in twelve bytes: the literal has to compile to a double-byte encoding, as UTF-8
  // would take eighteen.
  EXPECT_EQ(std::string(s.Name(0, 0)).size(), 12u);
}

TEST(ZoneSchemes, NamesAndContentsSitAtTheirOffsets) {
  // Ninety names of 33 bytes come first, 2,970 in all, then ninety contents of 9,000 bytes. Scheme
  // (3, 3) is number 33, so 2,970 + 33 * 9,000 = 299,970.
  EXPECT_EQ(TZoneSchemes::ContentOffset(3, 3), 299'970u);
  EXPECT_EQ(TZoneSchemes::NameOffset(3, 3), 33u * 33u);
  EXPECT_EQ(TZoneSchemes::ContentOffset(8, 9), 812'970u - 9'000u);
  TZoneSchemes s;
  s.SetEntries(3, 3, {{0, 98, 120, 110}, {0, 98, 121, 110}});
  s.SetName(3, 3, std::string(40, 'a'));
  const std::string& b = s.Bytes();
  // Three 16-bit numbers make an entry, six bytes in all; the leading 0 given to SetEntries is not
  // among them.
  EXPECT_EQ(b.substr(299'970, 12), I16(98) + I16(120) + I16(110) + I16(98) + I16(121) + I16(110));
  EXPECT_EQ(b.substr(299'982, 6), std::string(6, '\0'));
  // The length byte holds the cut length, 32, and not the 40 characters passed in.
  EXPECT_EQ(static_cast<uint8_t>(b[33 * 33]), 32);
  EXPECT_EQ(s.Name(3, 3), std::string(32, 'a'));
  EXPECT_EQ(s.Name(3, 4), "清除总坛布置");
  EXPECT_EQ(s.Entries(9, 0).size(), 0u) << "no tenth row";
}

TEST(ZoneSchemes, AShortFileIsReadAsFarAsItGoesAndBadEntriesAreSkipped) {
  TZoneSchemes written;
  // Only the first and last entries are valid: 163 is no model, 300 is past the grid's last place,
  // 299, and -1 lies before its first.
  written.SetName(0, 1, "东门");
  written.SetEntries(0, 1, {{0, 98, 120, 110}, {0, 163, 1, 1}, {0, 99, 300, 5}, {0, 99, 5, -1}, {0, 1, 0, 299}});
  // A length byte above 32 reads 32 bytes.
  std::string bytes = written.Bytes();
  bytes[TZoneSchemes::NameOffset(0, 2)] = static_cast<char>(200);
  TZoneSchemes s;
  // Thirty bytes keep exactly the five entries of scheme (0, 1). The names survive the cut because
  // they precede all contents, while scheme (0, 2) gets no content.
  s.Parse(std::string_view(bytes).substr(0, TZoneSchemes::ContentOffset(0, 1) + 30));
  EXPECT_EQ(s.Name(0, 1), "东门");
  EXPECT_EQ(s.Name(0, 2).size(), 32u);
  const std::vector<TZoneSchemes::TEntry> entries = s.Entries(0, 1);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Model, 98);
  // Index is the entry's place in the stored list, so skipped entries leave gaps instead of
  // renumbering the later ones.
  EXPECT_EQ(entries[1].Index, 4);
  EXPECT_EQ(entries[1].Row, 299);
  EXPECT_TRUE(s.Entries(0, 2).empty());
}

TEST(ZoneSchemes, SavedFilesLoadAgainAndAnUnwritableOneFails) {
  TTempFolder tmp;
  TZoneSchemes s;
  s.SetName(5, 0, "北门");
  s.SetEntries(5, 0, {{0, 100, 130, 112}});
  // A file where its folder should be.
  tmp.Put("prlfile", "");
  EXPECT_FALSE(s.Save(tmp.Client() + "prlfile\\Altar.dat"));
  std::remove(tmp.Real("prlfile").c_str());
  // The blocking file is gone and no folder replaces it here, so Save itself has to provide one.
  ASSERT_TRUE(s.Save(tmp.Client() + "prlfile\\Altar.dat"));
  TZoneSchemes t;
  ASSERT_TRUE(t.Load(tmp.Client() + "prlfile\\Altar.dat"));
  EXPECT_EQ(t.Bytes(), s.Bytes());
}

TEST(ZoneStore, TheNamedGroundsListOnlyWhatTheyCanBuildUnderTheirNames) {
  struct TCase {
    int32_t Code, Map;
    bool Listed;
    const char* Name;
  };
  for (const TCase& c : {TCase{2, 9607, false, "木墙"}, TCase{78, 9607, true, "石门"}, TCase{75, 9601, true, "木制城门"},
                         TCase{77, 9601, true, "石门"}, TCase{85, 9610, false, "火龙阵"}, TCase{91, 9610, true, "茶几"},
                         TCase{98, 9610, true, "石墙"}, TCase{1, 9601, true, "石柱"}, TCase{200, 9601, true, ""}}) {
    // Listing depends on the map as well as the code, the name on the code alone; a code without a
    // name, such as 200, can still be listed.
    EXPECT_EQ(TFep_ZoneStoreForm::Listed(c.Code, c.Map), c.Listed) << c.Code;
    EXPECT_EQ(TFep_ZoneStoreForm::ItemName(c.Code), c.Name) << c.Code;
  }
}

}  // namespace
