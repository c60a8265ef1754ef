// The lantern-festival host's guest as a player meets him: the whole client on the
// headless host against the demo's local game server, by pointer and keys. The host's
// zodiac reply opens the pick window; a chosen sign and OK send the pick, the server
// confirms it, marks the guest a winner and draws the sign: the band shows the lucky
// ball, then the sign, then hides. The ticket reply opens the three-number ticket:
// Tab goes round its fields and the confirmed numbers go out. Through the door into
// the village scene, Ctrl+M shows the region map instead of the world map, with the
// server's marks of the region; its right arrow scrolls it and a key closes both.
// The zodiac test plays the band through (six seconds of frames): about half a minute.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "shell/DemoServerClient.h"
#include "ErrorLogCapture.h"
#include "features/chance/SC_LotteryHandle.h"
#include "features/chance/Tol_BallForm.h"
#include "features/chance/Tol_SelBallForm.h"
#include "fixtures/DemoGame.h"
#include "hud/MapForm.h"
#include "hud/NoteForm.h"
#include "hud/Tol_MapForm.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/kits/Tol_Widgets.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "features/chance/ChanceState.h"
#include "hud/HudState.h"

namespace {

struct FestivalRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("festival", "festival1"));
  }
};

TEST_F(FestivalRoad, TheZodiacPickIsConfirmedAndDrawnOnTheBand) {
  ASSERT_TRUE(ChooseReply("灯会司仪", 0));
  ASSERT_TRUE(Until([] { return SessionSlot(&TChanceState::wb_TolSelBallForm) && SessionSlot(&TChanceState::wb_TolSelBallForm)->Visible; }, 50));
  TTol_SelBallForm* pick = SessionSlot(&TChanceState::wb_TolSelBallForm);
  const TRect row = pick->RowRect(4);  // 祥『龙』献瑞, sign 5
  Click(row.Left + 10, row.Top + 10);
  EXPECT_EQ(pick->FSelected, 4);
  ClickOn(pick->FOKButton);
  EXPECT_EQ(SentCount(std::string("\x31\xC0\x01\x05", 4)), 1);
  ASSERT_TRUE(Until([] { return SessionSlot(&TChanceState::wb_TolSelBallForm) == nullptr; }, 50));
  ASSERT_TRUE(Until([] { return Noticed("签注:祥『龙』献瑞"); }));
  ASSERT_TRUE(Until([] { return SessionSlot(&TChanceState::wb_TolBallForm) && SessionSlot(&TChanceState::wb_TolBallForm)->Visible; }));
  TTol_BallForm* band = SessionSlot(&TChanceState::wb_TolBallForm);
  EXPECT_EQ(band->FSignPic, -1);
  ASSERT_TRUE(Until([&] { return band->FSignPic >= 0; }, 200));
  EXPECT_EQ(band->FSign, 5);
  EXPECT_TRUE(Noticed("恭喜获得生肖福袋"));
  ASSERT_TRUE(Until([&] { return !band->Visible; }, 200));
  // The draw asked for plays it again.
  ASSERT_TRUE(ChooseReply("灯会司仪", 1));
  EXPECT_EQ(SentCount(std::string("\x31\xC0\x02", 3)), 1);
  ASSERT_TRUE(Until([&] { return band->Visible; }));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(FestivalRoad, TheTicketSendsItsThreeNumbers) {
  ASSERT_TRUE(ChooseReply("灯会司仪", 2));
  ASSERT_TRUE(Until([] { return SessionSlot(&TChanceState::wb_LotteryHandle) && SessionSlot(&TChanceState::wb_LotteryHandle)->Visible; }, 50));
  TSC_LotteryHandle* ticket = SessionSlot(&TChanceState::wb_LotteryHandle);
  EXPECT_EQ(wb_MenuHandler->Focus, ticket->FFields[0]);
  Type("0");
  Key(VK_TAB);
  Type("32");
  Key(VK_TAB);
  Type("7");
  ClickOn(ticket->FConfirm);
  EXPECT_TRUE(Noticed("请于每个栏位输入 0 - 31 的数字"));
  ASSERT_EQ(SessionSlot(&TChanceState::wb_LotteryHandle), ticket);
  ClickOn(ticket->FFields[1]);
  ClearField();
  Type("31");
  ClickOn(ticket->FConfirm);
  EXPECT_EQ(SentCount(std::string("\x84\x00\x1F\x07", 4)), 1);
  EXPECT_EQ(SessionSlot(&TChanceState::wb_LotteryHandle), nullptr);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(FestivalRoad, TheVillageSceneShowsTheRegionMap) {
  ClickMap(1400 - wb_MapCtrl->FViewX, wb_ManManager->FOwnMan->GetY() - wb_MapCtrl->FViewY);
  ASSERT_TRUE(Until([&] { return wb_SceneCtrl->FMapNo == 1305 && wb_SceneCtrl->FAwaitingPlacement == 0; }));
  Frames(5);
  KeyWith(THostEventKind::KeyDown, 'M', ssCtrl);
  ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_TolMapForm) && SessionSlot(&THudState::wb_TolMapForm)->Visible; }, 20));
  TTol_MapForm* region = SessionSlot(&THudState::wb_TolMapForm);
  EXPECT_EQ(region->FRegion, 1);
  EXPECT_EQ(SessionSlot(&THudState::wb_MapForm)->FOpenState, 2);
  ASSERT_TRUE(Until([] { return SessionSlot(&THudState::wb_MapForm)->FMarkCount == 6; }));
  Frames(1);
  EXPECT_EQ(region->FMarks[3].X, 134);
  EXPECT_EQ(region->FMarks[3].Y, 365);
  EXPECT_EQ(region->FMarks[4].X, 1230);
  EXPECT_FALSE(region->FMarks[5].Shown());
  const int32_t before = region->FViewX;
  ClickOn(region->FArrows[1]);
  EXPECT_EQ(region->FViewX, std::min(before + 80, 1374 - 800));
  EXPECT_TRUE(region->Visible);
  Key('A');
  Frames(2);
  EXPECT_FALSE(SessionSlot(&THudState::wb_MapForm)->Visible);
  EXPECT_FALSE(region->Visible);
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
