// A ship built as a player builds it, the whole client on the headless host against
// the local game server in this process: the shipbuilder asks the shipwright for his
// shipyard (船坞), picks "造 新 船", clicks the class-3 ship in the new-ship window and
// names it; the order opens the construction screen in place of the map and the
// control panel. A hired walker's part is done when his time bar is full (the hire
// itself is still sent as the workshop's request), the captain drags it from the
// warehouse onto its cell, pages the warehouse with the arrow keys and finishes the
// ship.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ErrorLogCapture.h"
#include "features/ships/Ozm_BuildShip.h"
#include "features/ships/Ozm_BuildStock.h"
#include "features/ships/Ozm_DoNewBoat.h"
#include "features/ships/Ozm_MainSelForm.h"
#include "features/ships/ShipsState.h"
#include "net/requests/SeaRequests.h"
#include "shell/DemoServerClient.h"
#include "ui/Button.h"
#include "ui/OKCancelForm.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/SceneState.h"

namespace {

struct ShipBuildRoad : TDemoServerClient {
  TErrorLogCapture logs;

  bool Noticed(const std::string& Text) const {
    if (!wb_NoteForm) return false;
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text == Text) return true;
    return false;
  }
  // The ship requests of that sub-code the server received.
  int SeenShipRequests(uint8_t Sub) const {
    int n = 0;
    for (const TSeenRequest& r : server->Seen())
      n += r.Message.size() >= 2 && static_cast<uint8_t>(r.Message[0]) == 0x9C && static_cast<uint8_t>(r.Message[1]) == Sub;
    return n;
  }
  // A press at one point and a release at another, the message log put away.
  void Drag(int x0, int y0, int x1, int y1) {
    const bool shown = wb_NoteForm && wb_NoteForm->Visible;
    if (shown) wb_NoteForm->SetVisible(false);
    MoveTo(x0, y0);
    Push(THostEventKind::MouseDown, x0, y0);
    Frames(1);
    Push(THostEventKind::MouseMove, x1, y1);
    Frames(1);
    Push(THostEventKind::MouseUp, x1, y1);
    Frames(5);
    if (shown) wb_NoteForm->SetVisible(true);
  }
};

TEST_F(ShipBuildRoad, TheCaptainOrdersBuildsInstallsAndFinishesAShip) {
  ToLoginWindow();
  Login("builder", "builder1");
  ASSERT_TRUE(Until([&] { return Ctrl().FStage == 3 && wb_ManManager && wb_ManManager->FOwnMan; }));
  // A captain asks her aboard first; she stays ashore.
  ASSERT_TRUE(Until([&] { return wb_OKCancelForm->Visible; }, 400));
  ClickOn(wb_OKCancelForm->CancelButton);
  ASSERT_TRUE(Until([&] { return wb_Role1 && wb_Role1->FLifeSkills[9].Level == 40 && wb_Role1->FLifeSkills[1].Level == 10; }));

  // The shipwright's shipyard: the new-ship window lists the classes; the class-3
  // ship is clicked and named.
  ASSERT_TRUE(ChooseReply("船坞老板", 0, 96));
  ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_MainSelForm) != nullptr && SessionSlot(&TShipsState::wb_MainSelForm)->FType == 2; }));
  const TOzm_MainSelForm& yard = *SessionSlot(&TShipsState::wb_MainSelForm);
  ASSERT_EQ(yard.FEntries[0], "造 新 船");
  Click(yard.Left + 140, yard.Top + yard.FFirstRowOffset + 5);
  ASSERT_TRUE(Until([] { return SessionSlot(&TShipsState::wb_DoNewBoat) != nullptr && SessionSlot(&TShipsState::wb_DoNewBoat)->Visible; }));
  const TOzm_DoNewBoat& order = *SessionSlot(&TShipsState::wb_DoNewBoat);
  ASSERT_EQ(order.FNames.size(), 6u);
  EXPECT_EQ(order.FNames[2], "虎级战船");
  Click(order.Left + order.FOffsets[2] + 8, order.Top + TOzm_DoNewBoat::kFirstRow + 2 * TOzm_DoNewBoat::kRowPitch + 8);
  ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible && wb_TextInputForm->Prompt == "请为你的「虎级战船」命名"; }));
  Type("HaiLong");
  ClickOn(wb_TextInputForm->OKButton);
  ASSERT_EQ(SentBodies(0x9C, 0x01), std::vector<std::string>{"\x03HaiLong"});
  ASSERT_TRUE(Until([&] { return CurrentSceneKind() == 5 && SessionSlot(&TShipsState::wb_BuildStock) && BuildShip() && BuildShip()->StoredCount() == 3; }));
  EXPECT_EQ(SessionSlot(&TShipsState::wb_DoNewBoat), nullptr);
  TOzm_BuildShip& ship = *BuildShip();
  EXPECT_EQ(ship.FShipName, "海龙");
  EXPECT_EQ(ship.FShipClass, 3);
  EXPECT_TRUE(ship.IsCaptain(Ctrl().OwnId()));
  EXPECT_FALSE(wb_ControlForm->Visible) << "the warehouse window stands in for the panel";
  EXPECT_TRUE(SessionSlot(&TShipsState::wb_BuildStock)->Visible);

  // The parts workshop hires the first walker for part 22 in slot 1.
  const int32_t own = Ctrl().OwnId();
  std::string hire;
  for (int i = 0; i < 4; ++i) hire += static_cast<char>((own >> (8 * i)) & 0xFF);
  hire += std::string("\x07\x16\x64\x00\x00\x00", 6);
  SendSeaBoatMsg(*wb_MsgSender, 2, hire);
  ASSERT_TRUE(Until([&] { return ship.FBuilders[1].Code == 22 && SessionSlot(&TShipsState::wb_BuildStock)->HasTimeBar(1); }));
  Frames(2);
  EXPECT_EQ(ship.FAnimation[1].Stage, 1);
  // Two minutes of the frame clock: the bar is full and reported once.
  clock.Advance(120'000);
  ASSERT_TRUE(Until([&] { return ship.StoredCount() == 4; }));
  Frames(10);
  EXPECT_EQ(SeenShipRequests(4), 1) << "the captain's client reports the full bar once";
  EXPECT_FALSE(SessionSlot(&TShipsState::wb_BuildStock)->HasTimeBar(1));
  EXPECT_EQ(ship.FBuilders[1].Code, 0);

  // The arrow keys page the warehouse.
  Key(VK_RIGHT);
  EXPECT_EQ(ship.FFirstPage, 2);
  Key(VK_LEFT);
  EXPECT_EQ(ship.FFirstPage, 1);

  // The first column shows the new gun deck (22): onto cell 4, a gun-deck cell.
  ASSERT_NE(ship.ColumnPart(1), nullptr);
  const uint16_t code = ship.ColumnPart(1)->Code;
  Drag(100, 550, 130, 220);
  ASSERT_TRUE(Until([&] { return ship.FCells[4].Code == code; }));
  EXPECT_EQ(ship.StoredCount(), 3);
  // A gun deck onto a sail cell is refused before it is sent.
  Drag(100, 550, 160, 110);
  EXPECT_TRUE(Noticed("装错位置"));

  ClickOn(SessionSlot(&TShipsState::wb_BuildStock)->FFinishButton);
  ASSERT_TRUE(Until([&] { return BuildShip() == nullptr; }));
  EXPECT_TRUE(Noticed("恭喜你建造「海龙」号，大功告成"));
  EXPECT_EQ(CurrentSceneKind(), 1);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_BuildStock), nullptr);
  EXPECT_TRUE(wb_ControlForm->Visible);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
