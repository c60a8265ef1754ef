// The three cart windows in the whole client on the headless host, opened as the
// demo's station master opens them (and the vehicle press opens the boarding window),
// each with a choice made, checked by the presented frame's checksum
// (WB_SCREENSHOT=office.png and the like write it out to look at); the station master
// in view wears his own figure and his name. Every NPC the demo map gains (the old man
// of the moon the last) moves the map's wandering figures, and so the checksums.
#include <gtest/gtest.h>

#include <string>

#include "DemoClientFixture.h"
#include "engine/util/FrameClock.h"
#include "scene/Ozm_CartGoal.h"
#include "scene/Ozm_CartSchedule.h"
#include "scene/Ozm_CartTicket.h"
#include "scene/SceneCtrl.h"
#include "ui/MenuHandler.h"
#include "world/SceneState.h"

namespace {

using CartWindowsFrame = TDemoClientTest;

void InWorld(CartWindowsFrame& t) {
  wb_NowTime = 7'000'000;
  TEnterWorldSpec s;
  s.Map = 1000;
  s.X = 560;
  s.Y = 700;
  t.EnterWorld(s);
  t.Frames(2);
  ASSERT_EQ(wb_SceneCtrl->FAwaitingPlacement, 0);
  // The mouse away from the windows' rows.
  wb_MenuHandler->MouseX = 5;
  wb_MenuHandler->MouseY = 5;
}

TEST_F(CartWindowsFrame, TheTicketOfficeWithATicketChosen) {
  ASSERT_NO_FATAL_FAILURE(InWorld(*this));
  OpenCartTicket(1);
  ASSERT_NE(wb_CartTicket, nullptr);
  TOzm_CartTicket& t = *wb_CartTicket;
  t.FRoutePop->Chosen = 0;
  t.ChooseRoute(1);
  t.FKindPop->Chosen = 0;
  t.FDestinationPop->Selected = 8;
  t.UpdatePrice();
  t.ShowDestinationPicker();
  Frames(3);
  EXPECT_TRUE(t.Visible);
  EXPECT_EQ(wb_MenuHandler->PopList, t.FDestinationPop);
  MaybeSaveFrame("WB_SCREENSHOT_OFFICE");
  EXPECT_EQ(FrameHash(), 0x49786037u) << std::hex << FrameHash();
  t.Close();
  Frames(1);
}

TEST_F(CartWindowsFrame, TheBoardingWindowWithADestination) {
  ASSERT_NO_FATAL_FAILURE(InWorld(*this));
  OpenCartGoal(103, 1, 1);
  ASSERT_NE(wb_CartGoal, nullptr);
  wb_CartGoal->FPicker->Selected = 2;
  wb_CartGoal->ShowPicker();
  Frames(3);
  MaybeSaveFrame("WB_SCREENSHOT_GOAL");
  EXPECT_EQ(FrameHash(), 0xde37cc02u) << std::hex << FrameHash();
  wb_CartGoal->Close();
  Frames(1);
}

TEST_F(CartWindowsFrame, TheTimetableOfARun) {
  ASSERT_NO_FATAL_FAILURE(InWorld(*this));
  OpenCartSchedule(1);
  ASSERT_NE(wb_CartSchedule, nullptr);
  wb_CartSchedule->ShowDeparture(8);
  wb_CartSchedule->ShowList();
  Frames(3);
  MaybeSaveFrame("WB_SCREENSHOT_TIMETABLE");
  EXPECT_EQ(FrameHash(), 0xa55d0547u) << std::hex << FrameHash();
  wb_CartSchedule->Close();
  Frames(1);
}

// A press and release at a screen point, after a frame has drawn with the mouse there.
void PressAt(CartWindowsFrame& t, int32_t x, int32_t y) {
  wb_MenuHandler->MouseX = x;
  wb_MenuHandler->MouseY = y;
  t.Frames(1);
  wb_MenuHandler->MouseDown(TMouseButton::mbLeft, 0, x, y);
  wb_MenuHandler->MouseUp(TMouseButton::mbLeft, 0, x, y);
  t.Frames(1);
}

TEST_F(CartWindowsFrame, TheOfficeIsWorkedByTheMouse) {
  ASSERT_NO_FATAL_FAILURE(InWorld(*this));
  OpenCartTicket(1);
  ASSERT_NE(wb_CartTicket, nullptr);
  TOzm_CartTicket& t = *wb_CartTicket;
  Frames(1);
  // Each drop button opens its picker in place; a press on a row chooses it.
  PressAt(*this, 35 + 203 + 10, 80 + 148 + 10);
  EXPECT_EQ(wb_MenuHandler->Popup, t.FRoutePop);
  PressAt(*this, 109 + 30, 253 + 12);
  EXPECT_EQ(t.FRoutePop->Chosen, 0);
  EXPECT_EQ(t.FDestinations.size(), 9u);
  PressAt(*this, 35 + 634 + 10, 80 + 148 + 10);
  PressAt(*this, 540 + 30, 253 + 12 + 20);
  EXPECT_EQ(t.FKindPop->Chosen, 1);
  PressAt(*this, 35 + 421 + 10, 80 + 148 + 10);
  EXPECT_EQ(wb_MenuHandler->PopList, t.FDestinationPop);
  PressAt(*this, 327 + 30, 253 + 12 + 20);
  EXPECT_EQ(t.FDestinationPop->Selected, 1);
  EXPECT_EQ(t.FPrice, 700);
  // Cancel closes it.
  PressAt(*this, 35 + 425 + 10, 80 + 285 + 10);
  EXPECT_EQ(wb_CartTicket, nullptr);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
}

}  // namespace
