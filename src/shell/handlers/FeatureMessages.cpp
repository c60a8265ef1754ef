// Server message 190, the small late features, by sub-code: 4 opens the refuse-to-
// receive list window with the server's list, 5 answers its add or remove request;
// 18, 22 and 23 age the battle units' item marks and replace a spent firearm or kite
// (BattleItemMessages.cpp).
// The other sub-codes wait for their features.
#include <string>

#include "hud/Ozm_StopListen.h"
#include "net/PayloadReader.h"
#include "shell/handlers/BattleItemMessages.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"

namespace {

void OnRefuseReceiveList(TStageContext&, TPayloadReader& r) {
  const std::string list = r.Rest();
  // A list window already open (of any mode) keeps the screen.
  if (!wb_StopListen) OpenStopListen(3, list);
}

void OnRefuseReceiveAnswer(TStageContext&, TPayloadReader& r) {
  const std::string answer = r.Rest();
  if (wb_StopListen) wb_StopListen->HandleServerReply(answer);
}

}  // namespace

void RegisterFeatureHandlers(TDispatch& d) {
  d.Name(190, "OnFeatureMessage190");
  d.AddSub(190, 4, "OnFeatureMessage190", OnRefuseReceiveList);
  d.AddSub(190, 5, "OnFeatureMessage190", OnRefuseReceiveAnswer);
  d.AddSub(190, 18, "OnFeatureMessage190", OnUnitItemMarksAged);
  d.AddSub(190, 22, "OnFeatureMessage190", OnFirearmReplacedMessage);
  d.AddSub(190, 23, "OnFeatureMessage190", OnKiteReplacedMessage);
  d.RestNotBuilt(190, "OnFeatureMessage190", "features");
}
