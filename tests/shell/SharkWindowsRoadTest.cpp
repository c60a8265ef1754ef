// The pet shark's windows as a player meets them, the whole client on the headless
// host against the demo's local game server, with the shark warden's customer (50,000
// in money and four shark items). The warden's first reply buys a shark (9F 08), whose
// record the server sends; the second opens its window, where the points are placed
// (9F 12, answered with the new values), an item is used (9F 1C, answered as used) and
// the training starts its game. The third reply shows the race lobby with the waiter's
// table: the player joins it, marks himself ready and leaves; then he opens a table of
// his own through the three questions, the smith sits down ready, and his start runs
// the race, which takes the lobby and the table away without a word to the server.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/mall/Tol_SharkMenu.h"
#include "features/mall/Tol_SharkPoint.h"
#include "hud/NoteForm.h"
#include "hud/Tol_SharkRaceMenu.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/TextInputForm.h"
#include "ui/kits/Tol_SelectForm.h"
#include "ui/kits/Tol_Widgets.h"
#include "world/SharkRecord.h"
#include "features/mall/MallState.h"
#include "fixtures/demo/ships/ShipsDemo.h"
#include "hud/HudState.h"
#include "world/WorldState.h"

namespace {

struct SharkWindowsRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("shark", "shark1"));
    // The record every player gets a moment after the world: no shark of his own yet.
    ASSERT_TRUE(Until([] { return SessionValue(&TWorldState::wb_FShark).Colour() == 2; }));
    EXPECT_EQ(SessionValue(&TWorldState::wb_FShark).Id(), 0);
  }
  // Beside the shark warden (west of him: a tree stands east), a click on his reply.
  bool Choose(int Reply) { return ChooseReply("鲨鱼总管", Reply, -96); }
  void BuyShark() {
    ASSERT_TRUE(Choose(0));
    ASSERT_TRUE(Until([] { return SessionValue(&TWorldState::wb_FShark).Id() != 0; })) << "the shark sold";
    EXPECT_EQ(SessionValue(&TWorldState::wb_FShark).Stat(0), 30);
  }
  // How often the client sent a request starting with these bytes.
  int Sent(const std::string& prefix) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message.rfind(prefix, 0) == 0 ? 1 : 0;
    return n;
  }
  void Answer(const std::string& text) {
    ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible; }, 50));
    ClearField();
    Type(text);
    ClickOn(wb_TextInputForm->OKButton);
  }
};

TEST_F(SharkWindowsRoad, TheSharkIsBoughtCaredForAndTrained) {
  ASSERT_TRUE(Choose(1));
  ASSERT_TRUE(Until([] { return wb_NoteForm->FMessages.size() > 0 && wb_NoteForm->FMessages.back().Text == "你没有鲨鱼了！"; }, 50))
      << "no window without a shark";
  EXPECT_EQ(SessionSlot(&TMallState::wb_SharkMenu), nullptr);
  BuyShark();
  ASSERT_TRUE(Choose(1));
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_SharkMenu) && SessionSlot(&TMallState::wb_SharkMenu)->Visible; }, 50));
  TTol_SharkMenu& menu = *SessionSlot(&TMallState::wb_SharkMenu);
  EXPECT_EQ(menu.FValueTexts[0], "力量:30");
  EXPECT_EQ(menu.FValueTexts[6], "点数:3");
  ASSERT_EQ(menu.FItems.size(), 4u) << "the four shark items of the bag";
  // Three points on the strength.
  ClickOn(menu.FActions[3]);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_SharkPoint) && SessionSlot(&TMallState::wb_SharkPoint)->Visible; }, 50));
  for (int i = 0; i < 3; ++i) ClickOn(SessionSlot(&TMallState::wb_SharkPoint)->FPlus[0]);
  EXPECT_EQ(SessionSlot(&TMallState::wb_SharkPoint)->FCurrent[0], 33);
  ClickOn(SessionSlot(&TMallState::wb_SharkPoint)->FOkButton);
  ASSERT_TRUE(Until([&] { return menu.FValueTexts[0] == "力量:33"; }, 50)) << "the server's new values";
  EXPECT_EQ(menu.FValueTexts[6], "点数:0");
  EXPECT_EQ(Sent(std::string("\x9F\x12\x21\x28\x32\x19\x00", 7)), 1);
  // The food, used with the right button, leaves the bag.
  const TPoint o = menu.FSlots[0]->ScreenOrigin();
  RightClick(o.X + 20, o.Y + 20, 5);
  ASSERT_TRUE(Until([&] { return menu.FItems.size() == 3; }, 50));
  EXPECT_EQ(wb_Role1->CountBagItem(fixtures::DemoSharkFood), 0);
  // The training closes the window and starts its game; the server tells the rise.
  ClickOn(menu.FActions[0]);
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSmallGame == 57; }, 50));
  EXPECT_FALSE(menu.Visible);
  ASSERT_TRUE(Until([&] { return menu.FValueTexts[4] == "训练度:5"; }, 50));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SharkWindowsRoad, TheLobbyJoinsATableAndOpensOneWhoseStartRunsTheRace) {
  BuyShark();
  ASSERT_TRUE(Choose(2));
  ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_SharkRaceMenu) && SessionSlot(&THudState::wb_SharkRaceMenu)->Visible; }, 50));
  TTol_SharkRaceMenu& lobby = *SessionSlot(&THudState::wb_SharkRaceMenu);
  ASSERT_TRUE(Until([&] { return lobby.FCount == 1; }, 50)) << "the server's list";
  EXPECT_EQ(lobby.FGrid[2][1].Text, "店小二");
  EXPECT_EQ(lobby.FGrid[2][2].Text, "岚霄币1000");
  // Joining the waiter's table, ready, and leaving it.
  Click(lobby.Left + 100, lobby.Top + 145);
  ASSERT_TRUE(lobby.FArmed);
  ClickOn(lobby.FJoinButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_SmallMenu) && SessionSlot(&THudState::wb_SmallMenu)->Visible; }, 50));
  TTol_SmallMenu& table = *SessionSlot(&THudState::wb_SmallMenu);
  EXPECT_FALSE(lobby.Visible);
  EXPECT_FALSE(table.FOwner);
  EXPECT_TRUE(table.FNotReady);
  EXPECT_EQ(table.FRows[0][0].Text, "店小二(桌长)");
  ClickOn(table.FActionButton);
  ASSERT_TRUE(Until([&] { return !table.FNotReady; }, 50));
  EXPECT_EQ(table.FRecord.Seats[1].Ready, 1);
  ClickOn(table.FLeaveButton);
  EXPECT_FALSE(table.Visible);
  EXPECT_TRUE(lobby.Visible);
  EXPECT_EQ(Sent(std::string("\x9F\x1A", 2)), 1);
  // A table of his own at row four: two players, money, a stake of 1000.
  Click(lobby.Left + 100, lobby.Top + 185);
  ASSERT_TRUE(lobby.FArmed);
  ClickOn(lobby.FJoinButton);
  Answer("2");
  ASSERT_TRUE(Until([] { return wb_SelectForm->Shown; }, 50));
  const TTol_SelectForm::TRow& money = wb_SelectForm->Rows[1];
  MoveTo(wb_SelectForm->Left + money.X + 4, wb_SelectForm->Top + money.Y + 4);
  Click(wb_SelectForm->Left + money.X + 4, wb_SelectForm->Top + money.Y + 4);
  Answer("1000");
  ASSERT_TRUE(Until([&] { return table.Visible && table.FOwner; }, 50));
  EXPECT_EQ(Sent(std::string("\x9F\x15\x04\x00\x02\x01\xE8\x03\x00\x00", 10)), 1);
  EXPECT_TRUE(table.FAllReady) << "the smith sat down ready";
  EXPECT_EQ(table.FRows[1][0].Text, "铁匠");
  EXPECT_EQ(wb_SceneCtrl->FRaceStake, 1000);
  // The start: the race runs, the lobby and the table go without a word.
  ClickOn(table.FActionButton);
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FSmallGame == 59; }, 200));
  Frames(2);
  EXPECT_FALSE(table.Visible);
  EXPECT_FALSE(lobby.Visible);
  EXPECT_EQ(Sent(std::string("\x9F\x14", 2)), 0);
  EXPECT_EQ(Sent(std::string("\x9F\x16", 2)), 0);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
