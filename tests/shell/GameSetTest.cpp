// The per-character settings and lists: the options record and its round trip, the
// defaults of a new character, the texts sent to the server, the discard list, the
// list files (and a second load in one run), and the windows' small rules.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Folders.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/ShortString.h"
#include "fixtures/CharacterFiles.h"
#include "shell/ChgPasswdForm.h"
#include "shell/NewInfoForm.h"
#include "shell/SpecialForm.h"
#include "shell/SysForm.h"
#include "items/Ozm_Form.h"
#include "world/GameSet.h"
#include "ui/Editor.h"
#include "ui/PasswdEditor.h"
#include "ui/TextInputForm.h"
#include "support/ByteString.h"
#include "support/HostileBytes.h"
#include "support/TempFolder.h"
#include "support/ModuleSession.h"
#include "shell/ShellState.h"
#include "world/session/SessionSlots.h"
#include "world/Player.h"
#include "world/PlayerManager.h"

namespace {

// Checks how one character's settings and lists are read, repaired and written, by putting
// byte-exact files in a temporary folder, loading them and comparing the fields. The fixture's
// tests share the route wb_DataFolder, then prlfile, then a file name built from the role id, so
// the id must be set before a file name is asked for. Loading the options also brings in the
// friend, ignore and note lists of the same id. The window tests do without the fixture: where a
// form works through a global or a session slot, the test installs its own object there first. The
// program's globals outlive a test, so those replaced are put back or cleared at its end.
constexpr int32_t kId = 4321;

// Gives each test a fresh settings object and folder, while wb_DataFolder and wb_PlayerManager are
// the program's own and have to be handed back. The id 4321 is padded to ten digits in the file
// names, but the .frd name has one zero more than the .stp name, which is easy to miss when adding
// a file.
class GameSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Saved before it is overwritten on the next line, or TearDown would put the temporary path
    // back.
    FSavedFolder = wb_DataFolder;
    wb_DataFolder = Tmp.Client();
    Tmp.Put("prlfile/keep");
    Set.FRoleId = kId;
  }
  void TearDown() override {
    wb_DataFolder = FSavedFolder;
    // The friend test points this at a manager on its own stack, which is gone by the time
    // TearDown runs.
    wb_PlayerManager = nullptr;
  }
  std::string Prl(const std::string& name) const { return "prlfile/" + name; }
  // The one argument is the options file, yet the lists are read too: the tests below put only a
  // .frd, .stp or .note file and see it after this call.
  void Load() { Set.Load(Set.OptionsFileName()); }

  TTempFolder Tmp;
  Twb_GameSet Set;

 private:
  std::string FSavedFolder;
};

TEST_F(GameSetTest, ANewCharacterGetsTheDefaults) {
  Load();
  EXPECT_EQ(Set.FMusicOn, 0);
  EXPECT_EQ(Set.FOptions[0], 0);
  EXPECT_EQ(Set.FChatChannel, 2);
  EXPECT_EQ(Set.FChannelCaption, "轻声细语");
  EXPECT_EQ(Set.FShortcuts[0], (std::array<int16_t, 8>{1000, 2008, 2009, 2002, 2006, 8004, 8007, 8010}));
  EXPECT_EQ(Set.FShortcuts[1][2], 2007);
  EXPECT_EQ(Set.FShortcuts[1][3], -1);
  EXPECT_EQ(Set.BuildRecord(), fixtures::DefaultSettingsRecord());
  // The switch text: 0 after channels 8 and 10, 2 after 9.
  const std::string switches = Twb_GameSet::SwitchText(Set.FOptions);
  ASSERT_EQ(switches.size(), 26u);
  // The text is 13 pairs of number and value, so pair k starts at byte 2k: offset 14 is pair 7
  // counted from 0, and six bytes cover the pairs of 8, 9 and 10.
  EXPECT_EQ(switches.substr(14, 6), ByteString({8, 0, 9, 2, 10, 0}));
  EXPECT_EQ(switches.substr(0, 2), ByteString({1, 1}));
}

TEST_F(GameSetTest, TheRecordRoundTrips) {
  Set.SetDefaults();
  Set.FOptions[78] = 1;
  Set.FOptions[87] = 1;
  Set.FOptions[84] = 1;
  Set.FOptions[40] = 0;
  Set.FMusicOn = 1;
  Set.FShortcutPage = 3;
  // The lowest value an int16_t holds, in the last slot of page 8: it comes back only if the sign
  // survives the wider field in the record.
  Set.FShortcuts[8][7] = -32768;
  Set.FNoteColours[8] = 0;
  Set.FKeepFlagsB[399] = 7;
  Set.SetChatChannel(5);
  const std::string record = Set.BuildRecord();
  ASSERT_EQ(record.size(), Twb_GameSet::kRecordSize);
  EXPECT_EQ(record[71], 0) << "option 78 is stored inverted";
  EXPECT_EQ(record[77], 0);
  EXPECT_EQ(record[81], 0);
  Set.Save(Set.OptionsFileName());
  EXPECT_EQ(Tmp.Get(Prl("gn30000004321.prl")), record);

  Twb_GameSet loaded;
  loaded.FRoleId = kId;
  loaded.Load(loaded.OptionsFileName());
  EXPECT_EQ(loaded.FOptions[78], 1);
  EXPECT_EQ(loaded.FOptions[87], 0) << "off after every load";
  EXPECT_EQ(loaded.FOptions[84], 1);
  EXPECT_EQ(loaded.FOptions[40], 0);
  EXPECT_EQ(loaded.FMusicOn, 1);
  EXPECT_EQ(loaded.FShortcutPage, 3);
  EXPECT_EQ(loaded.FShortcuts, Set.FShortcuts);
  EXPECT_EQ(loaded.FNoteColours[8], 0xF816) << "colour 8 is never 0";
  EXPECT_EQ(loaded.FKeepFlagsB[399], 7);
  EXPECT_EQ(loaded.FChannelCaption, "队伍交谈");
  // Loading changes these two values on purpose, so the source gets the same changes before the
  // two records are compared byte for byte.
  Set.FOptions[87] = 0;
  Set.FNoteColours[8] = 0xF816;
  EXPECT_EQ(loaded.BuildRecord(), Set.BuildRecord());
}

TEST_F(GameSetTest, AnUnusableRecordGivesTheDefaults) {
  // The nearest values outside the valid pages 1 to 9.
  for (int page : {0, 10}) {
    std::string record = fixtures::DefaultSettingsRecord();
    // Set to a value that is not the default, so that FMusicOn reading 0 afterwards proves the
    // whole record was dropped and not just the bad page.
    record[0] = 1;  // music on
    record[133] = static_cast<char>(page);
    Tmp.Put(Prl("gn30000004321.prl"), record);
    Twb_GameSet s;
    s.FRoleId = kId;
    s.Load(s.OptionsFileName());
    EXPECT_EQ(s.FMusicOn, 0) << page;
    EXPECT_EQ(s.FShortcutPage, 1) << page;
  }
  // A code outside 16 bits, and a record cut short.
  std::string record = fixtures::DefaultSettingsRecord();
  // Codes take four bytes in the record, lowest byte first, so this one is 65536 and does not fit
  // the 16-bit shortcut.
  record.replace(136, 4, ByteString({0, 0, 1, 0}));
  record[0] = 1;
  Tmp.Put(Prl("gn30000004321.prl"), record);
  Load();
  EXPECT_EQ(Set.FMusicOn, 0);
  Tmp.Put(Prl("gn30000004321.prl"), record.substr(0, 300));
  Load();
  EXPECT_EQ(Set.FShortcuts[0][0], 1000);
}

TEST_F(GameSetTest, TheDiscardListHoldsEveryUnkeptResourceInOrder) {
  Load();
  Set.BuildDiscardList();
  // With no keep flag set, nothing is left out. The order is that of the list's own runs and not
  // of the numbers: 44023 stands before 44022, and 44169 before 44001.
  ASSERT_EQ(Set.FDiscardList.size(), 143u);
  const std::vector<uint16_t>& d = Set.FDiscardList;
  EXPECT_EQ(d[0], 44151);
  EXPECT_EQ(d[6], 44169);
  EXPECT_EQ(d[7], 44001);
  EXPECT_EQ(d[14], 44023);
  EXPECT_EQ(d[16], 44022);
  EXPECT_EQ(d[17], 44035);
  EXPECT_EQ(d[18], 44206);
  EXPECT_EQ(d[32], 44230);
  EXPECT_EQ(d[33], 55701);
  EXPECT_EQ(d[49], 55717);
  EXPECT_EQ(d[50], 44051);
  EXPECT_EQ(d[67], 58249);
  EXPECT_EQ(d[72], 40939);
  EXPECT_EQ(d[73], 61724);
  EXPECT_EQ(d[115], 59601);
  EXPECT_EQ(d[142], 59507);
  // These two flags belong to the first and last entries, 44151 and 59507, so the ends move to
  // 44152 and 59506. The size of 141 also shows that a second build starts from an empty list:
  // appending would give 143 + 141 = 284.
  Set.FKeepFlagsA[0] = 1;
  Set.FKeepFlagsB[306] = 1;
  Set.BuildDiscardList();
  EXPECT_EQ(Set.FDiscardList.size(), 141u);
  EXPECT_EQ(Set.FDiscardList.front(), 44152);
  EXPECT_EQ(Set.FDiscardList.back(), 59506);
}

TEST_F(GameSetTest, NotesKeepTheNewestFifty) {
  // In memory the oldest note comes first, so notes 11 to 60 are the fifty to keep.
  for (int i = 1; i <= 60; ++i) Set.FDeathNotes.push_back("死" + std::to_string(i));
  Set.FKillNotes = {"杀1"};
  Set.Save(Set.OptionsFileName());
  const std::string file = Tmp.Get(Prl("Die0000004321.note"));
  // A two-byte count, then fixed slots of 256 bytes, each a length byte and its text: 2 + 50 * 256
  // = 12802.
  ASSERT_EQ(file.size(), 2u + 50 * 256);
  EXPECT_EQ(file.substr(0, 2), ByteString({50, 0}));
  // The file runs the other way, newest first: slot 0 holds note 60 and slot 49, at byte 12546,
  // holds note 11. The length is 4 because the character takes two bytes and the digits two more.
  EXPECT_EQ(file.substr(2, 1 + 4), "\x04" + std::string("死60"));
  EXPECT_EQ(file.substr(2 + 49 * 256, 1 + 4), "\x04" + std::string("死11"));
  Twb_GameSet loaded;
  loaded.FRoleId = kId;
  loaded.Load(loaded.OptionsFileName());
  ASSERT_EQ(loaded.FDeathNotes.size(), 50u);
  EXPECT_EQ(loaded.FDeathNotes.front(), "死11");
  EXPECT_EQ(loaded.FDeathNotes.back(), "死60");
  EXPECT_EQ(loaded.FKillNotes, std::vector<std::string>{"杀1"});
  // A file claiming more lines than it holds gives the whole ones.
  Tmp.Put(Prl("Die0000004321.note"), fixtures::NotesFile({"a", "b"}, 9));
  loaded.Load(loaded.OptionsFileName());
  // The file's order a, b is newest first, so loading turns it round.
  EXPECT_EQ(loaded.FDeathNotes, (std::vector<std::string>{"b", "a"}));
}

TEST_F(GameSetTest, FriendAndIgnoreLists) {
  Twb_PlayerManager players;
  wb_PlayerManager = &players;
  for (auto [id, name] : {std::pair<int32_t, const char*>{300, "三百"}, {301, "三百一"}}) {
    // AddPlayer answers with a position in the manager, not with the id, so the name is set
    // through GetByIndex.
    const int32_t index = players.AddPlayer(id);
    players.GetByIndex(index)->SetName(name);
  }
  Tmp.Put(Prl("qv00000004321.frd"),
          fixtures::FriendFile({{"“", "三百", 5}, {"__", "三百一", 9}, {"__", "路人", 0}, {"__", "坏名字", 1, 17}, {"__", "   ", 2}}));
  Tmp.Put(Prl("qv0000004321.stp"), fixtures::IgnoreFile({{77, "甲"}, {-5, "乙"}}));
  Load();
  // Five records go in and two come out; the one tagged “, the one with 17 and the one with a
  // blank name are dropped. The three lists must drop the same records, since one index in names,
  // ids and tags stands for one friend.
  EXPECT_EQ(Set.FFriendNames, (std::vector<std::string>{"三百一", "路人"}));
  EXPECT_EQ(Set.FFriendIds, (std::vector<std::string>{"9", "0"}));
  EXPECT_EQ(Set.FFriendTags, (std::vector<std::string>{"__", "__"}));
  EXPECT_EQ(Set.FIgnoreIds, (std::vector<std::string>{"77", "-5"}));
  // A second login in the same run: the lists are read afresh, not appended.
  Load();
  EXPECT_EQ(Set.FFriendNames.size(), 2u);
  EXPECT_EQ(Set.FIgnoreIds.size(), 2u);
  // Short files give their whole records; a count of 0 gives none.
  Tmp.Put(Prl("qv00000004321.frd"), fixtures::FriendFile({{"__", "路人", 3}}, 4) + "abc");
  // Here a record is present but the count of 0 wins; in the friend file above, the count of 4
  // gives way to the single whole record, and the three stray bytes are ignored.
  Tmp.Put(Prl("qv0000004321.stp"), fixtures::IgnoreFile({{1, "x"}}, 0));
  Load();
  EXPECT_EQ(Set.FFriendNames, std::vector<std::string>{"路人"});
  EXPECT_TRUE(Set.FIgnoreIds.empty());
}

TEST_F(GameSetTest, ServerTextsOfTheOptions) {
  std::array<uint8_t, Twb_GameSet::kOptionCount> off{};
  // Pairs of option number and state, 1 for on and 2 for off, in a fixed order that is not
  // numeric. Number 14 is reversed: it sends 1 when off and 2 when on.
  EXPECT_EQ(Twb_GameSet::OptionText(off),
            ByteString({7, 2, 6, 2, 3, 2, 4, 2, 8, 2, 10, 2, 11, 2, 12, 2, 13, 2, 14, 1, 15, 2, 16, 2}));
  std::array<uint8_t, Twb_GameSet::kOptionCount> on{};
  on.fill(1);
  EXPECT_EQ(Twb_GameSet::OptionText(on),
            ByteString({7, 1, 6, 1, 3, 1, 4, 1, 8, 1, 10, 1, 11, 1, 12, 1, 13, 1, 14, 2, 15, 1, 16, 1}));
}

TEST_F(GameSetTest, ItemRules) {
  EXPECT_TRUE(Set.IsUnstorableItem(0, 38103));
  EXPECT_FALSE(Set.IsUnstorableItem(0, 40943));
  // The item table and its index map are shared by the whole program, so both entries are kept and
  // put back at the end.
  const auto saved = std::make_unique<ItemRecord>(ItemTable[9]);
  const uint16_t savedIndex = ItemIndexMap[11002];
  ItemTable[9] = ItemRecord{};
  ItemTable[9].Number = 11002;
  ItemTable[9].Kind = 9;
  // Row and map entry are set together, so that number 11002 leads to row 9.
  ItemIndexMap[11002] = 9;
  // Kind 9 is refused only when the first argument is 1; the same item passes with 0.
  EXPECT_TRUE(Set.IsUnstorableItem(1, 11002));
  EXPECT_FALSE(Set.IsUnstorableItem(0, 11002));
  std::vector<uint16_t> list;
  Twb_GameSet::ListChoiceItems(list);
  EXPECT_EQ(std::count(list.begin(), list.end(), 11002), 0) << "kind 9 is not offered";
  ItemTable[9].Kind = 2;
  list.clear();
  Twb_GameSet::ListChoiceItems(list);
  EXPECT_EQ(std::count(list.begin(), list.end(), 11002), 1);
  ItemTable[9] = *saved;
  ItemIndexMap[11002] = savedIndex;
}

TEST(SystemWindows, SmallRules) {
  // 48 units make an hour, so one unit is 75 seconds: 49 units are 61.25 minutes, shown as 1 hour
  // 1 minute with the rest dropped.
  EXPECT_EQ(Twb_SysForm::OnlineTimeText(48), "累计上线时间：1小时0分");
  EXPECT_EQ(Twb_SysForm::OnlineTimeText(49), "累计上线时间：1小时1分");
  EXPECT_TRUE(Twb_ChgPasswdForm::IsPasswordText(""));
  EXPECT_TRUE(Twb_ChgPasswdForm::IsPasswordText("AB12 ~"));
  EXPECT_FALSE(Twb_ChgPasswdForm::IsPasswordText("密码"));
  // The usual key is the first number plus one in three digits, then the second plus one, then s
  // if the flag is set: (2, 2, false) gives n003_3. Topic 1 has a key of its own.
  EXPECT_EQ(Twb_NewInfoForm::TopicKey(1, 0, true), "n201s");
  EXPECT_EQ(Twb_NewInfoForm::TopicKey(0, 0, true), "n001_1s");
  EXPECT_EQ(Twb_NewInfoForm::TopicKey(12, 0, true), "n013_1s");
  EXPECT_EQ(Twb_NewInfoForm::TopicKey(2, 2, false), "n003_3");
  // Switches 1 to 22 map to the option 59 higher at both ends checked here. Switch 23 has no
  // option, hence -1, and the numbering after it no longer follows that sum: 27 gives 83.
  EXPECT_EQ(Twb_SpecialForm::OptionOf(1), 60);
  EXPECT_EQ(Twb_SpecialForm::OptionOf(22), 81);
  EXPECT_EQ(Twb_SpecialForm::OptionOf(23), -1);
  EXPECT_EQ(Twb_SpecialForm::OptionOf(27), 83);
  EXPECT_STREQ(Twb_SpecialForm::LabelOf(30, true), "人物置中 关");
}

TEST(SystemWindows, NewsPagesThroughTheSectTopic) {
  Twb_NewInfoForm form;
  form.FTopic = 2;
  form.ShowTopic();
  // While a topic shows, a left press anywhere turns the page, even at (0, 0); the right press
  // below goes back to the topic list and to page 0.
  for (int page = 1; page <= 2; ++page) {
    form.MouseDown(TShiftState{}, 0, 0);
    EXPECT_TRUE(form.FShowing);
    EXPECT_EQ(form.FPage, page);
  }
  form.RightMouseDown(TShiftState{}, 0, 0);
  EXPECT_FALSE(form.FShowing);
  EXPECT_EQ(form.FPage, 0);
  // A press on topic 5's cell selects it.
  const TPoint o = form.GetClientOrigin();
  // Mouse positions are screen ones, so the window's origin is added; the point lies five pixels
  // inside the cell's corner at (130, 65). It selects only because no topic is showing any more.
  form.MouseDown(TShiftState{}, o.X + 130 + 5, o.Y + 25 + 40 + 5);
  EXPECT_EQ(form.FTopic, 5);
}

TEST(SystemWindows, SpecialOptionsFlipAndStore) {
  Twb_GameSet settings;
  settings.SetDefaults();
  Twb_GameSet* saved = wb_GameSet;
  // The form reads and writes its options through this global. Presses change only the form's own
  // switches until StoreOptions copies them back.
  wb_GameSet = &settings;
  Twb_SpecialForm form;
  form.LoadOptions();
  EXPECT_EQ(form.FSwitches[1], 1);
  const TPoint o = form.GetClientOrigin();
  form.MouseDown(TShiftState{}, o.X + 25, o.Y + 27);  // switch 1
  EXPECT_EQ(form.FSwitches[1], 0);
  const std::string mode = form.FDisplayMode;
  // Rows are 20 pixels high and this column holds the odd switches, so row r is switch 2r + 1: row
  // 11 is switch 23. It flips the display mode, and two presses bring the first mode back.
  form.MouseDown(TShiftState{}, o.X + 25, o.Y + 25 + 20 * 11 + 2);  // switch 23, twice
  form.MouseDown(TShiftState{}, o.X + 25, o.Y + 25 + 20 * 11 + 2);
  EXPECT_EQ(form.FDisplayMode, mode);
  form.StoreOptions();
  EXPECT_EQ(settings.FOptions[60], 0);
  wb_GameSet = saved;
}

TEST(GameSetShutdown, MakesTheFolderAndMovesTheLists) {
  TTempFolder tmp(TTempFolder::Enter{});
  const std::string saved = wb_DataFolder;
  wb_DataFolder = tmp.Client();
  Twb_GameSet set;
  // Has to run while the role id is still unset, since that is the case being checked.
  set.SaveAtShutdown();
  EXPECT_FALSE(tmp.Exists("prlfile")) << "no character, nothing saved";
  set.FRoleId = kId;
  set.SetDefaults();
  tmp.Put("qv0000004321.stp", fixtures::IgnoreFile({{5, "x"}}));
  tmp.Put("qv00000004321.frd", fixtures::FriendFile({}));
  // This time the folder is made, and the lists lying beside it are moved in, not copied.
  set.SaveAtShutdown();
  EXPECT_TRUE(tmp.Exists("prlfile/qv0000004321.stp"));
  EXPECT_TRUE(tmp.Exists("prlfile/qv00000004321.frd"));
  EXPECT_FALSE(tmp.Exists("qv0000004321.stp"));
  EXPECT_EQ(tmp.Get("prlfile/gn30000004321.prl"), fixtures::DefaultSettingsRecord());
  wb_DataFolder = saved;
}

// Random and mutated per-character files: the load always ends with usable settings.
TEST_F(GameSetTest, HostileFilesNeverFault) {
  THostileBytes rnd(7);
  const std::string good[] = {fixtures::DefaultSettingsRecord(), fixtures::FriendFile({{"__", "甲", 400}}),
                              fixtures::IgnoreFile({{1, "x"}}), fixtures::NotesFile({"a", "b"})};
  const char* names[] = {"gn30000004321.prl", "qv00000004321.frd", "qv0000004321.stp", "Die0000004321.note"};
  for (int round = 0; round < 200; ++round) {
    for (size_t f = 0; f < 4; ++f) {
      // Odd rounds use random bytes and even rounds a good file with four bytes overwritten; every
      // third round is also cut short. Round 0 is thus damaged and cut, round 1 random, round 2
      // damaged at full length.
      std::string bytes = round % 2 ? rnd.Bytes(rnd.Below(1200)) : good[f];
      if (round % 2 == 0 && !bytes.empty())
        for (int m = 0; m < 4; ++m) bytes[rnd.Below(bytes.size())] = static_cast<char>(rnd.EdgeByte());
      // The added 1 lets the file keep its full length and avoids asking for a number below 0 when
      // it is empty.
      if (round % 3 == 0) bytes.resize(rnd.Below(bytes.size() + 1));
      Tmp.Put(Prl(names[f]), bytes);
    }
    Load();
    // The same settings object goes through all 200 rounds, so a bad page must be replaced and not
    // just skipped.
    EXPECT_GE(Set.FShortcutPage, 1);
    EXPECT_LE(Set.FShortcutPage, 9);
    // The largest number of lines the file's two-byte count can claim.
    EXPECT_LE(Set.FDeathNotes.size(), 65535u);
  }
}

TEST(SystemWindows, TheReconnectSwitchAsksForThePassword) {
  Twb_TextInputForm prompt;
  TOzm_Form choice;
  wb_TextInputForm = &prompt;
  wb_OzmForm = &choice;
  Twb_SpecialForm form;
  const TPoint o = form.GetClientOrigin();
  const int x = o.X + 25, y = o.Y + 25 + 20 * 10 + 2;  // switch 21
  form.MouseDown(TShiftState{}, x, y);
  // The switch goes on at the press, before any password is typed, which is why cancelling has to
  // turn it off again.
  EXPECT_EQ(form.FSwitches[21], 1);
  EXPECT_TRUE(prompt.PasswordEditor->Visible) << "typed masked";
  EXPECT_FALSE(prompt.Editor->Visible);
  prompt.Cancel();
  EXPECT_EQ(form.FSwitches[21], 0) << "a cancelled prompt turns the switch off again";
  EXPECT_TRUE(prompt.Editor->Visible);
  EXPECT_FALSE(prompt.PasswordEditor->Visible);
  form.MouseDown(TShiftState{}, x, y);
  prompt.PasswordEditor->SetText("abc");
  prompt.OK();
  EXPECT_EQ(form.FSwitches[21], 1);
  EXPECT_TRUE(choice.FShown) << "the reconnection warning";
  EXPECT_EQ(choice.FRows.size(), 7u);
  choice.CloseList();
  // Both globals point at objects on this test's stack, so they are cleared before those go.
  wb_OzmForm = nullptr;
  wb_TextInputForm = nullptr;
}

TEST(SystemWindows, PasswordChecksKeepTheOldPasswordAndCode) {
  // The window is a stay's: a world of the test's own lends it.
  TModuleSession world{[](TGameModule& m) { m.State<TShellState>(); }};
  Twb_ChgPasswdForm form;
  SessionSlotRef(&TShellState::wb_ChgPasswdForm) = &form;
  // The fields are the old password, the new one, its confirmation and the code. The two new ones
  // agree here, so the refusal comes from their characters and not from a mismatch.
  const std::string texts[4] = {"old1", "密码", "密码", "code"};
  for (int k = 0; k < 4; ++k) form.FEdits[static_cast<size_t>(k)]->SetText(texts[k]);
  form.Submit();
  EXPECT_EQ(SessionSlot(&TShellState::wb_ChgPasswdForm), &form) << "refused: the window stays";
  EXPECT_TRUE(form.FEdits[1]->Text.empty());
  EXPECT_TRUE(form.FEdits[2]->Text.empty());
  EXPECT_EQ(form.FEdits[0]->Text, "old1");
  EXPECT_EQ(form.FEdits[3]->Text, "code");
  form.FEdits[1]->SetText("abc");
  // Allowed characters this time, so only the difference between the two can refuse them.
  form.FEdits[2]->SetText("abd");
  form.Submit();
  EXPECT_TRUE(form.FEdits[1]->Text.empty()) << "confirmation differs";
  // Letters differing only in case pass: both are upper-cased first.
  form.FEdits[1]->SetText("abc");
  form.FEdits[2]->SetText("ABC");
  form.Submit();
  EXPECT_EQ(SessionSlot(&TShellState::wb_ChgPasswdForm), nullptr) << "sent: the next use makes a new window";
}

}  // namespace
