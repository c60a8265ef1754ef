// Missing and damaged data at start-up: every file the client opens while it starts
// (archives, fonts, tables, settings, glyph-order files, the word list), missing, empty,
// cut in half or with garbage in place of its first bytes, under the whole start-up as
// the entry point runs it. The client shows the message the start-up has for that
// file and halts, or starts and runs its first frames; it never crashes (the
// sanitizers watch the whole run). The table is the longest test of the shell's
// binary (about half a minute under the sanitizers): each of its cases is a whole
// start of the client, which is the point.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "fixtures/DemoGame.h"
#include "support/DemoFolder.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"
#include "fixtures/ScrambledLines.h"
#include "fixtures/WaveWriter.h"
#include "platform/Clock.h"
#include "platform/HostNull.h"
#include "platform/Paths.h"
#include "shell/ClientRun.h"
#include "support/HostileBytes.h"
#include "support/TempFolder.h"

namespace {

enum class TDamage { Missing, Empty, Half, Garbage };

const char* Name(TDamage d) {
  switch (d) {
    case TDamage::Missing: return "missing";
    case TDamage::Empty: return "empty";
    case TDamage::Half: return "cut in half";
    default: return "garbage";
  }
}

constexpr TDamage kAll[] = {TDamage::Missing, TDamage::Empty, TDamage::Half, TDamage::Garbage};

// What the start-up does with one damaged file: it halts with this exit code after
// these message boxes, or (Halts false) shows them and runs.
struct TOutcome {
  bool Halts = false;
  int ExitCode = 0;
  std::vector<std::string> Boxes;
};

const TOutcome kRuns{};

struct TDataCase {
  const char* File;  // POSIX, below the game folder (which is also the current folder)
  TDamage Damage;
  TOutcome Outcome;
};

const std::string kFontHalt = "字型档读取失败: font\\tatpc1.jpc / font\\tatpc2.jpc";
const std::string kContentHalt = "版本错误，请安装「云梦长歌」资料片再进行游戏！";
const std::string kEffectHalt = "do not find <dat\\Effect.dat>";
const std::string kDayLoginHalt = "do not find <dat\\DayLoginItem.dat>";

// Every file the start-up reads, with what each kind of damage does; GameFolder is the
// game folder as the client names it.
std::vector<TDataCase> Table(const std::string& GameFolder) {
  std::vector<TDataCase> cases;
  auto each = [&](const char* file, const TOutcome& outcome) {
    for (TDamage d : kAll) cases.push_back({file, d, outcome});
  };
  // A damaged archive (empty, cut, garbage) is told in a box naming it as the client
  // does, and the client runs; a missing one runs without a word (several are optional).
  auto damagedBox = [](const char* file) {
    std::string shown = file;
    std::replace(shown.begin(), shown.end(), '/', '\\');
    return TOutcome{false, 0, {shown + "读档错误"}};
  };
  auto archive = [&](const char* file) {
    cases.push_back({file, TDamage::Missing, kRuns});
    for (TDamage d : {TDamage::Empty, TDamage::Half, TDamage::Garbage}) cases.push_back({file, d, damagedBox(file)});
  };
  // Unit set-up: the tuning settings, the player's character-set mode, the fonts (a
  // font that cannot be read whole stops the client before its main form exists) and
  // the light masks.
  each("setting/Setting.ini", kRuns);
  each("GameSetting.ini", kRuns);
  for (const char* font : {"font/tatpc1.jpc", "font/tatpc2.jpc"}) {
    for (TDamage d : {TDamage::Missing, TDamage::Empty, TDamage::Half}) cases.push_back({font, d, {true, 1, {kFontHalt}}});
    cases.push_back({font, TDamage::Garbage, kRuns});  // whole, if unreadable glyphs
  }
  archive("pic/mask.mrg");
  // The main form: language, glyph order, content check, window settings, tables.
  each("version/QVHSVer.ini", kRuns);
  each("Dat/FontAr.dat", kRuns);
  each("Dat/FontAr_BIG5.dat", kRuns);
  for (const char* role : {"role/npc31.mrg", "role/npc32.mrg"}) {
    for (TDamage d : {TDamage::Missing, TDamage::Empty, TDamage::Half}) cases.push_back({role, d, {true, 0, {kContentHalt}}});
    // Only its size is checked, then it opens as a damaged archive.
    cases.push_back({role, TDamage::Garbage, damagedBox(role)});
  }
  each("Other.dat", kRuns);
  // Without the item table the figure composer, made at every start, names it.
  cases.push_back({"Dat/Item3.dat", TDamage::Missing, {false, 0, {GameFolder + "dat\\item3.dat not found!"}}});
  for (TDamage d : {TDamage::Empty, TDamage::Half, TDamage::Garbage}) cases.push_back({"Dat/Item3.dat", d, kRuns});
  each("Dat/Item4.dat", kRuns);
  each("Dat/SuitStone.dat", kRuns);
  cases.push_back({"Dat/Npc3.Dat", TDamage::Missing, {false, 0, {"Npc3.Dat档不存在"}}});
  cases.push_back({"Dat/Npc3.Dat", TDamage::Empty, {false, 0, {"Npc3.Dat读档错误"}}});
  cases.push_back({"Dat/Npc3.Dat", TDamage::Half, kRuns});
  cases.push_back({"Dat/Npc3.Dat", TDamage::Garbage, kRuns});
  cases.push_back({"Dat/Npc4.Dat", TDamage::Missing, {false, 0, {"Npc4.Dat档不存在"}}});
  cases.push_back({"Dat/Npc4.Dat", TDamage::Empty, {false, 0, {"Npc4.Dat读档错误"}}});
  cases.push_back({"Dat/Npc4.Dat", TDamage::Half, kRuns});
  cases.push_back({"Dat/Npc4.Dat", TDamage::Garbage, kRuns});
  each("Dat/Effect.dat", {true, 1, {kEffectHalt}});
  cases.push_back({"Dat/DayLoginItem.dat", TDamage::Missing, {true, 1, {"DayLoginItem.Dat Not Found", kDayLoginHalt}}});
  for (TDamage d : {TDamage::Empty, TDamage::Half, TDamage::Garbage})
    cases.push_back({"Dat/DayLoginItem.dat", d, {true, 1, {kDayLoginHalt}}});
  each("Dat/DirtyWord.Dat", kRuns);
  // The display's start: the sound archives, the interface pictures, the battle
  // scene's random table and the intro picture of the first stage.
  archive("Sound/Sounds.mrg");
  archive("pic/menu.mrg");
  // The random table keeps what it had for a missing file and reads the whole
  // records of a short one; only a table that cannot be opened names itself.
  each("FightDat/RandomTab.Dat", kRuns);
  archive("pic/newinfo.mrg");
  return cases;
}

class StartUpData : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // One game folder for the whole table: each case damages one file and puts it
    // back afterwards (the two character archives are sparse 30 MB files; copying the
    // folder for every case would write them out).
    Folder = new TTempFolder(TTempFolder::Enter{});
    std::string why;
    ASSERT_TRUE(CopyDemoGame(Folder->Real(), why)) << why;
    // What the demo game leaves out, so that each can be damaged too.
    Folder->Put("setting/Setting.ini", "[AttackCalculate]\r\nDelay=3\r\n");
    Folder->Put("GameSetting.ini", "[ChineseTranslate]\r\nChineseType=0\r\n");
    Folder->Put("version/QVHSVer.ini", "[LanguageType]\r\nType=0\r\n");
    Folder->Put("Other.dat", std::string("\0\0", 2));
    Folder->Put("Dat/FontAr.dat", fixtures::BuildScrambledLines({"0,B0A1", "12,B0A2"}));
    Folder->Put("Dat/FontAr_BIG5.dat", fixtures::BuildScrambledLines({"0,A4A1"}));
    Folder->Put("Dat/DirtyWord.Dat", fixtures::BuildScrambledLines({"坏话", "bad"}));
    Folder->Put("Dat/Item4.dat", Folder->Get("Dat/Item3.dat"));
    Folder->Put("pic/mask.mrg", fixtures::BuildMrg(fixtures::LightMaskEntries()));
    Folder->Put("pic/menu.mrg", fixtures::BuildMrg({{"cls002", fixtures::BuildInterfacePicture(4, 3, fixtures::PatternPixels(4, 3, 1))}}));
    Folder->Put("Sound/Sounds.mrg", fixtures::BuildMrg({{"BAK001", fixtures::BuildWave16(22050, {1, 2, 3, 4})}}));
    ClearPathCache();
  }
  static void TearDownTestSuite() {
    delete Folder;
    Folder = nullptr;
    ClearPathCache();
  }
  void SetUp() override {
    setenv("WB_GAME_DIR", Folder->Real().c_str(), 1);
    SetClock(&Clock);
    SetHost(&Host);
  }
  void TearDown() override {
    SetHost(nullptr);
    SetClock(nullptr);
    unsetenv("WB_GAME_DIR");
  }

  // Starts the client as the launcher does, for a few frames.
  int Start() {
    return RunClient({"client", "-r", "uwzf", "-gwsip", "127.0.0.1", "-gwsport", "7000"}, 3);
  }

  static TTempFolder* Folder;
  TManualClock Clock;
  THostNull Host;
};

TTempFolder* StartUpData::Folder = nullptr;

// Damages a file and puts it back as it was at the end of the case.
class TDamaged {
 public:
  TDamaged(TTempFolder& folder, const std::string& file, TDamage damage) : FFolder(folder), FFile(file) {
    const std::filesystem::path path = folder.Real(file);
    FSize = std::filesystem::file_size(path);
    // Whole files are small, except the padded character archives, whose data past
    // their first bytes is never read at start-up.
    FHead = folder.Get(file).substr(0, 1 << 16);
    switch (damage) {
      case TDamage::Missing: std::filesystem::remove(path); break;
      case TDamage::Empty: std::filesystem::resize_file(path, 0); break;
      case TDamage::Half: std::filesystem::resize_file(path, FSize / 2); break;
      case TDamage::Garbage: {
        THostileBytes rng(FSize);
        std::string garbage = FHead;
        for (char& c : garbage) c = static_cast<char>(rng.Byte());
        Write(garbage);
        break;
      }
    }
    ClearPathCache();
  }
  ~TDamaged() {
    Write(FHead);
    std::filesystem::resize_file(FFolder.Real(FFile), FSize);
    ClearPathCache();
  }

 private:
  void Write(const std::string& head) {
    // In place: the archives stay sparse.
    std::fstream out(FFolder.Real(FFile), std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(FFolder.Real(FFile), std::ios::binary | std::ios::out);
    out.write(head.data(), static_cast<std::streamsize>(head.size()));
  }
  TTempFolder& FFolder;
  std::string FFile;
  uintmax_t FSize = 0;
  std::string FHead;
};

TEST_F(StartUpData, TheWholeFolderStartsAndRuns) {
  EXPECT_EQ(Start(), 0);
  EXPECT_GT(Host.PresentCount(), 0u);
  for (const auto& box : Host.MessageBoxes()) ADD_FAILURE() << "message box: " << box.Text;
}

// A client killed during its exit save left temporary files beside the kept ones (in
// the game folder and below it); the next start removes them, and only them: another
// program's files that look the same (a name, ".~", a process id no longer running, a
// number) stay where they are.
TEST_F(StartUpData, AStartRemovesTheTemporariesOfASaveThatWasKilled) {
  constexpr long long kGone = 999'999'999;  // a writer no longer running
  const std::string own[] = {WriteTemporaryName("Other.dat", kGone, 0),
                             WriteTemporaryName("setting/Setting.ini", kGone, 4)};
  const std::string foreign[] = {"setting/notes.txt.~999999999-0", "Other.dat.~999999999-0"};
  for (const std::string& name : own) Folder->Put(name, "[Attack");
  for (const std::string& name : foreign) Folder->Put(name, "another program's");
  EXPECT_EQ(Start(), 0);
  for (const std::string& name : own) EXPECT_FALSE(Folder->Exists(name)) << name;
  for (const std::string& name : foreign) EXPECT_EQ(Folder->Get(name), "another program's") << name;
  EXPECT_TRUE(Folder->Exists("setting/Setting.ini"));
}

TEST_F(StartUpData, EveryFileMissingEmptyCutOrGarbage) {
  for (const TDataCase& c : Table(Folder->Client())) {
    SCOPED_TRACE(std::string(c.File) + " " + Name(c.Damage));
    THostNull host;
    SetHost(&host);
    int code = -1;
    {
      TDamaged damaged(*Folder, c.File, c.Damage);
      code = Start();
    }
    std::vector<std::string> boxes;
    for (const auto& box : host.MessageBoxes()) boxes.push_back(box.Text);
    EXPECT_EQ(boxes, c.Outcome.Boxes);
    if (c.Outcome.Halts) {
      EXPECT_EQ(code, c.Outcome.ExitCode);
      EXPECT_EQ(host.PresentCount(), 0u) << "ran frames after its halt";
    } else {
      EXPECT_EQ(code, 0);
      EXPECT_GT(host.PresentCount(), 0u) << "did not run";
    }
  }
  SetHost(&Host);
}

}  // namespace

// A master demo folder left by a process that died is removed by the next test process;
// a live process's master, and anything else in the temporary folder, stays.
TEST(DemoMasterSweep, RemovesOnlyTheMastersOfProcessesThatAreGone) {
  namespace fs = std::filesystem;
  TTempFolder temp;
  const fs::path root = temp.Real();
  const std::vector<std::string> names = {
      "wb_demo_master_" + demo_folder::ProcessId() + "_17",  // this process: alive
      "wb_demo_master_999999999_5",                         // no such process
      "wb_demo_master_12345678901234",                       // the old name, no process id
      "wb_other_999999999_5",                                // not a master
  };
  for (const auto& n : names) {
    fs::create_directories(root / n / "data");
    std::ofstream(root / n / "data" / "f.bin") << "x";
  }
  demo_folder::SweepOrphanMasters(root);
  EXPECT_TRUE(fs::exists(root / names[0]));
  EXPECT_FALSE(fs::exists(root / names[1]));
  EXPECT_TRUE(fs::exists(root / names[2]));
  EXPECT_TRUE(fs::exists(root / names[3]));
}
