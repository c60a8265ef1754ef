// The server's answers to an event the player started at an NPC or a map object: the
// effects it adds (125), the NPCs with events it places (185/41), the composite talk it asks to show (184/10), the answer of
// the event's yes/no question (129 is the map-change family's) and the rest fee (139).
#include <string>
#include <vector>

#include "engine/util/FileLog.h"
#include "platform/SysUtils.h"
#include "net/PayloadReader.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "ui/OKCancelForm.h"

namespace {

// The event's position, then the ids of the effects the server approved; an empty
// payload is position 0 without ids (a refusal).
void OnSceneRequest(TStageContext&, TPayloadReader& r) {
  const uint32_t position = r.Left() == 0 ? 0 : r.U32("the event position");
  const std::string ids = r.Bytes(r.Left() & ~size_t{1}, "the effect ids");
  if (TFep_EventPack* pack = wb_EventPack) pack->AnswerEventRun(position, ids);
}

// Sub-code 41 places an NPC with its own events on the current map: the spare object
// takes the payload and goes into the lowest free slot. 42 to 44 carry nothing the
// client uses.
void HandleEventZoneMessage(TStageContext&, TPayloadReader& r) {
  TFep_EventPack* pack = wb_EventPack;
  if (r.CurrentSubCode() != 41 || !pack) return;
  r.Skip(3, "the unused head");
  const uint16_t number = r.U16("the NPC number");
  const uint16_t x = r.U16("the column");
  const uint16_t y = r.U16("the row");
  const uint8_t attr = r.U8("attribute A");
  r.U16("the slot");  // the slot actually used replaces it
  std::string name = r.Bytes(r.U8("the name length"), "the name");
  if (name.size() > 20) name.resize(20);
  std::vector<int32_t> events(r.U8("the event count"));
  for (int32_t& e : events) {
    e = r.U16("an event id");
    if (static_cast<size_t>(e) >= pack->FEvents.size()) {
      WriteLog(Format("the server's NPC %d names event %d, which the map does not have", number, e));
      e = -1;
    }
  }
  TFep_Object& spare = pack->FObjArray.FSpare;
  spare.Number = number;
  spare.X = x;
  spare.Y = y;
  spare.AttrA = attr;
  spare.Name = std::move(name);
  spare.Events = std::move(events);
  pack->AddServerObject();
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
  d.AddSubs(185, 41, 44, "HandleEventZoneMessage", HandleEventZoneMessage);
  d.AddSub(184, 10, "ShowCompositeTalk", OnCompositeTalk);
  d.Add(139, "OnRestFeeAsk", OnRestFeeAsk);
}
