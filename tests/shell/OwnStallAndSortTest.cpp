// In the game stage: the own stall's list as message 189 keeps it (goods listed, put
// in from the bag, taken back, priced), the bag window's sort button, and the
// server's essence value bringing the essence items of the item bar into use.
#include <gtest/gtest.h>

#include <cstring>
#include <limits>
#include <string>
#include <vector>

#include "OthersFixture.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/FrameClock.h"
#include "features/trade/StallForms.h"
#include "items/ItemForm.h"
#include "items/ItemsState.h"
#include "net/KeySchedule.h"
#include "support/HostileBytes.h"
#include "support/LentItemRecords.h"
#include "ui/Button.h"
#include "ui/kits/TB_ListBox.h"
#include "ui/Ozm_Grid.h"
#include "world/Role.h"
#include "world/StallControl.h"
#include "features/trade/TradeState.h"
#include "world/WorldState.h"

namespace {

// Three lent items share the setting for the stall, sort and essence tests: all lie on the third
// bag page and have a full value of 7.
struct OwnStallAndSort : OthersFixture {
  static constexpr uint16_t kCloth = 41000, kHerb = 41001, kBun = 41002;

  void SetUp() override {
    OthersFixture::SetUp();
    // The session keys are global, so a copy is kept before the test's own key is built and
    // TearDown puts it back for the tests that follow.
    FSavedKeys = wb_KeySchedule;
    BuildSessionKeySchedule(std::string("\x01\x02\x03\x04", 4));
    for (uint16_t item : {kCloth, kHerb, kBun}) {
      ItemRecord& r = FItems.Define(item, 20);  // the third page
      r.FullValue = 7;
      r.HandlingClass = 1;
      // Kept because the essence test later gives this item an effect.
      if (item == kBun) FBun = &r;
      // Only the cloth gets a name. Notices about the herb therefore show the count with no name
      // behind it.
      if (item != kCloth) continue;
      const std::string name = "布";
      // The name is stored with its byte length in front, the text starting at index 1.
      r.Name[0] = static_cast<uint8_t>(name.size());
      std::copy(name.begin(), name.end(), r.Name + 1);
    }
    // The tests use both without asking again; a fatal failure in SetUp keeps the test body from
    // running.
    ASSERT_TRUE(wb_Role1 && SessionSlot(&TItemsState::wb_ItemForm));
  }
  void TearDown() override {
    wb_KeySchedule = FSavedKeys;
    OthersFixture::TearDown();
  }
  // Hides the fixture's reader of the same name and also empties the list, so each expectation
  // sees only what came since the last call.
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& m : wb_NoteForm->FMessages) out.push_back(m.Text);
    wb_NoteForm->FMessages.clear();
    return out;
  }
  static std::string Stall(uint8_t sub, const std::string& body) { return U8(sub) + body; }
  // The seven-byte form in which goods move between bag and stall; unlike the list's record it
  // carries the wear before the count.
  static std::string Full(uint16_t item, uint16_t value, uint8_t wear, uint16_t count) {
    return U16(item) + U16(value) + U8(wear) + U16(count);
  }
  // Goods are one kind only when item and value both match. The pointer leads into the stall's
  // array, so it is fetched anew after each message.
  const TRoleStallRecord* Offered(uint16_t item, uint16_t value) {
    const int32_t i = wb_Role1->FindStallRecord(item, value);
    return i < 0 ? nullptr : &wb_Role1->FStallItems[static_cast<size_t>(i)];
  }

  // A copy by value, since the global itself is overwritten.
  Twb_KeySchedule FSavedKeys;
  TLentItemRecords FItems{200};
  ItemRecord* FBun = nullptr;
};

// The same message parts exist twice, the portable stall's numbered 20 above the personal one's
// (21 and 41, 22 and 42). Both work on the one list in wb_Role1.
TEST_F(OwnStallAndSort, BothFamiliesKeepTheOwnStallsList) {
  for (uint8_t base : {0, 20}) {
    SCOPED_TRACE(int(base));
    // Both rounds share the role, so the second must not start with the first one's goods.
    wb_Role1->FStallItems = {};
    wb_Role1->ClearBag();
    // The list: item, value, count and a byte not read; the rest shorter than a record.
    Dispatch(189, Stall(21 + base, U16(kCloth) + U16(2) + U16(30) + U8(9) + U16(kHerb) + U16(0) + U16(5) + U8(0) +
                                       "\x01\x02\x03"));
    ASSERT_NE(Offered(kCloth, 2), nullptr);
    EXPECT_EQ(Offered(kCloth, 2)->Count, 30);
    EXPECT_EQ(Offered(kCloth, 2)->Wear, 7);  // the item's full wear
    EXPECT_EQ(Offered(kHerb, 0)->Count, 5);
    // A list record takes seven bytes; the three left over make no third one.
    EXPECT_EQ(wb_Role1->CountStallItems(), 2);

    // Put in: the pieces leave the bag.
    for (int i = 0; i < 3; ++i) wb_Role1->AddBagItem(kCloth, 2, 0, 7);
    SessionSlot(&TItemsState::wb_ItemForm)->Open();
    // Two of the three cloths in the bag go over: 30 + 2 = 32 on the stall and 3 - 2 = 1 in the
    // bag.
    Dispatch(189, Stall(22 + base, Full(kCloth, 2, 7, 2)));
    EXPECT_EQ(Offered(kCloth, 2)->Count, 32);
    EXPECT_EQ(wb_Role1->CountBagItem(kCloth), 1);
    EXPECT_EQ(Notices(), std::vector<std::string>{"已将2个布放入随身摊"});

    // Taken back: the pieces come into the bag, an emptied kind frees its slot.
    Dispatch(189, Stall(23 + base, Full(kHerb, 0, 7, 5)));
    // All five were taken, and a record with count 0 must not stay behind as an offer.
    EXPECT_EQ(Offered(kHerb, 0), nullptr);
    EXPECT_EQ(wb_Role1->CountBagItem(kHerb), 5);
    EXPECT_EQ(Notices(), std::vector<std::string>{"已将5个放入身上"});

    // Prices, one for goods not offered.
    Dispatch(189, Stall(32 + base, U16(kCloth) + U16(2) + U16(kBun) + U16(3) + U32(1500) + U16(kBun) + U16(1) +
                                       U16(0) + U16(0) + U32(9)));
    // A price can ask for goods and money at once: here three buns and 1500 for a cloth.
    EXPECT_EQ(Offered(kCloth, 2)->PriceItem, kBun);
    EXPECT_EQ(Offered(kCloth, 2)->PriceItemCount, 3);
    EXPECT_EQ(Offered(kCloth, 2)->PriceMoney, 1500u);
    // Just one notice: the price that was stored is silent, the one for the bun is refused.
    EXPECT_EQ(Notices(), std::vector<std::string>{"随身摊内无此样物品"});
  }
}

TEST_F(OwnStallAndSort, SalesTalkLinesPricesAndRentedTimes) {
  for (uint8_t base : {0, 20}) {
    SCOPED_TRACE(int(base));
    wb_Role1->FStallItems = {};
    wb_Role1->ClearBag();
    // Drops what earlier steps have left, so that the comparisons below start from an empty list.
    Notices();
    Dispatch(189, Stall(21 + base, U16(kHerb) + U16(0) + U16(10) + U8(0)));
    // A barter price of two cloths a piece: selling three brings six cloths in.
    TRoleStallRecord price;
    price.Item = kHerb;
    price.PriceItem = kCloth;
    price.PriceItemCount = 2;
    // Written straight into the store; the value left at its default matches the herb listed with
    // value 0.
    wb_Role1->SetStallItemPrice(price);
    // A leading 1 is a sale from the own stall: 10 - 3 = 7 herbs stay and 3 x 2 = 6 cloths arrive
    // as a new record without a price.
    Dispatch(189, Stall(29 + base, U8(1) + U16(kHerb) + U16(0) + U16(3)));
    EXPECT_EQ(Offered(kHerb, 0)->Count, 7);
    ASSERT_NE(Offered(kCloth, 0), nullptr);
    EXPECT_EQ(Offered(kCloth, 0)->Count, 6);
    EXPECT_EQ(Offered(kCloth, 0)->PriceItem, 0);

    // Bought from another's stall: the pieces come into the bag.
    Dispatch(189, Stall(29 + base, U8(2) + U16(kBun) + U16(0) + U16(2)));
    EXPECT_EQ(wb_Role1->CountBagItem(kBun), 2);
    // A bought count of 0 reports failure and is told to the player as such.
    Dispatch(189, Stall(29 + base, U8(2) + U16(kBun) + U16(0) + U16(0)));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"购买2个" + GetItemRecord(kBun).NameText() + "成功", "购买失败"}));

    // Talk lines: the results, and the lines with their count.
    struct TTalk {
      uint8_t Result;
      std::string Notice;
    };
    // The first byte is the line's number shown in the text, the second the result: 1 success, 2
    // failure, and 3 gives the sentence without an outcome.
    for (const TTalk& t : {TTalk{1, "设定第3句对话成功"}, TTalk{2, "设定第3句对话失败"}, TTalk{3, "设定第3句对话"}}) {
      Dispatch(189, Stall(25 + base, U8(3) + U8(t.Result)));
      EXPECT_EQ(Notices(), std::vector<std::string>{t.Notice});
    }
    // Longer than the 20 bytes kept. The reader must still step over all 25, or it would look for
    // the next line inside this one.
    const std::string longLine(25, 'a');
    Dispatch(189, Stall(31 + base, U8(2) + U8(25) + longLine + U8(5) + U8(2) + "好" + U8(9) + U8(1) + "x"));
    EXPECT_EQ(wb_Role1->FStallTalk[1], std::string(20, 'a'));
    EXPECT_EQ(wb_Role1->FStallTalk[4], "好");
    EXPECT_EQ(wb_Role1->FStallTalkCount, 2) << "the line numbered 9 ends the list";

    // A price change answered: the price asked goes to the record, read from the
    // pending list of the stall that asked.
    auto& pending = SessionValue(&TWorldState::wb_StallControl).Pending(base != 0);
    // pending refers to the live list, so this stands for a request already sent, with 777 as the
    // money asked.
    pending = {TRoleStallRecord{kHerb, 0, 0, 0, 0, 0, 777}};
    // The answer names only the goods and a result. The price has to come from the pending entry,
    // which is used up by it.
    Dispatch(189, Stall(24 + base, U16(kHerb) + U16(0) + U8(1)));
    EXPECT_EQ(Offered(kHerb, 0)->PriceMoney, 777u);
    EXPECT_TRUE(pending.empty());
    Dispatch(189, Stall(24 + base, U16(kHerb) + U16(0) + U8(2)));
    EXPECT_EQ(Notices(), (std::vector<std::string>{"变更价格成功", "变更价格失败"}));
  }
  Dispatch(189, Stall(33, U16(5) + U32(6)));
  EXPECT_EQ(wb_Role1->FStallValue16, 5);
  EXPECT_EQ(wb_Role1->FStallValue32, 6u);

  // The newer stall's rented times: days as whole seconds; impossible spans refused.
  SessionValue(&TWorldState::wb_StallControl) = {};
  // The clock is set by hand so that the start times can be compared exactly.
  wb_NowTime = 5000;
  // Copies the double's eight raw bytes, the form in which the message carries a number of days.
  const auto days = [](double d) {
    std::string s(8, '\0');
    std::memcpy(s.data(), &d, 8);
    return s;
  };
  Dispatch(189, Stall(54, days(1.5)));
  // 1.5 days x 86400 = 129600 seconds.
  EXPECT_EQ(SessionValue(&TWorldState::wb_StallControl).DurationA, 129600u);
  EXPECT_EQ(SessionValue(&TWorldState::wb_StallControl).StartA, 5000u);
  EXPECT_EQ(SessionValue(&TWorldState::wb_StallControl).StateA, 0) << "no rent token in the bag";
  // 49711 days would be 4295030400 seconds, just over the 4294967295 that 32 bits hold; 49710
  // still fit. NaN is neither below nor above any limit, so two plain range comparisons would let
  // it through.
  for (double bad : {-0.5, 49711.0, std::numeric_limits<double>::infinity(), std::numeric_limits<double>::quiet_NaN()}) {
    Dispatch(189, Stall(55, days(bad)));
    EXPECT_EQ(SessionValue(&TWorldState::wb_StallControl).DurationB, 0u) << bad;
    EXPECT_EQ(SessionValue(&TWorldState::wb_StallControl).StateB, 0) << bad;
  }
  Dispatch(189, Stall(55, days(2.25)));
  // After the refused spans a good one still works: 2.25 x 86400 = 194400.
  EXPECT_EQ(SessionValue(&TWorldState::wb_StallControl).DurationB, 194400u);
  EXPECT_EQ(SessionValue(&TWorldState::wb_StallControl).StateB, 2);
  Dispatch(189, Stall(56, ""));
  Dispatch(189, Stall(53, U32(42)));
  // Moved on so that the start time tells which message set it: only part 57 comes after this, so
  // StartA must be its work.
  wb_NowTime = 6000;
  Dispatch(189, Stall(57, U8(2)));
  EXPECT_EQ(SessionValue(&TWorldState::wb_StallControl).OwnStall, 1);
  EXPECT_EQ(SessionValue(&TWorldState::wb_StallControl).Value, 42u);
  EXPECT_EQ(SessionValue(&TWorldState::wb_StallControl).StateA, 2);
  EXPECT_EQ(SessionValue(&TWorldState::wb_StallControl).StartA, 6000u);
  // Part 58 takes StateB from 2 to 1.
  Dispatch(189, Stall(58, ""));
  EXPECT_EQ(SessionValue(&TWorldState::wb_StallControl).StateB, 1);
  // The state belongs to the session, so it is put back to its defaults at the end.
  SessionValue(&TWorldState::wb_StallControl) = {};
}

// A price changed twice before the first answer: the portable stall keeps both
// requests and the answers apply them in the order sent, to the store and to the
// open windows; the personal stall keeps only the latest of the same goods. The
// portable stocking window follows the store's changes at once.
TEST_F(OwnStallAndSort, QuickPriceChangesAreAnsweredInOrder) {
  ASSERT_NE(wb_GameSession, nullptr);
  wb_Role1->FStallItems = {};
  SessionValue(&TWorldState::wb_StallControl) = {};
  // One day, in the seconds DurationA is kept in.
  SessionValue(&TWorldState::wb_StallControl).DurationA = 86400;
  Dispatch(189, Stall(41, U16(kCloth) + U16(2) + U16(30) + U8(0)));
  TB_StallInOutItemForm::OpenStall(true);
  ASSERT_NE(SessionSlot(&TTradeState::wb_KStallInOutItemForm), nullptr);
  TB_StallInOutItemForm& stock = *SessionSlot(&TTradeState::wb_KStallInOutItemForm);
  ASSERT_EQ(stock.FRows, 1);
  TB_SetItemPriceForm::OpenFor(true);
  ASSERT_NE(SessionSlot(&TTradeState::wb_KSetItemPriceForm), nullptr);
  TB_SetItemPriceForm& prices = *SessionSlot(&TTradeState::wb_KSetItemPriceForm);
  // Entering a price only queues a request; the store changes when the server answers. Both
  // requests stay queued, the older in front.
  prices.PriceEntered(0, 0, 100, 0);
  prices.PriceEntered(0, 0, 200, 0);
  ASSERT_EQ(SessionValue(&TWorldState::wb_StallControl).PortablePendingPrices.size(), 2u);
  EXPECT_TRUE(SessionValue(&TWorldState::wb_StallControl).PendingPrices.empty());
  // The two answers are identical, so only the order of the queue can tell them apart: the first
  // applies 100, the second 200.
  for (const uint32_t money : {100u, 200u}) {
    Dispatch(189, Stall(44, U16(kCloth) + U16(2) + U8(1)));
    EXPECT_EQ(Offered(kCloth, 2)->PriceMoney, money);
    EXPECT_EQ(prices.FEntries[0].PriceMoney, money);
    EXPECT_EQ(stock.FEntries[0].PriceMoney, money);
    EXPECT_EQ(prices.FList->GetItem(0).Color, 0xF800);
  }
  EXPECT_TRUE(SessionValue(&TWorldState::wb_StallControl).PortablePendingPrices.empty());

  // Taken back and sold: the rows follow the store.
  Dispatch(189, Stall(43, Full(kCloth, 2, 7, 5)));
  // The window is not reopened in between: 30 - 5 = 25 must appear in the row already shown.
  EXPECT_EQ(stock.FEntries[0].Count, 25);
  // Sells the remaining 25, so the record is freed and its row goes with it.
  Dispatch(189, Stall(49, U8(1) + U16(kCloth) + U16(2) + U16(25)));
  EXPECT_EQ(stock.FRows, 0);
  prices.Close();
  stock.Close();

  // The personal stall: the second price of the same goods replaces the first.
  Dispatch(189, Stall(21, U16(kCloth) + U16(2) + U16(30) + U8(0)));
  TB_SetItemPriceForm::OpenFor(false);
  ASSERT_NE(SessionSlot(&TTradeState::wb_SetItemPriceForm), nullptr);
  SessionSlot(&TTradeState::wb_SetItemPriceForm)->PriceEntered(0, 0, 100, 0);
  SessionSlot(&TTradeState::wb_SetItemPriceForm)->PriceEntered(0, 0, 300, 0);
  // Goods already waiting are overwritten in this queue, so a single answer brings 300 and the 100
  // never reaches the store.
  ASSERT_EQ(SessionValue(&TWorldState::wb_StallControl).PendingPrices.size(), 1u);
  Dispatch(189, Stall(24, U16(kCloth) + U16(2) + U8(1)));
  EXPECT_EQ(Offered(kCloth, 2)->PriceMoney, 300u);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SetItemPriceForm)->FEntries[0].PriceMoney, 300u);
  SessionSlot(&TTradeState::wb_SetItemPriceForm)->Close();
  SessionValue(&TWorldState::wb_StallControl) = {};
}

TEST_F(OwnStallAndSort, CutAndNoisyStallMessagesKeepTheListInBounds) {
  // Counts are near or beyond the limit on purpose: 999 pieces listed and 900 put in would make
  // 1899, but a record must stop at 1000 at most.
  const std::vector<std::string> samples = {
      Stall(41, U16(kCloth) + U16(2) + U16(999) + U8(0)), Stall(42, Full(kCloth, 2, 7, 900)),
      Stall(43, Full(kCloth, 2, 7, 65535)), Stall(52, U16(kCloth) + U16(2) + U16(1) + U16(1) + U32(1)),
      Stall(44, U16(kCloth) + U16(2) + U8(1)), Stall(45, U8(2) + U8(1)),
      Stall(48, std::string(14, '\x01')), Stall(49, U8(1) + U16(kCloth) + U16(2) + U16(900)),
      Stall(49, U8(2) + U16(kCloth) + U16(2) + U16(3)), Stall(50, U32(20001) + U8(2)),
      Stall(51, U8(1) + U8(4) + "你好吗" + U8(5) + U8(2) + "好"), Stall(33, U16(5) + U32(6)),
      Stall(53, U32(7)), Stall(54, std::string("\0\0\0\0\0\0\xF8\x3F", 8)), Stall(55, std::string(8, '\x7F')),
      Stall(56, ""), Stall(57, U8(2)), Stall(58, "")};
  THostileBytes rng(49);
  for (int n = 0; n < 400; ++n) {
    const std::string& sample = samples[static_cast<size_t>(n) % samples.size()];
    // The first 40 rounds cut a sample short, the rest alter its bytes. The + 1 lets the cut also
    // leave the message whole.
    const std::string bad = n < 40 ? sample.substr(0, rng.Below(sample.size() + 1)) : rng.Mutate(sample);
    try {
      Dispatch(189, bad);
    } catch (const std::exception& e) {
      // Recorded without stopping, so the limits below are still checked after a message that
      // threw.
      ADD_FAILURE() << e.what();
    }
    // Checked after each message, so a broken limit points to the one just handled. The list
    // carries over from round to round and may fill up.
    ASSERT_LE(wb_Role1->CountStallItems(), 50);
    for (const TRoleStallRecord& r : wb_Role1->FStallItems) ASSERT_LE(r.Count, 1000);
  }
}

TEST_F(OwnStallAndSort, TheSortButtonSortsTheBagAndTheWindowShowsIt) {
  wb_Role1->ClearBag();
  for (uint16_t item : {kBun, kCloth, kHerb}) wb_Role1->AddBagItem(item, 0, 0, 7);
  wb_Role1->Bag(3).Entries[1].Item = 0;  // a gap where the cloth was
  SessionSlot(&TItemsState::wb_ItemForm)->Open();
  ASSERT_NE(SessionSlot(&TItemsState::wb_ItemForm)->SortButton, nullptr);
  // Calls the handler directly, as a press of the button would. Items come out by rising number,
  // herb 41001 before bun 41002, and the gap moves behind them.
  SessionSlot(&TItemsState::wb_ItemForm)->SortButton->OnPress(TShiftState{}, 0);
  EXPECT_EQ(wb_Role1->Bag(3).Entries[0].Item, kHerb);
  EXPECT_EQ(wb_Role1->Bag(3).Entries[1].Item, kBun);
  EXPECT_EQ(wb_Role1->Bag(3).Entries[2].Item, 0);
  // The grid counts its pages from 0 and the role from 1, so list 2 is Bag(3).
  EXPECT_EQ(SessionSlot(&TItemsState::wb_ItemForm)->Grid->ItemLists[2][0].ItemNo, kHerb);
  // Sorting is the client's own affair; the server is not told.
  EXPECT_TRUE(Sent().empty());
}

TEST_F(OwnStallAndSort, TheServersLowEssenceUsesTheEssenceItemsOfTheBar) {
  // The effect carries the same attribute number, 22, as the server's message below; that makes
  // the bun an essence item.
  FBun->Effects[0] = ItemEffect{22, 100};
  wb_Role1->AddBagItem(kBun, 0, 0, 7);
  wb_Role1->AddShortcutItem(3, 0);
  ASSERT_EQ(wb_Role1->FItemBar[0].Item, kBun);
  // Drops anything sent during the preparation, so that only the use is counted.
  Sent();
  // Mode and maximum must stand before the message comes, as the handler judges the new value
  // against them: 40 of 500 is 8 percent.
  wb_Role1->FAutoWorkMode = 1;
  wb_Role1->FEssenceMax = 500;
  // Code 123: attribute 22 (essence) at 40.
  Dispatch(123, U8(22) + U8(0) + U32(40));
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 1u);
  // Only the first seven bytes are compared: the code, then item, value, wear and a byte of 1.
  EXPECT_EQ(sent[0].substr(0, 7), "\x0B" + U16(kBun) + U16(0) + U8(7) + U8(1));
  // It was the last bun, so its place on the bar is emptied too.
  EXPECT_EQ(wb_Role1->FItemBar[0].Item, 0);
  EXPECT_EQ(wb_Role1->FEssenceSkip, 1);
}

}  // namespace
