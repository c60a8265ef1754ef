// The chips mahjong table's frames in the whole client on the headless host, with the
// demo's placeholder pictures, as golden frame checksums: the deal under way (state
// 2), play with the newest discard enlarged and a raised piece (state 3), and the
// shown hands under the score form (state 4). WB_SCREENSHOT, WB_SCREENSHOT2 and
// WB_SCREENSHOT3 write the three frames out to look at.
#include <gtest/gtest.h>

#include <string>

#include "DemoClientFixture.h"
#include "engine/util/FrameClock.h"
#include "engine/util/WireBytes.h"
#include "features/minigames/Ozm_Casino.h"
#include "features/minigames/Tol_ChessMJ.h"
#include "scene/SceneCtrl.h"
#include "support/ByteString.h"

namespace {

using ChipsTableFrame = TDemoClientTest;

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
  ASSERT_NE(wb_Casino, nullptr);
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
  click(wb_Casino->Left + 44 + 117 * 2 + 30, wb_Casino->Top + 189 + 30);
  ASSERT_EQ(wb_Casino->FSelected, 7);
  ASSERT_TRUE(wb_Casino->FJoinPossible);
  click(wb_Casino->Left + 54 + 10, wb_Casino->Top + 428 + 10);
  Receive(184, OneByte(36) + OneByte(1));
  Receive(184, OneByte(37) + OneByte(5) + OneByte(7) + IntToBytes(10001));
  Receive(184, OneByte(39) + OneByte(5) + OneByte(7));
  Receive(184, OneByte(186) + IntToBytes(20001) + IntToBytes(10001) + IntToBytes(20003) + IntToBytes(20004) +
                   IntToBytes(20) + OneByte(1) + IntToBytes(5000) + IntToBytes(1000) + OneByte(7));
  Receive(184, OneByte(188) + IntToBytes(20001));
  Receive(184, OneByte(187));
  Frames(2);
  ASSERT_NE(wb_ChessMJ, nullptr);
  TTol_ChessMJ& t = *wb_ChessMJ;
  for (int i = 0; i < 300 && !(t.FState == TTol_ChessMJ::kDealing && t.FWallCount == 24); ++i) Frames(1);
  ASSERT_EQ(t.FWallCount, 24);
  MaybeSaveFrame();
  EXPECT_EQ(FrameHash(), 3706280925u) << "dealing";

  for (int i = 0; i < 300 && t.FState != TTol_ChessMJ::kPlaying; ++i) Frames(1);
  Receive(184, OneByte(190) + ByteString({12, 3, 1, 2}));
  Receive(184, OneByte(191) + IntToBytes(20001));
  Receive(184, OneByte(193) + IntToBytes(20001) + OneByte(2));
  Receive(184, OneByte(195) + IntToBytes(20001) + OneByte(9));
  Frames(1);
  THostEvent move;
  move.Kind = THostEventKind::MouseMove;
  move.X = t.Seat(1).SlotRects[1].Left + 10;
  move.Y = t.Seat(1).SlotRects[1].Top + 20;
  host.PushEvent(move);
  Frames(2);
  ASSERT_EQ(t.FRaisedSlot, 2);
  ASSERT_EQ(t.FShowLastDiscard, 1);
  MaybeSaveFrame("WB_SCREENSHOT2");
  EXPECT_EQ(FrameHash(), 4178642487u) << "play";

  Receive(184, OneByte(196) + IntToBytes(10001) + ByteString({1, 2, 3, 12, 12}) + IntToBytes(20001) +
                   ByteString({4, 5, 6, 10, 0}) + IntToBytes(20003) + ByteString({8, 9, 13, 14, 0}) +
                   IntToBytes(20004) + ByteString({4, 6, 11, 7, 0}));
  Receive(184, OneByte(192) + IntToBytes(10001) + IntToBytes(20001) + ByteString({0x43, 3}));
  Frames(3);
  ASSERT_EQ(t.FState, TTol_ChessMJ::kHandsShown);
  MaybeSaveFrame("WB_SCREENSHOT3");
  EXPECT_EQ(FrameHash(), 17728194u) << "the score";
}

}  // namespace
