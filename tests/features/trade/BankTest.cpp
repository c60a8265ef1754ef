// The money house in a game session of its own, by pointer and prompt as a player
// uses it: money in, out and to another player; the stored list's rows, pages and the
// one-take-a-second click; storing from the bag in runs of one tag; the pouch spent
// once per request and found again after the bag moved it; and the pouch's menu.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "features/trade/BankForms.h"
#include "features/trade/BankMenu.h"
#include "features/trade/SC_BankHandle.h"
#include "hud/CommandFixture.h"
#include "items/ItemInfoForm.h"
#include "items/ItemsState.h"
#include "items/Ozm_TextInputForm.h"
#include "support/EventAnswer.h"
#include "support/LeBytes.h"
#include "support/LentItemRecords.h"
#include "ui/Button.h"
#include "ui/Editor.h"
#include "ui/TextInputForm.h"
#include "world/FeatureWindowLink.h"
#include "world/session/Dispatch.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "world/session/GameSession.h"
#include "features/trade/TradeState.h"

void RegisterTrade(TGameModule& m);

namespace {

constexpr uint16_t kGem = 21010, kPouch = 48012;

struct Bank : TCommandTest {
  TDispatch Handlers;
  TGameModule Modules{Handlers};
  std::unique_ptr<TGameSession> Session;
  TLentItemRecords Records{300};
  std::unique_ptr<TEventAnswer<TItemUnstorableAsked>> Unstorable;

  void SetUp() override {
    TCommandTest::SetUp();
    int no = 500;
    for (const char* key : {"Scr001", "Scr002", "bok002", "tab001", "tab002", "tab003", "tab004"}) {
      Paint.Numbers[key] = no;
      Paint.Opaque[no++] = {TRect{0, 0, 200, 200}};
    }
    RegisterTrade(Modules);
    Modules.State<TItemsState>();  // the item description pop-up's slot
    Session = std::make_unique<TGameSession>(Modules);
    wb_GameSession = Session.get();
    // The game's settings keep 21099 out of the bank.
    Unstorable = std::make_unique<TEventAnswer<TItemUnstorableAsked>>(
        Modules, [](TItemUnstorableAsked& e) { e.Unstorable = e.Item == 21099; });
    Name(Records.Define(kGem, 20), "Gem");
    Name(Records.Define(kPouch, 20), "Pouch");
    Role.ClearBag();
    Role.FMoney = 5000;
  }
  void TearDown() override {
    FreeBankHandle();
    BankState() = {};
    wb_GameSession = nullptr;
    Session.reset();
    Unstorable.reset();
    TCommandTest::TearDown();
  }
  static void Name(ItemRecord& r, const char* name) {
    r.Name[0] = static_cast<char>(std::strlen(name));
    std::memcpy(r.Name + 1, name, std::strlen(name));
  }
  void Type(const std::string& text) {
    ASSERT_TRUE(wb_TextInputForm->Visible);
    wb_TextInputForm->Editor->SetText(text);
    wb_TextInputForm->PressOK();
    Advance(300);
  }
  std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& n : Log.FMessages) out.push_back(n.Text);
    Log.FMessages.clear();
    return out;
  }
  // The requests sent since the last look, each cut to its first n bytes (the serial
  // and check byte that follow are the sender's).
  std::vector<std::string> SentHeads(size_t n) {
    std::vector<std::string> out;
    for (const std::string& m : Requests.Sent()) out.push_back(sender_test::ToHex(m.substr(0, n)));
    return out;
  }
  // Stored records 1..n of the gem, one per value, and the list window showing them.
  TSC_BankReciveObjForm& Stored(int n) {
    TSC_BankHandle& bank = GetBankHandle();
    bank.FItemCount = n;
    for (int i = 0; i < n; ++i) bank.FItems[static_cast<size_t>(i)] = {kGem, static_cast<uint16_t>(i + 2), static_cast<uint16_t>(i), 4};
    BankState().ExpandedCount = n;
    ShowBankStoredItems();
    Frame();
    return *SessionSlot(&TTradeState::wb_BankReciveObjForm);
  }
  TPoint RowPoint(const TBankRowList& list, int shown) const {
    const TPoint o = list.ScreenOrigin();
    return {o.X + 40, o.Y + TBankRowList::kTextY + shown * TBankRowList::kCellHeight + 5};
  }
  void ClickOn(const Twb_GrBasic* w) {
    const TPoint o = w->ScreenOrigin();
    Click(o.X + w->Width / 2, o.Y + w->Height / 2);
    Advance(300);
  }
  void Carry(uint16_t item, uint16_t value, uint8_t tag) { ASSERT_TRUE(Role.AddBagItem(item, value, 0, tag)); }
  // The portable mark as the pouch at section-3 place Place set it.
  void ThroughPouch(int32_t place) {
    BankState().Portable = true;
    BankState().PouchPlace = place;
  }
};

TEST_F(Bank, MoneyInOutAndToAnotherPlayer) {
  struct Case {
    const char* What;
    int Service;  // 0 deposit, 1 withdraw
    std::string Typed;
    std::vector<std::string> Sent;
    std::vector<std::string> Notices;
    bool VisitLeft;
  };
  // 5,000 carried, 700 in the bank; amounts go out as 32 bits, low byte first.
  const Case cases[] = {
      {"all the money", 0, "5000", {"21 00 88 13 00 00"}, {}, true},
      {"one more", 0, "5001", {}, {"您的钱不够喔"}, false},
      {"not a number", 0, "5x", {}, {}, true},
      {"negative", 0, "-5", {}, {}, true},
      {"twenty digits", 0, "18446744073709551621", {}, {}, true},
      {"the balance", 1, "700", {"21 01 BC 02 00 00"}, {}, true},
      {"one more than the balance", 1, "701", {}, {"您的存款不足"}, false},
      {"a negative withdrawal", 1, "-1", {}, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    FreeBankHandle();
    GetBankHandle();
    BankState().Deposit = 700;
    if (c.Service == 0) PromptBankDeposit();
    else PromptBankWithdraw(700);
    EXPECT_EQ(wb_TextInputForm->Prompt, c.Service == 0 ? "请输入存款金额" : "请输入金额 1..700");
    Type(c.Typed);
    EXPECT_EQ(SentHeads(6), c.Sent);
    EXPECT_EQ(Notices(), c.Notices);
    EXPECT_EQ(SessionSlot(&TTradeState::wb_BankHandle) != nullptr, c.VisitLeft);
  }
  // Remittance: an empty name asks nothing; a name then the amount, with the name.
  RunBankService(4);
  ASSERT_NE(wb_OzmTextInputForm, nullptr);
  wb_OzmTextInputForm->Editor->SetText("");
  wb_OzmTextInputForm->Confirm();
  Advance(300);
  EXPECT_EQ(Notices(), std::vector<std::string>{"姓名不可为空白"});
  EXPECT_FALSE(wb_TextInputForm->Visible);
  RunBankService(4);
  wb_OzmTextInputForm->Editor->SetText("Lin");
  wb_OzmTextInputForm->Confirm();
  Advance(300);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入汇款金额");
  Type("5001");
  EXPECT_EQ(Notices(), std::vector<std::string>{"您的钱不够喔"});
  EXPECT_NE(SessionSlot(&TTradeState::wb_BankHandle), nullptr) << "a remittance refused keeps the visit";
  RunBankService(4);
  wb_OzmTextInputForm->Editor->SetText("Lin");
  wb_OzmTextInputForm->Confirm();
  Advance(300);
  Type("300");
  const std::vector<std::string> sent = Requests.Sent();
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sender_test::ToHex(sent[0].substr(0, 6)), "21 02 2C 01 00 00");
  EXPECT_EQ(sent[0].substr(sent[0].size() - 3), "Lin");
}

TEST_F(Bank, StoredRowsPagesAndTakes) {
  TSC_BankReciveObjForm& form = Stored(35);
  ASSERT_TRUE(form.Visible);
  EXPECT_EQ(form.FList->FLines[0], "Gem             X 2");
  EXPECT_EQ(form.FList->LineCount(), 35);
  ClickOn(form.FDown);
  EXPECT_EQ(form.FList->FTop, 18);
  ClickOn(form.FDown);
  EXPECT_EQ(form.FList->FTop, 18) << "35 lines: no page starts at 36";
  ClickOn(form.FUp);
  EXPECT_EQ(form.FList->FTop, 0);
  form.FList->AddLine("x");
  ClickOn(form.FDown);
  ClickOn(form.FDown);
  EXPECT_EQ(form.FList->FTop, 36) << "36 lines: an empty page";
  form.FList->FTop = 0;
  Requests.Sent();

  // The visit began within the second: the first click waits, then one take a second.
  Advance(1000);
  const TPoint second = RowPoint(*form.FList, 1);
  Click(second.X, second.Y);
  Advance(100);
  Click(second.X, second.Y);
  EXPECT_EQ(SentHeads(8), std::vector<std::string>{"22 01 12 52 01 00 04 01"});
  // Below the last line: nothing, even after a row was taken.
  Advance(1000);
  TSC_BankReciveObjForm& few = Stored(2);
  const TPoint below = RowPoint(*few.FList, 5);
  Click(below.X, below.Y);
  Advance(1100);
  EXPECT_TRUE(Requests.Sent().empty());

  // A right click asks how many; more than 16 bits is not sent.
  const TPoint first = RowPoint(*few.FList, 0);
  Press(first.X, first.Y, TMouseButton::mbRight);
  Release(first.X, first.Y, TMouseButton::mbRight);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入欲提领之数量");
  Type("65536");
  EXPECT_TRUE(Requests.Sent().empty());
  Press(first.X, first.Y, TMouseButton::mbRight);
  Release(first.X, first.Y, TMouseButton::mbRight);
  Type("65535");
  EXPECT_EQ(SentHeads(8), std::vector<std::string>{"22 01 12 52 00 00 04 FF"});
}

TEST_F(Bank, ARestOnARowOrASlotDescribesItsItemOnce) {
  Twb_ItemInfoForm info;
  SessionState<TItemsState>()->wb_ItemInfoForm = &info;
  TSC_BankReciveObjForm& form = Stored(3);
  const TPoint second = RowPoint(*form.FList, 1);
  MoveTo(second.X, second.Y);
  Advance(400);
  EXPECT_NE(H->Popup, &info) << "not before 400 ms";
  Advance(20);
  EXPECT_EQ(H->Popup, &info);
  EXPECT_EQ(info.ItemNo, kGem);
  EXPECT_EQ(info.Value, 1) << "the second record's value";
  // The count prompt of a right click keeps descriptions away until it is answered.
  H->SetPopup(nullptr);
  const TPoint first = RowPoint(*form.FList, 0);
  Press(first.X, first.Y, TMouseButton::mbRight);
  Release(first.X, first.Y, TMouseButton::mbRight);
  Advance(500);
  EXPECT_EQ(H->Popup, nullptr);
  SessionState<TItemsState>()->wb_ItemInfoForm = nullptr;
}

TEST_F(Bank, PendingDepositsRunByTag) {
  struct Case {
    const char* What;
    std::vector<uint8_t> Tags;
    int32_t Count;
    std::vector<TBankDepositRun> Runs;
  };
  const TBankDepositUnit t1{kGem, 2, 1}, t2{kGem, 2, 2}, t5{kGem, 2, 5};
  const Case cases[] = {
      {"tags 3, 1, 2 queue 1, 2, 3; two go one by one", {3, 1, 2}, 2, {{t1, 1}, {t2, 1}}},
      {"four of one tag go as one", {5, 5, 5, 5}, 4, {{t5, 4}}},
      {"equal tags keep their order", {2, 1, 2}, 3, {{t1, 1}, {t2, 2}}},
      {"more than waits", {1}, 3, {{t1, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.What);
    TSC_BankHandle& bank = GetBankHandle();
    bank.ClearPendingDeposit();
    for (uint8_t t : c.Tags) bank.AddPendingDeposit(kGem, 2, t);
    EXPECT_EQ(bank.DepositRuns(c.Count), c.Runs);
  }
}

TEST_F(Bank, StoringFromTheBagAsksTheFeeThenSendsRuns) {
  for (uint8_t tag : {3, 1, 2}) Carry(kGem, 2, tag);
  Carry(kGem, 9, 7);  // another value: not gathered
  GetBankHandle();
  OpenBankItemForm();
  TSC_BankItemForm& form = *SessionSlot(&TTradeState::wb_BankItemForm);
  ClickOn(form.FTabs[2]);
  ASSERT_EQ(form.FTab, 3);
  Frame();
  // A right click gathers the three of one value and asks the fee of the lowest tag.
  const TPoint o = form.FSlots[0]->ScreenOrigin();
  Press(o.X + 5, o.Y + 5, TMouseButton::mbRight);
  Release(o.X + 5, o.Y + 5, TMouseButton::mbRight);
  EXPECT_EQ(SentHeads(16), std::vector<std::string>{"71 12 52 02 00 01"});
  EXPECT_EQ(BankState().IdenticalCount, 3);
  ASSERT_EQ(SessionSlot(&TTradeState::wb_BankHandle)->FDeposits.size(), 3u);
  // The fee of 40 a unit: two cost 80; the runs go by tag.
  BankState().StoreFee = 40;
  ConfirmBankDeposit(true, 2);
  EXPECT_EQ(SentHeads(8), (std::vector<std::string>{"22 00 12 52 02 00 01 01", "22 00 12 52 02 00 02 01"}));
  EXPECT_TRUE(SessionSlot(&TTradeState::wb_BankHandle)->FDeposits.empty());

  // The fee is reckoned in 64 bits: three units of 2,000,000,000 are past any purse.
  Role.FMoney = 4'000'000'000u;
  for (uint8_t tag : {1, 1, 1}) GetBankHandle().AddPendingDeposit(kGem, 2, tag);
  BankState().StoreFee = 2'000'000'000;
  ConfirmBankDeposit(true, 3);
  EXPECT_TRUE(Requests.Sent().empty());
  EXPECT_EQ(Notices(), std::vector<std::string>{"您的钱不够喔"});
  EXPECT_TRUE(SessionSlot(&TTradeState::wb_BankHandle)->FDeposits.empty());
}

TEST_F(Bank, WhatMayBeStored) {
  struct Case {
    uint8_t Handling;
    bool Stored;
  };
  const Case cases[] = {{9, true}, {0, true}, {4, false}, {5, false}, {8, false}, {10, false}, {11, false}, {12, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Handling);
    Records.Define(21050, 20).HandlingClass = c.Handling;
    RequestBankStore(21050, 1, 1);
    EXPECT_EQ(Requests.Sent().size(), c.Stored ? 1u : 0u);
    EXPECT_EQ(Notices(), c.Stored ? std::vector<std::string>{} : std::vector<std::string>{"此物品不可储存"});
  }
  Records.Define(21099, 20);
  RequestBankStore(21099, 1, 1);
  EXPECT_EQ(Notices(), std::vector<std::string>{"此物品不可储存"}) << "the game settings' list";
}

TEST_F(Bank, ThePouchPaysOncePerRequestAndIsFoundByItem) {
  Carry(kGem, 2, 1);
  Carry(kPouch, 0, 1);  // place 1
  ThroughPouch(1);
  GetBankHandle().FItems[0] = {kGem, 1, 2, 1};
  BankState().Deposit = 100;
  const std::string use = "0B 8C BB 00 00 01";
  struct Step {
    const char* What;
    std::function<void(Bank&)> Do;
    std::vector<std::string> Heads;
  };
  const Step steps[] = {
      {"deposit", [](Bank&) { GetBankHandle().OnDepositAmount(true, "10"); }, {use, "21 00 0A 00 00 00"}},
      {"withdrawal", [](Bank&) { GetBankHandle().OnWithdrawAmount(true, "10"); }, {use, "21 01 0A 00 00 00"}},
      {"remittance", [](Bank&) { GetBankHandle().OnRemitAmount(true, 10); }, {use, "21 02 0A 00 00 00"}},
      {"take one", [](Bank&) { GetBankHandle().TakeOne(0); }, {use, "22 01 12 52 02 00"}},
      {"the fee asked", [](Bank&) { RequestBankStore(kGem, 2, 1); }, {"71 12 52 02 00 01"}},
      {"a deposit of two runs",
       [](Bank& t) {
         GetBankHandle().AddPendingDeposit(kGem, 2, 1);
         GetBankHandle().AddPendingDeposit(kGem, 2, 2);
         BankState().StoreFee = 1;
         ConfirmBankDeposit(true, 2);
         (void)t;
       },
       {"22 00 12 52 02 00", use, "22 00 12 52 02 00"}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.What);
    s.Do(*this);
    EXPECT_EQ(SentHeads(6), s.Heads);
  }
  // The gem leaves the bag and the pouch moves to place 0: the pouch is still used.
  Role.Bag(3).Entries[0] = Role.Bag(3).Entries[1];
  Role.Bag(3).Entries[1] = {};
  Role.Bag(3).Used = 1;
  GetBankHandle().OnDepositAmount(true, "10");
  EXPECT_EQ(SentHeads(6), (std::vector<std::string>{use, "21 00 0A 00 00 00"}));
  EXPECT_EQ(BankState().PouchPlace, 0);
}

TEST_F(Bank, APouchGoneClosesBothWindows) {
  Carry(kPouch, 0, 1);
  ThroughPouch(0);
  TSC_BankReciveObjForm& list = Stored(3);
  OpenBankItemForm();
  Frame();
  ASSERT_TRUE(list.Visible && SessionSlot(&TTradeState::wb_BankItemForm)->Visible);
  Role.ClearBag();
  Frame();
  Frame();
  EXPECT_FALSE(list.Visible);
  EXPECT_FALSE(SessionSlot(&TTradeState::wb_BankItemForm)->Visible);
  EXPECT_EQ(SessionSlot(&TTradeState::wb_BankHandle), nullptr);
  EXPECT_FALSE(BankState().Portable);
  EXPECT_EQ(Notices(), std::vector<std::string>{"方便袋随身钱庄已损坏"});
}

TEST_F(Bank, ThePouchMenu) {
  struct Hit {
    int32_t X, Y, Line;
  };
  // "1. ..." is 26 bytes: its line runs from x 80 to 330, y 100 to 113.
  const Hit hits[] = {{80, 100, 0}, {330, 113, 0}, {331, 105, -1}, {79, 105, -1}, {100, 120, -1},
                      {100, 128, 1}, {100, 240, 5}, {100, 260, -1}};
  for (const Hit& h : hits) EXPECT_EQ(Twix_VIBank::LineAt(h.X, h.Y), h.Line) << h.X << "," << h.Y;

  Carry(kPouch, 0, 1);
  OpenPortableBank(0);
  Frame();
  Twix_VIBank* menu = SessionSlot(&TTradeState::wb_VIBank);
  ASSERT_TRUE(menu && menu->Visible);
  EXPECT_FALSE(TextsOf("便 利 钱 庄").empty());
  const auto line = [&](int i) { return TPoint{menu->Left + 90, menu->Top + 100 + 28 * i + 5}; };
  // Five requests this second: taking items waits and the menu stays.
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(Role.CanSendRequest());
  Click(line(3).X, line(3).Y);
  Advance(20);
  EXPECT_TRUE(menu->Visible);
  EXPECT_TRUE(Requests.Sent().empty());
  // The deposit is not limited: its prompt opens and the menu closes.
  Click(line(0).X, line(0).Y);
  Advance(20);
  EXPECT_FALSE(menu->Visible);
  EXPECT_EQ(wb_TextInputForm->Prompt, "请输入存款金额");
  EXPECT_TRUE(BankState().Portable);
}

}  // namespace
