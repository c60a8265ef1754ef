#pragma once
// What the organisation windows keep for one stay in the world: the holy-beast feeding
// amount per unit that the ranks window shows to headquarters holders (the window asks
// for it, but no server message is known to carry the answer: it shows 0), and the sea
// headquarters' holy-beast value, -1 until the sea headquarters named it (the ranks
// window asks for it while it is unknown). Made at world entry by the game session.
#include <cstdint>

#include "world/session/GameSession.h"

class TFep_BoxSelectMenu;
class TFep_ZoneStoreForm;
class TFep_ZoneWorkForm;
class TInputEditForm;
class TOzm_IntegrationRankOrg;
class TOzm_ItemForm;
class TOzm_NpcTalk;
class TOzm_OrgCompetePrice;
class TOzm_OrgsNews;
class TOzm_SetOrgFightDay;
class TOzm_ViewOrgFightDay;
class TPayloadReader;
class TQor_ExpelGang;
class TSessionContext;
class Tcs_OrgMemberForm;
class Tqor_HolyGrowItem;
class Tqor_NewHoly;
class Tqor_WeapPowerAdd;
class Tqor_ZoneCompound;
class Tqor_ZoneCompound_Pop;
class Twb_AskJoinOrgForm;
class Twb_OrgManOnLine;
class Twb_OrgRankForm;
class Twb_OrgRuleForm;
class Twb_ViewOrgRankForm;

struct TOrgsState : TFeatureState {
  int32_t FFeedPerUnit = 0;
  int32_t FSeaBeastValue = -1;

  // The organisation windows, lent by the session while they live.
  Tqor_NewHoly* wb_NewHoly = nullptr;
  Tqor_HolyGrowItem* wb_HolyGrowItem = nullptr;
  TInputEditForm* wb_InputEditForm = nullptr;
  // The open invitation, or null.
  Twb_AskJoinOrgForm* wb_AskJoinOrgForm = nullptr;
  Tqor_ZoneCompound_Pop* wb_ZoneCompoundPop = nullptr;
  Tqor_ZoneCompound* wb_ZoneCompound = nullptr;
  TOzm_SetOrgFightDay* wb_SetOrgFightDay = nullptr;
  TOzm_OrgsNews* wb_OrgsNews = nullptr;
  // The open rules window, or null.
  Twb_OrgRuleForm* wb_OrgRuleForm = nullptr;
  // Present while the window or the menu exists.
  TFep_ZoneStoreForm* wb_ZoneStoreForm = nullptr;
  TFep_BoxSelectMenu* wb_BoxSelectMenu = nullptr;
  // The one item window, or null.
  TOzm_ItemForm* wb_OzmItemForm = nullptr;
  // Present while the window exists.
  TFep_ZoneWorkForm* wb_ZoneWorkForm = nullptr;
  Tqor_WeapPowerAdd* wb_WeapPowerAdd = nullptr;
  Twb_OrgManOnLine* wb_OrgManOnLine = nullptr;
  Tcs_OrgMemberForm* wb_OrgMemberForm = nullptr;
  TQor_ExpelGang* wb_ExpelGang = nullptr;
  // The open ranks window, or null.
  Twb_ViewOrgRankForm* wb_ViewOrgRankForm = nullptr;
  TOzm_OrgCompetePrice* wb_OrgCompetePrice = nullptr;
  TOzm_ViewOrgFightDay* wb_ViewOrgFightDay = nullptr;
  TOzm_IntegrationRankOrg* wb_IntegrationRankOrg = nullptr;
  // The newest rank editor, or null.
  Twb_OrgRankForm* wb_OrgRankForm = nullptr;
  // The open dialogue, or null.
  TOzm_NpcTalk* wb_NpcTalk = nullptr;

  // The organisation windows', the headquarters' and the holy beasts' messages (84, 88, 89, 181/9-11, 34, 188/61, 180/4, 169/50, 51), registered by the module.
  void OnOrgJoinRequest(TSessionContext& c, TPayloadReader& r);
  void OnOrgRankList(TSessionContext& c, TPayloadReader& r);
  void OnOrgRules(TSessionContext& c, TPayloadReader& r);
  void OnAttackSchedule(TSessionContext& c, TPayloadReader& r);
  void OnWarGuard(TSessionContext& c, TPayloadReader& r);
  void OnAttackBooking(TSessionContext& c, TPayloadReader& r);
  void OnPeakRanking(TSessionContext& c, TPayloadReader& r);
  void OnRoadEncounter(TSessionContext& c, TPayloadReader& r);
  void OnHeadquartersStock(TSessionContext& c, TPayloadReader& r);
  void OnBeastRecords(TSessionContext& c, TPayloadReader& r);
  void OnBeastExperience(TSessionContext& c, TPayloadReader& r);
};

// The organisation windows' state of the current session; null outside the world.
inline TOrgsState* OrgsState() { return SessionState<TOrgsState>(); }
