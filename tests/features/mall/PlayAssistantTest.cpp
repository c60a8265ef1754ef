// The play assistant on a manual frame clock: its settings file, the automatic rest
// and item use in battle and the timed uses, the move list's tree and request, the
// automatic headquarters craft, the battle hotkeys and the switch page.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <initializer_list>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "battle/DZ_Fight.h"
#include "engine/Folders.h"
#include "engine/tables/Fep_ComPos.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "features/mall/PlayAssistantForm.h"
#include "fixtures/RecipeFileWriter.h"
#include "net/Commute.h"
#include "platform/IniFile.h"
#include "text/LocaleText.h"
#include "support/FakeKeys.h"
#include "support/Headless.h"
#include "support/LentItemRecords.h"
#include "support/OwnSender.h"
#include "support/SentBytes.h"
#include "support/TempFolder.h"
#include "ui/CheckBox.h"
#include "ui/DropList.h"
#include "ui/Editor.h"
#include "ui/Label.h"
#include "ui/TabStrip.h"
#include "ui/TreeList.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "support/ModuleSession.h"

namespace {

constexpr uint16_t kLifePill = 31011;    // the life list's first entry
constexpr uint16_t kTimedScroll = 28254;  // the timed lists' first entry
constexpr uint32_t kRoleId = 4321;

struct TAssistantScene final : TSceneState {
  void ForgetObject(const TObject*) override {}
  bool IsActionBlockedHere(int32_t) override { return false; }
  void ShowTextFirework(int32_t, int32_t, const std::string&) override {}
  void PrepareFight(int32_t&, uint8_t, uint8_t, uint8_t, uint8_t, uint8_t) override {}
};

struct PlayAssistant : THeadlessTest {
  TTempFolder Folder;
  std::string SavedData = wb_DataFolder;
  TLentItemRecords Items{29'500};
  Twb_Commute Commute;
  TOwnSender Sender;
  sender_test::TFakeKeys Keys;
  Twb_Role Role;
  TAssistantScene Scene;
  std::unique_ptr<TDZ_Fight> Fight;
  std::unique_ptr<TForm3> Form;
  std::vector<std::string> Notices;

  void SetUp() override {
    THeadlessTest::SetUp();
    wb_DataFolder = std::filesystem::path(Folder.Real()).string() + "/";
    wb_NowTime = 100'000;
    wb_Commute = &Commute;
    wb_MsgSender = Sender.get();
    Sender.SetCheckKeys(&Keys);
    wb_Role1 = &Role;
    wb_SceneState = &Scene;
    Scene.FMapNo = 1000;
    Role.FId = kRoleId;
    Role.FAssistantValue = 1;
    Role.FVitality = 500, Role.FVitalityMax = 1000;
    Role.FEssence = Role.FEssenceMax = Role.FSpirit = Role.FSpiritMax = 100;
    Items.Define(kLifePill, 20);
    Items.Define(kTimedScroll, 20);
    SetNoticeSink({[this](const std::string& text, int) { Notices.push_back(text); }, {}});
  }
  void TearDown() override {
    Form.reset();
    SetNoticeSink({});
    wb_DZ_Fight = nullptr;
    wb_SceneState = nullptr;
    wb_Role1 = nullptr;
    wb_MsgSender = nullptr;
    wb_Commute = nullptr;
    FreeComPos();
    wb_DataFolder = SavedData;
    THeadlessTest::TearDown();
  }
  TForm3& Make() {
    Form = std::make_unique<TForm3>();
    return *Form;
  }
  std::string SettingsFile() const { return (std::filesystem::path(Folder.Real()) / "mainpic" / ("PlugIn_" + std::to_string(kRoleId) + ".ini")).string(); }
  void Give(uint16_t item, int pieces) {
    for (int i = 0; i < pieces; ++i) Role.AddBagItem(item, 0, 0, 1);
  }
  void EnterBattle() {
    Fight = std::make_unique<TDZ_Fight>();
    Fight->FUnitCount = 2;
    wb_DZ_Fight = Fight.get();
  }
  // Frames of Ms each, the assistant's tick in every one.
  void Frames(int n, uint32_t ms) {
    for (int i = 0; i < n; ++i) {
      wb_NowTime += ms;
      Form->Tick();
    }
  }
  std::vector<std::string> Sent() {
    std::vector<std::string> out;
    for (const std::string& m : sender_test::TakeQueued(Commute)) out.push_back(sender_test::ToHex(m));
    return out;
  }
  // The item-use requests queued since the last look.
  int UsesSent() {
    int n = 0;
    for (const std::string& m : Sent()) n += m.rfind("0B", 0) == 0 ? 1 : 0;
    return n;
  }
};

// ---- The window and its settings ----

TEST_F(PlayAssistant, IsAToolkitWindowBesideTheMapWithThreeShownTabs) {
  TForm3& f = Make();
  EXPECT_EQ(f.Left, 228);
  EXPECT_EQ(f.Top, 0);
  EXPECT_EQ(f.Width, 572);
  EXPECT_EQ(f.Height, 482);
  EXPECT_FALSE(f.Visible);
  EXPECT_EQ(f.PageControl1->ActivePage(), f.TabSheet1);
  const bool shown[] = {true, true, true, false, false, false};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(f.PageControl1->TabShown(i), shown[i]) << i;
}

TEST_F(PlayAssistant, WithoutPermissionOnlyTheNoticeComesAndNothingIsRead) {
  Role.FAssistantValue = 0;
  TForm3& f = Make();
  f.ToggleVisible(false);
  EXPECT_TRUE(Notices.empty());
  f.ToggleVisible(true);
  EXPECT_EQ(Notices, std::vector<std::string>{"内挂功能暂时未开放"});
  EXPECT_FALSE(f.Visible);
  EXPECT_FALSE(f.SettingsRead());
  // The tick does nothing either.
  f.CheckBox8->SetChecked(true);
  Give(kTimedScroll, 3);
  f.Edit10->SetText("0");
  Frames(3, 20);
  EXPECT_EQ(UsesSent(), 0);
}

TEST_F(PlayAssistant, TheLoaderReadsTheSettingsHiddenAndF12TogglesTheWindow) {
  std::filesystem::create_directories(std::filesystem::path(Folder.Real()) / "mainpic");
  {
    std::ofstream ini(SettingsFile());
    ini << "[AutoUse]\nCheck_Rest=2\nValue_Rest_Low=40\nCheck_Life=1\nItem_Life=0\nValue_Life_Low=700\n"
           "Check_UseItm2=1\nItem_UseItm2=9\n";
  }
  TForm3& f = Make();
  f.ToggleVisible(false);
  EXPECT_TRUE(f.SettingsRead());
  EXPECT_FALSE(f.Visible);
  EXPECT_EQ(f.Edit1->Text, "300");   // absent: the default
  EXPECT_EQ(f.Edit10->Text, "60");
  EXPECT_EQ(f.Edit2->Text, "40");
  EXPECT_EQ(f.Edit4->Text, "700");
  EXPECT_EQ(f.Edit5->Text, "0");     // an empty edit reads back as 0
  EXPECT_FALSE(f.CheckBox1->Checked);  // stored as 2
  // Ticked in the file, but the pill is not in the bag: cleared at once.
  EXPECT_FALSE(f.CheckBox2->Checked);
  EXPECT_EQ(f.lbl1->Caption, "数量:0");
  EXPECT_EQ(f.lbl1->FontColor, TForm3::kNoCountColor);
  // A list position outside the list leaves nothing chosen and the switch cleared.
  EXPECT_EQ(f.ComboBox7->ItemIndex(), -1);
  EXPECT_FALSE(f.CheckBox9->Checked);
  f.ToggleVisible(true);
  EXPECT_TRUE(f.Visible);
  f.ToggleVisible(true);
  EXPECT_FALSE(f.Visible);
}

TEST_F(PlayAssistant, ClosingWritesAllKeysInOrderAndCreatesTheFolder) {
  Give(kLifePill, 2);
  TForm3& f = Make();
  f.ToggleVisible(true);
  // Hiding with F12 writes nothing.
  f.ToggleVisible(true);
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
  f.CheckBox2->SetChecked(true);
  f.Edit4->SetText("650");
  f.ComboBox6->SetItemIndex(1);
  f.Edit1->SetText("12x");  // not a number: 0
  f.FormClose();
  ASSERT_TRUE(std::filesystem::exists(SettingsFile()));
  std::ifstream in(SettingsFile());
  std::vector<std::string> keys;
  for (std::string line; std::getline(in, line);)
    if (line.find('=') != std::string::npos) keys.push_back(line.substr(0, line.find('\r')));
  const std::vector<std::string> expected{
      "RunTime_Medicine=0", "Check_Rest=0",       "Value_Rest_Low=0",    "Value_Rest_High=0",  "Check_Life=1",
      "Item_Life=0",        "Value_Life_Low=650", "Check_InPower=0",     "Item_InPower=0",     "Value_InPower_Low=0",
      "Check_Kill=0",       "Item_Kill=0",        "Value_Kill_Low=0",    "Check_Spirit=0",     "Item_Spirit=0",
      "Value_Spirit_Low=0", "Check_God=0",        "Item_God=0",          "Value_God_Low=0",    "Check_Escape=0",
      "Value_Escape_Low=0", "Check_UseItm1=0",    "Time_UseItm1=60",     "Item_UseItm1=1",     "Check_UseItm2=0",
      "Time_UseItm2=60",    "Item_UseItm2=0"};
  EXPECT_EQ(keys, expected);
  // A second run reads back what was written.
  Form.reset();
  TForm3& again = Make();
  again.ToggleVisible(false);
  EXPECT_TRUE(again.CheckBox2->Checked);
  EXPECT_EQ(again.Edit4->Text, "650");
  EXPECT_EQ(again.ComboBox6->ItemIndex(), 1);
  EXPECT_EQ(again.lbl1->Caption, "数量:2");
}

TEST_F(PlayAssistant, SettingsAreSavedAtExitOnceRead) {
  TForm3& f = Make();
  f.SaveAtExit();
  EXPECT_FALSE(std::filesystem::exists(SettingsFile()));
  f.ToggleVisible(false);
  f.Edit2->SetText("77");
  f.SaveAtExit();
  EXPECT_EQ(TIniFile(SettingsFile()).ReadInteger("AutoUse", "Value_Rest_Low", 0), 77);
}

// ---- Automatic rest and item use ----

TEST_F(PlayAssistant, InBattleALifeItemGoesEveryDetectionUntilTheBagIsEmpty) {
  Give(kLifePill, 3);
  TForm3& f = Make();
  f.ToggleVisible(false);
  EnterBattle();
  f.CheckBox2->SetChecked(true);
  f.Edit4->SetText("600");  // life 500 is below
  Frames(14, 20);           // 280 ms: the 300 ms of the detection have not passed
  EXPECT_EQ(UsesSent(), 0);
  Frames(1, 20);
  EXPECT_EQ(UsesSent(), 1);
  EXPECT_EQ(f.lbl1->Caption, "数量:2");  // the bag changes when the server answers
  Role.Bag(3).Entries[0].Item = 0;        // the server took one
  Frames(15, 20);
  EXPECT_EQ(UsesSent(), 1);
  Role.Bag(3).Entries[1].Item = 0;
  Frames(15, 20);
  EXPECT_EQ(UsesSent(), 1);
  EXPECT_FALSE(f.CheckBox2->Checked);
  EXPECT_EQ(f.lbl1->Caption, "数量:0");
  EXPECT_EQ(f.lbl1->FontColor, TForm3::kNoCountColor);
  // Out of battle nothing of it runs.
  Role.Bag(3).Entries[2].Item = 0;
  Give(kLifePill, 1);
  f.CheckBox2->SetChecked(true);
  wb_DZ_Fight = nullptr;
  Frames(30, 20);
  EXPECT_EQ(UsesSent(), 0);
}

TEST_F(PlayAssistant, RestIsAskedAtMostEvery500MsAndNeverInTheArena) {
  TForm3& f = Make();
  f.ToggleVisible(false);
  EnterBattle();
  f.Edit1->SetText("0");  // every frame
  f.CheckBox1->SetChecked(true);
  f.Edit2->SetText("600");
  f.Edit3->SetText("900");
  int rests = 0;
  for (int i = 0; i < 50; ++i) {  // 1000 ms in frames of 20
    Fight->FCmdState.HoverCommand = 0;
    Frames(1, 20);
    rests += Fight->FCmdState.HoverCommand == 9 ? 1 : 0;
  }
  EXPECT_EQ(rests, 2);
  // The upper value above the maximum life is emptied, and the rest test skipped.
  f.Edit3->SetText("5000");
  Fight->FCmdState.HoverCommand = 0;
  Frames(30, 20);
  EXPECT_EQ(f.Edit3->Text, "");
  EXPECT_EQ(Fight->FCmdState.HoverCommand, 0);
  // The death-match arena: no rest, although the switch stays.
  f.Edit3->SetText("900");
  Fight->FBattleKind = 12, Fight->FStage = 3, Fight->FMapId = 100;
  Scene.FMapNo = TForm3::kArenaMap;
  EXPECT_FALSE(f.RestAllowed());
  Frames(60, 20);
  EXPECT_EQ(Fight->FCmdState.HoverCommand, 0);
  EXPECT_TRUE(f.CheckBox1->Checked);
  // Too little 精 to rest: the switch goes.
  Scene.FMapNo = 1000;
  Role.FEssence = 19;
  Frames(1, 20);
  EXPECT_FALSE(f.CheckBox1->Checked);
  EXPECT_EQ(Fight->FCmdState.HoverCommand, 0);
}

TEST_F(PlayAssistant, TimedUsesRunInAndOutOfBattle) {
  Give(kTimedScroll, 2);
  TForm3& f = Make();
  f.ToggleVisible(false);
  f.CheckBox8->SetChecked(true);
  f.Edit10->SetText("60");
  Frames(1, 59'000);
  EXPECT_EQ(UsesSent(), 0);
  Frames(1, 1'000);
  EXPECT_EQ(UsesSent(), 1);
  EXPECT_EQ(f.lbl6->Caption, "数量:1");
  // An interval past a signed 32-bit count of milliseconds leaves it idle.
  f.Edit10->SetText("2147484");
  Frames(1, 4'000'000);
  EXPECT_EQ(UsesSent(), 0);
  // The button uses one now and leaves the switch alone; with none held it does nothing.
  f.Button1Click();
  EXPECT_EQ(UsesSent(), 1);
  Role.Bag(3).Entries[0].Item = Role.Bag(3).Entries[1].Item = 0;
  f.ShowCount(f.lbl6, 5);
  f.Button1Click();
  EXPECT_EQ(UsesSent(), 0);
  EXPECT_EQ(f.lbl6->Caption, "数量:5");
}

// ---- Move-map list ----

std::string MoveRecord(bool group, const std::string& name, uint32_t map, uint32_t x, uint32_t y) {
  std::string r(414, '\0');
  r[0] = group ? 1 : 0;
  r[5] = static_cast<char>(name.size());
  r.replace(6, name.size(), name);
  const auto put = [&r](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i) r[at + static_cast<size_t>(i)] = static_cast<char>((v >> (8 * i)) & 0xFF);
  };
  put(261, map), put(265, x), put(269, y);
  return r;
}

TEST_F(PlayAssistant, TheTreeFollowsTheHeadingsAndADoubleClickSendsTheMoveOnce) {
  std::filesystem::create_directories(std::filesystem::path(Folder.Real()) / "dat");
  {
    std::string file{'\x06', 0, 0, 0};
    file += MoveRecord(false, "lone", 1, 2, 3);
    file += MoveRecord(true, "north", 0, 0, 0);
    file += MoveRecord(false, "inn", 1000, 20, 15);
    file += MoveRecord(false, "far", 70000, 1, 1);
    file += MoveRecord(true, "south", 0, 0, 0);
    file += MoveRecord(false, "port", 1001, 7, 8);
    std::ofstream(std::filesystem::path(Folder.Real()) / "dat" / "PlugIn_MoveMap.dat", std::ios::binary) << file;
  }
  TForm3& f = Make();
  Twb_TreeList& tree = *f.TreeView1;
  ASSERT_EQ(tree.Count(), 6);
  const int32_t parents[] = {-1, -1, 1, 1, -1, 4};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(tree.ParentOf(i), parents[i]) << i;
  EXPECT_EQ(tree.ShownOrder(), (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  f.ToggleVisible(false);
  // A heading sends nothing.
  tree.Select(1);
  f.TreeView1DblClick();
  EXPECT_TRUE(Sent().empty());
  tree.Select(2);
  f.TreeView1DblClick();
  EXPECT_EQ(Sent(), std::vector<std::string>{sender_test::ToHex(sender_test::Hex(
                        "C1 03 02 A1 C4 27 5E 02 00 00 00 E8 03 14 00 00 00 0F 00 00 00"))});
  EXPECT_FALSE(tree.Enabled);
  Frames(50, 20);  // one second later: still locked, and a second request is ignored
  f.TreeView1DblClick();
  EXPECT_TRUE(Sent().empty());
  Frames(99, 20);
  EXPECT_FALSE(tree.Enabled);
  Frames(1, 20);
  EXPECT_TRUE(tree.Enabled);
  // A map number past 16 bits is not sent.
  tree.Select(3);
  f.TreeView1DblClick();
  EXPECT_TRUE(Sent().empty());
}

// ---- Headquarters craft ----

struct PlayAssistantCraft : PlayAssistant {
  // The world the fixture lends its tables to.
  TModuleSession FWorldSession;
  Twb_OrgManager Orgs;
  void SetUp() override {
    PlayAssistant::SetUp();
    SessionValue(&TWorldState::wb_OrgManager) = &Orgs;
  }
  void TearDown() override {
    SessionValue(&TWorldState::wb_OrgManager) = nullptr;
    PlayAssistant::TearDown();
  }
  // Recipe 2 makes 49009 and asks for position Rank.
  void Recipes(uint16_t rank) {
    fixtures::TRecipeSpec other, hall;
    other.Result = 1;
    hall.Result = 49009;
    hall.OrgRank = rank;
    Folder.Put("dat/cmpnent.dat", fixtures::BuildRecipeFile({other, hall}));
    FreeComPos();
  }
  std::vector<std::string> Crafts() {
    std::vector<std::string> out;
    for (const std::string& m : Sent())
      if (m.rfind("C1 03 03", 0) == 0) out.push_back(m.substr(0, std::string("C1 03 03 15 9D 7A 4C 02 00").size()));
    return out;
  }
};

TEST_F(PlayAssistantCraft, TheTickCraftsBySpeedListAndPosition) {
  Recipes(5);
  TForm3& f = Make();
  f.ToggleVisible(false);
  f.chk1->SetChecked(true);
  f.cbb1->SetItemIndex(11);  // 49009
  const std::string request = "C1 03 03 15 9D 7A 4C 02 00";
  // A typed speed below 1000 never crafts, though the interval runs at 1000 ms.
  f.edt1->SetText("500");
  Frames(3, 1'000);
  EXPECT_TRUE(Crafts().empty());
  f.edt1->SetText("2000");
  Frames(1, 1'000);
  EXPECT_TRUE(Crafts().empty());
  Frames(1, 1'000);
  EXPECT_EQ(Crafts(), std::vector<std::string>{request});
  // One of the first eleven entries: never.
  f.cbb1->SetItemIndex(3);
  Frames(2, 1'000);
  EXPECT_TRUE(Crafts().empty());
  // Not a member and position 3 asked for: the notice, each interval.
  f.cbb1->SetItemIndex(11);
  Recipes(3);
  Frames(2, 1'000);
  EXPECT_TRUE(Crafts().empty());
  EXPECT_EQ(Notices, std::vector<std::string>{"组织位阶不够"});
  EXPECT_TRUE(f.chk1->Checked);
}

TEST_F(PlayAssistantCraft, AnswersCountAndStopAndTheListResetsTheCounts) {
  Recipes(0);
  TForm3& f = Make();
  f.ToggleVisible(false);
  // Before any automatic craft the answers leave the page alone.
  f.OnCraftAnswer(104);
  EXPECT_EQ(f.lbl10->Caption, "成功：0");
  f.chk1->SetChecked(true);
  f.cbb1->SetItemIndex(11);
  f.edt1->SetText("1000");
  Frames(1, 1'000);
  EXPECT_EQ(Crafts().size(), 1u);
  f.OnCraftAnswer(104);
  f.OnCraftAnswer(104);
  f.OnCraftFailed();
  EXPECT_EQ(f.lbl10->Caption, "成功：2");
  EXPECT_EQ(f.lbl11->Caption, "失败：1");
  f.OnCraftAnswer(41);
  EXPECT_FALSE(f.chk1->Checked);
  // Unticked, the craft's answers no longer count.
  f.OnCraftAnswer(104);
  EXPECT_EQ(f.lbl10->Caption, "成功：2");
  f.cbb1Change();
  EXPECT_EQ(f.lbl10->Caption, "成功：0");
  EXPECT_EQ(f.lbl11->Caption, "失败：0");
}

TEST_F(PlayAssistantCraft, DonationsUseMaterialsAndSendMoney) {
  Items.Define(37155, 20);  // wood
  Give(37155, 4);
  TForm3& f = Make();
  f.ToggleVisible(false);
  EXPECT_EQ(f.lbl12->Caption, "数量:4");
  f.Edit16->SetText("10");
  f.btn1Click();
  EXPECT_EQ(UsesSent(), 4);
  EXPECT_EQ(f.lbl12->Caption, "数量:0");
  f.edt2->SetText("300");
  f.btn2Click();
  f.btn3Click();
  EXPECT_EQ(Sent(), (std::vector<std::string>{sender_test::ToHex(sender_test::Hex("49 02 2C 01 00 00")),
                                              sender_test::ToHex(sender_test::Hex("49 01 2C 01 00 00"))}));
}

// ---- Battle hotkeys ----

TEST_F(PlayAssistant, HotkeysAreRecordedAsTheirNames) {
  TForm3& f = Make();
  const struct {
    std::vector<std::pair<uint16_t, TShiftState>> Keys;
    const char* Text;
  } cases[] = {
      {{{17, ssCtrl}, {'D', ssCtrl}}, "Ctrl + D"},
      {{{18, ssAlt}, {VK_F12, ssAlt}}, "Alt + F12"},
      {{{18, ssAlt}, {VK_F4, ssAlt}}, ""},
      {{{18, ssAlt}, {16, ssAlt | ssShift}}, "Alt + Shift"},
      {{{16, ssShift}}, ""},
      {{{17, ssCtrl}, {'7', ssCtrl}}, "Ctrl + 7"},
  };
  for (const auto& c : cases) {
    f.HotkeyField(21)->SetText("Alt + Q");
    if (std::string(c.Text).empty() && c.Keys.size() == 2) f.HotkeyField(21)->SetText("");
    for (auto [key, shift] : c.Keys) f.RecordHotkey(21, key, shift);
    f.HotkeyKeyUp();
    EXPECT_EQ(f.HotkeyField(21)->Text, c.Text) << c.Text;
  }
  // Giving a field the text of another empties the other.
  f.HotkeyField(21)->SetText("");
  f.HotkeyField(25)->SetText("Ctrl + 7");
  f.HotkeyField(18)->SetText("Ctrl + 7");
  f.ClearDuplicateHotkey("Ctrl + 7", 18);
  EXPECT_EQ(f.HotkeyField(25)->Text, "");
  EXPECT_EQ(f.HotkeyField(18)->Text, "Ctrl + 7");
}

TEST_F(PlayAssistant, HotkeysRunTheirBattleCommands) {
  TForm3& f = Make();
  f.HotkeyField(21)->SetText("Ctrl + D");   // defend, 7
  f.HotkeyField(28)->SetText("Alt + F1");   // art slot 1
  f.HotkeyField(20)->SetText("Alt + E");    // escape, 10
  EXPECT_FALSE(f.HandleHotkey('D', ssCtrl));  // no battle yet
  EnterBattle();
  const struct {
    uint16_t Key;
    TShiftState Shift;
    bool Handled;
    uint8_t Command;
  } cases[] = {{'D', ssCtrl, true, 7},    {'D', ssAlt, false, 0},  {'D', 0, false, 0},
               {'E', ssAlt, true, 10},    {'1', ssAlt, false, 0},  {'F', ssCtrl, false, 0}};
  for (const auto& c : cases) {
    Fight->FCmdState.HoverCommand = 0;
    EXPECT_EQ(f.HandleHotkey(c.Key, c.Shift), c.Handled) << c.Key;
    EXPECT_EQ(Fight->FCmdState.HoverCommand, c.Command) << c.Key;
  }
  // The arena: a filled escape field stops the search before the defence.
  Scene.FMapNo = TForm3::kArenaMap;
  Fight->FCmdState.HoverCommand = 0;
  EXPECT_FALSE(f.HandleHotkey('D', ssCtrl));
  EXPECT_EQ(Fight->FCmdState.HoverCommand, 0);
}

// ---- The switch page ----

TEST_F(PlayAssistant, ClearingTheSwitchesSendsFastWalkOff) {
  TForm3& f = Make();
  f.CheckBox14->SetChecked(true);
  Sent();
  f.GeneralSwitches[0]->SetChecked(true);
  f.Button6Click();
  for (Twb_CheckBox* box : f.GeneralSwitches) EXPECT_FALSE(box->Checked);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].substr(0, 5), "62 0D");
}

// The two groups the hidden pages hold without any behaviour: the quick-move speeds with
// their hint, and the skill-book study, disabled like the rest of the study controls.
TEST_F(PlayAssistant, TheQuickMoveAndSkillBookGroupsStandDisabledWhereTheyHaveNoUse) {
  TForm3& f = Make();
  for (size_t i = 0; i < f.QuickRadios.size(); ++i) {
    ASSERT_NE(f.QuickRadios[i], nullptr);
    EXPECT_EQ(f.QuickRadios[i]->Caption, std::to_string(i + 1));
    EXPECT_EQ(f.QuickRadios[i]->Parent, f.ComboBox9->Parent) << "one group";
  }
  EXPECT_EQ(f.Label33->Caption, LocalText("快速调整项内，数值越低，速度越\r快，请自行配合电脑速度微调"));
  EXPECT_EQ(f.CheckBox54->Caption, LocalText("开始研读进阶技能书"));
  for (Twb_GrBasic* w : std::initializer_list<Twb_GrBasic*>{f.Label51, f.ComboBox14, f.ComboBox15, f.CheckBox54})
    EXPECT_FALSE(w->Enabled);
  EXPECT_TRUE(f.CheckBox51->Enabled) << "self-study stays usable";
}

}  // namespace
