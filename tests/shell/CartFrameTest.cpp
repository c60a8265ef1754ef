// The demo carriage in the whole client on the headless host: coach 103 listed at the
// first station west of the start (185/1), the mouse resting on it, and its hover label
// found by its pixels in the presented frame, four lines 20 pixels apart from 50 left of
// and 120 above the coach's foot point (WB_SCREENSHOT=cart.png writes the frame out).
#include <gtest/gtest.h>

#include <array>
#include <iterator>
#include <string>
#include <string_view>

#include "DemoClientFixture.h"
#include "FrameText.h"
#include "engine/util/FrameClock.h"
#include "scene/MapCtrl.h"
#include "scene/Ozm_CartManager.h"
#include "scene/SceneCtrl.h"
#include "ui/MenuHandler.h"

namespace {

using CartFrame = TDemoClientTest;

TEST_F(CartFrame, ACoachAtItsStationWithItsLabel) {
  wb_NowTime = 7'000'000;
  TEnterWorldSpec s;
  s.Map = 1000;
  // West of the station, so that the view rests on the map's left edge and the coach
  // with its label stands right of the message log.
  s.X = 300;
  s.Y = 700;
  EnterWorld(s);
  Frames(2);
  ASSERT_EQ(wb_SceneCtrl->FAwaitingPlacement, 0);
  ASSERT_NE(wb_CartManager, nullptr);
  // Coach 103 at station 1 (position code 1), nobody aboard; the demo's dock point.
  Receive(185, std::string{1, 103, 0, 1, 0});
  Frames(1);
  TOzm_Cart* coach = wb_CartManager->CartAt(wb_CartManager->FindCart(103));
  ASSERT_NE(coach, nullptr);
  EXPECT_EQ(coach->FX, 400);
  EXPECT_EQ(coach->FY, 600);
  coach->FCountdown = 25;
  Frames(40);  // the view settles on the character
  // The mouse on the coach's body (the sprite stands on its foot point, its wheels on
  // it, its roof 45 pixels above).
  wb_MenuHandler->MouseX = coach->FX - wb_MapCtrl->FViewX;
  wb_MenuHandler->MouseY = coach->FY - wb_MapCtrl->FViewY - 20;
  Frames(3);
  EXPECT_EQ(wb_MenuHandler->Hover, coach);
  const std::array<std::string, 4> label = coach->LabelLines();
  EXPECT_EQ(label[0], "京华上行线  第 3 班");
  EXPECT_EQ(label[1], "下一站：扬 州 站");
  EXPECT_EQ(label[2], "车内人数： 0 人");
  EXPECT_EQ(label[3], "约 23 秒过后出发");  // counted down while drawn
  MaybeSaveFrame();
  const int x = coach->FX - wb_MapCtrl->FViewX - 50, y = coach->FY - wb_MapCtrl->FViewY - 120;
  const struct {
    std::string_view Text;
    uint16_t Colour;
  } shown[] = {{"京华上行线  第 3 班", 0xFFE0},
               {"下一站：扬 州 站", 0xFFE0},
               {"车内人数： 0 人", 0xFFE0},
               {"约 23 秒过后出发", 0xFFFF}};
  for (size_t i = 0; i < std::size(shown); ++i)
    EXPECT_TRUE(ProbeText(host.FrontBuffer(), x, y + 20 * static_cast<int>(i), shown[i].Text, shown[i].Colour).Shown())
        << shown[i].Text;
  // The label goes with the mouse.
  wb_MenuHandler->MouseX = 5;
  wb_MenuHandler->MouseY = 5;
  Frames(1);
  EXPECT_FALSE(ProbeText(host.FrontBuffer(), x, y + 40, "车内人数： 0 人", 0xFFE0).Shown());
}

}  // namespace
