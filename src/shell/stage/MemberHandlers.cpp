// Handlers that are still members of the stage controller, registered through one
// adapter each until their family files register them. (Transitional.)
#include <string>

#include "net/PayloadReader.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageCtrl.h"

// The adapter hands the member the whole payload, as the member expects it.
#define WB_MEMBER(method) \
  [](TStageContext& s, TPayloadReader& r) { static_cast<Twb_StageCtrl&>(s).method(std::string(r.Whole())); }

void RegisterStageMemberHandlers(TDispatch& d) {
  // The children's sub-codes of 191 have a handler of their own, ahead of the sect's.
  for (int sub = 0; sub < 256; ++sub)
    if (Twb_StageCtrl::IsChildSubCode(static_cast<uint8_t>(sub)))
      d.AddSub(191, static_cast<uint8_t>(sub), "OnChildMessage", WB_MEMBER(OnChildMessage));
  d.AddRest(191, "OnSectMessage", WB_MEMBER(OnSectMessage));
  d.Add(2, "OnManStatusList", WB_MEMBER(OnManStatusList));
  d.Add(6, "OnManWalkList", WB_MEMBER(OnManWalkList));
  d.Add(7, "OnManPlace", WB_MEMBER(OnManPlace));
  d.Add(11, "OnItemBagChange", WB_MEMBER(OnItemBagChange));
  d.Add(13, "OnGroundItemsPlaced", WB_MEMBER(OnGroundItemsPlaced));
  d.Add(16, "OnDropRefused", WB_MEMBER(OnDropRefused));
  d.Add(17, "OnGroundItemRemoved", WB_MEMBER(OnGroundItemRemoved));
  d.Add(19, "OnManEmote", WB_MEMBER(OnManEmote));
  d.Add(29, "OnManDeath", WB_MEMBER(OnManDeath));
  d.Add(36, "OnBagItemsAdded", WB_MEMBER(OnBagItemsAdded));
  d.Add(41, "OnRelicPickupGrant", WB_MEMBER(OnRelicPickupGrant));
  d.Add(42, "OnPartyAdded", WB_MEMBER(OnPartyAdded));
  d.Add(43, "OnPartyDissolved", WB_MEMBER(OnPartyDissolved));
  d.Add(44, "OnPartyKicked", WB_MEMBER(OnPartyKicked));
  d.Add(45, "OnPartyLeft", WB_MEMBER(OnPartyLeft));
  d.Add(46, "OnPartyInvite", WB_MEMBER(OnPartyInvite));
  d.Add(47, "OnPartyJoinReply", WB_MEMBER(OnPartyJoinReply));
  d.Add(48, "OnManStatusValue", WB_MEMBER(OnManStatusValue));
  d.Add(50, "OnDuelMessage", WB_MEMBER(OnDuelMessage));
  d.Add(53, "OnGroundItemsTaken", WB_MEMBER(OnGroundItemsTaken));
  d.Add(61, "OnGroundItemList", WB_MEMBER(OnGroundItemList));
  d.Add(66, "OnRelicAppear", WB_MEMBER(OnRelicAppear));
  d.Add(69, "OnPartyInfo", WB_MEMBER(OnPartyInfo));
  d.Add(79, "OnOrgCreated", WB_MEMBER(OnOrgCreated));
  d.Add(90, "OnOrgRecallVote", WB_MEMBER(OnOrgRecallVote));
  d.Add(97, "OnManShortStates", WB_MEMBER(OnManShortStates));
  d.Add(98, "OnManLeftMap", WB_MEMBER(OnManLeftMap));
  d.Add(110, "OnWugonSwitchResult", WB_MEMBER(OnWugonSwitchResult));
  d.Add(119, "OnMasterWarning", WB_MEMBER(OnMasterWarning));
  d.Add(124, "OnSectLeft", WB_MEMBER(OnSectLeft));
  d.Add(131, "OnRelicItems", WB_MEMBER(OnRelicItems));
  d.Add(132, "OnRelicPickRefused", WB_MEMBER(OnRelicPickRefused));
  d.Add(133, "OnOrgDissolved", WB_MEMBER(OnOrgDissolved));
  d.Add(134, "OnCartAttach", WB_MEMBER(OnCartAttach));
  d.Add(135, "OnManStateClear", WB_MEMBER(OnManStateClear));
  d.Add(146, "OnCardRechargeResult", WB_MEMBER(OnCardRechargeResult));
  d.Add(148, "OnAskReferrer", WB_MEMBER(OnAskReferrer));
  d.Add(161, "OnHunterInfo", WB_MEMBER(OnHunterInfo));
  d.Add(162, "OnHunterChase", WB_MEMBER(OnHunterChase));
  d.Add(167, "OnManValue167", WB_MEMBER(OnManValue167));
  d.Add(168, "OnDropConfirmed", WB_MEMBER(OnDropConfirmed));
  d.Add(169, "OnRaceMessage", WB_MEMBER(OnRaceMessage));
  d.Add(172, "OnGmPlayerInfo", WB_MEMBER(OnGmPlayerInfo));
  d.Add(174, "OnWeddingMessage", WB_MEMBER(OnWeddingMessage));
  d.Add(177, "OnCharFireworks", WB_MEMBER(OnCharFireworks));
  d.Add(178, "OnBegResult", WB_MEMBER(OnBegResult));
  d.Add(180, "OnOrgBidding", WB_MEMBER(OnOrgBidding));
  d.Add(183, "DispatchPetMessage", WB_MEMBER(DispatchPetMessage));
  d.Add(184, "DispatchGameMessage", WB_MEMBER(DispatchGameMessage));
  d.Add(185, "DispatchTrainingMessage", WB_MEMBER(DispatchTrainingMessage));
  d.Add(188, "DispatchEstateMessage", WB_MEMBER(DispatchEstateMessage));
  d.Add(189, "DispatchServiceMessage", WB_MEMBER(DispatchServiceMessage));
}

#undef WB_MEMBER
