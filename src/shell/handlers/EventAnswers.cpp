// The server's answers to an event the player started at an NPC or a map object: the
// effects it adds (125), the composite talk it asks to show (184/10), the answer of
// the event's yes/no question (129 is the map-change family's) and the rest fee (139).
#include <string>
#include <vector>

#include "engine/util/NotBuilt.h"
#include "net/PayloadReader.h"
#include "net/requests/MsgSender.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/OKCancelForm.h"

namespace {

// Value, then the ids of the effects to queue; an empty payload is value 0 without
// ids.
void OnSceneRequest(TStageContext&, TPayloadReader& r) {
  TFep_EventPack* pack = wb_EventPack;
  const bool empty = r.Left() == 0;
  const uint32_t value = empty ? 0 : r.U32("the value");
  if (value > 65535) {
    if (pack) pack->FWaitingResult = 0;
    return;
  }
  std::vector<int32_t> ids;
  while (r.Left() >= 2) ids.push_back(r.U16("an effect id"));
  if (ids.empty()) {
    if (pack) pack->FWaitingResult = 0;
    if (wb_MsgSender) wb_MsgSender->SendNpcTalkOption1(5);
    // The paused chain of events goes on from the one after the current.
    NotBuilt("scene", "the event chain's resume");
    return;
  }
  if (pack) pack->FPendingEffects = ids;
  if (wb_SceneCtrl) wb_SceneCtrl->QueueServerEffects(static_cast<int32_t>(value));
  if (pack) pack->FWaitingResult = 0;
  if (wb_MsgSender) wb_MsgSender->SendNpcTalkOption1(5);
}

void OnCompositeTalk(TStageContext&, TPayloadReader&) {
  if (wb_SceneCtrl) wb_SceneCtrl->ShowCompositeTalk();
}

void OnRestFeeAsk(TStageContext&, TPayloadReader& r) {
  const uint32_t fee = r.U32("the fee");
  if (!wb_OKCancelForm) return;
  wb_OKCancelForm->Confirm(0, "休息要花银两 " + std::to_string(fee) + " ," + "要休息吗?", [](bool yes, int32_t) {
    if (wb_SceneCtrl) wb_SceneCtrl->OnRestFeeAnswer(yes);
  });
}

}  // namespace

void RegisterEventAnswerHandlers(TDispatch& d) {
  d.Add(125, "OnSceneRequest", OnSceneRequest);
  d.AddSub(184, 10, "ShowCompositeTalk", OnCompositeTalk);
  d.Add(139, "OnRestFeeAsk", OnRestFeeAsk);
}
