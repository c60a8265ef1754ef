/*
 * Tests how client names with backslashes and free use of case become real paths, and how the
 * resolver's cached folder listings stay true when files change. Most tests put files in a
 * temporary folder, resolve a name once so that a listing is cached, change the disk through the
 * platform's own functions and resolve again. Changes made by other means have to be announced
 * with NotePathChanged.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include "support/TempFolder.h"
#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/Streams.h"
#include "platform/StringList.h"
#include "platform/TextFile.h"

namespace {

struct PathsTest : ::testing::Test {
  TTempFolder tmp;
  std::vector<std::string> warnings;
  void SetUp() override {
    // Listings cached by an earlier test must not answer for this one.
    ClearPathCache();
    SetPathWarningHook([this](const std::string& m) { warnings.push_back(m); });
  }
  // The hook captures this fixture, so it has to go before the fixture does.
  void TearDown() override { SetPathWarningHook(nullptr); }
};

TEST_F(PathsTest, ResolvesWindowsNamesWithoutRegardToAsciiCase) {
  tmp.Put("Dat/Item3.dat");
  tmp.Put("pic/menu.mrg");
  // The literal is split because a hex escape takes in all hex digits that follow, and the "d" of
  // "dir" is one.
  tmp.Put("\xB0\xA1" "dir/File");  // a GBK name
  tmp.Put("\xC1x");                 // 0xC1 and 0xE1 are not a case pair here
  // The part of a path that exists takes the spelling on disk, and the rest stays as given:
  // "dat\Missing\Sub\New.TXT" becomes "Dat/Missing/Sub/New.TXT". A trailing separator is dropped.
  struct {
    const char* client;
    const char* real;
  } cases[] = {
      {"dat\\Item3.Dat", "Dat/Item3.dat"},
      {"DAT\\ITEM3.DAT", "Dat/Item3.dat"},
      {"Dat/Item3.dat", "Dat/Item3.dat"},
      {"pic\\\\.\\menu.MRG", "pic/menu.mrg"},
      {"pic\\..\\DAT\\.\\item3.dat", "Dat/Item3.dat"},
      {"\xB0\xA1" "DIR\\file", "\xB0\xA1" "dir/File"},
      {"\xE1X", "\xE1X"},
      {"dat\\Missing\\Sub\\New.TXT", "Dat/Missing/Sub/New.TXT"},
      {"DAT\\", "Dat"},
  };
  for (const auto& c : cases) EXPECT_EQ(ResolvePath(tmp.Client(c.client)), tmp.Real(c.real)) << c.client;
  EXPECT_EQ(ResolvePath(""), "");
  EXPECT_EQ(ResolvePath("\\"), "/");
  EXPECT_TRUE(warnings.empty());
}

TEST_F(PathsTest, SeveralMatchesTakeTheBytewiseSmallestAndWarnOnce) {
  tmp.Put("dat/a");
  tmp.Put("Dat/b");
  // The exact name wins when it exists: no ambiguity.
  EXPECT_EQ(ResolvePath(tmp.Client("dat\\a")), tmp.Real("dat/a"));
  EXPECT_EQ(ResolvePath(tmp.Client("Dat\\b")), tmp.Real("Dat/b"));
  EXPECT_TRUE(warnings.empty());
  // "Dat" < "dat" byte-wise.
  EXPECT_EQ(ResolvePath(tmp.Client("DAT\\b")), tmp.Real("Dat/b"));
  // The folder is settled before the file is looked for: "daT" becomes "Dat", and the existing
  // dat/a does not change that choice.
  EXPECT_EQ(ResolvePath(tmp.Client("daT\\a")), tmp.Real("Dat/a"));
  EXPECT_EQ(ResolvePath(tmp.Client("DAT")), tmp.Real("Dat"));
  // Three ambiguous lookups in two spellings give one warning.
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("DAT"), std::string::npos);
}

TEST_F(PathsTest, MissingTailIsCreatedWhereSpelled) {
  tmp.Put("Prlfile/keep");
  ASSERT_TRUE(ForceDirectories(tmp.Client("PRLFILE\\Save\\Day1")));
  // The folders just made must be found again under another spelling, and no second Prlfile may
  // appear beside the first.
  ASSERT_TRUE(WriteWholeFile(tmp.Client("prlfile\\save\\day1\\gn3.PRL"), "x"));
  EXPECT_EQ(tmp.Get("Prlfile/Save/Day1/gn3.PRL"), "x");
  EXPECT_FALSE(tmp.Exists("PRLFILE"));
  EXPECT_FALSE(tmp.Exists("prlfile"));
}

TEST_F(PathsTest, OwnCreateRenameAndDeleteRefreshTheListings) {
  tmp.Put("pic/keep");
  const std::string upper = tmp.Client("PIC\\A.TXT");
  EXPECT_EQ(ResolvePath(upper), tmp.Real("pic/A.TXT"));  // lists "pic" with no a.txt

  ASSERT_TRUE(WriteWholeFile(tmp.Client("pic\\a.txt"), "1"));
  EXPECT_EQ(ResolvePath(upper), tmp.Real("pic/a.txt"));

  ASSERT_TRUE(RenameFile(tmp.Client("pic\\a.txt"), tmp.Client("pic\\b.txt")));
  // After the rename nothing matches A.TXT any more, so the name comes back as spelled.
  EXPECT_EQ(ResolvePath(upper), tmp.Real("pic/A.TXT"));
  EXPECT_EQ(ResolvePath(tmp.Client("PIC\\B.TXT")), tmp.Real("pic/b.txt"));

  ASSERT_TRUE(DeleteFile(tmp.Client("PIC\\B.TXT")));
  EXPECT_EQ(ResolvePath(tmp.Client("PIC\\B.TXT")), tmp.Real("pic/B.TXT"));
}

TEST_F(PathsTest, EveryWayOfCreatingAFileRefreshesTheListing) {
  tmp.Put("src.txt", "s");
  const std::string name = tmp.Client("pic\\new.txt");
  struct {
    const char* how;
    // ASSERT_TRUE returns from the lambda alone, so the loop still makes its check after a failed
    // creation. The streams and writers are closed by the end of their lambda.
    std::function<void()> create;
  } creators[] = {
      {"WriteWholeFile", [&] { ASSERT_TRUE(WriteWholeFile(name, "x")); }},
      {"TFileStream", [&] { TFileStream f(name, fmCreate); }},
      {"TMemoryStream", [&] { TMemoryStream().SaveToFile(name); }},
      {"TTextFileWriter", [&] { TTextFileWriter w(name); }},
      {"TStringList", [&] { TStringList().SaveToFile(name); }},
      {"TIniFile", [&] { ASSERT_TRUE(TIniFile(name).WriteInteger("S", "K", 1)); }},
      {"CopyFile", [&] { ASSERT_TRUE(CopyFile(tmp.Client("src.txt"), name, true)); }},
      {"CreateDir", [&] { ASSERT_TRUE(CreateDir(name)); }},
      {"ForceDirectories", [&] { ASSERT_TRUE(ForceDirectories(name)); }},
  };
  for (const auto& c : creators) {
    // This removal bypasses the resolver. The NotePathChanged call that ends the previous round
    // has already dropped the old listing, which would still name new.txt.
    std::filesystem::remove_all(tmp.Real("pic"));
    tmp.Put("pic/other");
    EXPECT_EQ(ResolvePath(tmp.Client("PIC\\NEW.TXT")), tmp.Real("pic/NEW.TXT")) << c.how;
    c.create();
    EXPECT_EQ(ResolvePath(tmp.Client("PIC\\NEW.TXT")), tmp.Real("pic/new.txt")) << c.how;
    NotePathChanged(tmp.Real("pic"));  // the folder goes behind the resolver's back
  }
}

TEST_F(PathsTest, RenamingAFolderDropsTheListingsBelowIt) {
  tmp.Put("old/x.txt");
  EXPECT_EQ(ResolvePath(tmp.Client("old\\X.TXT")), tmp.Real("old/x.txt"));
  ASSERT_TRUE(RenameFile(tmp.Client("old"), tmp.Client("new")));
  // With a new, empty "old" in place, a listing left over from the renamed folder would wrongly
  // turn X.TXT into x.txt.
  ASSERT_TRUE(CreateDir(tmp.Client("old")));
  EXPECT_EQ(ResolvePath(tmp.Client("old\\X.TXT")), tmp.Real("old/X.TXT"));
  EXPECT_EQ(ResolvePath(tmp.Client("NEW\\X.TXT")), tmp.Real("new/x.txt"));
}

TEST_F(PathsTest, RelativeNamesResolveInTheCurrentFolder) {
  tmp.Put("Setting/Setting.ini");
  // The current folder belongs to the whole process, so it is put back at the end; the EXPECT
  // checks in between don't leave the test early.
  const std::string saved = GetCurrentDir();
  ASSERT_TRUE(SetCurrentDir(tmp.Client()));
  EXPECT_EQ(ResolvePath("setting\\SETTING.INI"), "Setting/Setting.ini");
  EXPECT_EQ(ResolvePath(".\\log\\ErrorLog"), "log/ErrorLog");
  EXPECT_EQ(ResolvePath("."), ".");
  EXPECT_TRUE(FileExists("SETTING\\setting.ini"));
  ASSERT_TRUE(SetCurrentDir(saved));
}

TEST_F(PathsTest, GameFolderFromTheEnvironmentOrTheExecutable) {
  ASSERT_EQ(setenv("WB_GAME_DIR", tmp.Real().c_str(), 1), 0);
  EXPECT_EQ(GameFolder(), ToClientPath(tmp.Real()) + "\\");
  ASSERT_EQ(unsetenv("WB_GAME_DIR"), 0);
  const std::string exe = ExecutableFolder();
  ASSERT_FALSE(exe.empty());
  EXPECT_EQ(exe.front(), '\\');
  EXPECT_EQ(exe.back(), '\\');
  // The same call now gives another answer, so the variable has to be read anew and not
  // remembered.
  EXPECT_EQ(GameFolder(), exe);
  EXPECT_TRUE(FileExists(exe + "test_platform"));
}

}  // namespace
