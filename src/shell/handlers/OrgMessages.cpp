// Organisation messages: the recall vote (90), whose sub-code 3 carries the attribute
// roll of character creation instead.
#include <string>

#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "shell/login/NewRoleForm.h"
#include "shell/stage/StageCtrl.h"
#include "world/Role.h"

void Twb_StageCtrl::OnOrgRecallVote(const std::string& payload) {
  TPayloadReader r(payload, FDispatchCode);
  switch (r.SubCode()) {
    case 1:
    case 2: {
      const bool cast = r.CurrentSubCode() == 1;
      if (wb_Role1 && wb_NoteForm) wb_NoteForm->AddMessage(wb_Role1->GetName() + (cast ? "投下罢免票" : "撤销罢免"), 0);
      break;
    }
    case 3: {
      // A re-roll answers the creation window only while it is there.
      if (!wb_NewRoleForm) break;
      const std::string roll = r.Bytes(FRolledAttributes.size(), "rolled attributes");
      std::copy(roll.begin(), roll.end(), FRolledAttributes.begin());
      wb_NewRoleForm->ResetAttributes();
      break;
    }
    default:
      break;
  }
}
