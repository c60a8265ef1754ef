// The vehicle records and the lookups that turn the server's codes into stations,
// route stops and positions.
#include "scene/Ozm_CartManager.h"

#include <exception>

#include "engine/util/FileLog.h"
#include "engine/util/GameNotice.h"
#include "engine/util/NotBuilt.h"
#include "scene/Ozm_CartGoal.h"
#include "world/Man.h"
#include "world/ManManager.h"
#include "world/Role.h"
#include "world/session/GameEvents.h"

namespace cart_links {
void AddMessage(const std::string& Text) { AddNotice(Text, 0); }
bool CasinoOpen() {
  TCasinoOpenAsked ask;
  if (!RaiseGameEvent(ask)) NotBuilt("features/minigames", "board-game hall open");
  return ask.Open;
}
void OpenDestination(int32_t CartId, int32_t Route, int32_t StationId) { OpenCartGoal(CartId, Route, StationId); }
// A ship-type ferry's ride shows the compact ship menu in place of the panel.
bool ShipMenuOpen() {
  TRideShipMenuAsked ask;
  if (!RaiseGameEvent(ask)) NotBuilt("features/ships", "ship menu open");
  return ask.Open;
}
void OpenShipMenu() {
  if (!RaiseGameEvent(TRideShipMenuShown{true})) NotBuilt("features/ships", "ship menu");
}
void CloseShipMenu() {
  if (!RaiseGameEvent(TRideShipMenuShown{false})) NotBuilt("features/ships", "ship menu closed");
}
}  // namespace cart_links

TOzm_CartManager::TOzm_CartManager() {
  LoadCartFiles(CartTables());
  FInteriorView = false;
  FBoardingPending = false;
}

TOzm_CartManager::~TOzm_CartManager() = default;

// Scans only up to FHighCount and skips the holes that RemoveCart leaves. The -1 for an unknown id
// may go straight into CartAt, which turns it into null, so callers chain the two without a check
// between them.
int32_t TOzm_CartManager::FindCart(int32_t Id) const {
  for (int32_t i = 0; i < FHighCount; ++i)
    if (FCarts[static_cast<size_t>(i)] && FCarts[static_cast<size_t>(i)]->FId == Id) return i;
  return -1;
}

// Null has two causes: an index outside 0..FHighCount-1, or a slot in that range whose vehicle was
// removed.
TOzm_Cart* TOzm_CartManager::CartAt(int32_t Index) const {
  return Index >= 0 && Index < FHighCount ? FCarts[static_cast<size_t>(Index)].get() : nullptr;
}

int32_t TOzm_CartManager::PassengerAt(int32_t Index, int32_t Seat) const {
  const TOzm_Cart* c = CartAt(Index);
  return c && Seat >= 1 && Seat <= 20 ? c->FSeats[static_cast<size_t>(Seat)] : 0;
}

int32_t TOzm_CartManager::StationIndexOf(int32_t StationId) const {
  const TCartTables& t = CartTables();
  for (int32_t k = 1; k <= kCartStationCap; ++k)
    if (t.Stations[static_cast<size_t>(k)].Id == StationId) return k;
  return -1;
}

// A code counts half steps along the route: 2n-1 is the stand at entry n, 2n the way after it.
// Codes 5 and 6 both give n = 3. Code 0, an unknown route or a station missing from the table
// falls back to station id 1.
int32_t TOzm_CartManager::StationIdOfPosition(int32_t Code, int32_t Route) const {
  const TCartRoute* r = CartTables().Route(Route);
  const int32_t n = Code % 2 == 1 ? Code / 2 + 1 : Code / 2;
  if (!r || n < 1 || n > kCartRouteEntryCap) return 1;
  const int32_t id = r->Stations[static_cast<size_t>(n)].StationId;
  return StationIndexOf(id) < 0 ? 1 : id;
}

// The inverse for stands: entry i gives the odd code 2i-1, so the third entry gives 5. The result
// 0 means the station is not on the route.
int32_t TOzm_CartManager::PositionOfStation(int32_t StationId, int32_t Route, int32_t StopIndex) const {
  const TCartRoute* r = CartTables().Route(Route);
  if (!r) return 0;
  for (int32_t i = 1; i <= r->StationCount; ++i) {
    if (r->Stations[static_cast<size_t>(i)].StationId != StationId) continue;
    // A ring route's start stands first and last: first only before the run is under way.
    if (i == 1 && StopIndex > 2) continue;
    return 2 * i - 1;
  }
  return 0;
}

// Finds how many stops the vehicle has passed when it departs from the entry. A nonzero StationNo
// names the entry directly when Code is 0; otherwise Code is halved upwards. With stop ticks 0,
// 10, 25 and a departure at 12, the third stop is the first later one, so the result is 2. Stops
// must be in tick order.
int32_t TOzm_CartManager::StopIndexOfStation(int32_t Route, int32_t Code, int32_t StationNo) const {
  const TCartRoute* r = CartTables().Route(Route);
  if (!r) return 0;
  int32_t n = Code == 0 && StationNo != 0 ? StationNo : Code == 0 ? 1 : Code / 2 + Code % 2;
  if (n < 1 || n > kCartRouteEntryCap) return 0;
  const int32_t d = r->Stations[static_cast<size_t>(n)].Depart;
  for (int32_t i = 1; i <= r->StopCount; ++i)
    if (r->Stops[static_cast<size_t>(i)].Tick > d) return i - 1;
  return r->StopCount;
}

// Also the way to refresh a known vehicle: an id already present keeps its slot, seats and place,
// and only the values derived from the id are written again. Id 312 gives route 3, run 12.
int32_t TOzm_CartManager::AddCart(int32_t Id) {
  int32_t slot = FindCart(Id);
  if (slot < 0) {
    // Equal counts mean there is no hole below FHighCount, so the vehicle is appended; otherwise
    // the first hole is reused.
    if (FCartCount == FHighCount) {
      if (FHighCount >= kSlots) return -1;
      slot = FHighCount;
    } else {
      for (int32_t i = 0; i < FHighCount && slot < 0; ++i)
        if (!FCarts[static_cast<size_t>(i)]) slot = i;
      if (slot < 0) return -1;
    }
    ++FCartCount;
    if (slot == FHighCount) ++FHighCount;
    FCarts[static_cast<size_t>(slot)] = std::make_unique<TOzm_Cart>();
  }
  TOzm_Cart& c = *FCarts[static_cast<size_t>(slot)];
  c.FId = Id;
  c.FRoute = static_cast<uint8_t>(Id / 100);
  c.FRun = static_cast<uint8_t>(Id % 100);
  const TCartLook look = CartLookOf(c.FRoute);
  c.FSprite = look.Sprite;
  c.FSpeed = look.Speed;
  c.FFrameInterval = look.FrameInterval;
  return slot;
}

// Other vehicles keep their slots, so a removal in the middle leaves a hole. Pointers to the
// removed vehicle are dead afterwards.
void TOzm_CartManager::RemoveCart(int32_t Id) {
  const int32_t slot = FindCart(Id);
  if (slot < 0) return;
  FCarts[static_cast<size_t>(slot)].reset();
  --FCartCount;
  // Keeps the top slot below FHighCount occupied. With slots 0 to 2 filled, removing slot 1 leaves
  // FHighCount at 3; removing slot 2 then lowers it to 1.
  if (slot == FHighCount - 1)
    while (FHighCount > 0 && !FCarts[static_cast<size_t>(FHighCount - 1)]) --FHighCount;
}

void TOzm_CartManager::Clear() {
  for (auto& c : FCarts) c.reset();
  FCartCount = 0;
  FHighCount = 0;
}

// FRidingCart holds a vehicle id, not a slot, and 0 means not riding. Null also comes back when
// the ridden vehicle is not in the table.
TOzm_Cart* TOzm_CartManager::OwnCart() const {
  if (!wb_Role1 || wb_Role1->FRidingCart == 0) return nullptr;
  return CartAt(FindCart(wb_Role1->FRidingCart));
}

// Builds a count byte followed by each id as four bytes, lowest first: id 258 becomes 2, 1, 0, 0.
// The first byte is reserved as zero and filled in at the end, so a player without a vehicle
// yields that single zero byte.
std::string TOzm_CartManager::GetFellowPassengers() const {
  std::string out(1, '\0');
  const TOzm_Cart* c = OwnCart();
  if (!c || !wb_ManManager) return out;
  // OwnCart returned a vehicle, so wb_Role1 is known to be present here.
  const int32_t own = wb_Role1->FId;
  uint8_t count = 0;
  for (size_t s = 1; s <= 20; ++s) {
    const int32_t id = c->FSeats[s];
    if (id == 0 || id == own || wb_ManManager->IndexOfId(id) < 0) continue;
    for (int i = 0; i < 4; ++i) out += static_cast<char>((static_cast<uint32_t>(id) >> (8 * i)) & 0xFF);
    ++count;
  }
  out[0] = static_cast<char>(count);
  return out;
}

void TOzm_CartManager::Tick() {
  for (int32_t i = 0; i < FHighCount; ++i) {
    TOzm_Cart* c = FCarts[static_cast<size_t>(i)].get();
    if (!c) continue;
    try {
      c->Move();
    } catch (const std::exception& e) {
      // One vehicle's fault costs it this frame only.
      WriteErrorLog(std::string("TOzm_CartManager.Tick: ") + e.what());
    }
  }
}
