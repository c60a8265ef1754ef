// The demo carriage in the whole client on the headless host: coach 103 listed at the
// first station west of the start (185/1), the mouse resting on it, and the presented
// frame with the coach and its label checked by its checksum (WB_SCREENSHOT=cart.png
// writes it out to look at); the station master beside it wears his own figure and his
// name. Every NPC the demo map gains (the old man of the moon the last) moves the map's
// wandering figures, and so the checksum.
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "DemoClientFixture.h"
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
  s.X = 560;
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
  // The mouse on the coach's body (the sprite stands above its foot point).
  wb_MenuHandler->MouseX = coach->FX - wb_MapCtrl->FViewX;
  wb_MenuHandler->MouseY = coach->FY - wb_MapCtrl->FViewY - 70;
  Frames(3);
  EXPECT_EQ(wb_MenuHandler->Hover, coach);
  const std::array<std::string, 4> label = coach->LabelLines();
  EXPECT_EQ(label[0], "京华上行线  第 3 班");
  EXPECT_EQ(label[1], "下一站：扬 州 站");
  EXPECT_EQ(label[2], "车内人数： 0 人");
  EXPECT_EQ(label[3], "约 23 秒过后出发");  // counted down while drawn
  MaybeSaveFrame();
  EXPECT_EQ(FrameHash(), 0xd4126000u) << std::hex << FrameHash();
}

}  // namespace
