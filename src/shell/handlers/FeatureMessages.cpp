// Server message 190, the small late features, by sub-code: 4 opens the refuse-to-
// receive list window with the server's list, 5 answers its add or remove request;
// the late small features are in Feature190Messages.cpp; 18, 22 and 23 age the
// battle units' item marks and replace a spent firearm or kite (BattleItemMessages.cpp).
// The other sub-codes have no effect.
#include <string>

#include "hud/Ozm_StopListen.h"
#include "net/PayloadReader.h"
#include "shell/handlers/BattleItemMessages.h"
#include "shell/handlers/Feature190.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "hud/HudState.h"

namespace {

void OnRefuseReceiveList(TStageContext&, TPayloadReader& r) {
  const std::string list = r.Rest();
  // A list window already open (of any mode) keeps the screen.
  if (!SessionSlot(&THudState::wb_StopListen)) OpenStopListen(3, list);
}

void OnRefuseReceiveAnswer(TStageContext&, TPayloadReader& r) {
  const std::string answer = r.Rest();
  if (SessionSlot(&THudState::wb_StopListen)) SessionSlot(&THudState::wb_StopListen)->HandleServerReply(answer);
}

void OnFeature190Ignored(TStageContext&, TPayloadReader&) {}

}  // namespace

void RegisterFeatureHandlers(TDispatch& d) {
  d.Name(190, "OnFeatureMessage190");
  d.AddSub(190, 4, "OnFeatureMessage190", OnRefuseReceiveList);
  d.AddSub(190, 5, "OnFeatureMessage190", OnRefuseReceiveAnswer);
  d.AddSub(190, 1, "OnFeatureMessage190", OnManuscriptArts);
  d.AddSub(190, 2, "OnFeatureMessage190", OnManuscriptsRemoved);
  d.AddSub(190, 3, "OnFeatureMessage190", OnArtLevelsScaled);
  d.AddSubs(190, 9, 10, "OnFeatureMessage190", OnGunLoaded);
  d.AddSubs(190, 11, 15, "OnFeatureMessage190", OnCoupleMessage);
  d.AddSub(190, 16, "OnFeatureMessage190", OnSlotMachinePrize);
  d.AddSub(190, 17, "OnFeatureMessage190", OnPlayerFound);
  d.AddSub(190, 19, "OnFeatureMessage190", OnCampingItemUsed);
  d.AddSubs(190, 20, 21, "OnLifelongSectResult", OnLifelongSectResult);
  d.AddSub(190, 52, "OnLifelongSectResult", OnLifelongSectResult);
  d.AddSubs(190, 24, 29, "OnSkillBonusEnded", OnSkillBonusEnded);
  d.AddSub(190, 50, "OnInlayDone", OnInlayDone);
  d.AddSub(190, 51, "OnFeatureMessage190", OnItemGiven);
  d.AddSub(190, 18, "OnFeatureMessage190", OnUnitItemMarksAged);
  d.AddSub(190, 22, "OnFeatureMessage190", OnFirearmReplacedMessage);
  d.AddSub(190, 23, "OnFeatureMessage190", OnKiteReplacedMessage);
  d.AddRest(190, "OnFeatureMessage190", OnFeature190Ignored);
}
