// The chips mahjong table's frames in the whole client on the headless host, with the
// demo's placeholder pictures, read where the table lays its pieces out (the table's
// origin at (265, 0)): the deal under way (state 2), play with the newest discard
// enlarged and a raised piece (state 3), and the shown hands under the score form
// (state 4). WB_SCREENSHOT, WB_SCREENSHOT2 and WB_SCREENSHOT3 write the three frames
// out to look at.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "DemoClientFixture.h"
#include "FrameText.h"
#include "engine/MrgFile.h"
#include "engine/pictures/Mem8bit.h"
#include "engine/util/FrameClock.h"
#include "engine/util/WireBytes.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Tol_ChessMJ.h"
#include "features/minigames/Tol_Kit.h"
#include "scene/SceneCtrl.h"
#include "support/ByteString.h"
#include "ui/kits/Tol_Helpers.h"
#include "features/minigames/MinigamesState.h"

namespace {

constexpr int kX = 265, kY = 0;  // the table's origin on the screen

struct ChipsTableFrame : TDemoClientTest {
  std::unique_ptr<Twb_Mem8bit> Load(const std::string& Name) {
    Twb_MrgFile archive(kTolArchive);
    return LoadArchivePicture(archive, Name);
  }
  // The small face-up piece of kind K (1 to 14) at the table's (X, Y): its upper
  // Rows rows (the control panel's strip covers the foot of the own row).
  bool SmallPieceAt(const Twb_Mem8bit& Pieces, int K, int X, int Y, int Rows = 47) const {
    const TRect src =
        K <= 7 ? TRect{43 * (K - 1), 0, 43 * K, Rows} : TRect{43 * (K - 8), 47, 43 * (K - 7), 47 + std::min(Rows, 46)};
    return ProbeMemPicture(host.FrontBuffer(), kX + X, kY + Y, Pieces, src).Shown();
  }
  bool WholeAt(const Twb_Mem8bit& Pic, int X, int Y, int Rows = 0) const {
    return ProbeMemPicture(host.FrontBuffer(), kX + X, kY + Y, Pic, TRect{0, 0, Pic.Width, Rows ? Rows : Pic.Height})
        .Shown();
  }
};

TEST_F(ChipsTableFrame, DealingPlayAndTheScore) {
  wb_NowTime = 7'000'000;
  EnterPlaced(1000, 1200, 900);
  Frames(40);
  // The hall of chips mahjong: the player joins player 20001's table 7 and the server
  // starts it.
  CasinoChosenType() = 5;
  Receive(184, OneByte(32) + ByteString({7, 2, 20, 1, 1, 0}) + IntToBytes(20001) + IntToBytes(0) + IntToBytes(20003) +
                   IntToBytes(20004));
  Frames(1);
  ASSERT_NE(SessionSlot(&TMinigamesState::wb_Casino), nullptr);
  const auto click = [&](int x, int y) {
    for (THostEventKind kind : {THostEventKind::MouseMove, THostEventKind::MouseDown, THostEventKind::MouseUp}) {
      THostEvent e;
      e.Kind = kind;
      e.X = x;
      e.Y = y;
      host.PushEvent(e);
    }
    Frames(1);
  };
  // Table 7, the third of the lower row, with seat 2 free; then 加入.
  click(SessionSlot(&TMinigamesState::wb_Casino)->Left + 44 + 117 * 2 + 30, SessionSlot(&TMinigamesState::wb_Casino)->Top + 189 + 30);
  ASSERT_EQ(SessionSlot(&TMinigamesState::wb_Casino)->FSelected, 7);
  ASSERT_TRUE(SessionSlot(&TMinigamesState::wb_Casino)->FJoinPossible);
  click(SessionSlot(&TMinigamesState::wb_Casino)->Left + 54 + 10, SessionSlot(&TMinigamesState::wb_Casino)->Top + 428 + 10);
  Receive(184, OneByte(36) + OneByte(1));
  Receive(184, OneByte(37) + OneByte(5) + OneByte(7) + IntToBytes(10001));
  Receive(184, OneByte(39) + OneByte(5) + OneByte(7));
  // The seats in the server's order 20001, the player, 20003, 20004: the player sits
  // at the bottom (seat 1), 20003 right, 20004 on top and 20001 left.
  Receive(184, OneByte(186) + IntToBytes(20001) + IntToBytes(10001) + IntToBytes(20003) + IntToBytes(20004) +
                   IntToBytes(20) + OneByte(1) + IntToBytes(5000) + IntToBytes(1000) + OneByte(7));
  Receive(184, OneByte(188) + IntToBytes(20001));
  Receive(184, OneByte(187));
  Frames(2);
  ASSERT_NE(ChessMJGame(), nullptr);
  TTol_ChessMJ& t = *ChessMJGame();
  const auto back = Load("F_back"), cloth = Load("F_back2"), head = Load("F_Head"), faceDown = Load("F_ChessC"),
             right = Load("F_ChessR"), left = Load("F_ChessL"), pieces = Load("F_Chess"), big = Load("F_ChessB"),
             won = Load("Btn_fu"), discarder = Load("Btn_gun");
  ASSERT_TRUE(back && cloth && head && faceDown && right && left && pieces && big && won && discarder);

  for (int i = 0; i < 300 && !(t.FState == TTol_ChessMJ::kDealing && t.FWallCount == 24); ++i) Frames(1);
  ASSERT_EQ(t.FWallCount, 24);
  MaybeSaveFrame();
  {
    SCOPED_TRACE("dealing");
    // The seat frames at the four seat offsets (the dealer's mark, the panel's
    // pictures and the portraits lie over parts of them).
    for (const TPoint s : {TPoint{83, 383}, TPoint{453, 320}, TPoint{381, 11}, TPoint{9, 39}})
      EXPECT_GT(ProbeMemPicture(host.FrontBuffer(), kX + s.X, kY + s.Y, *head).Share(), 0.6) << s.X << "," << s.Y;
    // Wall piece 24 tops the last pair of the lower row; piece 25 has left the wall.
    EXPECT_TRUE(WholeAt(*faceDown, 94 + 43 * 3, 152 + 111));
    EXPECT_FALSE(WholeAt(*faceDown, 94 + 43 * 4, 162 + 111));
    // Eight pieces dealt: four face down in the player's slots, four in the right
    // seat's, none yet on top.
    for (int j = 0; j < 4; ++j) {
      EXPECT_TRUE(WholeAt(*faceDown, 163 + 45 * j, 386, 40)) << "own slot " << j + 1;
      EXPECT_TRUE(WholeAt(*right, 453, 264 - 47 * j)) << "right slot " << j + 1;
      EXPECT_FALSE(WholeAt(*faceDown, 310 - 45 * j, 38)) << "top slot " << j + 1;
    }
  }

  for (int i = 0; i < 300 && t.FState != TTol_ChessMJ::kPlaying; ++i) Frames(1);
  Receive(184, OneByte(190) + ByteString({12, 3, 1, 2}));
  Receive(184, OneByte(191) + IntToBytes(20001));
  Receive(184, OneByte(193) + IntToBytes(20001) + OneByte(2));
  Receive(184, OneByte(195) + IntToBytes(20001) + OneByte(9));
  Frames(1);
  THostEvent move;
  move.Kind = THostEventKind::MouseMove;
  move.X = kX + 163 + 45 + 10;
  move.Y = kY + 386 + 20;
  host.PushEvent(move);
  Frames(2);
  ASSERT_EQ(t.FRaisedSlot, 2);
  ASSERT_EQ(t.FShowLastDiscard, 1);
  MaybeSaveFrame("WB_SCREENSHOT2");
  {
    SCOPED_TRACE("play");
    // The dealt hand sorted 1, 2, 3, 12 face up, the second piece raised by 10 under
    // the mouse.
    EXPECT_TRUE(SmallPieceAt(*pieces, 1, 163, 386, 40));
    EXPECT_TRUE(SmallPieceAt(*pieces, 2, 163 + 45, 386 - 10, 40));
    EXPECT_FALSE(SmallPieceAt(*pieces, 2, 163 + 45, 386, 40));
    EXPECT_TRUE(SmallPieceAt(*pieces, 3, 163 + 90, 386, 40));
    EXPECT_TRUE(SmallPieceAt(*pieces, 12, 163 + 135, 386, 40));
    // The left seat drew from the wall and let the piece go at once: its four hidden
    // pieces down its column, no fifth below them.
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(WholeAt(*left, 37, 147 + 47 * j)) << "left slot " << j + 1;
    EXPECT_FALSE(WholeAt(*left, 37, 353));
    // Its discard, kind 9, enlarged at the left seat's place and not yet among the
    // small discards.
    EXPECT_TRUE(ProbeMemPicture(host.FrontBuffer(), kX + 82, kY + 196, *big, TRect{86, 94, 172, 187}).Shown());
    EXPECT_FALSE(SmallPieceAt(*pieces, 9, 94, 220));
  }

  Receive(184, OneByte(196) + IntToBytes(10001) + ByteString({1, 2, 3, 12, 12}) + IntToBytes(20001) +
                   ByteString({4, 5, 6, 10, 0}) + IntToBytes(20003) + ByteString({8, 9, 13, 14, 0}) +
                   IntToBytes(20004) + ByteString({4, 6, 11, 7, 0}));
  Receive(184, OneByte(192) + IntToBytes(10001) + IntToBytes(20001) + ByteString({0x43, 3}));
  Frames(3);
  ASSERT_EQ(t.FState, TTol_ChessMJ::kHandsShown);
  MaybeSaveFrame("WB_SCREENSHOT3");
  {
    SCOPED_TRACE("the score");
    // The score form at (82, 108): won on a discard, so both marks (the winner's name
    // runs over the right of the first); the three patterns
    // of bits 0, 1 and 6 in the left column, and the total of 3 tai at 1000 over the
    // base of 5000.
    const int fx = kX + 82, fy = kY + 108;
    EXPECT_TRUE(ProbeMemPicture(host.FrontBuffer(), fx + 10, fy + 26, *won, TRect{0, 0, 55, 24}).Shown());
    EXPECT_TRUE(ProbeMemPicture(host.FrontBuffer(), fx + 10, fy + 52, *discarder).Shown());
    const char* const items[] = {"将帅同国 2台", "清 一 色 1台", "自    摸 1台"};
    for (int n = 0; n < 3; ++n)
      EXPECT_TRUE(ProbeText(host.FrontBuffer(), fx + 10, fy + 89 + 26 * n, items[n], 0x07FF, 0, 1).Shown()) << items[n];
    EXPECT_TRUE(ProbeText(host.FrontBuffer(), fx + 10, fy + 193, "总计:3台 8000两", 0xF800, 2, 1).Shown());
    // The right seat's hand face up beside the form: 8, 9, 13, 14 down its column.
    const int rightHand[] = {8, 9, 13, 14};
    for (int j = 0; j < 4; ++j) EXPECT_TRUE(SmallPieceAt(*pieces, rightHand[j], 453, 264 - 47 * j)) << j;
  }
}

}  // namespace
