// The money house: the account's money and items (40), money deposited, withdrawn or
// remitted (38), an item stored or withdrawn (39), and the fee for storing an item
// (136), which asks how many to store and then whether to pay.
#include <algorithm>
#include <climits>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "engine/tables/ItemTable.h"
#include "features/trade/BankForms.h"
#include "features/trade/SC_BankHandle.h"
#include "hud/NoteForm.h"
#include "hud/TalkForm.h"
#include "net/PayloadReader.h"
#include "net/requests/BankRequests.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "features/trade/TradeState.h"
#include "world/session/SessionContext.h"

// The count prompt of a storage fee: asks whether to pay for that many pieces.
void OnBankStoreCount(bool accepted, int32_t count);

namespace {

using note_form::Notice;

void ChatLine(const std::string& text, int channel) {
  if (wb_NoteForm) wb_NoteForm->AddChatLine(text, channel, true, -1);
}

}  // namespace

void TTradeState::OnMoneyHouseResult(TSessionContext& Session, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  const int32_t amount = r.NonNegative32("the amount");
  const uint32_t money = r.U32("the money");
  const std::string name = kind == 2 || kind == 3 ? r.Rest() : std::string();
  if (Twb_Role* role = Session.Role()) role->FMoney = money;
  const std::string sum = std::to_string(amount);
  switch (kind) {
    case 0: Notice("您已经成功存入" + sum + "元"); break;
    case 1: Notice("您已经成功提出" + sum + "元"); break;
    case 2: Notice("你已成功汇款给" + name + "  " + sum + "元，目前余额：" + std::to_string(money)); break;
    case 3: ChatLine("你收到" + name + "汇给你" + " " + sum + "元", 12); break;
    default: break;
  }
  FreeBankHandle();
}

namespace {

// A record of the account as text; the list is kept in text order and a record sent
// twice is listed once.
std::string RecordText(const TBankItem& b) {
  return std::to_string(b.Item) + "@" + std::to_string(b.Value) + "@@" + std::to_string(b.Tag) + "@@@" +
         std::to_string(b.Count);
}

}  // namespace

void TTradeState::OnMoneyHouseList(TSessionContext&, TPayloadReader& r) {
  TSC_BankHandle* bank = SessionSlot(&TTradeState::wb_BankHandle);
  if (!bank) return;
  const uint32_t deposit = r.U32("the deposit");
  std::set<std::string> seen;
  std::vector<std::pair<std::string, TBankItem>> records;
  int32_t sent = 0;
  while (!r.AtEnd()) {
    TBankItem b;
    b.Item = r.U16("the item");
    b.Value = r.U16("the value");
    b.Tag = r.U8("the tag");
    b.Count = r.U16("the count");
    if (++sent > TSC_BankHandle::kItemLimit) return;
    std::string text = RecordText(b);
    if (seen.insert(text).second) records.emplace_back(std::move(text), b);
  }
  std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.first < b.first; });

  TBankState& state = BankState();
  state.Deposit = static_cast<int32_t>(deposit);
  state.Expanded.clear();
  bank->FItems = {};
  bank->FItemCount = static_cast<int32_t>(records.size());
  for (size_t i = 0; i < records.size(); ++i) {
    bank->FItems[i] = records[i].second;
    // Each distinct record has one place in the withdrawal list.
    state.Expanded.push_back(records[i].second);
  }
  state.ExpandedCount = static_cast<int32_t>(state.Expanded.size());

  if (bank->FMode == 0) {
    if (deposit != 0) {
      HideTalk();
      bank->AskWithdrawAmount(state.Deposit);
      return;
    }
    Notice("您在钱庄没有任何存款");
    FreeBankHandle();
    HideTalk();
    return;
  }
  if (bank->FMode != 1) return;
  if (state.ExpandedCount > 0) return bank->ShowItems();
  Notice("您没有任何物品");
  if (TSC_BankReciveObjForm* form = SessionSlot(&TTradeState::wb_BankReciveObjForm)) form->Shut();
}

namespace {

constexpr uint16_t kChestItem = 58099;
constexpr size_t kWithdrawLineBytes = 87;

}  // namespace

void TTradeState::OnMoneyHouseItemStored(TSessionContext& Session, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint16_t count = r.U16("the count");
  Twb_Role* role = Session.Role();
  if (kind == 0) {
    const uint32_t money = r.U32("the money");
    const uint8_t tag = r.U8("the tag");
    if (!role) return;
    if (item == kChestItem) role->ClearChest();
    for (int i = 0; i < count; ++i)
      if (!role->RemoveBagItem(item, value, 0, tag)) role->RemoveBagItem(item, value, 20, tag);
    ChatLine("钱庄老板:您的" + KnownItemName(item) + "已经成功存入钱庄", 10);
    role->FMoney = money;
    return;
  }
  if (kind != 1) return;
  std::string line = "钱庄老板:您已经成功提出" + KnownItemName(item);
  if (line.size() > kWithdrawLineBytes) line.resize(kWithdrawLineBytes);
  ChatLine(line, 10);
  if (!role) return;
  // A full bag refuses the rest of the pieces.
  for (int i = 0; i < count; ++i)
    if (!role->AddBagItem(item, value, 0, ItemStackByte(item))) break;
  if (Twb_MsgSender* requests = Session.Requests()) SendOpenBank(*requests, role->FMoneyLock);
}

namespace {

std::string FeeQuestion(int64_t fee) {
  return BankState().ItemName + " " + "此物品储存的费用共要" + std::to_string(fee) + "元" + "请问您愿意储存吗";
}

void StoreAnswer(bool accepted, int32_t count) { ConfirmBankDeposit(accepted, count); }

}  // namespace

void TTradeState::OnBankStoreFee(TSessionContext& Session, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  const uint16_t value = r.U16("the value");
  const uint8_t tag = r.U8("the tag");
  const int32_t fee = r.NonNegative32("the fee");
  // A prompt still open is answered "declined" by the new one, which clears what it
  // waited on: the new item is kept after the ask.
  const std::string name = KnownItemName(item);
  // The most the player can store: the units the store window's click gathered, or
  // else the free pieces carried.
  TBankState& state = BankState();
  const bool gathered = SessionSlot(&TTradeState::wb_BankHandle) && !SessionSlot(&TTradeState::wb_BankHandle)->FDeposits.empty();
  const Twb_Role* role = Session.Role();
  const int32_t largest = gathered ? state.IdenticalCount
                          : role   ? role->CountMatchingFreeBagItem(item, value, tag)
                                   : 0;
  if (state.FromStrongBox || state.SingleDeposit) {
    state.ItemName = name;
    if (wb_OKCancelForm) wb_OKCancelForm->Confirm(1, FeeQuestion(fee), StoreAnswer);
  } else if (wb_TextInputForm) {
    wb_TextInputForm->AskNumber("您将存入" + name + "  请输入数量 1.." + std::to_string(largest), largest,
                                OnBankStoreCount);
  }
  TSC_BankHandle& bank = GetBankHandle();
  bank.FPendingItem = item;
  bank.FPendingValue = value;
  bank.FPendingTag = tag;
  state.StoreFee = fee;
  state.ItemName = name;
  state.LargestCount = largest;
}

void OnBankStoreCount(bool accepted, int32_t count) {
  if (TSC_BankItemForm* form = SessionSlot(&TTradeState::wb_BankItemForm)) form->ModalAgain();
  TSC_BankHandle* bank = SessionSlot(&TTradeState::wb_BankHandle);
  const TBankState& state = BankState();
  if (!accepted || count <= 0) {
    if (bank) bank->ClearPending();
    return;
  }
  if (count > state.LargestCount) {
    Notice("您没有那么多 " + state.ItemName + " 请重新输入");
    if (bank) bank->ClearPending();
    return;
  }
  const int64_t fee = int64_t{count} * state.StoreFee;
  if (fee > INT32_MAX) {
    if (bank) bank->ClearPending();
    return;
  }
  if (wb_OKCancelForm) wb_OKCancelForm->Confirm(count, FeeQuestion(fee), StoreAnswer);
}
