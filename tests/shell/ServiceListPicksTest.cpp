// The NPC-service lists of the choice dialog, picked in the running game: moving to
// another server, the skill items' choice, the exchange tabs and the deities.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OthersFixture.h"
#include "engine/Folders.h"
#include "engine/tables/ItemTable.h"
#include "items/ListPops.h"
#include "items/Ozm_Form.h"
#include "shell/MainForm.h"
#include "shell/login/DeleteRoleForm.h"
#include "support/LentItemRecords.h"
#include "support/TempFolder.h"
#include "ui/OKCancelForm.h"
#include "world/Role.h"

namespace {

// Choices are driven through the global form's own fields, with no mouse input: Click stores the
// row and then runs whatever handler FOnChoose holds at that moment. Rows count from 1, while
// FRows and the FRowValues lists count from 0.
struct ServiceLists : OthersFixture {
  void TearDown() override {
    // The form is global and outlives a test, so an open list is closed before the base fixture
    // takes its own state down.
    if (wb_OzmForm) wb_OzmForm->CloseList();
    OthersFixture::TearDown();
  }
  TOzm_Form& Form() { return *wb_OzmForm; }
  void Click(int32_t row) {
    Form().FPicked = row;
    Form().FOnChoose(row);
  }
  std::vector<std::string> Lines() {
    std::vector<std::string> out;
    for (const auto& r : Form().FRows) out.push_back(r.Text);
    return out;
  }
};

TEST_F(ServiceLists, TheServerInUseIsRefusedBeforeAnyQuestion) {
  TTempFolder folder;
  const std::string savedFolder = wb_ProgramFolder, savedServer = wb_ServerName;
  // The server list is read from server.ini in the program folder, so the folder and the current
  // server must both be set before the list is built.
  wb_ProgramFolder = folder.Client();
  // The middle line has an address but no name: it gets no row, yet keeps its place among the
  // entries. Row 2 therefore stands for entry 3, and a handler using the row as an entry number
  // would pick 10.0.0.9.
  folder.Put("server.ini", "东一*10.0.0.1\r\n*10.0.0.9\r\n西二*10.0.0.2*extra\r\n");
  wb_ServerName = "10.0.0.1";
  BuildQorListPop(0, 18, "");
  ASSERT_TRUE(Form().FShown);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"东一 (※目前)", "西二"})) << "names as the file writes them";

  Click(1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"不可「移民」至原伺服器,请重新设定"});
  EXPECT_FALSE(wb_OKCancelForm->Visible);

  BuildQorListPop(0, 18, "");
  Click(2);
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定选择「西二」？") << "the second line is the third entry";
  wb_OKCancelForm->OK();
  // The pending text is the address alone; the part after the second star is left out.
  EXPECT_EQ(Form().FPendingText, "10.0.0.2");
  ASSERT_NE(wb_DeleteRoleForm, nullptr);
  EXPECT_EQ(wb_DeleteRoleForm->ActionKind, 8u);
  // Both values are globals that later tests read too.
  wb_ProgramFolder = savedFolder;
  wb_ServerName = savedServer;
}

// The skill items send the skill, a stage byte and the item; 28302-28305 by the
// line's stage, and a stage they do not know sends nothing.
TEST_F(ServiceLists, SkillItemChoices) {
  // The expected bytes after 31 A2 are the skill 4, the stage, the grade and the item with its low
  // byte first: 28299 is 0x6E8B, sent as 8B 6E. Items 28299 and 28300 send stages 1 and 2 although
  // their line holds 0. The length 7 is given because a grade of 0 would otherwise end the literal
  // early.
  struct {
    int32_t item, stage, grade;
    std::string sent;
  } const cases[] = {
      {28299, 0, 0, std::string("\x31\xA2\x04\x01\x00\x8B\x6E", 7)},
      {28300, 0, 2, std::string("\x31\xA2\x04\x02\x02\x8C\x6E", 7)},
      {28302, 3, 0, std::string("\x31\xA2\x04\x03\x00\x8E\x6E", 7)},
      {28303, 2, 1, std::string("\x31\xA2\x04\x02\x01\x8F\x6E", 7)},
      {28302, 4, 0, ""},
  };
  for (const auto& c : cases) {
    TOzm_Form& f = Form();
    f.SetBounds(f.Left, f.Top, f.Width, f.Height);
    f.FContext = c.item;
    // The handler is attached by hand, so PickLifeSkill runs on the rows set below without a
    // service message building them.
    f.FOnChoose = [&f](int32_t row) { f.PickLifeSkill(row); };
    f.AddOption("skill");
    // The four lists run in parallel, one entry per row, and must stay the same length; row 1 uses
    // index 0 of each.
    f.FRowTexts = {"伐木"};
    f.FRowValues = {4};
    f.FRowValues2 = {c.stage};
    f.FRowValues3 = {c.grade};
    Click(1);
    ASSERT_TRUE(wb_OKCancelForm->Visible);
    wb_OKCancelForm->OK();
    // For stage 4 the question still opens, and only the OK finds nothing to send.
    EXPECT_EQ(Sent(), c.sent.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.sent})
        << c.item << "/" << c.stage;
    EXPECT_TRUE(f.FRowValues.empty()) << "the lists are emptied";
  }
}

TEST_F(ServiceLists, ExchangeTabsSortItemsByKind) {
  TLentItemRecords items{1};
  // Kind 40 is in the data but in none of the four tabs, so the tabs together show 12 of the 13
  // items.
  const std::vector<uint8_t> kinds{9, 10, 17, 18, 33, 34, 35, 39, 40, 44, 45, 46, 47};
  std::string data;
  for (size_t i = 0; i < kinds.size(); ++i) {
    // Each kind gets its own item number, from 11001 for kind 9 to 11013 for kind 47, so that a
    // row can be traced back to its kind.
    const auto item = static_cast<uint16_t>(11001 + i);
    items.Define(item, kinds[i]);
    data += U16(item) + U8(1) + U16(5) + U16(1);
  }
  BuildQorListPop(0, 13, data);
  ASSERT_TRUE(Form().FShown);
  // Refills the form for one tab, then turns the item numbers in FRowValues back into kinds
  // through the lent records. Items keep the order of the message, so the expected lists are
  // ordered as well.
  auto kindsOfTab = [&](int tab) {
    Form().FillExchangeTab(tab);
    std::vector<uint8_t> out;
    for (int32_t item : Form().FRowValues) out.push_back(GetItemRecord(static_cast<uint16_t>(item)).Kind);
    return out;
  };
  EXPECT_EQ(kindsOfTab(1), std::vector<uint8_t>{9});
  EXPECT_EQ(kindsOfTab(2), (std::vector<uint8_t>{10, 17}));
  EXPECT_EQ(kindsOfTab(3), (std::vector<uint8_t>{18, 33, 35, 39, 44, 46, 47}));
  EXPECT_EQ(kindsOfTab(4), (std::vector<uint8_t>{34, 45}));
}

TEST_F(ServiceLists, DeityRequestsNameTheSlotOfTheLine) {
  // The pick methods are called directly through member pointers. Enshrining and recalling share
  // 31 94 and differ in the next byte, while dismissing has its own code 95 and no such byte; the
  // slot follows in all three.
  struct {
    void (TOzm_Form::*pick)(int32_t);
    std::string head;
  } const cases[] = {
      {&TOzm_Form::PickGuardianToEnshrine, "\x31\x94\x01"},
      {&TOzm_Form::PickGuardianToRecall, "\x31\x94\x02"},
      {&TOzm_Form::PickGuardianToDismiss, "\x31\x95"},
  };
  for (const auto& c : cases) {
    TOzm_Form& f = Form();
    f.SetBounds(f.Left, f.Top, f.Width, f.Height);
    f.AddOption("a");
    f.AddOption("b");
    f.FRowTexts = {"水  神", "土地公"};
    // Row 2 is index 1 of both lists: the name 土地公 goes into the question and the value 2 ends the
    // request.
    f.FRowValues = {1, 2};
    (f.*c.pick)(2);
    ASSERT_TRUE(wb_OKCancelForm->Visible);
    EXPECT_EQ(wb_OKCancelForm->Prompt, "确定选择「土地公」？");
    wb_OKCancelForm->OK();
    EXPECT_EQ(Sent(), std::vector<std::string>{c.head + "\x02"});
  }
}

}  // namespace
