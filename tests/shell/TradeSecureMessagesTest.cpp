// Secure trade between two players: the start and its refusals, items and money put
// on the table, the completion and the cancellations that give the offer back.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "features/mall/Tol_Inlay.h"
#include "features/trade/Fep_Store_Form.h"
#include "features/trade/SC_PlayerTradeHandle.h"
#include "support/LentItemRecords.h"
#include "ui/OKCancelForm.h"
#include "world/Role.h"

#include "OthersFixture.h"
#include "features/trade/TradeState.h"
#include "features/mall/MallState.h"

namespace {

// Server messages 31 to 35 are fed straight into the client, and each test then looks at the trade
// object, the bag, the purse and the notices. Message 31 starts a trade, 32 and 33 put items and
// money on the table, 34 completes, and 35 carries confirmations, the final question and the
// cancellation. An own offer leaves the bag or the purse as soon as its message arrives, so a
// trade that ends without completion has to give it back. The trade object lives only while a
// trade runs, which is why the tests fetch it anew from its session slot.
constexpr int32_t kPartner = 502;
constexpr uint16_t kJade = 21020;

struct TradeSecure : OthersFixture {
  std::unique_ptr<TLentItemRecords> records;

  void SetUp() override {
    OthersFixture::SetUp();
    // The item records go in after the base fixture is up and are dropped before it goes down.
    records = std::make_unique<TLentItemRecords>(200);
    records->Define(kJade, 20);
    // Without this option message 31 starts no trade, as the first test shows by clearing it.
    settings.FOptions[67] = 1;
    Known(kPartner, "Wu");
    wb_Role1->ClearBag();
    wb_Role1->FMoney = 1000;
  }
  void TearDown() override {
    records.reset();
    OthersFixture::TearDown();
  }
  // The asker's id comes first, then the asked player's; here the own player is the asker.
  void Start() { Dispatch(31, U32(kOwn) + U32(kPartner)); }
  // Body of message 32. The id decides whose side of the table changes; kind 1 puts the item on
  // the table and kind 2 takes it off. Item, value and tag together pick the bag entry.
  static std::string Item(int32_t id, uint8_t kind, uint16_t item, uint16_t value, uint8_t tag) {
    return U8(1) + U8(1) + U32(static_cast<uint32_t>(id)) + U8(kind) + U16(4) + U16(item) + U16(value) + U8(tag) + U8(0);
  }
};

TEST_F(TradeSecure, ABusyPlayerStartsNoTradeAndBothSidesAreTold) {
  Known(503, "Lin");
  struct Case {
    const char* name;
    int32_t asker, asked;
    std::vector<std::string> notices;
  };
  const std::vector<Case> cases = {
      {"the player is asked", 503, kOwn, {"Lin要求进行安全交易"}},
      {"the player asks", kOwn, 503, {"对方没空进行安全交易"}},
      {"an unknown asker", 999, kOwn, {}},
  };
  // An existing shop window makes the player busy. It is deleted again before the option is tried,
  // so that each refusal has a single cause.
  TradeState()->wb_StoreForm = new TFep_Store_Form();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wb_NoteForm->FMessages.clear();
    // Who asked decides the wording: an asked player learns who wanted the trade, an asking one
    // that the other side is busy. An asker without a known name gives no notice.
    Dispatch(31, U32(static_cast<uint32_t>(c.asker)) + U32(static_cast<uint32_t>(c.asked)));
    EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle), nullptr);
    EXPECT_EQ(Notices(), c.notices);
  }
  delete SessionSlot(&TTradeState::wb_StoreForm);
  settings.FOptions[67] = 0;  // the switch off refuses as well
  Start();
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle), nullptr);
  settings.FOptions[67] = 1;
  Start();
  ASSERT_NE(SessionSlot(&TTradeState::wb_PlayerTradeHandle), nullptr);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FPartnerName, "Wu");
  // Nothing here makes 355 known, yet this trade starts and the partner's name is built from the
  // id. It also takes the place of the running trade with Wu.
  Dispatch(31, U32(355) + U32(kOwn));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FPartnerName, "GM355");
}

// The gem inlay holds bag items in its cells: while it is open nobody starts a trade
// with the player, but a trade already running goes on.
TEST_F(TradeSecure, TheGemInlayRefusesOnlyTheStartOfATrade) {
  Known(503, "Lin");
  Start();
  ASSERT_NE(SessionSlot(&TTradeState::wb_PlayerTradeHandle), nullptr);
  SessionState<TMallState>()->wb_TolInlay = new TTol_Inlay();
  wb_NoteForm->FMessages.clear();
  // The refusal leaves the running trade's partner alone but still tells the player who asked.
  Dispatch(31, U32(503) + U32(kOwn));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FPartnerName, "Wu");
  EXPECT_EQ(Notices(), std::vector<std::string>{"Lin要求进行安全交易"});
  wb_Role1->AddBagItem(kJade, 6, 0, 1);
  Dispatch(32, Item(kOwn, 1, kJade, 6, 1));
  EXPECT_EQ(wb_Role1->CountBagItem(kJade), 0);
  delete SessionSlot(&TMallState::wb_TolInlay);
  EXPECT_EQ(SessionSlot(&TMallState::wb_TolInlay), nullptr);
  // The same message as before now succeeds, so the open inlay was the only obstacle.
  Dispatch(31, U32(503) + U32(kOwn));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FPartnerName, "Lin");
}

TEST_F(TradeSecure, ItemsMoveBetweenTheBagAndTheTable) {
  Start();
  wb_Role1->AddBagItem(kJade, 6, 0, 1);
  // The client moves the jade only on this echo from the server: value 6 and tag 1 match the entry
  // just added.
  Dispatch(32, Item(kOwn, 1, kJade, 6, 1));
  EXPECT_EQ(wb_Role1->CountBagItem(kJade), 0);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FOwnCount, 1);
  Dispatch(32, Item(kOwn, 2, kJade, 6, 1));
  EXPECT_EQ(wb_Role1->CountBagItem(kJade), 1);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FOwnCount, 0);
  Dispatch(32, Item(kPartner, 1, kJade, 9, 0));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FPartnerCount, 1);
  std::string marked = Item(kPartner, 1, kJade, 9, 0);
  marked[0] = 2;  // not a table change
  Dispatch(32, marked);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FPartnerCount, 1);
  Dispatch(32, Item(kPartner, 2, kJade, 9, 0));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FPartnerCount, 0);
}

TEST_F(TradeSecure, ACancelledTradeGivesBackTheMoneyAndItemsOfferedAndTheQuestionGoes) {
  Start();
  wb_Role1->AddBagItem(kJade, 6, 0, 1);
  Dispatch(32, Item(kOwn, 1, kJade, 6, 1));
  Dispatch(33, U32(kOwn) + U32(300));
  EXPECT_EQ(wb_Role1->FMoney, 700u);
  // The first 300 come back before the 500 go out: 1000 - 500 = 500, not 700 - 500 = 200.
  Dispatch(33, U32(kOwn) + U32(500));  // a new offer replaces the last
  EXPECT_EQ(wb_Role1->FMoney, 500u);
  Dispatch(33, U32(kOwn) + U32(2000));  // more than carried: refused
  EXPECT_EQ(wb_Role1->FMoney, 500u);
  // The partner's money does not touch the own purse while the trade is open.
  Dispatch(33, U32(kPartner) + U32(80));
  EXPECT_EQ(wb_Role1->FMoney, 500u);
  Dispatch(35, U8(4));
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->IntTag, TSC_PlayerTradeHandle::kConfirmTag);
  Dispatch(35, U8(0) + U32(kPartner));
  EXPECT_EQ(wb_Role1->FMoney, 1000u);
  EXPECT_EQ(wb_Role1->CountBagItem(kJade), 1);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle), nullptr);
  // The shared dialog counts as still asking only if it is visible, carries the trade's tag and
  // owns the modal input, all at once.
  EXPECT_FALSE(wb_OKCancelForm->Visible && wb_OKCancelForm->IntTag == TSC_PlayerTradeHandle::kConfirmTag &&
               wb_MenuHandler->ModalOwner == wb_OKCancelForm);
  EXPECT_EQ(Notices(), std::vector<std::string>{"交易取消"});
}

TEST_F(TradeSecure, ConfirmationsAndTheCompletion) {
  Start();
  // The echo of the own confirmation must not pass for the partner's: no flag, no notice.
  Dispatch(35, U8(1) + U32(kOwn));
  EXPECT_FALSE(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FPartnerConfirmed);
  EXPECT_TRUE(Notices().empty());
  Dispatch(35, U8(1) + U32(kPartner));
  EXPECT_TRUE(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FPartnerConfirmed);
  Dispatch(35, U8(3) + U32(kPartner));
  EXPECT_FALSE(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FPartnerConfirmed);
  // Changes the status text alone; the notices compared at the end hold no line for it.
  Dispatch(35, U8(5));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FStatus, "对方已经再度确认了");
  Dispatch(32, Item(kPartner, 1, kJade, 9, 0));
  Dispatch(33, U32(kPartner) + U32(250));
  // Completion pays out the partner's side: 1000 + 250 = 1250, and his jade enters the bag.
  Dispatch(34, "");
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle), nullptr);
  EXPECT_EQ(wb_Role1->FMoney, 1250u);
  EXPECT_EQ(wb_Role1->CountBagItem(kJade), 1);
  EXPECT_EQ(Notices(), (std::vector<std::string>{"对方已经确认交易", "对方已经取消确认交易", "交易完成"}));
}

TEST_F(TradeSecure, TheFinalAnswerAndANewTradeMidwayGiveBackOnlyWhatWasTaken) {
  Start();
  wb_Role1->AddBagItem(kJade, 6, 0, 1);
  Dispatch(32, Item(kOwn, 1, kJade, 6, 1));
  // Value 7 with tag 2 matches no bag entry. It still counts on the table, but giving it back
  // later would create an item from nothing.
  Dispatch(32, Item(kOwn, 1, kJade, 7, 2));  // an echo of nothing in the bag
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FOwnCount, 2);
  Dispatch(33, U32(kOwn) + U32(400));
  ASSERT_EQ(wb_Role1->FMoney, 600u);
  // A new trade while this one runs: the old offers come back first.
  Known(503, "Lin");
  Dispatch(31, U32(503) + U32(kOwn));
  ASSERT_NE(SessionSlot(&TTradeState::wb_PlayerTradeHandle), nullptr);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FOwnCount, 0);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle)->FPartnerName, "Lin");
  EXPECT_EQ(wb_Role1->FMoney, 1000u);
  EXPECT_EQ(wb_Role1->CountBagItem(kJade), 1) << "only the entry the echo took comes back";
  // The final question: no ends the trade here, yes waits for the server.
  Sent();
  Dispatch(33, U32(kOwn) + U32(100));
  Dispatch(35, U8(4));
  ASSERT_TRUE(wb_OKCancelForm->Visible);
  EXPECT_EQ(wb_OKCancelForm->Prompt, "你确认要完成此交易吗？");
  // Yes only sends the answer ending in 03; the trade object stays.
  wb_OKCancelForm->OK();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x1C\x01\x02\x03", 4)});
  ASSERT_NE(SessionSlot(&TTradeState::wb_PlayerTradeHandle), nullptr);
  Dispatch(35, U8(4));
  // No sends the answer ending in 04 and ends the trade at once, so the 100 offered return without
  // a further message.
  wb_OKCancelForm->Cancel();
  EXPECT_EQ(Sent(), std::vector<std::string>{std::string("\x1C\x01\x02\x04", 4)});
  EXPECT_EQ(SessionSlot(&TTradeState::wb_PlayerTradeHandle), nullptr);
  EXPECT_EQ(wb_Role1->FMoney, 1000u);
  // Cancelled by the partner while the question is open: the question goes, unanswered.
  Start();
  // Closing the question because of the partner's cancellation must not run its no branch, which
  // would send an answer to a trade already over.
  Dispatch(35, U8(4));
  Dispatch(35, U8(0) + U32(kPartner));
  EXPECT_TRUE(Sent().empty());
}

}  // namespace
