// The organisation windows module: the invitation (84), the ranks (88) with the rank
// editor, and the rules (89) with the rule editor, and what they keep of a stay in the
// world.
#include "features/orgs/AskJoinOrgForm.h"
#include "features/orgs/OrgRankForm.h"
#include "features/orgs/OrgRuleForm.h"
#include "features/orgs/OrgsState.h"
#include "features/orgs/ViewOrgRankForm.h"
#include "world/session/GameModule.h"

class TDispatch;

void RegisterOrgWindowHandlers(TDispatch& d);

void RegisterOrgs(TGameModule& m) {
  RegisterOrgWindowHandlers(m.Handlers());
  m.Window(wb_ViewOrgRankForm);
  m.Window(wb_OrgRankForm);
  m.Window(wb_OrgRuleForm);
  m.Window(wb_AskJoinOrgForm);
  m.State<TOrgsState>();
}
