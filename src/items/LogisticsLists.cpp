/*
 * Runs the logistics dialogs from the picked row to the request sent to the server. A right pick
 * stores its row in the session's wb_LogisticsLists, the amount prompt adds key and amount, and
 * the confirmation checks the money and sends. TakeFromLogisticsList later reads the same Pick and
 * Amount, so both must still describe the move when its result is applied. Grantor and permit
 * dialogs share that session record, with GrantorPick, Action and LastSent as their own fields.
 * Rows count from 1 throughout, while the vectors behind them count from 0.
 */
#include "items/LogisticsLists.h"

#include "engine/util/FileLog.h"
#include "engine/util/WireBytes.h"
#include "items/ListPopKit.h"
#include "items/Ozm_Form.h"
#include "items/StorageLists.h"
#include "net/PayloadReader.h"
#include "engine/util/GameNotice.h"
#include "items/Ozm_TextInputForm.h"
#include "net/requests/ServiceRequests.h"
#include "ui/MenuHandler.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/Role.h"
#include "world/Wix_HighLevelSkill.h"
#include "items/ItemsState.h"

using namespace listpop;

namespace {

constexpr TLook kListLook{"get003", 280, 85, 324, 382};
constexpr uint16_t kTitleColour = 1397, kRowColour = 0xFFFF;
// The money a move between logistics centres costs.
constexpr uint32_t kDepositFee = 10'000;

// Pads the name to 24 bytes so that the counts line up; a longer name is not cut and pushes its
// count to the right.
std::string Line(const TLogisticsEntry& E) { return Pad("%-24s", E.Name) + "x " + Num(E.Count); }

// The list dialog takes the mouse back after a prompt or a question over it.
void BackToList() {
  TOzm_Form* f = wb_OzmForm;
  if (!f) return;
  f->SetVisible(true);
  f->FHoverHighlight = true;
  if (wb_MenuHandler) wb_MenuHandler->SetModal(1, f);
}

const std::vector<TLogisticsEntry>& KeptList(bool Store) {
  return Store ? SessionValue(&TItemsState::wb_LogisticsLists).Bank : SessionValue(&TItemsState::wb_LogisticsLists).Other;
}

// Null when nothing is picked or the list has become shorter than the pick. The pointer goes into
// the session's vector, so use it before that list changes.
const TLogisticsEntry* PickedEntry(bool Store) {
  const std::vector<TLogisticsEntry>& list = KeptList(Store);
  const int32_t pick = SessionValue(&TItemsState::wb_LogisticsLists).Pick;
  return pick >= 1 && static_cast<size_t>(pick) <= list.size() ? &list[static_cast<size_t>(pick - 1)] : nullptr;
}

// The list comes back before anything is decided, so a cancel, too little money and a sent request
// all end on it. Neither the money nor the row's count changes here.
void DepositConfirmed(bool Store, bool Ok) {
  BackToList();
  if (!Ok) return;
  const TLogisticsLists& l = SessionValue(&TItemsState::wb_LogisticsLists);
  // Exactly 10,000 is enough; 9,999 is refused.
  if (!wb_Role1 || wb_Role1->FMoney < kDepositFee) {
    AddNotice("金钱不够 交易失败", 0);
    return;
  }
  if (!wb_MsgSender) return;
  // Key and amount are common to both requests; a move from another player's centre puts the
  // owner's id in front.
  const std::string pending = IntToBytes(l.PendingKey) + WordToBytes(l.Amount);
  if (Store)
    SendServiceCode29(*wb_MsgSender, pending);
  else
    SendServiceCode2E(*wb_MsgSender, IntToBytes(l.OtherOwner) + pending);
}

// The amount answered for the picked row of the bank list (Store) or of another
// player's centre. Nothing or a cancel goes back to the list; an amount the row does
// not hold is refused there; else the move is kept and confirmed first.
void AmountEntered(bool Store, bool Ok, int32_t Amount) {
  const TLogisticsEntry* e = PickedEntry(Store);
  // Below 1 is no amount: -1 is the prompt's own "nothing", and a negative count
  // must never reach the request.
  if (!Ok || Amount < 1 || !e) return BackToList();
  if (e->Count < Amount) {
    AddNotice("您没有那么多 " + e->Name + " 请重新输入", 0);
    return BackToList();
  }
  // The item fills the low 16 bits and the value the high ones: item 0x0102 with value 3 gives
  // 0x00030102.
  SessionValue(&TItemsState::wb_LogisticsLists).PendingKey = static_cast<uint32_t>(e->Item) | static_cast<uint32_t>(e->Value) << 16;
  // The cast loses nothing, since the amount is now between 1 and the row's 16-bit count.
  SessionValue(&TItemsState::wb_LogisticsLists).Amount = static_cast<uint16_t>(Amount);
  if (wb_OKCancelForm)
    wb_OKCancelForm->Confirm(0, e->Name + "请问您愿意储存吗", [Store](bool ok, int32_t) { DepositConfirmed(Store, ok); });
}

// A right pick of a kept list: the row is remembered, the dialog's highlight goes off
// and the amount is asked for.
void AskAmount(TOzm_Form& f, int32_t Row, bool Store) {
  const std::vector<TLogisticsEntry>& list = Store ? SessionValue(&TItemsState::wb_LogisticsLists).Bank : SessionValue(&TItemsState::wb_LogisticsLists).Other;
  // Checked before Pick is written, so a row outside the list leaves the earlier pick alone.
  if (Row < 1 || static_cast<size_t>(Row) > list.size() || !wb_TextInputForm) return;
  SessionValue(&TItemsState::wb_LogisticsLists).Pick = Row;
  f.FHoverHighlight = false;
  const TLogisticsEntry& e = list[static_cast<size_t>(Row - 1)];
  // The row's count is handed over as the limit, yet AmountEntered looks the entry up again and
  // compares once more, because it works from the session's list at the time of the answer.
  wb_TextInputForm->AskNumber(std::string(Store ? "您将存入" : "您将提领") + e.Name + "  请输入数量 1.." + Num(e.Count),
                              e.Count, [Store](bool Ok, int32_t n) { AmountEntered(Store, Ok, n); });
}

}  // namespace

std::optional<std::vector<TLogisticsEntry>> ReadLogisticsEntries(TPayloadReader& R, size_t Limit) {
  const uint16_t n = R.U16("the entry count");
  if (n > Limit) {
    WriteErrorLog("logistics list: " + Num(n) + " entries refused");
    return std::nullopt;
  }
  // Sized only after the limit test, so a count from the payload can't demand more than Limit
  // entries.
  std::vector<TLogisticsEntry> out(n);
  for (TLogisticsEntry& e : out) {
    e.Item = R.U16("the item");
    e.Value = R.U16("the value");
    e.Count = R.U16("the count");
    // The name is not part of the payload; it is looked up from the item number.
    e.Name = StoreItemName(e.Item);
  }
  return out;
}

void ShowLogisticsDialog(const std::string& Title, const std::vector<TLogisticsEntry>& Entries, TLogisticsKept Kept) {
  Build("logistics list", [&](TOzm_Form& f) {
    Begin(f, kListLook, Title, true, 45, kTitleColour, kRowColour);
    f.FTitleTop = 18;
    // The capture refers to the dialog object itself, not to Build's local pointer, so the handler
    // can run after Build has returned.
    f.FOnHover = [&f](int32_t index) { f.HoverStoreItem(index); };
    if (Kept != TLogisticsKept::None) {
      const bool store = Kept == TLogisticsKept::Bank;
      // The list has to stay open behind the amount prompt, since BackToList shows the same rows
      // again afterwards.
      f.FCloseOnRightChoose = false;
      f.FOnRightChoose = [&f, store](int32_t row) { AskAmount(f, row, store); };
    }
    for (const TLogisticsEntry& e : Entries) {
      f.AddOption(Line(e));
      // One value per option, in the same order, so a row's item can be found by its position.
      f.FRowValues.push_back(e.Item);
    }
    f.ShowList(2);
  });
}

namespace {

void PickGrantorAction(int32_t Choice) {
  const int32_t pick = SessionValue(&TItemsState::wb_LogisticsLists).GrantorPick;
  const std::vector<std::string>& names = SessionValue(&TItemsState::wb_LogisticsLists).Grantors;
  // The pick must lie within both the fixed limit of 20 and the names actually held, as the list
  // may have changed since the row was chosen.
  if (pick < 1 || pick > static_cast<int32_t>(TLogisticsLists::kGrantors) || static_cast<size_t>(pick) > names.size())
    return;
  const std::string& name = names[static_cast<size_t>(pick - 1)];
  if (!wb_MsgSender) return;
  // 1 and 2 follow the order in which PickGrantor adds its two options; reordering those means
  // changing the codes here too.
  if (Choice == 1) SendServiceMsg(*wb_MsgSender, 0x2D, name);
  else if (Choice == 2) SendServiceMsg(*wb_MsgSender, 0x49, name);
}

// Reuses the grantors' dialog for the two-action menu. The grantor's row goes into the session
// first, because the menu's own callback receives only the chosen action.
void PickGrantor(TOzm_Form& f, int32_t Index) {
  SessionValue(&TItemsState::wb_LogisticsLists).GrantorPick = Index;
  f.SetBounds(300, 200, 194, 133);
  f.FPicKey = "add009";
  f.FTitle = "请选择";
  f.FTitleColor = 1397;
  f.FBigTitle = true;
  f.FTitleTop = 22;
  f.FRowColor = 31;
  f.FOnChoose = &PickGrantorAction;
  f.AddOption("领取物品");
  f.AddOption("删除授权人");
  f.SetLineHeight(26);
  f.SetTextTop(66);
  f.ShowList(1);
}

}  // namespace

namespace {

// The name prompt's answer goes to the advanced skills; what went out is kept for the
// server's answer.
void PermitNameEntered(uint8_t Kind, bool Ok, const std::string& Name) {
  if (!SessionSlot(&TWorldState::wb_HighLevelSkill)) return;
  const bool sent = Kind == 1 ? SessionSlot(&TWorldState::wb_HighLevelSkill)->OnPermitName(Ok, Name) : SessionSlot(&TWorldState::wb_HighLevelSkill)->OnRevokeName(Ok, Name);
  // LastSent changes only when a request went out, so a cancelled or rejected name keeps the
  // previous value.
  if (sent) SessionValue(&TItemsState::wb_LogisticsLists).LastSent = Kind;
}

void AskPermitName(uint8_t Kind) {
  // The global pointer doubles as the sign that a prompt exists, and is set before the new form is
  // asked for a name.
  if (wb_OzmTextInputForm) return;
  auto* form = new TOzm_TextInputForm(TOzm_TextInputForm::kNoList);
  wb_OzmTextInputForm = form;
  if (wb_MenuHandler) wb_MenuHandler->AddForm(form);
  form->AskText(Kind == 1 ? "请输入对方姓名(授权)" : "请输入对方姓名(取消授权)",
                [Kind](bool Ok, const std::string& Name) { PermitNameEntered(Kind, Ok, Name); });
}

}  // namespace

void AskLogisticsPermit() {
  const TLogisticsLists& l = SessionValue(&TItemsState::wb_LogisticsLists);
  if (l.Action == 1 || l.Action == 2) return AskPermitName(l.Action);
  Build("permission list", [&l](TOzm_Form& f) {
    Begin(f, TLook{"add001", 300, 200, 195, 194}, "授权名单", true, 15, 1397, 31);
    f.FTitleTop = 22;
    // Adds five rows whatever arrived: two names are followed by three blank rows.
    for (size_t k = 0; k < TLogisticsLists::kPermits; ++k) f.AddOption(k < l.Permits.size() ? l.Permits[k] : "");
    f.SetLineHeight(26);
    f.SetTextTop(58);
    f.ShowList(1);
  });
}

void ShowGrantorsDialog() {
  Build("grantors' list", [](TOzm_Form& f) {
    Begin(f, TLook{"cwugon2", 280, 140, 326, 295}, "玩家名单", false, 0, 2113, 31);
    f.FTitleTop = 42;
    f.FOnChoose = [&f](int32_t index) { PickGrantor(f, index); };
    for (const std::string& name : SessionValue(&TItemsState::wb_LogisticsLists).Grantors) {
      // Stopping, not skipping, keeps row k equal to Grantors[k-1]. With "A", "", "B" only A is
      // shown; skipping the gap would put B on row 2, where PickGrantorAction finds the empty
      // name.
      if (name.empty()) break;
      f.AddOption(name);
    }
    f.SetLineHeight(20);
    f.SetTextTop(58);
    f.ShowList(2);
  });
}

// List must be the one the pick was made in, and one call belongs to one completed move, as Pick
// and Amount stay set.
bool TakeFromLogisticsList(std::vector<TLogisticsEntry>& List) {
  const int32_t pick = SessionValue(&TItemsState::wb_LogisticsLists).Pick;
  if (pick < 1 || static_cast<size_t>(pick) > List.size()) return false;
  TLogisticsEntry& e = List[static_cast<size_t>(pick - 1)];
  if (SessionValue(&TItemsState::wb_LogisticsLists).Amount > e.Count) return false;
  // A count of 30 less 12 leaves 18. Taking all 30 leaves a row with 0 rather than removing it, so
  // the later rows keep their numbers.
  e.Count = static_cast<uint16_t>(e.Count - SessionValue(&TItemsState::wb_LogisticsLists).Amount);
  if (wb_OzmForm) SetLineText(*wb_OzmForm, pick, Line(e));
  return true;
}
