// The battle messages that bring single units into a running battle: one NPC with its
// side, cell and speeds (233), a cart fighting for its owner (234), and the later
// updates of an NPC's follow mode (247) and of carts (248). A joining unit without a
// cell takes the first deployment cell of its side and reports it (command 227).
//
// 233 and 234 are checked whole (length, NPC definition, owner, cell) before the slot
// is touched: a cut message leaves no half-made unit behind.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "battle/BattleCommand.h"
#include "battle/BattleRoster.h"
#include "battle/DZ.h"
#include "battle/DZ_Fight.h"
#include "engine/tables/NpcTable.h"
#include "engine/util/Ranges.h"
#include "hud/NoteForm.h"
#include "net/PayloadReader.h"
#include "platform/SysUtils.h"
#include "shell/handlers/BattleMessages.h"
#include "world/session/HandlerKit.h"
#include "world/Car.h"
#include "world/Horse.h"
#include "world/Man.h"
#include "world/ManManager.h"

namespace {

using battle_npcs::IsMercenary;
using battle_npcs::kGuard;
using battle_npcs::kOwnerLife;
using note_form::Notice;

constexpr size_t kArrivalNameLength = 20;
constexpr int32_t kSnakeKing = 40243;
constexpr int32_t kIntruderWarden = 60360;
constexpr int32_t kWaveNpc = 60443;
// 233: the fields up to the owner id; horses and mercenaries carry their life after it.
constexpr size_t kNpcArrival = 14;
constexpr size_t kNpcArrivalWithLife = 18;
constexpr size_t kCartArrival = 17;
constexpr size_t kCartEntry = 7;

bool IsHorse(int32_t Number) { return Within(Number, 40117, 40122); }

// The slot, NPC number and definition of an arriving unit; an id that names no slot
// or an NPC number without a definition in the table ends the message.
struct TArrival {
  int32_t Slot = -1;
  int32_t Number = 0;
  uint16_t Definition = 0;
  const NpcRecord& Def() const { return NpcTable[Definition]; }
};

TArrival CheckArrival(int32_t Id) {
  TArrival a;
  a.Slot = NpcSlotOfId(Id);
  if (a.Slot < 0) throw std::out_of_range(Format("unit id %d names no NPC slot", Id));
  a.Number = NpcNumberOfId(Id);
  a.Definition = NpcDefinitionOf(a.Number);
  return a;
}

void CheckLength(const TPayloadReader& R, size_t Need) {
  if (R.Whole().size() < Need)
    throw std::length_error(Format("%d bytes, %d needed", static_cast<int>(R.Whole().size()), static_cast<int>(Need)));
}

// The first player slot 0..FPlayerCount - 1 with the id, used or not; -1 when none.
int32_t OwnerSlotOf(const TDZ_Fight& F, int32_t OwnerId) {
  const int32_t n = std::min<int32_t>(F.FPlayerCount, TDZ_Fight::kUnits);
  for (int32_t j = 0; j < n; ++j)
    if (F.FPlayers[j].Id == OwnerId) return j;
  return -1;
}

// The map character of an owner id; null when it is not on the map.
const Twb_Man* OwnerOnMap(int32_t OwnerId) {
  const Twb_ManManager* men = wb_ManManager;
  return men ? men->GetByIndex(men->IndexOfId(OwnerId)) : nullptr;
}

std::string Cut(const std::string& Name) { return Name.substr(0, std::min(Name.size(), kArrivalNameLength)); }

// The fields every arriving NPC takes from its definition.
void Arrive(TDZ_Fight& F, Human& U, int32_t Id, const TArrival& A) {
  TakeNpcDefinition(U, Id, A.Definition);
  F.SetNpcFootprint(A.Slot);
}

void ClearLinks(Human& U) {
  U.OwnerSlot = -1;
  U.TargetUnit = -1;
  U.TargetMode = 0;
  U.Watching = 0;
}

// A unit without a cell takes the first deployment cell of Side, with its keyed copies;
// Report: the new cell is reported to the server.
void Deploy(TDZ_Fight& F, Human& U, int32_t Slot, uint8_t Side, bool Report) {
  uint8_t y = 0, x = 0;
  if (!F.FindDeploymentCell(Side, y, x)) return;
  F.SetNpcCell(U, y, x);
  if (Report) SendBattleAction(227, 1, Slot);
}

void Arrived(TDZ_Fight& F, int32_t Slot) {
  StartNpcAi(F, Slot);
  F.RecountUnits();
  F.FRosterChanged = 1;
  F.FCheckEnd = 1;
  F.FTerrainChanged = 1;
}

// ---- 233: one NPC joins ----

void Kind13Strength(Human& U) {
  const int32_t n = U.CharId;
  if (Within(n, 58088, 58097)) {
    U.Life = U.LifeMax = 15'000;
    U.MoveRadius = 5;
    U.AttackRange = 5;
  } else if (Within(n, 58128, 58135)) {
    U.Life = U.LifeMax = n <= 58129 ? 90'000 : n == 58130 ? 70'000 : 50'000;
    U.MoveRadius = 6;
    U.AttackRange = 7;
  }
}

void OnNpcJoins(TDZ_Fight& F, TPayloadReader& R) {
  CheckLength(R, kNpcArrival);
  const int32_t id = R.I32("the unit id");
  const TArrival a = CheckArrival(id);
  const bool carriesLife = IsHorse(a.Number) || IsMercenary(a.Number);
  if (carriesLife) CheckLength(R, kNpcArrivalWithLife);
  const uint8_t side = BattleSide(R, "the side");
  const uint8_t y = R.U8("the row");
  const uint8_t x = R.U8("the column");
  const uint8_t facing = R.U8("the facing");
  const uint8_t speed = R.U8("the speed");
  const uint8_t radius = R.U8("the move radius");
  const int32_t ownerId = R.I32("the owner id");
  const int32_t life = carriesLife ? R.I32("the life") : 0;
  if (y > TDZ_Fight::kGridMax || x > TDZ_Fight::kGridMax) throw std::out_of_range(Format("cell %d, %d", y, x));
  const int32_t ownerSlot = ownerId > 0 && ownerId < 2 * kNpcIdBase ? OwnerSlotOf(F, ownerId) : -1;
  if (a.Number == kOwnerLife && ownerSlot < 0) throw std::out_of_range(Format("NPC %d without an owner", a.Number));

  const int32_t s = a.Slot;
  Human& u = F.FNpcs[s];
  const NpcRecord& def = a.Def();
  Arrive(F, u, id, a);
  u.Name = Cut(F.FAddNpc.NpcNumber == a.Number ? F.FAddNpc.Name.Str() : def.NameText());
  u.Life = static_cast<int32_t>(def.Dword29);
  u.LifeMax = static_cast<int32_t>(def.Dword37);
  TDZ* scene = wb_DZ;
  if (a.Number == kSnakeKing) {
    Notice("「万毒蛇王现身！」");
    if (scene) scene->StartSnakeShow();
  } else if (a.Number == kIntruderWarden) {
    Notice("「擅闯者，纳命来！」");
  } else if (a.Number == kWaveNpc && scene) {
    scene->LoadSingleWave();
  }
  u.Down = 0;
  u.Side = side;
  F.TrackMaxSide(side);
  F.SetNpcCell(u, y, x);
  u.Facing = facing;
  if (IsMercenary(a.Number) && facing == 255) {
    u.ArrivedFree = 1;
    u.Facing = F.FPlayers[0].Facing;
  }
  std::fill(std::begin(u.Status), std::end(u.Status), int16_t{0});
  if (F.FBattleKind == 7 && Within(a.Number, 22074, 22108)) u.Facing = 3;
  u.Speed = speed;
  u.MoveRadius = radius;
  u.OwnerId = ownerId;
  if (IsSlowedNpc(F.FBattleKind, a.Number)) u.Speed = 1;
  if (F.FBattleKind == 13) Kind13Strength(u);
  if (carriesLife) {
    const Twb_Man* owner = OwnerOnMap(ownerId);
    u.Name = Cut(owner && owner->FHorse ? owner->FHorse->GetName() : def.NameText());
    u.Life = life;
  }
  const bool escort = Within(a.Number, 39035, 39037) || a.Number == 42102;
  if ((u.Y == 0 && u.X == 0) || escort) Deploy(F, u, s, u.Side, true);
  ClearLinks(u);
  u.OwnerSlot = ownerSlot;
  F.LinkGuardToOwner(s);
  if (a.Number == kOwnerLife) u.Life = u.LifeMax = F.FPlayers[ownerSlot].LifeMax;
  if (IsMercenary(a.Number)) TDZ_Fight::ApplyMercenaryLife(u);
  F.PlaceUnitPixels(u);
  if (a.Number == kGuard && u.OwnerId == F.FPlayers[0].Id) F.ScrollViewTo(u.PixelX, u.PixelY);
  if (F.FBattleKind == 14 && F.FMapId == 1736808 && (a.Number == 19076 || a.Number == 19077)) u.Status[8] = 1;
  F.OnFoeJoined(u.Side);
  Arrived(F, s);
}

// ---- 234: a cart joins for its owner ----

// The owner's cart name when the owner is on the map with a cart, else the cart's
// definition name.
std::string CartName(int32_t OwnerId, const NpcRecord& Def) {
  const Twb_Man* owner = OwnerOnMap(OwnerId);
  return Cut(owner && owner->FCart ? owner->FCart->GetName() : Def.NameText());
}

uint8_t CartFacing(TDZ_Fight& F, const Human& Owner, const Human& Cart) {
  const CellRd* from = F.Cell(Owner.Y, Owner.X);
  const CellRd* to = F.Cell(Cart.Y, Cart.X);
  if (!from || !to) return Owner.Facing;
  return static_cast<uint8_t>(TDZ_Fight::DirectionTo(from->PixelX, from->PixelY, to->PixelX, to->PixelY, Owner.Facing));
}

int32_t CartLifeMax(uint16_t Level) { return Level * 50 + 100; }

void OnCartJoins(TDZ_Fight& F, TPayloadReader& R) {
  CheckLength(R, kCartArrival);
  const int32_t id = R.I32("the unit id");
  const TArrival a = CheckArrival(id);
  const uint8_t speed = R.U8("the speed");
  const uint8_t radius = R.U8("the move radius");
  const int32_t ownerId = R.I32("the owner id");
  const uint16_t level = R.U16("the level");
  const int32_t life = R.I32("the life");
  const uint8_t follow = R.U8("the follow mode");
  // The cart takes its owner's side: without an owner among the players it cannot join.
  const int32_t ownerSlot = ownerId != 0 ? OwnerSlotOf(F, ownerId) : -1;
  if (ownerSlot < 0) throw std::out_of_range(Format("cart %d: owner %d is not in the battle", id, ownerId));

  const int32_t s = a.Slot;
  Human& u = F.FNpcs[s];
  Arrive(F, u, id, a);
  u.Down = 0;
  u.Speed = speed;
  u.MoveRadius = radius;
  u.OwnerId = ownerId;
  u.Level = level;
  u.Life = life;
  u.FollowMode = follow;
  u.LifeMax = CartLifeMax(level);
  u.Name = CartName(ownerId, a.Def());
  if (IsSlowedNpc(F.FBattleKind, a.Number)) u.Speed = 1;
  ClearLinks(u);
  u.OwnerSlot = ownerSlot;
  if (ownerSlot == 0) F.FPlayers[0].CartSlot = s;
  const Human& owner = F.FPlayers[ownerSlot];
  u.Side = owner.Side;
  Deploy(F, u, s, u.Side >= 3 ? 2 : u.Side, ownerSlot == 0);
  u.Facing = CartFacing(F, owner, u);
  F.PlaceUnitPixels(u);
  Arrived(F, s);
}

// ---- 247: an NPC's follow mode; 248: cart values ----

// The used NPC slot that holds the id; -1 when none.
int32_t HeldSlot(const TDZ_Fight& F, int32_t Id) {
  const int32_t s = NpcSlotOfId(Id);
  return s >= 0 && F.FNpcs[s].Used != 0 && F.FNpcs[s].Id == Id ? s : -1;
}

void OnFollowMode(TDZ_Fight& F, TPayloadReader& R) {
  const int32_t id = BattleI32(R, "the unit id");
  const uint8_t mode = R.U8("the follow mode");
  const int32_t s = NpcSlotOfId(id);
  if (s < 0) return;
  if (HeldSlot(F, id) == s) F.FNpcs[s].FollowMode = mode;
  // The slot's fighting restarts whether or not the id matched.
  StartNpcAi(F, s);
}

void OnCartValues(TDZ_Fight& F, TPayloadReader& R) {
  const size_t count = R.Whole().size() / kCartEntry;
  for (size_t i = 0; i < count; ++i) {
    const int32_t id = R.I32("the unit id");
    const uint16_t level = R.U16("the level");
    const uint8_t mode = R.U8("the follow mode");
    const int32_t s = HeldSlot(F, id);
    if (s < 0) continue;
    Human& u = F.FNpcs[s];
    u.Level = level;
    u.FollowMode = mode;
    const uint16_t definition = u.CharIndex >= 0 && u.CharIndex <= battle_npcs::kLastDefinition ? static_cast<uint16_t>(u.CharIndex) : 0;
    u.Name = CartName(u.OwnerId, NpcTable[definition]);
    u.LifeMax = CartLifeMax(level);
    StartNpcAi(F, s);
  }
}

}  // namespace

void InstallBattleArrivalCases() {
  SetBattleCase(233, OnNpcJoins);
  SetBattleCase(234, OnCartJoins);
  SetBattleCase(247, OnFollowMode);
  SetBattleCase(248, OnCartValues);
}
