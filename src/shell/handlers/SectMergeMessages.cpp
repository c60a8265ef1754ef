// Another sect's leader invites the own sect to merge (code 188, sub-code 67): the
// question goes up only while the player's own settings take such invitations, which
// the stage holds. The rest of the merge is the sects module's (features/sects/).
#include <string>

#include "net/PayloadReader.h"
#include "net/requests/ServiceRequests.h"
#include "world/session/HandlerKit.h"
#include "world/GameSet.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/OKCancelForm.h"

namespace {

using handlers::KnownPlayer;

constexpr char kMergeYes = 1;
constexpr char kMergeNo = 2;

// 188/67: another sect's leader invites the own sect.
void OnSectMergeInvite(TStageContext&, TPayloadReader& r) {
  if (!wb_GameSet || wb_GameSet->FSectMergeInvites == 0) return;
  const int32_t inviter = r.NonNegative32("the inviter");
  const Twb_Player* p = KnownPlayer(inviter);
  if (!p || !wb_OKCancelForm) return;
  wb_OKCancelForm->Confirm(inviter, p->GetName() + "邀你合并门派", [](bool ok, int32_t) {
    if (wb_MsgSender) SendServiceCode3B(*wb_MsgSender, std::string(1, ok ? kMergeYes : kMergeNo));
  });
}

}  // namespace

void RegisterSectMergeHandlers(TDispatch& d) {
  d.AddSub(188, 67, "DispatchEstateMessage", OnSectMergeInvite);
}
