// Two player-founded sects merging (code 188, sub-codes 67 to 73): the invitation,
// the leader's agreement, the members' vote and the final change of sect.
#include <string>

#include "net/PayloadReader.h"
#include "net/requests/ServiceRequests.h"
#include "shell/handlers/HandlerLookups.h"
#include "shell/login/GameSet.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/MessageForm.h"
#include "ui/OKCancelForm.h"
#include "world/FactionManager.h"
#include "world/Role.h"

namespace {

using handlers::KnownPlayer;
using handlers::Notice;
using handlers::ShowBox;

constexpr size_t kAgreedTextBytes = 28;
constexpr char kMergeYes = 1;
constexpr char kMergeNo = 2;

const Twb_Faction* Sect(uint16_t Id) { return SessionSlot(&TWorldState::wb_FactionManager) ? SessionSlot(&TWorldState::wb_FactionManager)->Find(Id) : nullptr; }
std::string SectName(uint16_t Id) {
  const Twb_Faction* f = Sect(Id);
  return f ? f->Name : std::string();
}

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

// 188/68: the other leader agreed.
void OnSectMergeAgreed(TStageContext&, TPayloadReader& r) {
  const uint16_t id = r.U16("the sect id");
  if (Sect(id)) ShowBox((SectName(id) + "同意并派").substr(0, kAgreedTextBytes));
}

// 188/70: the merge took place.
void OnSectMergeDone(TStageContext& Stage, TPayloadReader& r) {
  if (wb_Role1) wb_Role1->FSectMergeVote = 0;
  const uint16_t to = r.U16("the new sect id");
  const uint16_t from = r.U16("the old sect id");
  if (Twb_Player* own = KnownPlayer(Stage.OwnId())) {
    if (own->FSectId == from) {
      own->FSectId = to;
      if (wb_Role1) wb_Role1->SetSectId(to);
    }
    own->SetSectName(SectName(own->FSectId));
  }
  if (SessionSlot(&TWorldState::wb_FactionManager) && Sect(from)) SessionSlot(&TWorldState::wb_FactionManager)->Remove(from);
}

void OnSectMergeRefused(TStageContext&, TPayloadReader&) { Notice("门派仓库的东西太多,无法被并"); }

// 188/72: the members vote on the merge.
void OnSectMergeVote(TStageContext&, TPayloadReader& r) {
  if (wb_Role1) wb_Role1->FSectMergeVote = 1;
  const uint16_t target = r.U16("the target sect id");
  const uint16_t own = wb_Role1 ? wb_Role1->GetSectId() : 0;
  if (Sect(target)) ShowBox(SectName(own) + "将并入" + SectName(target) + " 请去投票吧");
}

void OnSectMergeApproved(TStageContext&, TPayloadReader& r) {
  Notice("门主同意将" + SectName(r.U16("the sect id")) + "并入");
}

}  // namespace

void RegisterSectMergeHandlers(TDispatch& d) {
  d.AddSub(188, 67, "DispatchEstateMessage", OnSectMergeInvite);
  d.AddSub(188, 68, "DispatchEstateMessage", OnSectMergeAgreed);
  d.AddSub(188, 70, "DispatchEstateMessage", OnSectMergeDone);
  d.AddSub(188, 71, "DispatchEstateMessage", OnSectMergeRefused);
  d.AddSub(188, 72, "DispatchEstateMessage", OnSectMergeVote);
  d.AddSub(188, 73, "DispatchEstateMessage", OnSectMergeApproved);
}
