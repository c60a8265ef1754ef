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
#include "battle/DZ_Fight.h"
#include "battle/Qor_Warkind_19_Form.h"
#include "engine/tables/ItemTable.h"
#include "engine/util/EngineLog.h"
#include "engine/util/FrameClock.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "engine/util/Ranges.h"
#include "features/contests/WarMode.h"
#include "features/trade/Qor_DotaStore.h"
#include "hud/ControlForm.h"
#include "net/PayloadReader.h"
#include "shell/stage/Dispatch.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/PlayerManager.h"

namespace {

constexpr uint8_t kWarFieldCode = 252;
constexpr uint8_t kBattleEntryCode = 209;
constexpr uint8_t kLastSubCode = 54;
constexpr int32_t kHeadquarters = 60328;
constexpr uint32_t kBaseNoticeMs = 10000;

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

std::array<uint8_t, 48>& BlockA(TWarFieldSlot& S) { return S.A; }
std::array<uint8_t, 16>& BlockB(TWarFieldSlot& S) { return S.B; }
std::array<uint8_t, 8>& BlockC(TWarFieldSlot& S) { return S.C; }
std::array<uint8_t, 72>& BlockD(TWarFieldSlot& S) { return S.D; }
std::array<uint8_t, 18>& BlockE(TWarFieldSlot& S) { return S.E; }

int SlotOf(TPayloadReader& R) { return WarFieldSlotOf(R.I32("a fighter id")); }

// The player unit in use with this id, or null.
Human* PlayerUnit(int32_t Id) {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f || Id == 0) return nullptr;
  for (int32_t n = 0; n < TDZ_Fight::kUnits; ++n)
    if (f->FPlayers[n].Used != 0 && f->FPlayers[n].Id == Id) return &f->FPlayers[n];
  return nullptr;
}

// The unit of an id, player or NPC; null when none is in use. An NPC id past the
// unit list ends the message.
Human* AnyUnit(int32_t Id) {
  TDZ_Fight* f = wb_DZ_Fight;
  if (!f) return nullptr;
  if (!IsNpcUnitId(Id)) return PlayerUnit(Id);
  const int32_t slot = NpcSlotOfId(Id);
  if (!Within(slot, 0, TDZ_Fight::kUnits - 1)) throw std::out_of_range("an NPC unit past the list: " + std::to_string(Id));
  Human& u = f->FNpcs[slot];
  return u.Used != 0 && u.Id == Id ? &u : nullptr;
}

uint16_t Cell(TPayloadReader& R, const char* Field) {
  const uint16_t v = R.U16(Field);
  if (v > 250) throw std::out_of_range(std::string(Field) + " past the grid: " + std::to_string(v));
  return v;
}

bool IsOwn(int32_t Id) { return Id != 0 && Id == OwnCharacterId(); }

// ---- Roster and hero state ----

void OnHeroChosen(TPayloadReader& R) {
  const int32_t id = R.I32("a fighter id");
  const uint8_t hero = R.U8("a hero");
  const uint8_t statue = R.U8("a statue");
  if (!KnownPlayer(id)) return;
  if (hero > kHeroCount) throw std::out_of_range("hero " + std::to_string(hero));
  AddNotice(KnownPlayerName(id) + " 选择了 " + " " + HeroNameTable[hero], 0);
  if (!Within(statue, 1, kHeroCount)) throw std::out_of_range("statue " + std::to_string(statue));
}

void TakeRosterEntry(TPayloadReader& R, int Slot) {
  const int32_t id = R.I32("a fighter id");
  const uint8_t hero = R.U8("a hero");
  TWarFieldSlot* s = WarFieldFighter(Slot);
  if (!s) throw std::out_of_range("the roster holds no slot " + std::to_string(Slot));
  s->Id = id;
  s->A[1] = hero;
}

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
  if (mode != 3) return;
  // The first team from slot 1, the second from slot 8.
  for (int first : {1, 8}) {
    const uint8_t n = R.U8("a team's count");
    if (n > 7) throw std::out_of_range("a team of " + std::to_string(n));
    for (int i = 0; i < n; ++i) TakeRosterEntry(R, first + i);
  }
}

void OnHeroState(TPayloadReader& R) {
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a fighter id");
    const int slot = WarFieldSlotOf(id);
    ReadBlock<48>(R, slot, BlockA, "block A");
    if (Human* u = PlayerUnit(id); u && slot != 0) u->Side = WarFieldFighter(slot)->Side();
  }
}

void OnStatuses(TPayloadReader& R) {
  while (!R.AtEnd()) {
    const int slot = SlotOf(R);
    ReadBlock<72>(R, slot, BlockD, "block D");
    if (Tqor_Warkind_19_Form* panel = wb_Warkind19Form; panel && slot != 0 && panel->FSelectedSquad == slot)
      panel->LoadStatusIcons(slot);
  }
}

void OnVitals(TPayloadReader& R) {
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a fighter id");
    const int slot = WarFieldSlotOf(id);
    ReadBlock<16>(R, slot, BlockB, "block B");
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
  struct TField {
    size_t At;
    bool Wide;
  };
  static constexpr TField kFields[] = {{38, true},  {0, false},  {20, false}, {22, false}, {24, false},
                                       {26, false}, {28, false}, {30, true},  {34, true}};
  const TField f = kFields[Sub - 10];
  while (!R.AtEnd()) {
    TWarFieldSlot* s = WarFieldFighter(SlotOf(R));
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
  static constexpr size_t kAt[] = {24, 26, 28, 20, 22};
  const size_t at = kAt[Sub - 50];
  while (!R.AtEnd()) {
    TWarFieldSlot* s = WarFieldFighter(SlotOf(R));
    const int32_t v = int32_t{R.U16("a bonus")} - 60000;
    R.Skip(2, "the value field's rest");
    if (!s) continue;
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
    if (!Within(k, 1, 5)) throw std::out_of_range("skill " + std::to_string(k));
    TWarFieldSlot* s = WarFieldFighter(WarFieldSlotOf(id));
    if (!s) continue;
    s->A[static_cast<size_t>(41 + k)] = level;
    s->A[47] = points;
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
  TQor_DotaStore* shop = IsOwn(id) ? wb_DotaStore : nullptr;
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
    panel->SetTeammate(id, column, row, 17000 + map);
  }
}

void OnArenaRoster(TPayloadReader& R) {
  Tqor_Warkind_19_Form* panel = wb_Warkind19Form;
  if (!panel || !Within(WarOwnMap(), 17011, 17090)) return;
  for (int slot = 1; !R.AtEnd(); ++slot) {
    TWarFieldSlot* s = WarFieldFighter(slot);
    if (!s) throw std::out_of_range("an arena roster past 14 fighters");
    s->Id = R.I32("a fighter id");
    s->A[1] = R.U8("a hero");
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
void SetUpUnit(TDZ_Fight& F, Human& U, int Slot) {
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
  U.DrawX = cell.PixelX - 81 - F.FViewX;
  U.DrawY = cell.PixelY - 91 - F.FViewY;
  U.Down = 0;
  U.Gauge = 1;
  U.Speed = s.Speed();
}

void UnitsChanged(TDZ_Fight& F) {
  F.RecountUnits();
  F.CountSides();
  F.FRosterChanged = 1;
}

void EnterWarFieldBattle(TStageContext& Ctx, int32_t BattleMap) {
  if (BattleMap < 0) throw std::out_of_range("battle map " + std::to_string(BattleMap));
  Ctx.DispatchServerMessage(kBattleEntryCode, WarFieldEntryPayload(BattleMap));
}

void OnBattleStart(TStageContext& Ctx, TPayloadReader& R) {
  const uint8_t kind = R.U8("the start kind");
  LoadHeroTables();
  if (kind == 1) EnterWarFieldBattle(Ctx, 1700100);
  if (Within(kind, 2, 6)) EnterWarFieldBattle(Ctx, WarOwnMap() * 100);
  TDZ_Fight* f = wb_DZ_Fight;
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a fighter id");
    const int slot = WarFieldSlotOf(id);
    ReadBlock<48>(R, slot, BlockA, "block A");
    ReadBlock<16>(R, slot, BlockB, "block B");
    ReadBlock<8>(R, slot, BlockC, "block C");
    if (!f || slot == 0 || IsNpcUnitId(id)) continue;
    Human* u = nullptr;
    if (IsOwn(id)) {
      u = &f->FPlayers[0];
    } else {
      for (int32_t n = 1; n < TDZ_Fight::kUnits && !u; ++n)
        if (f->FPlayers[n].Id == 0 || f->FPlayers[n].Id == id) u = &f->FPlayers[n];
    }
    if (u) SetUpUnit(*f, *u, slot);
  }
  if (f) UnitsChanged(*f);
  Tqor_Warkind_19_Form* panel = wb_Warkind19Form;
  const int own = WarFieldSlotOf(OwnCharacterId());
  if (!panel || own == 0) return;
  panel->FSelectedSquad = panel->FPlayerSlot = static_cast<uint8_t>(own);
  panel->LoadSkillRows();
  if (Within(WarOwnMap(), 17011, 17090))
    for (int k = 1; k <= 4; ++k)
      if (WarFieldFighter(own)->SkillLevel(k) > 1) panel->LoadSkillRow(k, WarFieldFighter(own)->SkillLevel(k));
  panel->FState = 0;
}

void OnLife(TPayloadReader& R) {
  TDZ_Fight* f = wb_DZ_Fight;
  while (!R.AtEnd()) {
    const int32_t id = R.I32("a unit id");
    const int32_t life = R.I32("a life");
    Human* u = AnyUnit(id);
    if (!f || !u || u->Life < 1) continue;
    const int32_t old = u->Life;
    u->LifeDelta = old - life;
    if (IsNpcUnitId(id)) {
      const int32_t number = NpcNumberOfId(id);
      const int32_t map = WarOwnMap();
      if (Within(map, 17001, 17003) && number == kHeadquarters && life < old && wb_ControlForm &&
          wb_NowTime - wb_ControlForm->FBaseAttackTime > kBaseNoticeMs) {
        AddNotice("「总督府」遭受攻击！", 1);
        wb_ControlForm->FBaseAttackTime = wb_NowTime;
      }
      if (Within(map, 17001, 17003) && Within(number, 60328, 60332))
        NotBuilt("features/contests", "ShowBaseDamage: the team battle's base pictures");
    } else if (TWarFieldSlot* s = WarFieldFighter(WarFieldSlotOf(id))) {
      s->SetVital(0, life);
    }
    u->Life = life;
    u->LifeMax = std::max(u->LifeMax, life);
    f->FStatusChanged = 1;
  }
}

// The shop cells of the maps: (map, first column, last column, first row, last row, kind).
struct TShopCells {
  int32_t Map;
  uint16_t C0, C1, R0, R1;
  uint8_t Kind;
};
constexpr TShopCells kShopCells[] = {{17001, 73, 74, 43, 45, 0}, {17129, 71, 74, 72, 72, 3}, {17129, 71, 75, 52, 52, 4},
                                     {17128, 37, 41, 51, 51, 3}, {17128, 37, 41, 75, 75, 4}, {17339, 78, 82, 43, 44, 5},
                                     {17341, 80, 84, 42, 43, 6}};

void OpenShopAt(uint16_t Column, uint16_t Row) {
  const int32_t map = WarOwnMap();
  for (const TShopCells& c : kShopCells) {
    if (c.Map != map || !WithinU16(Column, c.C0, c.C1) || !WithinU16(Row, c.R0, c.R1)) continue;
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
    Cell(R, "the from column");
    Cell(R, "the from row");
    const uint16_t column = Cell(R, "the to column");
    const uint16_t row = Cell(R, "the to row");
    Human* u = AnyUnit(id);
    if (f && u) {
      const CellRd& to = GridCell(*f, row, column);
      if (IsNpcUnitId(id)) f->FNpcsMoved = 1;
      else f->FRosterChanged = 1;
      u->X = static_cast<uint8_t>(column);
      u->Y = static_cast<uint8_t>(row);
      u->DrawX = to.PixelX - 81 - f->FViewX;
      u->DrawY = to.PixelY - 91 - f->FViewY;
      u->Action = 1;
    }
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
  u->MissX = u->DrawX + 110;
  u->MissY = u->DrawY - 12;
  u->MissOn = 1;
}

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
    case 26: return OnItemChanged(R);
    case 28: return OnPickedUp(R);
    case 41: return OnLevel(R);
    case 44: return OnTeammates(R);
    case 45: return OnMiss(R);
    case 46: return OnArenaRoster(R);
    case 47: WarFieldSlots = {}; return;
    case 50:
    case 51:
    case 52:
    case 53:
    case 54: return OnOffsetBonus(sub, R);
    default: break;
  }
  if (sub <= 1 || sub > kLastSubCode) return;
  NotBuilt("features/contests", "HandleWarFieldMessage: sub-code " + std::to_string(sub));
}

void OnWarField(TStageContext& Ctx, TPayloadReader& R) {
  const uint8_t sub = R.U8("sub-code");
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

void RegisterWarFieldHandlers(TDispatch& d) { d.Add(kWarFieldCode, "HandleWarFieldMessage", OnWarField); }
