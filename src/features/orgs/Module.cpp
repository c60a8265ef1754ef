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
#include "world/OrgManager.h"
#include "world/session/GameEvents.h"
#include "world/session/GameModule.h"
#include "features/orgs/ZoneStoreForm.h"
#include "features/orgs/ZoneWorkForm.h"
#include "world/session/StateHandlers.h"

void RegisterOrgs(TGameModule& m) {
  TStateHandlers<TOrgsState> h(m);
  m.On<TSummitFightOffered>([](TSummitFightOffered& e) { OfferSummitTalk(e.Npc); });
  // The headquarters editor's window on show lists the changed stock again.
  m.On<TZoneStockChanged>([](TZoneStockChanged&) {
    if (TFep_ZoneWorkForm* w = SessionSlot(&TOrgsState::wb_ZoneWorkForm)) w->FillCatalogueList();
  });
  m.On<TZoneWorkFormAsked>([](TZoneWorkFormAsked& e) { e.Shown = SessionSlot(&TOrgsState::wb_ZoneWorkForm) != nullptr; });
  m.On<TExpelWindowAsked>([](TExpelWindowAsked&) { OpenExpelWindow(); });
  // The rank editor answers the organisation table: a rank (mode 2) or a title (mode 1).
  m.On<TOrgRankEditorAsked>([](TOrgRankEditorAsked& e) {
    const bool rank = e.Mode == 2;
    OpenOrgRankEditor(e.Mode, [rank](bool Ok, const std::string& Text) {
      if (!SessionSlot(&TWorldState::wb_OrgManager)) return;
      if (rank) SessionSlot(&TWorldState::wb_OrgManager)->OnRankEntered(Ok, Text);
      else SessionSlot(&TWorldState::wb_OrgManager)->OnTitleEntered(Ok, Text);
    });
  });
  h.Code<&TOrgsState::OnOrgJoinRequest>(84);
  h.Code<&TOrgsState::OnOrgRankList>(88);
  h.Code<&TOrgsState::OnOrgRules>(89);
  h.Sub<&TOrgsState::OnAttackSchedule>(181, 9);
  h.Sub<&TOrgsState::OnWarGuard>(181, 10);
  h.Sub<&TOrgsState::OnAttackBooking>(181, 11);
  h.Sub<&TOrgsState::OnPeakRanking>(181, 34);
  h.Sub<&TOrgsState::OnRoadEncounter>(188, 61);
  h.Sub<&TOrgsState::OnHeadquartersStock>(180, 4);
  m.Window(&TOrgsState::wb_ViewOrgRankForm);
  m.Window(&TOrgsState::wb_OrgRankForm);
  m.Window(&TOrgsState::wb_OrgRuleForm);
  m.Window(&TOrgsState::wb_AskJoinOrgForm);
  m.Window(&TOrgsState::wb_OrgCompetePrice);
  m.Window(&TOrgsState::wb_ViewOrgFightDay);
  m.Window(&TOrgsState::wb_IntegrationRankOrg);
  m.Window(&TOrgsState::wb_SetOrgFightDay);
  m.Window(&TOrgsState::wb_OzmItemForm);
  m.Window(&TOrgsState::wb_OrgManOnLine);
  m.Window(&TOrgsState::wb_OrgMemberForm);
  m.Window(&TOrgsState::wb_ExpelGang);
  m.Window(&TOrgsState::wb_OrgsNews);
  h.Sub<&TOrgsState::OnBeastRecords>(169, 51);
  h.Sub<&TOrgsState::OnBeastExperience>(169, 50);
  m.Window(&TOrgsState::wb_ZoneCompoundPop);
  m.Window(&TOrgsState::wb_ZoneCompound);
  m.Window(&TOrgsState::wb_NewHoly);
  m.Window(&TOrgsState::wb_HolyGrowItem);
  m.Window(&TOrgsState::wb_InputEditForm);
  m.Window(&TOrgsState::wb_WeapPowerAdd);
  m.Window(&TOrgsState::wb_NpcTalk);
  m.Window(&TOrgsState::wb_ZoneWorkForm);
  m.Window(&TOrgsState::wb_ZoneStoreForm);
  m.Window(&TOrgsState::wb_BoxSelectMenu);
  m.State<TOrgsState>();
  m.On<TMerchantCalled>([](TMerchantCalled& e) { OpenMerchantTalk(e.Slot); });
  m.On<THeadquartersItemFormAsked>([](THeadquartersItemFormAsked& e) { OpenItemForm(e.Mode); });
  m.On<TFeedUnitAsked>([](TFeedUnitAsked& e) { OpenFeedUnitWindow(e.Headquarters); });
  // The envoy's counter leaves an open dialogue alone.
  m.On<TSummitCounterAsked>([](TSummitCounterAsked& e) {
    if (!SessionSlot(&TOrgsState::wb_NpcTalk)) OfferSummitTalk(e.Npc);
  });
}
