/*
 * Holds the current map's hunters in a slot table and passes the server's messages, the frame tick
 * and the draw pass on to them. LoadMapHunters fills the table through AddHunter, and the later
 * calls walk the slots below FTop and skip empty ones. An id leads through IndexOfId to a slot and
 * through GetByIndex to a pointer, which the table keeps owning. A load does not empty the table,
 * so Clear has to run first when the map changes.
 */
#include "world/HunterManager.h"

#include <algorithm>
#include <exception>

#include "engine/tables/NpcTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "net/requests/OtherRequests.h"
#include "platform/SysUtils.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapEvents.h"
#include "world/MapView.h"
#include "world/SceneState.h"
#include "world/SlotTable.h"

int32_t Twb_HunterManager::AddHunter(uint16_t Id, uint16_t EventKey, uint16_t Code) {
  const int32_t slot = FreeTableSlot(FSlots, FCount, FTop);
  if (slot < 0) {
    WriteErrorLog(Format("hunter %u (code %u) not added: the hunter table holds %d", Id, Code, kSlots));
    return -1;
  }
  auto hunter = std::make_unique<Twb_Hunter>();
  hunter->FId = Id;
  hunter->FEventKey = EventKey;
  hunter->FCode = Code;
  const int record = FindNpcRecord(Code);
  // The slot and both counts change only once the record has loaded; on failure the unique_ptr
  // frees the new hunter and the table stays as it was.
  if (!hunter->LoadTableRecord(record)) {
    WriteErrorLog(Format("hunter %u not added: its table record %d lies outside the table", Code, record));
    return -1;
  }
  FSlots[static_cast<size_t>(slot)] = std::move(hunter);
  // Only an append raises the top: with FTop 5 and slot 2 empty, the hunter goes into 2 and FTop
  // stays 5.
  if (slot == FTop) ++FTop;
  ++FCount;
  return slot;
}

void Twb_HunterManager::LoadMapHunters() {
  const uint8_t kind = CurrentSceneKind();
  if (!wb_MapEvents) return;
  const int32_t cell = kind == 0 ? 48 : kind == 1 ? 20 : 0;
  const auto& records = wb_MapEvents->FHunterRecords;
  for (size_t i = 0; i < records.size(); ++i) {
    const TFep_NpcRecord& r = records[i];
    // The id is the record's position in the pack, so a hunter that fails to load leaves the later
    // ids unchanged. AddHunter's -1 becomes null in GetByIndex and skips the record.
    Twb_Hunter* h = GetByIndex(AddHunter(static_cast<uint16_t>(i), r.Slot, r.Code));
    if (!h) continue;
    h->FName = r.Name.substr(0, 20);
    h->FX = h->FLegX = h->FTargetX = h->FHomeX = CellPixels(r.X, cell);
    h->FY = h->FLegY = h->FTargetY = h->FHomeY = CellPixels(r.Y, cell);
    h->FFacing = r.AttrA <= 7 ? r.AttrA : 4;
    h->FWindow1 = r.BlockA;
    h->FWindow2 = r.BlockB;
    h->UpdateActive();
  }
}

void Twb_HunterManager::Clear() {
  // Slots from FTop up are already empty. Pointers handed out by GetByIndex dangle from here on.
  for (int32_t i = 0; i < FTop; ++i) FSlots[static_cast<size_t>(i)].reset();
  FCount = FTop = 0;
  FEncounterId = -1;
}

int32_t Twb_HunterManager::IndexOfId(int32_t Id) const {
  for (int32_t i = 0; i < FTop; ++i)
    if (const Twb_Hunter* h = GetByIndex(i); h && h->FId == Id) return i;
  return -1;
}

Twb_Hunter* Twb_HunterManager::GetByIndex(int32_t Index) const {
  if (Index < 0 || Index >= FTop) return nullptr;
  return FSlots[static_cast<size_t>(Index)].get();
}

// Types 0, 2, 3 and 4 end at the shared time stamp below the switch; a chase returns early and
// keeps the timing StartChase leaves.
void Twb_HunterManager::OnHunterMessage(int32_t Id, uint8_t Type, int32_t CharacterId) {
  Twb_Hunter* h = GetByIndex(IndexOfId(Id));
  if (!h) return;
  switch (Type) {
    case 0:
      h->Stop();
      h->FState = Twb_Hunter::kTakenAway;
      h->FActive = 0;
      h->FChaseId = 0;
      break;
    case 1:
      h->StartChase(CharacterId);
      return;
    case 2:
      h->Stop();
      h->FState = Twb_Hunter::kFighting;
      break;
    case 3:
      h->Stop();
      h->FState = Twb_Hunter::kResting;
      h->EndChase();
      break;
    case 4:
      h->GoHome();
      h->UpdateActive();
      h->EndChase();
      // Set last, so the hunter rests whatever state the three calls before it leave.
      h->FState = Twb_Hunter::kResting;
      break;
    default:
      WriteErrorLog(Format("hunter %d: message type %u unknown", Id, Type));
      return;
  }
  h->FStateTime = wb_NowTime;
  h->FFrameInterval = 120;
}

void Twb_HunterManager::ResetAll() {
  for (int32_t i = 0; i < FTop; ++i) {
    Twb_Hunter* h = GetByIndex(i);
    if (!h) continue;
    try {
      // Stamped before the fighting test, so a hunter in a fight gets the new time too but keeps
      // everything else.
      h->FReengageTime = wb_NowTime;
      if (h->FState == Twb_Hunter::kFighting) continue;
      if (h->FState == Twb_Hunter::kTakenAway) h->GoHome();
      h->UpdateActive();
      h->FChaseId = 0;
      h->Stop();
      h->FState = Twb_Hunter::kResting;
      h->FStateTime = wb_NowTime;
      h->FFrameInterval = 120;
    } catch (const std::exception& e) {
      WriteErrorLog(Format("hunter %u reset: %s", h->FId, e.what()));
    }
  }
}

void Twb_HunterManager::ReleaseOthers(int32_t Id) {
  const int32_t own = OwnManId();
  for (int32_t i = 0; i < FTop; ++i) {
    Twb_Hunter* h = GetByIndex(i);
    if (!h || h->FId == Id || h->FState != Twb_Hunter::kChasing || h->FChaseId != own) continue;
    try {
      // The hunter goes home even when there is no sender; only the report is then left out.
      h->GoHome();
      h->FState = Twb_Hunter::kGaveUp;
      h->FStateTime = wb_NowTime;
      const int ids[] = {h->FId};
      if (wb_MsgSender) SendWordList83(*wb_MsgSender, 1, ids);
    } catch (const std::exception& e) {
      WriteErrorLog(Format("hunter %u release: %s", h->FId, e.what()));
    }
  }
}

void Twb_HunterManager::TickAll() {
  const uint8_t kind = CurrentSceneKind();
  if (kind == 6 || kind == 8) return;
  for (int32_t i = 0; i < FTop; ++i) {
    Twb_Hunter* h = GetByIndex(i);
    if (!h) continue;
    try {
      h->Tick();
    } catch (const std::exception& e) {
      WriteErrorLog(Format("hunter %u: %s", h->FId, e.what()));
    }
  }
}

void Twb_HunterManager::CollectDrawOrders(int32_t ViewX, int32_t ViewY) const {
  const uint8_t kind = CurrentSceneKind();
  if ((kind != 0 && kind != 1) || !wb_MapView) return;
  // The margins of the NPCs: a figure standing just outside the screen still reaches in.
  const int32_t left = ViewX - (kind == 0 ? 45 : 60), right = ViewX + (kind == 0 ? 845 : 860);
  // The limits are inclusive. In kind 0 with the view at (1000, 500), active hunters with X 955 to
  // 1845 and Y 500 to 1130 are entered.
  const int32_t top = ViewY, bottom = ViewY + (kind == 0 ? 630 : 660);
  for (int32_t i = 0; i < FTop; ++i) {
    Twb_Hunter* h = GetByIndex(i);
    if (!h || !h->FActive || h->FX < left || h->FX > right || h->FY < top || h->FY > bottom) continue;
    wb_MapView->AddDrawOrder(h, 0, h->FX, h->FY);
  }
}
