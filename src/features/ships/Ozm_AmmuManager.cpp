/*
 * Keeps projectiles and bursts in two fixed slot tables and turns throw and hit events into
 * entries there. A filled slot owns its object; each table has a count and a bound above its
 * highest filled slot, which keeps the per-frame loops short. Tick moves the shots and drops
 * certain landed shots and finished bursts, while drawing is what advances the bursts, so both
 * have to run each frame. The one instance is owned by the ships state, made on demand by Shared,
 * and also reachable through a scene slot that does not own it.
 */
#include "features/ships/Ozm_AmmuManager.h"

#include <cmath>

#include "engine/sound/SoundForm.h"
#include "engine/util/FileLog.h"
#include "platform/Files.h"
#include "engine/Folders.h"
#include "features/ships/Ozm_AmmuFire.h"
#include "features/ships/Ozm_Ammunition.h"
#include "features/ships/SeaMaps.h"
#include "features/ships/ShipsState.h"
#include "platform/Random.h"
#include "ui/FeatureHelpers.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/MapView.h"
#include "world/Role.h"
#include "world/session/SessionContext.h"
#include "scene/SceneStayState.h"
#include "world/session/SessionSlots.h"

namespace ammu_manager {

// What a throw of each type flies, costs the own thrower, reports and shows.
struct TThrowType {
  uint8_t Projectile;
  uint16_t Item;
  uint8_t ReportKind;
};
constexpr TThrowType kThrowTypes[4] = {{}, {11, 58107, 1}, {12, 58109, 2}, {21, 58465, 2}};
// The bag tag the thrown items carry.
constexpr uint8_t kThrowItemTag = 200;
// Map coordinates arrive with 30000 added: a received 30250 is 250 on the map.
constexpr int32_t kWireBias = 30000;

// A cell's three characters, blank and control characters at either end ignored: its
// number, or -1 when it is none or above 65535.
int32_t CellNumber(std::string_view Cell) {
  size_t from = 0, to = Cell.size();
  while (from < to && static_cast<unsigned char>(Cell[from]) <= 32) ++from;
  while (to > from && static_cast<unsigned char>(Cell[to - 1]) <= 32) --to;
  if (from == to) return -1;
  int32_t v = 0;
  for (size_t i = from; i < to; ++i) {
    if (Cell[i] < '0' || Cell[i] > '9') return -1;
    v = v * 10 + (Cell[i] - '0');
  }
  return v <= 65535 ? v : -1;
}

// Lowers a bound to one past the highest filled slot below it: bound 5 with slots 0 and 2 filled
// gives 3. With no slot filled the bound comes back unchanged, and the loops pass over the null
// slots.
template <class T, size_t N>
int32_t LowestBound(const std::array<std::unique_ptr<T>, N>& Slots, int32_t Bound) {
  for (int32_t i = Bound; i > 0; --i)
    if (Slots[static_cast<size_t>(i - 1)]) return i;
  return Bound;
}

}  // namespace ammu_manager

using namespace ammu_manager;

TOzm_AmmuManager::TOzm_AmmuManager() { LoadThrowTable(); }

TOzm_AmmuManager::~TOzm_AmmuManager() {
  // Shared puts a plain pointer to this object in the scene slot, which would dangle once the
  // object is gone.
  ForgetSessionSlot(&TSceneStayState::wb_SceneProjectiles, this);
}

// Makes the manager on the first call, which also reads the throw table; null without a ships
// state. AmmuManager looks up the same object but never makes one.
TOzm_AmmuManager* TOzm_AmmuManager::Shared() {
  TShipsState* state = ShipsState();
  if (!state) return nullptr;
  if (!state->wb_AmmuManager) {
    state->wb_AmmuManager = std::make_unique<TOzm_AmmuManager>();
    SessionSlotRef(&TSceneStayState::wb_SceneProjectiles) = state->wb_AmmuManager.get();
  }
  return state->wb_AmmuManager.get();
}

void TOzm_AmmuManager::Clear() {
  if (TShipsState* state = ShipsState()) state->wb_AmmuManager.reset();
}

TOzm_AmmuManager* AmmuManager() {
  const TShipsState* state = ShipsState();
  return state ? state->wb_AmmuManager.get() : nullptr;
}

// A cell is three characters with a fourth skipped, so column 5 starts 20 bytes into its row. A
// row is read if the file holds it in full; rows past the end stay 0 and are not counted as bad.
int32_t TOzm_AmmuManager::ReadThrowTable(std::string_view File, TThrowTable& Table) {
  Table = {};
  int32_t bad = 0;
  for (size_t row = 0; row < kThrowRows && (row + 1) * kThrowRowBytes <= File.size(); ++row)
    for (size_t c = 0; c < kThrowColumns; ++c) {
      const int32_t v = CellNumber(File.substr(row * kThrowRowBytes + 4 * c, 3));
      if (v < 0) ++bad;
      Table[row][c] = static_cast<uint16_t>(v < 0 ? 0 : v);
    }
  return bad;
}

void TOzm_AmmuManager::LoadThrowTable() {
  std::string data;
  FThrowTable = {};
  // With a table of zeros GetThrowAngle finds any distance at or past the last column and gives
  // 45, so throws still fly.
  if (!ReadWholeFile(wb_DataFolder + "dat\\snowlen.dat", data)) return;
  if (const int32_t bad = ReadThrowTable(data, FThrowTable); bad > 0)
    WriteErrorLog("dat\\snowlen.dat: " + std::to_string(bad) + " cells are no distance and read 0");
}

// ---- Adding and removing ----

int32_t TOzm_AmmuManager::FindFreeShotSlot() const {
  for (int32_t i = 0; i < kSlots; ++i)
    if (!FShots[static_cast<size_t>(i)]) return i;
  return -1;
}

int32_t TOzm_AmmuManager::FindFreeFireSlot() const {
  for (int32_t i = 0; i < kSlots; ++i)
    if (!FFires[static_cast<size_t>(i)]) return i;
  return -1;
}

int32_t TOzm_AmmuManager::AddArcShot(uint32_t Id, uint8_t Kind, uint8_t Angle, int32_t X0, int32_t Y0, int32_t X1,
                                     int32_t Y1, uint8_t ReportHit, uint8_t FromNpcShip, uint8_t Launcher,
                                     uint8_t ThrowKind) {
  const int32_t slot = FindFreeShotSlot();
  if (slot < 0) return -1;
  auto shot = std::make_unique<TOzm_Ammunition>();
  shot->Create(Kind, Angle, X0, Y0, X1, Y1, Launcher);
  shot->FId = Id;
  shot->FReportHit = ReportHit;
  shot->FFromNpcShip = FromNpcShip;
  shot->FThrowKind = ThrowKind;
  FShots[static_cast<size_t>(slot)] = std::move(shot);
  ++FShotCount;
  // The loops stop at this bound, so a shot above it would neither move nor be drawn.
  if (slot >= FShotBound) FShotBound = slot + 1;
  return slot;
}

int32_t TOzm_AmmuManager::AddFlatShot(uint32_t Id, uint8_t Kind, uint8_t Angle, int32_t X0, int32_t Y0, int32_t X1,
                                      int32_t Y1, uint8_t ReportHit, uint8_t FromNpcShip, uint8_t Launcher) {
  const int32_t slot = AddArcShot(Id, Kind, Angle, X0, Y0, X1, Y1, ReportHit, FromNpcShip, Launcher, 0);
  if (slot >= 0) FShots[static_cast<size_t>(slot)]->FState = TOzm_Ammunition::kFlat;
  return slot;
}

// CharacterId goes with types above 10, because a burst of type 1 to 10 reads FFollowIndex as a
// ship's index. The id is turned into an index once, here; -1 leaves the burst without a
// character.
int32_t TOzm_AmmuManager::AddFire(uint32_t Id, uint8_t Type, int32_t X, int32_t Y, uint32_t CharacterId,
                                  uint8_t Effect) {
  const int32_t slot = FindFreeFireSlot();
  if (slot < 0) return -1;
  auto fire = std::make_unique<TOzm_AmmuFire>();
  fire->Create(Type);
  fire->FId = Id;
  fire->FX = X;
  fire->FY = Y;
  fire->FFollowIndex = -1;
  if (CharacterId != 0) {
    Twb_ManManager* mans = wb_ManManager;
    fire->FFollowIndex = mans ? mans->IndexOfId(static_cast<int32_t>(CharacterId)) : -1;
    // The character manager plays the variant the hit chose when the burst is over.
    if (fire->FFollowIndex >= 0 && mans->GetByIndex(fire->FFollowIndex)) mans->FEffectVariant = Effect;
  }
  FFires[static_cast<size_t>(slot)] = std::move(fire);
  ++FFireCount;
  if (slot >= FFireBound) FFireBound = slot + 1;
  // Lets DrawFiresIfAny skip the table; DrawFires clears it when it meets no burst.
  FHasFires = 1;
  return slot;
}

// Leaves the bound alone; Tick and RemoveShot lower it after their loops. The null test keeps the
// count from dropping for a slot already empty.
void TOzm_AmmuManager::FreeShotSlot(int32_t Slot) {
  if (!FShots[static_cast<size_t>(Slot)]) return;
  FShots[static_cast<size_t>(Slot)].reset();
  --FShotCount;
}

// Goes on after the first match, since ids can repeat: MarkShot gives its shots id 1 each time.
void TOzm_AmmuManager::RemoveShot(uint32_t Id) {
  for (int32_t i = 0; i < FShotBound; ++i)
    if (const TOzm_Ammunition* s = FShots[static_cast<size_t>(i)].get(); s && s->FId == Id) FreeShotSlot(i);
  FShotBound = LowestBound(FShots, FShotBound);
}

void TOzm_AmmuManager::RemoveFire(uint32_t Id) {
  for (int32_t i = 0; i < FFireBound; ++i)
    if (const TOzm_AmmuFire* f = FFires[static_cast<size_t>(i)].get(); f && f->FId == Id) {
      FFires[static_cast<size_t>(i)].reset();
      --FFireCount;
    }
  FFireBound = LowestBound(FFires, FFireBound);
}

TOzm_Ammunition* TOzm_AmmuManager::ShotAt(int32_t Slot) const {
  return Slot >= 0 && Slot < kSlots ? FShots[static_cast<size_t>(Slot)].get() : nullptr;
}

TOzm_AmmuFire* TOzm_AmmuManager::FireAt(int32_t Slot) const {
  return Slot >= 0 && Slot < kSlots ? FFires[static_cast<size_t>(Slot)].get() : nullptr;
}

// ---- The frame ----

void TOzm_AmmuManager::Tick() {
  bool freed = false;
  for (int32_t i = 0; i < FShotBound; ++i) {
    TOzm_Ammunition* s = FShots[static_cast<size_t>(i)].get();
    if (!s || s->Landed()) continue;
    s->Tick();
    // A snowball or festive shell is gone once down; a shell of the mark lies inert
    // until the map is left.
    if (s->Landed() && (s->FKind == 11 || s->FKind == 12)) {
      FreeShotSlot(i);
      freed = true;
    }
  }
  if (freed) FShotBound = LowestBound(FShots, FShotBound);
  // The firecracker and strike bursts leave the table once they have played.
  for (int32_t i = 0; i < FFireBound; ++i) {
    const TOzm_AmmuFire* f = FFires[static_cast<size_t>(i)].get();
    if (f && f->FFinished && (f->FType == 13 || f->FType == 21)) RemoveFire(f->FId);
  }
}

void TOzm_AmmuManager::DrawShots() {
  for (int32_t i = 0; i < FShotBound; ++i)
    if (const TOzm_Ammunition* s = FShots[static_cast<size_t>(i)].get()) s->Draw();
}

void TOzm_AmmuManager::DrawFires(int32_t ViewX, int32_t ViewY) {
  bool any = false;
  for (int32_t i = 0; i < FFireBound; ++i)
    if (TOzm_AmmuFire* f = FFires[static_cast<size_t>(i)].get()) {
      f->DrawOnScreen(ViewX, ViewY);
      any = true;
    }
  if (!any) FHasFires = 0;
}

void TOzm_AmmuManager::DrawFiresIfAny(int32_t ViewX, int32_t ViewY) {
  if (FHasFires) DrawFires(ViewX, ViewY);
}

// ---- Queries ----

int32_t TOzm_AmmuManager::GetThrowAngle(int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) const {
  // The direction is taken before the start moves to the hand; distance and bearing are taken
  // after it.
  const auto d = static_cast<uint8_t>(DirectionTowards(X0, Y0, X1, Y1));
  // From the hand, as the thrown projectile leaves it.
  switch (d) {
    case 0: Y0 -= 50; break;
    case 1: case 2: case 3: X0 -= 30; Y0 -= 25; break;
    case 4: Y0 += 10; break;
    default: X0 += 30; Y0 -= 25; break;
  }
  const double dx = double(X0) - X1, dy = double(Y0) - Y1;
  const auto dist = static_cast<int64_t>(std::nearbyint(std::sqrt(dx * dx + dy * dy)));
  const auto& row = FThrowTable[GetBearing(d, X0, Y0, X1, Y1) % kThrowRows];
  int32_t result = -1;
  // The row belongs to the bearing, and column c stands for 15 + c degrees from its distance up to
  // the next column's. With 120 in column 3 and 140 in column 4, a distance of 130 gives 18. Below
  // the first column the answer is 15, from the last one on 45.
  for (int32_t c = 0; c + 1 < kThrowColumns; ++c)
    if (row[static_cast<size_t>(c)] <= dist && dist < row[static_cast<size_t>(c) + 1]) {
      result = c + 15;
      break;
    }
  if (dist >= row[kThrowColumns - 1]) return 45;
  if (dist < row[0]) return 15;
  return result;
}

// Answers with the character's id as four bytes, lowest first (258 is 02 01 00 00), or four zeros
// for no one. The first match in the collected order wins, which need not be the nearest.
std::string TOzm_AmmuManager::GetHitTarget(int32_t X, int32_t Y) {
  std::string out(4, '\0');
  Twb_ManManager* mans = wb_ManManager;
  const TMapView* view = wb_MapView;
  if (!mans || !view) return out;
  std::array<int32_t, Twb_ManManager::kNearbyRoom> ids{};
  const uint8_t n = mans->CollectNearbyIds(ids);
  const TRect screen{view->FViewX, view->FViewY, view->FViewX + 800, view->FViewY + 600};
  const TRect reach{X - 100, Y - 100, X + 100, Y + 100};
  for (uint8_t i = 0; i < n; ++i) {
    const Twb_Man* m = mans->GetByIndex(mans->IndexOfId(ids[i]));
    if (!m || !screen.Contains(m->FX, m->FY) || !reach.Contains(m->FX + 5, m->FY - 40)) continue;
    for (int b = 0; b < 4; ++b) out[static_cast<size_t>(b)] = static_cast<char>((static_cast<uint32_t>(ids[i]) >> (8 * b)) & 0xFF);
    break;
  }
  return out;
}

uint16_t TOzm_AmmuManager::GetBearing(uint8_t Direction, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) {
  // The ships' course bearing is the same rule; it gives a target straight below 180
  // rather than 0, so a shot fired downwards is not aimed upwards.
  return static_cast<uint16_t>(CourseBearing(Direction, X0, Y0, X1, Y1));
}

uint8_t TOzm_AmmuManager::GetHeadingSector(uint8_t Direction, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) {
  return SectorOfBearing(GetBearing(Direction, X0, Y0, X1, Y1));
}

// ---- The throwing events ----

void TOzm_AmmuManager::OnThrow(uint8_t Type, uint32_t Thrower, uint16_t Id, int32_t TargetX, int32_t TargetY) {
  if (Type < 1 || Type > 3) return;
  const TThrowType& t = kThrowTypes[Type];
  uint8_t reportKind = 0;
  // The own item is taken before the thrower is looked up, so it goes even when no projectile
  // follows. For other throwers the report kind stays 0.
  if (GameContext().Role() && Thrower == GameContext().Role()->FId) {
    GameContext().Role()->RemoveBagItem(t.Item, 0, 0, kThrowItemTag);
    reportKind = t.ReportKind;
  }
  Twb_Man* man = wb_ManManager ? wb_ManManager->GetByIndex(wb_ManManager->IndexOfId(static_cast<int32_t>(Thrower))) : nullptr;
  if (!man) return;
  man->StartThrowAction(TargetX, TargetY);
  const int32_t x0 = man->FX - 5, y0 = man->FY - 40;
  const int32_t angle = GetThrowAngle(x0, y0, TargetX, TargetY);
  if (angle < 0) return;
  AddArcShot(Id, t.Projectile, static_cast<uint8_t>(angle), x0, y0, TargetX, TargetY, 0, 0, TOzm_Ammunition::kThrown,
             reportKind);
}

void TOzm_AmmuManager::OnThrowHit(uint8_t Type, uint16_t Id, uint16_t BiasedX, uint16_t BiasedY, uint32_t Character,
                                  uint8_t Effect) {
  if (BiasedX < kWireBias || BiasedY < kWireBias || Type < 1 || Type > 3) return;
  const int32_t x = BiasedX - kWireBias, y = BiasedY - kWireBias;
  if (Type == 1) {
    // The offsets centre the frames: those of type 12 are 60 pixels wide and high, those of type
    // 11 are 100.
    if (Character != 0) AddFire(Id, 12, x - 30, y - 30, Character, 0);
    else AddFire(Id, 11, x - 50, y - 50, 0, 0);
    return;
  }
  uint8_t effect = Character != 0 ? Effect : 0;
  if (Type == 2) effect = effect == 3 ? 1 : effect == 4 ? 2 : effect;
  AddFire(Id, Type == 2 ? 13 : 21, x - 30, y - 30, Character, effect);
  const TMapView* view = wb_MapView;
  const int32_t vx = view ? view->FViewX : 0, vy = view ? view->FViewY : 0;
  // The cracker is heard for a hit in the 800 by 600 view or up to 50 pixels outside it. With the
  // view at 1000, 500 that means x from 950 to about 1850.
  if (TRect{vx - 50, vy - 50, vx + 850, vy + 650}.Contains(x, y))
    PlaySoundEffect("cracker" + std::to_string(1 + Random(2)), true);
}

// ---- The headquarters mark ----

void TOzm_AmmuManager::MarkShot(int32_t X, int32_t Y) {
  // Flies from a fixed gun position at a fixed 45, without the throw table; the 1 after the target
  // sets FReportHit.
  AddFlatShot(1, 13, 45, kMarkGunX, kMarkGunY, X, Y, 1, 0, TOzm_Ammunition::kFlatShot);
  AddFire(1, 1, kMarkGunX, kMarkGunY, 0, 0);
  PlaySoundEffect("Ammu09", true);
}

// Results 1 and 2 share the burst with frames of 230 by 210, the others get the one of 96 by 96.
// The offsets put the hit point near the middle across and in the lower part of the frame.
void TOzm_AmmuManager::MarkBurst(int32_t X, int32_t Y, uint8_t Result) {
  if (Result == 1 || Result == 2) {
    AddFire(1, 2, X - 110, Y - 160, 0, 0);
    PlaySoundEffect("Ammu01", true);
  } else {
    AddFire(1, 15, X - 55, Y - 80, 0, 0);
    PlaySoundEffect("Ammu02", true);
  }
}
