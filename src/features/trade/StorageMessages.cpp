// Message 185: the remembered teleport point (31, 32, 48), the rented strong box
// (34 to 39) and the porter's storage window (40); message 169: the storage box
// (177 to 179). The lists themselves live with the choice dialog
// (items/StorageLists.h).
#include <string>

#include "engine/util/GameNotice.h"
#include "features/trade/StrongBoxForms.h"
#include "features/trade/TradeState.h"
#include "items/ListPops.h"
#include "items/StorageLists.h"
#include "net/PayloadReader.h"
#include "net/requests/CartsRequests.h"
#include "scene/SceneCtrl.h"
#include "ui/OKCancelForm.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "world/session/StateHandlers.h"

namespace {

// Must agree with the notice in OnStrongBoxApply, which spells the sum as 300万, that is 300 times
// 10,000.
constexpr uint32_t kStrongBoxPrice = 3'000'000;

// Runs when the player answers the question from sub-code 32. A refusal sends nothing, and the tag
// is ignored.
void TeleportAnswered(bool ok, int32_t) {
  if (ok) GameContext().Send(SendTeleportMsg, 34, 2, 0, 0);
}

}  // namespace

void TTradeState::OnTeleportMemory(TSessionContext&, TPayloadReader& r) {
  switch (r.CurrentSubCode()) {
    case 31: {
      const uint8_t result = r.U8("the result");
      // Only 1 and 2 produce a notice; another value passes silently.
      if (result == 1) AddNotice("已成功记忆这个地点");
      if (result == 2) AddNotice("无法记忆这个地点");
      break;
    }
    case 32: {
      // At least six unread bytes are required although only the first two are used here; a
      // shorter message is dropped without a notice.
      if (r.Left() <= 5) return;
      const uint16_t map = r.U16("the map");
      // Map 0 stands for no remembered point, so the player is told so and no question follows.
      if (map == 0) {
        AddNotice("无记忆任何点");
        return;
      }
      const std::string name = Twb_SceneCtrl::GetMapName(map);
      // A map without a known name still gets a question, worded as the last remembered point.
      const std::string question = name.empty() ? "确定要传送到上一个记忆点吗？" : "确定要传送到〈" + name + "〉";
      if (wb_OKCancelForm) wb_OKCancelForm->Confirm(2, question, TeleportAnswered);
      break;
    }
    case 48: BuildQorListPop(0, 8, r.Rest()); break;
    default: break;
  }
}

// Having exactly 3,000,000 is enough. A missing role ends in the same notice as too little money.
// Nothing is deducted here; only the code window opens.
void TTradeState::OnStrongBoxApply(TSessionContext& c, TPayloadReader&) {
  if (c.Role() && c.Role()->FMoney >= kStrongBoxPrice)
    OpenStrongBoxCodeWindow(Twix_ApplyStrongBox::kApply);
  else
    AddNotice("你的金钱不足 申请保险箱需要300万");
}

void TTradeState::OnStrongBoxStored(TSessionContext& c, TPayloadReader& r) {
  // The money is read even when there is no role, because the entries follow it in the message. It
  // replaces the purse with a new total and is not a difference.
  const uint32_t money = r.U32("the money");
  if (Twb_Role* role = c.Role()) role->FMoney = money;
  RemoveStoredPieces(ReadStoreEntries(r));
}

void TTradeState::OnStrongBoxList(TSessionContext&, TPayloadReader& r) { ShowStrongBoxList(ReadStoreEntries(r)); }

void TTradeState::OnStrongBoxTaken(TSessionContext&, TPayloadReader& r) { StrongBoxTaken(ReadStoreEntries(r)); }

// The fee question belongs to the storage window: without it the message is ignored.
void TTradeState::OnPorterStorageFee(TSessionContext&, TPayloadReader& r) {
  // The two reads stay separate statements: the evaluation order of function arguments is
  // unspecified, so reading inside the call could swap item and fee.
  const uint16_t item = r.U16("the item");
  const uint32_t fee = r.U32("the fee");
  StrongBoxFeeAnswered(item, fee);
}

void TTradeState::OnStrongBoxRent(TSessionContext&, TPayloadReader& r) {
  const uint32_t rent = r.U32("the rent");
  if (!wb_OKCancelForm) return;
  // The rent travels as the dialog's tag, so the answer gets the amount without any stored state:
  // a rent of 5000 is shown as 5000元 and comes back as tag 5000.
  wb_OKCancelForm->Confirm(static_cast<int32_t>(rent),
                           "保险箱的月租费将到期 你是否要续缴月租费" + std::to_string(rent) + "元",
                           [](bool ok, int32_t tag) { AnswerStrongBoxRent(ok, tag); });
}

void TTradeState::OnPorterStorageWindow(TSessionContext&, TPayloadReader&) { OpenStrongBoxStorage(Twix_SaveStuffForm::kDirect); }

void TTradeState::OnStorageList(TSessionContext&, TPayloadReader& r) {
  // An empty message is accepted and counts as size 0. The size byte must be taken before
  // ReadStoreEntries, which continues from the reader's position.
  const uint8_t size = r.AtEnd() ? 0 : r.U8("the box size");
  ShowStorageList(size, ReadStoreEntries(r));
}

void TTradeState::OnStorageTaken(TSessionContext&, TPayloadReader& r) {
  // The size is not needed here, but its byte must be passed over so that the entries start at the
  // right place.
  r.Skip(1, "the box size");
  StorageTaken(ReadStoreEntries(r));
}

// Ends in the same RemoveStoredPieces as the strong box's sub-code 35, but carries no money to
// update.
void TTradeState::OnStorageStored(TSessionContext&, TPayloadReader& r) {
  r.Skip(1, "the box size");
  RemoveStoredPieces(ReadStoreEntries(r));
}

// Ties each message code and sub-code to its handler. A new case in OnTeleportMemory also needs
// its sub-code registered here.
void RegisterStorageHandlers(TStateHandlers<TTradeState>& h) {
  h.Subs<&TTradeState::OnTeleportMemory>(185, 31, 32);
  h.Sub<&TTradeState::OnTeleportMemory>(185, 48);
  h.Sub<&TTradeState::OnStrongBoxApply>(185, 34);
  h.Sub<&TTradeState::OnStrongBoxStored>(185, 35);
  h.Sub<&TTradeState::OnStrongBoxList>(185, 36);
  h.Sub<&TTradeState::OnPorterStorageFee>(185, 37);
  h.Sub<&TTradeState::OnStrongBoxTaken>(185, 38);
  h.Sub<&TTradeState::OnStrongBoxRent>(185, 39);
  h.Sub<&TTradeState::OnPorterStorageWindow>(185, 40);
  h.Sub<&TTradeState::OnStorageList>(169, 177);
  h.Sub<&TTradeState::OnStorageTaken>(169, 178);
  h.Sub<&TTradeState::OnStorageStored>(169, 179);
}
