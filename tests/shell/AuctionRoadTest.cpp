// The auction house and the stored-value card market as a player uses them, the whole
// client on the headless host against the local game server in this process, by
// pointer and key events only. The command panel's auction brings the four channels;
// a bid that does not beat the price by more than 100 is refused and a higher one
// comes back as the channel's highest; two identical bag entries go up as one batch on
// channel 2 (another item is refused beside them) and the server sells it; the rank
// query lists the player's batches in the pop-up; the close leaves the auction. The
// card market opens for its account, takes a card offer from the sell dialog and
// withdraws it again. Each test enters the world and waits on the server's answers
// frame by frame: several seconds under the sanitizers.
#include <gtest/gtest.h>

#include <string>

#include "ErrorLogCapture.h"
#include "engine/tables/ItemTable.h"
#include "items/ItemActivation.h"
#include "features/trade/AuctionCards.h"
#include "features/trade/AuctionForms.h"
#include "features/trade/SC_SellsHandle.h"
#include "hud/CommandForm.h"
#include "hud/NoteForm.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "items/PocketImage.h"
#include "hud/SysButton.h"
#include "items/ItemTransfer.h"
#include "scene/SceneCtrl.h"
#include "shell/DemoServerClient.h"
#include "shell/stage/StageContext.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/MenuHandler.h"
#include "ui/ScrollBar.h"
#include "ui/TabButton.h"
#include "ui/TextInputForm.h"
#include "ui/WidgetPaint.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "features/trade/TradeState.h"

namespace {

struct AuctionRoad : TDemoServerClient {
  TErrorLogCapture logs;

  int SeenFrom(size_t From, const std::string& Prefix) const {
    int n = 0;
    for (size_t i = From; i < server->Seen().size(); ++i) n += server->Seen()[i].Message.starts_with(Prefix) ? 1 : 0;
    return n;
  }
  bool Noticed(const std::string& Text) const {
    for (const Twb_NoteForm::TNotice& n : wb_NoteForm->FMessages)
      if (n.Text == Text) return true;
    return false;
  }
  void EnterAs(std::string_view Account, std::string_view Password) {
    ASSERT_NO_FATAL_FAILURE(EnterWorldAs(Account, Password, 20));
  }
  void RunCommand(int32_t Code) {
    ClickOn(wb_SysButtons[3]);
    ASSERT_TRUE(Until([&] { return wb_CommandForm->Visible; }, 30));
    for (int tab = 1; tab <= Twb_CommandForm::kTabs; ++tab) {
      ClickOn(wb_CommandForm->FTabButtons[static_cast<size_t>(tab)]);
      for (const auto& column : wb_CommandForm->FButtons)
        for (const Twb_CommandButton* b : column)
          if (b && b->FCode == Code) return ClickOn(b);
    }
    FAIL() << "no tab holds command " << Code;
  }
  // Digits into the shared prompt, then Enter.
  void AnswerPrompt(const std::string& Digits) {
    ASSERT_TRUE(Until([] { return wb_TextInputForm->Visible; }, 20));
    Type(Digits);
    Key(VK_RETURN);
    Frames(5);
  }
  // A slot pressed and let go where it stands.
  void PressSlot(const Twb_GrBasic* Slot) {
    const TPoint o = Slot->ScreenOrigin();
    Click(o.X + 18, o.Y + 18);
  }
  // Two free entries of one item that may go up for auction, and an entry of another
  // such item, all on the first page (20 entries) of one bag section.
  struct TPick {
    int Section = 0;
    int First = -1, Second = -1, Other = -1;
  };
  static bool Auctionable(int Section, int Index) {
    const TRoleBagEntry& e = wb_Role1->Bag(Section).Entries[static_cast<size_t>(Index)];
    return TSC_SellsHandle::IsBagEntryAvailable(Section, Index) && e.State == 0 &&
           IsItemTransferable(e.Item, kItemTransferGive) && static_cast<int32_t>(GetItemRecord(e.Item).Price) >= 0 &&
           !(Section == 3 && e.Item == 40943);
  }
  static TPick PickEntries() {
    for (int s = 1; s <= 4; ++s) {
      const TRoleBagSection& bag = wb_Role1->Bag(s);
      const int used = std::min(UsedOf(bag), 20);
      for (int a = 0; a < used; ++a) {
        if (!Auctionable(s, a)) continue;
        const TRoleBagEntry& x = bag.Entries[static_cast<size_t>(a)];
        TPick p{s, a};
        for (int b = a + 1; b < used; ++b) {
          const TRoleBagEntry& y = bag.Entries[static_cast<size_t>(b)];
          if (!Auctionable(s, b)) continue;
          if (y.Item == x.Item && y.Value == x.Value && y.Wear == x.Wear) {
            if (p.Second < 0) p.Second = b;
          } else if (p.Other < 0) {
            p.Other = b;
          }
        }
        if (p.Second >= 0 && p.Other >= 0) return p;
      }
    }
    return {};
  }
};

TEST_F(AuctionRoad, BidsABatchTheRanksAndTheClose) {
  EnterAs("demo", "demo1");
  size_t before = server->Seen().size();
  RunCommand(8002);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_SellsMainForm) && SessionSlot(&TTradeState::wb_SellsMainForm)->Visible && SessionSlot(&TTradeState::wb_SellsHandle); }, 50));
  EXPECT_EQ(SeenFrom(before, "\x34"), 1);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_SellsHandle)->Channel(4).Item != 0; }, 50));
  TSC_SellsMainForm& main = *SessionSlot(&TTradeState::wb_SellsMainForm);
  const TAuctionChannel& one = SessionSlot(&TTradeState::wb_SellsHandle)->Channel(1);
  EXPECT_EQ(one.Item, 10004);
  EXPECT_EQ(one.Price, 1'200u);
  EXPECT_EQ(one.Seller, "\xB5\xEA\xD0\xA1\xB6\xFE");  // the waiter
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->Channel(3).Item, 0);

  // 1,300 does not beat 1,200 by more than 100; 1,301 does and comes back as the highest.
  before = server->Seen().size();
  ClickOn(main.FBidButtons[0]);
  AnswerPrompt("1300");
  EXPECT_TRUE(Noticed("您的喊价太低了"));
  EXPECT_EQ(SeenFrom(before, "\x36"), 0);
  ClickOn(main.FBidButtons[0]);
  AnswerPrompt("1301");
  ASSERT_TRUE(Until([&] { return SessionSlot(&TTradeState::wb_SellsHandle)->Channel(1).Price == 1'301u; }, 50));
  EXPECT_EQ(SeenFrom(before, "\x36\x01\x15\x05\x00\x00"), 1);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->Channel(1).State, 0);

  // A batch of two identical entries on channel 2; another item beside them is refused.
  const TPick pick = PickEntries();
  ASSERT_GT(pick.Section, 0) << "the demo bag holds two identical auctionable entries";
  const TRoleBagEntry lot = wb_Role1->Bag(pick.Section).Entries[static_cast<size_t>(pick.First)];
  const int held = wb_Role1->CountMatchingFreeBagItem(lot.Item, lot.Value, lot.Wear);
  ClickOn(main.FBatchButtons[1]);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_SellsSelectObjForm) && SessionSlot(&TTradeState::wb_SellsSelectObjForm)->Visible; }, 20));
  TSC_SellsSelectObjForm& select = *SessionSlot(&TTradeState::wb_SellsSelectObjForm);
  ClickOn(select.FTabs[static_cast<size_t>(pick.Section - 1)]);
  PressSlot(select.FBagSlots[static_cast<size_t>(pick.First)]);
  PressSlot(select.FBagSlots[static_cast<size_t>(pick.Second)]);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->FSelected, 2);
  EXPECT_EQ(wb_Role1->Bag(pick.Section).Entries[static_cast<size_t>(pick.First)].State, kBagStateSetAside);
  PressSlot(select.FBagSlots[static_cast<size_t>(pick.Other)]);
  EXPECT_TRUE(Noticed("同一批之拍卖物品必须完全相同"));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->FSelected, 2);
  const uint32_t money = wb_Role1->FMoney;
  before = server->Seen().size();
  ClickOn(select.FOk);
  AnswerPrompt("500");
  ASSERT_TRUE(Until([&] { return SeenFrom(before, "\x35\x02") == 1; }, 20));
  // The server sold it: both entries leave the bag, the purse is the server's.
  ASSERT_TRUE(Until([&] { return wb_Role1->CountMatchingFreeBagItem(lot.Item, lot.Value, lot.Wear) == held - 2 &&
                                 wb_Role1->FMoney != money; },
                    50));
  EXPECT_TRUE(Noticed("您的" + KnownItemName(lot.Item) + "已经拍卖成功"));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->FSelected, 0);

  // The rank query: the pop-up lists channels 1 and 2 with their headers.
  before = server->Seen().size();
  Click(120, 465);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_MySellPop) && SessionSlot(&TTradeState::wb_MySellPop)->Visible; }, 50));
  EXPECT_EQ(SeenFrom(before, "\x94\x13"), 1);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_MySellPop)->FRows.size(), 5u);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_MySellPop)->FRows[0], auction::RankHeader(1));
  EXPECT_EQ(main.FHeaders, (std::array<int16_t, 4>{0, 2, -1, -1}));

  // The close leaves the auction.
  before = server->Seen().size();
  // A click beside the pop-up puts it away.
  Click(700, 100);
  EXPECT_FALSE(SessionSlot(&TTradeState::wb_MySellPop)->Visible);
  ClickOn(main.FCloseButton);
  ASSERT_TRUE(Until([&] { return SeenFrom(before, "\x24\x02") == 1; }, 20));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle), nullptr);
  Frames(5);
  EXPECT_FALSE(main.Visible);
  EXPECT_EQ(logs.Text(), "");
}

// The waist pouch put up for auction is set aside: the bag window opened meanwhile has
// no row of pockets. The local server keeps it on its channel ten seconds and then
// ends its auction unsold ("拍卖失败"): the pouch is free again and the open bag window
// shows the row of pockets once more.
TEST_F(AuctionRoad, AnUnsoldPouchBringsBackThePocketRow) {
  constexpr uint16_t kPouch = 40943;
  EnterAs("demo", "demo1");
  const TRoleBagSection& third = wb_Role1->Bag(3);
  int pouch = -1;
  for (int i = 0; i < UsedOf(third); ++i)
    if (third.Entries[static_cast<size_t>(i)].Item == kPouch) pouch = i;
  ASSERT_GE(pouch, 0) << "the demo bag's third page holds the waist pouch";
  RunCommand(8002);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_SellsMainForm) && SessionSlot(&TTradeState::wb_SellsMainForm)->Visible && SessionSlot(&TTradeState::wb_SellsHandle); }, 50));
  TSC_SellsMainForm& main = *SessionSlot(&TTradeState::wb_SellsMainForm);

  // Channel 1's batch: the third page's tab, its rows scrolled down by the bar's
  // bottom arrow to the pouch, the pouch pressed, then the starting price.
  ClickOn(main.FBatchButtons[0]);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_SellsSelectObjForm) && SessionSlot(&TTradeState::wb_SellsSelectObjForm)->Visible; }, 20));
  TSC_SellsSelectObjForm& select = *SessionSlot(&TTradeState::wb_SellsSelectObjForm);
  ClickOn(select.FTabs[2]);
  const int top = std::max(0, pouch / 5 - 3);
  const TPoint bar = select.FScrollBar->ScreenOrigin();
  for (int i = 0; i < top; ++i) Click(bar.X + select.FScrollBar->Width / 2, bar.Y + select.FScrollBar->Height - 10);
  ASSERT_EQ(select.FTopRows[2], top);
  PressSlot(select.FBagSlots[static_cast<size_t>(pouch - top * 5)]);
  ASSERT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->FSelected, 1);
  EXPECT_EQ(third.Entries[static_cast<size_t>(pouch)].State, kBagStateSetAside);
  size_t before = server->Seen().size();
  ClickOn(select.FOk);
  AnswerPrompt("800");
  ASSERT_TRUE(Until([&] { return SeenFrom(before, "\x35\x01\xEF\x9F") == 1; }, 20));
  ASSERT_TRUE(Until([&] { return Noticed("您的霹雳腰包将在第1频道拍卖"); }, 30));

  // Out of the auction and into the bag: the pouch waits on its channel, so the bag
  // window has no pockets.
  ClickOn(main.FCloseButton);
  Frames(5);
  ClickOn(wb_SysButtons[2]);
  ASSERT_TRUE(Until([] { return SessionSlot(&TItemsState::wb_ItemForm)->Visible; }, 20));
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemForm)->Picture, WidgetPaint().PictureNo("frm004"));
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemForm)->PocketSlots[0]->Width, 0) << "no pocket row";

  // Ten seconds on, the auction ends unsold: the pouch is the player's again and the
  // pockets are back under the open bag window.
  for (int second = 0; second < 11 && !Noticed("拍卖失败"); ++second) {
    clock.Advance(1'000);
    Frames(2);
  }
  ASSERT_TRUE(Until([&] { return Noticed("拍卖失败"); }, 30));
  EXPECT_EQ(third.Entries[static_cast<size_t>(pouch)].State, 0);
  ASSERT_TRUE(SessionSlot(&TItemsState::wb_ItemForm)->Visible);
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemForm)->Picture, WidgetPaint().PictureNo("Nfrm004"));
  for (const TOzm_PocketImage* slot : SessionSlot(&TItemsState::wb_ItemForm)->PocketSlots) {
    EXPECT_EQ(slot->Width, 36);
    EXPECT_EQ(slot->Top, 335);
  }
  EXPECT_EQ(logs.Text(), "");
}

TEST_F(AuctionRoad, TheCardMarketTakesAnOfferAndGivesItBack) {
  EnterAs("cards", "cards1");
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_MonthCardInfo) && SessionSlot(&TTradeState::wb_MonthCardInfo)->Visible; }, 50));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_MonthCardInfo)->FRowCount, 2);
  // Nothing selected: the purchase asks for a choice first.
  Click(580, 462);
  EXPECT_TRUE(Noticed("请选择欲购买的储值卡"));
  // The sell label opens the dialog with the card number's editor focused.
  Click(370, 462);
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_CardPriceForm) && SessionSlot(&TTradeState::wb_CardPriceForm)->Visible; }, 20));
  Tqor_InputPriceForm& d = *SessionSlot(&TTradeState::wb_CardPriceForm);
  EXPECT_EQ(wb_MenuHandler->Focus, d.FEditors[0]);
  Type("ab123");
  ClickOn(d.FEditors[1]);
  Type("secret123");
  ClickOn(d.FEditors[4]);
  Type("25000");
  size_t before = server->Seen().size();
  ClickOn(d.FOk);
  ASSERT_TRUE(Until([&] { return SeenFrom(before, "\x9B\x3B") == 1; }, 20));
  EXPECT_EQ(SeenFrom(before, std::string("\x9B\x3B\x57\x27\x00\x00", 6) + "ab00000123secret123"), 1);

  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_MonthCardInfo)->Visible && SessionSlot(&TTradeState::wb_MonthCardInfo)->FRowCount == 3; }, 50));
  // The own offer withdrawn: the list comes back without it.
  before = server->Seen().size();
  Click(490, 462);
  ASSERT_TRUE(Until([&] { return SeenFrom(before, "\x9B\x3C") == 1; }, 20));
  ASSERT_TRUE(Until([] { return SessionSlot(&TTradeState::wb_MonthCardInfo)->Visible && SessionSlot(&TTradeState::wb_MonthCardInfo)->FRowCount == 2; }, 50));
  EXPECT_EQ(logs.Text(), "");
}

}  // namespace
