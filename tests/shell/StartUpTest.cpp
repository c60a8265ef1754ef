/*
 * Tests of the client's start, from parsing the launcher's options and finding the resource
 * folders to creating the main form and showing the agreement. Most form tests go through the
 * StartUp fixture, which points the process-wide clock, host and resource folders at its own
 * objects, runs the form's creation and turns a halt into a return code. What a start did is then
 * read from the message boxes the null host recorded, from the files in the temporary folder and
 * from globals such as wb_MainRole. Tests that look at a living form build the application
 * themselves.
 */
#include <gtest/gtest.h>

#include "fixtures/CharacterFiles.h"
#include "shell/Form2.h"

#include "engine/Folders.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/Files.h"
#include "platform/HostNull.h"
#include "platform/Paths.h"
#include "shell/MainForm.h"
#include "shell/Tol_ForTeststr.h"
#include "fixtures/DemoGame.h"
#include "support/DemoFolder.h"
#include "support/TempFolder.h"
#include "world/MainRole.h"

namespace {

TEST(LauncherOptions, Table) {
  // An option set is complete with "-r uwzf", an address option and a numeric port, in any letter
  // case. Unknown words are passed over and a later "-r" can still match, as the last row shows
  // with "-r x" before "-r uwzf".
  struct Case {
    std::vector<std::string> params;
    bool complete;
  } cases[] = {
      {{}, false},
      {{"-r", "uwzf", "-gwsip", "1.2.3.4", "-gwsport", "7000"}, true},
      {{"-R", "UWZF", "-GWSIP", "1.2.3.4", "-GwsPort", "7000"}, true},
      {{"-r", "other", "-gwsip", "1.2.3.4", "-gwsport", "7000"}, false},
      {{"-r", "uwzf", "-gwsport", "7000"}, false},
      {{"-r", "uwzf", "-gwsip", "1.2.3.4"}, false},
      {{"-r", "uwzf", "-gwsport", "7000", "-gwsip"}, true},  // last: present, empty
      {{"-r", "uwzf", "-gwsip", "1.2.3.4", "-gwsport", "70x0"}, false},
      {{"-r", "uwzf", "-gwsip", "1.2.3.4", "-gwsport", "-showlog"}, false},
      {{"junk", "-r", "x", "-r", "uwzf", "-gwsip", "a", "-gwsport", "1"}, true},
  };
  for (const auto& c : cases) {
    std::string joined;
    for (const auto& p : c.params) joined += p + " ";
    EXPECT_EQ(ParseLauncherOptions(c.params).Complete(), c.complete) << joined;
  }
  const auto o = ParseLauncherOptions({"-r", "uwzf", "-gwsip", "10.0.0.1", "-gwsport", "7000", "-lsname", "L",
                                       "-gwsname", "S", "-account", "acc", "-password", "pw", "-showcontract"});
  EXPECT_EQ(o.Address, "10.0.0.1");
  EXPECT_EQ(o.Port, 7000);
  EXPECT_EQ(o.LineName, "L");
  EXPECT_EQ(o.ServerName, "S");
  EXPECT_EQ(o.Account, "acc");
  EXPECT_EQ(o.Password, "pw");
  EXPECT_TRUE(o.ShowAgreement);
  EXPECT_EQ(ParseLauncherOptions({"-r", "uwzf", "-gwsport", "7", "-gwsip"}).Address, "");
}

TEST(ResourceFolders, ZoridRule) {
  // A last folder named "zorid", in any case, sends the data to its sibling "share" and puts the
  // program folder's name in lower case. Any other folder serves as both, with a closing backslash
  // added.
  FindResourceFolders("\\games\\wb\\ZoRiD\\");
  EXPECT_EQ(wb_DataFolder, "\\games\\wb\\share\\");
  EXPECT_EQ(wb_ProgramFolder, "\\games\\wb\\zorid\\");
  FindResourceFolders("\\games\\wb\\bin");
  EXPECT_EQ(wb_DataFolder, "\\games\\wb\\bin\\");
  EXPECT_EQ(wb_ProgramFolder, "\\games\\wb\\bin\\");
}

TEST(ResourceFolders, MigrationMovesLongNamesOnly) {
  TTempFolder tmp;
  tmp.Put("zorid/dat/Item3.Dat", "items");
  tmp.Put("zorid/dat/ab", "short");
  tmp.Put("zorid/pic/menu.mrg", "menu");
  // The placeholder files make the target folders exist beforehand; a file whose target folder is
  // absent stays where it was, as FailedCopyKeepsTheSource shows.
  tmp.Put("share/dat/.keep", "");
  tmp.Put("share/pic/.keep", "");
  FindResourceFolders(tmp.Client("zorid\\"));
  MigrateResourceFolders();
  EXPECT_EQ(tmp.Get("share/dat/Item3.Dat"), "items");
  EXPECT_FALSE(tmp.Exists("zorid/dat/Item3.Dat"));
  EXPECT_TRUE(tmp.Exists("zorid/dat/ab"));  // two characters: stays, and so does its folder
  EXPECT_FALSE(tmp.Exists("share/dat/ab"));
  EXPECT_EQ(tmp.Get("share/pic/menu.mrg"), "menu");
  EXPECT_FALSE(tmp.Exists("zorid/pic"));  // emptied and removed
}

TEST(ResourceFolders, FailedCopyKeepsTheSource) {
  TTempFolder tmp;
  tmp.Put("zorid/rol/body.mrg", "body");  // no "share\rol\" to copy into
  FindResourceFolders(tmp.Client("zorid\\"));
  MigrateResourceFolders();
  EXPECT_EQ(tmp.Get("zorid/rol/body.mrg"), "body");
}

// The clock and host are members registered by address, so TearDown unregisters them before they
// are destroyed.
struct StartUp : ::testing::Test {
  TTempFolder tmp;
  TManualClock clock;
  THostNull host;
  void SetUp() override {
    SetClock(&clock);
    SetHost(&host);
    FindResourceFolders(tmp.Client());
  }
  void TearDown() override {
    SetHost(nullptr);
    SetClock(nullptr);
  }
  // Runs the main form's creation with the given parameters; returns the halt code or -1.
  int Start(std::vector<std::string> params) {
    TApplication app;
    // The first parameter is the program's own name, so the options begin at the second.
    params.insert(params.begin(), "client");
    app.SetParams(params);
    // Stays -1 when creation finishes; 0 cannot mean that, because several halts exit with code 0.
    int code = -1;
    try {
      app.CreateForm<TForm1>();
    } catch (const THalt& h) {
      code = h.ExitCode;
    }
    // Reached after a halt as well as after a full start, so a test can call Start repeatedly
    // without forms left over.
    app.DestroyForms();
    return code;
  }
  // The demo game: content archives, fonts, tables; then the character archive sized.
  void InstallContent(int64_t npc31 = 36'000'000) {
    std::string why;
    ASSERT_TRUE(CopyDemoGame(tmp.Real(), why)) << why;
    // The default size is just enough for the content check: 36,000,000 bytes pass and 35,999,999
    // halt.
    std::filesystem::resize_file(tmp.Real("role/npc31.mrg"), npc31);
  }
  std::vector<std::string> Launcher() { return {"-r", "uwzf", "-gwsip", "127.0.0.1", "-gwsport", "7000"}; }
};

TEST_F(StartUp, NoParametersHaltWithTheLauncherMessage) {
  tmp.Put("Other.dat", std::string("\x01", 1));
  EXPECT_EQ(Start({}), 0);
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_EQ(host.MessageBoxes()[0].Text, "无法单独启动客户端，需要通过登陆器启动！");
  // The halting shutdown writes "Other.dat" (byte 1 repeating byte 0), nothing else.
  EXPECT_EQ(tmp.Get("Other.dat"), std::string("\x00\x00", 2));
}

TEST_F(StartUp, ContentCheckSizes) {
  // One byte short, with complete launcher options, so that the content check is what stops the
  // start.
  InstallContent(35'999'999);
  EXPECT_EQ(Start(Launcher()), 0);
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_EQ(host.MessageBoxes()[0].Text, "版本错误，请安装「云梦长歌」资料片再进行游戏！");
}

TEST_F(StartUp, ValidStartOpensTheDisplayWithTheCaption) {
  InstallContent();
  tmp.Put("Other.dat", std::string("\x01\x01", 2));
  EXPECT_EQ(Start(Launcher()), -1);
  EXPECT_TRUE(host.MessageBoxes().empty());
  EXPECT_TRUE(host.WindowOpen());
  EXPECT_TRUE(host.FullScreen());
  EXPECT_EQ(host.Caption(), " ");
}

TEST_F(StartUp, MissingEffectTablesHaltWithExitCodeOne) {
  const struct {
    const char* file;
    const char* message;
  } cases[] = {{"Dat/Effect.dat", "do not find <dat\\Effect.dat>"},
               {"Dat/DayLoginItem.dat", "do not find <dat\\DayLoginItem.dat>"}};
  for (const auto& c : cases) {
    // Copies the game again in each pass, which puts back the file the previous pass removed.
    InstallContent();
    std::filesystem::remove(tmp.Real(c.file));
    // The file was removed behind the path cache's back, so lookups kept from an earlier start
    // must go.
    ClearPathCache();
    // The host keeps its boxes across passes, so a new one shows only as growth over this count.
    const size_t before = host.MessageBoxes().size();
    EXPECT_EQ(Start(Launcher()), 1) << c.file;
    ASSERT_GT(host.MessageBoxes().size(), before);
    // Only the last box is compared, because a missing DayLoginItem.dat shows another one before
    // it.
    EXPECT_EQ(host.MessageBoxes().back().Text, c.message);
  }
}

// The composer is made once per run, by the form, which frees it with itself.
TEST_F(StartUp, MissingBasePaletteHaltsWithItsFileError) {
  for (const char* file : {"role/girl.pal", "role/boy01.pal", "role/boy02.pal"}) {
    InstallContent();
    std::filesystem::remove(tmp.Real(file));
    ClearPathCache();
    const size_t before = host.MessageBoxes().size();
    EXPECT_EQ(Start(Launcher()), 1) << file;
    ASSERT_GT(host.MessageBoxes().size(), before);
    EXPECT_NE(host.MessageBoxes().back().Text.find(std::filesystem::path(file).filename().string()),
              std::string::npos);
    EXPECT_EQ(wb_MainRole, nullptr);
  }
  // The form is created by hand here, since Start destroys it before returning and the composer
  // has to be seen while its owner lives.
  InstallContent();
  ClearPathCache();
  TApplication app;
  std::vector<std::string> params = Launcher();
  params.insert(params.begin(), "client");
  app.SetParams(params);
  app.CreateForm<TForm1>();
  ASSERT_NE(wb_MainRole, nullptr);
  EXPECT_EQ(wb_MainRole->PaletteCount(), 58);  // the demo figures: a robe and a sword for each of 29
  app.DestroyForms();
  EXPECT_EQ(wb_MainRole, nullptr);  // gone with its owner
}

TEST_F(StartUp, OneByteOtherDat) {
  InstallContent();
  tmp.Put("Other.dat", std::string("\x00", 1));
  TApplication app;
  app.SetParams({"client", "-r", "uwzf", "-gwsip", "a", "-gwsport", "1"});
  auto* form = app.CreateForm<TForm1>();
  // The single zero byte leaves full screen off, whereas the two 1 bytes in
  // ValidStartOpensTheDisplayWithTheCaption turn it on.
  EXPECT_FALSE(wb_FullScreen);
  EXPECT_EQ(form->FSilentSwitch, 0);
  EXPECT_EQ(form->FTransferTarget, 384'679u);
  app.DestroyForms();
}

TEST(LoginMarker, Modes) {
  TTempFolder tmp;
  FindResourceFolders(tmp.Client());
  TTol_ForTeststr marker;
  marker.TouchLoginFile(1);  // missing: nothing happens
  EXPECT_FALSE(tmp.Exists("prlfile/login.dat"));
  tmp.Put("prlfile/login.dat", "old content");
  // Mode 2 empties an existing file but leaves it in place.
  marker.TouchLoginFile(2);
  EXPECT_EQ(tmp.Get("prlfile/login.dat"), "");
  marker.TouchLoginFile(1);
  marker.TouchLoginFile(7);
  EXPECT_TRUE(tmp.Exists("prlfile/login.dat"));
}

// The agreement before the display: shown from "-showcontract" when its file exists,
// its lines unscrambled; declining halts at once, agreeing lets the start go on.
TEST_F(StartUp, TheAgreementFirst) {
  std::vector<std::string> params = Launcher();
  params.push_back("-showcontract");
  // No file: no dialog; the start goes on to its next check.
  EXPECT_EQ(Start(params), 0);
  // No game content is installed, so each start here returns 0 whatever the answer; the number of
  // boxes tells how far it got.
  ASSERT_EQ(host.MessageBoxes().size(), 1u);
  EXPECT_NE(host.MessageBoxes()[0].Caption, TForm2::kCaption);

  tmp.Put("agrees.dat", fixtures::AgreementFile({"第一条", "second line"}));
  host.QueueMessageBoxAnswer(IDCANCEL);
  EXPECT_EQ(Start(params), 0);
  ASSERT_EQ(host.MessageBoxes().size(), 2u) << "declining ends the start there";
  EXPECT_EQ(host.MessageBoxes()[1].Caption, TForm2::kCaption);
  // Tests a prefix only: the box may carry more text after the agreement's lines.
  EXPECT_EQ(host.MessageBoxes()[1].Text.rfind("第一条\nsecond line\n", 0), 0u);

  // The queued refusal was used up by the previous start, so this one gets the host's default
  // answer and adds two boxes, the agreement and the next check's: 2 + 2 = 4.
  EXPECT_EQ(Start(params), 0);
  ASSERT_EQ(host.MessageBoxes().size(), 4u) << "agreeing goes on to the next check";
  EXPECT_EQ(host.MessageBoxes()[2].Caption, TForm2::kCaption);
}

TEST(Agreement, FileNamesLinesAndButtons) {
  EXPECT_EQ(TForm2::AgreementFileName(2), "agrees_gat.dat");
  for (int type : {0, 1, 3}) EXPECT_EQ(TForm2::AgreementFileName(type), "agrees.dat");
  TForm2 dialog;
  // At a width of 800 the middle is 400, so the buttons start 130 to its left and 64 to its right.
  dialog.PlaceButtons(800);
  EXPECT_EQ(dialog.Button1Left, 270);
  EXPECT_EQ(dialog.Button2Left, 464);
  TTempFolder tmp;
  tmp.Put("empty.dat", "");
  EXPECT_TRUE(dialog.LoadAgreement(tmp.Client("empty.dat")));
  EXPECT_TRUE(dialog.Memo1.empty());
  // A missing file counts as loaded, just as an empty one does.
  EXPECT_TRUE(dialog.LoadAgreement(tmp.Client("missing.dat")));
  // Each byte is XORed with 0x6D, which undoes itself: 'A' is 0x41, scrambled 0x2C, and 0x2C ^
  // 0x6D gives 0x41 again.
  EXPECT_EQ(TForm2::UnscrambleLine(std::string(1, static_cast<char>('A' ^ 0x6D))), "A");
}

// A host with a window draws the agreement itself: it gets the lines, the captions
// and the buttons' places, and its answer is the dialog's; no message box shows.
class TDrawingHost : public THostNull {
 public:
  int TextDialog(const TTextDialog& dialog) override {
    // Keeps a copy, so the test can still read the dialog's contents after ShowModal has returned.
    Shown.push_back(dialog);
    return Answer;
  }
  std::vector<TTextDialog> Shown;
  int Answer = IDOK;
};

TEST(Agreement, DrawnByAHostWithAWindow) {
  TDrawingHost host;
  SetHost(&host);
  TForm2 dialog;
  dialog.PlaceButtons(800);
  dialog.Memo1 = {"第一条", "second line"};
  // ShowModal translates the host's answer: IDOK gives 1 and IDCANCEL gives 2.
  EXPECT_EQ(dialog.ShowModal(), 1);
  host.Answer = IDCANCEL;
  EXPECT_EQ(dialog.ShowModal(), 2);
  // Comes before the ASSERT, which may leave the test early while the global still points at this
  // local host.
  SetHost(nullptr);
  ASSERT_EQ(host.Shown.size(), 2u);
  const TTextDialog& shown = host.Shown[0];
  EXPECT_EQ(shown.Caption, TForm2::kCaption);
  EXPECT_EQ(shown.Lines, dialog.Memo1);
  EXPECT_EQ(shown.OkLabel, "同意");
  EXPECT_EQ(shown.CancelLabel, "不同意");
  EXPECT_EQ(shown.OkLeft, 270);
  EXPECT_EQ(shown.CancelLeft, 464);
  EXPECT_TRUE(host.MessageBoxes().empty());
}

}  // namespace
