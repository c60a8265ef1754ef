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
  d.Add(50, "OnDuelMessage", WB_MEMBER(OnDuelMessage));
  d.Add(172, "OnGmPlayerInfo", WB_MEMBER(OnGmPlayerInfo));
  d.Add(174, "OnWeddingMessage", WB_MEMBER(OnWeddingMessage));
  d.Add(183, "DispatchPetMessage", WB_MEMBER(DispatchPetMessage));
  d.Add(184, "DispatchGameMessage", WB_MEMBER(DispatchGameMessage));
  d.Add(185, "DispatchTrainingMessage", WB_MEMBER(DispatchTrainingMessage));
  d.Add(188, "DispatchEstateMessage", WB_MEMBER(DispatchEstateMessage));
  d.Add(189, "DispatchServiceMessage", WB_MEMBER(DispatchServiceMessage));
}

#undef WB_MEMBER
