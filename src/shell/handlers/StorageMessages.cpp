// Message 185: the remembered teleport point (31, 32, 48), the rented strong box
// (34 to 39) and the porter's storage window (40); message 169: the storage box
// (177 to 179). The lists themselves live with the choice dialog
// (items/StorageLists.h).
#include <string>

#include "engine/util/GameNotice.h"
#include "features/trade/StrongBoxForms.h"
#include "items/ListPops.h"
#include "items/StorageLists.h"
#include "net/PayloadReader.h"
#include "net/requests/CartsRequests.h"
#include "scene/SceneCtrl.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/OKCancelForm.h"
#include "world/Role.h"

namespace {

constexpr uint32_t kStrongBoxPrice = 3'000'000;

void TeleportAnswered(bool ok, int32_t) {
  if (ok && wb_MsgSender) SendTeleportMsg(*wb_MsgSender, 34, 2, 0, 0);
}

void OnTeleportMemory(TStageContext&, TPayloadReader& r) {
  switch (r.CurrentSubCode()) {
    case 31: {
      const uint8_t result = r.U8("the result");
      if (result == 1) AddNotice("已成功记忆这个地点");
      if (result == 2) AddNotice("无法记忆这个地点");
      break;
    }
    case 32: {
      if (r.Left() <= 5) return;
      const uint16_t map = r.U16("the map");
      if (map == 0) {
        AddNotice("无记忆任何点");
        return;
      }
      const std::string name = Twb_SceneCtrl::GetMapName(map);
      const std::string question = name.empty() ? "确定要传送到上一个记忆点吗？" : "确定要传送到〈" + name + "〉";
      if (wb_OKCancelForm) wb_OKCancelForm->Confirm(2, question, TeleportAnswered);
      break;
    }
    case 48: BuildQorListPop(0, 8, r.Rest()); break;
    default: break;
  }
}

void OnStrongBoxApply(TStageContext&, TPayloadReader&) {
  if (wb_Role1 && wb_Role1->FMoney >= kStrongBoxPrice)
    OpenStrongBoxCodeWindow(Twix_ApplyStrongBox::kApply);
  else
    AddNotice("你的金钱不足 申请保险箱需要300万");
}

void OnStrongBoxStored(TStageContext&, TPayloadReader& r) {
  const uint32_t money = r.U32("the money");
  if (wb_Role1) wb_Role1->FMoney = money;
  RemoveStoredPieces(ReadStoreEntries(r));
}

void OnStrongBoxList(TStageContext&, TPayloadReader& r) { ShowStrongBoxList(ReadStoreEntries(r)); }

void OnStrongBoxTaken(TStageContext&, TPayloadReader& r) { StrongBoxTaken(ReadStoreEntries(r)); }

// The fee question belongs to the storage window: without it the message is ignored.
void OnPorterStorageFee(TStageContext&, TPayloadReader& r) {
  const uint16_t item = r.U16("the item");
  const uint32_t fee = r.U32("the fee");
  StrongBoxFeeAnswered(item, fee);
}

void OnStrongBoxRent(TStageContext&, TPayloadReader& r) {
  const uint32_t rent = r.U32("the rent");
  if (!wb_OKCancelForm) return;
  wb_OKCancelForm->Confirm(static_cast<int32_t>(rent),
                           "保险箱的月租费将到期 你是否要续缴月租费" + std::to_string(rent) + "元",
                           [](bool ok, int32_t tag) { AnswerStrongBoxRent(ok, tag); });
}

void OnPorterStorageWindow(TStageContext&, TPayloadReader&) { OpenStrongBoxStorage(Twix_SaveStuffForm::kDirect); }

void OnStorageList(TStageContext&, TPayloadReader& r) {
  const uint8_t size = r.AtEnd() ? 0 : r.U8("the box size");
  ShowStorageList(size, ReadStoreEntries(r));
}

void OnStorageTaken(TStageContext&, TPayloadReader& r) {
  r.Skip(1, "the box size");
  StorageTaken(ReadStoreEntries(r));
}

void OnStorageStored(TStageContext&, TPayloadReader& r) {
  r.Skip(1, "the box size");
  RemoveStoredPieces(ReadStoreEntries(r));
}

}  // namespace

void RegisterStorageHandlers(TDispatch& d) {
  d.AddSubs(185, 31, 32, "OnTeleportMemory", OnTeleportMemory);
  d.AddSub(185, 48, "OnTeleportMemory", OnTeleportMemory);
  d.AddSub(185, 34, "OnStrongBoxApply", OnStrongBoxApply);
  d.AddSub(185, 35, "OnStrongBoxStored", OnStrongBoxStored);
  d.AddSub(185, 36, "OnStrongBoxList", OnStrongBoxList);
  d.AddSub(185, 37, "OnPorterStorageFee", OnPorterStorageFee);
  d.AddSub(185, 38, "OnStrongBoxTaken", OnStrongBoxTaken);
  d.AddSub(185, 39, "OnStrongBoxRent", OnStrongBoxRent);
  d.AddSub(185, 40, "OnPorterStorageWindow", OnPorterStorageWindow);
  d.AddSub(169, 177, "ShowStorageList", OnStorageList);
  d.AddSub(169, 178, "OnStorageTaken", OnStorageTaken);
  d.AddSub(169, 179, "OnStorageStored", OnStorageStored);
}
