// The shipyard as a player meets it, the whole client on the headless host against
// the local game server in this process: the shipwright's harbour refuses a ship name
// with a blank, sells one of the player's ships after asking, and his market lists
// three ships, shows a clicked one's parts and sells it to the player under the name
// she gives it; the compact ship menu of a ferry ride sends its chat line through the
// hidden control panel, which keeps a line typed too soon.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/ships/Ozm_BoatMenuTemp.h"
#include "features/ships/Ozm_MainSelForm.h"
#include "features/ships/Ozm_SelReBuildShip.h"
#include "hud/ControlForm.h"
#include "hud/TalkForm.h"
#include "items/Ozm_Form.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_CartLinks.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "features/ships/ShipsState.h"

namespace {

struct ShipyardRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("shipyard", "shipyard1", 0));
    ASSERT_TRUE(Until([&] { return wb_Role1 && wb_Role1->FLifeSkills[9].Level == 40; }));
    Frames(5);
  }
  bool Noticed(const std::string& Text) const {
    if (!wb_NoteForm) return false;
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text == Text) return true;
    return false;
  }
  int SeenShipRequests(uint8_t Sub) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen())
      n += r.Message.size() >= 2 && static_cast<uint8_t>(r.Message[0]) == 0x9C && static_cast<uint8_t>(r.Message[1]) == Sub;
    return n;
  }
  // The shipwright's question, answered with its reply Reply.
  void AskTheShipwright(int Reply) {
    ASSERT_TRUE(ChooseReply("船坞老板", Reply, 96));
  }
  int SeenCarrying(const std::string& Text) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen()) n += r.Message.find(Text) != std::string::npos;
    return n;
  }
  // A click on the entry or market row Row of the open menu, X pixels from its left.
  void ClickRow(int32_t Row, int32_t X = 140) {
    const TOzm_MainSelForm& m = *SessionSlot(&TShipsState::wb_MainSelForm);
    const int32_t pitch = m.FMode == 3 ? TOzm_MainSelForm::kMarketRowPitch : m.FRowPitch;
    Click(m.Left + X, m.Top + m.FFirstRowOffset + Row * pitch + 5);
  }
  // The shared prompt answered: the text typed, then OK.
  void Answer(const std::string& Text) {
    ClearField();
    Type(Text);
    ClickOn(wb_TextInputForm->OKButton);
  }
};

TEST_F(ShipyardRoad, TheHarbourRefusesABlankNameAndSellsAShipAfterAsking) {
  AskTheShipwright(1);
  ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_MainSelForm) != nullptr; }));
  EXPECT_EQ(SessionSlot(&TShipsState::wb_MainSelForm)->FType, 3) << "the meadow is no consignment harbour";
  ClickRow(1);
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible && wb_TextInputForm->Prompt == "请输入船名"; }));
  Answer("Hai Long");
  EXPECT_TRUE(Noticed("请输入适当的文字"));
  EXPECT_EQ(SessionSlot(&TShipsState::wb_MainSelForm), nullptr);
  EXPECT_EQ(SeenShipRequests(0x33), 0);

  AskTheShipwright(1);
  ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_MainSelForm) != nullptr; }));
  ClickRow(2);
  ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_SelReBuildShip) != nullptr && SessionSlot(&TShipsState::wb_SelReBuildShip)->FRows.size() == 2; }));
  EXPECT_EQ(SessionSlot(&TShipsState::wb_SelReBuildShip)->FTitle, "请选择要变卖的船只");
  const TOzm_SelReBuildShip& list = *SessionSlot(&TShipsState::wb_SelReBuildShip);
  Click(list.Left + 30, list.Top + 85);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "你的船价值:80000 两，确定要卖吗？");
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return Noticed("卖船成功"); }));
  EXPECT_EQ(SeenShipRequests(0x1C), 1);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_SelReBuildShip), nullptr);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(ShipyardRoad, AMarketShipIsViewedBoughtAndNamed) {
  AskTheShipwright(2);
  ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_MainSelForm) != nullptr && SessionSlot(&TShipsState::wb_MainSelForm)->FRows.size() == 3; }));
  ClickRow(2, 200);
  ASSERT_TRUE(Until([] { return wb_OzmForm && wb_OzmForm->Visible && wb_OzmForm->OKButton->Visible; }));
  ClickOn(wb_OzmForm->OKButton);
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible && wb_TextInputForm->Prompt == "请为你买下的船取名"; }));
  Answer("FeiYan");
  ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_MainSelForm) && SessionSlot(&TShipsState::wb_MainSelForm)->FRows.size() == 2; }));
  ASSERT_EQ(SeenShipRequests(0x43), 1);
  for (const TSeenRequest& r : server->Seen()) {
    if (r.Message.size() < 2 || static_cast<uint8_t>(r.Message[1]) != 0x43) continue;
    EXPECT_EQ(r.Message.substr(2), std::string("\x07\x04", 2) + "追风" + "FeiYan");
  }
  ClickOn(SessionSlot(&TShipsState::wb_MainSelForm)->FCloseButton);
  ASSERT_TRUE(Until([&] { return SeenShipRequests(0x45) == 1; }));
  EXPECT_EQ(SessionSlot(&TShipsState::wb_MainSelForm), nullptr);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(ShipyardRoad, TheFerryRideMenuChatsThroughTheHiddenPanel) {
  // Two seconds since the last line the panel sent.
  clock.Advance(2'000);
  Frames(1);
  cart_links::OpenShipMenu();
  ASSERT_NE(SessionSlot(&TShipsState::wb_BoatMenuTemp), nullptr);
  EXPECT_FALSE(wb_ControlForm->Visible);
  ClickOn(SessionSlot(&TShipsState::wb_BoatMenuTemp)->FEditor);
  Type("ahoy");
  Key(VK_RETURN);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_BoatMenuTemp)->FEditor->Text, "");
  ASSERT_TRUE(Until([&] { return SeenCarrying("ahoy") == 1; }));
  // A second line at once is kept, here and in the panel, until 2,000 ms have passed.
  Type("again");
  Key(VK_RETURN);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_BoatMenuTemp)->FEditor->Text, "again");
  EXPECT_EQ(wb_ControlForm->FChatEditor->Text, "again");
  clock.Advance(2'000);
  Frames(1);
  Key(VK_RETURN);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_BoatMenuTemp)->FEditor->Text, "");
  ASSERT_TRUE(Until([&] { return SeenCarrying("again") == 1; }));
  cart_links::CloseShipMenu();
  EXPECT_EQ(SessionSlot(&TShipsState::wb_BoatMenuTemp), nullptr);
  EXPECT_TRUE(wb_ControlForm->Visible);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
