// Organisation messages: founded (79), dissolved (133), the recall vote (90), whose
// sub-code 3 carries the attribute roll of character creation instead; the
// headquarters zones' bidding (180) waits for the organisations.
#include <string>

#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "shell/login/NewRoleForm.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/OrgManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/Role.h"

namespace {
Twb_Player* KnownPlayer(int32_t Id) {
  return wb_PlayerManager ? wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(Id)) : nullptr;
}

void OrgNotice(const std::string& Text) {
  if (wb_NoteForm) wb_NoteForm->AddMessage(Text, 0);
}

void OnOrgCreated(TStageContext&, TPayloadReader& r) {
  const int32_t founder = r.I32("the founder id");
  const uint16_t id = r.U16("the organisation id");
  const std::string name = r.Rest();
  if (wb_Role1 && static_cast<uint32_t>(founder) == wb_Role1->FId) {
    wb_Role1->SetOrgId(id);
    wb_Role1->FOrgRecommends = 0;
  }
  Twb_Player* p = KnownPlayer(founder);
  if (p) p->FOrgId = id;
  // A full table stores no record; the rest goes on.
  if (wb_OrgManager)
    if (Twb_Organization* org = wb_OrgManager->GetByIndex(wb_OrgManager->Add(id))) {
      org->Name = name.substr(0, Twb_Organization::kNameLimit);
      org->Members[0] = {founder, 1};
    }
  if (p) OrgNotice(p->GetName() + "创立" + name + "组织");
}

void OnOrgDissolved(TStageContext&, TPayloadReader& r) {
  const int32_t leader = r.I32("the leader id");
  const uint16_t id = r.U16("the organisation id");
  const std::string name = r.Rest();
  const Twb_Player* p = KnownPlayer(leader);
  if (!p) return;  // an unknown leader: the message has no effect
  const std::string leaderName = p->GetName();
  if (wb_OrgManager) wb_OrgManager->Remove(id);
  if (wb_PlayerManager) wb_PlayerManager->ClearOrg(id);
  OrgNotice(leaderName + "解散" + "了" + name + "组织");
}

void OnOrgRecallVote(TStageContext& Stage, TPayloadReader& r) {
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
      const std::string roll = r.Bytes(Stage.FRolledAttributes.size(), "rolled attributes");
      std::copy(roll.begin(), roll.end(), Stage.FRolledAttributes.begin());
      wb_NewRoleForm->ResetAttributes();
      break;
    }
    default:
      break;
  }
}

}  // namespace

void RegisterOrgHandlers(TDispatch& d) {
  d.Add(79, "OnOrgCreated", OnOrgCreated);
  d.Add(90, "OnOrgRecallVote", OnOrgRecallVote);
  d.Add(133, "OnOrgDissolved", OnOrgDissolved);
  d.Name(180, "OnOrgBidding");
  // The bidding list and results, the headquarters stock, layout and cabinet.
  d.RestNotBuilt(180, "OnOrgBidding", "features/orgs");
}
