// The auction house: a channel's goods, the results of the own listing, sale and
// purchase, and a channel's seller and state.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/trade/SC_SellsHandle.h"
#include "support/LentItemRecords.h"
#include "world/Role.h"

#include "OthersFixture.h"
#include "features/trade/TradeState.h"

namespace {

// Two item numbers that SetUp defines, so both can lie in the bag or be named by a message; the
// tests use the vase as main item and the bowl as extra.
constexpr uint16_t kVase = 21030, kBowl = 21031;

// Runs the auction messages against one seller handle that SetUp installs by hand, with a cleared
// bag and 100 money. Code 55 fills a channel, 58 changes its seller, 60 its state, and 56 reports
// a result for the player's own goods. The tests read the handle back through the session slot,
// which is null once the auction has ended.
struct TradeAuction : OthersFixture {
  std::unique_ptr<TLentItemRecords> records;

  void SetUp() override {
    OthersFixture::SetUp();
    records = std::make_unique<TLentItemRecords>(200);
    records->Define(kVase, 20);
    records->Define(kBowl, 20);
    wb_Role1->ClearBag();
    wb_Role1->FMoney = 100;
    TradeState()->FSells = std::make_unique<TSC_SellsHandle>();
    // FSells owns the handle, and the slot the tests read is a plain pointer to it, so it has to
    // be set after the handle is made.
    TradeState()->wb_SellsHandle = TradeState()->FSells.get();
  }
  void TearDown() override {
    // Goes before the base TearDown, while the trade state still exists. The forced close test
    // arrives here with its handle already gone.
    FreeSellsHandle();
    records.reset();
    OthersFixture::TearDown();
  }
  // Payload of code 55 without extras, 16 bytes; the 6 is the state and the last number the price.
  // Each extra appended to it adds 6 bytes.
  static std::string Goods(uint8_t channel, uint16_t item, uint32_t seller, uint32_t price) {
    return U8(channel) + U16(item) + U16(2) + U8(1) + U8(0) + U32(seller) + U8(6) + U32(price);
  }
  // Entries of the vase in that state.
  static int InState(uint8_t state) {
    // Counts bag entries, not pieces. The top bit of State is masked off, so an entry with that
    // bit set still counts under its lower seven bits.
    int n = 0;
    const TRoleBagSection& bag = wb_Role1->Bag(3);
    for (int32_t i = 0; i < bag.Used; ++i) {
      const TRoleBagEntry& e = bag.Entries[static_cast<size_t>(i)];
      n += e.Item == kVase && (e.State & 0x7F) == state;
    }
    return n;
  }
  // Payload of code 56. Its 5 and 1 are the numbers the cases also pass to AddBagItem, so the
  // result names the very entries lying in the bag.
  static std::string Result(uint8_t kind, uint16_t item, uint8_t count, uint32_t money) {
    return U8(kind) + U8(2) + U16(item) + U16(5) + U8(1) + U8(count) + U32(money) + U32(0);
  }
};

TEST_F(TradeAuction, AChannelTakesTheMainItemAndUpToFiveExtras) {
  Known(501, "Lin");
  SessionSlot(&TTradeState::wb_SellsHandle)->Channel(3).Extras[0].Item = kBowl;  // of the last listing
  Dispatch(55, Goods(3, kVase, 501, 900));
  const TAuctionChannel& c = SessionSlot(&TTradeState::wb_SellsHandle)->Channel(3);
  EXPECT_EQ(c.Item, kVase);
  EXPECT_EQ(c.Seller, "Lin");
  EXPECT_EQ(c.State, 6);
  EXPECT_EQ(c.Price, 900u);
  // The bowl planted in slot 0 has to be gone: a listing without extras empties the slots instead
  // of leaving those of the listing before.
  for (const TAuctionExtra& e : c.Extras) EXPECT_EQ(e.Item, 0);

  Dispatch(55, Goods(2, kVase, 501, 900) + U16(kBowl) + U16(1) + U8(0) + U8(0));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->Channel(2).Extras[0].Item, kBowl);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->Channel(2).Extras[1].Item, 0);

  // Channel 1 was empty until now, so its item staying 0 shows that the main item is not stored
  // either when the extras are too many.
  std::string six = Goods(1, kVase, 501, 900);
  for (int i = 0; i < 6; ++i) six += U16(kBowl) + U16(1) + U8(0) + U8(0);
  Dispatch(55, six);  // a sixth extra: refused whole
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->Channel(1).Item, 0);
  Dispatch(55, Goods(5, kVase, 501, 900));  // no channel 5
  Dispatch(55, Goods(0, kVase, 501, 900));
}

TEST_F(TradeAuction, OwnResultsMoveTheReservedEntriesAndSetTheMoney) {
  struct Case {
    const char* name;
    std::string payload;
    int reserved, free;
    uint32_t money;
  };
  // Each case starts with three vases in state 21 and 100 money. Kind 4 with count 2 leaves one
  // reserved and sets 700; kind 3 moves two back to state 0, giving 1 and 2. Kinds 2, 3 and 6
  // leave the money at 100 although the payload says 700, and kind 11 sets the money but adds
  // nothing to the bag.
  const std::vector<Case> cases = {
      {"sold two", Result(4, kVase, 2, 700), 1, 0, 700},
      {"channel full, none released", Result(2, kVase, 0, 700), 3, 0, 100},
      {"no money, two released", Result(3, kVase, 2, 700), 1, 2, 100},
      {"failed to the escort house", Result(6, kVase, 1, 700), 2, 0, 100},
      {"bought two", Result(9, kVase, 2, 40), 3, 2, 40},
      {"bought, stored elsewhere", Result(11, kVase, 2, 40), 3, 0, 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wb_Role1->ClearBag();
    wb_Role1->FMoney = 100;
    for (int i = 0; i < 3; ++i) wb_Role1->AddBagItem(kVase, 5, 21, 1);
    Dispatch(56, c.payload);
    EXPECT_EQ(InState(21), c.reserved);
    EXPECT_EQ(InState(0), c.free);
    EXPECT_EQ(wb_Role1->FMoney, c.money);
  }
  wb_NoteForm->FMessages.clear();
  Dispatch(56, Result(11, kVase, 0, 40));
  EXPECT_EQ(Notices(), std::vector<std::string>{"您已经成功买到"});
}

TEST_F(TradeAuction, AForcedCloseEndsWithTheFinalResultAndFreezesTheChannels) {
  TradeState()->wb_AuctionClosedByForce = true;
  // With the flag set the channel ignores its new state and stays 0; without it the same code sets
  // the state, as the last test shows with 8.
  Dispatch(60, U8(2) + U8(9));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->Channel(2).State, 0);
  Dispatch(56, Result(7, kVase, 0, 0));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle), nullptr);
  EXPECT_FALSE(TradeState()->wb_AuctionClosedByForce);
}

TEST_F(TradeAuction, ANewSellerOfAChannel) {
  Known(501, "Lin");
  SessionSlot(&TTradeState::wb_SellsHandle)->Channel(4).Seller = "Old";
  SessionSlot(&TTradeState::wb_SellsHandle)->Channel(4).State = 3;
  Dispatch(58, U32(501) + U8(4) + U32(300));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->Channel(4).Seller, "Lin");
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->Channel(4).Price, 300u);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->Channel(4).State, 0);
  // Nobody was made known as 777, so the name becomes empty and the former "Lin" does not stay
  // beside the new price.
  Dispatch(58, U32(777) + U8(4) + U32(310));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->Channel(4).Seller, "");
  Dispatch(60, U8(4) + U8(8));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_SellsHandle)->Channel(4).State, 8);
}

}  // namespace
