// Running a map object's events: the guards of the moment, the random encounters, the
// conditions and the three ways an event's effects take (the server's confirmation,
// one report per effect while a battle's outcome is awaited, or straight into the
// scene's queue), the server's answer and the objects the server adds.
#include <algorithm>
#include <limits>
#include <utility>

#include "engine/tables/ItemTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/Ranges.h"
#include "net/requests/NpcRequests.h"
#include "platform/Random.h"
#include "platform/SysUtils.h"
#include "scene/Fep_Check.h"
#include "scene/Fep_EventPack.h"
#include "scene/SceneCtrl.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/NPCManager.h"
#include "world/NpcLink.h"
#include "world/OwnRequests.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/Wix_HighLevelSkill.h"
#include "world/session/GameEvents.h"

namespace {

constexpr const char* kBagFull = "身上物品已满";

// Without an own character the figure is 0, which lies outside both ranges MerchantFigure tests,
// so the merchant refusals do not apply then.
int32_t FigureCode() {
  const Twb_Man* own = OwnMan();
  return own ? own->GetFigure() : 0;
}

bool MerchantFigure(int32_t f) { return Within64(f, 11, 18) || Within64(f, 138, 145); }

// The refusal lines end with the account of the login.
void Refusal(const std::string& Line) { WriteLog(Line + " account=" + NpcAccount()); }

// Pairs with WaitEnds. RunEffects calls this when it starts waiting for the server and calls
// WaitEnds on each path that gives the wait up; otherwise AnswerEventRun ends it.
void WaitBegins() {
  if (wb_MsgSender) SendNpcTalkOption2(*wb_MsgSender, 5);
}
void WaitEnds() {
  if (wb_MsgSender) SendNpcTalkOption1(*wb_MsgSender, 5);
}

// An empty slot and an item without a record (index 0) both count as value 0, which
// EncounterThreshold puts in its highest band.
int64_t ItemValue(uint16_t Item) {
  return Item != 0 && GetItemRecordIndex(Item) != 0 ? int64_t{GetItemRecord(Item).LevelValue} : 0;
}

}  // namespace

// The result is compared with a roll of 0 to 99, and a roll below it refuses the encounter. Value
// 0 gives 50, so half the rolls refuse; value 1500 gives 30. Values above 4000 give 0 and refuse
// nothing.
int32_t TFep_EventPack::EncounterThreshold(int64_t value) {
  if (value == 0) return 50;
  if (Within64(value, 1, 1000)) return 40;
  if (Within64(value, 1001, 2000)) return 30;
  if (Within64(value, 2001, 3000)) return 20;
  if (Within64(value, 3001, 4000)) return 10;
  return 0;
}

bool TFep_EventPack::IsReducedEncounterMap(int32_t Map) {
  return Map == 1000 || Within64(Map, 1800, 1868) || Map == 2000 || Within64(Map, 2600, 2655) || Map == 3000 ||
         Within64(Map, 3600, 3647) || Map == 4000 || Within64(Map, 4700, 4750) || Map == 5000 || Map == 6000 || Map == 7000 ||
         Map == 8000 || Within64(Map, 9000, 9099) || Map == 9301 || Map == 9302;
}

// FRoll, when set, replaces the random source, which makes the encounter rolls repeatable.
int TFep_EventPack::Roll(int N) { return FRoll ? FRoll(N) : Random(N); }

// When nobody answers the question, the memory counts as sufficient and battle effects go ahead.
bool TFep_EventPack::MemoryLow() const {
  TBattleMemoryLowAsked ask;
  if (RaiseGameEvent(ask)) return ask.Low;
  NotBuilt("battle", "the battle's low-memory test");
  return false;
}

bool TFep_EventPack::Happen(TObject* Object, int32_t Slot) {
  // Cleared before the guards because RunEvents also stops on FHandled: a true left from an
  // earlier run would make the first event tried count as taken care of.
  FHandled = false;
  // Unlike the guards below, this one refuses without a log line.
  if (FWaitingResult) return false;
  if (FBattleWait) {
    Refusal(Format("TFep_EventPack.Happen(FWaitResult, ObjID=%d)!", Slot));
    return false;
  }
  if (FTalkShown) {
    Refusal(Format("TFep_EventPack.Happen(CloseFight, ObjID=%d)!", Slot));
    return false;
  }
  if (const Twb_SceneCtrl* scene = wb_SceneCtrl; scene && (scene->FAwaitingPlacement || scene->FSceneWaiting)) {
    Refusal(Format("TFep_EventPack.Happen(ObjID=%d, SceChanging=%d, SendChangeScene=%d)!", Slot,
                   scene->FAwaitingPlacement, scene->FSceneWaiting));
    return false;
  }
  const TFep_Object* o = FObjArray.Used(Slot);
  if (!o) return false;
  // Event areas and hunters must wait until the scene has no effects left to work through. NPCs
  // and encounter areas are not held back by the count.
  const int32_t queued = wb_SceneCtrl ? wb_SceneCtrl->FEffectCount : 0;
  if (queued > 0 && (o->Type == TFep_Object::kEventArea || o->Type == TFep_Object::kHunter)) {
    Refusal(Format("TFep_EventPack.Happen(ObjID=%d, EffCount=%d, objtype=%d)!", Slot, queued, o->Type));
    return false;
  }
  const auto typeLine = [&] { Refusal(Format("TFep_EventPack.Happen(objType = %d, ObjID=%d)!", o->Type, Slot)); };
  switch (o->Type) {
    case TFep_Object::kEventArea: {
      typeLine();
      const bool ran = RunEvents(Slot, Object);
      // FHunterRun tells whether the last successful run came from a hunter. A run that fails
      // leaves the flag as it was, so it is written only after RunEvents returns true.
      if (ran) FHunterRun = false;
      return ran;
    }
    case TFep_Object::kEncounterArea: return HappenEncounter(Object, Slot);
    case TFep_Object::kNpc: {
      typeLine();
      const int32_t map = CurrentMapNo();
      if (Within64(map, 17011, 17090)) {
        Refusal(Format("TFep_EventPack.Happen(objType(1) = %d, ObjID=%d, wb_Mans.MyRole.NowMap=%d)!", o->Type, Slot,
                       map));
      } else {
        // Both limits must be passed before the bag counts as full: 390 items with 280 of them
        // outside section 5 still let the NPC's events run. The maps tested above skip this check.
        if (wb_Role1 && wb_Role1->CountItems() > 385 && wb_Role1->CountItemsWithoutSection5() > 285) {
          // The notice is added only if it is not queued already, so repeated attempts do not pile
          // it up.
          if (!NoticeQueueHolds(kBagFull)) AddNotice(kBagFull);
          return false;
        }
        Refusal(Format("TFep_EventPack.Happen(objType(2) = %d, ObjID=%d)!", o->Type, Slot));
      }
      const bool ran = RunEvents(Slot, Object);
      if (ran) FHunterRun = false;
      return ran;
    }
    case TFep_Object::kHunter: {
      typeLine();
      const int32_t figure = FigureCode();
      if (MerchantFigure(figure)) {
        Refusal(Format("TFep_EventPack.Happen(items[%d].objType=%d, FBody=%d)!", Slot, o->Type, figure));
        return false;
      }
      const bool ran = RunEvents(Slot, Object);
      if (ran) FHunterRun = true;
      return ran;
    }
    default: return false;
  }
}

// Expects a slot that Happen has already found in use. The order is: who may be attacked at all,
// the distance gate, the special cases by work, map and equipment, and last the chance rolls.
bool TFep_EventPack::HappenEncounter(TObject* Object, int32_t Slot) {
  const TFep_Object& o = FObjArray.Slot(Slot);
  Twb_Role* role = wb_Role1;
  if (!role) return false;
  const Twb_Man* own = OwnMan();
  const auto run = [&] {
    const bool ran = RunEvents(Slot, Object);
    if (ran) FHunterRun = false;
    return ran;
  };
  // After a refusal the next check is due after a distance of 50 instead of 800, because
  // FEncounterRecheck selects the shorter gate below.
  const auto refuse = [&] {
    role->FEncounterRecheck = 1;
    return false;
  };
  const int32_t figure = FigureCode();
  if (MerchantFigure(figure)) {
    Refusal(Format("TFep_EventPack.Happen(items[%d].objType=%d, FBody=%d)!", Slot, o.Type, figure));
    return false;
  }
  if (Within64(role->FId, 90, 400)) {
    Refusal(Format("TFep_EventPack.Happen(ID=%d)!", static_cast<int32_t>(role->FId)));
    return false;
  }
  // Walking adds to the distance; a check that passes its gate starts it anew.
  const auto gate = [&](float Need) {
    // Aboard the own ship its sailed distance counts.
    if (own && own->FOnShip) {
      // If nobody takes the event or it reports nothing counted, the walked distance decides, as
      // on land.
      TSailedDistanceTaken sailed{Need};
      if (RaiseGameEvent(sailed) && sailed.Counted) return sailed.Taken;
    }
    if (role->FEncounterDistance < Need) return false;
    // The surplus is dropped: 850 passes a gate of 800 and the count restarts at 0, not at 50.
    role->FEncounterDistance = 0;
    return true;
  };
  if (role->FEncounterRecheck == 0) {
    // An active hunt gives one chance in a hundred ahead of the gate. A hit here leaves the walked
    // distance untouched; a miss goes on to the normal gate.
    if (SessionSlot(&TWorldState::wb_HighLevelSkill) && SessionSlot(&TWorldState::wb_HighLevelSkill)->FActiveHunt != 0 && Roll(100) == 99) return run();
    if (!gate(800)) return false;
  } else if (role->FEncounterRecheck == 1) {
    if (!gate(50)) return false;
  }
  if (own && own->FWorkState != 0 && role->FEncounterMode == 1) return refuse();
  const int32_t map = CurrentMapNo();
  const bool reduced = IsReducedEncounterMap(map);
  const bool alone = !own || own->FGroup == nullptr;
  // Without a scene state the hour counts as 0, which falls within the hours the next test
  // accepts.
  const uint8_t hour = wb_SceneState ? wb_SceneState->FHour : 0;
  if (role->FEquip[2].Item == 27068 && reduced && hour <= 2 && alone) return refuse();
  // Rolls 0 to 5 of 1000 run the events, a chance of 0.6 percent. This replaces the area's own
  // rate and the rolls below.
  if (role->FEncounterLowRate && reduced && alone) return Roll(1000) <= 5 ? run() : refuse();
  // The comparison lets the rate itself through: a rate of 30 accepts the rolls 0 to 30, 31 of
  // 100.
  if (Roll(100) > o.Rate) return refuse();
  // Modes 2 and 3 thin out encounters that passed the area's rate, letting 51 and 71 of 100 rolls
  // through. They return without refuse(), so FEncounterRecheck keeps its value.
  if (role->FEncounterMode == 2 && Roll(100) > 50) return false;
  if (role->FEncounterMode == 3 && Roll(100) > 70) return false;
  if (EncounterThreshold(ItemValue(role->GetActiveEncounterItem())) > Roll(100)) return refuse();
  return run();
}

// FEventList and FEventPos outlive this call: when an event is sent to the server and refused,
// AnswerEventRun goes on with the entry after FEventPos. A sent request counts as handled, so the
// loop stops there until the answer comes.
bool TFep_EventPack::RunEvents(int32_t Slot, TObject* Source) {
  const TFep_Object* o = FObjArray.Used(Slot);
  if (!o) return false;
  FEventList = o->Events;
  for (size_t i = 0; i < FEventList.size(); ++i) {
    FEventPos = static_cast<int32_t>(i);
    if (Happen1(FEventList[i], Source) || FHandled) return true;
  }
  return false;
}

// Tests the conditions in order and stops at the first that fails. The ids and their sum are
// gathered on the way, since RunEffects sends them with the request; having any condition at all
// makes the event need the server's confirmation.
bool TFep_EventPack::EvaluateConditions(const TFep_Event& Event) {
  FConditionIds.clear();
  FConditionSum = 0;
  if (!Event.Conditions.empty()) {
    FWorkCondition = TFep_Condition{};
    FNeedsServer = true;
  }
  for (int32_t id : Event.Conditions) {
    FConditionIds.push_back(id);
    FConditionSum = Wrap32(int64_t{FConditionSum} + id);
    // A condition the map does not have is tested as an empty one of kind 0.
    if (id >= 0 && static_cast<size_t>(id) < FConditions.size())
      FWorkCondition = FConditions[static_cast<size_t>(id)];
    else
      FWorkCondition = TFep_Condition{};
    if (!TFep_Check::Evaluate(FWorkCondition)) return false;
  }
  return true;
}

bool TFep_EventPack::Happen1(int32_t EventId, TObject* Source) {
  if (EventId < 0 || static_cast<size_t>(EventId) >= FEvents.size()) {
    Refusal(Format("TFep_EventPack.Happen1(EventID=%d)!", EventId));
    return false;
  }
  const TFep_Event& ev = FEvents[static_cast<size_t>(EventId)];
  if (!ev.On) {
    Refusal(Format("TFep_EventPack.Happen1(Fep_Event.EventTable.Items[%d].Status=关)!", EventId));
    return false;
  }
  // EvaluateConditions only ever sets this flag, so it must be cleared first or an event without
  // conditions would inherit the need of the one before.
  FNeedsServer = false;
  if (!EvaluateConditions(ev)) return false;
  FEffectIds.clear();
  SetSource(Source);
  return RunEffects(EventId, Source, false);
}

// Starts an event as a chained one. A negative number means there is none and is passed over
// silently; a number past the table is logged.
bool TFep_EventPack::StartEvent(int32_t event, TObject* npc) {
  if (event < 0) return false;
  if (static_cast<size_t>(event) >= FEvents.size()) {
    WriteLog(Format("TFep_EventPack.StartEvent(EventID=%d): the map has no such event", event));
    return false;
  }
  if (!EvaluateConditions(FEvents[static_cast<size_t>(event)])) return false;
  FEffectIds.clear();
  SetSource(npc);
  return RunEffects(event, npc, true);
}

// EventId must already be a valid index, as the table is read here unchecked. The confirmation
// takes precedence over the battle reports, and those over the scene's queue.
bool TFep_EventPack::RunEffects(int32_t EventId, TObject* Source, bool Chained) {
  const std::vector<int32_t>& effects = FEvents[static_cast<size_t>(EventId)].Effects;
  const auto lowMemoryBattle = [&](int32_t id) {
    const TFep_Effect* e = Effect(id);
    return e && e->FKind == 2 && MemoryLow();
  };
  if (FNeedsServer) {
    // The server confirms: the input waits for its answer (message 125).
    FEffectIds.reserve(effects.size());
    FWaitingResult = 1;
    FBusy = 1;
    FBusyTime = wb_NowTime;
    // A mark left from an earlier map change would make AnswerEventRun discard the answer to this
    // new request.
    FStaleAnswer = false;
    WaitBegins();
    int64_t sum = FConditionSum;
    // The check sum adds the effects' values to that of the condition ids. Conditions 4 and 6 with
    // one effect of kind 15, worth -5, give 5. It is kept in 64 bits and wrapped once when sent.
    for (int32_t id : effects) {
      FEffectIds.push_back(id);
      if (lowMemoryBattle(id)) {
        FWaitingResult = 0;
        FBusy = 0;
        FBusyTime = wb_NowTime;
        WaitEnds();
        return false;
      }
      sum += EffectCheckValue(id);
    }
    if (!SendOwnEventSum(EventId, FConditionIds, FEffectIds, Wrap32(sum))) {
      // Nothing went: no answer will come, so the wait ends as if refused.
      WriteLog(Format("TFep_EventPack.Happen1(EventID=%d): the confirmation request could not be sent", EventId));
      FWaitingResult = 0;
      FBusy = 0;
      WaitEnds();
      return false;
    }
    FHandled = true;
    return true;
  }
  if (FBattleWait) {
    for (int32_t id : effects) {
      if (lowMemoryBattle(id)) {
        if (!Chained) Refusal("TFep_EventPack.Happen1(FWaitResult: DZ.MemoryNotEnough())!　");
        return false;
      }
      SendOwnEventCheck(EventId, id);
    }
    FHandled = true;
    return true;
  }
  if (!wb_SceneCtrl) return false;
  for (int32_t id : effects) {
    const TFep_Effect* e = Effect(id);
    // An unknown effect is logged and skipped; the event's other effects are still queued.
    if (!e) {
      WriteErrorLog(Format("event %d names effect %d, which the map does not have", EventId, id));
      continue;
    }
    if (e->FKind == 2 && MemoryLow()) {
      if (!Chained) Refusal("TFep_EventPack.Happen1(DZ.MemoryNotEnough())!　");
      return false;
    }
    if (Chained && e->FKind == 27 && e->FP1 == 35 && !Twb_SceneCtrl::OwnIsMerchant()) {
      AddNotice("你不是商人", 0);
      return false;
    }
    TFep_Effect& queued = wb_SceneCtrl->PushEffect(Source);
    // The whole record is copied first; the fields set below would be overwritten if they came
    // before it.
    queued = *e;
    queued.FEvent = EventId;
    // A fight or an answer tells the server which event and which of its effects.
    queued.FAnswer = EventId;
    queued.FObjectIndex = e->FId;
  }
  FHandled = true;
  return true;
}

// Each id is two bytes, low byte first: 0x2C 0x01 is 300. The count is limited to the pairs
// actually present. An unknown id is stored as -1, so the later ids keep their positions.
void TFep_EventPack::SetApprovedEffects(int32_t Count, std::string_view Data) {
  FEffectIds.clear();
  const size_t n = std::min(static_cast<size_t>(std::max(Count, 0)), Data.size() / 2);
  for (size_t i = 0; i < n; ++i) {
    const int32_t id = static_cast<uint8_t>(Data[2 * i]) | static_cast<uint8_t>(Data[2 * i + 1]) << 8;
    if (static_cast<size_t>(id) >= FEffectTable.size()) {
      WriteLog(Format("the server approved effect %d, which the map does not have", id));
      FEffectIds.push_back(-1);
      continue;
    }
    FEffectIds.push_back(id);
  }
}

// A list of effect ids means approval and an empty one refusal. The wait is ended before the next
// events are tried, because one of them may send a request and begin a new wait.
void TFep_EventPack::AnswerEventRun(uint32_t Position, std::string_view Ids) {
  FWaitingResult = 0;
  if (Position > 65535) return;
  FBusy = 0;
  WaitEnds();
  // The map changed since the request: its event and effect ids mean nothing here.
  if (std::exchange(FStaleAnswer, false)) return;
  const int32_t count = static_cast<int32_t>(Ids.size() / 2);
  if (count > 0) {
    SetApprovedEffects(count, Ids);
    if (wb_SceneCtrl) wb_SceneCtrl->QueueServerEffects(static_cast<int32_t>(Position));
    return;
  }
  // Refused: the object's next events try, up to the first that is taken care of.
  for (size_t i = static_cast<size_t>(FEventPos + 1); FEventPos >= 0 && i < FEventList.size(); ++i) {
    FEventPos = static_cast<int32_t>(i);
    // Still true from the request that was just refused; left so, the loop would stop after the
    // next event even if that one did nothing.
    FHandled = false;
    Happen1(FEventList[i], Source());
    if (FHandled) return;
  }
}

void TFep_EventPack::ClearBattleWait() {
  FBattleWait = 0;
  FEffectIds.clear();
  FWaitingResult = 0;
}

// The event's conditions are not evaluated on this path. Their ids and sum are emptied so that
// nothing of an earlier event stays in them. Text that is no number, or a negative one, is
// ignored.
void TFep_EventPack::RunEventById(const std::string& Text) {
  int32_t event = -1;
  if (!TryStrToInt(Text, event) || event < 0) return;
  if (static_cast<size_t>(event) >= FEvents.size()) {
    WriteLog(Format("TFep_EventPack.RunEventById(EventID=%d): the map has no such event", event));
    return;
  }
  TObject* first = wb_NPCManager ? wb_NPCManager->GetByIndex(0) : nullptr;
  SetSource(first);
  FEffectIds.clear();
  FConditionIds.clear();
  FConditionSum = 0;
  RunEffects(event, first, true);
}

// FSpare supplies the new object's data; only slot and type are set here. Returns the slot, or -1
// when the array is full.
int32_t TFep_EventPack::AddServerObject() {
  const int32_t slot = FObjArray.FindFreeSlot();
  int32_t used = 0;
  for (int32_t s = 0; s < kObjectSlots; ++s) used += FObjArray.Used(s) ? 1 : 0;
  if (slot < 0 || used + 1 > kObjectSlots) return -1;
  TFep_Object& spare = FObjArray.FSpare;
  spare.Slot = slot;
  spare.Type = TFep_Object::kNpc;
  FObjArray.Slot(slot).Assign(spare);
  ++FObjArray.FCount;
  // Such an object stays in the array and its slot is returned, but it gets no NPC record.
  if (static_cast<size_t>(slot) >= kNpcRecordLimit) {
    WriteLog(Format("the server's NPC went into slot %d, past the NPC table: no figure is placed", slot));
    return slot;
  }
  // Records are indexed by object slot, so the table grows to reach this one. LoadEventNpc
  // receives only the slot number, hence object and record are filled in before the call.
  if (FNpcRecords.size() <= static_cast<size_t>(slot)) FNpcRecords.resize(static_cast<size_t>(slot) + 1);
  FNpcRecords[static_cast<size_t>(slot)] = NpcRecordOf(FObjArray.Slot(slot));
  if (wb_NPCManager) wb_NPCManager->LoadEventNpc(slot);
  return slot;
}
