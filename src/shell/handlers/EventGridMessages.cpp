// The contest message's changes of an event battle's grid: the blocking markers (25,
// 26), the event values (27), the trap battle's traps (55, 57, 58, 60), the own trap
// state with the battle's pace (70), the marker lists (201, 202), the trap battle's
// board, effects and markers (207) and the siege buildings (72, 73).
#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

#include "battle/BattleRoster.h"
#include "battle/DZ_Fight.h"
#include "engine/util/GameNotice.h"
#include "engine/util/StrUtils.h"
#include "features/contests/ContestEventState.h"
#include "net/PayloadReader.h"
#include "platform/Random.h"
#include "scene/Fep_KBuildingNPC.h"
#include "scene/Fep_KDraw.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"

namespace {

constexpr uint16_t kBlockedCell = 0x9FED;
// Old blocking markers are cleared in columns and rows 0..150 only.
constexpr int32_t kMarkerScanLast = 150;
constexpr int32_t kTrapLast = TContestEventState::kTrapCells - 1;
constexpr int32_t kMarkerListSize = 100;
constexpr uint8_t kTrapBattle = 28;
constexpr int32_t kMarkerMap = 1736603;
constexpr uint16_t kMarkerValue = 37283, kTrapMarkerValue = 58987;

// A column or row of the battle grid, else the message stops.
uint16_t GridIndex(TPayloadReader& r, const char* Field) {
  const uint16_t v = r.U16(Field);
  if (v > TDZ_Fight::kGridMax) r.Fail(Field, "past the grid");
  return v;
}

// A cell of the trap grid, else the message stops.
uint8_t TrapIndex(TPayloadReader& r, const char* Field) {
  const uint8_t v = r.U8(Field);
  if (v > kTrapLast) r.Fail(Field, "past the trap grid");
  return v;
}

void ClearMarkerCell(CellRd& c) {
  c.GroundItem = 0;
  c.GroundItem2 = 0;
  c.Spare3[0] = c.Spare3[1] = 0;
}

// 25: the event's blocking markers, all anew; a lone marker leaves the changed flag
// as it was.
void OnBlockingMarkers(TStageContext&, TPayloadReader& r) {
  TContestEventState* s = ContestEvents();
  std::array<TEventMarker, 12> markers{};
  if (s) s->Markers = markers;
  size_t n = 0;
  while (!r.AtEnd()) {
    if (n == markers.size()) r.Fail("a marker", "past the twelfth");
    const uint16_t column = GridIndex(r, "the column");
    const uint16_t row = GridIndex(r, "the row");
    markers[n++] = {kBlockedCell, column, row};
    if (s) s->Markers = markers;
  }
  TDZ_Fight* F = wb_DZ_Fight;
  if (!F) return;
  for (int32_t row = 0; row <= kMarkerScanLast; ++row)
    for (int32_t column = 0; column <= kMarkerScanLast; ++column)
      if (CellRd* c = F->Cell(row, column); c->GroundItem == kBlockedCell) ClearMarkerCell(*c);
  for (size_t i = 0; i < n; ++i) {
    const TEventMarker& m = markers[i];
    CellRd* c = F->Cell(m.Row, m.Column);
    c->GroundItem = static_cast<uint16_t>(m.Value);
    c->Spare3[0] = static_cast<uint8_t>(m.Row);
    c->Spare3[1] = static_cast<uint8_t>(m.Column);
    if (i >= 1) F->FGroundChanged = 1;
  }
}

// 26: one marker set (mode 1) or taken away (mode 0).
void OnSingleMarker(TStageContext&, TPayloadReader& r) {
  const uint8_t mode = r.U8("the mode");
  const uint16_t column = GridIndex(r, "the column");
  const uint16_t row = GridIndex(r, "the row");
  TDZ_Fight* F = wb_DZ_Fight;
  if (!F) return;
  CellRd* c = F->Cell(row, column);
  if (mode == 0) {
    c->GroundItem = 0;
    c->GroundItem2 = 0;
  } else if (mode == 1) {
    c->GroundItem = kBlockedCell;
    F->FGroundChanged = 1;
  }
}

// 27: entries {value, slot 1 or 2}.
void OnEventValues(TStageContext&, TPayloadReader& r) {
  TContestEventState* s = ContestEvents();
  while (!r.AtEnd()) {
    const int32_t value = r.NonNegative32("the value");
    const uint8_t slot = r.U8("the slot");
    if (s && wb_DZ_Fight && (slot == 1 || slot == 2)) s->EventValues[slot - 1] = static_cast<uint32_t>(value);
  }
}

// 55: a trap laid; the player who laid it shows the laying effect.
void OnTrapLaid(TStageContext&, TPayloadReader& r) {
  const int32_t id = r.NonNegative32("the player");
  const uint8_t a = TrapIndex(r, "a"), b = TrapIndex(r, "b");
  const uint8_t kind = r.U8("the trap");
  if (TContestEventState* s = ContestEvents()) s->Trap(a, b).Kind = kind;
  TDZ_Fight* F = wb_DZ_Fight;
  if (!F || !handlers::KnownPlayer(id)) return;
  const TUnitRef u = FindAmongPlayers(*F, id);
  if (!u) return;
  Human& h = *u.Unit;
  h.ActionStage = 0;
  h.Action = 3;
  h.EffectFlag = 1;
  h.EffectId = 112901;
  h.AnimTicks = 10;
  h.OriginX = h.X;
  h.OriginY = h.Y;
  h.TargetX = a;
  h.TargetY = b;
}

// 57: a trap went off: the battle's trigger cell takes its kind; the trap is gone.
void OnTrapTriggered(TStageContext&, TPayloadReader& r) {
  const uint8_t a = TrapIndex(r, "a"), b = TrapIndex(r, "b");
  TContestEventState* s = ContestEvents();
  if (!s) return;
  TContestEventState::TTrapCell& trap = s->Trap(a, b);
  if (wb_DZ_Fight) s->Trigger(a, b) = {trap.Kind, 1, 0};
  trap = {};
}

// 58: the trap marks anew, the own trap state cleared.
void OnTrapMarks(TStageContext&, TPayloadReader& r) {
  TContestEventState* s = ContestEvents();
  if (s) {
    s->Traps.clear();
    s->OwnTrapKind = 0;
    s->OwnTrapTime = 0;
  }
  while (!r.AtEnd()) {
    const uint8_t a = TrapIndex(r, "a"), b = TrapIndex(r, "b");
    const uint8_t mark = r.U8("the mark");
    if (s) s->Trap(a, b).Mark = mark;
  }
}

// 60: a trap taken away.
void OnTrapRemoved(TStageContext&, TPayloadReader& r) {
  const uint8_t a = TrapIndex(r, "a"), b = TrapIndex(r, "b");
  if (TContestEventState* s = ContestEvents()) s->Trap(a, b) = {};
}

// 70: the own trap state, the trap phase and the battle's pace.
void OnOwnTrapState(TStageContext& ctx, TPayloadReader& r) {
  const uint8_t kind = r.U8("the kind");
  TContestEventState* s = ContestEvents();
  if (!s) return;
  s->OwnTrapKind = 0;
  s->OwnTrapTime = 0;
  if (kind >= 1 && kind <= 12) {
    s->OwnTrapKind = kind;
    s->OwnTrapTime = ctx.Now();
  }
  if (!wb_DZ_Fight) return;
  if (kind >= 10 && kind <= 12) s->TrapPhase = {static_cast<uint8_t>(kind - 9), 1, 0};
  s->PaceByte = kind == 8 ? 7 : 4;
  s->PaceValue = Random(1000) / 10'000.0 + s->PaceByte;
}

// Appends to marker list List (1..3) of the battle; a full list stops the message.
void AddMarker(TDZ_Fight& F, TPayloadReader& r, int32_t List, uint8_t X, uint8_t Y, uint16_t Value) {
  if (F.FMarkCounts[List - 1] >= kMarkerListSize) r.Fail("a marker", "past the hundredth");
  F.UpdateMapMarker(X, Y, List, Value, false);
}

// 201: pairs {y, x} appended to marker list 1.
void OnMarkerList(TStageContext&, TPayloadReader& r) {
  TDZ_Fight* F = wb_DZ_Fight;
  while (!r.AtEnd()) {
    const uint8_t y = r.U8("y"), x = r.U8("x");
    if (F) AddMarker(*F, r, 1, x, y, 0);
  }
}

// 202: on its one map, a marker of list 2 added (mode 0) or taken away.
void OnMapMarker(TStageContext&, TPayloadReader& r) {
  TDZ_Fight* F = wb_DZ_Fight;
  if (!F || F->FMapId != kMarkerMap) return;
  const uint8_t mode = r.U8("the mode");
  const uint8_t y = r.U8("y"), x = r.U8("x");
  if (mode == 0) AddMarker(*F, r, 2, x, y, kMarkerValue);
  else if (F->FindMapMarker(2, x, y) >= 0) F->UpdateMapMarker(x, y, 2, 0, true);
  F->FGroundChanged = 1;
}

// 207: the trap battle's board, the effects that befell the own unit and its markers.
void OnTrapBattle(TStageContext& ctx, TPayloadReader& r) {
  static constexpr const char* kEffects[] = {"陷阱-封穴", "陷阱-流血", "陷阱-中毒", "陷阱-内伤", "无敌",
                                             "超狂暴",    "超铁甲",    "双倍",      "恢复",      "隐身",
                                             "狂暴",      "铁甲",      "集体封穴",  "随机传送",  "加倍术",
                                             "强身术",    "弱甲术",    "气疗术",    "定身术"};
  const uint8_t kind = r.U8("the kind");
  TDZ_Fight* F = wb_DZ_Fight;
  TContestEventState* s = ContestEvents();
  if (kind >= 1 && kind <= 6 && (!F || F->FBattleKind != kTrapBattle)) return;
  switch (kind) {
    case 1: {
      if (s) s->TopThree = {};
      size_t n = 0;
      while (!r.AtEnd()) {
        if (n == 3) r.Fail("a top player", "past the third");
        const int32_t id = r.NonNegative32("the player");
        const uint16_t score = r.U16("the score");
        if (const Twb_Player* p = handlers::KnownPlayer(id); p && s) s->TopThree[n] = {id, CutGbk(p->GetName(), 16), score};
        ++n;
        if (const TUnitRef u = FindAmongPlayers(*F, id)) u.Unit->Banner = 1;
      }
      break;
    }
    case 2: {
      const uint16_t score = r.U16("the score");
      const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
      if (s) s->OwnTrapEntry = {ctx.OwnId(), own ? CutGbk(own->GetName(), 16) : std::string(), score};
      break;
    }
    case 3:
      while (!r.AtEnd()) {
        const uint8_t mode = r.U8("the mode"), y = r.U8("y"), x = r.U8("x");
        if (mode == 0) AddMarker(*F, r, 2, x, y, kTrapMarkerValue);
        else F->UpdateMapMarker(x, y, 2, kTrapMarkerValue, true);
      }
      break;
    case 4: {
      const uint8_t effect = r.U8("the effect");
      if (effect < 1 || effect > std::size(kEffects)) break;
      AddNotice(std::string("效果:") + kEffects[effect - 1], 0);
      static constexpr uint8_t kTimed[] = {5, 6, 7, 8, 11, 12};
      if (s && std::find(std::begin(kTimed), std::end(kTimed), effect) != std::end(kTimed))
        s->EffectShownAt[effect] = ctx.Now();
      break;
    }
    case 5: {
      const uint8_t effect = r.U8("the effect");
      if (effect >= 15 && effect <= 19) AddNotice(std::string("大战神施展") + kEffects[effect - 1], 0);
      break;
    }
    case 6:
      std::memset(F->FMarkList2, 0, sizeof F->FMarkList2);
      F->FMarkCounts[1] = 0;
      break;
    case 7: {
      const int32_t id = r.NonNegative32("the player");
      if (!s) break;
      const int32_t before = std::exchange(s->MarkedPlayer, id);
      if (before != id) s->MarkedOnMap = 0;
      if (handlers::KnownPlayer(id) && handlers::ManOnMap(id)) s->MarkedOnMap = id;
      break;
    }
    default:
      break;
  }
}

// The building list's entry of a building id; an index past the list stops the
// message.
int32_t BuildingIndex(TPayloadReader& r, int32_t Id) {
  const int32_t index = (Id % 200'000'000) / 100'000;
  if (index >= TDZ_Fight::kModules) r.Fail("the building", "past the building list");
  return index;
}

// Entries {building id, life} until the message ends: each building in use with that
// id takes its life, then Apply (index, building, life).
template <class TApply>
void ForEachBuildingLife(TPayloadReader& r, TDZ_Fight* F, TApply Apply) {
  while (!r.AtEnd()) {
    const int32_t id = r.NonNegative32("the building");
    const int32_t life = r.I32("the life");
    const int32_t index = BuildingIndex(r, id);
    if (!F) continue;
    ModuleRd& m = F->FModules[index];
    if (!m.Present || m.UnitId != id) continue;
    m.Hits = life;
    Apply(index, m, life);
  }
}

bool IsHeadquartersMap(int32_t Map) {
  return (Map >= 9601 && Map <= 9613) || (Map >= 9701 && Map <= 9705) || (Map >= 9711 && Map <= 9713);
}

// 72: the siege's buildings from the headquarters layout of the battle's map, all on
// the side the message names, then the lives the server holds; one at 0 falls.
void OnSiegeBuildings(TStageContext&, TPayloadReader& r) {
  const uint8_t side = r.U8("the side");
  TDZ_Fight* F = wb_DZ_Fight;
  if (F) {
    if (IsHeadquartersMap(F->FMapId) && wb_KDraw) wb_KDraw->Layouts().LoadZoneLayout((F->FMapId % 100) * 2);
    F->LoadSiegeModules();
    for (int32_t i = 0; i < std::min(F->FModuleCount, TDZ_Fight::kModules); ++i)
      if (F->FModules[i].Present) F->FModules[i].Side = side;
  }
  ForEachBuildingLife(r, F, [F](int32_t index, ModuleRd& m, int32_t life) {
    if (life < 1 && m.State != 2) F->DestroyModule(index);
  });
  if (F) F->FTerrainChanged = 1;
}

// 73: the siege buildings' lives; a building at 0 falls and opens its cells, a gate
// stays standing.
void OnBuildingLives(TStageContext&, TPayloadReader& r) {
  TDZ_Fight* F = wb_DZ_Fight;
  ForEachBuildingLife(r, F, [F](int32_t index, ModuleRd& m, int32_t life) {
    const bool gate = m.Model >= 46001 && m.Model <= 46999;
    if (gate || life >= 1 || m.State == 2) return;
    F->DestroyModule(index);
    F->FTerrainChanged = 1;
    if ((m.Model == 45006 || m.Model == 45007) && F->FKeyModulesLeft >= 1) --F->FKeyModulesLeft;
  });
}

}  // namespace

void RegisterEventGridHandlers(TDispatch& d) {
  d.AddSub(169, 25, "HandleContestMessage", OnBlockingMarkers);
  d.AddSub(169, 26, "HandleContestMessage", OnSingleMarker);
  d.AddSub(169, 27, "HandleContestMessage", OnEventValues);
  d.AddSub(169, 55, "HandleContestMessage", OnTrapLaid);
  d.AddSub(169, 57, "HandleContestMessage", OnTrapTriggered);
  d.AddSub(169, 58, "HandleContestMessage", OnTrapMarks);
  d.AddSub(169, 60, "HandleContestMessage", OnTrapRemoved);
  d.AddSub(169, 70, "HandleContestMessage", OnOwnTrapState);
  d.AddSub(169, 72, "HandleContestMessage", OnSiegeBuildings);
  d.AddSub(169, 73, "HandleContestMessage", OnBuildingLives);
  d.AddSub(169, 201, "HandleContestMessage", OnMarkerList);
  d.AddSub(169, 202, "HandleContestMessage", OnMapMarker);
  d.AddSub(169, 207, "HandleContestMessage", OnTrapBattle);
}
