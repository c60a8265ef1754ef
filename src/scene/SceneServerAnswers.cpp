// What the server answers to an event the player started: the effects it adds, the
// composite talk it asks to show, the answer of a yes/no question and of the rest fee.
#include "engine/util/NotBuilt.h"
#include "net/requests/MovementRequests.h"
#include "scene/Fep_Effect.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "scene/SceneLinks.h"

void Twb_SceneCtrl::QueueServerEffects(int32_t Value) {
  TFep_EventPack* pack = wb_EventPack;
  if (!pack) return;
  for (int32_t id : pack->FEffectIds) {
    if (id < 0 || id >= TFep_EventPack::kEffectLimit) continue;
    const TFep_Effect* e = pack->Effect(id);
    if (!e) continue;
    TFep_Effect& queued = PushEffect(pack->Source());
    queued = *e;
    queued.FAnswer = Value;
    queued.FObjectIndex = e->FId;
  }
}

void Twb_SceneCtrl::ShowCompositeTalk() {
  TFep_EventPack* pack = wb_EventPack;
  if (!pack) return;
  // The request may overtake the start: the check that asks for it goes out with the
  // effect before the start, whose frame may come after the answer. The start runs
  // first, so that the talk has its text and replies.
  if (!FEffectRunning && !FEffects.empty() && FEffects.front()->FKind == 32) RunEffect();
  // Replies the server's confirmation queued behind the start join first.
  CollectCompositeReplies();
  // The start waits at the head with the NPC of its event; without it, the NPC of the
  // last event started speaks.
  TObject* npc = FEffects.empty() ? pack->Source() : FEffectSources.front();
  pack->FTalkShown = 1;
  if (AskReplies(pack->FComposite, npc)) return;  // the box removes the start
  // No box to show it: the start ends here, so that it holds nothing back.
  pack->FTalkShown = 0;
  if (!FEffects.empty() && FEffects.front()->FKind == 32) PopEffect();
}

void Twb_SceneCtrl::AnswerQuestion(bool Yes) {
  TFep_EventPack* pack = wb_EventPack;
  if (!pack) return;
  pack->FWaitingResult = 0;
  if (!pack->FQuestionPending) return;
  const int32_t event = Yes ? pack->FQuestionYes : pack->FQuestionNo;
  pack->FQuestionPending = 0;
  pack->FQuestionYes = pack->FQuestionNo = -1;
  if (event >= 0) pack->StartEvent(event, pack->Source());
}

void Twb_SceneCtrl::OnRestFeeAnswer(bool Accepted) {
  if (Accepted) {
    // A camping item chosen at the inn's counter goes before the rest request.
    scene_links::SendPendingCampingItem();
    if (wb_MsgSender) SendScenePing1(*wb_MsgSender);
  }
  if (TFep_EventPack* pack = wb_EventPack) {
    pack->FTalkShown = 0;
    pack->FWaitingResult = 0;
  }
  PopEffect();
}
