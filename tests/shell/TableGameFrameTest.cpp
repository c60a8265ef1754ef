// The game hall's tables in the whole client on the headless host: the hall's start of
// the player's table opens the mahjong table in place of the map, the deal shows the
// own hand with the demo's table and tile pictures; the chess board opens the same way
// (WB_SCREENSHOT=mj.png and WB_SCREENSHOT2=chess.png write the frames out to look at);
// the mahjong table's three pages by golden frame.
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

struct TableGameFrame : TDemoClientTest {
  // The hall of the four-seat mahjong: the player joins player 20001's table 7 (second
  // seat), two more players sit down and the server starts the table.
  void SeatAtMahjongTable() {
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
    for (int32_t id : {10001, 20003, 20004})
      Receive(184, OneByte(37) + OneByte(3) + OneByte(7) + IntToBytes(static_cast<uint32_t>(id)));
    Receive(184, OneByte(39) + OneByte(3) + OneByte(7));
  }
};

TEST_F(TableGameFrame, TheMahjongTableAndTheChessBoardTakeTheScreen) {
  wb_NowTime = 7'000'000;
  EnterPlaced(1000, 1200, 900);
  Frames(40);
  const uint32_t map = FrameHash();
  const std::vector<uint16_t> mapFrame = host.FrontBuffer();
  ASSERT_NO_FATAL_FAILURE(SeatAtMahjongTable());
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

// The mahjong table's three pages drawn from the demo's pictures, as golden frames
// (WB_SCREENSHOT=start.png, WB_SCREENSHOT2=play.png, WB_SCREENSHOT3=result.png): the
// start page with the rolling dice and the countdown, the play page with the own hand,
// its drawn tile under the arrow, a lit tile under the mouse, the other seats' melds
// and hidden hands, the river and the counters, and the result page with the sheet of
// patterns, every hand face up and the own player's card.
TEST_F(TableGameFrame, TheMahjongTablesThreePages) {
  wb_NowTime = 7'000'000;
  EnterPlaced(1000, 1200, 900);
  Frames(10);
  ASSERT_NO_FATAL_FAILURE(SeatAtMahjongTable());
  Frames(60);
  ASSERT_NE(wb_MjTable, nullptr);
  ASSERT_EQ(wb_MjTable->FState, 1);
  MaybeSaveFrame();
  EXPECT_EQ(FrameHash(), 0x551ba088u) << std::hex << FrameHash();
  // The dice, the deal, a round of discards, the third seat's pung and the fourth
  // seat's concealed kong; the own seat draws.
  Receive(184, OneByte(51) + ByteString({3, 4, 5}));
  Frames(40);
  ASSERT_EQ(wb_MjTable->FState, 0);
  Receive(184, OneByte(52) + IntToBytes(20001) + OneByte(1) + IntToBytes(0) + IntToBytes(60000) + IntToBytes(61000) +
                   IntToBytes(59000) + IntToBytes(60000) + std::string{1, 2, 3, 5, 6, 7, 14, 15, 16, 26, 27, 28, 32});
  for (int t : {18, 9, 31, 22, 36, 4, 12, 29, 33, 17, 21, 13, 8, 24, 34, 5, 19})
    Receive(184, OneByte(59) + ByteString({1, static_cast<int>(1 + (t % 3 == 0 ? 2 : 0)), t}));
  Receive(184, OneByte(57) + ByteString({1, 3, 19}));
  Receive(184, OneByte(56) + ByteString({1, 4, 11, 0}));
  Receive(184, OneByte(61) + ByteString({2, 41}));
  Receive(184, OneByte(58) + ByteString({1, 2, 25}));
  Frames(3);
  wb_MjTable->MouseMove(0, wb_MjTable->HandX(3) + 4, 420);
  Frames(1);
  MaybeSaveFrame("WB_SCREENSHOT2");
  EXPECT_EQ(FrameHash(), 0x6aaaef3au) << std::hex << FrameHash();
  // The first seat wins; the hand results follow.
  Receive(184, OneByte(54) + ByteString({1, 3, 3, 0, 4, 38, 0, 14, 2, 3, 4, 21, 22, 23, 27, 28, 29, 31, 31, 35, 35, 35,
                                         0, 13, 1, 2, 3, 5, 6, 7, 14, 15, 16, 26, 27, 28, 32, 0, 10, 6, 7, 8, 12, 13,
                                         14, 16, 16, 32, 34, 1, 11, 10, 1, 1, 5, 5, 9, 14, 18, 19, 26, 37}));
  Receive(184, OneByte(64) + IntToBytes(63000) + IntToBytes(59000) + IntToBytes(59000) + IntToBytes(59000));
  Frames(2);
  ASSERT_EQ(wb_MjTable->FState, 2);
  wb_MjTable->MouseMove(0, 530, 340);
  Frames(1);
  MaybeSaveFrame("WB_SCREENSHOT3");
  EXPECT_EQ(FrameHash(), 0x0c7455cau) << std::hex << FrameHash();
}

}  // namespace
