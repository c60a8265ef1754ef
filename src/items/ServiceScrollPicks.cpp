// The pet merchant's call scroll: each service is checked first; a refused one shows
// its notice and keeps the scroll, an allowed one uses the scroll and then acts. The
// rename choice asks for the new nickname or name in the shared text prompt.
#include <array>
#include <string>
#include <utility>

#include "engine/util/GameNotice.h"
#include "items/ListPopAsks.h"
#include "items/NameAnswers.h"
#include "items/Ozm_Form.h"
#include "net/requests/NpcRequests.h"
#include "scene/SceneCtrl.h"
#include "ui/OKCancelForm.h"
#include "ui/TextInputForm.h"
#include "world/CommandState.h"
#include "world/FeatureWindowLink.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

namespace {

// The keeper service each line stands for (0: the goods shop).
constexpr std::array<int32_t, 6> kServices{38, 45, 42, 43, 0, 46};
constexpr int kBagSectionOfScrolls = 3;
constexpr int kPetGoodsShop = 145;

void Serve(int32_t choice, int32_t scroll) {
  Twb_Role* role = wb_Role1;
  if (!role || choice < 1 || choice > 6) return;
  const int32_t service = kServices[static_cast<size_t>(choice - 1)];
  if (service != 0) {
    if (const char* refusal = Twb_SceneCtrl::PetKeeperRefusal(service)) {
      AddNotice(refusal);
      return;
    }
  }
  role->UseBagItem(kBagSectionOfScrolls, scroll, 0);
  if (choice == 1) {
    OpenPetShopWindow();
  } else if (choice == 5) {
    // The shop data belongs to the game stage: a new visit starts it afresh.
    RaiseGameEvent(TShopVisitStarted{});
    if (wb_MsgSender) SendOpenShop(*wb_MsgSender, kPetGoodsShop);
  } else {
    Twb_SceneCtrl::SendPetKeeperRequest(service);
  }
}

}  // namespace

void TOzm_Form::PickPetMerchantService(int32_t row) {
  if (row < 1 || row > 6 || static_cast<size_t>(row) > FRows.size()) return;
  const int32_t scroll = FContext;
  if (!wb_OKCancelForm) return;
  wb_OKCancelForm->Confirm(row + 30, "确定选择「" + FRows[static_cast<size_t>(row - 1)].Text + "」",
                           [scroll](bool ok, int32_t tag) {
                             if (ok) Serve(tag - 30, scroll);
                           });
}

void TOzm_Form::PickRenameKind(int32_t row) {
  if (!wb_TextInputForm) return;
  if (row == 1) {
    wb_TextInputForm->AskText("请输入新的外号", NicknameEntered);
  } else if (row == 2) {
    // A resumed session cannot pay the renaming fee.
    if (list_pop::ResumedByReconnect()) return;
    wb_TextInputForm->AskText("确定选择「更改名称」(确认后,将扣除游戏点数100点)", RenameAnswered);
  }
}
