// The activity messages (50) of the server's events and of the values it keeps for
// other parts: treasure NPCs (18), regions closed and opened (19, 20), the maze rooms
// (21), the event monster fight (22), where an NPC appeared (90) and the wandering
// event NPC (92); the famous-sect war's companions (38), a character leaving the battle
// (40), too few players (41) and the battle flag (42); the battle units' side states
// (79, 81, 84, 85, 87, 88), the event flag (91) and the fighter slots' arts and texts
// (63, 64); the own martial-art block (24), the battle's carried value (25), the art
// limit (70), the command lock (71), the panel block (93), the known players' byte
// (109, 110) and the combat experience's high part (121).
#include <algorithm>
#include <cstring>
#include <string>

#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/KFManager.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/GameNotice.h"
#include "features/contests/ActivityEvents.h"
#include "features/contests/ContestsState.h"
#include "net/Commute.h"
#include "net/PayloadReader.h"
#include "net/requests/FightRequests.h"
#include "platform/Random.h"
#include "world/session/HandlerKit.h"
#include "shell/stage/Dispatch.h"
#include "shell/stage/StageContext.h"
#include "world/ControlState.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WorldState.h"

namespace {

constexpr uint8_t kEventCode = 50;
constexpr const char* kEventName = "HandleActivityMessage";

int32_t OwnMapNo() {
  const Twb_Man* own = OwnMan();
  return own ? own->GetMapNo() : -1;
}

// The first NPC of the current map with the code; null when none.
Twb_NPC* NpcOfCode(uint32_t Code) {
  if (!wb_NPCManager || Code > 0xFFFF) return nullptr;
  return wb_NPCManager->GetByIndex(wb_NPCManager->FindByCode(static_cast<int32_t>(Code)));
}

// An NPC moved stands and wanders round its new place.
void MoveNpc(Twb_NPC& Npc, int32_t X, int32_t Y) {
  Npc.FX = X;
  Npc.FY = Y;
  Npc.FAX = X;
  Npc.FAY = Y;
}

// ---- Event NPCs and the maze ----

// 18: treasure NPCs placed (mode 1), removed (2) or only moved, at secret places.
void OnTreasurePlacements(TStageContext&, TPayloadReader& r) {
  TActivityEventsState* s = ActivityEventsState();
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(9, "a treasure placement");
    const uint32_t code = rec.U32("the NPC");
    const uint16_t x = rec.U16("the x");
    const uint16_t y = rec.U16("the y");
    const uint8_t mode = rec.U8("the mode");
    if (mode == 2 && s) {
      for (TActivityEventsState::TTreasure& t : s->Treasures) {
        if (t.Code == code && t.X == x && t.Y == y) {
          t = {};
          break;
        }
      }
    }
    const events::TPlace* place = events::SecretPlaceAt(x, y);
    if (!place) continue;
    if (mode == 1) {
      const int32_t index = events::TreasureIndex(code);
      if (index < 0) continue;
      if (s) s->Treasures[static_cast<size_t>(index)] = {static_cast<uint16_t>(code), place->Map, x, y};
    }
    if (place->Map != OwnMapNo()) continue;
    Twb_NPC* npc = NpcOfCode(code);
    if (!npc) continue;
    MoveNpc(*npc, x, y);
    if (mode == 1) npc->SetShown(1);
    if (mode == 2) npc->SetShown(0);
  }
}

// 19 closes, 20 opens the regions of region NPCs.
void OnRegions(TStageContext&, TPayloadReader& r) {
  const bool open = r.CurrentSubCode() == 20;
  TActivityEventsState* s = ActivityEventsState();
  while (!r.AtEnd()) {
    const uint32_t code = r.U32("the NPC");
    const int32_t map = events::RegionMap(code);
    if (map == 0) continue;
    if (s) s->Regions[code - events::kFirstRegionNpc] = open ? 1 : 0;
    if (map != OwnMapNo()) continue;
    if (Twb_NPC* npc = NpcOfCode(code)) npc->SetShown(open ? 1 : 0);
  }
}

// 21: the maze's rooms: all cleared and their markers hidden, then the rooms sent.
void OnMazeRooms(TStageContext&, TPayloadReader& r) {
  TActivityEventsState* s = ActivityEventsState();
  if (s) s->MazeRooms.fill(0);
  const bool onMaze = OwnMapNo() == events::kMazeMap;
  Twb_NPCManager* npcs = wb_NPCManager;
  if (onMaze && npcs) {
    for (int32_t i = 0; i < npcs->FTop; ++i) {
      Twb_NPC* npc = npcs->GetByIndex(i);
      if (npc && npc->FCode >= events::kFirstMazeMarker && npc->FCode <= events::kLastMazeMarker) npc->SetShown(0);
    }
  }
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(3, "a maze room");
    const uint8_t room = rec.U8("the room");
    const uint16_t state = rec.U16("the state");
    const events::TMazeRoom* place = events::MazeRoom(room);
    if (!place) r.Fail("the room", "outside 1..24");
    if (s) s->MazeRooms[static_cast<size_t>(room - 1)] = state;
    if (!onMaze || !npcs) continue;
    for (int32_t i = 0; i < npcs->FTop; ++i) {
      Twb_NPC* npc = npcs->GetByIndex(i);
      if (npc && npc->FX == place->X && npc->FY == place->Y) {
        npc->SetShown(1);
        break;
      }
    }
  }
}

// 22: a fight against the event monster group of place n (1..24).
void OnEventFight(TStageContext& Stage, TPayloadReader& r) {
  const uint8_t n = r.U8("the place");
  if (n < 1 || n > events::kWanderPlaces || !wb_MsgSender) return;
  const int64_t group = 12021 + (n - 1) / 4;
  SendAttack(*wb_MsgSender, Stage.OwnId(), 0, 1, 1, 0, 3, 0, 0, group, Random(handlers::kFightRandomBound), 0, 0);
}

// 90: where an NPC appeared; game masters also see the numbers as sent.
void OnNpcAppeared(TStageContext&, TPayloadReader& r) {
  const uint16_t number = r.U16("the NPC");
  const uint16_t map = r.U16("the map");
  const uint16_t x = r.U16("the x");
  const uint16_t y = r.U16("the y");
  const events::TPlace at = events::AppearanceCoordinates(map, x, y);
  const uint16_t index = NpcIndexMap[number];
  const std::string name = index != 0 ? NpcTable[index].NameText() : std::string();
  AddNotice(name + " 出现在" + events::AppearanceMapName(map) + std::to_string(at.X) + "," + std::to_string(at.Y), 0);
  if (SessionValue(&TWorldState::wb_GMView))
    AddNotice("** " + std::to_string(map) + "-" + std::to_string(x) + "-" + std::to_string(y) + "**", 1);
}

// 92: the wandering event NPC goes to place k (1..24), or away (0).
void OnWanderingNpc(TStageContext&, TPayloadReader& r) {
  const uint8_t k = r.U8("the place");
  TActivityEventsState* s = ActivityEventsState();
  if (s) s->WanderMap = 0;
  const int32_t map = OwnMapNo();
  for (int32_t p = 1; p <= events::kWanderPlaces; ++p) {
    if (events::WanderPlace(p)->Map != map) continue;
    if (Twb_NPC* npc = NpcOfCode(events::kWanderingNpc)) npc->SetShown(0);
  }
  if (k > events::kWanderPlaces) r.Fail("the place", "above 24");
  const events::TPlace* place = events::WanderPlace(k);
  if (!place) return;
  if (place->Map == map) {
    if (Twb_NPC* npc = NpcOfCode(events::kWanderingNpc)) {
      MoveNpc(*npc, place->X, place->Y);
      npc->SetShown(1);
    }
  }
  if (s) s->WanderMap = place->Map;
}

// ---- The famous-sect war's battle values ----

// 38: the companions' values, by character id; a new one takes the first free entry.
void OnCompanionValues(TStageContext&, TPayloadReader& r) {
  TActivityEventsState* s = ActivityEventsState();
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(6, "a companion");
    const int32_t id = rec.I32("the character");
    const uint16_t value = rec.U16("the value");
    if (!s) continue;
    TActivityEventsState::TCompanion* entry = nullptr;
    for (auto& c : s->Companions)
      if (!entry && id != 0 && c.Id == id) entry = &c;
    for (auto& c : s->Companions)
      if (!entry && c.Id == 0) entry = &c;
    if (!entry) continue;
    entry->Id = id;
    entry->Value = value;
    if (const Twb_Man* man = ManOfId(id)) entry->Name = man->GetName();
  }
}

void OnLeftBattle(TStageContext&, TPayloadReader& r) {
  if (const Twb_Man* man = ManOfId(r.I32("the character"))) AddNotice(man->GetName() + "离开战斗");
}

void OnTooFew(TStageContext&, TPayloadReader&) { AddNotice("人数不足，或不合理"); }

void OnBattleFlag(TStageContext& Stage, TPayloadReader&) {
  if (Twb_Role* role = Stage.Role()) role->FBattleFlag = 1;
}

// ---- The battle units' side states ----

// The running battle with units; null (the message then does nothing) without a
// battle, and the handling ends with a battle of no units.
TDZ_Fight* SideStateBattle(TPayloadReader& r) {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return nullptr;
  if (f->FUnitCount == 0) r.Fail("the battle", "no units");
  return f;
}

int32_t UnitCount(const TDZ_Fight& F) {
  return std::min<int32_t>(F.FUnitCount, TActivityEventsState::kUnits);
}

// The list index of the first unit in use whose id (or controlling character) is Id.
int32_t UnitWithId(const TDZ_Fight& F, int32_t Id) {
  for (int32_t i = 0; i < UnitCount(F); ++i)
    if (F.FUnits[i].Used && F.FUnits[i].Id == Id) return i;
  return -1;
}
// A unit without an owner is controlled by its own character: the own unit is the
// one of the own id.
int32_t UnitOf(const TDZ_Fight& F, int32_t Controller) {
  for (int32_t i = 0; i < UnitCount(F); ++i) {
    const Human& u = F.FUnits[i];
    if (u.Used && (u.OwnerId == Controller || (u.OwnerId == 0 && u.Id == Controller))) return i;
  }
  return -1;
}

uint8_t ReadEffect(TPayloadReader& r) {
  const uint8_t k = r.U8("the effect");
  if (k < 1 || k > 4) r.Fail("the effect", "outside 1..4");
  return k;
}

// 79: timed effects set on units; the own unit's commands follow.
void OnEffectsSet(TStageContext& Stage, TPayloadReader& r) {
  TDZ_Fight* f = SideStateBattle(r);
  TActivityEventsState* s = ActivityEventsState();
  if (!f || !s) return;
  auto& units = s->UnitsOf(f);
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(13, "an effect");
    const int32_t controller = rec.I32("the character");
    const uint8_t k = ReadEffect(rec);
    const auto first = static_cast<int16_t>(rec.U16("the first value"));
    const auto counter = static_cast<int32_t>(rec.U32("the counter"));
    const auto second = static_cast<int16_t>(rec.U16("the second value"));
    const int32_t i = UnitOf(*f, controller);
    if (i < 0) continue;
    events::TUnitSideState& u = units[static_cast<size_t>(i)];
    u.Effects[k - 1u] = 1;
    if (controller == Stage.OwnId()) {
      f->InitCommandTable();
      s->OwnEffects[k - 1u] = 1;
    }
    if (k >= 3) {
      u.FirstValue = first;
      u.Counter = counter;
      u.SecondValue = second;
    }
  }
}

// 81: a unit's counter; a fall is kept as the last drop to show.
void OnCounter(TStageContext&, TPayloadReader& r) {
  TDZ_Fight* f = SideStateBattle(r);
  TActivityEventsState* s = ActivityEventsState();
  if (!f || !s) return;
  const int32_t id = r.I32("the unit");
  const auto value = static_cast<int32_t>(r.U32("the value"));
  const int32_t i = UnitWithId(*f, id);
  if (i < 0) return;
  events::TUnitSideState& u = s->UnitsOf(f)[static_cast<size_t>(i)];
  if (value < u.Counter) {
    u.LastDrop = u.Counter - value;
    u.DropShown = 0;
  }
  u.Counter = value;
}

// 84: unit A marked, unit B marked with the value.
void OnMarks(TStageContext&, TPayloadReader& r) {
  TDZ_Fight* f = SideStateBattle(r);
  TActivityEventsState* s = ActivityEventsState();
  if (!f || !s) return;
  const int32_t a = r.I32("the first unit");
  const int32_t b = r.I32("the second unit");
  const auto value = static_cast<int32_t>(r.U32("the value"));
  auto& units = s->UnitsOf(f);
  bool foundA = false, foundB = false;
  for (int32_t i = 0; i < UnitCount(*f) && !(foundA && foundB); ++i) {
    if (!f->FUnits[i].Used) continue;
    events::TUnitSideState& u = units[static_cast<size_t>(i)];
    if (!foundA && f->FUnits[i].Id == a) {
      u.Mark = 1;
      foundA = true;
    }
    if (!foundB && f->FUnits[i].Id == b) {
      u.Mark = 1;
      u.MarkValue = value;
      foundB = true;
    }
  }
}

// 85: timed effects ended.
void OnEffectsCleared(TStageContext& Stage, TPayloadReader& r) {
  TDZ_Fight* f = SideStateBattle(r);
  TActivityEventsState* s = ActivityEventsState();
  if (!f || !s) return;
  auto& units = s->UnitsOf(f);
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(6, "an ended effect");
    const int32_t controller = rec.I32("the character");
    const uint8_t k = ReadEffect(rec);
    const uint8_t mode = rec.U8("the mode");
    const int32_t i = UnitOf(*f, controller);
    if (i < 0) continue;
    events::TUnitSideState& u = units[static_cast<size_t>(i)];
    u.Effects[k - 1u] = 0;
    if (mode == 1 && controller == Stage.OwnId()) {
      s->OwnEffects[k - 1u] = 0;
      f->InitCommandTable();
    }
    if (mode == 2) {
      u.FirstValue = 0;
      u.Counter = 0;
    }
  }
}

void OnSideBytes(TStageContext&, TPayloadReader& r) {
  TDZ_Fight* f = SideStateBattle(r);
  TActivityEventsState* s = ActivityEventsState();
  if (!f || !s) return;
  auto& units = s->UnitsOf(f);
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(5, "a side byte");
    const int32_t i = UnitWithId(*f, rec.I32("the unit"));
    const uint8_t value = rec.U8("the value");
    if (i >= 0) units[static_cast<size_t>(i)].Side = value;
  }
}

void OnBattleState(TStageContext&, TPayloadReader& r) {
  TDZ_Fight* f = SideStateBattle(r);
  TActivityEventsState* s = ActivityEventsState();
  if (!f || !s) return;
  s->UnitsOf(f);
  s->BattleState = r.U8("the state");
}

// 91: the battle scene's activity switch, or the server asks for the event's reply.
void OnEventFlag(TStageContext&, TPayloadReader& r) {
  const uint8_t value = r.U8("the value");
  if (value <= 1 && wb_DZ) wb_DZ->SetActivitySwitch(value);
  if (value == 3 && wb_Commute) wb_Commute->SendMsg(std::string("\x31\x09", 2));
}

uint16_t ReadFighterSlot(TPayloadReader& r) {
  const uint16_t slot = r.U16("the fighter slot");
  if (slot < 1 || slot > TActivityEventsState::kFighterSlots) r.Fail("the fighter slot", "outside 1..200");
  r.U16("the unused value");
  return slot;
}

// 64: a fighter slot's self-made arts, by art number.
void OnSlotArts(TStageContext&, TPayloadReader& r) {
  const uint16_t slot = ReadFighterSlot(r);
  while (!r.AtEnd()) {
    const std::string bytes = r.Bytes(TSC_KFManager::kSelfMadeRecordSize, "a self-made art");
    TSC_KFManager::TSelfMadeRecord rec{};
    std::memcpy(rec.data(), bytes.data(), rec.size());
    const auto art = static_cast<uint16_t>(rec[0] | rec[1] << 8);
    if (art <= 10000) continue;
    if (art > 12400) r.Fail("the art", "above 12400");
    // The name field holds 14 bytes after its length.
    constexpr size_t kNameAt = 9, kNameBytes = 14;
    rec[kNameAt] = std::min<uint8_t>(rec[kNameAt], kNameBytes);
    if (!wb_KFManager) continue;
    std::vector<TSC_KFManager::TSelfMadeRecord>& arts = wb_KFManager->FFighterSelfMadeRecords[slot];
    const auto same = std::find_if(arts.begin(), arts.end(), [art](const auto& a) { return (a[0] | a[1] << 8) == art; });
    if (same != arts.end()) *same = rec;
    else arts.push_back(rec);
  }
}

// 63: a fighter slot's texts, numbered from 101.
void OnSlotTexts(TStageContext&, TPayloadReader& r) {
  const uint16_t slot = ReadFighterSlot(r);
  TActivityEventsState* s = ActivityEventsState();
  for (size_t n = 0; !r.AtEnd(); ++n) {
    const std::string text = r.ShortText(TActivityEventsState::kSlotTextBytes, "a text");
    TActivityEventsState::TSlotTexts* texts = s ? s->SlotTexts(slot, true) : nullptr;
    if (!texts) continue;
    if (n >= texts->size()) r.Fail("a text", "more than 140");
    (*texts)[n] = text;
  }
}

// ---- Values kept for other parts ----

// 24: the own martial-art block, 50 records of 9 bytes; what is missing counts as 0.
void OnArtBlock(TStageContext& Stage, TPayloadReader& r) {
  constexpr size_t kBlockBytes = 450;
  std::string block = r.Bytes(std::min(r.Left(), kBlockBytes), "the art block");
  block.resize(kBlockBytes, '\0');
  Twb_Role* role = Stage.Role();
  if (!role) return;
  TPayloadReader b(block, kEventCode);
  for (TRoleArtRecord& art : role->FArts) {
    art.First = b.U8("the first byte");
    art.Level = b.U16("the level");
    art.Value3 = b.U32("the proficiency");
    art.ArtNo = b.U16("the art");
  }
}

void OnCarriedValue(TStageContext&, TPayloadReader& r) {
  const uint16_t value = r.U16("the value");
  if (TActivityEventsState* s = ActivityEventsState()) s->CarriedValue = value;
}

// 70: the control panel's art limit, which the learning rules and the art capacity
// item read.
void OnArtLimit(TStageContext&, TPayloadReader& r) {
  const uint16_t limit = r.U16("the art limit");
  if (wb_ControlState) wb_ControlState->FSlotValue = limit;
}

// 71: the command lock, 1 on and 2 off (TCommandsLockedAsked).
void OnCommandLock(TStageContext&, TPayloadReader& r) {
  const uint8_t value = r.U8("the lock");
  if (value == 1 || value == 2) SessionValue(&TContestsState::FCommandsLocked) = value == 1 ? 1 : 0;
}

void OnPanelBlock(TStageContext&, TPayloadReader& r) {
  const std::string bytes = r.Bytes(std::min(r.Left(), size_t{80}), "the panel block");
  TActivityEventsState* s = ActivityEventsState();
  if (!s) return;
  s->PanelBlock.fill(0);
  std::memcpy(s->PanelBlock.data(), bytes.data(), bytes.size());
}

// 109 (a list) and 110 (one): a byte of known players.
void OnPlayerBytes(TStageContext&, TPayloadReader& r) {
  if (r.CurrentSubCode() == 109) r.U16("the unused value");
  TActivityEventsState* s = ActivityEventsState();
  do {
    TPayloadReader rec = r.Sub(5, "a player's byte");
    const int32_t id = rec.I32("the player");
    const uint8_t value = rec.U8("the value");
    if (s && KnownPlayer(id)) s->PlayerBytes[id] = value;
  } while (r.CurrentSubCode() == 109 && !r.AtEnd());
}

void OnCombatExpHigh(TStageContext& Stage, TPayloadReader& r) {
  const uint8_t high = r.U8("the high part");
  if (Twb_Role* role = Stage.Role()) role->FCombatExpOverflow = high;
}

}  // namespace

void RegisterActivityEventHandlers(TDispatch& d) {
  d.AddSub(kEventCode, 18, kEventName, OnTreasurePlacements);
  d.AddSubs(kEventCode, 19, 20, kEventName, OnRegions);
  d.AddSub(kEventCode, 21, kEventName, OnMazeRooms);
  d.AddSub(kEventCode, 22, kEventName, OnEventFight);
  d.AddSub(kEventCode, 24, kEventName, OnArtBlock);
  d.AddSub(kEventCode, 25, kEventName, OnCarriedValue);
  d.AddSub(kEventCode, 38, kEventName, OnCompanionValues);
  d.AddSub(kEventCode, 40, kEventName, OnLeftBattle);
  d.AddSub(kEventCode, 41, kEventName, OnTooFew);
  d.AddSub(kEventCode, 42, kEventName, OnBattleFlag);
  d.AddSub(kEventCode, 63, kEventName, OnSlotTexts);
  d.AddSub(kEventCode, 64, kEventName, OnSlotArts);
  d.AddSub(kEventCode, 70, kEventName, OnArtLimit);
  d.AddSub(kEventCode, 71, kEventName, OnCommandLock);
  d.AddSub(kEventCode, 79, kEventName, OnEffectsSet);
  d.AddSub(kEventCode, 81, kEventName, OnCounter);
  d.AddSub(kEventCode, 84, kEventName, OnMarks);
  d.AddSub(kEventCode, 85, kEventName, OnEffectsCleared);
  d.AddSub(kEventCode, 87, kEventName, OnSideBytes);
  d.AddSub(kEventCode, 88, kEventName, OnBattleState);
  d.AddSub(kEventCode, 90, kEventName, OnNpcAppeared);
  d.AddSub(kEventCode, 91, kEventName, OnEventFlag);
  d.AddSub(kEventCode, 92, kEventName, OnWanderingNpc);
  d.AddSub(kEventCode, 93, kEventName, OnPanelBlock);
  d.AddSubs(kEventCode, 109, 110, kEventName, OnPlayerBytes);
  d.AddSub(kEventCode, 121, kEventName, OnCombatExpHigh);
}
