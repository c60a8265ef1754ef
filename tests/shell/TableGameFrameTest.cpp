// The game hall's tables in the whole client on the headless host: the hall's start of
// the player's table opens the mahjong table in place of the map, the deal shows the
// own hand with the demo's table and tile pictures; the chess board opens the same way
// (WB_SCREENSHOT=mj.png and WB_SCREENSHOT2=chess.png write the frames out to look at);
// the mahjong table's three pages read where the table lays out its walls, hands,
// river, counters, result sheet and player card.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DemoClientFixture.h"
#include "FrameText.h"
#include "engine/pictures/Mem8bit.h"
#include "ui/kits/Tol_Helpers.h"
#include "engine/util/FrameClock.h"
#include "engine/util/WireBytes.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/QOR_Mj.h"
#include "features/minigames/Wix_ChessMan.h"
#include "scene/SceneCtrl.h"
#include "engine/pictures/ScreenPics.h"
#include "support/ByteString.h"
#include "features/minigames/MinigamesState.h"

namespace {

struct TableGameFrame : TDemoClientTest {
  // The hall of the four-seat mahjong: the player joins player 20001's table 7 (second
  // seat), two more players sit down and the server starts the table.
  void SeatAtMahjongTable() {
    CasinoChosenType() = 3;
    Receive(184, OneByte(32) + OneByte(7) + OneByte(2) + OneByte(20) + OneByte(0) + IntToBytes(20001) + IntToBytes(0) +
                     IntToBytes(0) + IntToBytes(0));
    Frames(1);
    ASSERT_NE(SessionSlot(&TMinigamesState::wb_Casino), nullptr);
    SessionSlot(&TMinigamesState::wb_Casino)->FSelected = 7;
    SessionSlot(&TMinigamesState::wb_Casino)->FJoinPossible = true;
    SessionSlot(&TMinigamesState::wb_Casino)->JoinClick();
    EXPECT_EQ(SessionSlot(&TMinigamesState::wb_Casino)->FGameTable, 7);
    Frames(1);
    Receive(184, OneByte(36) + OneByte(1));
    for (int32_t id : {10001, 20003, 20004})
      Receive(184, OneByte(37) + OneByte(3) + OneByte(7) + IntToBytes(static_cast<uint32_t>(id)));
    Receive(184, OneByte(39) + OneByte(3) + OneByte(7));
  }
  // A picture of the table's archive, loaded once.
  const Twb_Mem8bit& Pic(const std::string& Key) {
    std::unique_ptr<Twb_Mem8bit>& p = FPics[Key];
    if (!p) p = LoadMrgPicture("pic\\OzmGame4.mrg", Key);
    if (!p) ADD_FAILURE() << Key << " missing";
    static Twb_Mem8bit none;
    return p ? *p : none;
  }
  bool Shows(const std::string& Key, int X, int Y, TRect Src = {0, 0, 0, 0}) {
    return ProbeMemPicture(host.FrontBuffer(), X, Y, Pic(Key), Src).Shown();
  }
  // Tile code T (suit T / 10: characters, bamboo, dots, honours, flowers; face T % 10)
  // upright, as the own seat and the river see it, from its row FromRow down.
  bool UprightTileAt(int T, int X, int Y, int FromRow = 0) {
    static const char* const kSuits[] = {"won", "sol", "ton", "zei", "wha"};
    const int f = T % 10;
    return Shows(std::string("1") + kSuits[T / 10], X, Y + FromRow, TRect{21 * (f - 1), FromRow, 21 * f, 32});
  }
  // The start page's walls of 18 upright backs along the top and the bottom and flat
  // backs down both sides; the panel's pictures cover the ends of the top, bottom and
  // right walls and the dealer's plaque the head of the left one, so those are read
  // where they show.
  void ExpectWalls() {
    for (int i = 0; i < 18; ++i) {
      if (i < 15) {
        EXPECT_TRUE(Shows("3mj", 342 + 21 * i, 12)) << "top " << i;
      }
      if (i < 9) {
        EXPECT_TRUE(Shows("3mj", 342 + 21 * i, 407)) << "bottom " << i;
      }
      if (i >= 2) {
        EXPECT_TRUE(Shows("7mj", 276, 10 + 24 * i)) << "left " << i;
      }
      if (i < 17) {
        EXPECT_TRUE(Shows("7mj", 760, 10 + 24 * i)) << "right " << i;
      }
    }
  }
  bool TextAt(int X, int Y, const std::string& Text, uint16_t Colour, int Size = 0, uint8_t Style = 0) const {
    return ProbeText(host.FrontBuffer(), X, Y, Text, Colour, Size, Style).Shown();
  }
  std::map<std::string, std::unique_ptr<Twb_Mem8bit>> FPics;
};

TEST_F(TableGameFrame, TheMahjongTableAndTheChessBoardTakeTheScreen) {
  wb_NowTime = 7'000'000;
  EnterPlaced(1000, 1200, 900);
  Frames(40);
  const std::vector<uint16_t> mapFrame = host.FrontBuffer();
  ASSERT_NO_FATAL_FAILURE(SeatAtMahjongTable());
  Receive(184, OneByte(52) + IntToBytes(20001) + OneByte(1) + IntToBytes(0) + IntToBytes(60000) + IntToBytes(60000) + IntToBytes(60000) + IntToBytes(60000) +
                   std::string{11, 11, 12, 13, 15, 17, 22, 23, 24, 29, 33, 35, 36});
  Frames(3);
  ASSERT_NE(MjTable(), nullptr);
  EXPECT_EQ(wb_SceneCtrl->FSceneKind, 3);
  EXPECT_EQ(MjTable()->Hand(1).size(), 13u);
  // The table covers the map above the command panel.
  ASSERT_NE(wb_ScreenPic, nullptr);
  const uint16_t tablePixel = wb_ScreenPic->Pixels[50 * wb_ScreenPic->Pitch / 2 + 400];
  MaybeSaveFrame();
  EXPECT_EQ(host.FrontBuffer()[50 * 800 + 400], tablePixel);
  EXPECT_NE(mapFrame[50 * 800 + 400], tablePixel);
  // The start page: the walls stand until the dice are thrown; no hand yet.
  ExpectWalls();
  EXPECT_FALSE(UprightTileAt(11, 384, 407));
  Receive(184, OneByte(62) + OneByte(2));
  Frames(3);
  EXPECT_EQ(MjTable(), nullptr);
  CasinoChosenType() = 2;
  Receive(184, OneByte(32));
  Receive(184, OneByte(35) + OneByte(1) + OneByte(2) + OneByte(3) + OneByte(2) + OneByte(10) + OneByte(1) + IntToBytes(0) +
                   OneByte(0) + IntToBytes(10001));
  Receive(184, OneByte(37) + OneByte(2) + OneByte(3) + IntToBytes(20001));
  Receive(184, OneByte(39) + OneByte(2) + OneByte(3));
  Frames(3);
  ASSERT_NE(ChessManGame(), nullptr);
  MaybeSaveFrame("WB_SCREENSHOT2");
  // The chess board's side column: the move counts and the clocks' labels of both
  // players; the mahjong hand is gone.
  for (const int y : {145, 319}) EXPECT_TRUE(TextAt(702, y, "剩余时间", 0xFFFF)) << y;
  EXPECT_FALSE(Shows("3mj", 342, 12)) << "the mahjong walls are gone";
}

// The mahjong table's three pages drawn from the demo's pictures, read where the
// table lays them out (WB_SCREENSHOT=start.png, WB_SCREENSHOT2=play.png,
// WB_SCREENSHOT3=result.png): the start page with its walls and start button, the play
// page with the own hand, its drawn tile, a lit tile under the mouse, the right seat's
// pung, the river and the counter, and the result page with the sheet of patterns, its
// buttons and the own player's card.
TEST_F(TableGameFrame, TheMahjongTablesThreePages) {
  wb_NowTime = 7'000'000;
  EnterPlaced(1000, 1200, 900);
  Frames(10);
  ASSERT_NO_FATAL_FAILURE(SeatAtMahjongTable());
  Frames(60);
  ASSERT_NE(MjTable(), nullptr);
  ASSERT_EQ(MjTable()->FState, 1);
  MaybeSaveFrame();
  {
    SCOPED_TRACE("start");
    ExpectWalls();
    // The player sits in the table's list: his start button is live (frame 0).
    EXPECT_TRUE(Shows("mjdice", 502, 260, TRect{0, 0, 58, 28}));
  }
  // The dice, the deal, a round of discards, the third seat's pung and the fourth
  // seat's concealed kong; the own seat draws.
  Receive(184, OneByte(51) + ByteString({3, 4, 5}));
  Frames(40);
  ASSERT_EQ(MjTable()->FState, 0);
  Receive(184, OneByte(52) + IntToBytes(20001) + OneByte(1) + IntToBytes(0) + IntToBytes(60000) + IntToBytes(61000) +
                   IntToBytes(59000) + IntToBytes(60000) + std::string{1, 2, 3, 5, 6, 7, 14, 15, 16, 26, 27, 28, 32});
  for (int t : {18, 9, 31, 22, 36, 4, 12, 29, 33, 17, 21, 13, 8, 24, 34, 5, 19})
    Receive(184, OneByte(59) + ByteString({1, static_cast<int>(1 + (t % 3 == 0 ? 2 : 0)), t}));
  Receive(184, OneByte(57) + ByteString({1, 3, 19}));
  Receive(184, OneByte(56) + ByteString({1, 4, 11, 0}));
  Receive(184, OneByte(61) + ByteString({2, 41}));
  Receive(184, OneByte(58) + ByteString({1, 2, 25}));
  Frames(3);
  MjTable()->MouseMove(0, MjTable()->HandX(3) + 4, 420);
  Frames(1);
  MaybeSaveFrame("WB_SCREENSHOT2");
  {
    SCOPED_TRACE("play");
    // The own hand 1, 2, 3, 5, 6, 7, 14, ... from x 384 (the panel covers its right
    // end); the fourth tile (5) lit under the mouse; the drawn 25 ten pixels after the
    // thirteenth, under the arrow's foot (the arrow's 27 rows from y 386 take its top 6).
    EXPECT_TRUE(UprightTileAt(1, 384, 407));
    EXPECT_TRUE(UprightTileAt(2, 384 + 21, 407));
    EXPECT_TRUE(Shows("9mj", 384 + 21 * 3, 407));
    EXPECT_FALSE(UprightTileAt(5, 384 + 21 * 3, 407));
    EXPECT_TRUE(UprightTileAt(14, 384 + 21 * 6, 407));
    EXPECT_TRUE(UprightTileAt(25, 384 + 21 * 13 + 10, 407, 6));
    EXPECT_FALSE(UprightTileAt(25, 384 + 21 * 13, 407, 6));
    // The right seat (server seat 3) pung the 19: its first exposed tile seen from the
    // right, and the 19 left the river.
    EXPECT_TRUE(Shows("2sol", 728, 364, TRect{28 * 8, 0, 28 * 9, 24}));
    // The river in the order of the discards, 14 a row from (384, 137); the third
    // seat's claim mark blinks over the fourth to sixth.
    const int river[] = {18, 9, 31, 22, 36, 4, 12, 29, 33, 17, 21, 13, 8, 24, 34, 5};
    for (int m = 0; m < 16; ++m) {
      if (m < 3 || m > 5) {
        EXPECT_TRUE(UprightTileAt(river[m], 384 + 21 * (m % 14), 137 + 36 * (m / 14))) << "river " << m;
      }
    }
    EXPECT_FALSE(UprightTileAt(19, 384 + 21 * 2, 137 + 36));
    // The tiles-left counter's label in red (the panel covers its number).
    EXPECT_TRUE(TextAt(270, 450, "剩余牌数", 0xF800));
  }
  // The first seat wins; the hand results follow.
  Receive(184, OneByte(54) + ByteString({1, 3, 3, 0, 4, 38, 0, 14, 2, 3, 4, 21, 22, 23, 27, 28, 29, 31, 31, 35, 35, 35,
                                         0, 13, 1, 2, 3, 5, 6, 7, 14, 15, 16, 26, 27, 28, 32, 0, 10, 6, 7, 8, 12, 13,
                                         14, 16, 16, 32, 34, 1, 11, 10, 1, 1, 5, 5, 9, 14, 18, 19, 26, 37}));
  Receive(184, OneByte(64) + IntToBytes(63000) + IntToBytes(59000) + IntToBytes(59000) + IntToBytes(59000));
  Frames(2);
  ASSERT_EQ(MjTable()->FState, 2);
  MjTable()->MouseMove(0, 530, 340);
  Frames(1);
  MaybeSaveFrame("WB_SCREENSHOT3");
  {
    SCOPED_TRACE("result");
    EXPECT_TRUE(TextAt(502, 140, "台数计算", 0xFFFF));
    EXPECT_TRUE(TextAt(406, 152, "-------------------------------", 0xFFFF));
    // The mouse on the own portrait: the player card over the sheet's buttons, with
    // his name, not the dealer.
    EXPECT_GT(ProbePicture(host.FrontBuffer(), 546, 288, "add012", TRect{0, 0, 200, 50}).Share(), 0.5);
    EXPECT_TRUE(TextAt(558, 300, "玩家: Hero", 0xFFE0));
    EXPECT_FALSE(TextAt(558, 300, "玩家: Hero(庄家)", 0xFFE0));
  }
}

}  // namespace
