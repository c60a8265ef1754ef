/*
 * Runs a visit to the money house from the player's side: a service number or a click in the
 * stored list becomes a prompt, and its checked answer becomes a request to the server. The
 * controller must exist before a prompt is answered, because the prompt callbacks hold no pointer
 * and look it up again in the session slot; an answer that comes after FreeBankHandle therefore
 * does nothing. Money, remittance and take-out requests call UseBankPouch just before they are
 * sent, after all checks, so a refused amount costs no use. BankState() holds what must outlive
 * the controller, such as the deposit and the pouch mark.
 */
#include "features/trade/SC_BankHandle.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "engine/tables/ItemTable.h"
#include "engine/util/ParseDecimal.h"
#include "features/trade/BankForms.h"
#include "hud/NoteForm.h"
#include "hud/TalkForm.h"
#include "items/Ozm_TextInputForm.h"
#include "net/requests/BankRequests.h"
#include "ui/MenuHandler.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "world/session/GameSession.h"
#include "world/session/SessionContext.h"
#include "features/trade/TradeState.h"

namespace {

void BankNotice(const std::string& Text) {
  if (wb_NoteForm) wb_NoteForm->AddMessage(Text);
}

// With no role the purse reads 0, so any amount above 0 is refused as too large.
uint32_t BankOwnMoney() { return GameContext().Role() ? GameContext().Role()->FMoney : 0; }

// Place may be -1, the starting value of PouchPlace, so the range is tested before the cast to an
// unsigned index.
bool BankPouchAt(const TRoleBagSection& Bag, int32_t Place) {
  if (Place < 0 || Place >= TRoleBagSection::kEntries) return false;
  const uint16_t item = Bag.Entries[static_cast<size_t>(Place)].Item;
  return item == kBankPouchItems[0] || item == kBankPouchItems[1];
}

// Returns the lowest matching place, or -1 when the section holds no pouch; HasBankPouch and
// UseBankPouch both test for that sign.
int32_t BankFirstPouch(const TRoleBagSection& Bag) {
  for (int32_t i = 0; i < TRoleBagSection::kEntries; ++i)
    if (BankPouchAt(Bag, i)) return i;
  return -1;
}

}  // namespace

TSC_BankHandle::TSC_BankHandle() { FTakeWatch.Reset(); }

void TSC_BankHandle::ClearPending() {
  FPendingItem = 0;
  FPendingValue = 0;
  FPendingTag = 0;
  FPendingCounts.clear();
  FPendingPlaces.clear();
  FPendingPrices.clear();
  FDeposits.clear();
}

void TSC_BankHandle::AskWithdrawAmount(int32_t Deposit) { PromptBankWithdraw(Deposit); }

void TSC_BankHandle::ShowItems() { ShowBankStoredItems(); }

void TSC_BankHandle::AddPendingDeposit(uint16_t Item, uint16_t Value, uint8_t Tag) {
  // upper_bound stops at the first greater tag, so a new unit lands behind its equals: with tags
  // 1, 2, 2, 5 waiting, another 2 goes in at index 3. DepositRuns depends on this order, since it
  // joins neighbours only.
  const auto after = std::upper_bound(FDeposits.begin(), FDeposits.end(), Tag,
                                      [](uint8_t t, const TBankDepositUnit& u) { return t < u.Tag; });
  FDeposits.insert(after, TBankDepositUnit{Item, Value, Tag});
}

void TSC_BankHandle::ClearPendingDeposit() { FDeposits.clear(); }

std::vector<TBankDepositRun> TSC_BankHandle::DepositRuns(int32_t Count) const {
  std::vector<TBankDepositRun> runs;
  // A negative Count becomes 0 before the cast; cast directly it would turn into a huge size and
  // take the whole list.
  const size_t n = std::min(FDeposits.size(), static_cast<size_t>(std::max(Count, 0)));
  for (size_t i = 0; i < n; ++i) {
    // The tag alone decides whether a unit joins the run, and the run keeps the item and value of
    // its first unit. Tags 1, 1, 3 with Count 3 give a run of two and a run of one.
    if (!runs.empty() && runs.back().Unit.Tag == FDeposits[i].Tag) {
      ++runs.back().Count;
      continue;
    }
    runs.push_back({FDeposits[i], 1});
  }
  return runs;
}

void TSC_BankHandle::OnDepositAmount(bool Ok, const std::string& Text) {
  int64_t amount = 0;
  if (!Ok || !ParseDecimal(Text, amount) || amount < 0) return;
  if (static_cast<uint64_t>(amount) <= BankOwnMoney()) {
    UseBankPouch();
    GameContext().Send(SendBankMoney, 0, amount);
    return;
  }
  BankNotice("您的钱不够喔");
  // An amount above the purse ends the whole visit, while a cancelled or unreadable answer leaves
  // it open.
  FreeBankHandle();
}

void TSC_BankHandle::OnWithdrawAmount(bool Ok, const std::string& Text) {
  int64_t amount = 0;
  // A negative amount is no withdrawal; refused before the pouch is spent on it.
  if (!Ok || !ParseDecimal(Text, amount) || amount < 0) return;
  // The typed amount is kept in 64 bits, so a number beyond the 32-bit range is still compared at
  // its true size.
  if (amount > BankState().Deposit) {
    BankNotice("您的存款不足");
    FreeBankHandle();
    return;
  }
  UseBankPouch();
  GameContext().Send(SendBankMoney, 1, amount);
}

void TSC_BankHandle::OnRemitName(bool Ok, const std::string& Name) {
  if (!Ok) return;
  // Kept in the controller because the next prompt answers with a number only; OnRemitAmount reads
  // the name from here.
  FRemitName = Name;
  if (Name.empty()) return BankNotice("姓名不可为空白");
  if (wb_TextInputForm)
    wb_TextInputForm->AskNumber("请输入汇款金额", 0, [](bool ok, int32_t amount) {
      if (SessionSlot(&TTradeState::wb_BankHandle)) SessionSlot(&TTradeState::wb_BankHandle)->OnRemitAmount(ok, amount);
    });
}

void TSC_BankHandle::OnRemitAmount(bool Ok, int32_t Amount) {
  // The prompt answers -1 for what is no number.
  if (!Ok || Amount < 0) return;
  // Amount is known not to be negative here, so the cast keeps its value. A refusal leaves the
  // visit open, unlike one in OnDepositAmount.
  if (static_cast<uint32_t>(Amount) > BankOwnMoney()) return BankNotice("您的钱不够喔");
  UseBankPouch();
  GameContext().Send(SendBankMoneyTo, 2, Amount, FRemitName);
}

bool TSC_BankHandle::AcceptTakeClick() {
  // A click that comes too early leaves the watch running, so hurried clicking does not push the
  // wait back: of clicks at 400, 900 and 1,100 ms only the last counts.
  if (!FTakeWatch.IsElapsed(kTakeClickMs)) return false;
  FTakeWatch.Reset();
  return true;
}

void TSC_BankHandle::TakeOne(int32_t Row) {
  if (Row < 0 || Row >= kItemLimit) return;
  const TBankItem& b = FItems[static_cast<size_t>(Row)];
  // An empty record ends here, before a use of the pouch is spent on it.
  if (b.Item == 0) return;
  UseBankPouch();
  GameContext().Send(SendBankItem, 1, b.Item, b.Value, b.Tag, 1);
}

void TSC_BankHandle::ChooseRecord(int32_t Row) {
  // Stored even when negative, so that no earlier choice is left for OnTakeCount to act on.
  FChosen = Row;
  if (Row < 0) return;
  if (wb_TextInputForm)
    wb_TextInputForm->AskNumber("请输入欲提领之数量", 0, [](bool ok, int32_t count) {
      if (SessionSlot(&TTradeState::wb_BankHandle)) SessionSlot(&TTradeState::wb_BankHandle)->OnTakeCount(ok, count);
    });
}

void TSC_BankHandle::OnTakeCount(bool Ok, int32_t Count) {
  // Counts travel in 16 bits: a larger one is not sent.
  if (Ok && FChosen >= 0 && FChosen < kItemLimit && Count > 0 && Count <= 0xFFFF) {
    const TBankItem& b = FItems[static_cast<size_t>(FChosen)];
    if (b.Item != 0) {
      UseBankPouch();
      GameContext().Send(SendBankItem, 1, b.Item, b.Value, b.Tag, Count);
    }
  }
  // Runs whatever the answer was: a cancelled or out-of-range count brings the list back just as a
  // sent one does.
  if (TSC_BankReciveObjForm* form = SessionSlot(&TTradeState::wb_BankReciveObjForm)) {
    form->FList->FDescriptions = true;
    form->ModalAgain();
  }
}

// The state owns the controller through FBank and wb_BankHandle only points at it. The returned
// reference ends with FreeBankHandle and should not be kept.
TSC_BankHandle& GetBankHandle() {
  TTradeState* state = TradeState();
  if (!state) throw std::logic_error("the money house was asked for outside the world");
  if (!state->FBank) {
    state->FBank = std::make_unique<TSC_BankHandle>();
    state->wb_BankHandle = state->FBank.get();
    // Done only when a controller is made, so a second service within the same visit keeps the
    // store window as it stands.
    BankState().SingleDeposit = false;
    if (TSC_BankItemForm* form = SessionSlot(&TTradeState::wb_BankItemForm)) form->Restart();
  }
  return *state->FBank;
}

void FreeBankHandle() {
  // The visit's windows go with it; the next visit starts them afresh.
  if (TTradeState* state = TradeState()) {
    // Without a visit under way the windows are left alone, which makes a repeated call harmless.
    if (state->FBank) {
      if (TSC_BankReciveObjForm* f = state->wb_BankReciveObjForm) f->Shut();
      if (TSC_BankItemForm* f = state->wb_BankItemForm) f->Shut();
    }
    // Cleared before the controller is destroyed, so the slot does not point at a freed object.
    state->wb_BankHandle = nullptr;
    state->FBank.reset();
  }
  // A fee asked later by another window is not the store window's single unit.
  BankState().SingleDeposit = false;
}

// ---- The services ----

void PromptBankDeposit() {
  HideTalk();
  if (wb_TextInputForm)
    wb_TextInputForm->AskText("请输入存款金额", [](bool ok, const std::string& text) {
      if (SessionSlot(&TTradeState::wb_BankHandle)) SessionSlot(&TTradeState::wb_BankHandle)->OnDepositAmount(ok, text);
    });
}

void PromptBankWithdraw(int32_t Deposit) {
  // The range is only shown here; OnWithdrawAmount does the checking, against BankState().Deposit.
  if (wb_TextInputForm)
    wb_TextInputForm->AskText("请输入金额 1.." + std::to_string(Deposit), [](bool ok, const std::string& text) {
      if (SessionSlot(&TTradeState::wb_BankHandle)) SessionSlot(&TTradeState::wb_BankHandle)->OnWithdrawAmount(ok, text);
    });
  HideTalk();
}

void ShowBankStoredItems() {
  if (!wb_GameSession || !SessionSlot(&TTradeState::wb_BankHandle)) return;
  TSC_BankReciveObjForm& form = wb_GameSession->Open(&TTradeState::wb_BankReciveObjForm);
  form.FList->Clear();
  if (BankState().ExpandedCount <= 0) return BankNotice("您没有任何物品");
  const TSC_BankHandle& bank = *SessionSlot(&TTradeState::wb_BankHandle);
  // Lines are added in record order without gaps, so a line's number is the index into FItems that
  // TakeOne and ChooseRecord take as Row.
  for (int32_t i = 0; i < bank.FItemCount && i < TSC_BankHandle::kItemLimit; ++i) {
    const TBankItem& b = bank.FItems[static_cast<size_t>(i)];
    form.FList->AddLine(BankRowText(b.Item, b.Count));
  }
  HideTalk();
  form.Open();
}

void OpenBankItemForm() {
  if (!wb_GameSession) return;
  wb_GameSession->Open(&TTradeState::wb_BankItemForm).Open();
  HideTalk();
}

void PromptBankRemitName() {
  if (wb_OzmTextInputForm) wb_OzmTextInputForm->Close();
  auto* form = new TOzm_TextInputForm(TOzm_TextInputForm::kFriends);
  wb_OzmTextInputForm = form;
  if (wb_MenuHandler) wb_MenuHandler->AddForm(form);
  form->AskText("请输入对方姓名", [](bool ok, const std::string& name) {
    if (SessionSlot(&TTradeState::wb_BankHandle)) SessionSlot(&TTradeState::wb_BankHandle)->OnRemitName(ok, name);
  });
}

void RequestBankList(int32_t Mode) {
  if (Twb_MsgSender* rq = GameContext().Requests())
    SendOpenBank(*rq, GameContext().Role() ? GameContext().Role()->FMoneyLock : 0);
  // The mode is stored whether or not a request could be sent, and this call begins the visit if
  // there is none.
  GetBankHandle().FMode = Mode;
}

void CloseBank() {
  FreeBankHandle();
  HideTalk();
}

bool HasBankPouch() { return GameContext().Role() && BankFirstPouch(GameContext().Role()->Bag(3)) >= 0; }

void UseBankPouch() {
  TBankState& s = BankState();
  // At the counter Portable is false and requests cost nothing.
  if (!s.Portable || !GameContext().Role()) return;
  const TRoleBagSection& bag = GameContext().Role()->Bag(3);
  // The bag compacts as entries leave it, so the place the pouch was used from may
  // hold another item by now.
  if (!BankPouchAt(bag, s.PouchPlace)) s.PouchPlace = BankFirstPouch(bag);
  if (s.PouchPlace < 0) return;  // gone: the windows' next frame ends the visit
  GameContext().Role()->UseBagItem(3, s.PouchPlace, 0);
}

void CheckBankPouch() {
  TBankState& s = BankState();
  if (!s.Portable || HasBankPouch()) return;
  // Cleared before the visit is closed, so the check in the next frame returns at once and the
  // notice appears a single time.
  s.Portable = false;
  BankNotice("方便袋随身钱庄已损坏");
  CloseBank();
}

// Services 0, 2 and 4 make the controller themselves, because their prompts and windows only look
// it up; 1 and 3 get it from RequestBankList. An unknown number begins no visit.
void RunBankService(int32_t Service) {
  switch (Service) {
    case 0: GetBankHandle(); return PromptBankDeposit();
    case 1: return RequestBankList(0);
    case 2: GetBankHandle(); return OpenBankItemForm();
    case 3: return RequestBankList(1);
    case 4: GetBankHandle(); return PromptBankRemitName();
    default: return;
  }
}
