/*
 * Runs TIniFile against files in a temporary folder, first through its typed readers and then by
 * comparing the file's bytes after a write, a delete or an erase. Section and key names match
 * without regard to ASCII case, and a write touches just the lines it concerns. The tests also
 * replace the file under a live TIniFile and expect the next write to build on the new content, so
 * an object that wrote back values kept from earlier would fail here.
 */
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "platform/IniFile.h"
#include "platform/StringList.h"

namespace {

const char* const kSample =
    "; tuning switches\r\n"
    "[AttackCalculate]\r\n"
    "Dec = 42 \r\n"
    "Neg=-17\r\n"
    "Hex1=$1F\r\n"
    "Hex2=0x1f\r\n"
    "NegHex=-$10\r\n"
    "Bad=12abc\r\n"
    "Empty=\r\n"
    "  Spaced  =   some value   \r\n"
    "Quoted=\"  q  \"\r\n"
    "dup=1\r\n"
    "DUP=2\r\n"
    ";Commented=5\r\n"
    "no key line\r\n"
    "\r\n"
    "[attackcalculate]\r\n"
    "Later=7\r\n"
    "[Other]\r\n"
    "Dec=99\r\n";

// SetUp gives each test a fresh sample. The name is spelled with other case and a backslash, so
// opening it also depends on the path lookup.
struct IniFileTest : ::testing::Test {
  TTempFolder tmp;
  std::string name;
  void SetUp() override {
    tmp.Put("setting/Setting.ini", kSample);
    name = tmp.Client("SETTING\\setting.INI");
  }
};

TEST_F(IniFileTest, IntegerReadingRules) {
  TIniFile ini(name);
  // The default, -5, occurs nowhere in the sample, so a fallback can't pass for a read value.
  // "$1F" and "0x1f" both give 1 * 16 + 15 = 31, while "12abc" gives the default and not 12.
  struct {
    const char* section;
    const char* key;
    int expected;
  } cases[] = {
      {"AttackCalculate", "Dec", 42},    {"ATTACKCALCULATE", "dec", 42}, {"AttackCalculate", "Neg", -17},
      {"AttackCalculate", "Hex1", 31},   {"AttackCalculate", "hex2", 31}, {"AttackCalculate", "NegHex", -16},
      {"AttackCalculate", "Bad", -5},    {"AttackCalculate", "Empty", -5}, {"AttackCalculate", "Missing", -5},
      {"AttackCalculate", "dup", 1},     {"AttackCalculate", "Commented", -5},
      {"AttackCalculate", "Later", -5},  // only the first section of a name is read
      {"Other", "Dec", 99},              {"Nowhere", "Dec", -5},
  };
  for (const auto& c : cases) EXPECT_EQ(ini.ReadInteger(c.section, c.key, -5), c.expected) << c.section << "/" << c.key;
  EXPECT_TRUE(ini.ReadBool("Other", "Dec", false));
  EXPECT_TRUE(ini.ReadBool("Other", "Missing", true));
}

TEST_F(IniFileTest, StringsAreTrimmedAndSectionsListed) {
  TIniFile ini(name);
  EXPECT_EQ(ini.ReadString("attackcalculate", "SPACED", "d"), "some value");
  EXPECT_EQ(ini.ReadString("AttackCalculate", "Quoted", "d"), "  q  ");
  EXPECT_EQ(ini.ReadString("AttackCalculate", "Empty", "d"), "");
  EXPECT_EQ(ini.ReadString("AttackCalculate", "no key line", "d"), "d");
  EXPECT_TRUE(ini.ValueExists("AttackCalculate", "EMPTY"));
  EXPECT_FALSE(ini.ValueExists("AttackCalculate", "Commented"));
  EXPECT_TRUE(ini.SectionExists("other"));
  EXPECT_FALSE(ini.SectionExists("Nowhere"));
  TStringList values;
  // The old entry must be gone after the read: the list is replaced, not appended to.
  values.Add("stale");
  ini.ReadSectionValues("Other", values);
  EXPECT_EQ(values.Text(), "Dec=99\r\n");
  ini.ReadSectionValues("AttackCalculate", values);
  // Eleven lines before the blank one have a key, but dup and DUP are one name without case, which
  // leaves ten; the first value, 1, wins.
  EXPECT_EQ(values.Count(), 10);
  EXPECT_EQ(values.Values("DUP"), "1");
}

TEST_F(IniFileTest, WritesKeepEveryOtherLineByteForByte) {
  TIniFile ini(name);
  const std::string original = kSample;
  auto replaced = [&](const std::string& from, const std::string& to) {
    std::string s = original;
    // The text in from must occur in the sample, since replace throws when find returns npos.
    s.replace(s.find(from), from.size(), to);
    return s;
  };

  ASSERT_TRUE(ini.WriteInteger("attackcalculate", "DEC", 7));
  // The key keeps the file's spelling, "Dec", though the call said "DEC"; the blanks around the
  // old value go.
  EXPECT_EQ(tmp.Get("setting/Setting.ini"), replaced("Dec = 42 \r\n", "Dec=7\r\n"));
  EXPECT_EQ(ini.ReadInteger("AttackCalculate", "Dec", 0), 7);

  tmp.Put("setting/Setting.ini", kSample);
  ASSERT_TRUE(ini.WriteString("AttackCalculate", "NewKey", "v"));
  // After the section's last non-blank line, before the blank line.
  EXPECT_EQ(tmp.Get("setting/Setting.ini"), replaced("no key line\r\n", "no key line\r\nNewKey=v\r\n"));

  tmp.Put("setting/Setting.ini", kSample);
  ASSERT_TRUE(ini.WriteBool("Fresh", "On", true));
  EXPECT_EQ(tmp.Get("setting/Setting.ini"), original + "[Fresh]\r\nOn=1\r\n");

  tmp.Put("setting/Setting.ini", kSample);
  ASSERT_TRUE(ini.DeleteKey("ATTACKCALCULATE", "dup"));
  // Both spellings go. Had only the first line been removed, DUP=2 would become readable as the
  // key's value.
  EXPECT_EQ(tmp.Get("setting/Setting.ini"), replaced("dup=1\r\nDUP=2\r\n", ""));
  ASSERT_TRUE(ini.EraseSection("Other"));
  std::string erased = replaced("dup=1\r\nDUP=2\r\n", "");
  // [Other] is the last section, so cutting from its header to the end of the text gives the
  // expected file.
  erased.erase(erased.find("[Other]"));
  EXPECT_EQ(tmp.Get("setting/Setting.ini"), erased);

  // A line break in a key or value would split the entry into two lines, so the write is refused.
  EXPECT_FALSE(ini.WriteString("A", "bad\nkey", "v"));
  EXPECT_FALSE(ini.WriteString("A", "k", "two\r\nlines"));
  // Keys that would write a comment or a section header.
  const std::string before = tmp.Get("setting/Setting.ini");
  for (const char* key : {";k", " ;k", "[k", "  [Other"}) EXPECT_FALSE(ini.WriteString("AttackCalculate", key, "1")) << key;
  EXPECT_EQ(tmp.Get("setting/Setting.ini"), before);
}

TEST_F(IniFileTest, KeepsTheFilesOwnLineBreaksAndAMissingLastBreak) {
  // The last line has no break, so adding a key must first end that line, using the file's own LF
  // and not CRLF.
  tmp.Put("plain.ini", "[ChineseTranslate]\nChineseType=0");
  TIniFile ini(tmp.Client("Plain.ini"));
  ASSERT_TRUE(ini.WriteInteger("ChineseTranslate", "Other", 3));
  EXPECT_EQ(tmp.Get("plain.ini"), "[ChineseTranslate]\nChineseType=0\nOther=3\n");
  ASSERT_TRUE(ini.WriteInteger("ChineseTranslate", "ChineseType", 1));
  EXPECT_EQ(tmp.Get("plain.ini"), "[ChineseTranslate]\nChineseType=1\nOther=3\n");
}

TEST_F(IniFileTest, MissingFileReadsEmptyAndTheFirstWriteCreatesIt) {
  TIniFile ini(tmp.Client("GameSetting.ini"));
  EXPECT_EQ(ini.ReadInteger("ChineseTranslate", "ChineseType", 0), 0);
  EXPECT_FALSE(ini.SectionExists("ChineseTranslate"));
  EXPECT_FALSE(tmp.Exists("GameSetting.ini"));
  ASSERT_TRUE(ini.WriteInteger("ChineseTranslate", "ChineseType", 1));
  EXPECT_EQ(tmp.Get("GameSetting.ini"), "[ChineseTranslate]\r\nChineseType=1\r\n");
  // A write creates a missing file but not a missing folder; it reports false instead.
  EXPECT_FALSE(TIniFile(tmp.Client("nofolder\\x.ini")).WriteInteger("S", "K", 1));
}

}  // namespace
