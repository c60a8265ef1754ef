/*
 * Checks the file functions in a temporary folder, and the functions that take file names apart on
 * plain strings. The folder tests lay out files with TTempFolder's Put, pass paths from Client to
 * the function under test, and look at what is left with Get and Exists. Those paths often have
 * another letter case than the name the file was put under, so finding a file regardless of case
 * is tested along the way. Failures are told by return values: false, -1 or an empty list.
 */
#include <gtest/gtest.h>

#include "support/TempFolder.h"
#include "platform/Files.h"

namespace {

struct FilesTest : ::testing::Test {
  TTempFolder tmp;
};

TEST_F(FilesTest, ExistsAndSizeTellFilesFromFolders) {
  tmp.Put("Dat/Item3.Dat", "12345");
  EXPECT_TRUE(FileExists(tmp.Client("dat\\item3.dat")));
  EXPECT_FALSE(FileExists(tmp.Client("dat")));
  EXPECT_TRUE(DirectoryExists(tmp.Client("DAT")));
  EXPECT_FALSE(DirectoryExists(tmp.Client("dat\\item3.dat")));
  EXPECT_EQ(FileSize(tmp.Client("DAT\\ITEM3.DAT")), 5);
  EXPECT_EQ(FileSize(tmp.Client("dat")), -1);
  EXPECT_EQ(FileSize(tmp.Client("dat\\none")), -1);
}

TEST_F(FilesTest, RenameRefusesAnExistingTarget) {
  tmp.Put("a.txt", "A");
  tmp.Put("B.txt", "B");
  // b.TXT names the existing B.txt, so the target counts as taken whatever its case; both files
  // keep their contents.
  EXPECT_FALSE(RenameFile(tmp.Client("a.txt"), tmp.Client("b.TXT")));
  EXPECT_EQ(tmp.Get("a.txt"), "A");
  EXPECT_EQ(tmp.Get("B.txt"), "B");
  EXPECT_FALSE(RenameFile(tmp.Client("missing"), tmp.Client("c.txt")));
  EXPECT_TRUE(RenameFile(tmp.Client("A.TXT"), tmp.Client("c.txt")));
  EXPECT_EQ(tmp.Get("c.txt"), "A");
  EXPECT_FALSE(tmp.Exists("a.txt"));
}

TEST_F(FilesTest, CopyHonoursFailIfExistsAndNeverCopiesOntoItself) {
  // The length is given because the zero byte would end the literal after "a"; the copy must carry
  // all 3 bytes.
  tmp.Put("src.bin", std::string("a\0b", 3));
  tmp.Put("dst.bin", "old");
  EXPECT_FALSE(CopyFile(tmp.Client("src.bin"), tmp.Client("DST.BIN"), true));
  EXPECT_EQ(tmp.Get("dst.bin"), "old");
  EXPECT_TRUE(CopyFile(tmp.Client("SRC.BIN"), tmp.Client("dst.bin"), false));
  EXPECT_EQ(tmp.Get("dst.bin"), std::string("a\0b", 3));
  // Both paths name one file. Opening it as the target would empty the source before it is read,
  // so the copy must be refused.
  EXPECT_FALSE(CopyFile(tmp.Client("src.bin"), tmp.Client("Src.Bin"), false));
  EXPECT_EQ(tmp.Get("src.bin"), std::string("a\0b", 3));
  EXPECT_FALSE(CopyFile(tmp.Client("none"), tmp.Client("x"), false));
  EXPECT_FALSE(tmp.Exists("x"));
}

// The steps build on the folders left by those before, so their order matters: a\b is refused
// while it holds c and goes once c is gone.
TEST_F(FilesTest, CreateDeleteAndRemove) {
  EXPECT_TRUE(CreateDir(tmp.Client("log")));
  EXPECT_FALSE(CreateDir(tmp.Client("LOG")));          // exists
  EXPECT_FALSE(CreateDir(tmp.Client("a\\b")));         // parent missing
  EXPECT_TRUE(ForceDirectories(tmp.Client("a\\b\\c")));
  EXPECT_TRUE(ForceDirectories(tmp.Client("A\\B")));   // already there
  tmp.Put("a/file");
  EXPECT_FALSE(ForceDirectories(tmp.Client("a\\file\\sub")));
  EXPECT_FALSE(DeleteFile(tmp.Client("log")));         // a folder
  EXPECT_TRUE(DeleteFile(tmp.Client("A\\file")));
  EXPECT_FALSE(RemoveDir(tmp.Client("a\\b")));         // not empty
  EXPECT_TRUE(RemoveDir(tmp.Client("a\\b\\C")));
  EXPECT_TRUE(RemoveDir(tmp.Client("A\\B")));
  EXPECT_FALSE(tmp.Exists("a/b"));
}

TEST_F(FilesTest, ListFolderShowsEveryEntryInAStableOrder) {
  tmp.Put("dir/b.txt");
  tmp.Put("dir/.hidden");
  tmp.Put("dir/A.txt");
  tmp.Put("dir/sub/x");
  EXPECT_EQ(ListFolder(tmp.Client("DIR")), (std::vector<std::string>{".hidden", "A.txt", "b.txt", "sub"}));
  EXPECT_TRUE(ListFolder(tmp.Client("none")).empty());
}

TEST_F(FilesTest, WholeFileRoundTrip) {
  std::string data;
  EXPECT_FALSE(ReadWholeFile(tmp.Client("none"), data));
  // The zero byte needs the explicit length, and the CR LF would show up a file opened in text
  // mode.
  const std::string bytes("\x00\xff\r\n\xb0\xa1", 6);
  EXPECT_TRUE(WriteWholeFile(tmp.Client("out.bin"), bytes));
  EXPECT_TRUE(ReadWholeFile(tmp.Client("OUT.BIN"), data));
  EXPECT_EQ(data, bytes);
  EXPECT_FALSE(WriteWholeFile(tmp.Client("nofolder\\out.bin"), bytes));
}

TEST(FileNameParts, WindowsStyle) {
  struct {
    const char* name;
    const char* path;
    const char* file;
    const char* ext;
    const char* changed;  // ChangeFileExt(name, ".bak")
  } cases[] = {
      {"dat\\Item3.Dat", "dat\\", "Item3.Dat", ".Dat", "dat\\Item3.bak"},
      {"Item3", "", "Item3", "", "Item3.bak"},
      {"a.b\\c", "a.b\\", "c", "", "a.b\\c.bak"},
      {"\\x\\y.tar.gz", "\\x\\", "y.tar.gz", ".gz", "\\x\\y.tar.bak"},
      {"pic\\", "pic\\", "", "", "pic\\.bak"},
      {"/usr/x.ini", "/usr/", "x.ini", ".ini", "/usr/x.bak"},
  };
  // The extension starts at the last dot after the last separator, so "a.b\c" has none and gets
  // .bak appended. The path keeps its separator: path and file name joined give the name again.
  for (const auto& c : cases) {
    EXPECT_EQ(ExtractFilePath(c.name), c.path) << c.name;
    EXPECT_EQ(ExtractFileName(c.name), c.file) << c.name;
    EXPECT_EQ(ExtractFileExt(c.name), c.ext) << c.name;
    EXPECT_EQ(ChangeFileExt(c.name, ".bak"), c.changed) << c.name;
  }
  EXPECT_EQ(IncludeTrailingBackslash("pic"), "pic\\");
  EXPECT_EQ(IncludeTrailingBackslash("pic\\"), "pic\\");
  EXPECT_EQ(IncludeTrailingBackslash(""), "\\");
}

}  // namespace
