// The treasure boxes as a player meets them, the whole client on the headless host
// against the demo's local game server, with the box player (two key boxes, two silver
// keys and a gold key). The box keeper's first reply opens the poke board: a poked cell
// and a cancelled question send nothing, a confirmed poke goes out once and its answer
// marks the cell and shows the first prize; the close button leaves the board. A
// silver key from the bag opens the box picture, whose end asks for the box; the dealt
// box draws with button B, draws once more with C, and E without automatic opening
// closes it with its finish. The keeper's second reply shows the box ranking.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "engine/tables/ItemTable.h"
#include "features/mall/slots/BoxRules.h"
#include "features/mall/slots/Qor_HappyPoke.h"
#include "features/mall/slots/Qor_ShowBmp.h"
#include "features/mall/slots/SHK_KeyKing.h"
#include "features/mall/slots/SHK_Laba.h"
#include "fixtures/DemoGame.h"
#include "fixtures/demo/mall/MallDemo.h"
#include "hud/NoteForm.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "ui/OKCancelForm.h"
#include "ui/ScrollButton.h"
#include "ui/WidgetPaint.h"
#include "features/mall/MallState.h"

namespace {

struct TreasureBoxRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void SetUp() override {
    TDemoServerClient::SetUp();
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("boxes", "boxes1"));
  }
  void ClickCell(int C, int R) {
    const TRect cell = boxes::PokeCellRect(C, R);
    Click(cell.Left + 10, cell.Top + 10);
  }
  // The key-box window's button (0 .. 5 for A .. F) in its mode.
  void PressBox(int Button) {
    const auto places = boxes::BoxButtonPlaces(SessionSlot(&TMallState::wb_SHKLaba)->FButtons.Mode());
    const boxes::TBoxButtonPlace& b = places[static_cast<size_t>(Button)];
    ASSERT_TRUE(b.Shown);
    Click(b.X + 20, b.Y + 10);
  }
};

TEST_F(TreasureBoxRoad, APokeIsAskedSentOnceAndAnswered) {
  ASSERT_TRUE(ChooseReply("宝盒掌柜", 0));
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_HappyPoke) && SessionSlot(&TMallState::wb_HappyPoke)->Visible; }));
  TQor_HappyPoke& board = *SessionSlot(&TMallState::wb_HappyPoke);
  EXPECT_EQ(board.FBoard, fixtures::DemoPokeBoard);
  EXPECT_EQ(board.FGame, fixtures::DemoPokeGame);
  EXPECT_TRUE(board.Poked(4, 7));
  EXPECT_FALSE(board.Poked(3, 3));
  // A poked cell asks nothing.
  ClickCell(4, 7);
  EXPECT_FALSE(wb_OKCancelForm->Visible);
  // Cancel: the board comes back, nothing goes out, it is still ready.
  ClickCell(3, 3);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }, 30));
  EXPECT_EQ(wb_OKCancelForm->Prompt, boxes::kPokeQuestion);
  EXPECT_FALSE(board.Visible);
  ClickOn(wb_OKCancelForm->CancelButton);
  ASSERT_TRUE(Until([&] { return board.Visible; }, 30));
  const std::string poke = boxes::PokeRequest(fixtures::DemoPokeBoard, fixtures::DemoPokeGame, 3, 3);
  EXPECT_EQ(SentCount(poke), 0);
  EXPECT_EQ(board.FReady, 1);
  // OK: the poke goes out and its answer opens the cell with the first prize.
  ClickCell(3, 3);
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }, 30));
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([&] { return board.Poked(3, 3) && board.FReady == 1; }));
  EXPECT_EQ(SentCount(poke), 1);
  EXPECT_TRUE(Noticed("头奖.."));
  EXPECT_TRUE(Noticed(boxes::PokePrizeNotice(KnownItemName(fixtures::DemoPokePrize), 1)));
  EXPECT_EQ(board.FFirst, 54);
  // The board holds the modal hold again once the question box let go of it.
  EXPECT_EQ(wb_MenuHandler->ModalOwner, &board);
  Click(board.Left + 648, board.Top + 20);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_HappyPoke) == nullptr; }, 30));
  EXPECT_EQ(SentCount(boxes::PokeLeaveRequest()), 1);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(TreasureBoxRoad, ASilverKeyOpensTheBoxPictureAndTheDealtBoxDrawsTwice) {
  ASSERT_NO_FATAL_FAILURE(UseFromBag(fixtures::kDemoSilverKey));
  ASSERT_TRUE(Until([] { return wb_OKCancelForm->Visible; }, 50));
  EXPECT_EQ(wb_OKCancelForm->Prompt, "确定使用「究极银钥」开启宝箱吗？");
  ClickOn(wb_OKCancelForm->OKButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_ShowBmp) && SessionSlot(&TMallState::wb_ShowBmp)->Visible; }, 30));
  EXPECT_EQ(SessionSlot(&TMallState::wb_ShowBmp)->FMode, 1);
  // Nothing goes out before the picture has run its 2.4 seconds.
  Frames(60);
  EXPECT_EQ(SentCount(boxes::BoxNextRequest()), 0);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_ShowBmp) == nullptr; }, 120));
  ASSERT_TRUE(Until([&] { return SentCount(boxes::BoxNextRequest()) == 1; }, 30));
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_SHKLaba) && SessionSlot(&TMallState::wb_SHKLaba)->Visible; }, 60));
  TSHK_Laba& w = *SessionSlot(&TMallState::wb_SHKLaba);
  EXPECT_EQ(w.FButtons.Mode(), boxes::TBoxMode::Normal);
  EXPECT_GE(w.FButtons.Silver, 1);
  EXPECT_GE(w.FButtons.Gold, 1);
  ASSERT_NO_FATAL_FAILURE(PressBox(1));
  EXPECT_EQ(SentCount(boxes::BoxButtonBRequest()), 1);
  ASSERT_TRUE(Until([&] { return w.FButtons.State == 2; }, 700));
  const boxes::TBoxPrize first = w.FCells[static_cast<size_t>(w.FButtons.Win - 1)];
  EXPECT_EQ(first.Item, fixtures::DemoBoxPrizes[fixtures::DemoBoxDrawnPrize - 1]);
  EXPECT_EQ(w.FLight.Lit(), w.FButtons.Win);
  // B blocks A and D for this box; C draws once more, and only once.
  ASSERT_NO_FATAL_FAILURE(PressBox(0));
  EXPECT_EQ(SentCount(boxes::BoxButtonARequest()), 0);
  ASSERT_NO_FATAL_FAILURE(PressBox(2));
  ASSERT_NO_FATAL_FAILURE(PressBox(2));
  EXPECT_EQ(SentCount(boxes::BoxDrawAgainRequest()), 1);
  ASSERT_TRUE(Until([&] { return w.FButtons.Draws == 2 && w.FButtons.State == 2; }, 700));
  // E without automatic opening finishes and closes the box.
  ASSERT_NO_FATAL_FAILURE(PressBox(4));
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_SHKLaba) == nullptr; }, 30));
  EXPECT_EQ(SentCount(boxes::BoxFinishRequest()), 1);
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(TreasureBoxRoad, TheRankingShowsTwentyRanksWithTheFivePlayers) {
  ASSERT_TRUE(ChooseReply("宝盒掌柜", 1));
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_SHKKeyKing) && SessionSlot(&TMallState::wb_SHKKeyKing)->Visible; }));
  TSHK_KeyKing& w = *SessionSlot(&TMallState::wb_SHKKeyKing);
  EXPECT_EQ(w.FEntries, 20);
  EXPECT_EQ(w.FOwnCount, 3);
  EXPECT_EQ(w.FRows[0].Player, "慕容云");
  EXPECT_EQ(w.FRows[0].Boxes, 120);
  EXPECT_EQ(w.FRows[4].Server, fixtures::DemoServerName);
  EXPECT_TRUE(w.FRows[5].Player.empty());
  // The thumb dragged to the foot of its track (42 to 345) shows the last fourteen
  // ranks, a third of the way down the third; the up button puts it back in its place.
  // The thumb is held by an opaque pixel of its picture.
  ASSERT_NE(w.FThumb, nullptr);
  int grabX = -1, grabY = -1;
  for (int y = 0; y < w.FThumb->Height && grabX < 0; ++y)
    for (int x = 0; x < w.FThumb->Width && grabX < 0; ++x)
      if (WidgetPaint().IsOpaqueAt(w.FThumb->Picture, x, y)) grabX = x, grabY = y;
  ASSERT_GE(grabX, 0) << "the thumb's picture has an opaque pixel";
  // The window's client area, where the thumb's track and the buttons lie.
  const TPoint o = w.FThumb->ScreenOrigin();
  const int clientX = o.X - w.FThumb->Left, clientY = o.Y - w.FThumb->Top;
  const auto dragTo = [&](int32_t ThumbTop) {
    const int x = clientX + 453 + grabX;
    DragAcross(x, clientY + w.FThumb->Top + grabY, x, clientY + ThumbTop + grabY);
    Frames(2);
  };
  dragTo(345);
  EXPECT_EQ(w.FTopIndex, 6);
  dragTo(143);
  EXPECT_EQ(w.FTopIndex, 2) << "6 x 101 div 303";
  Click(clientX + 455 + 6, clientY + 32 + 6);
  Frames(2);
  EXPECT_EQ(w.FTopIndex, 1);
  EXPECT_EQ(w.FThumb->Top, 92) << "42 + 303 x 1 div 6";
  dragTo(42);
  EXPECT_EQ(w.FTopIndex, 0);
  Click(w.Left + 460, w.Top + 13);
  ASSERT_TRUE(Until([] { return SessionSlot(&TMallState::wb_SHKKeyKing) == nullptr; }, 30));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
