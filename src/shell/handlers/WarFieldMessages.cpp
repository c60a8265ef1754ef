// Message 252: everything the server tells of the team battle mode (battle kind 19).
// The first byte is the sub-code; most sub-codes are lists whose entries repeat while
// bytes remain. The roster and hero-state sub-codes fill the fighter table, the others
// start the battle, move, hurt and mark its units and open the battle-zone shop.
// A bad index (a unit past 249, a cell past 250, a slot, hero or base out of range)
// ends the message; what was applied before stays.
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <string>

#include "battle/BattleRoster.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/Ranges.h"
#include "engine/sound/SoundForm.h"
#include "platform/Random.h"
#include "scene/B_WeatherManager.h"
#include "world/SceneState.h"
#include "features/contests/WarMode.h"
#include "features/trade/Qor_DotaStore.h"
#include "hud/ControlForm.h"
#include "net/PayloadReader.h"
#include "shell/handlers/BattleMessages.h"
#include "shell/stage/Dispatch.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"
#include "features/trade/TradeState.h"
#include "world/WorldState.h"

namespace {

constexpr uint8_t kWarFieldCode = 252;
constexpr uint8_t kBattleEntryCode = 209;
// The NPC number of the building OnLife watches for the attack notice. It is also the first number
// of BaseOf's range, so on maps 17001 to 17003 it is base 1.
constexpr int32_t kHeadquarters = 60328;
// The least time, in milliseconds, between two attack notices. Without it each hit on the
// headquarters would put up another line.
constexpr uint32_t kBaseNoticeMs = 10000;

// Gives 0 while there is no man manager or own man. 0 lies outside each map range tested below, so
// the map-bound branches treat it as an unknown map.
int32_t WarOwnMap() {
  const Twb_Man* own = wb_ManManager ? wb_ManManager->FOwnMan : nullptr;
  return own ? own->GetMapNo() : 0;
}

// A block of the slot an id names, or skipped whole when it names none: the entry's
// size is taken either way, so the next entry starts where it should.
template <size_t N>
void ReadBlock(TPayloadReader& R, int Slot, std::array<uint8_t, N>& (*Block)(TWarFieldSlot&), const char* Field) {
  const std::string bytes = R.Bytes(N, Field);
  if (TWarFieldSlot* s = WarFieldFighter(Slot)) std::memcpy(Block(*s).data(), bytes.data(), N);
}

// The hero state (block A) of a slot: its side byte (the third) past the last side
// ends the message before the slot takes the block, as a unit's side byte does in the
// other battle messages; the units' tables have no room for it.
void ReadHeroState(TPayloadReader& R, int Slot) {
  // Both the read and the side check come before the slot lookup, so a bad side ends the message
  // even when the id names no fighter of the list.
  const std::string bytes = R.Bytes(48, "block A");
  CheckedSide(static_cast<uint8_t>(bytes[2]), "the side");
  if (TWarFieldSlot* s = WarFieldFighter(Slot)) std::memcpy(s->A.data(), bytes.data(), bytes.size());
}

// These accessors tell ReadBlock which array to fill. Its N is both the number of bytes read and
// the array's size, so a call whose size differs from the block's does not compile.
std::array<uint8_t, 16>& BlockB(TWarFieldSlot& S) { return S.B; }
std::array<uint8_t, 8>& BlockC(TWarFieldSlot& S) { return S.C; }
std::array<uint8_t, 72>& BlockD(TWarFieldSlot& S) { return S.D; }
std::array<uint8_t, 18>& BlockE(TWarFieldSlot& S) { return S.E; }

int SlotOf(TPayloadReader& R) { return WarFieldSlotOf(R.I32("a fighter id")); }

// The player unit in use with this id, or null.
Human* PlayerUnit(int32_t Id) {
  TDZ_Fight* f = wb_DZ_Fight;
  // ForgetUnit leaves Id 0 in a cleared record, so 0 stands for no unit and must not be looked up.
  if (!f || Id == 0) return nullptr;
  for (int32_t n = 0; n < TDZ_Fight::kUnits; ++n)
    if (f->FPlayers[n].Used != 0 && f->FPlayers[n].Id == Id) return &f->FPlayers[n];
  return nullptr;
}

// The unit of an id, player or NPC; null when none is in use. An NPC id past the
// unit list ends the message.
Human* AnyUnit(int32_t Id) {
  TDZ_Fight* f = wb_DZ_Fight;
  // With no fight this returns before the range check, so a bad NPC id ends the message only while
  // a fight exists. Callers must still read the whole entry, or the next one would start at the
  // wrong byte.
  if (!f) return nullptr;
  if (!IsNpcUnitId(Id)) return PlayerUnit(Id);
  const int32_t slot = NpcSlotOfId(Id);
  if (!Within(slot, 0, TDZ_Fight::kUnits - 1)) throw std::out_of_range("an NPC unit past the list: " + std::to_string(Id));
  Human& u = f->FNpcs[slot];
  // The slot follows from the id alone, so the record there may be unused or belong to another
  // NPC. Comparing the stored id keeps a message for a gone unit from changing its successor.
  return u.Used != 0 && u.Id == Id ? &u : nullptr;
}

// Reads one grid coordinate, 0 to 250 inclusive; 251 throws. The later casts of cells to uint8_t
// rely on this limit to lose nothing.
uint16_t Cell(TPayloadReader& R, const char* Field) {
  const uint16_t v = R.U16(Field);
  if (v > 250) throw std::out_of_range(std::string(Field) + " past the grid: " + std::to_string(v));
  return v;
}

// 0 is refused first because empty slots and cleared units carry it as their id; it must not pass
// for the own character.
bool IsOwn(int32_t Id) { return Id != 0 && Id == OwnCharacterId(); }

// ---- Roster and hero state ----

void OnHeroChosen(TPayloadReader& R) {
  const int32_t id = R.I32("a fighter id");
  const uint8_t hero = R.U8("a hero");
  const uint8_t statue = R.U8("a statue");
  // All three fields are read by now, so an unknown player only costs the notice. Hero 0 passes
  // the next check and is looked up in the name table like the others.
  if (!KnownPlayer(id)) return;
  if (hero > kHeroCount) throw std::out_of_range("hero " + std::to_string(hero));
  AddNotice(KnownPlayerName(id) + " 选择了 " + " " + HeroNameTable[hero], 0);
  // The statue is checked after the notice has gone out, so a bad one ends the message with the
  // notice already shown.
  if (!Within(statue, 1, kHeroCount)) throw std::out_of_range("statue " + std::to_string(statue));
}

void TakeRosterEntry(TPayloadReader& R, int Slot) {
  const int32_t id = R.I32("a fighter id");
  const uint8_t hero = R.U8("a hero");
  TWarFieldSlot* s = WarFieldFighter(Slot);
  // FreeSlot's 0 arrives here as a null slot. Id and hero are already taken from the payload, but
  // nothing has been written.
  if (!s) throw std::out_of_range("the roster holds no slot " + std::to_string(Slot));
  s->Id = id;
  s->A[1] = hero;
}

// Finds the lowest slot whose id is 0, or gives 0 when the list is full. OnRoster calls it anew
// for each entry and relies on TakeRosterEntry having stored the last id, which is what moves the
// search on.
int FreeSlot() {
  for (int s = 1; s <= kWarFieldSlots; ++s)
    if (WarFieldFighter(s)->Id == 0) return s;
  return 0;
}

void OnRoster(TPayloadReader& R) {
  const uint8_t mode = R.U8("the roster mode");
  if (mode == 1 || mode == 4) {
    // A fighter past the fourteenth finds no slot and ends the message.
    while (!R.AtEnd()) TakeRosterEntry(R, FreeSlot());
    return;
  }
  // Modes other than 1, 3 and 4 are ignored without an error, and their remaining bytes stay
  // unread.
  if (mode != 3) return;
  // The first team from slot 1, the second from slot 8.
  for (int first : {1, 8}) {
    const uint8_t n = R.U8("a team's count");
    // Seven is the room between the two starts: a first team of 7 fills slots 1 to 7, and an
    // eighth fighter would land in slot 8, where the second team begins. A team of 3 fills 1 to 3
    // and leaves 4 to 7 as they were.
    if (n > 7) throw std::out_of_range("a team of " + std::to_string(n));
    for (int i = 0; i < n; ++i) TakeRosterEntry(R, first + i);
  }
}

void OnHeroState(TPayloadReader& R) {
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a fighter id");
    const int slot = WarFieldSlotOf(id);
    ReadHeroState(R, slot);
    // The unit keeps its own copy of the side, so it must follow the slot. The slot test matters
    // because an id outside the list gives 0, which has no record to read from.
    if (Human* u = PlayerUnit(id); u && slot != 0) u->Side = WarFieldFighter(slot)->Side();
  }
}

void OnStatuses(TPayloadReader& R) {
  while (!R.AtEnd()) {
    const int slot = SlotOf(R);
    ReadBlock<72>(R, slot, BlockD, "block D");
    // The panel shows one fighter at a time, so the icons are reloaded only when the changed slot
    // is the selected one. This comes after ReadBlock so that the slot already holds the new
    // bytes.
    if (Tqor_Warkind_19_Form* panel = wb_Warkind19Form; panel && slot != 0 && panel->FSelectedSquad == slot)
      panel->LoadStatusIcons(slot);
  }
}

void OnVitals(TPayloadReader& R) {
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a fighter id");
    const int slot = WarFieldSlotOf(id);
    ReadBlock<16>(R, slot, BlockB, "block B");
    // Life and maximum life are held twice, in the slot and in the unit in battle. Vital 0 is
    // life, 1 the maximum and 2 the inner power, the same order SetUpUnit uses.
    if (Human* u = PlayerUnit(id); u && slot != 0) {
      u->Life = WarFieldFighter(slot)->Vital(0);
      u->LifeMax = WarFieldFighter(slot)->Vital(1);
    }
  }
}

void OnInnerPower(TPayloadReader& R) {
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a fighter id");
    const int32_t value = R.I32("inner power");
    // Unit and slot are updated independently: a listed fighter with no unit in battle still gets
    // the value in its slot, from which SetUpUnit takes it later.
    if (Human* u = PlayerUnit(id)) u->InnerPower = value;
    if (TWarFieldSlot* s = WarFieldFighter(WarFieldSlotOf(id))) s->SetVital(2, value);
  }
}

void OnItems(TPayloadReader& R) {
  while (!R.AtEnd()) {
    const int slot = SlotOf(R);
    ReadBlock<18>(R, slot, BlockE, "block E");
  }
}

// Sub-codes 10 and 12..18: a value field of four bytes into block A.
void OnValue(uint8_t Sub, TPayloadReader& R) {
  // Where a value goes: its byte offset in block A, and whether it fills four bytes there or two.
  struct TField {
    size_t At;
    bool Wide;
  };
  // Indexed by sub-code minus 10, so 12 gives entry 2, two bytes at offset 20, and 17 gives entry
  // 7, four bytes at 30. Entry 1 only fills the place of sub-code 11, which RunSubCode sends to
  // OnItems; taking it out would shift the fields after it.
  static constexpr TField kFields[] = {{38, true},  {0, false},  {20, false}, {22, false}, {24, false},
                                       {26, false}, {28, false}, {30, true},  {34, true}};
  const TField f = kFields[Sub - 10];
  while (!R.AtEnd()) {
    TWarFieldSlot* s = WarFieldFighter(SlotOf(R));
    // The value takes four bytes in the payload for narrow fields too, and is read before the slot
    // test so that an unknown fighter does not misalign the next entry.
    const int32_t v = R.I32("a value");
    if (!s) continue;
    if (f.Wide)
      s->SetA32(f.At, v);
    else
      s->SetA16(f.At, static_cast<uint16_t>(v));
  }
}

// Sub-codes 50..54: a u16 offset by 60,000 into a bonus field.
void OnOffsetBonus(uint8_t Sub, TPayloadReader& R) {
  // The order is not that of the offsets: sub-codes 50, 51 and 52 write at 24, 26 and 28, while 53
  // and 54 write at 20 and 22.
  static constexpr size_t kAt[] = {24, 26, 28, 20, 22};
  const size_t at = kAt[Sub - 50];
  while (!R.AtEnd()) {
    TWarFieldSlot* s = WarFieldFighter(SlotOf(R));
    // The offset lets an unsigned field carry negative bonuses: 60010 means 10 and 59990 means
    // -10.
    const int32_t v = int32_t{R.U16("a bonus")} - 60000;
    R.Skip(2, "the value field's rest");
    if (!s) continue;
    // The result runs from -60000 to 5535, so only the lower limit can take effect: a raw 0 gives
    // -60000, which is kept as -32768 and logged. Casting without the clamp would wrap it into an
    // unrelated number.
    const int32_t kept = std::clamp<int32_t>(v, INT16_MIN, INT16_MAX);
    if (kept != v) EngineLogError("HandleWarFieldMessage: bonus " + std::to_string(v) + " kept as " + std::to_string(kept));
    s->SetA16(at, static_cast<uint16_t>(static_cast<int16_t>(kept)));
  }
}

void OnSpeed(TPayloadReader& R) {
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a fighter id");
    const uint8_t speed = R.U8("a speed");
    Human* u = PlayerUnit(id);
    // With no unit in battle the slot keeps its old speed as well; both are changed together or
    // not at all.
    if (!u) continue;
    u->Speed = speed;
    if (TWarFieldSlot* s = WarFieldFighter(WarFieldSlotOf(id))) s->A[3] = speed;
  }
}

void OnGauge(TPayloadReader& R) {
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a fighter id");
    const uint16_t gauge = R.U16("a gauge");
    Human* u = PlayerUnit(id);
    if (!u) continue;
    // The unit's field is set to 1, as in SetUpUnit, while the value received goes only to the
    // slot, at offset 4 of block A.
    u->Gauge = 1;
    if (TWarFieldSlot* s = WarFieldFighter(WarFieldSlotOf(id))) s->SetA16(4, gauge);
  }
}

void OnLearned(TPayloadReader& R) {
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a fighter id");
    const uint8_t k = R.U8("a skill");
    const uint8_t level = R.U8("a level");
    const uint8_t points = R.U8("points");
    // The check guards the index below: skills 1 to 5 map to bytes 42 to 46 of block A, so skill 3
    // writes byte 44. Skill 6 would write byte 47, which holds the points.
    if (!Within(k, 1, 5)) throw std::out_of_range("skill " + std::to_string(k));
    TWarFieldSlot* s = WarFieldFighter(WarFieldSlotOf(id));
    if (!s) continue;
    s->A[static_cast<size_t>(41 + k)] = level;
    s->A[47] = points;
    // The panel has rows for skills 1 to 4 only, so skill 5 changes the slot and no row.
    if (Tqor_Warkind_19_Form* panel = wb_Warkind19Form; panel && k <= 4 && IsOwn(id)) panel->LoadSkillRow(k, level);
  }
}

void OnItemChanged(TPayloadReader& R) {
  const int32_t id = R.I32("a fighter id");
  const uint8_t k = R.U8("an item index");
  const uint16_t number = R.U16("an item");
  const uint8_t count = R.U8("a count");
  if (!Within(k, 1, 6)) throw std::out_of_range("item index " + std::to_string(k));
  TWarFieldSlot* s = WarFieldFighter(WarFieldSlotOf(id));
  if (!s) return;
  // Null unless the change concerns the own character and the store exists; both shop steps below
  // are then skipped and only the slot changes.
  TQor_DotaStore* shop = IsOwn(id) ? SessionSlot(&TTradeState::wb_DotaStore) : nullptr;
  // Must run before SetItem: the bar cell is found by the item and count the slot still holds.
  // Only the first match is emptied, so of two equal cells one stays.
  if (number == 0 && shop) {
    // The shop's bar keeps 199 where the slot says 200.
    const uint8_t old = s->ItemCount(k) == 200 ? 199 : s->ItemCount(k);
    for (auto& cell : shop->FBar)
      if (cell.Item == s->Item(k) && cell.Tag == old) {
        cell = {};
        break;
      }
  }
  s->SetItem(k, number, count);
  if (number != 0 && shop) {
    // The new item goes into the first empty bar cell; when none is empty the bar stays as it is,
    // though the slot has the item.
    for (auto& cell : shop->FBar)
      if (cell.Item == 0) {
        cell = {number, static_cast<uint8_t>(count == 200 ? 199 : count)};
        break;
      }
  }
}

void OnLevel(TPayloadReader& R) {
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a fighter id");
    const uint8_t level = R.U8("a level");
    const uint8_t points = R.U8("points");
    TWarFieldSlot* s = WarFieldFighter(WarFieldSlotOf(id));
    if (!s) continue;
    // Compares with the old level, so it has to come before the slot is overwritten. It counts
    // entries, not levels: going from 3 to 6 in one entry adds one.
    if (TDZ_Fight* f = wb_DZ_Fight; f && IsOwn(id) && level > s->A[0]) ++f->FWarLevelUps;
    s->A[0] = level;
    s->A[47] = points;
  }
}

void OnTeammates(TPayloadReader& R) {
  Tqor_Warkind_19_Form* panel = wb_Warkind19Form;
  if (!panel) return;
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a fighter id");
    const uint16_t column = R.U16("a column");
    const uint16_t row = R.U16("a row");
    const uint8_t map = R.U8("a map offset");
    // The byte is added to 17000, so 1 stands for map 17001 and 128 for map 17128.
    panel->SetTeammate(id, column, row, 17000 + map);
  }
}

void OnArenaRoster(TPayloadReader& R) {
  Tqor_Warkind_19_Form* panel = wb_Warkind19Form;
  if (!panel || !Within(WarOwnMap(), 17011, 17090)) return;
  // Slots are filled strictly in the order of the message, whatever they held before. Slots past
  // the last entry keep their contents.
  for (int slot = 1; !R.AtEnd(); ++slot) {
    TWarFieldSlot* s = WarFieldFighter(slot);
    if (!s) throw std::out_of_range("an arena roster past 14 fighters");
    s->Id = R.I32("a fighter id");
    s->A[1] = R.U8("a hero");
    // Gold fills bytes 38 to 41 of block A, the field sub-code 10 also writes.
    s->SetA32(38, R.I32("gold"));
    ReadBlock<18>(R, slot, BlockE, "block E");
    if (IsOwn(s->Id)) panel->FSelectedSquad = panel->FPlayerSlot = static_cast<uint8_t>(slot);
  }
  if (WarOwnMap() == 17011) {
    LoadHeroTables();
    panel->LoadSkillRows();
  }
}

// ---- Units ----

// A fighter's unit from its slot: figure, name, side, cell, vitals and speed.
void SetUpUnit(TDZ_Fight& F, Human& U, int Slot, bool Own) {
  // The caller must pass a slot that exists, since the result is dereferenced at once;
  // PlaceFighter and OnReentry both rule out slot 0 first. The checks that follow precede the
  // first write, so a bad hero or cell leaves the unit unchanged.
  const TWarFieldSlot& s = *WarFieldFighter(Slot);
  if (s.Hero() > kHeroCount) throw std::out_of_range("hero " + std::to_string(s.Hero()));
  if (s.Column() > 250 || s.Row() > 250) throw std::out_of_range("a fighter's cell past the grid");
  U.ListSlot = static_cast<uint8_t>(Slot);
  U.Id = U.CharId = s.Id;
  U.Figure = static_cast<int16_t>(HeroFigureTable[s.Hero()]);
  U.Name = HeroNameTable[s.Hero()];
  U.Used = 1;
  U.Side = s.Side();
  F.TrackMaxSide(U.Side);
  U.X = static_cast<uint8_t>(s.Column());
  U.Y = static_cast<uint8_t>(s.Row());
  U.Facing = 0;
  U.Life = s.Vital(0);
  U.LifeMax = s.Vital(1);
  U.InnerPower = s.Vital(2);
  const CellRd& cell = GridCell(F, U.Y, U.X);
  // Places the figure relative to the cell's pixel and to the part of the field in view: with
  // PixelX 1000 and FViewX 300 the unit is drawn at 619. OnMoves, OnPlacement and OnNpcEnters use
  // the same formula, so a change here belongs there too.
  U.DrawX = cell.PixelX - 81 - F.FViewX;
  U.DrawY = cell.PixelY - 91 - F.FViewY;
  U.Down = 0;
  U.Gauge = 1;
  U.Speed = s.Speed();
  // Another fighter weighs on the cells around it while it lives.
  if (!Own && U.Life >= 1) F.AddUnitPresence(1, U.Y, U.X, U.Side, 0);
}

// A fighter of the list into its unit: the own one into unit 0, another into the unit
// that has its id or else the first free one. NPC ids are not fighters.
void PlaceFighter(TDZ_Fight* F, int32_t Id, int Slot) {
  if (!F || Slot == 0 || IsNpcUnitId(Id)) return;
  Human* u = nullptr;
  if (IsOwn(Id)) {
    u = &F->FPlayers[0];
  } else {
    // The search starts at 1 because unit 0 is kept for the own character. When it finds no unit
    // the fighter stays in the list but is not placed.
    for (int32_t n = 1; n < TDZ_Fight::kUnits && !u; ++n)
      if (F->FPlayers[n].Id == 0 || F->FPlayers[n].Id == Id) u = &F->FPlayers[n];
  }
  if (u) SetUpUnit(*F, *u, Slot, u == &F->FPlayers[0]);
}

// Run after units were placed, moved or revived. Handlers that go through a list call it once
// after the loop, not for each entry.
void UnitsChanged(TDZ_Fight& F) {
  F.RecountUnits();
  F.CountSides();
  F.FRosterChanged = 1;
}

// Enters a battle by sending a made-up entry message, code 209, through the dispatcher, so the
// entry takes the same path as one that came from the server.
void EnterWarFieldBattle(TStageContext& Ctx, int32_t BattleMap) {
  if (BattleMap < 0) throw std::out_of_range("battle map " + std::to_string(BattleMap));
  Ctx.DispatchServerMessage(kBattleEntryCode, WarFieldEntryPayload(BattleMap));
}

void OnBattleStart(TStageContext& Ctx, TPayloadReader& R) {
  const uint8_t kind = R.U8("the start kind");
  LoadHeroTables();
  if (kind == 1) EnterWarFieldBattle(Ctx, 1700100);
  // A battle map is the map number with two digits added: own map 17128 gives 1712800. Start kinds
  // outside 1 to 6 enter no battle and only update the fighters.
  if (Within(kind, 2, 6)) EnterWarFieldBattle(Ctx, WarOwnMap() * 100);
  // Read after the entry was dispatched, so the loop works with the fight that the dispatch left
  // in place. If there is none the entries still fill the slots.
  TDZ_Fight* f = wb_DZ_Fight;
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a fighter id");
    const int slot = WarFieldSlotOf(id);
    ReadHeroState(R, slot);
    ReadBlock<16>(R, slot, BlockB, "block B");
    ReadBlock<8>(R, slot, BlockC, "block C");
    PlaceFighter(f, id, slot);
  }
  if (f) UnitsChanged(*f);
  // The start is this battle's roster: the field may be laid out now.
  if (TDZ* scene = wb_DZ; scene && f) scene->FUnitsArrived = 1;
  Tqor_Warkind_19_Form* panel = wb_Warkind19Form;
  const int own = WarFieldSlotOf(OwnCharacterId());
  if (!panel || own == 0) return;
  panel->FSelectedSquad = panel->FPlayerSlot = static_cast<uint8_t>(own);
  panel->LoadSkillRows();
  // On these maps a level above 1 is loaded into its row after LoadSkillRows has run; rows at
  // level 0 or 1 stay as it left them.
  if (Within(WarOwnMap(), 17011, 17090))
    for (int k = 1; k <= 4; ++k)
      if (WarFieldFighter(own)->SkillLevel(k) > 1) panel->LoadSkillRow(k, WarFieldFighter(own)->SkillLevel(k));
  panel->FState = 0;
  // The ground effects' marker sheets, before the first effect is laid.
  if (TDZ* scene = wb_DZ) scene->LoadContestPictures();
}

// ---- Bases, cells and ground effects ----

// The base 1..7 an NPC number stands for on the own map, 0 for none.
int BaseOf(int32_t Number, int32_t Map) {
  // The two groups share one numbering: 60328 to 60332 become bases 1 to 5, 60880 and 60881 become
  // 6 and 7. Since the map is checked too, the same NPC number elsewhere is no base.
  if (Within(Map, 17001, 17003) && Within(Number, 60328, 60332)) return Number - 60327;
  if (Map == 17340 && Within(Number, 60880, 60881)) return Number - 60874;
  return 0;
}

// The scene keeps each base's NPC unit index, -1 once it fell.
void SetBaseState(int Base, int32_t Value) {
  if (!Within(Base, 1, 7)) throw std::out_of_range("base " + std::to_string(Base));
  // Bases 1 to 7 use marks 84 to 90, directly below the ground effects that start at 91. An eighth
  // base would overwrite the first effect's picture.
  if (TDZ* scene = wb_DZ) scene->FMarks[static_cast<size_t>(83 + Base)] = Value;
}

void ShowBase(int32_t Unit, int32_t Life, int Base) {
  if (Tqor_Warkind_19_Form* panel = wb_Warkind19Form) panel->ShowBaseDamage(Unit, Life, Base);
}

void OnLife(TPayloadReader& R) {
  TDZ_Fight* f = wb_DZ_Fight;
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a unit id");
    const int32_t life = R.I32("a life");
    Human* u = AnyUnit(id);
    // A unit with no life left is skipped, so this message cannot bring one back; OnPlacement,
    // OnNpcEnters and the roster paths set units up again.
    if (!f || !u || u->Life < 1) continue;
    const int32_t old = u->Life;
    // Positive for damage, negative for healing: from 500 to 380 gives 120, from 380 to 500 gives
    // -120. It needs the old life, so the unit's Life is written further down.
    u->LifeDelta = old - life;
    if (IsNpcUnitId(id)) {
      const int32_t number = NpcNumberOfId(id);
      const int32_t map = WarOwnMap();
      // Only a loss of life raises the notice; a heal or an unchanged value does not.
      if (Within(map, 17001, 17003) && number == kHeadquarters && life < old && wb_ControlForm &&
          wb_NowTime - wb_ControlForm->FBaseAttackTime > kBaseNoticeMs) {
        AddNotice("「总督府」遭受攻击！", 1);
        wb_ControlForm->FBaseAttackTime = wb_NowTime;
      }
      if (const int base = BaseOf(number, map)) {
        if (life < 1) SetBaseState(base, -1);
        ShowBase(NpcSlotOfId(id), life, 0);
      }
      if (life < 1) {
        // Clears the even marks from 2 to 74, the same set OnNpcMarks clears before it takes a new
        // list.
        for (size_t m = 2; m <= 74; m += 2) u->WarEffects[m] = 0;
        f->RemoveUnitPresence(1, u->Y, u->X, u->Side, u->Footprint);
      }
    } else if (TWarFieldSlot* s = WarFieldFighter(WarFieldSlotOf(id))) {
      s->SetVital(0, life);
    }
    u->Life = life;
    // The maximum is raised when the new life exceeds it, so Life is never above LifeMax after
    // this step.
    u->LifeMax = std::max(u->LifeMax, life);
    // SetUnitDown takes an index and a list number: 2 for NPCs, 1 for players, whose index is
    // their distance from the start of FPlayers. It runs after Life is stored.
    f->SetUnitDown(IsNpcUnitId(id) ? NpcSlotOfId(id) : static_cast<int32_t>(u - f->FPlayers), IsNpcUnitId(id) ? 2 : 1);
    f->FStatusChanged = 1;
  }
}

// The shop cells of the maps: (map, first column, last column, first row, last row, kind).
struct TShopCells {
  int32_t Map;
  uint16_t C0, C1, R0, R1;
  uint8_t Kind;
};
// Both ends of each range count. On map 17129, column 72 and row 72 open kind 3, and row 52 opens
// kind 4. Rows of the same map do not overlap, so their order does not matter.
constexpr TShopCells kShopCells[] = {{17001, 73, 74, 43, 45, 0}, {17129, 71, 74, 72, 72, 3}, {17129, 71, 75, 52, 52, 4},
                                     {17128, 37, 41, 51, 51, 3}, {17128, 37, 41, 75, 75, 4}, {17339, 78, 82, 43, 44, 5},
                                     {17341, 80, 84, 42, 43, 6}};

void OpenShopAt(uint16_t Column, uint16_t Row) {
  const int32_t map = WarOwnMap();
  for (const TShopCells& c : kShopCells) {
    if (c.Map != map || !WithinU16(Column, c.C0, c.C1) || !WithinU16(Row, c.R0, c.R1)) continue;
    // State 2 marks the shop as entered, so the click is not repeated when the own unit steps from
    // one shop cell to the next. OpenShop itself is called each time.
    if (Tqor_Warkind_19_Form* panel = wb_Warkind19Form; panel && panel->FState != 2) {
      if (wb_DZ_Fight) wb_DZ_Fight->ClickCell(0, 0, 1);
      panel->FState = 2;
    }
    TQor_DotaStore::OpenShop(c.Kind);
    return;
  }
}

void OnMoves(TPayloadReader& R) {
  TDZ_Fight* f = wb_DZ_Fight;
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a unit id");
    // The from cell is not used, but it has to be read to reach the to cell, and a value past the
    // grid still ends the message.
    Cell(R, "the from column");
    Cell(R, "the from row");
    const uint16_t column = Cell(R, "the to column");
    const uint16_t row = Cell(R, "the to row");
    Human* u = AnyUnit(id);
    if (f && u) {
      const CellRd& to = GridCell(*f, row, column);
      // NPC and player moves raise separate flags.
      if (IsNpcUnitId(id)) f->FNpcsMoved = 1;
      else f->FRosterChanged = 1;
      u->X = static_cast<uint8_t>(column);
      u->Y = static_cast<uint8_t>(row);
      u->DrawX = to.PixelX - 81 - f->FViewX;
      u->DrawY = to.PixelY - 91 - f->FViewY;
      u->Action = 1;
    }
    // Teammates are tracked by id even when they have no unit in this battle. Moves on maps 17011
    // to 17090 are left out.
    if (!IsNpcUnitId(id) && !Within(WarOwnMap(), 17011, 17090))
      if (Tqor_Warkind_19_Form* panel = wb_Warkind19Form) panel->SetTeammate(id, column, row, WarOwnMap());
    if (IsOwn(id)) OpenShopAt(column, row);
  }
}

void OnPickedUp(TPayloadReader& R) {
  const int32_t id = R.I32("a unit id");
  const uint16_t item = R.U16("an item");
  const uint16_t column = Cell(R, "a column");
  const uint16_t row = Cell(R, "a row");
  TDZ_Fight* f = wb_DZ_Fight;
  Human* u = PlayerUnit(id);
  if (!f || !u) return;
  if (u == &f->FPlayers[0]) AddNotice("捡到" + KnownItemName(item), 0);
  CellRd& cell = GridCell(*f, row, column);
  cell.GroundItem = cell.GroundItem2 = 0;
}

void OnMiss(TPayloadReader& R) {
  Human* u = AnyUnit(R.I32("a unit id"));
  if (!u) return;
  u->MissText = "未命中";
  // Set from the draw position at this moment, so the text does not follow the unit if it moves
  // afterwards.
  u->MissX = u->DrawX + 110;
  u->MissY = u->DrawY - 12;
  u->MissOn = 1;
}


// ---- Cells and ground effects ----

// The five ground-effect records sit in the scene's effect slots, six values each:
// picture, row, column, radius.
constexpr size_t kGroundEffects = 91;

// The record 1..5 and picture of an effect code; 0 for a code that has none.
int GroundEffectRecord(uint16_t Code, int32_t& Picture) {
  switch (Code) {
    case 4086: Picture = 60267; return 1;
    case 4102: Picture = 60269; return 2;
    case 4106: Picture = 60270; return 3;
    case 4116: Picture = 60271; return 4;
    case 4158:
    case 4254: Picture = 60269; return 5;
    default: return 0;
  }
}

void SetGroundEffect(int Record, int32_t Picture, int32_t Row, int32_t Column, int32_t Radius) {
  TDZ* scene = wb_DZ;
  // Record 0 must stop here: the index is computed from Record - 1 and, as an unsigned number,
  // would fall far outside the marks.
  if (!scene || Record == 0) return;
  // Record 3 starts at 91 + 12 = 103, with picture at 103, row at 104, column at 105 and radius at
  // 106. The last two of the six values are not written here.
  const size_t at = kGroundEffects + 6 * static_cast<size_t>(Record - 1);
  scene->FMarks[at] = Picture;
  scene->FMarks[at + 1] = Row;
  scene->FMarks[at + 2] = Column;
  scene->FMarks[at + 3] = Radius;
}

void OnGroundEffect(TPayloadReader& R) {
  const uint16_t column = Cell(R, "a column");
  const uint16_t row = Cell(R, "a row");
  const uint16_t code = R.U16("an effect code");
  const uint8_t radius = R.U8("a radius");
  int32_t picture = 0;
  const int record = GroundEffectRecord(code, picture);
  SetGroundEffect(record, picture, row, column, radius);
  // The two animated effects start their markers at a frame of their own.
  if (TDZ* scene = wb_DZ; scene && (record == 1 || record == 3))
    scene->FWarMarkerFrames[record == 1 ? 0 : 1] = Random(30);
}

void OnGroundEffectOff(TPayloadReader& R) {
  // The place is read only to get past it; the code alone decides which record is cleared. A plain
  // U16 is used, so a cell past the grid does not end this message.
  R.U16("a column");
  R.U16("a row");
  int32_t picture = 0;
  SetGroundEffect(GroundEffectRecord(R.U16("an effect code"), picture), 0, 0, 0, 0);
}

void ClearGroundEffects() {
  for (int r = 1; r <= 5; ++r) SetGroundEffect(r, 0, 0, 0, 0);
}

void OnCellItems(TPayloadReader& R) {
  TDZ_Fight* f = wb_DZ_Fight;
  while (!R.AtEnd()) {
    const uint16_t item = R.U16("an item");
    const uint16_t column = Cell(R, "a column");
    const uint16_t row = Cell(R, "a row");
    const uint8_t count = R.U8("a count");
    // Tested after the four reads, so the message is still read and checked to its end when there
    // is no fight.
    if (!f) continue;
    CellRd& cell = GridCell(*f, row, column);
    cell.GroundItem = item;
    cell.GroundCount = count;
    f->FGroundChanged = 1;
  }
}

// ---- Unit actions ----

// What an action message sets on a player unit before its code: a guard waiting for
// its owner's action acts with it; units other than the own one restart their step.
void PlayerActs(TDZ_Fight& F, Human& U) {
  if (U.WarHold1 != 0) U.WarHold2 = 1;
  // The own unit's step counter is left alone here, while NPC units are always restarted by the
  // action handlers themselves.
  if (&U != &F.FPlayers[0]) U.AnimTicks = 0;
  U.Action = 3;
  U.ActFlag = 1;
}

// Narrows four cells to bytes, so callers must pass values that came through Cell. An attack has a
// single target and passes the same cell twice.
void Aim(Human& U, uint16_t Column, uint16_t Row, uint16_t Column2, uint16_t Row2) {
  U.TargetX = static_cast<uint8_t>(Column);
  U.TargetY = static_cast<uint8_t>(Row);
  U.AimX = static_cast<uint8_t>(Column2);
  U.AimY = static_cast<uint8_t>(Row2);
}

void OnSkillAction(TPayloadReader& R) {
  const int32_t id = R.I32("a unit id");
  const uint16_t code = R.U16("a skill code");
  const uint16_t column = Cell(R, "the target column");
  const uint16_t row = Cell(R, "the target row");
  const uint16_t column2 = Cell(R, "the second column");
  const uint16_t row2 = Cell(R, "the second row");
  TDZ_Fight* f = wb_DZ_Fight;
  Human* u = AnyUnit(id);
  if (!f || !u) return;
  if (IsNpcUnitId(id)) {
    u->AnimTicks = 0;
    u->Action = 3;
    u->ActFlag = 1;
  } else {
    PlayerActs(*f, *u);
    // The cooldown of the own skill starts when this message arrives, and for the own character
    // only.
    if (IsOwn(id))
      if (Tqor_Warkind_19_Form* panel = wb_Warkind19Form) panel->StartCooldown(code);
    TB_WeatherManager* weather = wb_Weather;
    switch (code) {
      case 4118:
        if (weather) weather->SetWeather(9, 2);
        PlaySoundEffect("sound002", false);
        break;
      case 4083:
      case 4100:
        if (weather) weather->SetWeather(8, 2);
        PlaySoundEffect("sound004", false);
        break;
      case 4093:
      case 4109:
        if (weather) weather->SetWeather(7, 2);
        PlaySoundEffect("lighten", false);
        break;
      case 4090: PlaySoundEffect("Ammu08", false); break;
      case 4089:
      case 4091:
      case 4157:
      case 4253:
        if (IsOwn(id)) {
          f->ClickCell(0, 0, 1);
          if (Tqor_Warkind_19_Form* panel = wb_Warkind19Form) panel->FState = 0;
        }
        break;
      default: break;
    }
  }
  // The effect id is the skill code with 01 added: 4118 gives 411801. The multiplication is done
  // in 32 bits because the product does not fit the code's 16.
  u->EffectId = int32_t{code} * 100 + 1;
  u->AnimFrame = 4;
  Aim(*u, column, row, column2, row2);
}

void OnAttack(TPayloadReader& R) {
  const int32_t id = R.I32("a unit id");
  const uint16_t column = Cell(R, "a column");
  const uint16_t row = Cell(R, "a row");
  const uint8_t facing = R.U8("a direction");
  TDZ_Fight* f = wb_DZ_Fight;
  Human* u = AnyUnit(id);
  if (!f || !u) return;
  if (IsNpcUnitId(id)) {
    u->AnimTicks = 0;
    u->Action = 2;
    u->ActFlag = 1;
    u->AnimFrame = 5;
  } else {
    PlayerActs(*f, *u);
    u->AnimFrame = 8;
  }
  u->EffectId = 801201;
  Aim(*u, column, row, column, row);
  u->Facing = facing;
}

void OnPlacement(TPayloadReader& R) {
  const int32_t id = R.I32("a unit id");
  const uint16_t column = Cell(R, "a column");
  const uint16_t row = Cell(R, "a row");
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  Human* u = AnyUnit(id);
  // An NPC placed is in use from now on, whatever it was before.
  if (!u && IsNpcUnitId(id)) {
    // The index is in range: AnyUnit has already thrown for an NPC slot past the list, and it does
    // so only with a fight present, which the return above ensures.
    u = &f->FNpcs[NpcSlotOfId(id)];
    u->Id = id;
  }
  if (!u) return;
  const bool npc = IsNpcUnitId(id);
  const uint8_t shape = npc ? u->Footprint : 0;
  // Takes the unit's weight off its old cell while X and Y still name that cell. Done after the
  // move, it would be taken off the new cell and the old one would stay weighted.
  f->RemoveUnitPresence(1, u->Y, u->X, u->Side, shape);
  u->X = static_cast<uint8_t>(column);
  u->Y = static_cast<uint8_t>(row);
  const CellRd& to = GridCell(*f, row, column);
  u->DrawX = to.PixelX - 81 - f->FViewX;
  u->DrawY = to.PixelY - 91 - f->FViewY;
  if (npc) u->Used = 1;
  // A unit that is down is moved but puts no weight on the cells around its new place.
  if (u->Down == 0) f->AddUnitPresence(1, row, column, u->Side, shape);
  if (IsOwn(id)) {
    for (int32_t r = 0; r <= f->FGridLast; ++r)
      for (int32_t c = 0; c <= f->FGridLast; ++c) f->Cell(r, c)->RangeMark = 0;
    f->ScrollViewTo(to.PixelX, to.PixelY);
  }
  UnitsChanged(*f);
}

// ---- Units entering and leaving ----

// An NPC unit's 20 bytes of life: life, a value not read, maximum life, 8 bytes.
void TakeNpcLife(TPayloadReader& R, Human* U) {
  const int32_t life = R.I32("a life");
  R.Skip(4, "a value not read");
  const int32_t max = R.I32("a maximum life");
  R.Skip(8, "the life's rest");
  if (!U) return;
  U->Life = life;
  U->LifeMax = max;
}

void OnNpcEnters(TPayloadReader& R) {
  const int32_t id = R.I32("a unit id");
  const uint8_t side = BattleSide(R, "the side");
  const uint8_t column = R.U8("a column");
  const uint8_t row = R.U8("a row");
  const uint8_t facing = R.U8("a direction");
  R.Skip(1, "a byte not read");
  const uint8_t speed = R.U8("a speed");
  const int32_t ownerId = R.I32("an owner id");
  if (!IsNpcUnitId(id)) throw std::out_of_range("unit " + std::to_string(id) + " is no NPC");
  const int32_t slot = NpcSlotOfId(id);
  if (!Within(slot, 0, TDZ_Fight::kUnits - 1)) throw std::out_of_range("an NPC unit past the list: " + std::to_string(id));
  const uint16_t definition = NpcDefinitionOf(NpcNumberOfId(id));
  if (column > 250 || row > 250) throw std::out_of_range("an NPC's cell past the grid");
  TDZ_Fight* f = wb_DZ_Fight;
  Human* u = f ? &f->FNpcs[slot] : nullptr;
  // Passes over the life without storing it. A message too short for it ends here, before any
  // field of the unit has changed.
  TakeNpcLife(R, nullptr);
  if (!f) return;
  // The definition goes in first, so the side, cell, direction and speed from the message, written
  // after it, are the ones that stay.
  TakeNpcDefinition(*u, id, definition);
  f->SetNpcFootprint(slot);
  u->Used = 1;
  u->Down = 0;
  u->Side = side;
  f->TrackMaxSide(side);
  u->X = column;
  u->Y = row;
  u->Facing = facing;
  u->Speed = speed;
  u->OwnerId = ownerId;
  // -1 means no owner among the players; 0 would name the own unit. The search stops at the first
  // match, and it must be finished before LinkGuardToOwner runs.
  u->OwnerSlot = -1;
  if (ownerId != 0 && ownerId < 2 * kNpcIdBase)
    for (int32_t n = 0; n < TDZ_Fight::kUnits && u->OwnerSlot < 0; ++n)
      if (f->FPlayers[n].Id == ownerId) u->OwnerSlot = n;
  u->TargetUnit = -1;
  f->LinkGuardToOwner(slot);
  const int32_t number = NpcNumberOfId(id);
  const int32_t map = WarOwnMap();
  if (const int base = BaseOf(number, map)) SetBaseState(base, slot);
  // On maps without bases the odd-numbered ones are marked as fallen each time an NPC enters.
  if (!Within(map, 17001, 17003) && map != 17340)
    for (int base : {1, 3, 5, 7}) SetBaseState(base, -1);
  const CellRd& cell = GridCell(*f, row, column);
  u->DrawX = cell.PixelX - 81 - f->FViewX;
  u->DrawY = cell.PixelY - 91 - f->FViewY;
  // The life comes last in the entry: read it again where it lies.
  TPayloadReader life(R.Whole().substr(R.Whole().size() - 20), kWarFieldCode);
  TakeNpcLife(life, u);
  // Owner slot 0 is the own character, so the view moves only to the own guard, not to another
  // player's.
  if (number == battle_npcs::kGuard && u->OwnerSlot == 0) f->ScrollViewTo(cell.PixelX, cell.PixelY);
  f->OnFoeJoined(side);
  StartNpcAi(*f, slot);
  f->RecountUnits();
  f->FRosterChanged = 1;
  f->FNpcsMoved = 1;
}

void OnNpcLives(TPayloadReader& R) {
  std::array<int32_t, 8> present{};
  // The index is the base number, 1 to 7, with entry 0 unused. -1 stands for not listed, because 0
  // is a valid NPC slot.
  present.fill(-1);
  std::array<int32_t, 8> lives{};
  const int32_t map = WarOwnMap();
  TDZ_Fight* f = wb_DZ_Fight;
  while (!R.AtEnd()) {
    const int32_t id = R.I32("an NPC id");
    Human* u = AnyUnit(id);
    TakeNpcLife(R, u);
    if (!u || u->Life < 1) continue;
    if (const int base = BaseOf(NpcNumberOfId(id), map)) {
      present[static_cast<size_t>(base)] = NpcSlotOfId(id);
      lives[static_cast<size_t>(base)] = u->Life;
    }
  }
  if (f) f->FStatusChanged = 1;
  if (wb_Warkind19Form) {
    const auto show = [&](int base) {
      const auto b = static_cast<size_t>(base);
      // A base that was not in the list, or was listed with no life, is shown with life 0. Each
      // map shows only its own bases, such as 4 and 5 on map 17003.
      if (present[b] >= 0) ShowBase(present[b], lives[b], base);
      else ShowBase(0, 0, base);
    };
    if (map == 17001) show(1);
    if (map == 17002) show(2), show(3);
    if (map == 17003) show(4), show(5);
    if (map == 17340) show(6), show(7);
  }
  ClearGroundEffects();
}

// A unit leaving the battle: its down mark, its weight off the cells, its fields
// cleared; the slot's list number and timers stay with the record.
void ClearUnit(TDZ_Fight& F, Human& U, uint8_t List, int32_t Slot) {
  F.AddDownMark(List, Slot);
  U.Used = 0;
  // Needs the unit's cell, side and footprint, so ClearUnit has to come before ForgetUnit, which
  // sets the cell to 0.
  F.RemoveUnitPresence(1, U.Y, U.X, U.Side, List == 2 ? U.Footprint : 0);
}

void ForgetUnit(Human& U) {
  U.WarHold1 = U.WarHold2 = 0;
  U.DrawX = U.DrawY = U.PixelX = U.PixelY = 0;
  U.X = U.Y = 0;
  U.Id = U.CharId = U.OwnerId = 0;
  // -1 and not 0, because 0 is the own unit's index; the same holds for TargetUnit below.
  U.OwnerSlot = -1;
  U.Name = "";
  U.Life = U.LifeMax = 0;
  U.Figure = 0;
  U.ListSlot = 0;
  U.Action = 0;
  U.AnimTicks = 0;
  U.TargetX = U.TargetY = U.AimX = U.AimY = 0;
  U.ActFlag = 0;
  U.EffectId = 0;
  U.TargetUnit = -1;
  U.Down = 1;
}

void OnRemoved(TPayloadReader& R) {
  const int32_t id = R.I32("a unit id");
  TDZ_Fight* f = wb_DZ_Fight;
  Human* u = AnyUnit(id);
  if (!f || !u) return;
  if (IsNpcUnitId(id)) {
    const int32_t slot = NpcSlotOfId(id);
    ClearUnit(*f, *u, 2, slot);
    // Has to happen while the guard's record is still filled; ForgetUnit empties it at the end.
    if (NpcNumberOfId(id) == battle_npcs::kGuard) f->CopyGuardToOwnUnit(slot);
    if (const int base = BaseOf(NpcNumberOfId(id), WarOwnMap())) {
      SetBaseState(base, -1);
      ShowBase(slot, 0, base);
    }
  } else {
    const auto slot = static_cast<int32_t>(u - f->FPlayers);
    ClearUnit(*f, *u, 1, slot);
    // Unit 0 is the own one. FOwnGone stays set until OnRevived takes it back.
    if (slot == 0) f->FOwnGone = 1;
    if (Tqor_Warkind_19_Form* panel = wb_Warkind19Form) {
      panel->ClearTeammate(id);
      if (Within(WarOwnMap(), 17011, 17090) && IsOwn(id)) {
        std::fill(std::begin(u->WarEffects), std::end(u->WarEffects), uint8_t{0});
        panel->FStatusIcons = {};
      }
    }
  }
  ForgetUnit(*u);
  f->RecountUnits();
  f->CountSides();
}

// Sub-codes 36 and 37: fighters joining a running battle, with their items.
void OnLateJoiners(uint8_t Sub, TPayloadReader& R) {
  TDZ_Fight* f = wb_DZ_Fight;
  bool ownJoined = false;
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a fighter id");
    const int slot = WarFieldSlotOf(id);
    ReadHeroState(R, slot);
    ReadBlock<16>(R, slot, BlockB, "block B");
    ReadBlock<8>(R, slot, BlockC, "block C");
    ReadBlock<18>(R, slot, BlockE, "block E");
    PlaceFighter(f, id, slot);
    ownJoined = ownJoined || (slot != 0 && IsOwn(id));
  }
  if (f) UnitsChanged(*f);
  Tqor_Warkind_19_Form* panel = wb_Warkind19Form;
  const int own = WarFieldSlotOf(OwnCharacterId());
  // Sub-code 37 stops here: it fills slots and units and leaves the panel alone. Sub-code 36 goes
  // on to select the own fighter and reload the skill rows.
  if (Sub != 36 || !panel || own == 0) return;
  panel->FSelectedSquad = panel->FPlayerSlot = static_cast<uint8_t>(own);
  panel->LoadSkillRows();
  if (!ownJoined) return;
  panel->FState = 0;
  // Each row is loaded with at least level 1, so a skill at level 0 is passed as 1.
  for (int k = 1; k <= 4; ++k) panel->LoadSkillRow(k, std::max<int>(1, WarFieldFighter(own)->SkillLevel(k)));
}

void ResetNpcs(TDZ_Fight& F, uint8_t Control) {
  // Only the value 1 turns the control on; any other value turns it off. NPCs in use lose their
  // target and action in both cases.
  F.FWarNpcControl = Control == 1 ? 1 : 0;
  for (Human& n : F.FNpcs) {
    if (n.Used == 0) continue;
    n.TargetUnit = -1;
    n.TargetMode = 0;
    n.Action = 0;
    n.ActFlag = 0;
  }
}

void OnNpcControl(TPayloadReader& R) {
  const uint8_t flag = R.U8("the control flag");
  if (TDZ_Fight* f = wb_DZ_Fight) ResetNpcs(*f, flag);
}

int32_t ReentryBattleMap(int32_t Map) {
  if (Within(Map, 17001, 17003)) return WarBattleMap(Map);
  if (Map == 17128 || Map == 17129 || Within(Map, 17164, 17172) || Map == 17174 || Map == 17175 ||
      Within(Map, 17316, 17333) || Within(Map, 17339, 17341))
    return Map * 100;
  // 0 tells OnReentry to enter no battle; it still stores the cell and sets up the own unit if
  // there is a fight.
  return 0;
}

void OnReentry(TStageContext& Ctx, TPayloadReader& R) {
  const uint16_t column = Cell(R, "a column");
  const uint16_t row = Cell(R, "a row");
  const uint8_t flag = R.U8("the control flag");
  if (const int32_t battle = ReentryBattleMap(WarOwnMap())) EnterWarFieldBattle(Ctx, battle);
  if (TDZ* scene = wb_DZ; scene && Within(WarOwnMap(), 17001, 17003)) scene->LoadContestPictures();
  const int own = WarFieldSlotOf(OwnCharacterId());
  TWarFieldSlot* s = WarFieldFighter(own);
  if (!s) return;
  // Column and row are stored low byte first, so column 200 becomes 200, 0. This comes before
  // SetUpUnit, which takes the unit's cell from the slot and not from the message.
  s->C[0] = static_cast<uint8_t>(column);
  s->C[1] = static_cast<uint8_t>(column >> 8);
  s->C[2] = static_cast<uint8_t>(row);
  s->C[3] = static_cast<uint8_t>(row >> 8);
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return;
  ResetNpcs(*f, flag);
  SetUpUnit(*f, f->FPlayers[0], own, true);
  UnitsChanged(*f);
}

void OnOwnReady(TPayloadReader&) {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f || !IsOwn(f->FPlayers[0].Id)) return;
  f->FWarOwnReady = 1;
  f->FPlayers[0].Gauge = 1;
}

void OnNpcMarks(TPayloadReader& R) {
  while (!R.AtEnd()) {
    Human* u = AnyUnit(R.I32("an NPC id"));
    // Read before the unit test, so an unknown NPC's marks are passed over and the next entry
    // starts at the right byte.
    const std::string marks = R.Bytes(12, "the marks");
    if (!u) continue;
    for (size_t m = 2; m <= 74; m += 2) u->WarEffects[m] = 0;
    for (char c : marks) {
      const auto b = static_cast<uint8_t>(c);
      // The bytes are mark numbers, not flags: a byte of 14 sets mark 14. Bytes of 0 or above 74
      // are passed over, so a list shorter than 12 can be filled up with zeros.
      if (Within(b, 1, 74)) u->WarEffects[b] = 1;
    }
  }
}

void OnRevived(TPayloadReader&) {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f || f->FPlayers[0].Used == 0 || !IsOwn(f->FPlayers[0].Id)) return;
  Human& o = f->FPlayers[0];
  f->AddDownMark(1, 0);
  o.Used = 1;
  f->FOwnGone = 0;
  f->FWarOwnRevived = 1;
  o.Side = 0;
  o.Action = 6;
  o.DrawX = o.DrawY = o.PixelX = o.PixelY = 0;
  // The unit has no place on the field after this; OnPlacement is one of the messages that give it
  // a cell again.
  o.X = o.Y = 0;
  o.WarHold1 = 0;
  f->FWarOwnReset = 1;
  UnitsChanged(*f);
}

void OnPassiveFired(TPayloadReader& R) {
  const uint8_t k = R.U8("a skill row");
  if (!Within(k, 1, 4)) throw std::out_of_range("skill row " + std::to_string(k));
  Tqor_Warkind_19_Form* panel = wb_Warkind19Form;
  if (!panel || !wb_DZ_Fight) return;
  // Rows are numbered from 1 in the message and from 0 in the panel. A row starts its cooldown
  // only when its UseKind is 1; others are ignored.
  const auto& row = panel->FSkillRows[static_cast<size_t>(k - 1)];
  if (row.UseKind == 1) panel->StartCooldown(row.Code);
}

void OnItemCheck(TPayloadReader& R) {
  const int32_t id = R.I32("a fighter id");
  const uint8_t k = R.U8("an item index");
  const uint16_t number = R.U16("an item");
  if (!Within(k, 1, 6)) throw std::out_of_range("item index " + std::to_string(k));
  // Only compares: the item held in the slot is never changed here, and without the GM view a
  // mismatch goes unreported.
  if (SessionValue(&TWorldState::wb_GMView) == 0) return;
  if (const TWarFieldSlot* s = WarFieldFighter(WarFieldSlotOf(id)); s && s->Item(k) != number)
    AddNotice("物品号码不对", 1);
}

// A sub-code that is not listed does nothing and raises no error.
void RunSubCode(uint8_t sub, TStageContext& Ctx, TPayloadReader& R) {
  switch (sub) {
    case 2: return OnHeroChosen(R);
    case 3: return OnRoster(R);
    case 4: return OnBattleStart(Ctx, R);
    case 5: return OnHeroState(R);
    case 6: return OnStatuses(R);
    case 7: return OnVitals(R);
    case 8: return OnLife(R);
    case 9: return OnInnerPower(R);
    case 10:
    case 12:
    case 13:
    case 14:
    case 15:
    case 16:
    case 17:
    case 18: return OnValue(sub, R);
    case 11: return OnItems(R);
    case 19: return OnSpeed(R);
    case 20: return OnGauge(R);
    case 21: return OnLearned(R);
    case 22: return OnMoves(R);
    case 23: return OnItemCheck(R);
    case 24: return OnSkillAction(R);
    case 25:
      // Nothing is done with these values; reading them still makes a message that is too short
      // fail.
      R.I32("a unit id");
      R.U16("a value");
      R.I32("a value");
      return;
    case 26: return OnItemChanged(R);
    case 27: return OnCellItems(R);
    case 28: return OnPickedUp(R);
    case 29: return OnNpcControl(R);
    case 30: return OnRemoved(R);
    case 31: return OnGroundEffect(R);
    case 32: return OnGroundEffectOff(R);
    case 33: return OnAttack(R);
    case 34: return OnPlacement(R);
    case 35: return OnNpcEnters(R);
    case 36:
    case 37: return OnLateJoiners(sub, R);
    case 38: return OnNpcLives(R);
    case 39:
      // Clearing first makes the list that follows the complete set: an effect it does not name is
      // gone. Each entry takes seven bytes, the same layout as sub-code 31.
      ClearGroundEffects();
      while (!R.AtEnd()) OnGroundEffect(R);
      return;
    case 40: return OnOwnReady(R);
    case 41: return OnLevel(R);
    case 42: return OnReentry(Ctx, R);
    case 43: return OnNpcMarks(R);
    case 44: return OnTeammates(R);
    case 45: return OnMiss(R);
    case 46: return OnArenaRoster(R);
    // Resets all slots to their defaults, so the next roster fills from slot 1 again. Units
    // already in battle are not touched.
    case 47: WarFieldSlots = {}; return;
    case 48: return OnRevived(R);
    case 49: return OnPassiveFired(R);
    case 50:
    case 51:
    case 52:
    case 53:
    case 54: return OnOffsetBonus(sub, R);
    default: break;
  }
}

void OnWarField(TStageContext& Ctx, TPayloadReader& R) {
  const uint8_t sub = R.U8("sub-code");
  // Payload errors pass through unchanged, and index errors are turned into a failure of the
  // message. Library calls that throw std::out_of_range, such as substr, end up in the second
  // branch too.
  try {
    RunSubCode(sub, Ctx, R);
  } catch (const TPayloadError&) {
    throw;
  } catch (const std::out_of_range& x) {
    // A bad index ends the message as a short one does, with its error-log line.
    R.Fail("an index", x.what());
  }
}

}  // namespace

// The only function here with a name visible outside; the handlers above are reached through the
// function registered with the dispatcher.
void RegisterWarFieldHandlers(TDispatch& d) { d.Add(kWarFieldCode, "HandleWarFieldMessage", OnWarField); }
