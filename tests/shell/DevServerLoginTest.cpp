// The login against the local game server in this process: the stage controller
// connects, the connected callback sends the login, and the server's answer leads,
// by the account of the scenario, to the world request (with the data-file sums and
// the session check keyed by the answer's seed), to the character creation (with its
// attribute rolls and name checks) or to the password setup first.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "devserver/DevServer.h"
#include "fixtures/EventObjectWriter.h"
#include "fixtures/MrgWriter.h"
#include "net/requests/AccountRequests.h"
#include "world/BodyManager.h"
#include "world/GdItemManager.h"
#include "world/HunterManager.h"
#include "hud/NoteForm.h"
#include "ui/OKCancelForm.h"
#include "world/Group.h"
#include "engine/Folders.h"
#include "net/KeySchedule.h"
#include "platform/Application.h"
#include "platform/Clock.h"
#include "platform/HostNull.h"
#include "shell/MainForm.h"
#include "shell/Ping.h"
#include "shell/login/DarkCodeForm.h"
#include "shell/login/LoginForm.h"
#include "shell/login/NewRoleForm.h"
#include "shell/stage/DataFileSums.h"
#include "ui/MessageForm.h"
#include "scene/SceneCtrl.h"
#include "world/Car.h"
#include "world/Horse.h"
#include "world/Man.h"
#include "world/cs_Pet.h"
#include "world/ManManager.h"
#include "world/FactionManager.h"
#include "world/OrgManager.h"
#include "world/PartyManager.h"
#include "world/Ozm_ChildManager.h"
#include "world/Role.h"
#include "engine/tables/ItemTable.h"
#include "engine/tables/ShortString.h"
#include "engine/tables/SchoolTables.h"
#include "support/TempFolder.h"
#include "StageFixture.h"
#include "support/LentItemRecords.h"
#include "items/EquipImage.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "items/PocketImage.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "world/WorldState.h"

namespace {

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

struct DevServerLogin : StageFixture {
  TManualClock clock;
  THostNull host;
  TTempFolder tmp;
  std::string savedFolder = wb_DataFolder;
  std::unique_ptr<TApplication> app;
  std::unique_ptr<TDevServer> server;
  std::vector<std::string> log;
  Twb_KeySchedule savedKeys;
  std::unique_ptr<TForm1> form;

  void SetUp() override {
    SetClock(&clock);
    SetHost(&host);
    savedKeys = wb_KeySchedule;
    wb_KeySchedule = Twb_KeySchedule();
    // The data folder: file i of the checksum list holds i + 1 bytes 07.
    for (size_t i = 0; i < DataSumFiles.size(); ++i) {
      std::string name = DataSumFiles[i];
      for (char& c : name)
        if (c == '\\') c = '/';
      tmp.Put(name, std::string(i + 1, '\x07'));
    }
    wb_DataFolder = tmp.Client();
    app = std::make_unique<TApplication>();
    std::vector<std::string> errors;
    TScenario scenario = ReadScenario(Utf8(u8"[server]\nseed = 11 22 33 44\nkind = 3\nchecksum_request = 0\n"
                                           u8"taken_names = 掌门\n"
                                           u8"[creation]\nbase = 5 5 5 5 5 5 5\nroll = 6 4 5 7 3 5 5\n"
                                           u8"[account demo]\npassword = demo1\ncharacter = 李逍遥\nid = 10001\n"
                                           u8"[account fresh]\npassword = fresh1\nid = 10002\n"
                                           u8"[map]\nnumber = 1000\nx = 1200\ny = 900\n"),
                                      errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    server = std::make_unique<TDevServer>(scenario, 0, [this](const std::string& line) { log.push_back(line); },
                                          FrameClock());
    form = std::make_unique<TForm1>();
    CreatePing();
    StageFixture::SetUp();
    GoTo(1);
    Ctrl().FServerAddress = "127.0.0.1";
    Ctrl().FServerPort = static_cast<uint32_t>(server->Port());
  }
  void TearDown() override {
    StageFixture::TearDown();
    FreePing();
    form.reset();
    server.reset();
    app.reset();
    wb_DataFolder = savedFolder;
    wb_KeySchedule = savedKeys;
    SetHost(nullptr);
    SetClock(nullptr);
  }
  // The frame clock's time, which Until steps: the server's timed work follows the
  // frames.
  static TDevServer::TClockMs FrameClock() {
    return [] { return static_cast<uint64_t>(wb_NowTime); };
  }
  // Server steps, socket events and frames until done holds.
  bool Until(const std::function<bool()>& done) {
    for (int i = 0; i < 500 && !done(); ++i) {
      server->Step(5);
      app->ProcessMessages();
      TickAt(wb_NowTime + 200);
    }
    return done();
  }
  // Serves the scenario, whose walkers keep the frame clock's time, and logs the demo
  // account in.
  void ServeAndLogIn(const char8_t* text) { LoginToWorldOf(Utf8(text)); }
  // A server of this scenario whose walkers keep the frame clock's time, logged in to
  // as demo / demo1.
  void LoginToWorldOf(const std::string& scenarioText) {
    std::vector<std::string> errors;
    const TScenario scenario = ReadScenario(scenarioText, errors);
    ASSERT_TRUE(errors.empty()) << errors[0];
    server = std::make_unique<TDevServer>(scenario, 0, [this](const std::string& line) { log.push_back(line); },
                                          FrameClock());
    Ctrl().FServerPort = static_cast<uint32_t>(server->Port());
    Ctrl().ConnectAndLogin("Demo", "demo1");
  }
  bool Logged(const std::string& part) const {
    for (const std::string& l : log)
      if (l.find(part) != std::string::npos) return true;
    return false;
  }
};

std::vector<std::string> Names(const std::vector<TSeenRequest>& seen) {
  std::vector<std::string> out;
  for (const TSeenRequest& r : seen) out.push_back(r.Name);
  return out;
}

TEST_F(DevServerLogin, AnAccountWithACharacterAsksForTheWorld) {
  Ctrl().ConnectAndLogin("Demo", "demo1");
  ASSERT_TRUE(Until([&] { return Logged("data-file sums of kind 0") && Ctrl().FStage == 3; }));
  EXPECT_FALSE(Ctrl().FConnecting);
  EXPECT_TRUE(Ctrl().FLoggedIn);
  EXPECT_EQ(Ctrl().FRoleId, 10001u);
  EXPECT_EQ(Ctrl().FRoleName1, "李逍遥");
  EXPECT_TRUE(Ctrl().FSkipNewRole);
  // The server kind stands right after the id in this answer.
  EXPECT_TRUE(form->FServerKindFlags[2]);
  // The sums of kinds 2 and 1, the session check and the world request, then the
  // answer to the server's own request for kind 0 (one file of the list per sum).
  EXPECT_EQ(Names(server->Seen()), (std::vector<std::string>{"SendLogin", "SendDataFileSums", "SendDataFileSums",
                                                              "SendSessionCheck", "SendEnterWorld",
                                                              "SendDataFileSums"}));
  // Keyed by the answer's seed: the server reads the requests at the session's place
  // in its tables and finds the session check's byte.
  EXPECT_TRUE(Logged("check byte agrees"));
  EXPECT_FALSE(Logged("not at the session's row"));
  EXPECT_TRUE(Logged("enters the world at map"));
  // Kind 0 adds the low nibbles: 7 x (i + 1) for file i.
  EXPECT_TRUE(Logged("data-file sums of kind 0: 7 14 21 28 35 42 49 56 63 70 77 84 91 98 105 112 119"));
  EXPECT_FALSE(Logged("closing"));
}

TEST_F(DevServerLogin, TheWorldPutsTheOwnFigureOnItsMapAndEndsTheWait) {
  Ctrl().ConnectAndLogin("Demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_SceneCtrl && !wb_SceneCtrl->FAwaitingPlacement; }));
  ASSERT_NE(wb_ManManager, nullptr);
  Twb_Man* own = wb_ManManager->FOwnMan;
  ASSERT_NE(own, nullptr);
  EXPECT_EQ(own->GetMapNo(), 1000);
  EXPECT_EQ(own->GetX(), 1200);
  EXPECT_EQ(own->GetY(), 900);
  EXPECT_EQ(own->GetName(), "李逍遥");
  EXPECT_EQ(wb_SceneCtrl->FMapNo, 1000);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 0);
  ASSERT_NE(wb_Role1, nullptr);
  EXPECT_EQ(wb_Role1->FMoney, 1000u);
  // The server's clock of 34561 quarters: year 1, quarter 1.
  EXPECT_EQ(wb_SceneCtrl->FYear, 1);
  EXPECT_EQ(wb_SceneCtrl->FQuarter, 1);
  EXPECT_TRUE(Logged("stands on map 1000 at 1200,900"));
}

TEST_F(DevServerLogin, AnAccountWithoutACharacterCreatesOneWithItsRollsAndNameChecks) {
  Ctrl().ConnectAndLogin("Fresh", "fresh1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 2; }));
  ASSERT_NE(wb_StageCtrl->wb_NewRoleForm, nullptr);
  EXPECT_EQ(Ctrl().FRoleId, 10002u);
  EXPECT_EQ(Ctrl().FRolledAttributes, (std::array<uint8_t, 7>{5, 5, 5, 5, 5, 5, 5}));
  // Offset 12 from the seven bytes: kind 3, 32 free points.
  EXPECT_TRUE(form->FServerKindFlags[2]);

  SendModeSwitch(*wb_MsgSender, 3);
  ASSERT_TRUE(Until([&] { return Ctrl().FRolledAttributes[0] == 6; }));
  EXPECT_EQ(Ctrl().FRolledAttributes, (std::array<uint8_t, 7>{6, 4, 5, 7, 3, 5, 5}));
  EXPECT_EQ(wb_StageCtrl->wb_NewRoleForm->FAttr[3], 7);
  EXPECT_EQ(wb_StageCtrl->wb_NewRoleForm->FFreePoints, 32);

  wb_StageCtrl->wb_NewRoleForm->FBusy = 1;
  Ctrl().RequestRoleName("掌门");
  ASSERT_TRUE(Until([&] { return wb_StageCtrl->wb_NewRoleForm->FBusy == 0; }));
  wb_MenuHandler->ProcessQueues();
  EXPECT_TRUE(wb_MessageForm->Visible);
  EXPECT_EQ(wb_MessageForm->Caption, "此名字已有人使用");
  EXPECT_FALSE(Logged("closing"));
}

TEST_F(DevServerLogin, ANewAccountSetsItsPasswordsThenCreatesACharacter) {
  Ctrl().ConnectAndLogin("Newbie", "newbie1");
  ASSERT_TRUE(Until([&] { return Ctrl().FSetPasswordThenCreate; }));
  EXPECT_EQ(Ctrl().FStage, 1);
  EXPECT_FALSE(wb_LoginForm->Visible);
  EXPECT_TRUE(wb_StageCtrl->wb_DarkCodeForm->Contains(wb_MenuHandler->Focus));

  // What the password window's OK leaves with the controller and sends.
  Ctrl().FNewPassword = "NEWPASS1";
  Ctrl().FSecondPassword = "SECOND1";
  SendSecondPassword(*wb_MsgSender, Ctrl().FNewPassword, Ctrl().FSecondPassword);
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 2; }));
  EXPECT_TRUE(Logged("passwords of \"newbie\" set"));
  EXPECT_EQ(Names(server->Seen()).back(), "SendSetPassword");
}

}  // namespace

namespace {

// The world with the scenario's walkers: they stand on the map with their party, walk
// on the server's second, talk; the probes are answered, and the walker's invitation,
// accepted, makes the player a member of his party.
TEST_F(DevServerLogin, OthersAppearWalkTalkAndInviteIntoTheirParty) {
  ASSERT_NO_FATAL_FAILURE(LoginToWorldOf(
      Utf8(u8"[server]\nseed = 11 22 33 44\nevents = on\n"
           u8"[account demo]\npassword = demo1\ncharacter = 李逍遥\nid = 10001\n"
           u8"[map]\nnumber = 1000\nx = 1200\ny = 900\n"
           u8"[walker]\nname = 店小二\nid = 20001\nx = 1200\ny = 900\nsay = 客官里边请！\nparty = 江湖客\n"
           u8"invite_after = 0\n"
           u8"[walker]\nname = 铁匠\nid = 20002\nx = 1060\ny = 960\nwhisper = 要打把好刀吗？\njoins = 20001\n"
           u8"[chat]\nbroadcast = 灯会\nnotice = 目前伺服器的时间为2008/01/01 12:00\nguest = 欢迎\n")));
  auto man = [](int32_t id) { return wb_ManManager ? wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(id)) : nullptr; };
  ASSERT_TRUE(Until([&] { return man(20002) && Logged("probe 4 answered") && Logged("probe 7 answered"); }));
  EXPECT_EQ(man(20001)->GetName(), "店小二");
  ASSERT_NE(man(20002)->FGroup, nullptr);
  EXPECT_EQ(man(20002)->FGroup->FName, "江湖客");
  EXPECT_EQ(Ctrl().FServerTimeText, "2008/01/01 12:00");
  std::vector<std::string> chat;
  for (const auto& l : wb_NoteForm->FChatLines) chat.push_back(l.Text);
  EXPECT_EQ(chat, (std::vector<std::string>{"<全>店小二: 客官里边请！", "<密>铁匠: 要打把好刀吗？", "<仙>: 灯会",
                                            "系统讯息: 目前伺服器的时间为2008/01/01 12:00", "<客>系统: 欢迎"}));
  // The invitation (the inviter stood on the own figure's cell: within reach, with no
  // map loaded): OK answers it, and the server makes the player a member.
  ASSERT_TRUE(Until([&] { return wb_OKCancelForm->Visible; }));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "江湖客小队队长店小二 想邀你加入队伍，接受吗？");
  wb_OKCancelForm->OnConfirm(true, 20001);
  ASSERT_TRUE(Until([&] { return !wb_NoteForm->FMessages.empty(); }));
  EXPECT_EQ(wb_NoteForm->FMessages.back().Text, "你已经加入队伍");
  EXPECT_EQ(wb_ManManager->FOwnMan->FGroup, man(20001)->FGroup);
  // A second on, the walkers walk; the first list's probe is answered.
  ASSERT_TRUE(Until([&] { return man(20001)->GetX() != 1200; }));
  ASSERT_TRUE(Until([&] { return Logged("probe 6 answered"); }));
  EXPECT_FALSE(Logged("closing"));
}

// Lines that show an item reach the history with the item's name in brackets, on the
// channel they came on; a burst of system notices follows them, a row each.
TEST_F(DevServerLogin, ChatLinesShowTheirItemAndANoticeBurstFollows) {
  TLentItemRecords lent(300);
  SetShortStr(lent.Define(10002, 12, 6).Name, "木剑");
  SetShortStr(lent.Define(10001, 20).Name, "金创药");
  SetShortStr(lent.Define(10004, 20).Name, "包子");
  ASSERT_NO_FATAL_FAILURE(LoginToWorldOf(
      Utf8(u8"[server]\nseed = 11 22 33 44\nevents = on\n"
           u8"[account demo]\npassword = demo1\ncharacter = 李逍遥\nid = 10001\n"
           u8"[map]\nnumber = 1000\nx = 1200\ny = 900\n"
           u8"[walker]\nname = 店小二\nid = 20001\nx = 1200\ny = 900\n"
           u8"[chat]\nlink = 1 10002 看：\nlink = 3 10001 送你\nlink = 7 10004 吃\nburst = 25\n")));
  ASSERT_TRUE(Until([&] { return wb_NoteForm && wb_NoteForm->FChatLines.size() >= 28; }));
  const auto& rows = wb_NoteForm->Rows();
  const struct {
    int Channel;
    uint16_t Item;
  } linked[] = {{1, 10002}, {3, 10001}, {7, 10004}};
  for (const auto& l : linked) {
    const std::string name = "【" + GetItemRecord(l.Item).NameText() + "】";
    const auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.Channel == l.Channel; });
    ASSERT_NE(row, rows.end()) << l.Channel;
    EXPECT_NE(row->Text.find(name), std::string::npos) << l.Channel;
    EXPECT_EQ(row->Links[0].Text, name);
    EXPECT_EQ(row->Links[0].Link.Item, l.Item);
    EXPECT_EQ(row->Speaker, 20001);
  }
  std::vector<std::string> notices;
  for (const auto& r : rows)
    if (r.Channel == 12 && r.Text.find("公告") != std::string::npos) notices.push_back(r.Text);
  ASSERT_EQ(notices.size(), 25u);
  EXPECT_EQ(notices.front(), "系统讯息: 公告 第1则");
  EXPECT_EQ(notices.back(), "系统讯息: 公告 第25则");
}

TEST_F(DevServerLogin, TheSectOrganisationAndPartyListsNameTheWalkersOnTheirPlates) {
  ASSERT_NO_FATAL_FAILURE(
      ServeAndLogIn(u8"[server]\nseed = 11 22 33 44\n"
                    u8"[account demo]\npassword = demo1\ncharacter = 李逍遥\nid = 10001\n"
                    u8"[map]\nnumber = 1000\nx = 1200\ny = 900\n"
                    u8"[walker]\nname = 店小二\nid = 20001\nx = 1150\ny = 900\nparty = 江湖客\nsect = 120\norg = 40\n"
                    u8"[walker]\nname = 铁匠\nid = 20002\nx = 1060\ny = 960\njoins = 20001\nsect = 12\norg = 40\n"
                    u8"[sect]\nid = 120\nleader = 20001\nname = 青云门\n"
                    u8"[organisation]\nid = 40\nname = 天地会\nseats = 20001 0 20002\n"));
  auto man = [](int32_t id) { return wb_ManManager ? wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(id)) : nullptr; };
  ASSERT_TRUE(Until([&] { return man(20002) && SessionSlot(&TWorldState::wb_OrgManager) && SessionSlot(&TWorldState::wb_OrgManager)->Find(40) && Logged("organisations"); }));
  ASSERT_TRUE(Until([&] { return SessionSlot(&TWorldState::wb_PartyManager) && SessionSlot(&TWorldState::wb_PartyManager)->Find(1); }));
  // The tables as the lists gave them.
  ASSERT_NE(SessionSlot(&TWorldState::wb_FactionManager)->Find(120), nullptr);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_FactionManager)->GetLeader(120), 20001);
  const Twb_Organization& org = *SessionSlot(&TWorldState::wb_OrgManager)->Find(40);
  EXPECT_EQ(org.GetPosition(20001), 1);
  EXPECT_EQ(org.GetPosition(20002), 2);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_PartyManager)->Find(1)->FLeaderId, 20001);
  ASSERT_NE(man(20002)->FGroup, nullptr);
  EXPECT_EQ(man(20002)->FGroup->FId, 20001);
  // What the map shows above them: the founded sect's name (and a blank before the
  // rank title), the built-in sect's school name, the organisation's name.
  auto plate = [&](int32_t id) {
    std::vector<std::string> texts;
    for (const auto& item : man(id)->NamePlateItems(0, 0, false)) texts.push_back(item.Text);
    return texts;
  };
  const auto first = plate(20001), second = plate(20002);
  EXPECT_NE(std::find(first.begin(), first.end(), "青云门 "), first.end());  // no rank title in it yet
  EXPECT_NE(std::find(first.begin(), first.end(), "天地会"), first.end());
  EXPECT_NE(std::find(second.begin(), second.end(), SchoolName(12)), second.end());
  EXPECT_NE(std::find(second.begin(), second.end(), "天地会"), second.end());
}

// The map's ground after the world: the server's ground items and relic lie on the
// map (the ground list's probe answered); the map's hunter notices the player, the
// server grants the chase, the hunter meets the player and, having reported giving
// up, is sent home.
TEST_F(DevServerLogin, TheGroundItemsRelicsAndAHunterOfTheMap) {
  fixtures::TEventObjectSpec hunter;
  hunter.Type = 3;
  hunter.Slot = 4, hunter.Code = 2, hunter.Name = "山贼", hunter.X = 25, hunter.Y = 19;
  tmp.Put("pic/NpcMrg2.Mrg", fixtures::BuildMrg({{"1000", fixtures::BuildEventObjectEntry("demo map", {hunter})}}));
  std::vector<std::string> errors;
  const TScenario scenario = ReadScenario(Utf8(u8"[server]\nseed = 11 22 33 44\n"
                                               u8"[account demo]\npassword = demo1\ncharacter = 李逍遥\nid = 10001\n"
                                               u8"[map]\nnumber = 1000\nx = 1200\ny = 900\n"
                                               u8"[ground]\nitem = 10001 0 10 1280 930\nitem = 10002 0 10 1320 960\n"
                                               u8"relic = 20002 40937 1 1180 980\n"),
                                          errors);
  ASSERT_TRUE(errors.empty()) << errors[0];
  server = std::make_unique<TDevServer>(scenario, 0, [this](const std::string& line) { log.push_back(line); },
                                        FrameClock());
  Ctrl().FServerPort = static_cast<uint32_t>(server->Port());
  Ctrl().ConnectAndLogin("Demo", "demo1");
  ASSERT_TRUE(Until([&] { return SessionSlot(&TWorldState::wb_BodyManager) && SessionSlot(&TWorldState::wb_BodyManager)->Count() == 1 && Logged("probe 61 answered"); }));
  ASSERT_EQ(SessionSlot(&TWorldState::wb_GdItemManager)->Count(), 2);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_GdItemManager)->GetItem(0)->FItem, 10001);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_GdItemManager)->GetItem(1)->FX, 1320);
  EXPECT_EQ(SessionSlot(&TWorldState::wb_BodyManager)->GetByIndex(0)->FName, "某人的遗物");
  ASSERT_EQ(SessionSlot(&TWorldState::wb_HunterManager)->FCount, 1);
  const Twb_Hunter& h = *SessionSlot(&TWorldState::wb_HunterManager)->GetByIndex(0);
  EXPECT_EQ(h.FName, "山贼");
  EXPECT_EQ(h.FHomeY, 19 * 48);
  ASSERT_TRUE(Until([&] { return h.FState == Twb_Hunter::kEncounter; }));
  EXPECT_TRUE(Logged("hunter 0 chases the player"));
  ASSERT_TRUE(Until([&] { return Logged("hunter 0 goes home"); }));
  ASSERT_TRUE(Until([&] { return h.FState == Twb_Hunter::kResting; }));
  EXPECT_EQ(h.FX, 1200);
  EXPECT_FALSE(Logged("closing"));
}

// The player puts on the wooden sword from the bag window's second page: the piece
// waits in the weapon slot until the server's answer, then the figure wears it.
TEST_F(DevServerLogin, AnItemPutOnFromTheBagWindowIsWornOnceTheServerAnswers) {
  // An earlier test of the process may have left the demo's item records behind; they
  // would class more bag items onto the second page.
  TBlankItemTable blank;
  TLentItemRecords lent(300);
  lent.Define(10002, 12, 6);
  lent.Define(10003, 13, 3);
  Ctrl().ConnectAndLogin("Demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_Role1 && wb_Role1->Bag(2).Count == 3; }));
  ASSERT_NE(SessionSlot(&TItemsState::wb_ItemForm), nullptr);
  SessionSlot(&TItemsState::wb_ItemForm)->Open();
  TOzm_Grid& grid = *SessionSlot(&TItemsState::wb_ItemForm)->Grid;
  grid.Tag = 1;  // the second page
  TOzm_GridImage* cell = grid.Cells[0][0];
  cell->Paint();
  cell->RightMouseDown(0, 0, 0);
  const TRoleEquipSlot& weapon = wb_Role1->FEquip[5];
  EXPECT_EQ(weapon.Item, 10002);
  EXPECT_EQ(weapon.State, 18);
  EXPECT_EQ(wb_Role1->Bag(2).Count, 2);
  EXPECT_EQ(grid.ItemLists[1][0].ItemNo, 0);  // the grid shows the bag as it is now
  ASSERT_TRUE(Until([&] { return weapon.State == 0; }));
  EXPECT_EQ(wb_ManManager->FOwnMan->FLook3.Item, 10002);
  EXPECT_TRUE(Logged("item 10002 worn in slot 6"));
  EXPECT_EQ(Names(server->Seen()).back(), "SendEquipItem");

  // The window's weapon slot shows it; its right button takes it off again.
  Twb_EquipImage* slot = SessionSlot(&TItemsState::wb_ItemForm)->EquipSlots[4];
  ASSERT_EQ(slot->Tag, 6);
  slot->Paint();
  EXPECT_EQ(slot->Picture, 10002);
  slot->RightMouseDown(0, 0, 0);
  EXPECT_EQ(weapon.Item, 0);
  EXPECT_EQ(grid.ItemLists[1][0].ItemNo, 10002);
  EXPECT_EQ(wb_Role1->Bag(2).Entries[0].State, 2);
  ASSERT_TRUE(Until([&] { return wb_Role1->Bag(2).Entries[0].State == 0; }));
  EXPECT_EQ(wb_ManManager->FOwnMan->FLook3.Item, 0);
  EXPECT_TRUE(Logged("slot 6 taken off"));
}

TEST_F(DevServerLogin, FollowersArriveAndWalkWithTheirOwners) {
  std::vector<std::string> errors;
  const TScenario scenario = ReadScenario(
      Utf8(u8"[server]\nseed = 11 22 33 44\n"
           u8"[account demo]\npassword = demo1\ncharacter = 李逍遥\nid = 10001\nhorse = 0\nhorse_name = 赤兔\n"
           u8"pet = 52001\npet_name = 小白\n"
           u8"[map]\nnumber = 1000\nx = 1200\ny = 900\n"
           u8"[walker]\nname = 店小二\nid = 20001\nx = 1100\ny = 900\nescort = 47037\nmercenary = 43001\n"
           u8"mercenary_name = 阿福\n"),
      errors);
  ASSERT_TRUE(errors.empty()) << errors[0];
  server = std::make_unique<TDevServer>(scenario, 0, [this](const std::string& line) { log.push_back(line); },
                                        FrameClock());
  Ctrl().FServerPort = static_cast<uint32_t>(server->Port());
  Ctrl().ConnectAndLogin("Demo", "demo1");
  auto man = [](int32_t id) { return wb_ManManager ? wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(id)) : nullptr; };
  ASSERT_TRUE(Until([&] { return man(20001) && man(20001)->FNamedCart && man(10001) && man(10001)->FPet; }));
  Twb_Man& walker = *man(20001);
  ASSERT_NE(walker.FCart, nullptr);
  EXPECT_EQ(walker.FCart->GetName(), "到大理的镖车");
  EXPECT_EQ(walker.FNamedCart->GetName(), "阿福");
  Twb_Man& own = *man(10001);
  ASSERT_NE(own.FHorse, nullptr);
  EXPECT_EQ(own.FHorse->GetName(), "赤兔");
  EXPECT_EQ(own.FPet->FPetName, "小白");
  // The walker walks each second; his followers go after him (with the walls of the
  // unloaded map out of the way: a walker stopped by a wall stops them too).
  struct TWallsOff {
    TWallsOff() { SessionValue(&TWorldState::wb_GMFlag) = 1; }
    ~TWallsOff() { SessionValue(&TWorldState::wb_GMFlag) = 0; }
  } wallsOff;
  const int32_t cartX = walker.FCart->FX;
  ASSERT_TRUE(Until([&] { return walker.FCart->FX != cartX; }));
  // A click on the own horse calls it; standing on the own figure it asks to be
  // mounted, and the server's answer puts the rider on it.
  own.FHorse->FX = own.GetX() - 30;
  own.FHorse->Ride();
  ASSERT_TRUE(Until([&] { return own.FRiding == 1; }));
  EXPECT_EQ(own.FHorse->FState, 3);
  EXPECT_TRUE(Logged("the horse is mounted"));
}

// The scenario's children arrive after the world: the own child by its record, the
// walkers' two in one list; the walkers' children follow their parents' walks.
TEST_F(DevServerLogin, TheChildrenArriveAndFollowTheirParents) {
  ASSERT_NO_FATAL_FAILURE(LoginToWorldOf(
      Utf8(u8"[server]\nseed = 11 22 33 44\n"
           u8"[account demo]\npassword = demo1\ncharacter = 李逍遥\nid = 10001\n"
           u8"[map]\nnumber = 1000\nx = 1200\ny = 900\n"
           u8"[walker]\nname = 店小二\nid = 20001\nx = 1110\ny = 860\n"
           u8"[walker]\nname = 铁匠\nid = 20002\nx = 1060\ny = 960\n"
           u8"[child]\nname = 小宝\nparent = player\n"
           u8"[child]\nname = 小翠\nparent = 20001\nfigure = 146\nface = 130\n"
           u8"[child]\nname = 铁蛋\nparent = 20002\n")));
  const auto child = [](int32_t parent) {
    return SessionSlot(&TWorldState::wb_ChildManager) ? SessionSlot(&TWorldState::wb_ChildManager)->FindById(parent + 30'000'000) : nullptr;
  };
  ASSERT_TRUE(Until([&] { return child(10001) && child(20001) && child(20002); }));
  EXPECT_EQ(SessionSlot(&TWorldState::wb_ChildManager)->FOwnChild, child(10001));
  EXPECT_EQ(child(10001)->GetName(), "小宝");
  EXPECT_EQ(child(20001)->GetName(), "小翠");
  EXPECT_EQ(child(20001)->GetFigure(), 146);
  EXPECT_EQ(wb_ManManager->FOwnMan->FHasChild, 1);
  EXPECT_TRUE(Logged("children sent: 3"));
  // A second on, the walker walks and his daughter goes with him.
  const int32_t before = child(20001)->FTargetX;
  ASSERT_TRUE(Until([&] { return child(20001)->FTargetX != before; }));
  EXPECT_FALSE(Logged("closing"));
}

}  // namespace

namespace {

// The server's [items]: the own stall's goods arrive with the world, a piece of
// equipment wears down to its warning and the carried items age.
TEST_F(DevServerLogin, TheOwnStallWearAndAgeingFromTheServer) {
  ASSERT_NO_FATAL_FAILURE(LoginToWorldOf(
      Utf8(u8"[server]\nseed = 11 22 33 44\n"
           u8"[account demo]\npassword = demo1\ncharacter = 李逍遥\nid = 10001\n"
           u8"[map]\nnumber = 1000\nx = 1200\ny = 900\n"
           u8"[walker]\nname = 店小二\nid = 20001\nx = 1100\ny = 900\n"
           u8"[items]\nstall = 10004 0 20\nstall = 10001 2 5\nageing = 5\nwear = 10002 0 10 3 2\n")));
  ASSERT_TRUE(Until([&] { return wb_Role1 && wb_Role1->CountStallItems() == 2; }));
  EXPECT_GE(wb_Role1->FindStallRecord(10001, 2), 0);
  ASSERT_TRUE(Until([&] {
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text.ends_with(" 快要损坏")) return true;
    return false;
  }));
  ASSERT_TRUE(Until([&] { return Logged("ageing step 1 of the carried items"); }));
}

// The bag window's third page is five rows long and the carrier brings the pouch row:
// a bun dragged onto a pouch slot goes into the pouch once the server confirms, and a
// press on the bound wedding ring of the second page sends its summons.
TEST_F(DevServerLogin, ThePouchDragAndTheRingSummonsFromTheBagWindow) {
  // Only the items lent here are known, whatever an earlier test loaded.
  TBlankItemTable blank;
  TLentItemRecords lent(300);
  for (uint16_t item : {10004, 45010, 45001, 45007, 45014, 58117, 45013, 35001, 40943, 20501, 28256, 28062, 10008, 28425,
                        37299, 10009, 37130, 48026, 28203})
    lent.Define(item, 20);
  lent.Define(10002, 12, 6);
  lent.Define(10003, 13, 3);
  lent.Define(23046, 17, 8);
  Ctrl().ConnectAndLogin("Demo", "demo1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_Role1 && wb_Role1->CountBagItem(40943) == 1; }));
  Twb_ItemForm& bag = *SessionSlot(&TItemsState::wb_ItemForm);
  bag.Open();
  EXPECT_EQ(bag.Layout, 1);
  // With the item bar's own bun last.
  EXPECT_EQ(wb_Role1->Bag(3).Used, 22);
  EXPECT_EQ(bag.MaxRow[2], 4);

  bag.Grid->Tag = 2;
  bag.RefreshCounts();
  TOzm_GridImage* bun = bag.Grid->Cells[0][0];
  ASSERT_EQ(bag.GetSlotEntry(*bun).Item, 10004);
  bag.DropFromSlot(bun, bag.PocketSlots[0]);
  const TRolePouchSlot& pocket = wb_Role1->FPouch[0];
  EXPECT_EQ(pocket.Item, 10004);
  ASSERT_TRUE(Until([&] { return Logged("pouch: item 10004 put in") && pocket.State == 0; }));

  bag.Grid->Tag = 1;
  bag.RefreshCounts();
  TOzm_GridImage* ring = bag.Grid->Cells[3][0];
  ASSERT_EQ(bag.GetSlotEntry(*ring).Item, 23046);
  ring->MouseDown(0, 0, 0);
  ring->Dragging = 0;
  ASSERT_TRUE(Until([&] { return Logged("ring 23046 (value 7, tag 1) summons its partner"); }));
}

}  // namespace
