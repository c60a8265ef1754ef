// The ship control window as a captain meets it, on the headless host against the
// local game server in this process. The player takes his ship out at the shipwright
// and puts out on the harbour pool by pointer (AtSea.h): the window comes, hidden
// until he sets sail; then it stands in for the control panel with the server's wind,
// supplies and posts, its command buttons answer the pointer, a line typed into its
// chat line goes out through the panel, its own channel pop-up picks the channel, and
// the power gauge's figures show under the mouse.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AtSea.h"
#include "ErrorLogCapture.h"
#include "features/ships/Ozm_AllotWork.h"
#include "engine/util/BackBuffer.h"
#include "engine/util/NotBuilt.h"
#include "features/ships/Ozm_BoatManager.h"
#include "hud/ControlForm.h"
#include "hud/DlgButton.h"
#include "hud/NoteForm.h"
#include "hud/Ozm_ChannelPop.h"
#include "hud/Ozm_CtrlBoat.h"
#include "scene/SceneCtrl.h"
#include "support/SurfacePixels.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "world/ManManager.h"
#include "features/ships/ShipsState.h"
#include "hud/HudState.h"

namespace {

struct ShipControlRoad : TAtSeaClient {
  TErrorLogCapture logs;
};

TEST_F(ShipControlRoad, TheCaptainsStripShowsTheShipAndTakesHisCommandsAndChat) {
  ASSERT_NO_FATAL_FAILURE(EnterWorldAs("captain", "captain1", 0));

  // Aboard in the pool: the window comes, hidden until the voyage.
  ASSERT_NO_FATAL_FAILURE(TakeShipOut());
  ASSERT_NO_FATAL_FAILURE(PutOutAt(kPoolX, kPoolY));
  ASSERT_TRUE(Until([&] { return SessionSlot(&THudState::wb_CtrlBoat) && SessionSlot(&THudState::wb_CtrlBoat)->FShownFood == 200; }));
  TOzm_CtrlBoat& ship = *SessionSlot(&THudState::wb_CtrlBoat);
  EXPECT_FALSE(ship.Visible);
  EXPECT_TRUE(wb_ControlForm->Visible);
  EXPECT_EQ(ship.FPartCodes, (std::vector<uint8_t>{10, 11, 20, 50}));
  EXPECT_EQ(ship.FMaxDurability, 380);
  EXPECT_TRUE(ship.FOnMast) << "the server gave the captain mast 1";
  EXPECT_EQ(ship.Crew(1).Post, 1);
  EXPECT_NE(ship.Crew(2).Id, 0) << "a walker mans gun deck 1";
  EXPECT_EQ(ship.FGuns[0].Id, ship.Crew(2).Id);

  // The crew window's OK and the question's: the voyage.
  ASSERT_NO_FATAL_FAILURE(SetSail());
  ASSERT_TRUE(Until([&] { return ship.FSailsFurled == 0; }));
  EXPECT_TRUE(ship.Visible);
  EXPECT_FALSE(wb_ControlForm->Visible) << "the strip stands in for the panel";
  {
    // Each status word stands left of its figure (yellow), none runs into it: white ink
    // of the labels only left of x 723, 727, 736 (food, shells, sailors).
    MoveTo(2, 300);
    Frames(2);
    const std::vector<uint16_t>& f = host.FrontBuffer();
    const auto whiteIn = [&](int x0, int y0, int x1, int y1) {
      int n = 0;
      for (int y = ship.Top + y0; y < ship.Top + y1; ++y)
        for (int x = ship.Left + x0; x < ship.Left + x1; ++x) {
          const uint16_t p = f[static_cast<size_t>(y) * 800 + static_cast<size_t>(x)];
          n += (p >> 11) >= 28 && ((p >> 5) & 63) >= 56 && (p & 31) >= 28;
        }
      return n;
    };
    const int rows[3][3] = {{680, 723, 45}, {687, 727, 68}, {695, 736, 91}};
    for (const auto& r : rows) {
      EXPECT_GT(whiteIn(r[0], r[2], r[1] - 2, r[2] + 14), 20) << "the word left of the figure at " << r[1];
      EXPECT_EQ(whiteIn(r[1] - 1, r[2], r[0] + 101, r[2] + 14), 0) << "a word over the figure at " << r[1];
    }
  }
  EXPECT_EQ(ship.FWindAngle, 90);
  EXPECT_EQ(ship.FWindSector, 6);
  EXPECT_EQ(ship.FShownShells, 20);
  EXPECT_EQ(ship.FCmdButtons[1]->Hint, "停泊");
  Frames(3);
  EXPECT_GT(ship.FMaxPower, 0);
  const int32_t power = ship.FPower;
  EXPECT_GT(power, 0) << "sails set across the wind";

  // The command buttons reach the ship rules: the anchor wants a course first, and the
  // crew posts of a ship with a mate aboard open their window (closed again here).
  Click(177 + 18, 442 + 78 + 18);
  Click(579 + 18, 442 + 78 + 18);
  EXPECT_EQ(wb_NoteForm->FMessages.back().Text, "请先点画面，启动行驶方向");
  ASSERT_TRUE(SessionSlot(&TShipsState::wb_AllotWork) && SessionSlot(&TShipsState::wb_AllotWork)->Visible);
  ClickOn(SessionSlot(&TShipsState::wb_AllotWork)->FCloseButton);
  ASSERT_FALSE(SessionSlot(&TShipsState::wb_AllotWork) && SessionSlot(&TShipsState::wb_AllotWork)->Visible);

  // A line typed into the strip's chat line goes out through the panel's.
  Click(232 + 40, 442 + 137 + 8);
  ASSERT_EQ(wb_MenuHandler->Focus, ship.FChatEdit);
  Type("ahoy");
  EXPECT_EQ(ship.FChatEdit->Text, "ahoy");
  Key(13);
  EXPECT_EQ(ship.FChatEdit->Text, "") << "sent and cleared";
  bool inHistory = false;
  for (const std::string& line : wb_ControlForm->FChatHistory) inHistory = inHistory || line == "ahoy";
  EXPECT_TRUE(inHistory);

  // The strip's own channel pop-up stands over its chat line, not the panel's: the row
  // under the pointer lights up in its red box, and a click sets the strip's channel
  // and the hidden panel's with it.
  Click(138 + 10, 442 + 136 + 10);
  ASSERT_NE(ship.FChannelPop, nullptr);
  EXPECT_EQ(wb_MenuHandler->Popup, ship.FChannelPop);
  EXPECT_EQ(ship.FChannelPop->Left, 140);
  EXPECT_EQ(ship.FChannelPop->Top, 406);
  const int32_t rowY = 406 + 14 + 18 * 2;
  const TRect lit{152, rowY, 216, rowY + 15};
  Frames(1);
  ASSERT_TRUE(ship.FChannelPop->Visible);
  const int32_t unlit = CountPixels(*GameBackBuffer(), lit, 0xF800);
  MoveTo(180, rowY + 5);
  Frames(1);
  EXPECT_GT(CountPixels(*GameBackBuffer(), lit, 0xF800), unlit + 100) << "the row under the pointer";
  Click(180, rowY + 5);
  EXPECT_EQ(ship.FChannelButton->FIndex, 2);
  EXPECT_EQ(wb_ControlForm->FChannel, 2);
  EXPECT_EQ(wb_MenuHandler->Focus, ship.FChatEdit);

  // The gauges' figures under the mouse, the window keeping the hover below its top.
  MoveTo(600, 442 + 145);
  EXPECT_EQ(wb_MenuHandler->Hover, &ship);
  EXPECT_TRUE(ship.FGunButtons[0]->Visible) << "setting sail gave the captain the first mast, gun deck and repair room";
  MoveTo(600, 442 + 10);
  EXPECT_NE(wb_MenuHandler->Hover, &ship) << "the strip's top belongs to the map";
  EXPECT_EQ(ship.FPower, power);
  EXPECT_EQ(TErrorLogCapture::Text(), "");
}

}  // namespace
