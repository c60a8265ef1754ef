// The money house: the account list in text order with duplicates merged, money
// results, items stored and withdrawn, and the storage fee's count prompt.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "features/trade/SC_BankHandle.h"
#include "support/AnswerBoxes.h"
#include "support/LentItemRecords.h"
#include "ui/OKCancelForm.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"

#include "OthersFixture.h"
#include "features/trade/TradeState.h"

namespace {

// The one item the bank tests store and withdraw by name; SetUp gives it a record.
constexpr uint16_t kGem = 21010;

// Runs the money house messages against a visit that GetBankHandle opens on demand. Code 40 lists
// the account, 38 and 39 report money and items moved, and 136 asks how many pieces to store. The
// visit's handle sits in a session slot that a money result empties, while the list's places and
// the deposit are kept in BankState, so the tests look at both.
struct TradeBank : OthersFixture {
  std::unique_ptr<TLentItemRecords> records;

  void SetUp() override {
    OthersFixture::SetUp();
    records = std::make_unique<TLentItemRecords>(200);
    ItemRecord& gem = records->Define(kGem, 20);
    gem.FullValue = 3;
    const char name[] = "Gem";
    // The name is stored with its length in front: byte 0 holds 3 and the letters follow without a
    // closing zero. The notices and prompts below print it as "Gem".
    gem.Name[0] = 3;
    std::memcpy(gem.Name + 1, name, 3);
    wb_Role1->ClearBag();
    wb_Role1->FMoney = 1000;
  }
  void TearDown() override {
    records.reset();
    OthersFixture::TearDown();
  }
  // One account record of code 40, 7 bytes long. Two records are the same when all four fields
  // agree, the count included.
  static std::string Record(uint16_t item, uint16_t value, uint8_t tag, uint16_t count) {
    return U16(item) + U16(value) + U8(tag) + U16(count);
  }
  static std::vector<uint16_t> ListedItems() {
    std::vector<uint16_t> out;
    // Reads just the first FItemCount entries, since older ones can remain behind them. The visit
    // must be open, as the slot is used unchecked.
    for (int32_t i = 0; i < SessionSlot(&TTradeState::wb_BankHandle)->FItemCount; ++i) out.push_back(SessionSlot(&TTradeState::wb_BankHandle)->FItems[static_cast<size_t>(i)].Item);
    return out;
  }
  static std::vector<uint16_t> Places() {
    std::vector<uint16_t> out;
    for (const TBankItem& b : BankState().Expanded) out.push_back(b.Item);
    return out;
  }
};

TEST_F(TradeBank, TheAccountIsListedInTextOrderWithEachDistinctRecordOnce) {
  struct Case {
    const char* name;
    std::string records;
    std::vector<uint16_t> listed;
  };
  // Numbers sort as text, so "10" comes before "9". Records that differ only in count, 2 and 3,
  // both stay. In the last case the second record has 5 of its 7 bytes, and even the whole one
  // before it is not listed.
  const std::vector<Case> cases = {
      {"10 before 9", Record(9, 1, 0, 1) + Record(10, 1, 0, 1), {10, 9}},
      {"identical records merge", Record(9, 1, 0, 2) + Record(9, 1, 0, 2), {9}},
      {"a different count is another record", Record(9, 1, 0, 2) + Record(9, 1, 0, 3), {9, 9}},
      {"counts do not repeat places", Record(500, 1, 0, 3) + Record(600, 1, 0, 1), {500, 600}},
      {"a cut record ends the message", Record(9, 1, 0, 1) + Record(10, 1, 0, 1).substr(0, 5), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    GetBankHandle().FMode = 1;
    // Emptied by hand, so that the empty result of the cut case cannot be confused with entries
    // from the case before.
    SessionSlot(&TTradeState::wb_BankHandle)->FItemCount = 0;
    BankState().Expanded.clear();
    BankState().ExpandedCount = 0;
    Dispatch(40, U32(70) + c.records);
    ASSERT_NE(SessionSlot(&TTradeState::wb_BankHandle), nullptr);
    EXPECT_EQ(ListedItems(), c.listed);
    EXPECT_EQ(Places(), c.listed);
    EXPECT_EQ(BankState().ExpandedCount, static_cast<int32_t>(c.listed.size()));
  }
  // The cut message left the stored entries alone: entry 0 is still item 500 with count 3 from the
  // case before, whereas the cut message's first record had count 1.
  const TBankItem& b = SessionSlot(&TTradeState::wb_BankHandle)->FItems[0];
  EXPECT_EQ(b.Count, 3);
}

TEST_F(TradeBank, AnEmptyMoneyAccountEndsTheVisitAndNoVisitListsNothing) {
  Dispatch(40, U32(0));  // no visit: ignored
  EXPECT_TRUE(Notices().empty());
  // Mode 0 is the money account and mode 1 the items. An empty money account closes the visit, so
  // the next GetBankHandle opens a new one; an empty item list leaves a notice and still takes
  // over the deposit.
  GetBankHandle().FMode = 0;
  Dispatch(40, U32(0));
  EXPECT_EQ(SessionSlot(&TTradeState::wb_BankHandle), nullptr);
  EXPECT_EQ(Notices(), std::vector<std::string>{"您在钱庄没有任何存款"});
  GetBankHandle().FMode = 1;
  Dispatch(40, U32(5));
  EXPECT_EQ(Notices().back(), "您没有任何物品");
  EXPECT_EQ(BankState().Deposit, 5);
}

TEST_F(TradeBank, MoneyResultsSetTheMoneyShowTheirLineAndEndTheVisit) {
  struct Case {
    const char* name;
    uint8_t kind;
    std::vector<std::string> notices, chat;
  };
  // Kinds 0 to 2 write a notice and kind 3 a chat line. Kind 4 writes nothing, yet it too sets the
  // money and ends the visit.
  const std::vector<Case> cases = {
      {"deposit", 0, {"您已经成功存入500元"}, {}},
      {"withdrawal", 1, {"您已经成功提出500元"}, {}},
      {"remittance", 2, {"你已成功汇款给Lin  500元，目前余额：1200"}, {}},
      {"received", 3, {}, {"你收到Lin汇给你 500元"}},
      {"other", 4, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    wb_NoteForm->FMessages.clear();
    wb_NoteForm->FChatLines.clear();
    wb_Role1->FMoney = 1;
    // Opened anew for each case, because the result before it ended the visit.
    GetBankHandle();
    // The name has no length byte; it is whatever follows the amount and the new balance.
    Dispatch(38, U8(c.kind) + U32(500) + U32(1200) + "Lin");
    EXPECT_EQ(wb_Role1->FMoney, 1200u);
    EXPECT_EQ(Notices(), c.notices);
    EXPECT_EQ(Chat(), c.chat);
    EXPECT_EQ(SessionSlot(&TTradeState::wb_BankHandle), nullptr);
  }
  // Read as a signed number, 0x80000000 is -2147483648. The refusal covers the whole message, so
  // the balance of 7 is not taken over either.
  Dispatch(38, U8(0) + U32(0x80000000u) + U32(7));  // a negative amount: refused
  EXPECT_EQ(wb_Role1->FMoney, 1200u);
}

TEST_F(TradeBank, StoredItemsLeaveTheBagAndWithdrawnOnesComeBack) {
  wb_Role1->AddBagItem(kGem, 2, 0, 3);
  wb_Role1->AddBagItem(kGem, 2, 20, 3);  // bound to the item bar
  wb_Role1->AddBagItem(kGem, 2, 20, 3);
  Dispatch(39, U8(0) + U16(kGem) + U16(2) + U16(2) + U32(900) + U8(3));
  // Three gems less two leaves one. Just one of them was in state 0, so an entry bound to the item
  // bar leaves the bag as well.
  EXPECT_EQ(wb_Role1->CountBagItem(kGem), 1);
  EXPECT_EQ(wb_Role1->FMoney, 900u);
  EXPECT_EQ(Chat(), std::vector<std::string>{"钱庄老板:您的Gem已经成功存入钱庄"});
  // Takes away what was sent so far, so that the check below sees the withdrawal's request alone.
  Sent();
  Dispatch(39, U8(1) + U16(kGem) + U16(2) + U16(3) + U32(0));
  EXPECT_EQ(wb_Role1->CountBagItem(kGem), 4);
  EXPECT_EQ(wb_Role1->Bag(3).Entries[0].Wear, 3);
  EXPECT_EQ(Chat().back(), "钱庄老板:您已经成功提出Gem");
  EXPECT_EQ(Sent(), std::vector<std::string>{"#"});  // the account again
}

TEST_F(TradeBank, TheStoreCountIsCheckedAgainstTheLargestCount) {
  // The largest count comes from the bag: three gems there give the 3 in the prompt's range, as
  // the message carries no total.
  for (int i = 0; i < 3; ++i) wb_Role1->AddBagItem(kGem, 2, 0, 3);
  Dispatch(136, U16(kGem) + U16(2) + U8(3) + U32(40));
  ASSERT_NE(SessionSlot(&TTradeState::wb_BankHandle), nullptr);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_BankHandle)->FPendingItem, kGem);
  EXPECT_EQ(BankState().LargestCount, 3);
  EXPECT_EQ(wb_TextInputForm->Prompt, "您将存入Gem  请输入数量 1..3");
  struct Case {
    const char* name;
    bool accepted;
    std::string count;
    std::string question;
    std::vector<std::string> notices;
  };
  // The fee is per piece, so 3 at 40 each asks for 120. Four is above the largest count and gets a
  // notice, while zero ends the prompt silently, just like declining it.
  const std::vector<Case> cases = {
      {"the largest count", true, "3", "Gem 此物品储存的费用共要120元请问您愿意储存吗", {}},
      {"one more", true, "4", "", {"您没有那么多 Gem 请重新输入"}},
      {"zero", true, "0", "", {}},
      {"declined", false, "2", "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    DeclineEveryBox();  // the store asked before, declined
    // Opens the prompt again for each case, because an answer that leads to no question clears the
    // pending item.
    Dispatch(136, U16(kGem) + U16(2) + U8(3) + U32(40));
    wb_NoteForm->FMessages.clear();
    wb_OKCancelForm->Prompt.clear();
    wb_TextInputForm->Editor->Text = c.count;
    if (c.accepted)
      wb_TextInputForm->OK();
    else
      wb_TextInputForm->Cancel();
    EXPECT_EQ(wb_OKCancelForm->Prompt, c.question);
    EXPECT_EQ(Notices(), c.notices);
    // The item stays pending only while the fee question is open; the other three answers set it
    // back to 0.
    EXPECT_EQ(SessionSlot(&TTradeState::wb_BankHandle)->FPendingItem, c.question.empty() ? 0 : kGem);
  }
}

}  // namespace
