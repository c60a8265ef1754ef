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
#include "world/session/SessionContext.h"
#include "world/session/StateHandlers.h"
#include "world/ControlState.h"
#include "world/NPC.h"
#include "world/NPCManager.h"
#include "world/Role.h"
#include "world/SceneState.h"
#include "world/WorldState.h"

namespace {

constexpr uint8_t kEventCode = 50;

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

}  // namespace

// 18: treasure NPCs placed (mode 1), removed (2) or only moved, at secret places.
void TActivityEventsState::OnTreasurePlacements(TSessionContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(9, "a treasure placement");
    const uint32_t code = rec.U32("the NPC");
    const uint16_t x = rec.U16("the x");
    const uint16_t y = rec.U16("the y");
    const uint8_t mode = rec.U8("the mode");
    if (mode == 2) {
      for (TActivityEventsState::TTreasure& t : Treasures) {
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
      Treasures[static_cast<size_t>(index)] = {static_cast<uint16_t>(code), place->Map, x, y};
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
void TActivityEventsState::OnRegions(TSessionContext&, TPayloadReader& r) {
  const bool open = r.CurrentSubCode() == 20;
  while (!r.AtEnd()) {
    const uint32_t code = r.U32("the NPC");
    const int32_t map = events::RegionMap(code);
    if (map == 0) continue;
    Regions[code - events::kFirstRegionNpc] = open ? 1 : 0;
    if (map != OwnMapNo()) continue;
    if (Twb_NPC* npc = NpcOfCode(code)) npc->SetShown(open ? 1 : 0);
  }
}

// 21: the maze's rooms: all cleared and their markers hidden, then the rooms sent.
void TActivityEventsState::OnMazeRooms(TSessionContext&, TPayloadReader& r) {
  MazeRooms.fill(0);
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
    MazeRooms[static_cast<size_t>(room - 1)] = state;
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
void TActivityEventsState::OnEventFight(TSessionContext& c, TPayloadReader& r) {
  const uint8_t n = r.U8("the place");
  Twb_MsgSender* rq = c.Requests();
  if (n < 1 || n > events::kWanderPlaces || !rq) return;
  const int64_t group = 12021 + (n - 1) / 4;
  SendAttack(*rq, c.OwnId(), 0, 1, 1, 0, 3, 0, 0, group, Random(handlers::kFightRandomBound), 0, 0);
}

// 90: where an NPC appeared; game masters also see the numbers as sent.
void TActivityEventsState::OnNpcAppeared(TSessionContext&, TPayloadReader& r) {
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
void TActivityEventsState::OnWanderingNpc(TSessionContext&, TPayloadReader& r) {
  const uint8_t k = r.U8("the place");
  WanderMap = 0;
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
  WanderMap = place->Map;
}

namespace {

// ---- The famous-sect war's battle values ----

}  // namespace

// 38: the companions' values, by character id; a new one takes the first free entry.
void TActivityEventsState::OnCompanionValues(TSessionContext&, TPayloadReader& r) {
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(6, "a companion");
    const int32_t id = rec.I32("the character");
    const uint16_t value = rec.U16("the value");
    TActivityEventsState::TCompanion* entry = nullptr;
    for (auto& c : Companions)
      if (!entry && id != 0 && c.Id == id) entry = &c;
    for (auto& c : Companions)
      if (!entry && c.Id == 0) entry = &c;
    if (!entry) continue;
    entry->Id = id;
    entry->Value = value;
    if (const Twb_Man* man = ManOfId(id)) entry->Name = man->GetName();
  }
}

void TActivityEventsState::OnLeftBattle(TSessionContext&, TPayloadReader& r) {
  if (const Twb_Man* man = ManOfId(r.I32("the character"))) AddNotice(man->GetName() + "离开战斗");
}

void TActivityEventsState::OnTooFew(TSessionContext&, TPayloadReader&) { AddNotice("人数不足，或不合理"); }

void TActivityEventsState::OnBattleFlag(TSessionContext& c, TPayloadReader&) {
  if (Twb_Role* role = c.Role()) role->FBattleFlag = 1;
}

namespace {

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

}  // namespace

// 79: timed effects set on units; the own unit's commands follow.
void TActivityEventsState::OnEffectsSet(TSessionContext& c, TPayloadReader& r) {
  TDZ_Fight* f = SideStateBattle(r);
  if (!f) return;
  auto& units = UnitsOf(f);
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
    if (controller == c.OwnId()) {
      f->InitCommandTable();
      OwnEffects[k - 1u] = 1;
    }
    if (k >= 3) {
      u.FirstValue = first;
      u.Counter = counter;
      u.SecondValue = second;
    }
  }
}

// 81: a unit's counter; a fall is kept as the last drop to show.
void TActivityEventsState::OnCounter(TSessionContext&, TPayloadReader& r) {
  TDZ_Fight* f = SideStateBattle(r);
  if (!f) return;
  const int32_t id = r.I32("the unit");
  const auto value = static_cast<int32_t>(r.U32("the value"));
  const int32_t i = UnitWithId(*f, id);
  if (i < 0) return;
  events::TUnitSideState& u = UnitsOf(f)[static_cast<size_t>(i)];
  if (value < u.Counter) {
    u.LastDrop = u.Counter - value;
    u.DropShown = 0;
  }
  u.Counter = value;
}

// 84: unit A marked, unit B marked with the value.
void TActivityEventsState::OnMarks(TSessionContext&, TPayloadReader& r) {
  TDZ_Fight* f = SideStateBattle(r);
  if (!f) return;
  const int32_t a = r.I32("the first unit");
  const int32_t b = r.I32("the second unit");
  const auto value = static_cast<int32_t>(r.U32("the value"));
  auto& units = UnitsOf(f);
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
void TActivityEventsState::OnEffectsCleared(TSessionContext& c, TPayloadReader& r) {
  TDZ_Fight* f = SideStateBattle(r);
  if (!f) return;
  auto& units = UnitsOf(f);
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(6, "an ended effect");
    const int32_t controller = rec.I32("the character");
    const uint8_t k = ReadEffect(rec);
    const uint8_t mode = rec.U8("the mode");
    const int32_t i = UnitOf(*f, controller);
    if (i < 0) continue;
    events::TUnitSideState& u = units[static_cast<size_t>(i)];
    u.Effects[k - 1u] = 0;
    if (mode == 1 && controller == c.OwnId()) {
      OwnEffects[k - 1u] = 0;
      f->InitCommandTable();
    }
    if (mode == 2) {
      u.FirstValue = 0;
      u.Counter = 0;
    }
  }
}

void TActivityEventsState::OnSideBytes(TSessionContext&, TPayloadReader& r) {
  TDZ_Fight* f = SideStateBattle(r);
  if (!f) return;
  auto& units = UnitsOf(f);
  while (!r.AtEnd()) {
    TPayloadReader rec = r.Sub(5, "a side byte");
    const int32_t i = UnitWithId(*f, rec.I32("the unit"));
    const uint8_t value = rec.U8("the value");
    if (i >= 0) units[static_cast<size_t>(i)].Side = value;
  }
}

void TActivityEventsState::OnBattleState(TSessionContext&, TPayloadReader& r) {
  TDZ_Fight* f = SideStateBattle(r);
  if (!f) return;
  UnitsOf(f);
  BattleState = r.U8("the state");
}

// 91: the battle scene's activity switch, or the server asks for the event's reply.
void TActivityEventsState::OnEventFlag(TSessionContext&, TPayloadReader& r) {
  const uint8_t value = r.U8("the value");
  if (value <= 1 && wb_DZ) wb_DZ->SetActivitySwitch(value);
  if (value == 3 && wb_Commute) wb_Commute->SendMsg(std::string("\x31\x09", 2));
}

namespace {

uint16_t ReadFighterSlot(TPayloadReader& r) {
  const uint16_t slot = r.U16("the fighter slot");
  if (slot < 1 || slot > TActivityEventsState::kFighterSlots) r.Fail("the fighter slot", "outside 1..200");
  r.U16("the unused value");
  return slot;
}

}  // namespace

// 64: a fighter slot's self-made arts, by art number.
void TActivityEventsState::OnSlotArts(TSessionContext&, TPayloadReader& r) {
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
void TActivityEventsState::OnSlotTexts(TSessionContext&, TPayloadReader& r) {
  const uint16_t slot = ReadFighterSlot(r);
  for (size_t n = 0; !r.AtEnd(); ++n) {
    const std::string text = r.ShortText(TActivityEventsState::kSlotTextBytes, "a text");
    TActivityEventsState::TSlotTexts* texts = SlotTexts(slot, true);
    if (!texts) continue;
    if (n >= texts->size()) r.Fail("a text", "more than 140");
    (*texts)[n] = text;
  }
}

namespace {

// ---- Values kept for other parts ----

}  // namespace

// 24: the own martial-art block, 50 records of 9 bytes; what is missing counts as 0.
void TActivityEventsState::OnArtBlock(TSessionContext& c, TPayloadReader& r) {
  constexpr size_t kBlockBytes = 450;
  std::string block = r.Bytes(std::min(r.Left(), kBlockBytes), "the art block");
  block.resize(kBlockBytes, '\0');
  Twb_Role* role = c.Role();
  if (!role) return;
  TPayloadReader b(block, kEventCode);
  for (TRoleArtRecord& art : role->FArts) {
    art.First = b.U8("the first byte");
    art.Level = b.U16("the level");
    art.Value3 = b.U32("the proficiency");
    art.ArtNo = b.U16("the art");
  }
}

void TActivityEventsState::OnCarriedValue(TSessionContext&, TPayloadReader& r) {
  const uint16_t value = r.U16("the value");
  CarriedValue = value;
}

// 70: the control panel's art limit, which the learning rules and the art capacity
// item read.
void TActivityEventsState::OnArtLimit(TSessionContext&, TPayloadReader& r) {
  const uint16_t limit = r.U16("the art limit");
  if (wb_ControlState) wb_ControlState->FSlotValue = limit;
}

// 71: the command lock, 1 on and 2 off (TCommandsLockedAsked).
void TContestsState::OnCommandLock(TSessionContext&, TPayloadReader& r) {
  const uint8_t value = r.U8("the lock");
  if (value == 1 || value == 2) FCommandsLocked = value == 1 ? 1 : 0;
}

void TActivityEventsState::OnPanelBlock(TSessionContext&, TPayloadReader& r) {
  const std::string bytes = r.Bytes(std::min(r.Left(), size_t{80}), "the panel block");
  PanelBlock.fill(0);
  std::memcpy(PanelBlock.data(), bytes.data(), bytes.size());
}

// 109 (a list) and 110 (one): a byte of known players.
void TActivityEventsState::OnPlayerBytes(TSessionContext&, TPayloadReader& r) {
  if (r.CurrentSubCode() == 109) r.U16("the unused value");
  do {
    TPayloadReader rec = r.Sub(5, "a player's byte");
    const int32_t id = rec.I32("the player");
    const uint8_t value = rec.U8("the value");
    if (KnownPlayer(id)) PlayerBytes[id] = value;
  } while (r.CurrentSubCode() == 109 && !r.AtEnd());
}

void TActivityEventsState::OnCombatExpHigh(TSessionContext& c, TPayloadReader& r) {
  const uint8_t high = r.U8("the high part");
  if (Twb_Role* role = c.Role()) role->FCombatExpOverflow = high;
}

void RegisterActivityEventMessages(TStateHandlers<TActivityEventsState>& h, TStateHandlers<TContestsState>& Contests) {
  h.Sub<&TActivityEventsState::OnTreasurePlacements>(kEventCode, 18);
  h.Subs<&TActivityEventsState::OnRegions>(kEventCode, 19, 20);
  h.Sub<&TActivityEventsState::OnMazeRooms>(kEventCode, 21);
  h.Sub<&TActivityEventsState::OnEventFight>(kEventCode, 22);
  h.Sub<&TActivityEventsState::OnArtBlock>(kEventCode, 24);
  h.Sub<&TActivityEventsState::OnCarriedValue>(kEventCode, 25);
  h.Sub<&TActivityEventsState::OnCompanionValues>(kEventCode, 38);
  h.Sub<&TActivityEventsState::OnLeftBattle>(kEventCode, 40);
  h.Sub<&TActivityEventsState::OnTooFew>(kEventCode, 41);
  h.Sub<&TActivityEventsState::OnBattleFlag>(kEventCode, 42);
  h.Sub<&TActivityEventsState::OnSlotTexts>(kEventCode, 63);
  h.Sub<&TActivityEventsState::OnSlotArts>(kEventCode, 64);
  h.Sub<&TActivityEventsState::OnArtLimit>(kEventCode, 70);
  Contests.Sub<&TContestsState::OnCommandLock>(kEventCode, 71);
  h.Sub<&TActivityEventsState::OnEffectsSet>(kEventCode, 79);
  h.Sub<&TActivityEventsState::OnCounter>(kEventCode, 81);
  h.Sub<&TActivityEventsState::OnMarks>(kEventCode, 84);
  h.Sub<&TActivityEventsState::OnEffectsCleared>(kEventCode, 85);
  h.Sub<&TActivityEventsState::OnSideBytes>(kEventCode, 87);
  h.Sub<&TActivityEventsState::OnBattleState>(kEventCode, 88);
  h.Sub<&TActivityEventsState::OnNpcAppeared>(kEventCode, 90);
  h.Sub<&TActivityEventsState::OnEventFlag>(kEventCode, 91);
  h.Sub<&TActivityEventsState::OnWanderingNpc>(kEventCode, 92);
  h.Sub<&TActivityEventsState::OnPanelBlock>(kEventCode, 93);
  h.Subs<&TActivityEventsState::OnPlayerBytes>(kEventCode, 109, 110);
  h.Sub<&TActivityEventsState::OnCombatExpHigh>(kEventCode, 121);
}
