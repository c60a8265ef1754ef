// Setting out as a captain does it, on the headless host against the local game server
// in this process. The way from the shipwright's list is VoyageRoadTest's; to start
// aboard, the test sends the list's request bare (the local server boards at once). From there everything is the player's. In the village
// scene the supplies window that boarding opens takes 50 more food and leads on to the
// invitation window. On the tile map boarding goes straight to the invitation window,
// which picks the sailor beside the start, who accepts and comes aboard; the crew posts
// window gives him the second mast, and the set-sail question takes the ship to sea.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "features/ships/Ozm_AllotWork.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Ozm_Editor.h"
#include "features/ships/Ozm_InvitManGetOnShip.h"
#include "features/ships/Ozm_SeaSupply.h"
#include "hud/Ozm_CtrlBoat.h"
#include "net/requests/SeaRequests.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Cursor.h"
#include "ui/OKCancelForm.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "features/ships/ShipsState.h"
#include "hud/HudState.h"

namespace {

// The sailor who stands beside the captain account's start.
constexpr int32_t kSailor = 20151;

struct SettingOutRoad : TDemoServerClient {
  TErrorLogCapture logs;

  int SeenFrom(size_t From, const std::string& Prefix) const {
    int n = 0;
    for (size_t i = From; i < server->Seen().size(); ++i) n += server->Seen()[i].Message.starts_with(Prefix) ? 1 : 0;
    return n;
  }
  void Enter() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("captain", "captain1", 10));
  }
};

TEST_F(SettingOutRoad, InTheVillageTheCaptainStocksHisShipBeforeSailing) {
  Enter();
  // Into the village scene east of the start, where a ship is stocked before sailing.
  ClickMap(1400 - wb_MapCtrl->FViewX, wb_ManManager->FOwnMan->GetY() - wb_MapCtrl->FViewY);
  ASSERT_TRUE(Until([] { return wb_SceneCtrl->FMapNo == 1305 && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  Frames(5);

  // Aboard at once (the list's request without a ship): its stores come.
  SendSeaBoatMsg(*wb_MsgSender, 12, "");
  ASSERT_TRUE(Until([&] { return SessionSlot(&TShipsState::wb_SeaSupply) != nullptr; }));
  TOzm_SeaSupply& supply = *SessionSlot(&TShipsState::wb_SeaSupply);
  Frames(2);
  EXPECT_EQ(supply.FMode, 1);
  EXPECT_EQ(supply.RowText(1), "200");
  EXPECT_EQ(supply.RowText(2), "60");
  EXPECT_EQ(supply.RowText(3), "20");
  EXPECT_FALSE(supply.FCloseButton->Visible) << "before sailing only OK leads on";
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &supply);

  // 50 more food: typed over the 200 and bought with OK.
  ClickOn(supply.FEditors[1]);
  ASSERT_EQ(wb_MenuHandler->Focus, supply.FEditors[1]);
  ClearField();
  Type("250");
  EXPECT_EQ(supply.RowText(1), "250");
  // Food below what the ship holds goes back when another row is pressed.
  ClickOn(supply.FEditors[2]);
  ClearField();
  Type("9");
  ClickOn(supply.FEditors[1]);
  EXPECT_EQ(supply.RowText(2), "60");
  size_t from = server->Seen().size();
  ClickOn(supply.FOkButton);
  ASSERT_TRUE(Until([&] { return SeenFrom(from, std::string("\x9C\x15\x01\x32\x00", 5)) == 1; }, 20));
  ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_CtrlBoat) && SessionSlot(&THudState::wb_CtrlBoat)->FSupplies[1] == 250; }, 30));
  EXPECT_EQ(wb_Role1->FMoney, 4'500u) << "the 5,000 carried less the food";
  EXPECT_EQ(SessionSlot(&TShipsState::wb_SeaSupply), nullptr);

  // Then the invitation window; with nobody to invite, OK asks to sail alone, and
  // Cancel stays ashore.
  ASSERT_TRUE(Until([&] { return SessionSlot(&TShipsState::wb_InvitManGetOnShip) && SessionSlot(&TShipsState::wb_InvitManGetOnShip)->Visible; }, 20));
  EXPECT_EQ(SessionSlot(&TShipsState::wb_InvitManGetOnShip)->FSeatCount, 3);
  ClickOn(SessionSlot(&TShipsState::wb_InvitManGetOnShip)->FOkButton);
  ASSERT_TRUE(Until([&] { return wb_OKCancelForm->Visible; }, 20));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要出海吗？");
  from = server->Seen().size();
  ClickOn(wb_OKCancelForm->CancelButton);
  ASSERT_TRUE(Until([&] { return SeenFrom(from, std::string("\x9C\x12\x02", 3)) == 1; }, 20));
  EXPECT_EQ(SessionSlot(&TShipsState::wb_InvitManGetOnShip), nullptr);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(SettingOutRoad, OnTheMapTheCaptainInvitesTheSailorGivesHimAPostAndSails) {
  Enter();
  // Boarding on the tile map goes straight to the invitation window.
  SendSeaBoatMsg(*wb_MsgSender, 12, "");
  ASSERT_TRUE(Until([&] { return SessionSlot(&TShipsState::wb_InvitManGetOnShip) && SessionSlot(&TShipsState::wb_InvitManGetOnShip)->Visible; }, 30));
  EXPECT_EQ(SessionSlot(&TShipsState::wb_SeaSupply), nullptr);

  // Three seats of a class 3 ship; a pick on the sailor.
  TOzm_InvitManGetOnShip& invite = *SessionSlot(&TShipsState::wb_InvitManGetOnShip);
  EXPECT_EQ(invite.FSeatCount, 3);
  Twb_Man* sailor = nullptr;
  ASSERT_TRUE(Until([&] { return (sailor = ManOfId(kSailor)) != nullptr; }));
  size_t from = server->Seen().size();
  for (int tries = 0; tries < 5 && SeenFrom(from, "\x9C\x0D") == 0; ++tries) {
    Click(invite.Left + 40, invite.Top + 62);
    ASSERT_FALSE(invite.Visible) << "hidden while the cursor picks";
    ASSERT_EQ(wb_Cursor->Kind, 6);
    Click(sailor->FX - wb_MapView->FViewX, sailor->FY - wb_MapView->FViewY - 30);
    Until([&] { return SeenFrom(from, "\x9C\x0D") > 0; }, 10);
    ASSERT_TRUE(invite.Visible) << "shown again after the pick";
  }
  ASSERT_EQ(SeenFrom(from, std::string("\x9C\x0D\xB7\x4E\x00\x00", 6)), 1);
  ASSERT_TRUE(Until([&] { return invite.FNames.size() == 1; }, 30));
  EXPECT_EQ(invite.FNames[0], "水手");
  ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_CtrlBoat)->FindCrewSlot(kSailor) == 3; }, 10)) << "aboard beside the gunner";

  // OK: the crew posts window, the gunner at his first gun deck; the sailor takes the
  // second mast from the drop-down.
  ClickOn(invite.FOkButton);
  ASSERT_TRUE(Until([&] { return SessionSlot(&TShipsState::wb_AllotWork) && SessionSlot(&TShipsState::wb_AllotWork)->Visible; }, 20));
  TOzm_AllotWork& posts = *SessionSlot(&TShipsState::wb_AllotWork);
  EXPECT_EQ(posts.FAllPosts, (std::vector<std::string>{"第一桅杆", "第二桅杆", "第一炮舱", "第一修复室", "待命"}));
  EXPECT_EQ(posts.FChosen[2], "第一炮舱");
  ClickOn(posts.FPickButtons[3]);
  ASSERT_TRUE(Until([&] { return posts.FPop->Visible; }, 10));
  Click(posts.FPop->Left + 30, posts.FPop->Top + 22 + 20 + 8);
  EXPECT_EQ(posts.FChosen[3], "第二桅杆");
  EXPECT_EQ(posts.FFreePosts, (std::vector<std::string>{"第一桅杆", "第一修复室", "待命"}));

  // The plan: gunner, sailor, then the captain's first free mast and repair room.
  from = server->Seen().size();
  ClickOn(posts.FOkButton);
  const std::string plan("\x9C\x0F\x21\x4E\x00\x00\x0A\xB7\x4E\x00\x00\x02\xA7\x27\x00\x00\x01\xA7\x27\x00\x00\x14", 22);
  ASSERT_TRUE(Until([&] { return SeenFrom(from, plan) == 1; }, 20));
  ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_CtrlBoat)->Crew(3).Post == 2; }, 30)) << "the server's answer";
  ASSERT_TRUE(Until([&] { return wb_OKCancelForm->Visible; }, 20));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定要出海吗？");
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == 9804; }));
  EXPECT_EQ(SessionSlot(&TShipsState::wb_AllotWork), nullptr);
  EXPECT_TRUE(wb_BoatManager && wb_BoatManager->FPutToSea);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
