// The personal stall as a player meets it, on the headless host against the local game
// server in this process, driven by pointer and key events: the stall permit on the
// item bar opens the stocking window (trade level 1); a bun clicked in the bag view goes
// into the stall; "设定价格" opens the price list, a click on the bun's row asks its unit
// price, 50 money is typed and the server's answer colours the row; "摆设摊位" sets the
// stall up where the character stands and a passer-by buys one bun; the permit again
// offers only "收起摊位". Then goods of the stall beside the start are clicked on the
// ground and one piece is bought through the buy window. The portable stall's window
// shows the money the server keeps in it, and "提领金钱" withdraws some into the purse.
// Each test logs into the demo world first, which takes some seconds of frames.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

#include "ErrorLogCapture.h"
#include "engine/util/BackBuffer.h"
#include "features/trade/StallForms.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "support/SurfacePixels.h"
#include "hud/ControlForm.h"
#include "features/boards/Qor_FaceOffForm2.h"
#include "hud/NoteForm.h"
#include "hud/ShortCutImage.h"
#include "scene/MapCtrl.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/FrameShot.h"
#include "shell/TextProbe.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/Ozm_Grid.h"
#include "ui/Ozm_GridImage.h"
#include "ui/TabButton.h"
#include "ui/kits/TB_ListBox.h"
#include "world/GdItemManager.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Ozm_ItemNpcManager.h"
#include "world/Role.h"
#include "world/StallControl.h"
#include "world/WalkGrounds.h"
#include "features/trade/TradeState.h"
#include "features/boards/BoardsState.h"
#include "world/WorldState.h"

namespace {

constexpr uint16_t kPermit = 58257, kBun = 10004, kStallSword = 10002;

struct StallRoad : TDemoServerClient {
  TErrorLogCapture logs;
  void EnterWorld() {
    // An earlier test of the process may have left a stall standing when it left the
    // world; the leave clears it, so a new login starts without one.
    EXPECT_EQ(SessionValue(&TWorldState::wb_StallControl).OwnStall, 0);
    EXPECT_TRUE(SessionValue(&TWorldState::wb_StallControl).PortablePendingPrices.empty());
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs("demo", "demo1", 0));
  }
  std::string Notices() const {
    std::string all;
    if (wb_NoteForm)
      for (const auto& m : wb_NoteForm->FMessages) all += m.Text + "|";
    return all;
  }
  std::string LastNotice() const {
    return wb_NoteForm && !wb_NoteForm->FMessages.empty() ? wb_NoteForm->FMessages.back().Text : std::string();
  }
  // The item bar slot that holds the permit, dragged there from the bag window the
  // first time.
  const Twb_ShortCutImage* PermitOnBar() {
    for (int pass = 0; pass < 2; ++pass) {
      for (size_t i = 0; i < 8; ++i)
        if (wb_Role1->FItemBar[i].Item == kPermit) return wb_ControlForm->FItemSlots[i];
      if (pass == 0) PutOnItemBar(kPermit);
    }
    return nullptr;
  }
  void UsePermit(const Twb_ShortCutImage& Slot) {
    const TPoint o = Slot.ScreenOrigin();
    RightClick(o.X + Slot.Width / 2, o.Y + Slot.Height / 2, 0);
  }
  // The bag view's cell showing the item, its tab chosen by a click.
  TOzm_GridImage* CellOf(TOzm_Grid& Grid, uint16_t Item) {
    for (Twb_TabButton* tab : Grid.TabButtons) {
      ClickOn(tab);
      Frames(1);
      for (const auto& column : Grid.Cells)
        for (TOzm_GridImage* cell : column) {
          const TOzm_GridItem* s = Grid.SlotAt(Grid.Tag, cell->SlotNo());
          if (s && s->ItemNo == Item && Grid.CellShowsItem(*cell)) return cell;
        }
    }
    return nullptr;
  }
  // Whether a stall fits at the point: the cells it covers are open ground, with room
  // to spare for the walkers' strides.
  static bool StallFits(int32_t X, int32_t Y) {
    for (int32_t row = Y / 16; row <= (Y + 140) / 16; ++row)
      for (int32_t col = (X - 140) / 16; col <= (X + 140) / 16; ++col)
        if (!wb_TileGround || wb_TileGround->IsBlocked(col, row)) return false;
    for (int32_t i = 0; i < Twb_ManManager::kSlots; ++i) {
      const Twb_Man* m = wb_ManManager->GetByIndex(i);
      if (m && m != wb_ManManager->FOwnMan && std::abs(m->GetX() - X) < 250 && m->GetY() > Y - 100 &&
          m->GetY() < Y + 250)
        return false;
    }
    return !SessionSlot(&TWorldState::wb_ItemNpcManager) || !SessionSlot(&TWorldState::wb_ItemNpcManager)->HasObjectAt(X, Y, 22);
  }
  // Walks to open ground west of the doors: the nearest point where a stall fits.
  void WalkToOpenGround() {
    const Twb_Man& own = *wb_ManManager->FOwnMan;
    int32_t bestX = -1, bestY = -1;
    int64_t best = INT64_MAX;
    for (int32_t y = 400; y <= 1200; y += 32)
      for (int32_t x = 400; x <= 1250; x += 32) {
        const int64_t d = int64_t{x - own.GetX()} * (x - own.GetX()) + int64_t{y - own.GetY()} * (y - own.GetY());
        if (d < best && StallFits(x, y)) {
          best = d;
          bestX = x;
          bestY = y;
        }
      }
    ASSERT_GE(bestX, 0) << "no open ground near the start";
    ClickMap(bestX - wb_MapCtrl->FViewX, bestY - wb_MapCtrl->FViewY);
    ASSERT_TRUE(Until([&] { return std::abs(own.GetX() - bestX) < 16 && std::abs(own.GetY() - bestY) < 16; }, 500))
        << bestX << "," << bestY;
    Frames(5);
  }
  void ClickRow(TB_ListBox& List, int32_t Row) {
    const TPoint o = List.ScreenOrigin();
    const TRect& r = List.RowRects[static_cast<size_t>(Row)];
    Click(o.X + r.Left + 20, o.Y + r.Top + 6);
  }
  // An action label of the stocking window (0 prices, 2 set up, 3 pack up).
  void ClickAction(const TB_StallInOutItemForm& W, int32_t Action) {
    Click(W.Left + 30 + 150 * (Action / 2) + 8, W.Top + 300 + 30 * (Action % 2) + 8);
  }
};

TEST_F(StallRoad, StockPriceSetUpAndSellOneBun) {
  EnterWorld();
  WalkToOpenGround();
  EXPECT_EQ(wb_Role1->FTradingLevel, 1);
  const Twb_ShortCutImage* permit = PermitOnBar();
  ASSERT_NE(permit, nullptr);
  UsePermit(*permit);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_StallInOutItemForm) && SessionSlot(&TTradeState::wb_StallInOutItemForm)->Visible; }, 20));
  TB_StallInOutItemForm& stock = *SessionSlot(&TTradeState::wb_StallInOutItemForm);
  ASSERT_EQ(stock.FRows, 2) << "the scenario's stall goods";
  EXPECT_EQ(stock.FList->GetItem(0).Text, "包子 X 20");

  // A bun in: the server puts it in the store.
  TOzm_GridImage* bun = CellOf(*stock.FGrid, kBun);
  ASSERT_NE(bun, nullptr);
  ClickOn(bun);
  ASSERT_TRUE(Until([&] { return Logged("stall: 1 of item 10004 put in"); }));
  ASSERT_TRUE(Until([] { return wb_Role1->FStallItems[0].Count == 21; }));
  EXPECT_EQ(LastNotice(), "已将1个包子放入随身摊");

  // Its price: 50 money, coloured once the server agrees.
  ClickAction(stock, 0);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_SetItemPriceForm) && SessionSlot(&TTradeState::wb_SetItemPriceForm)->Visible; }, 20));
  TB_SetItemPriceForm& prices = *SessionSlot(&TTradeState::wb_SetItemPriceForm);
  ClickRow(*prices.FList, 0);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_InputPriceForm) && SessionSlot(&TTradeState::wb_InputPriceForm)->Visible; }, 20));
  TB_InputPriceForm& input = *SessionSlot(&TTradeState::wb_InputPriceForm);
  EXPECT_EQ(input.FTitle, "《请输入包子的单价》");
  ClickOn(input.FMoney);
  ClearField();
  Type("50");
  ClickOn(input.FOk);
  ASSERT_TRUE(Until([&] { return Logged("stall: item 10004 priced at 50"); }));
  ASSERT_TRUE(Until([] { return wb_Role1->FStallItems[0].PriceMoney == 50; }));
  EXPECT_EQ(prices.FList->GetItem(0).Color, 0xF800);
  EXPECT_EQ(stock.FList->GetItem(0).Color, 0xF800);
  ClickOn(prices.FCloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_SetItemPriceForm) == nullptr; }, 20));

  // Set up where the character stands: a passer-by buys a bun.
  ClickAction(stock, 2);
  ASSERT_TRUE(Until([&] { return Logged("the personal stall is set up"); })) << Notices();
  ASSERT_TRUE(Until([] { return (wb_ManManager->FOwnMan->FMarks & 8) != 0; }));
  ASSERT_TRUE(Until([] { return wb_Role1->FStallItems[0].Count == 20; }));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_StallInOutItemForm), nullptr);

  // The permit again, which stays after a use: only the pack-up is offered, and it
  // takes the stall down.
  permit = PermitOnBar();
  ASSERT_NE(permit, nullptr);
  UsePermit(*permit);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_StallInOutItemForm) && SessionSlot(&TTradeState::wb_StallInOutItemForm)->Visible; }, 20));
  ClickAction(*SessionSlot(&TTradeState::wb_StallInOutItemForm), 0);
  Frames(2);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SetItemPriceForm), nullptr) << "no prices while the stall stands";
  ClickAction(*SessionSlot(&TTradeState::wb_StallInOutItemForm), 3);
  ASSERT_TRUE(Until([&] { return Logged("the stall is packed up"); }));
  ASSERT_TRUE(Until([] { return (wb_ManManager->FOwnMan->FMarks & 8) == 0; }));
  EXPECT_EQ(logs.Text(), "") << "every picture of the windows is in the demo";
}

// Goods put in show in the stall's list as soon as the server takes them: a sword,
// a kind the stall did not hold, gets its row, drawn where the list's third row
// stands; a bun more counts up the bun's row; a sword taken back leaves the list.
TEST_F(StallRoad, GoodsPutInShowInTheStallsListAtOnce) {
  EnterWorld();
  const Twb_ShortCutImage* permit = PermitOnBar();
  ASSERT_NE(permit, nullptr);
  UsePermit(*permit);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_StallInOutItemForm) && SessionSlot(&TTradeState::wb_StallInOutItemForm)->Visible; }, 20));
  TB_StallInOutItemForm& stock = *SessionSlot(&TTradeState::wb_StallInOutItemForm);
  TB_ListBox& list = *stock.FList;
  ASSERT_EQ(stock.FRows, 2) << "the scenario's stall goods";
  // The row's text as the player reads it, the pointer resting on the window's title.
  const auto rowShows = [&](int32_t Row, const std::string& Text) {
    MoveTo(stock.Left + 250, stock.Top + 12);
    Frames(1);
    const TPoint o = list.ScreenOrigin();
    const TRect& r = list.RowRects[static_cast<size_t>(Row)];
    const uint16_t colour = list.GetItem(Row).Color ? list.GetItem(Row).Color : TB_ListBox::kDefaultColor;
    return ProbeText(o.X + r.Left, o.Y + r.Top, Text, colour).Shown();
  };
  EXPECT_TRUE(rowShows(0, "包子 X 20"));

  TOzm_GridImage* sword = CellOf(*stock.FGrid, kStallSword);
  ASSERT_NE(sword, nullptr);
  ClickOn(sword);
  ASSERT_TRUE(Until([&] { return Logged("stall: 1 of item 10002 put in"); }));
  ASSERT_TRUE(Until([] { return wb_Role1->FindStallRecord(kStallSword, 0) >= 0; }));
  ASSERT_EQ(stock.FRows, 3);
  EXPECT_EQ(list.GetItem(2).Text, "木剑 X 1");
  EXPECT_TRUE(rowShows(2, "木剑 X 1"));
  MaybeSaveFrameOf(host.FrontBuffer(), "WB_SCREENSHOT_STALL");

  TOzm_GridImage* bun = CellOf(*stock.FGrid, kBun);
  ASSERT_NE(bun, nullptr);
  ClickOn(bun);
  ASSERT_TRUE(Until([] { return wb_Role1->FStallItems[0].Count == 21; }));
  EXPECT_TRUE(rowShows(0, "包子 X 21"));

  ClickRow(list, 2);
  ASSERT_TRUE(Until([&] { return Logged("stall: 1 of item 10002 taken back"); }));
  ASSERT_TRUE(Until([&] { return stock.FRows == 2; }));
  EXPECT_NE(CellOf(*stock.FGrid, kStallSword), nullptr) << "the sword is back in the bag view";
  ClickOn(stock.FCloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_StallInOutItemForm) == nullptr; }, 20));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(StallRoad, BuyFromTheStallBesideTheStart) {
  EnterWorld();
  // The stall beside the start lays its goods on the ground.
  const Twb_GroundItem* goods = nullptr;
  ASSERT_TRUE(Until([&] {
    for (int32_t i = 0; SessionSlot(&TWorldState::wb_GdItemManager) && i < Twb_GdItemManager::kSlots && !goods; ++i)
      if (const Twb_GroundItem* g = SessionSlot(&TWorldState::wb_GdItemManager)->GetItem(i); g && g->FOwner == 90002 && g->FState == 21) goods = g;
    return goods != nullptr;
  }));
  // Near enough for the goods to lie in the middle of the view.
  const Twb_Man& own = *wb_ManManager->FOwnMan;
  const int32_t gx = goods->FX, gy = goods->FY;
  ClickMap(gx - wb_MapCtrl->FViewX, gy - 150 - wb_MapCtrl->FViewY);
  ASSERT_TRUE(Until([&] { return std::abs(own.GetY() - (gy - 150)) < 16; }, 500)) << own.GetX() << "," << own.GetY();
  Frames(5);
  ASSERT_EQ(SessionSlot(&TWorldState::wb_GdItemManager)->GetItem(SessionSlot(&TWorldState::wb_GdItemManager)->IndexOfStallSlot(90002, 1)), goods);
  // The goods take the hover in a frame's drawing, then the press asks the server.
  MoveTo(gx - wb_MapCtrl->FViewX, gy - wb_MapCtrl->FViewY);
  Frames(2);
  Click(gx - wb_MapCtrl->FViewX, gy - wb_MapCtrl->FViewY);
  ASSERT_TRUE(Until([&] { return Logged("stall goods of 90002 slot 1 shown"); }, 50)) << gx << "," << gy;
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_StallTradeForm) && SessionSlot(&TTradeState::wb_StallTradeForm)->Visible; }, 50));
  TB_StallTradeForm& buy = *SessionSlot(&TTradeState::wb_StallTradeForm);
  const int32_t before = wb_Role1->CountBagItem(10001);
  EXPECT_EQ(buy.FRemaining, "还剩5个");
  EXPECT_EQ(buy.FPriceText, "包子 x 2 + 金钱 100");
  ASSERT_GT(buy.FMaximum, 0) << buy.FPrompt;
  EXPECT_EQ(buy.FPrompt, "请问要买几个？(1.." + std::to_string(buy.FMaximum) + ")");
  // The mouse over the goods' picture describes them beside the window; off it, the
  // description goes.
  ASSERT_NE(SessionSlot(&TItemsState::wb_ItemInfoForm), nullptr);
  MoveTo(buy.Left + 90, buy.Top + 90);
  Frames(2);
  EXPECT_TRUE(SessionSlot(&TItemsState::wb_ItemInfoForm)->Visible);
  EXPECT_EQ(wb_MenuHandler->Popup, SessionSlot(&TItemsState::wb_ItemInfoForm));
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->ItemNo, 10001);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemInfoForm)->NameLine->Caption, "金创药");
  const TRect pop{SessionSlot(&TItemsState::wb_ItemInfoForm)->Left, SessionSlot(&TItemsState::wb_ItemInfoForm)->Top, SessionSlot(&TItemsState::wb_ItemInfoForm)->Left + SessionSlot(&TItemsState::wb_ItemInfoForm)->Width,
                  SessionSlot(&TItemsState::wb_ItemInfoForm)->Top + SessionSlot(&TItemsState::wb_ItemInfoForm)->Height};
  EXPECT_LT(pop.Left, buy.Left);
  const int described = CountPixels(*GameBackBuffer(), pop, 0xFFFF);
  MoveTo(buy.Left + 200, buy.Top + 120);
  Frames(2);
  EXPECT_NE(wb_MenuHandler->Popup, SessionSlot(&TItemsState::wb_ItemInfoForm));
  EXPECT_LT(CountPixels(*GameBackBuffer(), pop, 0xFFFF), described);
  MoveTo(buy.Left + 40, buy.Top + 140);
  Frames(2);
  EXPECT_EQ(wb_MenuHandler->Popup, SessionSlot(&TItemsState::wb_ItemInfoForm));
  // Buying closes the window and its description with it.
  Click(buy.FCount->ScreenOrigin().X + 20, buy.FCount->ScreenOrigin().Y + 10);
  Type("1");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return Logged("stall purchase of 1 of item 10001"); }));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_StallTradeForm), nullptr);
  EXPECT_NE(wb_MenuHandler->Popup, SessionSlot(&TItemsState::wb_ItemInfoForm));
  ASSERT_TRUE(Until([&] { return wb_Role1->CountBagItem(10001) > before; }));
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(StallRoad, ThePortableStallsMoneyIsWithdrawn) {
  EnterWorld();
  // The bag's use of the portable stall (its third page lies past the rows the bag
  // window shows at first) opens the window the way this does.
  TB_StallInOutItemForm::OpenStall(true);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_KStallInOutItemForm) && SessionSlot(&TTradeState::wb_KStallInOutItemForm)->Visible; }, 20));
  EXPECT_EQ(PortableStallMoney(), 5000);
  EXPECT_GT(PortableStallTerm(), 0);
  Click(240, 428);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_InputEditForm_Money) && SessionSlot(&TTradeState::wb_InputEditForm_Money)->Visible; }, 20));
  Tqor_InputEditForm_Money& money = *SessionSlot(&TTradeState::wb_InputEditForm_Money);
  // More than the stall holds is refused and the editor emptied; 1,000 is withdrawn.
  Type("6000");
  Key(VK_RETURN);
  EXPECT_EQ(LastNotice(), "随身摊内无那么多金额！");
  EXPECT_EQ(money.FAmount->Text, "");
  Type("1000");
  Key(VK_RETURN);
  ASSERT_TRUE(Until([&] { return Logged("1000 withdrawn from the portable stall"); }));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_InputEditForm_Money), nullptr);
  ASSERT_TRUE(Until([] { return PortableStallMoney() == 4000; }));
  ClickOn(SessionSlot(&TTradeState::wb_KStallInOutItemForm)->FCloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_KStallInOutItemForm) == nullptr; }, 20));
  EXPECT_EQ(logs.Text(), "");
}

// The portable stall set up on open ground: its appearance chooser comes first, and
// the carpet and keeper style chosen there go out with the set-up.
TEST_F(StallRoad, ThePortableStallsChooserPicksCarpetAndKeeper) {
  EnterWorld();
  WalkToOpenGround();
  TB_StallInOutItemForm::OpenStall(true);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_KStallInOutItemForm) && SessionSlot(&TTradeState::wb_KStallInOutItemForm)->Visible; }, 20));
  TB_StallInOutItemForm& stock = *SessionSlot(&TTradeState::wb_KStallInOutItemForm);
  // A price for the first goods, so that the stall has something to sell.
  ClickAction(stock, 0);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_KSetItemPriceForm) && SessionSlot(&TTradeState::wb_KSetItemPriceForm)->Visible; }, 20)) << Notices();
  ClickRow(*SessionSlot(&TTradeState::wb_KSetItemPriceForm)->FList, 0);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_KInputPriceForm) && SessionSlot(&TTradeState::wb_KInputPriceForm)->Visible; }, 20));
  ClickOn(SessionSlot(&TTradeState::wb_KInputPriceForm)->FMoney);
  ClearField();
  Type("50");
  ClickOn(SessionSlot(&TTradeState::wb_KInputPriceForm)->FOk);
  ASSERT_TRUE(Until([&] { return Logged("priced at 50"); }));
  ASSERT_TRUE(Until([] { return wb_Role1->CountPricedStallItems() > 0; }));
  ClickOn(SessionSlot(&TTradeState::wb_KSetItemPriceForm)->FCloseButton);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_KSetItemPriceForm) == nullptr; }, 20));

  ClickAction(stock, 2);
  ASSERT_TRUE(Until([] { return SessionSlot(&TBoardsState::wb_QorFaceOffForm2) && SessionSlot(&TBoardsState::wb_QorFaceOffForm2)->Visible; }, 20)) << Notices();
  TQor_FaceOffForm2& chooser = *SessionSlot(&TBoardsState::wb_QorFaceOffForm2);
  ClickOn(chooser.FFaceNext);
  Frames(2);
  ClickOn(chooser.FFaceNext);
  Frames(2);
  ClickOn(chooser.FBodyNext);
  Frames(2);
  EXPECT_EQ(chooser.Carpet(), 3);
  EXPECT_EQ(chooser.Style(), 2);
  ClickOn(chooser.FOkButton);
  ASSERT_TRUE(Until([&] { return Logged("the portable stall is set up"); })) << Notices();
  EXPECT_TRUE(Logged("with carpet 3 and keeper style 2"));
  ASSERT_TRUE(Until([&] { return !chooser.Visible; }, 30));
  EXPECT_EQ(logs.Text(), "") << "every picture of the chooser is in the demo";
}

}  // namespace
