// The game hall's tables in the whole client on the headless host: the hall's start of
// the player's table opens the mahjong table in place of the map, the deal shows the
// own hand with the demo's table and tile pictures; the chess board opens the same way
// (WB_SCREENSHOT=mj.png and WB_SCREENSHOT2=chess.png write the frames out to look at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "DemoClientFixture.h"
#include "engine/util/FrameClock.h"
#include "engine/util/WireBytes.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/QOR_Mj.h"
#include "features/minigames/Wix_ChessMan.h"
#include "scene/SceneCtrl.h"
#include "engine/pictures/ScreenPics.h"
#include "support/ByteString.h"

namespace {

using TableGameFrame = TDemoClientTest;

TEST_F(TableGameFrame, TheMahjongTableAndTheChessBoardTakeTheScreen) {
  wb_NowTime = 7'000'000;
  EnterPlaced(1000, 1200, 900);
  Frames(40);
  const uint32_t map = FrameHash();
  const std::vector<uint16_t> mapFrame = host.FrontBuffer();
  // The hall of the four-seat mahjong: the player joins player 20001's table 7 (second
  // seat), two more players sit down and the server starts the table.
  CasinoChosenType() = 3;
  Receive(184, OneByte(32) + OneByte(7) + OneByte(2) + OneByte(20) + OneByte(0) + IntToBytes(20001) + IntToBytes(0) +
                   IntToBytes(0) + IntToBytes(0));
  Frames(1);
  ASSERT_NE(wb_Casino, nullptr);
  wb_Casino->FSelected = 7;
  wb_Casino->FJoinPossible = true;
  wb_Casino->JoinClick();
  EXPECT_EQ(wb_Casino->FGameTable, 7);
  Frames(1);
  Receive(184, OneByte(36) + OneByte(1));
  for (int32_t id : {10001, 20003, 20004}) Receive(184, OneByte(37) + OneByte(3) + OneByte(7) + IntToBytes(static_cast<uint32_t>(id)));
  Receive(184, OneByte(39) + OneByte(3) + OneByte(7));
  Receive(184, OneByte(52) + IntToBytes(20001) + OneByte(1) + IntToBytes(0) + IntToBytes(60000) + IntToBytes(60000) + IntToBytes(60000) + IntToBytes(60000) +
                   std::string{11, 11, 12, 13, 15, 17, 22, 23, 24, 29, 33, 35, 36});
  Frames(3);
  ASSERT_NE(wb_MjTable, nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 3);
  EXPECT_EQ(wb_MjTable->Hand(1).size(), 13u);
  // The table covers the map above the command panel.
  ASSERT_NE(wb_ScreenPic, nullptr);
  const uint16_t tablePixel = wb_ScreenPic->Pixels[50 * wb_ScreenPic->Pitch / 2 + 400];
  MaybeSaveFrame();
  const uint32_t table = FrameHash();
  EXPECT_NE(table, map);
  EXPECT_EQ(host.FrontBuffer()[50 * 800 + 400], tablePixel);
  EXPECT_NE(mapFrame[50 * 800 + 400], tablePixel);
  Receive(184, OneByte(62) + OneByte(2));
  Frames(3);
  EXPECT_EQ(wb_MjTable, nullptr);
  CasinoChosenType() = 2;
  Receive(184, OneByte(32));
  Receive(184, OneByte(35) + OneByte(1) + OneByte(2) + OneByte(3) + OneByte(2) + OneByte(10) + OneByte(1) + IntToBytes(0) +
                   OneByte(0) + IntToBytes(10001));
  Receive(184, OneByte(37) + OneByte(2) + OneByte(3) + IntToBytes(20001));
  Receive(184, OneByte(39) + OneByte(2) + OneByte(3));
  Frames(3);
  ASSERT_NE(wb_ChessMan, nullptr);
  MaybeSaveFrame("WB_SCREENSHOT2");
  EXPECT_NE(FrameHash(), table);
}

}  // namespace
