// Two player-founded sects merging (code 188, sub-codes 68 to 73): the leader's
// agreement, the members' vote and the final change of sect; the sects' state's
// handlers, registered by the module. The invitation (188/67) stays with the stage: it
// reads the player's own game settings, which only the stage holds.
#include <string>

#include "features/sects/SectsState.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "ui/MessageForm.h"
#include "world/FactionManager.h"
#include "world/PlayerManager.h"
#include "world/Role.h"
#include "world/session/HandlerKit.h"
#include "world/session/SessionContext.h"

namespace {

using handlers::ShowBox;

constexpr size_t kAgreedTextBytes = 28;

}  // namespace

// 188/68: the other leader agreed.
void TSectsState::OnSectMergeAgreed(TSessionContext&, TPayloadReader& r) {
  const uint16_t id = r.U16("the sect id");
  if (Sect(id)) ShowBox((SectName(id) + "同意并派").substr(0, kAgreedTextBytes));
}

// 188/70: the merge took place.
void TSectsState::OnSectMergeDone(TSessionContext& c, TPayloadReader& r) {
  Twb_Role* role = c.Role();
  if (role) role->FSectMergeVote = 0;
  const uint16_t to = r.U16("the new sect id");
  const uint16_t from = r.U16("the old sect id");
  if (Twb_Player* own = KnownPlayer(c.OwnId())) {
    if (own->FSectId == from) {
      own->FSectId = to;
      if (role) role->SetSectId(to);
    }
    own->SetSectName(SectName(own->FSectId));
  }
  if (FSects && Sect(from)) FSects->Remove(from);
}

void TSectsState::OnSectMergeRefused(TSessionContext&, TPayloadReader&) { note_form::Notice("门派仓库的东西太多,无法被并"); }

// 188/72: the members vote on the merge.
void TSectsState::OnSectMergeVote(TSessionContext& c, TPayloadReader& r) {
  Twb_Role* role = c.Role();
  if (role) role->FSectMergeVote = 1;
  const uint16_t target = r.U16("the target sect id");
  const uint16_t own = role ? role->GetSectId() : 0;
  if (Sect(target)) ShowBox(SectName(own) + "将并入" + SectName(target) + " 请去投票吧");
}

void TSectsState::OnSectMergeApproved(TSessionContext&, TPayloadReader& r) {
  note_form::Notice("门主同意将" + SectName(r.U16("the sect id")) + "并入");
}
