// The ship commands as a captain gives them at sea, on the headless host against the
// local game server in this process. The player takes his ship out at the shipwright
// and sets sail by pointer (AtSea.h); from there his keys and pointer drive the ship:
// the function keys, the sail turned and confirmed by keys while the strip has the
// focus, the sails furled, the crew pop-up and its talk target, the landing cursor,
// and a gun loaded, aimed and fired once the ship has left the safe harbour.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "AtSea.h"
#include "ErrorLogCapture.h"
#include "features/ships/Ozm_BoatManager.h"
#include "features/ships/Ozm_WorkerPop.h"
#include "features/ships/SeaMaps.h"
#include "hud/ControlForm.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_CtrlBoat.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/Cursor.h"
#include "ui/Editor.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "features/ships/ShipsState.h"
#include "hud/HudState.h"

namespace {

constexpr int kStripTop = 442;

struct ShipCommandsRoad : TAtSeaClient {
  TErrorLogCapture logs;

  // The ship requests (9C) the server saw with this sub-code, whole, as hex.
  std::vector<std::string> SeenHex(uint8_t Sub) const {
    std::vector<std::string> out;
    for (const TSeenRequest& r : server->Seen()) {
      if (r.Message.size() < 2 || static_cast<uint8_t>(r.Message[0]) != 0x9C || static_cast<uint8_t>(r.Message[1]) != Sub)
        continue;
      static const char* digits = "0123456789ABCDEF";
      std::string hex;
      for (const unsigned char c : r.Message) {
        if (!hex.empty()) hex += ' ';
        hex += digits[c >> 4];
        hex += digits[c & 15];
      }
      out.push_back(hex);
    }
    return out;
  }
  static std::string Hex32(int32_t V) {
    char out[16];
    const auto u = static_cast<uint32_t>(V);
    std::snprintf(out, sizeof out, "%02X %02X %02X %02X", u & 0xFF, (u >> 8) & 0xFF, (u >> 16) & 0xFF, u >> 24);
    return out;
  }
  bool Noticed(const std::string& Text) const {
    if (!wb_NoteForm) return false;
    for (const auto& m : wb_NoteForm->FMessages)
      if (m.Text == Text) return true;
    return false;
  }
  void PressButton(const Twb_Button* b) { ClickOn(b); }

  // The captain account under way on 9804 (in the safe harbour).
  void Sail() {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("captain", "captain1", 0));
    ASSERT_NO_FATAL_FAILURE(ToSea());
    ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_CtrlBoat) && SessionSlot(&THudState::wb_CtrlBoat)->FSailsFurled == 0; }));
  }
};

TEST_F(ShipCommandsRoad, TheCaptainSteersTheSailByKeysFurlsItAndReadsHisCrew) {
  ASSERT_NO_FATAL_FAILURE(Sail());
  TOzm_CtrlBoat& ship = *SessionSlot(&THudState::wb_CtrlBoat);
  ASSERT_TRUE(ship.FOnMast);
  ASSERT_NO_FATAL_FAILURE(MateToSecondMast());
  const int32_t mate = ship.Crew(2).Id;
  ASSERT_NE(mate, 0);

  // The anchor wants a course first.
  Key(113);
  EXPECT_TRUE(Noticed("请先点画面，启动行驶方向"));

  // The turn button gives the strip the focus; A turns on, Enter confirms.
  const uint8_t start = ship.FSailDir;
  PressButton(ship.FSailButtons[2]);
  ASSERT_TRUE(ship.FSailPending);
  ASSERT_EQ(wb_MenuHandler->Focus, &ship);
  Key('A');
  EXPECT_EQ(ship.FSailDir, (start + 13) % 16 + 1) << "two steps left";
  Key(13);
  EXPECT_FALSE(ship.FSailPending);
  ASSERT_TRUE(Until([&] { return SeenHex(0x11).size() == 1; }));
  // The sail starts at direction 5; two steps left make direction 3, which points at
  // 135 degrees: the captain's mast 1 and 135 as two little-endian bytes.
  EXPECT_EQ(start, 5);
  EXPECT_EQ(ship.FCurrentDir, 3);
  EXPECT_EQ(SeenHex(0x11)[0].substr(6), Hex32(ship.FShipId) + " 01 87 00");
  // Typing in the chat line turns nothing.
  ClickOn(ship.FChatEdit);
  ASSERT_EQ(wb_MenuHandler->Focus, ship.FChatEdit);
  const uint8_t confirmed = ship.FSailDir;
  Key('A');
  Key('D');
  Key('D');
  EXPECT_EQ(ship.FSailDir, confirmed);

  // F3 furls the sails: the server's answer comes back, and the mast refuses to turn.
  Key(114);
  ASSERT_TRUE(Until([&] { return !SeenHex(0x29).empty(); }));
  EXPECT_EQ(SeenHex(0x29), std::vector<std::string>{"9C 29 02"});
  Frames(2);
  EXPECT_EQ(ship.FSailsFurled, 1);
  EXPECT_EQ(ship.FCmdButtons[2]->Hint, "扬帆");
  PressButton(ship.FSailButtons[3]);
  EXPECT_TRUE(Noticed("现在是收帆状态"));
  // F6: the sailors row.
  Key(117);
  ASSERT_TRUE(Until([&] { return ship.FRowing == 1; }));

  // Resting on the mast icon brings the crew pop-up; its line makes the talk target.
  MoveTo(245 + 8, kStripTop + 35 + 8);
  Frames(25);
  ASSERT_NE(SessionSlot(&TShipsState::wb_WorkerPop), nullptr);
  ASSERT_TRUE(SessionSlot(&TShipsState::wb_WorkerPop)->Visible);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_WorkerPop)->FKind, 1);
  MoveTo(289 + 8, kStripTop + 35 + 8);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_WorkerPop)->FKind, 3);
  MoveTo(267 + 8, kStripTop + 35 + 8);
  EXPECT_EQ(SessionSlot(&TShipsState::wb_WorkerPop)->FKind, 2);
  MoveTo(245 + 8, kStripTop + 35 + 8);
  ASSERT_EQ(SessionSlot(&TShipsState::wb_WorkerPop)->FKind, 1);
  // The mate mans the second mast: the second line of the list.
  Click(TOzm_WorkerPop::kLeft + 100, TOzm_WorkerPop::kTop + 50 + 6);
  EXPECT_EQ(wb_ControlForm->FTalkTargetId, mate);
  EXPECT_FALSE(SessionSlot(&TShipsState::wb_WorkerPop)->Visible);

  // The landing cursor: a point far out is refused, open water sends nothing.
  PressButton(ship.FCmdButtons[7]);
  ASSERT_EQ(wb_Cursor->Kind, 49);
  ClickMap(780, 60);
  EXPECT_TRUE(Noticed("距离太远，无法登陆"));
  EXPECT_TRUE(SeenHex(0x34).empty());
  EXPECT_EQ(TErrorLogCapture::Text(), "");
}

TEST_F(ShipCommandsRoad, AGunnerLoadsAimsAndFiresOutsideTheSafeHarbour) {
  ASSERT_NO_FATAL_FAILURE(Sail());
  TOzm_CtrlBoat& ship = *SessionSlot(&THudState::wb_CtrlBoat);
  // Setting sail gave the captain the first mast, gun deck and repair room.
  ASSERT_TRUE(Until([&] { return ship.FOnGun; }));
  EXPECT_EQ(ship.FGunPost, 10);
  EXPECT_TRUE(ship.FGunButtons[1]->Visible);

  // In the safe harbour the gun stays cold.
  Key('C');
  EXPECT_TRUE(Noticed("船只在安全区域不能发炮"));
  EXPECT_TRUE(SeenHex(0x1E).empty());

  // Out of the harbour to the east.
  const TOzm_Boat* own = wb_BoatManager->FOwnShip;
  ASSERT_NE(own, nullptr);
  ClickMap(own->FX - wb_MapView->FViewX + 220, own->FY - wb_MapView->FViewY);
  const bool out = Until([&] { return !IsInSeaSafeZone(9804, own->FX, own->FY); }, 3000);
  ASSERT_TRUE(out) << own->FX << "," << own->FY;

  // Two presses before the answer ask twice; the answer starts three seconds of loading.
  for (int i = 0; i < 2; ++i) {
    Push(THostEventKind::KeyDown, 0, 0, 'C');
    Push(THostEventKind::KeyUp, 0, 0, 'C');
  }
  Frames(1);
  // The second request waits its turn in the send queue.
  ASSERT_TRUE(Until([&] { return ship.FLoading && SeenHex(0x1E).size() == 2; }));
  Frames(2);
  const std::string id = SeenHex(0x1E)[0].substr(6, 11);
  EXPECT_EQ(SeenHex(0x1E)[0], "9C 1E " + id + " 01 01");
  Key('C');
  Key(32);
  EXPECT_NE(wb_Cursor->Kind, 46) << "the bar is not full";
  EXPECT_EQ(SeenHex(0x1E).size(), 2u) << "nothing while loading";

  // A firing value out of range aims at 45; the full bar turns the cursor to aiming.
  ClickOn(ship.FFiringEdit);
  ClearField();
  Type("90");
  Frames(160);
  Key(32);
  ASSERT_EQ(wb_Cursor->Kind, 46);
  EXPECT_EQ(ship.FFiringEdit->Text, "45");
  ClickMap(600, 200);
  ASSERT_TRUE(Until([&] { return SeenHex(0x1F).size() == 1; }));
  const std::string shot = SeenHex(0x1F)[0];
  EXPECT_EQ(shot.substr(0, 21), "9C 1F " + id + " 01 ");
  EXPECT_EQ(shot.substr(shot.size() - 5), "2D 03") << "firing value 45, shell class 3 of gun deck part 20";
  EXPECT_FALSE(ship.FLoading);
  EXPECT_EQ(wb_Cursor->Kind, 0);
  // The server's shot report spends one shell of the kind.
  ASSERT_TRUE(Until([&] { return ship.FSupplies[3] == 19; }));
  EXPECT_EQ(TErrorLogCapture::Text(), "");
}

}  // namespace
