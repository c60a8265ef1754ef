// The auction house and the card market in a game session of their own: the batch
// selection's refusals and set-aside marks, the quantity question, the batch price's
// edges, bids, the rank query's 3,000 ms on the manual clock, the rank pop-up, the
// close, and the card market's buy, withdraw and sell.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/trade/AuctionCards.h"
#include "features/trade/AuctionForms.h"
#include "features/trade/SC_SellsHandle.h"
#include "hud/CommandFixture.h"
#include "items/ItemTransfer.h"
#include "support/LeBytes.h"
#include "support/LentItemRecords.h"
#include "ui/Button.h"
#include "ui/CloseButton.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "world/session/Dispatch.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"
#include "world/WorldState.h"

void RegisterTrade(TGameModule& m);

namespace {

struct Auction : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  TSessionContext Context;
  std::unique_ptr<TGameSession> Session;
  TLentItemRecords Records{300};

  void SetUp() override {
    TCommandTest::SetUp();
    int no = 400;
    for (const char* key : {"saf001", "saf002", "saf003", "saf003s", "saf004", "saf004s", "flw002", "flw002s", "flw003",
                            "flw003s"}) {
      Paint.Numbers[key] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 600, 500}};
    }
    RegisterTrade(Modules);
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
  }
  void TearDown() override {
    FreeSellsHandle();
    wb_GameSession = nullptr;
    Session.reset();
    TCommandTest::TearDown();
  }
  void Dispatch(uint8_t code, const std::string& payload) { Handlers.Dispatch(Context, code, payload); }
  // An item of section 3 (type 20) with a handling class, carried Count times.
  void Carry(uint16_t item, uint8_t tag, int count = 1, uint8_t handling = 0) {
    Records.Define(item, 20).HandlingClass = handling;
    for (int i = 0; i < count; ++i) Role.AddBagItem(item, 7, 0, tag);
  }
  TSC_SellsMainForm& OpenAuction() {
    TSC_SellsHandle::Create();
    Frame();
    return *SessionSlot(&TTradeState::wb_SellsMainForm);
  }
  TSC_SellsSelectObjForm& OpenBatch(int channel) {
    OpenAuction().OpenSelection(channel);
    Frame();
    SessionSlot(&TTradeState::wb_SellsSelectObjForm)->TabClick(3);
    Frame();
    return *SessionSlot(&TTradeState::wb_SellsSelectObjForm);
  }
  uint8_t State(int index) const { return Role.Bag(3).Entries[static_cast<size_t>(index)].State; }
  void ClickOn(const Twb_GrBasic* w) {
    const TPoint o = w->ScreenOrigin();
    Click(o.X + w->Width / 2, o.Y + w->Height / 2);
    Advance(300);
  }
  void DragOut(const Twb_GrBasic* slot) {
    const TPoint o = slot->ScreenOrigin();
    Press(o.X + 10, o.Y + 10);
    Frame();
    Release(20, 20);
    Frame();
  }
  void Answer(const std::string& typed) {
    ASSERT_TRUE(wb_TextInputForm->Visible);
    wb_TextInputForm->Editor->SetText(typed);
    wb_TextInputForm->PressOK();
    Advance(300);
  }
  static std::string Prefix(const std::vector<std::string>& sent, size_t n) {
    return sent.size() == 1 ? sent[0].substr(0, n) : std::string("(" + std::to_string(sent.size()) + " sent)");
  }
};

TEST_F(Auction, SelectionRefusalsAndMarks) {
  Carry(800, 1, 2);            // A twice: entries 0, 1
  Carry(801, 1);               // B: entry 2
  Role.AddBagItem(800, 7, 0, 2);  // A with another tag: entry 3
  Carry(802, 1, 1, 9);         // handling 9, never given: entry 4
  TSC_SellsSelectObjForm& w = OpenBatch(2);
  TSC_SellsHandle& h = *SessionSlot(&TTradeState::wb_SellsHandle);

  // A chosen entry is set aside and no longer drawn in the bag.
  DragOut(w.FBagSlots[0]);
  EXPECT_EQ(State(0), kBagStateSetAside);
  EXPECT_EQ(h.FSelected, 1);
  EXPECT_EQ(w.FBagSlots[0]->CurrentEntry().Item, 0);
  EXPECT_EQ(w.FPlaceSlots[0]->CurrentEntry().Item, 800);
  // A taken out again, then B: the selection was empty, so B passes.
  DragOut(w.FPlaceSlots[0]);
  EXPECT_EQ(State(0), 0);
  EXPECT_TRUE(w.AddBagEntry(3, 2));
  h.ClearSelection();
  EXPECT_EQ(State(2), 0);

  // A twice, the first taken out, then B: the second A still stands.
  EXPECT_TRUE(w.AddBagEntry(3, 0));
  EXPECT_TRUE(w.AddBagEntry(3, 1));
  h.TakeOut(0);
  EXPECT_FALSE(w.AddBagEntry(3, 2));
  EXPECT_EQ(LastNotice(), "同一批之拍卖物品必须完全相同");
  // Another tag of the same item is another item.
  EXPECT_FALSE(w.AddBagEntry(3, 3));
  EXPECT_EQ(LastNotice(), "同一批之拍卖物品必须完全相同");
  EXPECT_FALSE(w.AddBagEntry(3, 4));
  EXPECT_EQ(LastNotice(), "此物品不可拍卖");
  EXPECT_EQ(State(4), 0);
  EXPECT_EQ(h.FSelected, 1);
}

TEST_F(Auction, TheQuantityQuestionCountsFreeIdenticalEntriesOnly) {
  Carry(800, 1, 20);
  Carry(801, 1, 10);
  // One more of B reserved on the item bar: never listed.
  Role.AddBagItem(801, 7, 0, 1);
  Role.Bag(3).Entries[30].State = 20;
  TSC_SellsSelectObjForm& w = OpenBatch(1);
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(w.AddBagEntry(3, i));
  SessionSlot(&TTradeState::wb_SellsHandle)->ClearSelection();
  for (int i = 20; i < 30; ++i) ASSERT_TRUE(w.AddBagEntry(3, i)) << i;
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->FSelected, 10);
  SessionSlot(&TTradeState::wb_SellsHandle)->ClearSelection();

  // Twenty of A selected, then a right click on B with ten free entries.
  for (int i = 0; i < 20; ++i) ASSERT_TRUE(w.AddBagEntry(3, i));
  EXPECT_EQ(w.ListIdenticalEntries(3, 20).size(), 10u);
  w.AskQuantity(3, 20);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要拍卖的数量(1..4)") << "the lent record has no name";
  Answer("9");
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->FSelected, 20) << "B differs from A: every one refused";
  SessionSlot(&TTradeState::wb_SellsHandle)->ClearSelection();
  for (int i = 0; i < 20; ++i) EXPECT_EQ(State(i), 0);

  // Twenty of B's kind: the same question over B's entries adds four.
  Carry(803, 1, 30);
  for (int i = 31; i < 51; ++i) ASSERT_TRUE(w.AddBagEntry(3, i));
  EXPECT_EQ(w.ListIdenticalEntries(3, 51).size(), 10u);
  w.AskQuantity(3, 51);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要拍卖的数量(1..4)");
  Answer("9");
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->FSelected, 24);
  EXPECT_EQ(State(54), kBagStateSetAside);
  EXPECT_EQ(State(55), 0);
}

TEST_F(Auction, TheBatchPriceEdgesAndTheClose) {
  Carry(800, 1, 3);
  TSC_SellsSelectObjForm& w = OpenBatch(3);
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(w.AddBagEntry(3, i));
  SentHex();
  ClickOn(w.FOk);
  Answer("12000000");
  EXPECT_EQ(LastNotice(), "数目不能太大或零");
  EXPECT_TRUE(SentHex().empty());
  EXPECT_EQ(State(0), 0);
  EXPECT_EQ(State(1), 0);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->FSelected, 0);

  w.Open();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(w.AddBagEntry(3, i));
  ClickOn(w.FOk);
  Answer("11999999");
  // Channel 3 goes as 3 (the builder's caller adds 1 to the current channel 2).
  EXPECT_EQ(Prefix(SentHex(), 35), "35 03 20 03 07 00 01 03 FF 1A B7 00");
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->FSelected, 0);
  EXPECT_EQ(State(2), kBagStateSetAside) << "the server's answer decides the entries";
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->FLastCount, 3);

  // A new selection, then the main window's close: the leave request, every mark given back.
  Carry(801, 1);
  w.Open();
  ASSERT_TRUE(w.AddBagEntry(3, 3));
  EXPECT_EQ(State(3), kBagStateSetAside);
  SessionSlot(&TTradeState::wb_SellsMainForm)->Close();
  Frame();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"24 02"});
  EXPECT_EQ(State(3), 0);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle), nullptr);
}

TEST_F(Auction, BidsBeatThePriceByMoreThanAHundred) {
  TSC_SellsMainForm& main = OpenAuction();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"34"});
  TAuctionChannel& c = SessionSlot(&TTradeState::wb_SellsHandle)->Channel(2);
  ClickOn(main.FBidButtons[1]);
  EXPECT_FALSE(wb_TextInputForm->Visible) << "no batch on sale: nothing asked";
  c.Item = 800;
  c.Price = 1'000;
  ClickOn(main.FBidButtons[1]);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入金额");
  Answer("1100");
  EXPECT_EQ(LastNotice(), "您的喊价太低了");
  EXPECT_TRUE(SentHex().empty());
  ClickOn(main.FBidButtons[1]);
  Answer("1101");
  EXPECT_EQ(Prefix(SentHex(), 17), "36 02 4D 04 00 00");
}

TEST_F(Auction, TheRankQueryWaitsThreeSecondsAndThePopUpFollowsTheQueue) {
  TSC_SellsMainForm& main = OpenAuction();
  SentHex();
  Click(120, 465);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"94 13"});
  Advance(3'000);
  Click(120, 465);
  EXPECT_TRUE(SentHex().empty()) << "3,000 ms are not more than 3,000";
  Advance(1);
  Click(120, 465);
  EXPECT_EQ(SentHex(), std::vector<std::string>{"94 13"});

  // Channel 2's lines ranked 0, 1 and 3; the third's item stands once in the queue at
  // place 2; the batch changes with no name.
  main.FRankLines[1] = {auction::RankLine("A", 0), auction::RankLine("B", 1), auction::RankLine("C", 3)};
  main.ShowRanks();
  Frame();
  ASSERT_NE(SessionSlot(&TTradeState::wb_MySellPop), nullptr);
  EXPECT_TRUE(SessionSlot(&TTradeState::wb_MySellPop)->Visible);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_MySellPop)->FRows.size(), 4u);
  SessionSlot(&TTradeState::wb_SellsHandle)->Channel(2).Extras[2].Name = "C";
  ShowAuctionChannel(2, std::string());
  EXPECT_EQ(main.FRankLines[1], (std::vector<std::string>{auction::RankLine("B", 0), auction::RankLine("C", 2)}));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_MySellPop)->ItemCount, 3);
  // A channel without a header keeps out of it.
  ShowAuctionChannel(1, "B");
  EXPECT_EQ(main.FRankLines[0].size(), 0u);
}

std::string Offer(uint32_t seller, int32_t money, uint16_t count, uint16_t item, uint8_t kind) {
  std::string name = "Lin";
  name.resize(16, '\0');
  return U32(seller) + U16(800) + U16(0) + U32(static_cast<uint32_t>(money)) + U16(count) + U16(item) + U16(7) +
         U8(1) + U8(3) + name + U8(kind);
}

TEST_F(Auction, TheCardMarketBuysWithdrawsAndSells) {
  Carry(800, 1, 1);
  Role.FMoney = 100;
  Dispatch(169, U8(105) + Offer(6001, 500, 0, 0, 0) + Offer(6002, -1, 1, 800, 1) + Offer(6003, -1, 2, 800, 0));
  Frame();
  Tqor_MonthCard_info_type* market = SessionSlot(&TTradeState::wb_MonthCardInfo);
  ASSERT_NE(market, nullptr);
  EXPECT_TRUE(market->Visible);
  EXPECT_EQ(market->FRowCount, 3);
  SentHex();
  market->BuyClick();
  EXPECT_EQ(LastNotice(), "请选择欲购买的储值卡");
  struct Case {
    int Row;
    const char* Notice;
    const char* Sent;
  };
  for (const Case& c : {Case{0, "金额或所需物品数量不足", ""}, Case{2, "金额或所需物品数量不足", ""}}) {
    market->FSelected = c.Row;
    market->BuyClick();
    EXPECT_EQ(LastNotice(), c.Notice);
    EXPECT_TRUE(SentHex().empty());
  }
  // A row clicked on the screen: the second offer asks no money and one item held.
  Click(280 + 100, 40 + 80 + 21 + 5);
  EXPECT_EQ(market->FSelected, 1);
  market->BuyClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9B 43 72 17 00 00"});
  Frame();
  EXPECT_FALSE(market->Visible);

  Dispatch(169, U8(105) + Offer(6001, 500, 0, 0, 0) + Offer(5000, 10, 0, 0, 1) + Offer(5000, 10, 0, 0, 0));
  Frame();
  SessionSlot(&TTradeState::wb_MonthCardInfo)->WithdrawClick();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9B 42"}) << "the first own offer's kind";
  Dispatch(169, U8(105) + Offer(6001, 500, 0, 0, 0));
  Frame();
  SessionSlot(&TTradeState::wb_MonthCardInfo)->WithdrawClick();
  EXPECT_EQ(LastNotice(), "你并未贩卖储值卡");

  // The sell dialog: "ab123" goes as "ab00000123".
  SessionSlot(&TTradeState::wb_MonthCardInfo)->SellClick();
  Frame();
  Tqor_InputPriceForm* d = SessionSlot(&TTradeState::wb_CardPriceForm);
  ASSERT_NE(d, nullptr);
  d->FEditors[0]->SetText("ab123");
  d->FEditors[1]->SetText("secret123");
  d->FEditors[4]->SetText("6000001");
  d->Submit();
  EXPECT_EQ(LastNotice(), "交易金额不能超过 6000000");
  EXPECT_EQ(d->FEditors[4]->Text, "");
  d->FEditors[4]->SetText("6000000");
  d->Submit();
  EXPECT_EQ(SentHex(), std::vector<std::string>{"9B 3B 88 13 00 00 61 62 30 30 30 30 30 31 32 33 73 65 63 72 65 74 31 32 "
                                                "33 80 8D 5B 00 00 00 00 00 00 00 00"});
  Frame();
  EXPECT_FALSE(d->Visible);
  EXPECT_FALSE(SessionSlot(&TTradeState::wb_MonthCardInfo)->Visible);
}

}  // namespace

namespace {

TEST_F(Auction, TheGameMastersResendQueuesTheKeptOfferAgain) {
  const auto sellWindow = [&] {
    Dispatch(169, U8(105) + Offer(6001, 500, 0, 0, 0));
    Frame();
    SessionSlot(&TTradeState::wb_MonthCardInfo)->SellClick();
    Frame();
    return SessionSlot(&TTradeState::wb_CardPriceForm);
  };
  // Built outside game-master view: OK and Cancel only.
  SessionValue(&TWorldState::wb_GMView) = 0;
  Tqor_InputPriceForm* plain = sellWindow();
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->FResend, nullptr);
  // The window lives for the session: a new session builds it anew.
  wb_GameSession = nullptr;
  Session = std::make_unique<TGameSession>(Modules);
  wb_GameSession = Session.get();
  SessionValue(&TWorldState::wb_GMView) = 1;
  Tqor_InputPriceForm* d = sellWindow();
  ASSERT_NE(d, nullptr);
  ASSERT_NE(d->FResend, nullptr);
  EXPECT_EQ(d->FResend->Left, 0);
  EXPECT_EQ(d->FResend->Width, 48);
  SentHex();
  // Nothing kept yet: nothing.
  d->Resend();
  EXPECT_TRUE(SentHex().empty());
  d->FEditors[0]->SetText("ab123");
  d->FEditors[1]->SetText("secret123");
  d->FEditors[4]->SetText("6000000");
  d->Submit();
  const std::vector<std::string> offer = SentHex();
  ASSERT_EQ(offer.size(), 1u);
  for (int i = 0; i < 3; ++i) d->Resend();
  EXPECT_EQ(SentHex(), (std::vector<std::string>{offer[0], offer[0], offer[0]}));
  // Out of game-master view the button queues nothing.
  SessionValue(&TWorldState::wb_GMView) = 0;
  d->Resend();
  EXPECT_TRUE(SentHex().empty());
  // The window closed after OK keeps the offer for the next opening.
  EXPECT_FALSE(d->FLastOffer.empty());
}

TEST_F(Auction, TheAuctionEndsWithTheStayInTheWorld) {
  Carry(800, 1);
  TSC_SellsSelectObjForm& w = OpenBatch(1);
  ASSERT_TRUE(w.AddBagEntry(3, 0));
  wb_GameSession = nullptr;
  Session.reset();
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle), nullptr);
  EXPECT_EQ(State(0), 0) << "the set-aside entry is given back";
  Session = std::make_unique<TGameSession>(Modules);
  wb_GameSession = Session.get();
  OpenAuction();
  EXPECT_NE(SessionSlot(&TTradeState::wb_SellsHandle), nullptr) << "the next stay opens a fresh auction";
}

}  // namespace
