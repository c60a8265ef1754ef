// Every kept file is written whole or not at all: a write that fails at any step
// (the failures injected at the platform layer: no real full disk) leaves the old
// file byte for byte, leaves no temporary file beside it and says so once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/Files.h"
#include "platform/IniFile.h"
#include "platform/Streams.h"
#include "platform/StringList.h"
#include "support/TempFolder.h"

namespace {

// The lines the failed writes tell, gathered by the sink the test sets.
std::vector<std::string>* gTold = nullptr;

struct WholeFileWriteTest : ::testing::Test {
  TTempFolder tmp;
  std::vector<std::string> told;

  void SetUp() override {
    gTold = &told;
    SetFileWriteFailureSink([](const std::string& m) { gTold->push_back(m); });
  }
  void TearDown() override {
    InjectFileWriteFailure(TFileWriteStep::None, 0);
    SetFileWriteFailureSink(nullptr);
    gTold = nullptr;
  }
  std::vector<std::string> Entries() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(tmp.Real())) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
};

// The old content is an ini file every writer below can replace; the new one is long
// enough that half of it written differs from both.
const std::string kOld = "[AutoUse]\r\nHp=30\r\n";

struct TWriter {
  const char* name;
  // Writes new content to the file; false (or a throw) when the write failed.
  std::function<bool(const std::string& file)> write;
};

std::vector<TWriter> Writers(const std::string& source) {
  const std::string big(100000, 'n');
  return {
      {"WriteWholeFile", [big](const std::string& f) { return WriteWholeFile(f, big); }},
      {"TIniFile", [](const std::string& f) { return TIniFile(f).WriteInteger("AutoUse", "Hp", 75); }},
      {"TMemoryStream", [big](const std::string& f) {
         TMemoryStream m;
         m.WriteBuffer(big.data(), static_cast<int64_t>(big.size()));
         m.SaveToFile(f);
         return true;
       }},
      {"TStringList", [](const std::string& f) {
         TStringList list;
         list.Add("replaced");
         list.SaveToFile(f);
         return true;
       }},
      {"CopyFile", [source](const std::string& f) { return CopyFile(source, f, false); }},
  };
}

bool Attempt(const TWriter& w, const std::string& file) {
  try {
    return w.write(file);
  } catch (const EWriteError&) {
    return false;
  }
}

TEST_F(WholeFileWriteTest, AFailureAtAnyStepLeavesTheOldFileAsItWas) {
  tmp.Put("source.bin", std::string(70000, 's'));
  const struct {
    TFileWriteStep step;
    int error;
  } faults[] = {
      {TFileWriteStep::Create, EACCES},  // no permission in the folder
      {TFileWriteStep::Create, EROFS},   // a read-only game folder
      {TFileWriteStep::Write, ENOSPC},   // the disk fills up half-way
      {TFileWriteStep::Flush, EIO},
      {TFileWriteStep::Rename, EROFS},
  };
  for (const TWriter& w : Writers(tmp.Real("source.bin"))) {
    for (const auto& f : faults) {
      SCOPED_TRACE(std::string(w.name) + " step " + std::to_string(static_cast<int>(f.step)));
      tmp.Put("keep.ini", kOld);
      told.clear();
      InjectFileWriteFailure(f.step, f.error);
      EXPECT_FALSE(Attempt(w, tmp.Client("keep.ini")));
      EXPECT_EQ(tmp.Get("keep.ini"), kOld);
      EXPECT_EQ(Entries(), (std::vector<std::string>{"keep.ini", "source.bin"}));
      ASSERT_EQ(told.size(), 1u);
      EXPECT_NE(told[0].find("keep.ini"), std::string::npos) << told[0];
      EXPECT_NE(told[0].find(std::strerror(f.error)), std::string::npos) << told[0];
    }
    // The failure was for one write only: the next one goes through whole.
    told.clear();
    ASSERT_TRUE(Attempt(w, tmp.Client("keep.ini"))) << w.name;
    EXPECT_NE(tmp.Get("keep.ini"), kOld) << w.name;
    EXPECT_TRUE(told.empty()) << w.name;
    EXPECT_EQ(Entries(), (std::vector<std::string>{"keep.ini", "source.bin"})) << w.name;
  }
}

TEST_F(WholeFileWriteTest, AFailedFirstWriteLeavesNoFileBehind) {
  InjectFileWriteFailure(TFileWriteStep::Write, ENOSPC);
  EXPECT_FALSE(WriteWholeFile(tmp.Client("new.dat"), std::string(5000, 'x')));
  EXPECT_TRUE(Entries().empty());
  EXPECT_EQ(told.size(), 1u);
}

TEST_F(WholeFileWriteTest, AFailureCountsDownOverTheNextWrites) {
  InjectFileWriteFailure(TFileWriteStep::Create, ENOSPC, 2);
  EXPECT_FALSE(WriteWholeFile(tmp.Client("a"), "1"));
  EXPECT_FALSE(WriteWholeFile(tmp.Client("a"), "2"));
  EXPECT_TRUE(WriteWholeFile(tmp.Client("a"), "3"));
  EXPECT_EQ(tmp.Get("a"), "3");
}

TEST_F(WholeFileWriteTest, TheReplacedFileKeepsItsPermissionsAndItsLink) {
  tmp.Put("real.ini", kOld);
  ASSERT_EQ(chmod(tmp.Real("real.ini").c_str(), 0640), 0);
  std::filesystem::create_symlink("real.ini", tmp.Real("link.ini"));
  ASSERT_TRUE(WriteWholeFile(tmp.Client("link.ini"), "new"));
  EXPECT_TRUE(std::filesystem::is_symlink(tmp.Real("link.ini")));
  EXPECT_EQ(tmp.Get("real.ini"), "new");
  struct stat st {};
  ASSERT_EQ(stat(tmp.Real("real.ini").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777, 0640u);
}

TEST_F(WholeFileWriteTest, AFolderInTheWayIsAFailureThatTouchesNothing) {
  tmp.Put("taken/inside", "x");
  EXPECT_FALSE(WriteWholeFile(tmp.Client("taken"), "new"));
  EXPECT_EQ(tmp.Get("taken/inside"), "x");
  EXPECT_EQ(told.size(), 1u);
}

// A client killed between a whole-file write and its rename (kill -9 during the exit
// save) leaves its temporary (the name WriteTemporaryName makes) beside the kept file.
// The sweep a start runs removes those of processes that are gone, in every folder
// below, and keeps a running process's (a second client in the same folder), the kept
// files and every name the writer did not make: another program's file of the same
// look, a check made for another name, names that only look alike.
TEST_F(WholeFileWriteTest, TheSweepRemovesOnlyTheTemporariesOfWritersThatAreGone) {
  constexpr long long kGone = 999'999'999;  // past every process id the system gives
  const std::string settings = WriteTemporaryName("Setting.ini", kGone, 0);
  const std::string gameSet = WriteTemporaryName("prlfile/p1/GameSet.dat", kGone, 17);
  const std::string live = WriteTemporaryName("Other.dat", getppid(), 3);
  tmp.Put("Setting.ini", kOld);
  tmp.Put(settings, "[Auto");
  tmp.Put("prlfile/p1/GameSet.dat", "kept");
  tmp.Put(gameSet, "ha");
  tmp.Put(live, "being written");
  const std::string gone = std::to_string(kGone);
  const std::vector<std::string> foreign = {
      "notes.txt.~" + gone + "-0",  // another program's, of the old look
      "Setting.ini.~" + gone + "-0",
      "Setting.ini.~" + gone + "-0-00000000",
      "Other.ini" + settings.substr(std::string("Setting.ini").size()),  // the check is Setting.ini's
      "notes.~draft", "a.~12-x", "b.~-3", "c.~12-", ".~" + gone + "-1"};
  for (const std::string& name : foreign) tmp.Put("prlfile/" + name, "mine");
  EXPECT_EQ(RemoveStaleWriteTemporaries(tmp.Client()), 2);
  EXPECT_FALSE(tmp.Exists(settings));
  EXPECT_FALSE(tmp.Exists(gameSet));
  EXPECT_EQ(tmp.Get("Setting.ini"), kOld);
  EXPECT_EQ(tmp.Get("prlfile/p1/GameSet.dat"), "kept");
  EXPECT_TRUE(tmp.Exists(live));
  for (const std::string& name : foreign) EXPECT_TRUE(tmp.Exists("prlfile/" + name)) << name;
  EXPECT_TRUE(told.empty());
}

}  // namespace
