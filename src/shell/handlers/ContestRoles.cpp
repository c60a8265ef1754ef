// The role choices of the team contests (169): each member of a team fights as one of
// the famous fighters, whose number the scene controller keeps by character id; the
// battle of kind 11 takes a unit's class (its move radius, life and signature art)
// from it. Sub-code 21 fills the table from its first entry and opens the choice
// screen, 22 changes the roles of listed members, 24 clears the table and fills it
// without opening anything.
#include <string>

#include "engine/util/NotBuilt.h"
#include "net/PayloadReader.h"
#include "scene/SceneCtrl.h"
#include "shell/stage/Dispatch.h"

namespace {

constexpr uint8_t kChooseSubCode = 21, kUpdateSubCode = 22, kFillSubCode = 24;

using TRoles = decltype(Twb_SceneCtrl::FTeamRoles);

// Entries of id and role number until the payload ends, from the table's first entry;
// an eleventh is a fault. The count of non-zero ids.
int FillRoles(TRoles& Roles, TPayloadReader& r) {
  int members = 0;
  for (size_t i = 0; !r.AtEnd(); ++i) {
    if (i >= Roles.size()) r.Fail("the role choices", "more than " + std::to_string(Roles.size()) + " entries");
    const auto id = static_cast<int32_t>(r.U32("a member's id"));
    Roles[i] = {id, r.U8("a role number")};
    members += id != 0 ? 1 : 0;
  }
  return members;
}

void OnChooseRoles(TStageContext&, TPayloadReader& r) {
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (!scene) return;
  const int members = FillRoles(scene->FTeamRoles, r);
  NotBuilt("features/contests", members == 1 ? "Tqor_SelectNpcRole: the role choice of an individual contest"
                                             : "Tqor_SelectNpcRole: the role choice of a team contest");
}

void OnUpdateRoles(TStageContext&, TPayloadReader& r) {
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (!scene) return;
  while (!r.AtEnd()) {
    const auto id = static_cast<int32_t>(r.U32("a member's id"));
    const uint8_t role = r.U8("a role number");
    for (auto& entry : scene->FTeamRoles)
      if (entry.CharId == id) {
        entry.Role = role;
        break;
      }
  }
}

void OnFillRoles(TStageContext&, TPayloadReader& r) {
  Twb_SceneCtrl* scene = wb_SceneCtrl;
  if (!scene) return;
  r.U8("the unused byte");
  scene->FTeamRoles = {};
  FillRoles(scene->FTeamRoles, r);
}

}  // namespace

void RegisterContestRoleHandlers(TDispatch& d) {
  d.AddSub(169, kChooseSubCode, "OnChooseNpcRoles", OnChooseRoles);
  d.AddSub(169, kUpdateSubCode, "OnUpdateNpcRoles", OnUpdateRoles);
  d.AddSub(169, kFillSubCode, "OnFillNpcRoles", OnFillRoles);
}
