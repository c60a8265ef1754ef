#include "engine/MrgFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "LogCapture.h"
#include "engine/Folders.h"
#include "fixtures/MrgWriter.h"

namespace fs = std::filesystem;

namespace {


void WriteFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// An archive written by hand, names and records in the order given.
std::string RawArchive(const std::vector<std::pair<std::string, std::string>>& entries, const std::string& sep = "\r\n") {
  std::string names, data, index;
  for (const auto& e : entries) names += e.first + sep;
  const uint32_t dataStart = static_cast<uint32_t>(8 + 13 * entries.size() + names.size());
  for (const auto& e : entries) {
    PutU32(index, static_cast<uint32_t>(e.second.size()));
    PutU32(index, static_cast<uint32_t>(data.size()));
    PutU32(index, dataStart + static_cast<uint32_t>(data.size()));
    index.push_back('\0');
    data += e.second;
  }
  std::string out;
  PutU32(out, static_cast<uint32_t>(entries.size()));
  PutU32(out, static_cast<uint32_t>(names.size()));
  return out + index + names + data;
}

class MrgFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FRoot = fs::path(::testing::TempDir()) /
            (std::string("mrg_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(FRoot);
    fs::create_directories(FRoot / "pic");
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = FRoot.string() + "\\";
  }
  void TearDown() override {
    wb_DataFolder = FSavedFolder;
    fs::remove_all(FRoot);
  }
  fs::path FRoot;
  std::string FSavedFolder;
};


TEST_F(MrgFileTest, FindsAndReadsEntries) {
  ASSERT_TRUE(fixtures::WriteMrg((FRoot / "pic" / "menu.mrg").string(),
                                 {{"menu002", "second entry"}, {"Menu001", "first"}, {"菜单", std::string("\0\1\2", 3)}}));
  Twb_MrgFile mrg("pic\\menu.mrg");
  ASSERT_EQ(mrg.Count(), 3);
  const int i1 = mrg.IndexOf("MENU001");
  const int i2 = mrg.IndexOf("menu002");
  const int i3 = mrg.IndexOf("菜单");
  EXPECT_EQ(i1, 0);
  EXPECT_EQ(i2, 1);
  EXPECT_EQ(i3, 2);
  EXPECT_EQ(mrg.IndexOf("menu003"), -1);
  EXPECT_EQ(mrg.IndexOf(""), -1);

  EXPECT_EQ(mrg.GetSize(i2), 12);
  std::string buf(12, '?');
  EXPECT_EQ(mrg.ReadEntry(i2, buf.data()), 12);
  EXPECT_EQ(buf, "second entry");
  EXPECT_EQ(mrg.GetPosition(i2), 12);

  char four[4];
  EXPECT_EQ(mrg.ReadAt(i2, four, 4, 7), 4);
  EXPECT_EQ(std::string(four, 4), "entr");
  EXPECT_EQ(mrg.GetPosition(i2), 11);

  mrg.Seek(i1, 0);
  EXPECT_EQ(mrg.GetPosition(i1), 0);
  char two[2];
  EXPECT_EQ(mrg.ReadNext(i1, two, 2), 2);
  EXPECT_EQ(std::string(two, 2), "fi");
  EXPECT_EQ(mrg.ReadNext(i1, two, 2), 2);
  EXPECT_EQ(std::string(two, 2), "rs");

  std::string bin(3, '?');
  EXPECT_EQ(mrg.ReadEntry(i3, bin.data()), 3);
  EXPECT_EQ(bin, std::string("\0\1\2", 3));
}

TEST_F(MrgFileTest, BadIndexesAreAnsweredWithoutTheFile) {
  ASSERT_TRUE(fixtures::WriteMrg((FRoot / "a.mrg").string(), {{"x", "abc"}}));
  Twb_MrgFile mrg("a.mrg");
  char buf[4] = {'?', '?', '?', '?'};
  for (int bad : {-1, 1, 1000}) {
    EXPECT_EQ(mrg.GetSize(bad), -1);
    EXPECT_EQ(mrg.GetPosition(bad), -1);
    EXPECT_EQ(mrg.ReadEntry(bad, buf), 0);
    EXPECT_EQ(mrg.ReadAt(bad, buf, 2, 0), 0);
    EXPECT_EQ(mrg.ReadNext(bad, buf, 2), 0);
    mrg.Seek(bad, 0);
  }
  EXPECT_EQ(buf[0], '?');
}

TEST_F(MrgFileTest, ReadsStayInsideTheirEntry) {
  ASSERT_TRUE(fixtures::WriteMrg((FRoot / "a.mrg").string(), {{"a", "AAAA"}, {"b", "BBBB"}}));
  Twb_MrgFile mrg("a.mrg");
  char buf[8] = {};
  TLogCapture log;
  EXPECT_EQ(mrg.ReadAt(0, buf, 8, 2), 2);  // not into the next entry
  EXPECT_EQ(std::string(buf, 2), "AA");
  EXPECT_EQ(mrg.GetPosition(0), 4);
  EXPECT_EQ(mrg.ReadNext(0, buf, 1), 0);  // at the end
  EXPECT_EQ(mrg.ReadAt(1, buf, 2, -3), 0);
  EXPECT_EQ(mrg.ReadAt(1, buf, 2, 100), 0);
  EXPECT_EQ(log.Lines.size(), 4u);
}

TEST_F(MrgFileTest, NameBreaksAndOrder) {
  // A, b, c in the order of the lookup comparison: B is at index 1.
  WriteFile(FRoot / "ord.mrg", RawArchive({{"A", "1"}, {"b", "2"}, {"c", "3"}}));
  Twb_MrgFile ordered("ord.mrg");
  EXPECT_EQ(ordered.IndexOf("B"), 1);
  // Out of order, each name still finds its own record.
  WriteFile(FRoot / "unord.mrg", RawArchive({{"b", "2"}, {"A", "1"}, {"c", "3"}}));
  Twb_MrgFile unordered("unord.mrg");
  EXPECT_EQ(unordered.IndexOf("b"), 0);
  EXPECT_EQ(unordered.IndexOf("a"), 1);
  EXPECT_EQ(unordered.IndexOf("C"), 2);
  // Lone LF and lone CR end names too.
  for (const char* sep : {"\n", "\r"}) {
    WriteFile(FRoot / "lf.mrg", RawArchive({{"one", "1"}, {"two", "22"}}, sep));
    Twb_MrgFile mrg("lf.mrg");
    EXPECT_EQ(mrg.GetSize(mrg.IndexOf("two")), 2) << static_cast<int>(sep[0]);
  }
}

TEST_F(MrgFileTest, DuplicateNamesAreLoggedAndTheFirstIsFound) {
  WriteFile(FRoot / "dup.mrg", RawArchive({{"abc", "1"}, {"ABC", "22"}}));
  TLogCapture log;
  Twb_MrgFile mrg("dup.mrg");
  EXPECT_TRUE(log.Contains("duplicate"));
  EXPECT_EQ(mrg.IndexOf("Abc"), 0);
}

TEST_F(MrgFileTest, EightZeroBytesHaveNoEntries) {
  WriteFile(FRoot / "empty.mrg", std::string(8, '\0'));
  Twb_MrgFile mrg("empty.mrg");
  EXPECT_EQ(mrg.Count(), 0);
  EXPECT_EQ(mrg.IndexOf("x"), -1);
  EXPECT_EQ(mrg.GetSize(0), -1);
}

TEST_F(MrgFileTest, MissingArchiveIsEmptyAndNothingIsCreated) {
  {
    Twb_MrgFile mrg("pic\\new.mrg");
    EXPECT_EQ(mrg.Count(), 0);
    EXPECT_EQ(mrg.IndexOf("anything"), -1);
    EXPECT_EQ(mrg.GetSize(0), -1);
    EXPECT_EQ(mrg.FileName(), wb_DataFolder + "pic\\new.mrg");
  }
  EXPECT_FALSE(std::filesystem::exists(FRoot / "pic" / "new.mrg"));
}

TEST_F(MrgFileTest, AFullPathWithTheDataFolderIsKept) {
  ASSERT_TRUE(fixtures::WriteMrg((FRoot / "pic" / "menu.mrg").string(), {{"k", "v"}}));
  const std::string full = wb_DataFolder + "pic\\menu.mrg";
  Twb_MrgFile mrg(full);
  EXPECT_EQ(mrg.FileName(), full);
  EXPECT_EQ(mrg.IndexOf("k"), 0);
}

TEST_F(MrgFileTest, CorruptArchivesOpenWithoutEntries) {
  const std::string good = RawArchive({{"a", "xyz"}, {"b", "uvw"}});
  std::string hugeCount = good;
  hugeCount[3] = '\x7F';
  std::string claimsThree = good;
  claimsThree[0] = 3;  // three records: index and names reach past the file
  std::string moreNames;  // one record, two names
  PutU32(moreNames, 1);
  PutU32(moreNames, 6);
  PutU32(moreNames, 3);
  PutU32(moreNames, 0);
  PutU32(moreNames, 27);
  moreNames += std::string(1, '\0') + "a\r\nb\r\nxyz";
  std::string pastEnd = good.substr(0, good.size() - 1);  // the last entry runs past the end
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"short header", std::string(5, '\0')},
      {"huge entry count", hugeCount},
      {"more records than the file holds", claimsThree},
      {"count and names disagree", moreNames},
      {"entry past the end", pastEnd},
      {"empty file", ""},
  };
  for (const auto& c : cases) {
    WriteFile(FRoot / "bad.mrg", c.bytes);
    TLogCapture log;
    Twb_MrgFile mrg("bad.mrg");
    EXPECT_EQ(mrg.Count(), 0) << c.what;
    EXPECT_EQ(mrg.IndexOf("a"), -1) << c.what;
    EXPECT_TRUE(log.Contains("corrupt archive")) << c.what;
  }
}

}  // namespace
