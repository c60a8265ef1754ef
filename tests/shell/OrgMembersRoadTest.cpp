// The organisation's member windows as its leader meets them, on the headless host
// against the local game server in this process, driven by pointer and key events:
// the command panel's members-on-line command brings ten members, two pages, and a
// click on a seated walker makes him the talk target; the expel command's window sends
// a name the player directory does not know, and its link brings the whole member
// list to pick from; asking an organisation for aid brings the war news.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/orgs/OrgMembers.h"
#include "features/orgs/OrgsNews.h"
#include "hud/CommandForm.h"
#include "hud/ControlForm.h"
#include "hud/SysButton.h"
#include "items/Ozm_Form.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/CloseButton.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "world/ManManager.h"
#include "world/OrgManager.h"
#include "world/Role.h"
#include "features/orgs/OrgsState.h"

namespace {

struct OrgMembersRoad : TDemoServerClient {
  TErrorLogCapture logs;

  // The command panel's command of Code, on whichever tab holds it.
  void RunCommand(int Code) {
    if (!wb_CommandForm || !wb_CommandForm->Visible) ClickOn(wb_SysButtons[3]);
    ASSERT_TRUE(Until([&] { return wb_CommandForm->Visible; }, 30));
    for (int tab = 1; tab <= Twb_CommandForm::kTabs; ++tab) {
      ClickOn(wb_CommandForm->FTabButtons[static_cast<size_t>(tab)]);
      for (const auto& column : wb_CommandForm->FButtons)
        for (const Twb_CommandButton* b : column)
          if (b && b->FCode == Code) return ClickOn(b);
    }
    FAIL() << "no tab holds command " << Code;
  }
  void ClickIn(const Twb_GrBasic* w, int32_t x, int32_t y) { Click(w->Left + x, w->Top + y); }
};

TEST_F(OrgMembersRoad, MembersOnLineTheExpelWindowAndTheWarNews) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  ASSERT_TRUE(Until([&] { return wb_Role1->GetOrgId() != 0; }));
  Frames(5);

  // Ten members on line: two pages, the second with one row.
  RunCommand(5019);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_OrgManOnLine) != nullptr && SessionSlot(&TOrgsState::wb_OrgManOnLine)->Visible; })) << "92";
  Twb_OrgManOnLine& online = *SessionSlot(&TOrgsState::wb_OrgManOnLine);
  Frames(2);
  ASSERT_EQ(online.Names.size(), 10u);
  EXPECT_EQ(online.PageCount, 2);
  ClickOn(online.FNext);
  EXPECT_EQ(online.FirstRow, 9);
  EXPECT_EQ(online.LastRow, 9);
  ClickOn(online.FPrevious);
  EXPECT_EQ(online.FirstRow, 0);
  // The first seated walker, second in the list, becomes the talk target.
  ClickIn(&online, 100, 105 + 20 + 4);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_OrgManOnLine) == nullptr; }));
  EXPECT_EQ(wb_ControlForm->FTalkTargetId, 20001);

  // The expel window: a name the player directory does not know goes by name.
  RunCommand(5014);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_ExpelGang) != nullptr && SessionSlot(&TOrgsState::wb_ExpelGang)->Visible; }));
  Frames(2);
  ClickOn(SessionSlot(&TOrgsState::wb_ExpelGang)->FName);
  Type("ab");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return Logged("the expel of a member by name (2 bytes)"); }));
  EXPECT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_ExpelGang) == nullptr; }));
  // Its link asks for the whole list, which comes as the list to pick from.
  RunCommand(5014);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_ExpelGang) != nullptr && SessionSlot(&TOrgsState::wb_ExpelGang)->Visible; }));
  Frames(2);
  Click(350 + 20, 350 + 6);
  ASSERT_TRUE(Until([&] { return Logged("the member list of organisation 40"); }));
  EXPECT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_ExpelGang) == nullptr && !SessionSlot(&TWorldState::wb_OrgManager)->FExpelListAwaited; }));
  EXPECT_EQ(SessionSlot(&TOrgsState::wb_OrgMemberForm), nullptr) << "the expel list, not the member list";
  ASSERT_TRUE(Until([&] { return wb_OzmForm->Visible && wb_OzmForm->FRows.size() == 5; }));
  Frames(3);
  // The third member (one without a seat), confirmed, goes by name; the list closes.
  const TRect row = wb_OzmForm->RowRect(3);
  Click(row.Left + 4, row.Top + 4);
  ASSERT_TRUE(Until([&] { return wb_OKCancelForm->Visible; }));
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return Logged("the expel of a member by name (4 bytes)"); }));
  EXPECT_EQ(wb_OzmForm->FRows.size(), 4u);
  Frames(3);
  ClickOn(wb_OzmForm->CloseButton);
  ASSERT_TRUE(Until([&] { return !wb_OzmForm->Visible; }));
  Frames(5);

  // Aid asked of an organisation: the news of the war declared on the player's.
  RunCommand(5005);
  ASSERT_TRUE(Until([&] { return wb_TextInputForm->Visible; }, 30));
  Type("abc");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_OrgsNews) != nullptr && SessionSlot(&TOrgsState::wb_OrgsNews)->Visible; })) << "173/10";
  TOzm_OrgsNews& news = *SessionSlot(&TOrgsState::wb_OrgsNews);
  ASSERT_GE(news.RowCount, 2);
  EXPECT_EQ(news.NameColumn[0], "飞鹰帮(宣战)");
  EXPECT_EQ(news.StateColumn[0].rfind("飞鹰帮向我方宣战，本组织向abc求援，战争结束时间：", 0), 0u);
  Frames(3);
  ClickIn(&news, 555 + 8, 27 + 8);
  EXPECT_TRUE(Until([&] { return SessionSlot(&TOrgsState::wb_OrgsNews) == nullptr; }));
  EXPECT_EQ(logs.Text(), "") << "every picture of the windows is in the demo";
}

}  // namespace
