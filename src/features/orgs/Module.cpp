// The organisation windows module: the invitation (84), the ranks (88) with the rank
// editor, and the rules (89) with the rule editor, and what they keep of a stay in the
// world; the headquarters guards, the merchant and the road encounters' dialogue, the
// headquarters lists, the attack-time booking and the headquarters item window
// (donations, pairing, medicine box, sect store); the members on line, the member list,
// the expel window and the war news; the workshop with its attribute upgrades and the
// holy beast's windows.
#include "features/orgs/AskJoinOrgForm.h"
#include "features/orgs/AttackBooking.h"
#include "features/orgs/HeadquartersLists.h"
#include "features/orgs/HolyBeast.h"
#include "features/orgs/Ozm_NpcTalk.h"
#include "items/ItemFamilyKit.h"
#include "features/orgs/OrgMembers.h"
#include "features/orgs/OrgRankForm.h"
#include "features/orgs/OrgsNews.h"
#include "features/orgs/OrgRuleForm.h"
#include "features/orgs/OrgsState.h"
#include "features/orgs/Ozm_ItemForm.h"
#include "features/orgs/ViewOrgRankForm.h"
#include "features/orgs/WeapPowerAdd.h"
#include "features/orgs/Workshop.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "features/orgs/ZoneStoreForm.h"
#include "features/orgs/ZoneWorkForm.h"

class TDispatch;

void RegisterOrgWindowHandlers(TDispatch& d);
void RegisterHeadquartersHandlers(TDispatch& d);

void RegisterOrgs(TGameModule& m) {
  m.On<TZoneWorkFormAsked>([](TZoneWorkFormAsked& e) { e.Shown = wb_ZoneWorkForm != nullptr; });
  m.On<TExpelWindowAsked>([](TExpelWindowAsked&) { OpenExpelWindow(); });
  RegisterOrgWindowHandlers(m.Handlers());
  RegisterHeadquartersHandlers(m.Handlers());
  m.Window(wb_ViewOrgRankForm);
  m.Window(wb_OrgRankForm);
  m.Window(wb_OrgRuleForm);
  m.Window(wb_AskJoinOrgForm);
  m.Window(wb_OrgCompetePrice);
  m.Window(wb_ViewOrgFightDay);
  m.Window(wb_IntegrationRankOrg);
  m.Window(wb_SetOrgFightDay);
  m.Window(wb_OzmItemForm);
  m.Window(wb_OrgManOnLine);
  m.Window(wb_OrgMemberForm);
  m.Window(wb_ExpelGang);
  m.Window(wb_OrgsNews);
  RegisterHolyBeastHandlers(m.Handlers());
  m.Window(wb_ZoneCompoundPop);
  m.Window(wb_ZoneCompound);
  m.Window(wb_NewHoly);
  m.Window(wb_HolyGrowItem);
  m.Window(wb_InputEditForm);
  m.Window(wb_WeapPowerAdd);
  m.Window(wb_NpcTalk);
  m.Window(wb_ZoneWorkForm);
  m.Window(wb_ZoneStoreForm);
  m.Window(wb_BoxSelectMenu);
  m.State<TOrgsState>();
  itemkit::SetMerchantCall(OpenMerchantTalk);
  itemkit::SetItemFormOpener(OpenItemForm);
  m.On<TFeedUnitAsked>([](TFeedUnitAsked& e) { OpenFeedUnitWindow(e.Headquarters); });
  // The envoy's counter leaves an open dialogue alone.
  m.On<TSummitCounterAsked>([](TSummitCounterAsked& e) {
    if (!wb_NpcTalk) OfferSummitTalk(e.Npc);
  });
}
