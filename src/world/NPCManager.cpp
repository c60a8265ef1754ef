/*
 * Keeps the current map's NPCs in a slot table, fills it from the map's records and drives their
 * visibility, drawing and frames. Loading adds an NPC, places it from its record, works out
 * whether it shows and then applies the statue, chatter and gate rules. Clock changes go through
 * Show, which also adjusts walking and resting, while other paths set the shown flag directly.
 * Slots below FTop may be empty, so loops check for null, and a removal moves the last NPC, so an
 * index does not outlast it.
 */
#include "world/NPCManager.h"

#include <algorithm>
#include <exception>

#include "engine/tables/NpcTable.h"
#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/Ranges.h"
#include "platform/SysUtils.h"
#include "world/ControlState.h"
#include "world/MapEvents.h"
#include "world/MapView.h"
#include "world/PanelLink.h"
#include "world/RankUnion.h"
#include "world/SceneState.h"
#include "world/session/GameEvents.h"
#include "world/WalkGrounds.h"

namespace {

bool NoNpcKind(uint8_t kind) { return kind == 6 || kind == 8; }

// The codes that rest in period 0.
bool NightResting(int32_t c) { return Within(c, 39001, 39008) || Within(c, 39010, 39019) || c == 39029 || c == 39030; }

// Acts only on a real change: appearing restarts the rest and leg timers, and disappearing ends
// the walk on the spot. Calling it again with the same state leaves the timers alone, so callers
// may repeat it at every clock change.
void Show(Twb_NPC& n, bool shown) {
  if (shown && !n.FShown) {
    n.FRestStart = n.FLegTime = wb_NowTime;
  } else if (!shown && n.FShown) {
    n.StopHere();
  }
  n.FShown = shown ? 1 : 0;
}

}  // namespace

bool Twb_NPCManager::IsNpcRefused(uint16_t, uint16_t Code, const std::string&) const {
  const int32_t map = CurrentMapNo();
  const int32_t period = wb_SceneState ? wb_SceneState->FHour : 0;
  return (map == 3501 && Code == 58021 && period != 0) || (map == 8206 && Code == 60441);
}

int32_t Twb_NPCManager::AddNpc(uint16_t Key, uint16_t Code, const std::string& Name) {
  if (IsNpcRefused(Key, Code, Name)) return -1;
  int32_t slot = -1;
  // Equal counts mean there is no gap below FTop, so the new NPC goes on top. Otherwise the first
  // gap is reused and FTop stays as it is.
  if (FCount == FTop) {
    if (FTop < kSlots) slot = FTop;
  } else {
    for (int32_t i = 0; i < FTop; ++i)
      if (!FSlots[static_cast<size_t>(i)]) {
        slot = i;
        break;
      }
  }
  if (slot < 0) {
    WriteErrorLog(Format("NPC %u (key %u) not added: the NPC table holds %d", Code, Key, kSlots));
    return -1;
  }
  auto npc = std::make_unique<Twb_NPC>();
  npc->FKey = Key;
  npc->FCode = Code;
  const int record = FindNpcRecord(Code);
  // The NPC enters the table only after its record has loaded. On failure the local pointer frees
  // it, and neither the slots nor the counts have changed.
  if (!npc->LoadTableRecord(record)) {
    WriteErrorLog(Format("NPC %u not added: its table record %d lies outside the table", Code, record));
    return -1;
  }
  FSlots[static_cast<size_t>(slot)] = std::move(npc);
  if (slot == FTop) ++FTop;
  ++FCount;
  return slot;
}

Twb_NPC* Twb_NPCManager::GetByIndex(int32_t Index) const {
  if (Index < 0 || Index >= FTop) return nullptr;
  return FSlots[static_cast<size_t>(Index)].get();
}

namespace {

// Places an NPC from its map object record.
void TakeRecord(Twb_NPC& n, const TFep_NpcRecord& r, int32_t cell) {
  // Position, leg start and target all begin at the same point, so no walk is pending. A facing
  // above 7 becomes 4 (down) and a move kind above 5 becomes 0 (stands).
  n.FName = r.Name.substr(0, 20);
  n.FX = n.FAX = n.FLegX = n.FTargetX = CellPixels(r.X, cell);
  n.FY = n.FAY = n.FLegY = n.FTargetY = CellPixels(r.Y, cell);
  n.FFacing = r.AttrA <= 7 ? r.AttrA : 4;
  n.FMoveKind = r.AttrB <= 5 ? r.AttrB : 0;
  n.FBX = CellPixels(r.X2, cell);
  n.FBY = CellPixels(r.Y2, cell);
  n.FWindow1 = r.BlockA;
  n.FWindow2 = r.BlockB;
  n.FLegTime = n.FRestStart = wb_NowTime;
}

int32_t ObjectCell(uint8_t kind) {
  switch (kind) {
    case 0: return 48;
    case 1: return 20;
    default: return 0;
  }
}

// A rank statue stands in the element scene's walk grid. The union's statues of the
// four cities take its figure by its state and tell it where they stand.
void PlaceRankStatue(Twb_NPC& Npc, int32_t Map) {
  uint16_t figure = Npc.FRecord.Word25;
  const bool unionStatue = (Map == 2800 || Map == 1300 || Map == 3300 || Map == 8100) &&
                           (Npc.FKey == 13 || Npc.FKey == 14 || Npc.FKey == 37);
  // State 2 or 1 replaces the figure from the table record. Any other state leaves the NPC's
  // picture alone but reports figure 0 to the union and blocks no ground.
  if (unionStatue) {
    const uint32_t state = wb_RankUnion ? wb_RankUnion->FStatueKind : 0;
    figure = state == 2 ? Twb_RankUnion::kStatuePicture2 : state == 1 ? Twb_RankUnion::kStatuePicture1 : 0;
    if (figure != 0) Npc.FRecord.Word25 = Npc.FDisplayFigure = figure;
    if (wb_RankUnion) {
      wb_RankUnion->FStatueX = Npc.FX;
      wb_RankUnion->FStatueY = Npc.FY;
      wb_RankUnion->FStatueFigure = figure;
    }
  } else if (Map != 2800 || (Npc.FKey != 36 && Npc.FKey != 38 && Npc.FKey != 39)) {
    return;
  }
  if (figure != 0 && wb_ElementGround)
    wb_ElementGround->BlockNpcFootprint(figure, static_cast<uint16_t>(std::clamp(Npc.FX, 0, 0xFFFF)),
                                        static_cast<uint16_t>(std::clamp(Npc.FY, 0, 0xFFFF)));
}

// A gate NPC of the gate maps takes its list position: the first of its code the
// first of its pair of positions, a second the other (60778 and 60779 have one
// each); it shows only while the gate flag of its position is set.
void PlaceGateNpc(Twb_NPC& Npc, std::array<uint16_t, 8>& Codes, int32_t Map) {
  int32_t position = 0;
  switch (Npc.FCode) {
    case 60777: position = 1; break;
    case 60778: position = 3; break;
    case 60779: position = 4; break;
    case 60780: position = 5; break;
    case 60781: position = 7; break;
    default: return;
  }
  // Positions count from 1 and the array from 0. The first 60777 finds Codes[0] empty and takes
  // position 1; the second finds it filled and takes position 2. This depends on the codes being
  // cleared before each load.
  if ((position == 1 || position == 5 || position == 7) && Codes[static_cast<size_t>(position - 1)] != 0) ++position;
  Codes[static_cast<size_t>(position - 1)] = Npc.FCode;
  TEventNpcShownAsked ask{Npc.FCode, Npc.FKey, Map};
  ask.GatePosition = position;
  if (!RaiseGameEvent(ask) || ask.Shown != 1) Npc.SetShown(0);
}

// NPC 60457 of map 2496 hides for 60 s from the cycle's start, then shows for 3 s, and
// the cycle starts again; it says so as it goes.
void FollowMap2496Cycle(Twb_NPC& Npc) {
  constexpr uint32_t kHiddenMs = 60'000, kCycleMs = 63'000;
  TControlState* panel = wb_ControlState;
  if (!panel) return;
  // Unsigned subtraction keeps the elapsed time right when the clock wraps. At 61,000 ms the NPC
  // shows; at 63,000 ms the start is reset, the elapsed time becomes 0 and it hides, with one
  // notice at that change.
  if (wb_NowTime - panel->FMap2496Time >= kCycleMs) panel->FMap2496Time = wb_NowTime;
  const bool shown = wb_NowTime - panel->FMap2496Time >= kHiddenMs;
  if (!shown && Npc.FShown) AddNotice("留拔...", 0);
  Npc.FShown = shown ? 1 : 0;
}

}  // namespace

// Adds to what the table already holds, so the old map's NPCs must be cleared first. A refused or
// failed add gives -1, GetByIndex turns that into null, and the record is skipped.
void Twb_NPCManager::LoadMapNpcs() {
  const uint8_t kind = CurrentSceneKind();
  if (NoNpcKind(kind) || !wb_MapEvents) return;
  const int32_t cell = ObjectCell(kind);
  const int32_t map = CurrentMapNo();
  const bool gateMap = Within(map, 17216, 17235);
  if (gateMap) FGateCodes.fill(0);
  for (const TFep_NpcRecord& r : wb_MapEvents->FNpcRecords) {
    const int32_t i = AddNpc(r.Slot, r.Code, r.Name);
    Twb_NPC* n = GetByIndex(i);
    if (!n) continue;
    TakeRecord(*n, r, cell);
    if (map == 8206 && (n->FCode == 39003 || n->FCode == 39007)) n->FName = n->FCode == 39003 ? "对对碰特使" : "兑换商人";
    // Must follow TakeRecord, since the statue's footprint and the position given to the union
    // come from FX and FY.
    if (n->FCode == kRankStatueCode) PlaceRankStatue(*n, map);
    n->UpdateShown();
    FChatterIndex = 0;
    n->FChatterId = r.TextIds[0];
    if (n->FChatterId != 0) {
      n->FChatterText = wb_MapEvents->GetText(n->FChatterId);
      n->FChatterTime = wb_NowTime;
      // The chatter lines are ten consecutive text ids: a first id of 500 loads 500 to 509.
      for (int32_t k = 0; k < 10; ++k) n->FChatterLines[static_cast<size_t>(k)] = wb_MapEvents->GetText(n->FChatterId + k);
    }
    // Runs after UpdateShown so that a closed gate can still hide an NPC the general rules would
    // show.
    if (gateMap) PlaceGateNpc(*n, FGateCodes, map);
  }
  if (map == 15195) PanelShuffleNpcs(2);
  if (Within(map, 15462, 15468)) PanelShuffleNpcs(1);
}

void Twb_NPCManager::LoadEventNpc(int32_t ObjectIndex) {
  if (!wb_MapEvents || ObjectIndex < 0 || static_cast<size_t>(ObjectIndex) >= wb_MapEvents->FNpcRecords.size()) return;
  const TFep_NpcRecord& r = wb_MapEvents->FNpcRecords[static_cast<size_t>(ObjectIndex)];
  // Only placement and visibility are handled here; the statue, chatter and gate steps of the map
  // load are not run.
  if (Twb_NPC* n = GetByIndex(AddNpc(r.Slot, r.Code, r.Name))) {
    TakeRecord(*n, r, ObjectCell(CurrentSceneKind()));
    n->UpdateShown();
  }
}

int32_t Twb_NPCManager::CodeOfKey(uint16_t Key) const {
  const Twb_NPC* n = FindByKey(Key);
  return n ? n->FCode : -1;
}

Twb_NPC* Twb_NPCManager::FindByKey(uint16_t Key) const {
  for (int32_t i = 0; i < FTop; ++i)
    if (Twb_NPC* n = GetByIndex(i); n && n->FKey == Key) return n;
  return nullptr;
}

int32_t Twb_NPCManager::FindByCode(int32_t Code, int32_t Key2) const {
  for (int32_t i = 0; i < FTop; ++i)
    if (const Twb_NPC* n = GetByIndex(i); n && n->FCode == Code && (Key2 == -1 || n->FKey == Key2)) return i;
  return -1;
}

void Twb_NPCManager::RemoveNpc(int32_t Index) {
  if (Index < 0 || Index >= FTop || FCount == 0) return;
  const int32_t last = FTop - 1;
  // The NPC is destroyed before the last one moves in. With NPCs in slots 0 to 4, removing 1 puts
  // the NPC of slot 4 there and lowers FTop to 4.
  FSlots[static_cast<size_t>(Index)].reset();  // leaves every reference (map objects' lifetime rule)
  if (Index != last) FSlots[static_cast<size_t>(Index)] = std::move(FSlots[static_cast<size_t>(last)]);
  FTop = last;
  --FCount;
}

void Twb_NPCManager::Clear() {
  for (int32_t i = 0; i < FTop; ++i) FSlots[static_cast<size_t>(i)].reset();
  FCount = FTop = FCloneCount = 0;
}

void Twb_NPCManager::UpdateAllShown() {
  if (NoNpcKind(CurrentSceneKind())) return;
  for (int32_t i = 0; i < FTop; ++i)
    if (Twb_NPC* n = GetByIndex(i)) n->UpdateShown();
}

void Twb_NPCManager::OnPeriodChange(int32_t Period) {
  const int32_t map = CurrentMapNo();
  for (int32_t i = 0; i < FTop; ++i) {
    Twb_NPC* n = GetByIndex(i);
    if (!n) continue;
    const int32_t c = n->FCode, k = n->FKey;
    const bool windowed = (map == 2402 && (k == 16 || k == 17 || k == 21)) || (map == 4000 && k == 124) || c == 13009 ||
                          c == 15013 || c == 22026 || c == 30024;
    if (windowed) {
      // The NPC hides in the period after its last one, wrapping at 12: a window of 9 to 11 shows
      // at 9 and hides at 0. Other periods change nothing.
      if (Period == n->FWindow1[3]) Show(*n, true);
      else if (Period == (n->FWindow2[3] + 1) % 12) Show(*n, false);
    } else if (NightResting(c)) {
      if (Period == 0) Show(*n, false);
      else if (Period == 1) Show(*n, true);
    } else if (c == 56483) {
      Show(*n, Period == 0);
    } else {
      const uint8_t was = n->FShown;
      n->UpdateShown();
      const uint8_t now = n->FShown;
      // UpdateShown has already overwritten the flag, so the old value is put back. Without that,
      // Show would see no change and skip the timers and the stop.
      n->FShown = was;
      Show(*n, now != 0);
    }
  }
}

void Twb_NPCManager::OnStepChange() {
  const int32_t map = CurrentMapNo();
  const int32_t period = wb_SceneState ? wb_SceneState->FHour : 0, step = wb_SceneState ? wb_SceneState->FQuarter : 0;
  for (int32_t i = 0; i < FTop; ++i) {
    Twb_NPC* n = GetByIndex(i);
    if (!n) continue;
    if (map == 3313 || map == 3324 || map == 9113) {
      const uint8_t was = n->FShown;
      n->UpdateShown();
      const uint8_t now = n->FShown;
      n->FShown = was;
      Show(*n, now != 0);
    }
    // Without a scene state both values read 0, which counts as the shown step.
    if (map == 3501 && n->FCode == 58021) Show(*n, period == 0 && step == 0);
  }
}

void Twb_NPCManager::CollectDrawOrders(int32_t ViewX, int32_t ViewY) const {
  const uint8_t kind = CurrentSceneKind();
  if ((kind != 0 && kind != 1) || !wb_MapView) return;
  // The bounds are inclusive: on kind 0 with ViewX 1000, an NPC passes from x 955 to 1845.
  const int32_t left = ViewX - (kind == 0 ? 45 : 60), right = ViewX + (kind == 0 ? 845 : 860);
  const int32_t top = ViewY, bottom = ViewY + (kind == 0 ? 630 : 660);
  const int32_t map = CurrentMapNo();
  const int32_t period = wb_SceneState ? wb_SceneState->FHour : 0;
  for (int32_t i = 0; i < FTop; ++i) {
    Twb_NPC* n = GetByIndex(i);
    // Comes before the shown test, because a hidden NPC would be skipped there and its cycle could
    // not bring it back.
    if (n && map == 2496 && n->FCode == 60457) FollowMap2496Cycle(*n);
    if (!n || !n->FShown || n->FX < left || n->FX > right || n->FY < top || n->FY > bottom) continue;
    if (map == 2801 && n->FCode == 17019 && period != 6) continue;
    wb_MapView->AddDrawOrder(n, 0, n->FX, n->FY);
  }
}

void Twb_NPCManager::TickAll() {
  if (NoNpcKind(CurrentSceneKind())) return;
  for (int32_t i = 0; i < FTop; ++i) {
    Twb_NPC* n = GetByIndex(i);
    if (!n) continue;
    // The guard sits inside the loop, so a standard exception from one NPC is logged and the rest
    // still get their frame.
    try {
      n->Tick();
    } catch (const std::exception& e) {
      WriteErrorLog(Format("NPC %u: %s", n->FCode, e.what()));
    }
  }
}
