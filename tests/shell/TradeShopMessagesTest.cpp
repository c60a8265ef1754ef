// The NPC shop as the server drives it: the stock and its refusals, the prices that
// mark the bag and open the window, and the results of purchases and sales, which
// free the shop for the next request and ask for fresh prices.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "features/trade/Fep_Store.h"
#include "features/trade/Fep_Store_Form.h"
#include "support/LentItemRecords.h"
#include "world/Role.h"

#include "OthersFixture.h"
#include "features/trade/TradeState.h"

namespace {

// Server messages 9, 27, 10 and 52 (stock, bag prices, purchase results, sale results) are fed
// into the client, and the tests check the shop, the bag, the purse and what the client sends
// back. Stock comes first, then the price list, which opens the window. A confirm with both
// baskets filled sends the sale alone; its results release the purchase list, and the purchase's
// results ask for new prices with a plus sign. FReady says that the next request may go, FClosable
// that the window may close, and the two do not change together.
constexpr uint16_t kSword = 21001, kHerb = 21002;

struct TradeShop : OthersFixture {
  std::unique_ptr<TLentItemRecords> records;

  void SetUp() override {
    OthersFixture::SetUp();
    records = std::make_unique<TLentItemRecords>(200);
    // The full value differs from the other numbers used for the sword, so it can be recognised
    // when a purchase copies it into the bag entry.
    records->Define(kSword, 20).FullValue = 7;
    records->Define(kHerb, 20).FullValue = 1;
    wb_Role1->ClearBag();
    wb_Role1->FMoney = 1000;
    // The tests work on the session's own shop object and would dereference null without it.
    ASSERT_NE(SessionSlot(&TTradeState::wb_Store), nullptr);
  }
  void TearDown() override {
    records.reset();
    OthersFixture::TearDown();
  }
  // One stock record is eight bytes. In message 9 a single refusal byte stands before the first
  // record and is not repeated.
  static std::string Stock(uint16_t item, uint16_t value, uint32_t price) { return U16(item) + U16(value) + U32(price); }
  // Nine bytes per purchase, each with its own result byte. The last field is the purse after the
  // purchase, not the price.
  static std::string Bought(uint8_t result, uint16_t item, uint16_t value, uint32_t money) {
    return U8(result) + U16(item) + U16(value) + U32(money);
  }
  // Ten bytes per sale: the tag is added because a sale must name one particular bag entry. The
  // money is again the new balance.
  static std::string Sold(uint8_t result, uint16_t item, uint16_t value, uint8_t tag, uint32_t money) {
    return U8(result) + U16(item) + U16(value) + U8(tag) + U32(money);
  }
  static int CountOf(const std::vector<std::string>& sent, char code) {
    int n = 0;
    for (const std::string& m : sent) n += !m.empty() && m[0] == code;
    return n;
  }
};

TEST_F(TradeShop, StockRecordsAreAppendedWholeAndRefusalsOnlyNotify) {
  struct Case {
    const char* name;
    std::string payload;
    int stock;
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {"one byte, no refusal", U8(0), 0, {}},
      {"one record", U8(0) + Stock(kSword, 3, 50), 1, {}},
      {"a cut second record adds only the first", U8(0) + Stock(kSword, 3, 50) + Stock(kHerb, 1, 9).substr(0, 7), 1, {}},
      {"price 0 is overwritten by the next", U8(0) + Stock(kSword, 3, 0) + Stock(kHerb, 1, 9), 1, {}},
      {"prices changing", U8(1) + Stock(kSword, 3, 50), 0, {"物价更改中,无法交易"}},
      {"good and evil", U8(2) + Stock(kSword, 3, 50), 0, {"善恶度不符,无法交易"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    *TradeState()->wb_Store = TFep_Store{};
    wb_NoteForm->FMessages.clear();
    // Message 9 adds to the stock already there, so each case needs the fresh shop assigned above
    // or the counts would run on.
    Dispatch(9, c.payload);
    EXPECT_EQ(SessionSlot(&TTradeState::wb_Store)->FStockCount, c.stock);
    EXPECT_EQ(Notices(), c.notices);
  }
  *TradeState()->wb_Store = TFep_Store{};
  // The count of 1 cannot tell which record survived. A record priced 0 does not advance the
  // count, so the herb is written over the sword in place 0.
  Dispatch(9, U8(0) + Stock(kSword, 3, 0) + Stock(kHerb, 1, 9));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_Store)->FStock[0].Item, kHerb);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_Store)->FStock[0].Price, 9);

  // The stock holds 200 records; the rest of a longer message is dropped.
  *TradeState()->wb_Store = TFep_Store{};
  std::string many = U8(0);
  // 205 records are sent, five more than fit.
  for (int i = 0; i < 205; ++i) many += Stock(kSword, static_cast<uint16_t>(i), 5);
  Dispatch(9, many);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_Store)->FStockCount, TFep_Store::kStockLimit);
}

TEST_F(TradeShop, PricesMarkTheMatchingBagEntriesAndOpenTheShop) {
  wb_Role1->AddBagItem(kSword, 3, 0, 7);
  wb_Role1->AddBagItem(kSword, 3, 0, 7);
  wb_Role1->AddBagItem(kSword, 4, 0, 7);
  wb_Role1->AddBagItem(kHerb, 1, 0, 1);
  // A new price list has to wipe this old mark, or the herb would still look sellable in a shop
  // that does not buy it.
  wb_Role1->SetBagItemPrice(kHerb, 1, 77, 1);  // a mark of the last shop
  // Item, value and tag must all match: both swords of value 3 are marked by the one record, the
  // sword of value 4 is not.
  Dispatch(27, U16(kSword) + U16(3) + U8(7) + U32(40));
  const TRoleBagSection& bag = wb_Role1->Bag(3);
  EXPECT_EQ(bag.Entries[0].State & 0x80, 0x80);
  EXPECT_EQ(bag.Entries[0].Price, 40u);
  EXPECT_EQ(bag.Entries[1].State & 0x80, 0x80);
  EXPECT_EQ(bag.Entries[2].State & 0x80, 0);
  EXPECT_EQ(bag.Entries[3].State & 0x80, 0);
  ASSERT_NE(SessionSlot(&TTradeState::wb_StoreForm), nullptr);
  EXPECT_TRUE(wb_MenuHandler->OnStack(SessionSlot(&TTradeState::wb_StoreForm)));
  EXPECT_TRUE(SessionSlot(&TTradeState::wb_Store)->FClosable);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Only the bytes after the first are compared.
  EXPECT_EQ(sent[0].substr(1), std::string("\x05\x02"));
}

TEST_F(TradeShop, PurchaseResultsFillTheBagSetTheMoneyAndFreeTheShop) {
  struct Case {
    const char* name;
    std::string payload;
    uint32_t money;
    int swords;
    std::vector<std::string> notices;
  };
  // A record one byte short is not read, yet the shop is still freed. With two records the later
  // balance stands: 900, then 800.
  const std::vector<Case> cases = {
      {"eight bytes: only the clean-up", Bought(0, kSword, 3, 10).substr(0, 8), 1000, 0, {}},
      // The server's money counts, even below what the price would leave.
      {"bought", Bought(0, kSword, 3, 10), 10, 1, {}},
      {"two bought", Bought(0, kSword, 3, 900) + Bought(0, kSword, 3, 800), 800, 2, {}},
      {"prices changing", Bought(2, kSword, 3, 10), 1000, 0, {"物价更改中,无法交易"}},
      {"no money", Bought(3, kSword, 3, 10), 1000, 0, {"钱不够"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wb_Role1->ClearBag();
    wb_Role1->FMoney = 1000;
    SessionSlot(&TTradeState::wb_Store)->Reset();
    SessionSlot(&TTradeState::wb_Store)->AddStockEntry(kSword, 3, 40, 0);
    // Places count from 1, so this is the stock entry just added.
    SessionSlot(&TTradeState::wb_Store)->AddToBuyBasket(1);
    ASSERT_EQ(SessionSlot(&TTradeState::wb_Store)->FBuyCount, 1);
    // Imitates a request under way; the result has to set it back even when it is a refusal.
    SessionSlot(&TTradeState::wb_Store)->FReady = false;
    wb_NoteForm->FMessages.clear();
    Dispatch(10, c.payload);
    EXPECT_EQ(wb_Role1->FMoney, c.money);
    EXPECT_EQ(wb_Role1->CountBagItem(kSword), c.swords);
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_TRUE(SessionSlot(&TTradeState::wb_Store)->FReady);
    EXPECT_EQ(SessionSlot(&TTradeState::wb_Store)->FBuyCount, 0);
    // Bought, refused or cut short, the message is answered with exactly one request for prices.
    EXPECT_EQ(Sent(), std::vector<std::string>{"+"});
  }
  // The bought item takes the stack byte of its record.
  wb_Role1->ClearBag();
  Dispatch(10, Bought(0, kSword, 3, 10));
  // The result message carries no such byte; the 7 comes from the sword's FullValue.
  EXPECT_EQ(wb_Role1->Bag(3).Entries[0].Wear, 7);
}

TEST_F(TradeShop, SaleResultsPayOnlyForGoodsOfferedAndAskForPricesOnce) {
  struct Case {
    const char* name;
    uint8_t state;  // of the sword in the bag
    std::string payload;
    uint32_t money;
    int swords;
    int refreshes;
  };
  // State 16 marks an entry as offered. Without it a successful result neither removes the sword
  // nor changes the money. Result 2 asks for new prices, once however many records carry it here,
  // while result 3 does not ask.
  const std::vector<Case> cases = {
      {"sold", 16, Sold(0, kSword, 3, 7, 1500), 1500, 0, 0},
      {"not offered for sale", 0, Sold(0, kSword, 3, 7, 1500), 1000, 1, 0},
      {"two refusals", 16, Sold(2, kSword, 3, 7, 5) + Sold(2, kHerb, 1, 1, 5), 1000, 1, 1},
      {"not enough goods", 16, Sold(3, kSword, 3, 7, 5), 1000, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wb_Role1->ClearBag();
    wb_Role1->FMoney = 1000;
    wb_Role1->AddBagItem(kSword, 3, 0, 7);
    wb_Role1->SetBagItemPrice(kSword, 3, 40, 7);
    SessionSlot(&TTradeState::wb_Store)->Reset();
    // Sections count from 0 here but from 1 in the bag, so 2 stands for Bag(3), where the sword
    // lies.
    SessionSlot(&TTradeState::wb_Store)->FSection = 2;
    SessionSlot(&TTradeState::wb_Store)->AddToSellBasket(1);
    ASSERT_EQ(SessionSlot(&TTradeState::wb_Store)->FSellCount, 1);
    // Overwrites the state after the basket was filled, so that a case can have a basket entry
    // whose sword is not marked as offered. With 16 the state is 0x80 + 16 = 144.
    wb_Role1->Bag(3).Entries[0].State = static_cast<uint8_t>(0x80 | c.state);
    SessionSlot(&TTradeState::wb_Store)->FReady = false;
    Dispatch(52, c.payload);
    EXPECT_EQ(wb_Role1->FMoney, c.money);
    EXPECT_EQ(wb_Role1->CountBagItem(kSword), c.swords);
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(CountOf(sent, '+'), c.refreshes);
    // Every sale result is followed by the purchase list, here empty.
    EXPECT_EQ(sent.back(), "\x0A");
    EXPECT_TRUE(SessionSlot(&TTradeState::wb_Store)->FReady);
    // The purchase list has just gone out, so the window may not close yet although the shop is
    // ready.
    EXPECT_FALSE(SessionSlot(&TTradeState::wb_Store)->FClosable);
    EXPECT_EQ(SessionSlot(&TTradeState::wb_Store)->FSellCount, 0);
    // A sword that stayed is offered no more.
    if (c.swords == 1) {
      // The offer bit 16 is cleared and the price bit 0x80 stays, so the sword can be offered
      // again.
      EXPECT_EQ(wb_Role1->Bag(3).Entries[0].State, 0x80);
    }
  }
}

// Both baskets: the sale goes first, the purchase follows the sale's results, and the
// purchase's result brings the goods.
TEST_F(TradeShop, APurchaseAfterASaleGoesOutWithTheSalesResults) {
  Dispatch(9, U8(0) + Stock(kHerb, 1, 30));
  // An empty price list still opens the window; it merely marks nothing.
  Dispatch(27, "");
  ASSERT_NE(SessionSlot(&TTradeState::wb_StoreForm), nullptr);
  Sent();
  wb_Role1->AddBagItem(kSword, 3, 0, 7);
  wb_Role1->SetBagItemPrice(kSword, 3, 40, 7);
  SessionSlot(&TTradeState::wb_Store)->FSection = 2;
  SessionSlot(&TTradeState::wb_Store)->AddToSellBasket(1);
  SessionSlot(&TTradeState::wb_Store)->AddToBuyBasket(1);
  ASSERT_TRUE(SessionSlot(&TTradeState::wb_Store)->Confirm());
  // The purchase must not travel along: only the sale is sent, and FReady stays false until its
  // result.
  EXPECT_EQ(Sent(), std::vector<std::string>{"\x32" + U16(kSword) + U16(3) + U8(7) + U32(40)});
  EXPECT_FALSE(SessionSlot(&TTradeState::wb_Store)->FReady);
  // The purse becomes 1000 + 40 = 1040, from which the purchase below leaves 1040 - 30 = 1010.
  Dispatch(52, Sold(0, kSword, 3, 7, 1040));
  const std::vector<std::string> purchase = Sent();
  // A sale that succeeds asks for no prices in between; the purchase list is the only message.
  ASSERT_EQ(purchase.size(), 1u);
  EXPECT_EQ(purchase[0], "\x0A" + U16(kHerb) + U16(1) + U32(30));
  EXPECT_TRUE(SessionSlot(&TTradeState::wb_Store)->FReady);
  EXPECT_FALSE(SessionSlot(&TTradeState::wb_Store)->FClosable);
  Dispatch(10, Bought(0, kHerb, 1, 1010));
  EXPECT_EQ(wb_Role1->FMoney, 1010u);
  EXPECT_EQ(wb_Role1->CountBagItem(kHerb), 1);
  EXPECT_EQ(wb_Role1->CountBagItem(kSword), 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"+"});
  // The herb went into the third section, which the window shows: one item, four rows.
  EXPECT_EQ(SessionSlot(&TTradeState::wb_StoreForm)->FBagRows, 4);
}

TEST_F(TradeShop, WithoutAShopObjectTheStockAndTheResultsTouchNoShop) {
  // The shop is set aside, not destroyed, so that the last check can show it was left untouched.
  TFep_Store* saved = std::exchange(TradeState()->wb_Store, nullptr);
  // The sword is marked as offered, so the missing shop is what stops the sale.
  wb_Role1->AddBagItem(kSword, 3, 16, 7);
  Dispatch(9, U8(0) + Stock(kSword, 3, 50));
  Dispatch(52, Sold(0, kSword, 3, 7, 1500));
  // The purchase result still sets the purse without a shop. Had the sale's 1500 been taken, this
  // 900 would hide it, as the purse is only read afterwards.
  Dispatch(10, Bought(0, kSword, 3, 900));
  EXPECT_EQ(wb_Role1->FMoney, 900u);
  // Neither the price request nor the purchase list goes out when there is no shop to ask for.
  EXPECT_TRUE(Sent().empty());
  TradeState()->wb_Store = saved;
  EXPECT_EQ(SessionSlot(&TTradeState::wb_Store)->FStockCount, 0);
}

}  // namespace
