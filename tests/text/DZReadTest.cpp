/*
 * Writes small scrambled glyph-order files into the test folder, runs DZ_Read and checks the
 * global tables GBOrder and Big5Order along with the lines collected in Log. The files must be in
 * place before DZ_Read is called. Bad lines are logged and skipped while the good ones around them
 * still take effect.
 */
#include "fixtures/ScrambledLines.h"
#include "TextTestSupport.h"
#include "text/DZRead.h"

namespace {

class DZReadTest : public TTextTest {
 protected:
  void Write(const std::string& rel, const std::vector<std::string>& lines) {
    ASSERT_TRUE(fixtures::WriteScrambledLines(Folder.Real(rel), lines));
  }
};

TEST_F(DZReadTest, PatchesBothTablesAndLogsBadLines) {
  Write("dat/FontAr.dat", {"100,A4A1", "13001,A4A1", "7", "", "200 b0ea extra", "x1,A4A1", "300,123456789"});
  Write("dat/FontAr_BIG5.dat", {"5,12345", "6,B9FA", "14758,B9FA", "6,c4da"});
  DZ_Read();
  EXPECT_EQ(GBOrder[100], 0xA4A1);
  EXPECT_EQ(GBOrder[200], 0xB0EA);  // lower case is upper-cased first; extra fields ignored
  EXPECT_EQ(Big5Order[5], 0x2020);
  EXPECT_EQ(Big5Order[6], 0xC4DA);  // later lines win
  // fileindex counts lines from 1, and the code is logged in decimal: A4A1 is 42145.
  const std::vector<std::string> expected = {
      "DZ_Read(dat\\FontAr.dat) AddGBOrder is Error!(fileindex=2, GBOrder[13001]=42145)",
      "DZ_Read(dat\\FontAr.dat) SpitCount > 2",
      "DZ_Read(dat\\FontAr.dat) SpitCount > 2",
      "DZ_Read(dat\\FontAr.dat) index is not a number!(fileindex=6)",
      "DZ_Read(dat\\FontAr.dat) code is too large!(fileindex=7)",
      "DZ_Read(dat\\FontAr_BIG5.dat) AddBID5Order is Error!(fileindex=3, GBOrder[14758]=47610)",
  };
  EXPECT_EQ(Log, expected);
}

TEST_F(DZReadTest, MissingFileLeavesTablesAndNamesIt) {
  Write("dat/FontAr.dat", {"100,A4A1"});
  // The first file is valid, yet entry 100 must keep this value because the second file is
  // missing.
  const uint16_t before = GBOrder[100];
  DZ_Read();
  EXPECT_EQ(GBOrder[100], before);
  ASSERT_EQ(Log.size(), 1u);
  EXPECT_EQ(Log[0], "DZ_Read(dat\\FontAr_BIG5.dat) -> Do Not Find File!");
}

TEST_F(DZReadTest, FileNamesAreFoundWithoutRegardToCase) {
  Write("DAT/fontar.DAT", {"100,A4A1"});
  Write("DAT/FONTAR_big5.dat", {"6,B9FA"});
  DZ_Read();
  EXPECT_EQ(GBOrder[100], 0xA4A1);
  EXPECT_TRUE(Log.empty());
}

}  // namespace
