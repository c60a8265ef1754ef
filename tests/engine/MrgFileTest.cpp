/*
 * Runs Twb_MrgFile on archives written into a temporary folder that the fixture installs as
 * wb_DataFolder, so tests open them by client-style relative names. Well-formed archives mostly
 * come from the fixtures writer, which puts entries in its own order. RawArchive keeps the order
 * given and yields the byte layout that the corruption tests bend. Besides the answers of the
 * reader, many tests count or search the log lines in a TLogCapture, so that one must exist before
 * the archive is opened.
 */
#include "engine/MrgFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "LogCapture.h"
#include "engine/Folders.h"
#include "engine/pictures/PlainPic.h"
#include "fixtures/MrgWriter.h"
#include "platform/HostNull.h"
#include "platform/SysUtils.h"

namespace fs = std::filesystem;

namespace {

// Creates missing parent folders and replaces an existing file, so loops can reuse one name for
// case after case.
void WriteFile(const fs::path& p, const std::string& bytes) {
  fs::create_directories(p.parent_path());
  std::ofstream f(p, std::ios::binary | std::ios::trunc);
  f.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

// Writes the low byte first whatever the machine's own order: 27 becomes 1B 00 00 00.
void PutU32(std::string& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
}

// An archive written by hand, names and records in the order given.
std::string RawArchive(const std::vector<std::pair<std::string, std::string>>& entries, const std::string& sep = "\r\n") {
  // The layout is an 8-byte header (entry count, size of the names block), 13 bytes of index per
  // entry, the names, then the data. Names and records are matched by position only.
  std::string names, data, index;
  for (const auto& e : entries) names += e.first + sep;
  // For a = "xyz" and b = "uvw" the data starts at 8 + 26 + 6 = 40, and the record of b holds size
  // 3, offset 3 in the data and file position 43.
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

// Gives each test a folder named after it and swaps the global wb_DataFolder for the time of the
// test.
class MrgFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    FRoot = fs::path(::testing::TempDir()) /
            (std::string("mrg_") + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an earlier, aborted run may have left, since TearDown did not run then.
    fs::remove_all(FRoot);
    fs::create_directories(FRoot / "pic");
    FSavedFolder = wb_DataFolder;
    // The trailing backslash is needed because relative names are appended directly to the folder.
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
  // The entries were handed over as menu002, Menu001, 菜单; the indexes show that the writer sorted
  // them without regard to case.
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
  // Reading a whole entry leaves its cursor at the end.
  EXPECT_EQ(mrg.GetPosition(i2), 12);

  char four[4];
  // ReadAt moves the cursor as well: 4 bytes from offset 7 leave it at 11.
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

  // Data is binary: the leading zero byte must arrive and must not end the entry.
  std::string bin(3, '?');
  EXPECT_EQ(mrg.ReadEntry(i3, bin.data()), 3);
  EXPECT_EQ(bin, std::string("\0\1\2", 3));
}

// Names that sort differently with and without case folding ('_' lies between the
// capitals and the small letters): whatever the writer's order, the reader finds
// every name under any spelling of its case.
TEST_F(MrgFileTest, NamesWrittenByTheArchiveToolAreFound) {
  // Folded to capitals, AB2 sorts before a_1, since 'B' (0x42) is below '_' (0x5F); folded to
  // small letters it sorts after, since 'b' is 0x62. A reader that searched in the other folding
  // than the file was sorted by would miss such names.
  const std::vector<std::string> names = {"a_1", "AB2", "ab", "Z", "_x", "[y", "b.MRG", "菜单a", "3"};
  std::vector<fixtures::TMrgEntry> entries;
  for (const auto& n : names) entries.push_back({n, "data of " + n});
  ASSERT_TRUE(fixtures::WriteMrg((FRoot / "t.mrg").string(), entries));
  Twb_MrgFile mrg("t.mrg");
  ASSERT_EQ(mrg.Count(), static_cast<int>(names.size()));
  for (const auto& n : names) {
    for (const std::string& asked : {n, UpperCase(n), LowerCase(n)}) {
      const int i = mrg.IndexOf(asked);
      ASSERT_GE(i, 0) << asked;
      std::string buf(static_cast<size_t>(mrg.GetSize(i)), '?');
      EXPECT_EQ(mrg.ReadEntry(i, buf.data()), mrg.GetSize(i));
      EXPECT_EQ(buf, "data of " + n) << asked;
    }
  }
}

// Piecewise readers of several entries take turns on the one file; small reads
// cross the blocks the reader reads ahead.
TEST_F(MrgFileTest, InterleavedPiecewiseReads) {
  // The i * 7 part alone repeats every 256 bytes; the slower i / 251 part shifts it, so a block
  // read from the wrong place does not look right by chance.
  std::string big(10007, '\0');
  for (size_t i = 0; i < big.size(); ++i) big[i] = static_cast<char>(i * 7 + i / 251);
  ASSERT_TRUE(fixtures::WriteMrg((FRoot / "a.mrg").string(), {{"a", "0123456789"}, {"b", "abcdefghij"}, {"c", big}}));
  Twb_MrgFile mrg("a.mrg");
  EXPECT_EQ(mrg.GetPosition(0), 0);  // the writer's cursor is the entry's start
  EXPECT_EQ(mrg.GetPosition(1), 0);
  std::string got;
  char two[2];
  mrg.Seek(0, 0);
  mrg.Seek(1, 4);
  // Each entry keeps its own cursor: a goes from 0 to 6 and b from 4 to 10, though their reads
  // alternate on one file.
  for (int round = 0; round < 3; ++round) {
    ASSERT_EQ(mrg.ReadNext(0, two, 2), 2);
    got.append(two, 2);
    ASSERT_EQ(mrg.ReadNext(1, two, 2), 2);
    got.append(two, 2);
  }
  EXPECT_EQ(got, "01ef23gh45ij");
  EXPECT_EQ(mrg.GetPosition(0), 6);
  EXPECT_EQ(mrg.GetPosition(1), 10);

  std::string pieces, whole(big.size(), '?');
  char seven[7];
  mrg.Seek(2, 0);
  // 10007 is 1429 * 7 + 4, so the last piece has 4 bytes and the next call returns 0, which ends
  // the loop.
  for (int got7; (got7 = mrg.ReadNext(2, seven, 7)) > 0;) {
    pieces.append(seven, static_cast<size_t>(got7));
    char one;
    // Reading another entry between two pieces moves the shared file position away. After the
    // first piece the offset is 7 and the byte read is '7'.
    ASSERT_EQ(mrg.ReadAt(0, &one, 1, static_cast<int>(pieces.size() % 10)), 1);
    ASSERT_EQ(one, static_cast<char>('0' + pieces.size() % 10));
  }
  EXPECT_EQ(pieces, big);
  EXPECT_EQ(mrg.ReadEntry(2, whole.data()), static_cast<int>(big.size()));
  EXPECT_EQ(whole, big);
  char tail[5];
  // Offsets 10004 to 10006 are all that is left, so a request for 5 bytes returns 3.
  EXPECT_EQ(mrg.ReadAt(2, tail, 5, 10004), 3);  // the last bytes of the file
  EXPECT_EQ(std::string(tail, 3), big.substr(10004));
}

// Archives are only ever read: a read-only file opens, and opening writes nothing.
TEST_F(MrgFileTest, OpensReadOnlyAndWritesNothing) {
  const fs::path file = FRoot / "ro.mrg";
  const std::string bytes = fixtures::BuildMrg({{"k", "value"}});
  WriteFile(file, bytes);
  fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  {
    // The inner block closes the reader before the bytes are compared, so a write made on closing
    // would be noticed too.
    Twb_MrgFile mrg("ro.mrg");
    char buf[5];
    EXPECT_EQ(mrg.ReadAt(mrg.IndexOf("K"), buf, 5, 0), 5);
    EXPECT_EQ(std::string(buf, 5), "value");
  }
  std::ifstream f(file, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), bytes);
  // Write permission is given back so that TearDown can delete the file on systems that refuse to
  // remove a read-only one.
  fs::permissions(file, fs::perms::owner_all);
}

TEST_F(MrgFileTest, AFolderIsNoArchive) {
  // Some systems let a directory be opened for reading, so a successful open alone does not prove
  // that there is an archive.
  fs::create_directories(FRoot / "dir.mrg");
  TLogCapture log;
  Twb_MrgFile mrg("dir.mrg");
  EXPECT_EQ(mrg.Count(), 0);
  EXPECT_EQ(mrg.IndexOf("x"), -1);
  EXPECT_TRUE(log.Contains("cannot open archive"));
}

TEST_F(MrgFileTest, BadIndexesAreAnsweredWithoutTheFile) {
  ASSERT_TRUE(fixtures::WriteMrg((FRoot / "a.mrg").string(), {{"x", "abc"}}));
  Twb_MrgFile mrg("a.mrg");
  char buf[4] = {'?', '?', '?', '?'};
  // The -1 is what IndexOf returns for an unknown name, so its result can be passed on unchecked;
  // 1 is the first index past the single entry. Sizes and positions answer -1, reads answer 0 and
  // leave the buffer alone.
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
  // From offset 2 only 2 of the 4 bytes remain. Running on would return the B bytes of the next
  // record.
  EXPECT_EQ(mrg.ReadAt(0, buf, 8, 2), 2);  // not into the next entry
  EXPECT_EQ(std::string(buf, 2), "AA");
  EXPECT_EQ(mrg.GetPosition(0), 4);
  EXPECT_EQ(mrg.ReadNext(0, buf, 1), 0);  // at the end
  EXPECT_EQ(mrg.ReadAt(1, buf, 2, -3), 0);
  EXPECT_EQ(mrg.ReadAt(1, buf, 2, 100), 0);
  // Each of the four reads above, the shortened one and the three that return 0, leaves a line.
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
  // An index is the position in the file, not the rank in sorted order: b stays 0 although A sorts
  // before it.
  EXPECT_EQ(unordered.IndexOf("b"), 0);
  EXPECT_EQ(unordered.IndexOf("a"), 1);
  EXPECT_EQ(unordered.IndexOf("C"), 2);
  // Lone LF and lone CR end names too.
  for (const char* sep : {"\n", "\r"}) {
    WriteFile(FRoot / "lf.mrg", RawArchive({{"one", "1"}, {"two", "22"}}, sep));
    Twb_MrgFile mrg("lf.mrg");
    // The two records differ in size, so 2 shows that the second name was split off correctly and
    // paired with the second record.
    EXPECT_EQ(mrg.GetSize(mrg.IndexOf("two")), 2) << static_cast<int>(sep[0]);
  }
}

TEST_F(MrgFileTest, DuplicateNamesAreLoggedAndTheFirstIsFound) {
  WriteFile(FRoot / "dup.mrg", RawArchive({{"abc", "1"}, {"ABC", "22"}}));
  TLogCapture log;
  Twb_MrgFile mrg("dup.mrg");
  EXPECT_TRUE(log.Contains("duplicate"));
  // The names differ only in case and so count as the same; the record that comes first in the
  // file wins.
  EXPECT_EQ(mrg.IndexOf("Abc"), 0);
}

TEST_F(MrgFileTest, EightZeroBytesHaveNoEntries) {
  // This is a complete header that declares no entries and no name bytes.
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
    // The full name is kept even when nothing could be opened, so messages can still name the
    // file.
    EXPECT_EQ(mrg.FileName(), wb_DataFolder + "pic\\new.mrg");
  }
  // Checked after the reader is gone, so neither opening nor closing may create the file.
  EXPECT_FALSE(std::filesystem::exists(FRoot / "pic" / "new.mrg"));
}

TEST_F(MrgFileTest, AFullPathWithTheDataFolderIsKept) {
  ASSERT_TRUE(fixtures::WriteMrg((FRoot / "pic" / "menu.mrg").string(), {{"k", "v"}}));
  const std::string full = wb_DataFolder + "pic\\menu.mrg";
  Twb_MrgFile mrg(full);
  // A name that already begins with the data folder must not get the folder put in front a second
  // time.
  EXPECT_EQ(mrg.FileName(), full);
  EXPECT_EQ(mrg.IndexOf("k"), 0);
}

TEST_F(MrgFileTest, CorruptArchivesOpenWithoutEntries) {
  const std::string good = RawArchive({{"a", "xyz"}, {"b", "uvw"}});
  std::string hugeCount = good;
  // Byte 3 is the top byte of the count, which becomes 0x7F000002. At 13 bytes per record the
  // index size no longer fits in 32 bits, so a check done in 32 bits could wrap and pass.
  hugeCount[3] = '\x7F';
  std::string claimsThree = good;
  // Three records put the data start at 8 + 39 + 6 = 53, but the file has only 46 bytes.
  claimsThree[0] = 3;  // three records: index and names reach past the file
  std::string moreNames;  // one record, two names
  PutU32(moreNames, 1);
  PutU32(moreNames, 6);
  PutU32(moreNames, 3);
  PutU32(moreNames, 0);
  // The position 27 is right (8 + 13 + 6), so the only disagreement is one record against two
  // names.
  PutU32(moreNames, 27);
  moreNames += std::string(1, '\0') + "a\r\nb\r\nxyz";
  struct Case {
    const char* what;
    std::string bytes;
  };
  const Case cases[] = {
      {"short header", std::string(5, '\0')},
      {"huge entry count", hugeCount},
      {"more records than the file holds", claimsThree},
      {"count and names disagree", moreNames},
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

// A cut archive (the download or copy stopped half-way) keeps every entry whose bytes
// it still holds whole; each of the others is refused with one error line and answers
// like a bad index, so its readers report it missing.
TEST_F(MrgFileTest, ACutArchiveKeepsTheEntriesItStillHolds) {
  std::vector<fixtures::TMrgEntry> entries;
  for (int i = 0; i < 8; ++i)
    entries.push_back({"e" + std::to_string(i), std::string(100, static_cast<char>('a' + i))});
  const std::string whole = fixtures::BuildMrg(entries);
  // Counted back from the end, as the eight records of 100 bytes come last; the test need not know
  // how long the index and names are.
  const size_t dataStart = whole.size() - 8 * 100;
  struct Case {
    const char* what;
    size_t length;
    int kept;  // entries e0 .. e(kept-1) stay
  };
  const Case cases[] = {
      {"cut to half", whole.size() / 2, static_cast<int>((whole.size() / 2 - dataStart) / 100)},
      {"one byte short", whole.size() - 1, 7},
      {"cut at the data start", dataStart, 0},
      {"cut inside the first entry", dataStart + 99, 0},
      {"cut right after the first entry", dataStart + 100, 1},
  };
  for (const Case& c : cases) {
    WriteFile(FRoot / "pic" / "menu.mrg", whole.substr(0, c.length));
    TLogCapture log;
    Twb_MrgFile mrg("pic\\menu.mrg");
    // The count stays 8 because index and names are intact, and the entries that are kept must not
    // change their numbers.
    EXPECT_EQ(mrg.Count(), 8) << c.what;
    for (int i = 0; i < 8; ++i) {
      const std::string name = "e" + std::to_string(i);
      const int index = mrg.IndexOf(name);
      char buf[101] = {};
      if (i < c.kept) {
        ASSERT_EQ(index, i) << c.what << " " << name;
        EXPECT_EQ(mrg.GetSize(index), 100);
        EXPECT_EQ(mrg.ReadEntry(index, buf), 100);
        EXPECT_EQ(std::string(buf, 100), entries[static_cast<size_t>(i)].Data) << c.what << " " << name;
      } else {
        EXPECT_EQ(index, -1) << c.what << " " << name;
        // Asking by number gets the same answer as asking by name, so a caller that remembers an
        // index cannot reach a lost entry.
        EXPECT_EQ(mrg.GetSize(i), -1) << c.what << " " << name;
        EXPECT_EQ(mrg.ReadAt(i, buf, 10, 0), 0) << c.what << " " << name;
        EXPECT_EQ(buf[0], 0);
      }
    }
    // One line for the archive, however many entries it lost: how many, and the first.
    ASSERT_EQ(log.Lines.size(), 1u) << c.what;
    EXPECT_NE(log.Lines[0].find(std::to_string(8 - c.kept) + " of its 8 entries"), std::string::npos) << log.Lines[0];
    EXPECT_TRUE(log.Contains("the first entry " + std::to_string(c.kept) + " \"e" + std::to_string(c.kept) + "\""))
        << c.what;
    // Damage to single entries is reported differently from an unusable index, which would leave
    // the archive with no entries at all.
    EXPECT_FALSE(log.Contains("corrupt archive")) << c.what;
  }
}

// A corrupt or cut archive is told to the player in a box naming the file, once a
// start however often it is opened; a whole one and a missing one are not.
TEST_F(MrgFileTest, ADamagedArchiveIsToldToThePlayerOnceAStart) {
  THostNull host;
  SetHost(&host);
  // The record of archives already told outlives a single reader, so it is emptied first to make
  // the test independent of what ran before.
  ForgetDamagedArchivesTold();
  const std::string whole = fixtures::BuildMrg({{"a", std::string(100, 'a')}, {"b", std::string(100, 'b')}});
  WriteFile(FRoot / "pic" / "whole.mrg", whole);
  // The cut falls in the middle of b, so a is still whole.
  WriteFile(FRoot / "pic" / "cut.mrg", whole.substr(0, whole.size() - 50));
  WriteFile(FRoot / "pic" / "corrupt.mrg", std::string(5, '\0'));
  {
    TLogCapture log;
    for (int open = 0; open < 3; ++open)
      for (const char* name : {"pic\\whole.mrg", "pic\\cut.mrg", "pic\\corrupt.mrg", "pic\\none.mrg"})
        Twb_MrgFile mrg(name);
  }
  std::vector<std::string> boxes;
  for (const auto& box : host.MessageBoxes()) boxes.push_back(box.Text);
  // Twelve opens give two boxes, in the order of the first open, and each shows the name as it was
  // asked for, without the data folder.
  EXPECT_EQ(boxes, (std::vector<std::string>{"pic\\cut.mrg读档错误", "pic\\corrupt.mrg读档错误"}));
  // The next start tells again.
  ForgetDamagedArchivesTold();
  {
    TLogCapture log;
    Twb_MrgFile again("pic\\cut.mrg");
  }
  // Two boxes from before plus one for the archive opened again.
  EXPECT_EQ(host.MessageBoxes().size(), 3u);
  // The host is a local object, so the global pointer to it has to be cleared before the test
  // returns.
  SetHost(nullptr);
}

}  // namespace

namespace {

// Log lines name files as the file system does: no client-style backslashes, and a
// missing picture names the archive it was looked for in.
TEST_F(MrgFileTest, LogLinesShowPathsAsTheFileSystemNamesThem) {
  ASSERT_TRUE(fixtures::WriteMrg((FRoot / "pic" / "Some.mrg").string(), {}));
  TLogCapture log;
  Twb_MrgFile missing("pic\\none.mrg");
  // The spelling differs in case from the file on disk, yet the archive opens and the log shows
  // the name as stored there.
  Twb_MrgFile empty("PIC\\some.MRG");
  Twb_PlainPic pic;
  EXPECT_FALSE(pic.LoadFromMrg(empty, 3));
  // One line for the missing archive and one for the picture; opening an archive without entries
  // logs nothing.
  ASSERT_EQ(log.Lines.size(), 2u);
  EXPECT_NE(log.Lines[0].find("cannot open archive " + (FRoot / "pic" / "none.mrg").string()), std::string::npos)
      << log.Lines[0];
  EXPECT_EQ(log.Lines[1], "picture entry 3 not in the archive " + (FRoot / "pic" / "Some.mrg").string());
  for (const std::string& line : log.Lines) EXPECT_EQ(line.find('\\'), std::string::npos) << line;
}

}  // namespace
