// The NPC shop's own rules, on the game stage with the server's messages: what the two
// baskets take and what they do to the bag entries' states, the pace and the order of
// the confirmations around the sale's result, the quantity limits of a right click,
// the close, and what the window shows.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "features/trade/Fep_Store.h"
#include "features/trade/Fep_Store_Form.h"
#include "hud/CommandForm.h"
#include "support/AnswerBoxes.h"
#include "support/LentItemRecords.h"
#include "support/PaintSpy.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"

#include "OthersFixture.h"
#include "features/trade/TradeState.h"

namespace {

constexpr uint16_t kSword = 21001, kHerb = 21002, kStone = 21003, kFeather = 21004;
constexpr int kThird = 3;  // the bag section of kind 20, shown as section 2

struct ShopRules : OthersFixture {
  std::unique_ptr<TLentItemRecords> records;
  TFep_Store& S() { return *SessionSlot(&TTradeState::wb_Store); }

  void SetUp() override {
    OthersFixture::SetUp();
    records = std::make_unique<TLentItemRecords>(200);
    records->Define(kSword, 20).Weight = 10;
    records->Define(kHerb, 20).Weight = 1;
    records->Define(kStone, 20).Weight = 10;
    records->Define(kFeather, 20).Weight = 0;
    std::memcpy(ItemTable[ItemIndexMap[kStone]].Name, "\x04Rock", 5);
    Twb_Role& r = *wb_Role1;
    r.ClearBag();
    r.FMoney = 1000;
    r.FArmStrength = 0;
    r.FConstitution = 0;
    r.FMaxLoadBonus = 25;
    r.FEquip = {};
    wb_NowTime = 100'000;
    S().Reset();
    S().FSection = 2;
  }
  void TearDown() override {
    records.reset();
    OthersFixture::TearDown();
  }
  // A bag entry of the third section the shop buys at Price, in State.
  void Put(uint16_t item, uint32_t price, uint8_t state = 128) {
    TRoleBagSection& bag = wb_Role1->Bag(kThird);
    TRoleBagEntry& e = bag.Entries[static_cast<size_t>(bag.Used)];
    e = TRoleBagEntry{item, 0, 1, 1, state, price};
    ++bag.Used;
    ++bag.Count;
  }
  std::vector<std::string> TakeNotices() {
    std::vector<std::string> out = Notices();
    wb_NoteForm->FMessages.clear();
    return out;
  }
  uint8_t StateAt(int i) { return wb_Role1->Bag(kThird).Entries[static_cast<size_t>(i)].State; }
  static std::string Buy(uint16_t item, uint32_t price) { return U16(item) + U16(0) + U32(price); }
  static std::string Sell(uint16_t item, uint32_t price) { return U16(item) + U16(0) + U8(1) + U32(price); }
};

TEST_F(ShopRules, TheBuyBasketTakesStockPlacesOnlyAndCountsRepeats) {
  S().AddStockEntry(kHerb, 0, 30, 0);
  S().AddStockEntry(kSword, 0, 0, 0);  // price 0: never a good
  S().AddStockEntry(kStone, 0, 40, 0);
  ASSERT_EQ(S().FStockCount, 2);
  EXPECT_EQ(S().StockAt(1)->Item, kStone) << "the next record took the price-0 record's place";
  EXPECT_EQ(S().StockAt(2), nullptr);

  S().AddToBuyBasket(1);
  S().AddToBuyBasket(1);
  EXPECT_EQ(S().FBuyCount, 2);
  EXPECT_EQ(S().FBuyTotal, 60);
  // Places at or past the stock count, and place 0, are ignored.
  for (int32_t place : {0, 3, 200, -1}) S().AddToBuyBasket(place);
  EXPECT_EQ(S().FBuyCount, 2);
  for (int i = 0; i < 12; ++i) S().AddToBuyBasket(1);
  EXPECT_EQ(S().FBuyCount, 12) << "a 13th piece is not taken";
  EXPECT_EQ(S().FBuyTotal, 360);
  S().RemoveFromBuyBasket(0);
  S().RemoveFromBuyBasket(11);  // past the count now
  EXPECT_EQ(S().FBuyCount, 11);
  EXPECT_EQ(S().FBuyBasket[11], 0);
}

TEST_F(ShopRules, TheLoadLimitsTheBuyBasket) {
  S().AddStockEntry(kStone, 0, 40, 0);  // weight 10 of a free load of 25
  S().AddToBuyBasket(1);
  S().AddToBuyBasket(1);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{});
  S().AddToBuyBasket(1);
  EXPECT_EQ(S().FBuyCount, 2);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间或负重不足"});
}

TEST_F(ShopRules, TheSellBasketMarksItsEntriesOfferedAndGivesThemBack) {
  struct Case {
    const char* name;
    uint8_t state;
    uint32_t price;
    bool taken;
  };
  const Case cases[] = {
      {"bought by the shop, in no other state", 128, 50, true},
      {"bit 7 with another state", 129, 50, false},
      {"no price", 128, 0, false},
      {"not bought by the shop", 0, 50, false},
      {"already offered", 144, 50, false},
      {"on the item bar", 148, 50, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wb_Role1->ClearBag();
    S().Reset();
    S().FSection = 2;
    Put(kSword, c.price, c.state);
    S().AddToSellBasket(1);
    EXPECT_EQ(S().FSellCount, c.taken ? 1 : 0);
    EXPECT_EQ(StateAt(0), c.taken ? 144 : c.state);
    if (!c.taken) continue;
    EXPECT_EQ(S().FSellTotal, 50);
    S().AddToSellBasket(1);
    EXPECT_EQ(S().FSellCount, 1) << "an offered entry is not offered twice";
    S().RemoveFromSellBasket(0);
    EXPECT_EQ(StateAt(0), 128);
    EXPECT_EQ(S().FSellTotal, 0);
  }
  // A bag place that holds nothing is ignored.
  S().AddToSellBasket(40);
  EXPECT_EQ(S().FSellCount, 0);
}

TEST_F(ShopRules, ConfirmationsKeepTheirPaceAndTheSaleGoesBeforeThePurchase) {
  Dispatch(9, U8(0) + Buy(kHerb, 30));
  Put(kSword, 0, 0);
  Dispatch(27, U16(kSword) + U16(0) + U8(1) + U32(50));
  ASSERT_NE(SessionSlot(&TTradeState::wb_StoreForm), nullptr);
  ASSERT_EQ(S().FSection, 2) << "the herb's kind picks the third section";
  Sent();

  // Buying only: the purchase goes at once, the close waits for the next prices.
  S().AddToBuyBasket(1);
  ASSERT_TRUE(S().Confirm());
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x0A" + Buy(kHerb, 30)});
  EXPECT_FALSE(S().FClosable);
  SessionSlot(&TTradeState::wb_StoreForm)->Close();
  EXPECT_NE(SessionSlot(&TTradeState::wb_StoreForm), nullptr) << "the purchase is outstanding";
  Dispatch(10, U8(0) + U16(kHerb) + U16(0) + U32(970));
  EXPECT_EQ(Sent(), std::vector<std::string>{"+"});
  EXPECT_FALSE(S().FClosable);
  Dispatch(27, U16(kSword) + U16(0) + U8(1) + U32(50));
  EXPECT_TRUE(S().FClosable);
  Sent();

  // Both baskets: 2,000 ms after the last confirm nothing goes, at 2,500 ms the sale
  // goes alone.
  S().AddToBuyBasket(1);
  S().AddToSellBasket(1);
  wb_NowTime += 2000;
  EXPECT_FALSE(S().Confirm());
  EXPECT_TRUE(Sent().empty());
  wb_NowTime += 500;
  ASSERT_TRUE(S().Confirm());
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x32" + Sell(kSword, 50)});
  EXPECT_FALSE(S().FReady);
  // While the sale is outstanding the cells, the clear and the close wait.
  SessionSlot(&TTradeState::wb_StoreForm)->FStockCells[0]->MouseDown(0, 0, 0);
  S().ClearTabBasket();
  SessionSlot(&TTradeState::wb_StoreForm)->Close();
  EXPECT_EQ(S().FBuyCount, 1);
  EXPECT_NE(SessionSlot(&TTradeState::wb_StoreForm), nullptr);
  wb_NowTime += 3000;
  EXPECT_FALSE(S().Confirm());
  // The sale's result frees the shop and the purchase follows it.
  Dispatch(52, U8(0) + U16(kSword) + U16(0) + U8(1) + U32(1020));
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x0A" + Buy(kHerb, 30)});
  EXPECT_TRUE(S().FReady);
  EXPECT_FALSE(S().FClosable);
  EXPECT_EQ(wb_Role1->CountBagItem(kSword), 0);
}

TEST_F(ShopRules, BuyingByQuantityStopsAtMoneyLoadAndCount) {
  S().AddStockEntry(kStone, 0, 300, 0);
  S().AddStockEntry(kFeather, 0, 5, 0);
  // 1,000 money / 300 = 3, free load 25 / weight 10 = 2, 300 items less those held.
  EXPECT_EQ(S().BuyLimit(0), 2);
  S().AskBuyQuantity(0);
  ASSERT_TRUE(wb_TextInputForm->Visible);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入要购买〈Rock〉的数量(1~2)");
  // Each answer through the prompt's OK; a refused one is asked again.
  AnswerNumber(*wb_TextInputForm, 3);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间或负重不足"});
  S().AskBuyQuantity(0);
  AnswerNumber(*wb_TextInputForm, 0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"请输入大于1的正整数"});
  EXPECT_TRUE(Sent().empty());
  S().AskBuyQuantity(0);
  AnswerNumber(*wb_TextInputForm, 2);
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "本次交易金额共600两，确定吗？");
  wb_OKCancelForm->OK();
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x0A" + Buy(kStone, 300) + Buy(kStone, 300)});
  EXPECT_EQ(S().FBuyCount, 0) << "the baskets do not change";

  // The money counts too, and so do the items held.
  wb_Role1->FMaxLoadBonus = 1000;
  wb_Role1->FMoney = 650;
  EXPECT_EQ(S().BuyLimit(0), 2);
  wb_Role1->FMoney = 100'000;
  for (int i = 0; i < 299; ++i) Put(kHerb, 0, 0);
  EXPECT_EQ(S().BuyLimit(0), 1);
  Put(kHerb, 0, 0);
  S().AskBuyQuantity(0);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"空间或负重不足"});
  // An item of weight 0, or a place past the stock, opens no prompt.
  wb_TextInputForm->SetVisible(false);
  S().AskBuyQuantity(1);
  S().AskBuyQuantity(2);
  EXPECT_FALSE(wb_TextInputForm->Visible);
  EXPECT_TRUE(TakeNotices().empty());
}

TEST_F(ShopRules, SellingByQuantityTakesTheFirstEntriesTheShopCanTake) {
  // Five swords: the shop can take four (one is on the item bar: 128 + 20).
  Put(kSword, 50);
  Put(kHerb, 9);
  Put(kSword, 50, 148);
  Put(kSword, 50);
  Put(kSword, 50);
  Put(kSword, 50);
  S().AskSellQuantity(0);
  ASSERT_TRUE(wb_TextInputForm->Visible);
  EXPECT_EQ(S().FLimit, 4);
  AnswerNumber(*wb_TextInputForm, 5);
  EXPECT_EQ(TakeNotices(), std::vector<std::string>{"数字已超过上限"});
  S().AskSellQuantity(0);
  AnswerNumber(*wb_TextInputForm, 3);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "本次交易金额共150两，确定吗？");
  wb_OKCancelForm->OK();
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x32" + Sell(kSword, 50) + Sell(kSword, 50) + Sell(kSword, 50)});
  const std::vector<uint8_t> states = {StateAt(0), StateAt(1), StateAt(2), StateAt(3), StateAt(4), StateAt(5)};
  EXPECT_EQ(states, (std::vector<uint8_t>{144, 128, 148, 144, 144, 128}));
  EXPECT_EQ(S().FSellCount, 0) << "the sell basket does not change";
}

TEST_F(ShopRules, TheMerchantsShopStartsAfreshAndItsCloseEndsTheMerchantsTalk) {
  S().AddStockEntry(kSword, 0, 5, 0);
  S().FReady = false;
  OpenMerchantShop(7);
  EXPECT_EQ(S().FStockCount, 0);
  EXPECT_TRUE(S().FReady);
  // The shop request itself carries the sender's check byte, which this stage has
  // not: only the merchant's call goes out here.
  EXPECT_EQ(Sent(), std::vector<std::string>{"\xA3\x0F\x01\x07"});
  EXPECT_EQ(wb_CommandForm->FPendingNpcCode, 58204);
}

TEST_F(ShopRules, TheCloseEndsTheVisitAndGivesBackBothBaskets) {
  Dispatch(9, U8(0) + Buy(kHerb, 30));
  Put(kSword, 0, 0);
  Dispatch(27, U16(kSword) + U16(0) + U8(1) + U32(50));
  ASSERT_NE(SessionSlot(&TTradeState::wb_StoreForm), nullptr);
  wb_CommandForm->FPendingNpcCode = 58204;
  S().AddToSellBasket(1);
  SessionSlot(&TTradeState::wb_StoreForm)->ShowBuyTab();
  S().AddToBuyBasket(1);
  Sent();
  SessionSlot(&TTradeState::wb_StoreForm)->Close();
  EXPECT_EQ(SessionSlot(&TTradeState::wb_StoreForm), nullptr);
  // The sell basket on the other tab gives its entry back too.
  EXPECT_EQ(StateAt(0), 128);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"\x24\x05\x01", "\xA3\x0F\x02"}));
  EXPECT_EQ(wb_CommandForm->FPendingNpcCode, 0);
  EXPECT_EQ(S().FStockCount, 0);
  EXPECT_EQ(S().FBuyCount, 0);
}

TEST_F(ShopRules, TheWindowShowsWhatTheShopBuysAndFlickersWhenSoldOut) {
  Put(kSword, 50);
  Put(kHerb, 0, 0);
  Put(kSword, 50, 129);
  for (int i = 0; i < 4; ++i) Put(kSword, 50);
  Dispatch(9, U8(0) + Buy(kHerb, 30));
  Dispatch(27, U16(kSword) + U16(0) + U8(1) + U32(50));
  ASSERT_NE(SessionSlot(&TTradeState::wb_StoreForm), nullptr);
  TFep_Store_Form& f = *SessionSlot(&TTradeState::wb_StoreForm);
  // Seven entries: five rows, so the first row may be 0 or 1; one good: four rows.
  EXPECT_EQ(f.FBagRows, 5);
  EXPECT_EQ(f.FStockRows, 4);
  f.BagRowDown();
  f.BagRowDown();
  EXPECT_EQ(f.FBagFirst, 1);
  f.StockRowDown();
  EXPECT_EQ(f.FStockFirst, 0);
  f.BagRowUp();
  std::vector<uint16_t> shown;
  for (int i = 0; i < 7; ++i) shown.push_back(f.FBagCells[static_cast<size_t>(i)]->ShownItem());
  // The herb the shop does not buy leaves its cell blank; the sword in state 129 shows
  // (bit 7 and a state below 16) though it cannot be offered.
  EXPECT_EQ(shown, (std::vector<uint16_t>{kSword, 0, kSword, kSword, kSword, kSword, kSword}));
  f.ShowSellTab();
  f.FBagCells[0]->MouseDown(0, 0, 0);
  f.FBagCells[2]->MouseDown(0, 0, 0);
  EXPECT_EQ(S().FSellCount, 1);
  EXPECT_EQ(f.FBagCells[0]->ShownItem(), 0) << "an offered entry leaves its cell blank";
  EXPECT_EQ(f.FSellCells[0]->ShownItem(), kSword);

  // With no goods left the notice flickers with the frame clock.
  S().FStockCount = 0;
  TTextPaintSpy spy;
  SetWidgetPaint(&spy);
  const std::string soldOut = " 目前东西都已卖光,明日请早 ";
  const auto painted = [&](uint32_t now) {
    spy.Texts.clear();
    wb_NowTime = now;
    f.Paint();
    const std::vector<std::string> texts = spy.Strings();
    return std::find(texts.begin(), texts.end(), soldOut) != texts.end();
  };
  EXPECT_TRUE(painted(200'000));
  EXPECT_FALSE(painted(200'001));
  SetWidgetPaint(nullptr);
}

}  // namespace
