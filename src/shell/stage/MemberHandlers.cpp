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
  d.Add(1, "OnLoginResult", WB_MEMBER(OnLoginResult));
  d.Add(4, "OnChatMessage", WB_MEMBER(OnChatMessage));
  d.Add(5, "OnLoginRefused", WB_MEMBER(OnLoginRefused));
  d.Add(8, "OnMapEnter", WB_MEMBER(OnMapEnter));
  d.Add(20, "OnSystemNotice", WB_MEMBER(OnSystemNotice));
  d.Add(21, "OnNicknameChanged", WB_MEMBER(OnNicknameChanged));
  d.Add(22, "OnPasswordResult", WB_MEMBER(OnPasswordResult));
  d.Add(23, "OnEquipmentPutOn", WB_MEMBER(OnEquipmentPutOn));
  d.Add(24, "OnEquipmentTakenOff", WB_MEMBER(OnEquipmentTakenOff));
  d.Add(28, "OnPositionFix", WB_MEMBER(OnPositionFix));
  d.Add(30, "OnEnterWorld", WB_MEMBER(OnEnterWorld));
  d.Add(37, "OnRoleNameTaken", WB_MEMBER(OnRoleNameTaken));
  d.Add(49, "OnWorldLoaded", WB_MEMBER(OnWorldLoaded));
  d.Add(50, "OnDuelMessage", WB_MEMBER(OnDuelMessage));
  d.Add(54, "OnRoleDeleteResult", WB_MEMBER(OnRoleDeleteResult));
  d.Add(64, "OnPlayerRecords", WB_MEMBER(OnPlayerRecords));
  d.Add(67, "OnFactionInfo", WB_MEMBER(OnFactionInfo));
  d.Add(68, "OnOrgInfo", WB_MEMBER(OnOrgInfo));
  d.Add(96, "OnPlayerValue", WB_MEMBER(OnPlayerValue));
  d.Add(100, "OnWorkResult", WB_MEMBER(OnWorkResult));
  d.Add(101, "OnWorkSpotAmounts", WB_MEMBER(OnWorkSpotAmounts));
  d.Add(102, "OnSowResult", WB_MEMBER(OnSowResult));
  d.Add(103, "OnFarmPlotStates", WB_MEMBER(OnFarmPlotStates));
  d.Add(104, "OnStudyWugon", WB_MEMBER(OnStudyWugon));
  d.Add(109, "OnWorkSpotAvailability", WB_MEMBER(OnWorkSpotAvailability));
  d.Add(113, "OnManJump", WB_MEMBER(OnManJump));
  d.Add(114, "OnRoleSlots53", WB_MEMBER(OnRoleSlots53));
  d.Add(115, "OnList115", WB_MEMBER(OnList115));
  d.Add(117, "OnTauntText", WB_MEMBER(OnTauntText));
  d.Add(118, "OnRoleSlots54", WB_MEMBER(OnRoleSlots54));
  d.Add(120, "OnSellChannelChat", WB_MEMBER(OnSellChannelChat));
  d.Add(121, "OnList121", WB_MEMBER(OnList121));
  d.Add(123, "OnRoleSlots52", WB_MEMBER(OnRoleSlots52));
  d.Add(128, "OnLearnedSkillRecord", WB_MEMBER(OnLearnedSkillRecord));
  d.Add(129, "OnSceneToggle", WB_MEMBER(OnSceneToggle));
  d.Add(130, "OnManWorkState", WB_MEMBER(OnManWorkState));
  d.Add(138, "OnPlayerRoleLink", WB_MEMBER(OnPlayerRoleLink));
  d.Add(144, "OnList144", WB_MEMBER(OnList144));
  d.Add(147, "OnRoleValue147", WB_MEMBER(OnRoleValue147));
  d.Add(150, "OnPlayerValue150", WB_MEMBER(OnPlayerValue150));
  d.Add(159, "OnRoleData", WB_MEMBER(OnRoleData));
  d.Add(170, "OnRoleValue170", WB_MEMBER(OnRoleValue170));
  d.Add(172, "OnGmPlayerInfo", WB_MEMBER(OnGmPlayerInfo));
  d.Add(174, "OnWeddingMessage", WB_MEMBER(OnWeddingMessage));
  d.Add(183, "DispatchPetMessage", WB_MEMBER(DispatchPetMessage));
  d.Add(184, "DispatchGameMessage", WB_MEMBER(DispatchGameMessage));
  d.Add(185, "DispatchTrainingMessage", WB_MEMBER(DispatchTrainingMessage));
  d.Add(188, "DispatchEstateMessage", WB_MEMBER(DispatchEstateMessage));
  d.Add(189, "DispatchServiceMessage", WB_MEMBER(DispatchServiceMessage));
  d.Add(199, "OnGuestChat", WB_MEMBER(OnGuestChat));
  d.Add(255, "OnServerMessageBox", WB_MEMBER(OnServerMessageBox));
}

#undef WB_MEMBER
