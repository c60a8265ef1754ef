// Handlers that are still members of the stage controller, registered through one
// adapter each until their family files register them. (Transitional.)
#include <string>

#include "net/PayloadReader.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageCtrl.h"

// The adapter hands the member the whole payload, as the member expects it.
#define WB_MEMBER(method) \
  [](TStageContext& s, TPayloadReader& r) { static_cast<Twb_StageCtrl&>(s).method(std::string(r.Whole())); }

// Each row ties a message code to a name and to a captureless lambda that calls the Twb_StageCtrl
// member. The macro's static_cast is not checked at run time, so a table filled here must be run
// with a TStageContext that really is a Twb_StageCtrl; any other context would be undefined
// behaviour. The adapters hold no state of their own, and they catch nothing, so an exception
// thrown by a member goes on to whoever runs the table.
void RegisterStageMemberHandlers(TDispatch& d) {
  // For this row the macro becomes a call of OnLoginResult(std::string(r.Whole())) on the cast
  // context. The string is a temporary that dies when the call is over, so a member that needs the
  // bytes later has to copy them. The quoted name is typed separately from the method, so the
  // compiler will not notice when a rename changes just one of the two.
  d.Add(1, "OnLoginResult", WB_MEMBER(OnLoginResult));
  d.Add(2, "OnManStatusList", WB_MEMBER(OnManStatusList));
  d.Add(4, "OnChatMessage", WB_MEMBER(OnChatMessage));
  d.Add(5, "OnLoginRefused", WB_MEMBER(OnLoginRefused));
  d.Add(6, "OnManWalkList", WB_MEMBER(OnManWalkList));
  d.Add(7, "OnManPlace", WB_MEMBER(OnManPlace));
  d.Add(8, "OnMapEnter", WB_MEMBER(OnMapEnter));
  d.Add(11, "OnItemBagChange", WB_MEMBER(OnItemBagChange));
  d.Add(13, "OnGroundItemsPlaced", WB_MEMBER(OnGroundItemsPlaced));
  d.Add(16, "OnDropRefused", WB_MEMBER(OnDropRefused));
  d.Add(17, "OnGroundItemRemoved", WB_MEMBER(OnGroundItemRemoved));
  d.Add(19, "OnManEmote", WB_MEMBER(OnManEmote));
  d.Add(20, "OnSystemNotice", WB_MEMBER(OnSystemNotice));
  d.Add(21, "OnNicknameChanged", WB_MEMBER(OnNicknameChanged));
  d.Add(22, "OnPasswordResult", WB_MEMBER(OnPasswordResult));
  d.Add(23, "OnEquipmentPutOn", WB_MEMBER(OnEquipmentPutOn));
  d.Add(24, "OnEquipmentTakenOff", WB_MEMBER(OnEquipmentTakenOff));
  d.Add(28, "OnPositionFix", WB_MEMBER(OnPositionFix));
  d.Add(29, "OnManDeath", WB_MEMBER(OnManDeath));
  d.Add(30, "OnEnterWorld", WB_MEMBER(OnEnterWorld));
  d.Add(36, "OnBagItemsAdded", WB_MEMBER(OnBagItemsAdded));
  d.Add(37, "OnRoleNameTaken", WB_MEMBER(OnRoleNameTaken));
  d.Add(41, "OnRelicPickupGrant", WB_MEMBER(OnRelicPickupGrant));
  d.Add(42, "OnPartyAdded", WB_MEMBER(OnPartyAdded));
  d.Add(43, "OnPartyDissolved", WB_MEMBER(OnPartyDissolved));
  d.Add(44, "OnPartyKicked", WB_MEMBER(OnPartyKicked));
  d.Add(45, "OnPartyLeft", WB_MEMBER(OnPartyLeft));
  d.Add(46, "OnPartyInvite", WB_MEMBER(OnPartyInvite));
  d.Add(47, "OnPartyJoinReply", WB_MEMBER(OnPartyJoinReply));
  d.Add(48, "OnManStatusValue", WB_MEMBER(OnManStatusValue));
  // The macro looks the name up as a member of Twb_StageCtrl, so this row does not reach the free
  // function OnWorldLoaded(TStageContext&) that the TEntryConfirmAsked answer calls.
  d.Add(49, "OnWorldLoaded", WB_MEMBER(OnWorldLoaded));
  // The codes jump from 49 to 53: code 50, which the TLocalActivityMessage answer dispatches, and
  // code 51 get no entry from this function.
  d.Add(53, "OnGroundItemsTaken", WB_MEMBER(OnGroundItemsTaken));
  d.Add(54, "OnRoleDeleteResult", WB_MEMBER(OnRoleDeleteResult));
  d.Add(61, "OnGroundItemList", WB_MEMBER(OnGroundItemList));
  d.Add(64, "OnPlayerRecords", WB_MEMBER(OnPlayerRecords));
  d.Add(66, "OnRelicAppear", WB_MEMBER(OnRelicAppear));
  d.Add(67, "OnFactionInfo", WB_MEMBER(OnFactionInfo));
  d.Add(68, "OnOrgInfo", WB_MEMBER(OnOrgInfo));
  d.Add(69, "OnPartyInfo", WB_MEMBER(OnPartyInfo));
  d.Add(79, "OnOrgCreated", WB_MEMBER(OnOrgCreated));
  d.Add(90, "OnOrgRecallVote", WB_MEMBER(OnOrgRecallVote));
  d.Add(96, "OnPlayerValue", WB_MEMBER(OnPlayerValue));
  d.Add(97, "OnManShortStates", WB_MEMBER(OnManShortStates));
  d.Add(98, "OnManLeftMap", WB_MEMBER(OnManLeftMap));
  d.Add(100, "OnWorkResult", WB_MEMBER(OnWorkResult));
  d.Add(101, "OnWorkSpotAmounts", WB_MEMBER(OnWorkSpotAmounts));
  d.Add(102, "OnSowResult", WB_MEMBER(OnSowResult));
  d.Add(103, "OnFarmPlotStates", WB_MEMBER(OnFarmPlotStates));
  d.Add(104, "OnStudyWugon", WB_MEMBER(OnStudyWugon));
  d.Add(109, "OnWorkSpotAvailability", WB_MEMBER(OnWorkSpotAvailability));
  d.Add(110, "OnWugonSwitchResult", WB_MEMBER(OnWugonSwitchResult));
  d.Add(113, "OnManJump", WB_MEMBER(OnManJump));
  // The 53 in the name is not the message code, which is 114; code 53 itself goes to
  // OnGroundItemsTaken. OnRoleSlots54 (118) and OnRoleSlots52 (123) differ from their codes in the
  // same way, so find a row by its first argument and not by its name.
  d.Add(114, "OnRoleSlots53", WB_MEMBER(OnRoleSlots53));
  d.Add(115, "OnList115", WB_MEMBER(OnList115));
  d.Add(117, "OnTauntText", WB_MEMBER(OnTauntText));
  d.Add(118, "OnRoleSlots54", WB_MEMBER(OnRoleSlots54));
  d.Add(119, "OnMasterWarning", WB_MEMBER(OnMasterWarning));
  d.Add(120, "OnSellChannelChat", WB_MEMBER(OnSellChannelChat));
  d.Add(121, "OnList121", WB_MEMBER(OnList121));
  d.Add(123, "OnRoleSlots52", WB_MEMBER(OnRoleSlots52));
  d.Add(124, "OnSectLeft", WB_MEMBER(OnSectLeft));
  d.Add(128, "OnLearnedSkillRecord", WB_MEMBER(OnLearnedSkillRecord));
  d.Add(129, "OnSceneToggle", WB_MEMBER(OnSceneToggle));
  d.Add(130, "OnManWorkState", WB_MEMBER(OnManWorkState));
  d.Add(131, "OnRelicItems", WB_MEMBER(OnRelicItems));
  d.Add(132, "OnRelicPickRefused", WB_MEMBER(OnRelicPickRefused));
  d.Add(133, "OnOrgDissolved", WB_MEMBER(OnOrgDissolved));
  d.Add(134, "OnCartAttach", WB_MEMBER(OnCartAttach));
  d.Add(135, "OnManStateClear", WB_MEMBER(OnManStateClear));
  d.Add(138, "OnPlayerRoleLink", WB_MEMBER(OnPlayerRoleLink));
  d.Add(144, "OnList144", WB_MEMBER(OnList144));
  d.Add(146, "OnCardRechargeResult", WB_MEMBER(OnCardRechargeResult));
  // Here the suffix does equal the code, as it does for OnList144, OnPlayerValue150, OnManValue167
  // and OnRoleValue170, so renumbering such a row means renaming its member too.
  d.Add(147, "OnRoleValue147", WB_MEMBER(OnRoleValue147));
  d.Add(148, "OnAskReferrer", WB_MEMBER(OnAskReferrer));
  d.Add(150, "OnPlayerValue150", WB_MEMBER(OnPlayerValue150));
  d.Add(159, "OnRoleData", WB_MEMBER(OnRoleData));
  d.Add(161, "OnHunterInfo", WB_MEMBER(OnHunterInfo));
  d.Add(162, "OnHunterChase", WB_MEMBER(OnHunterChase));
  d.Add(167, "OnManValue167", WB_MEMBER(OnManValue167));
  d.Add(168, "OnDropConfirmed", WB_MEMBER(OnDropConfirmed));
  d.Add(169, "OnRaceMessage", WB_MEMBER(OnRaceMessage));
  d.Add(170, "OnRoleValue170", WB_MEMBER(OnRoleValue170));
  d.Add(177, "OnCharFireworks", WB_MEMBER(OnCharFireworks));
  d.Add(178, "OnBegResult", WB_MEMBER(OnBegResult));
  d.Add(180, "OnOrgBidding", WB_MEMBER(OnOrgBidding));
  d.Add(199, "OnGuestChat", WB_MEMBER(OnGuestChat));
  // 255 is the highest value a one-byte code can hold.
  d.Add(255, "OnServerMessageBox", WB_MEMBER(OnServerMessageBox));
}

#undef WB_MEMBER
