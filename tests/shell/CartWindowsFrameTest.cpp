// The three cart windows in the whole client on the headless host, opened as the
// demo's station master opens them (and the vehicle press opens the boarding window),
// each with a choice made and its picker dropped down; what each shows is found by its
// pixels where the window lays it out (WB_SCREENSHOT_OFFICE=office.png and the like
// write the frame out to look at).
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "DemoClientFixture.h"
#include "FrameText.h"
#include "engine/util/FrameClock.h"
#include "scene/Ozm_CartGoal.h"
#include "scene/Ozm_CartSchedule.h"
#include "scene/Ozm_CartTicket.h"
#include "scene/SceneCtrl.h"
#include "ui/MenuHandler.h"
#include "world/SceneState.h"
#include "scene/CartWindowsState.h"

namespace {

using CartWindowsFrame = TDemoClientTest;

struct TShownText {
  std::string_view Text;
  int X, Y;
  uint16_t Colour;
  int FontSize = 0;
};

void ExpectShown(const std::vector<uint16_t>& Frame, std::initializer_list<TShownText> Texts) {
  for (const TShownText& t : Texts)
    EXPECT_TRUE(ProbeText(Frame, t.X, t.Y, t.Text, t.Colour, t.FontSize).Shown())
        << t.Text << " at " << t.X << ", " << t.Y;
}

void InWorld(CartWindowsFrame& t) {
  wb_NowTime = 7'000'000;
  TEnterWorldSpec s;
  s.Map = 1000;
  s.X = 560;
  s.Y = 700;
  t.EnterWorld(s);
  t.Frames(2);
  ASSERT_EQ(wb_SceneCtrl->FAwaitingPlacement, 0);
  // The mouse away from the windows' rows, so that no row is drawn hovered.
  wb_MenuHandler->MouseX = 5;
  wb_MenuHandler->MouseY = 5;
}

TEST_F(CartWindowsFrame, TheTicketOfficeWithATicketChosen) {
  ASSERT_NO_FATAL_FAILURE(InWorld(*this));
  OpenCartTicket(1);
  ASSERT_NE(SessionSlot(&TCartWindowsState::wb_CartTicket), nullptr);
  TOzm_CartTicket& t = *SessionSlot(&TCartWindowsState::wb_CartTicket);
  t.FRoutePop->Chosen = 0;
  t.ChooseRoute(1);
  t.FKindPop->Chosen = 0;
  t.FDestinationPop->Selected = 8;
  t.UpdatePrice();
  Frames(2);
  // The office at (35, 80): at the capital's station the first route, its ninth stop
  // on (the terminal) and the one-person ticket; nine stops at the route's fare of 50.
  const int left = 35, top = 80;
  ExpectShown(host.FrontBuffer(), {{"京城站", left + 284 + (167 - 8 * 6) / 2, top + 70, 0xFFFF},
                                   {"京华上行线", left + 76, top + 153, 0x07FF},
                                   {"京 城 站", left + 300, top + 153, 0xFFFF},
                                   {"个人票", left + 511, top + 153, 0xFFE0},
                                   {"450", left + 302, top + 216, 0xFFFF},
                                   {"京城站 -> 京 城 站", left + 294, top + 248, 0xFFFF}});
  // The destination picker drops down at (327, 253) over the price, with the route's
  // stops after this one, unhovered.
  t.ShowDestinationPicker();
  Frames(3);
  EXPECT_TRUE(t.Visible);
  EXPECT_EQ(wb_MenuHandler->PopList, t.FDestinationPop);
  MaybeSaveFrame("WB_SCREENSHOT_OFFICE");
  ExpectShown(host.FrontBuffer(), {{"扬 州 站", 327 + 15, 253 + 10, 0x001F},
                                   {"衡 山 站", 327 + 15, 253 + 30, 0x001F},
                                   {"回族市集", 327 + 15, 253 + 110, 0x001F}});
  EXPECT_FALSE(ProbeText(host.FrontBuffer(), left + 302, top + 216, "450", 0xFFFF).Shown());
  t.Close();
  Frames(1);
}

TEST_F(CartWindowsFrame, TheBoardingWindowWithADestination) {
  ASSERT_NO_FATAL_FAILURE(InWorld(*this));
  OpenCartGoal(103, 1, 1);
  ASSERT_NE(SessionSlot(&TCartWindowsState::wb_CartGoal), nullptr);
  SessionSlot(&TCartWindowsState::wb_CartGoal)->FPicker->Selected = 2;
  SessionSlot(&TCartWindowsState::wb_CartGoal)->ShowPicker();
  Frames(3);
  MaybeSaveFrame("WB_SCREENSHOT_GOAL");
  // The window at (290, 110): the start in the large font, the route, the prompt, the
  // third stop after the start chosen, and the picker dropped at (52, 130) in it.
  const int left = 290, top = 110;
  ExpectShown(host.FrontBuffer(), {{"京 城 站", left + 68, top + 22, 0x001F, 2},
                                   {"京华上行线", left + 72, top + 50, 0x0841},
                                   {"请选择欲到达的站名", left + 45, top + 73, 0x0841},
                                   {"大 理 站", left + 60, top + 114, 0xFFFF},
                                   {"扬 州 站", left + 52 + 15, top + 130 + 10, 0x001F},
                                   {"衡 山 站", left + 52 + 15, top + 130 + 30, 0x001F}});
  SessionSlot(&TCartWindowsState::wb_CartGoal)->Close();
  Frames(1);
}

TEST_F(CartWindowsFrame, TheTimetableOfARun) {
  ASSERT_NO_FATAL_FAILURE(InWorld(*this));
  OpenCartSchedule(1);
  ASSERT_NE(SessionSlot(&TCartWindowsState::wb_CartSchedule), nullptr);
  SessionSlot(&TCartWindowsState::wb_CartSchedule)->ShowDeparture(8);
  Frames(2);
  // The run of the first line leaving at the ninth double-hour: its stops 25 pixels
  // apart with the quarter each reaches, the capital's own stop in red.
  const int left = 290, top = 85;
  ExpectShown(host.FrontBuffer(), {{"马车时刻表", left + 64, top + 15, 0xFFE0, 2},
                                   {"查询路线", left + 20, top + 56, 0xFFE0},
                                   {"京华上行(酉)", left + 101, top + 56, 0x07FF},
                                   {"到站时间", left + 145, top + 130, 0xFFE0},
                                   {"1.京 城 站", left + 15, top + 160, 0xF800},
                                   {"约 酉时 0 刻", left + 135, top + 160, 0xF800},
                                   {"2.扬 州 站", left + 15, top + 185, 0x07FF},
                                   {"约 酉时 1 刻", left + 135, top + 185, 0x07FF},
                                   {"7.回族市集", left + 15, top + 310, 0x07FF},
                                   {"约 戌时 2 刻", left + 135, top + 310, 0x07FF}});
  // The list dropped down at (94, 73) in the window, its first entry the first line's
  // run at the second double-hour.
  SessionSlot(&TCartWindowsState::wb_CartSchedule)->ShowList();
  Frames(3);
  MaybeSaveFrame("WB_SCREENSHOT_TIMETABLE");
  ExpectShown(host.FrontBuffer(), {{"京华上行线(丑)", left + 94 + 5, top + 73 + 10, 0x001F}});
  SessionSlot(&TCartWindowsState::wb_CartSchedule)->Close();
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
  ASSERT_NE(SessionSlot(&TCartWindowsState::wb_CartTicket), nullptr);
  TOzm_CartTicket& t = *SessionSlot(&TCartWindowsState::wb_CartTicket);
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
  EXPECT_EQ(SessionSlot(&TCartWindowsState::wb_CartTicket), nullptr);
  EXPECT_EQ(wb_MenuHandler->ModalOwner, nullptr);
}

}  // namespace
