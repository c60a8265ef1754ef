// Travelling children: where the route files put them, how they walk on from point to
// point and leg to leg, and what the server's travel records and line changes do.
// Every client places travelling children from the time they have walked; only the
// owner's client advances the legs and tells the server.
#include <algorithm>

#include "engine/util/FileLog.h"
#include "engine/util/FrameClock.h"
#include "net/PayloadReader.h"
#include "net/requests/RequestBytes.h"
#include "net/requests/SeaRequests.h"
#include "platform/SysUtils.h"
#include "world/Child_Route.h"
#include "world/ManProcs.h"
#include "world/Ozm_ChildManager.h"
#include "world/Ozm_KidManager.h"
#include "world/Player.h"
#include "world/PlayerManager.h"
#include "world/SceneState.h"

namespace {

constexpr uint8_t kLineDoneSubCode = 28;
constexpr uint8_t kNoCityRow = 255;

int32_t CurrentCity() { return TChild_Route::GetCityNumber(CurrentMapNo()); }
// Region maps and the sea region: lines; the five cities: city rows.
bool WalksLines(int32_t City) { return City <= 12 || City == 98; }

// Without a route table this gives a default line, so callers can use the result unchecked.
TChildLine LineOf(uint16_t Code) { return wb_ChildRoute ? wb_ChildRoute->GetLine(Code) : TChildLine{}; }

// Returns a reference in every case: without a route table it is to a static empty row, which
// outlives the call. Callers must therefore check the size before they index.
const std::vector<TCityPoint>& CityRowPoints(int32_t Row) {
  static const std::vector<TCityPoint> kNone;
  return wb_ChildRoute ? wb_ChildRoute->CityRow(Row) : kNone;
}

void SendLineDone(uint16_t Code) {
  if (wb_MsgSender) SendChildMsg(*wb_MsgSender, kLineDoneSubCode, wb_req::U16(Code));
}

}  // namespace

// ---- The region value ----

void TOzm_ChildManager::SetRegionByMap() {
  if (!wb_SceneState) return;
  const int32_t map = wb_SceneState->FMapNo;
  int32_t region = 4000;
  switch (TChild_Route::GetCityNumber(map)) {
    case 13: region = 1000; break;
    case 28: region = 2000; break;
    case 33: region = 3000; break;
    case 81: region = 7000; break;
    case 107: region = 9852; break;
    default: break;
  }
  // Runs after the switch and overrides it: maps 9801 to 9825 give 7000 whatever their city
  // number.
  if (map >= 9801 && map <= 9825) region = 7000;
  wb_SceneState->FLastOutdoorMap = region;
}

// A stored 0 means the region is not set yet, so the first call derives it from the current map. A
// stored 9804 is reported as 7000 but left as it is.
int32_t TOzm_ChildManager::RegionValue() {
  if (!wb_SceneState) return 0;
  if (wb_SceneState->FLastOutdoorMap == 0) SetRegionByMap();
  return wb_SceneState->FLastOutdoorMap == 9804 ? 7000 : wb_SceneState->FLastOutdoorMap;
}

// ---- Walking the routes ----

void TOzm_ChildMan::StartLine() {
  // The map comes from the region value, not from the map on screen as in StartLineAt. Clearing
  // the city row at the end makes NextRoutePoint follow the line's points again.
  FMapNo = static_cast<uint16_t>(TOzm_ChildManager::RegionValue());
  const TRoutePoint a = FRoute.Points[0], b = FRoute.Points[1];
  FX = a.X;
  FY = a.Y;
  StartWalk(a.X, a.Y, b.X, b.Y);
  FRoutePoint = 0;
  FCityRow = kNoCityRow;
}

void TOzm_ChildMan::StartLineAt(int32_t N) {
  // The upper limit is kPoints - 2 because the walk needs point N + 1 as its target.
  N = std::clamp(N, 0, TChildLine::kPoints - 2);
  FMapNo = static_cast<uint16_t>(CurrentMapNo());
  const TRoutePoint a = FRoute.Points[static_cast<size_t>(N)], b = FRoute.Points[static_cast<size_t>(N + 1)];
  FX = a.X;
  FY = a.Y;
  StartWalk(a.X, a.Y, b.X, b.Y);
  FRoutePoint = static_cast<int8_t>(N);
}

// Joins a new line without a jump: the child walks from where it stands to point 0. FRoutePoint is
// -1 meanwhile, so the next NextRoutePoint raises it to 0 and starts the stretch from point 0 to
// point 1.
void TOzm_ChildMan::ContinueOntoLine(int32_t MapNo) {
  FMapNo = static_cast<uint16_t>(MapNo);
  StartWalk(FX, FY, FRoute.Points[0].X, FRoute.Points[0].Y);
  FRoutePoint = -1;
}

// Sets the child down on its current city point, on that point's map, and walks it towards the
// next. An index past the row changes nothing.
void TOzm_ChildMan::StartCityPointAt() {
  const std::vector<TCityPoint>& row = CityRowPoints(FCityRow);
  const size_t i = static_cast<size_t>(std::max<int32_t>(FRoutePoint, 0));
  if (i >= row.size()) return;
  const TCityPoint& p = row[i];
  FMapNo = static_cast<uint16_t>(p.MapNo);
  FX = p.X;
  FY = p.Y;
  // The last point has no next one: the child walks nowhere.
  const TCityPoint& next = i + 1 < row.size() ? row[i + 1] : p;
  StartWalk(p.X, p.Y, next.X, next.Y);
}

// Keeps the present position and map and only sets a new target, so it suits a point on the same
// map; StartCityPointAt handles a change of map.
void TOzm_ChildMan::WalkToCityPoint() {
  const std::vector<TCityPoint>& row = CityRowPoints(FCityRow);
  const size_t i = static_cast<size_t>(std::max<int32_t>(FRoutePoint, 0));
  if (i >= row.size()) return;
  StartWalk(FX, FY, row[i].X, row[i].Y);
}

void TOzm_ChildMan::NextRoutePoint() {
  // The cap of 100 keeps the count inside int8_t, however often this is called after the route has
  // ended.
  FRoutePoint = static_cast<int8_t>(std::min<int32_t>(FRoutePoint + 1, 100));
  if (FCityRow != kNoCityRow) {
    const std::vector<TCityPoint>& row = CityRowPoints(FCityRow);
    // The last index already counts as the end: in a row of 4 points, 1 and 2 go on and 3 ends the
    // walk. A point on another map cannot be walked to, so the child is set down there.
    if (FRoutePoint < static_cast<int32_t>(row.size()) - 1) {
      if (row[static_cast<size_t>(FRoutePoint)].MapNo == FMapNo)
        WalkToCityPoint();
      else
        StartCityPointAt();
      return;
    }
    // The city walk is over: the child has gone in.
    FAction = kStand;
    FVisible = 0;
    return;
  }
  // The child is put exactly on the point before the next stretch starts, so small walking errors
  // do not add up along the line.
  if (FRoutePoint >= 0 && FRoutePoint <= TChildLine::kPoints - 2) {
    const TRoutePoint a = FRoute.Points[static_cast<size_t>(FRoutePoint)];
    const TRoutePoint b = FRoute.Points[static_cast<size_t>(FRoutePoint + 1)];
    FX = a.X;
    FY = a.Y;
    StartWalk(a.X, a.Y, b.X, b.Y);
    return;
  }
  if (FRoutePoint < 0) return;
  // The line is done.
  TOzm_ChildManager* table = SessionSlot(&TWorldState::wb_ChildManager);
  if (IsOwn() && table) {
    // FLeg runs from 0 to 2 over the planned legs. Each finished line moves it on by one and
    // reports the code of the next leg, until leg 2 is done.
    if (table->FLeg < 2) {
      ++table->FLeg;
      const uint16_t code = table->FLegs[table->FLeg];
      SendLineDone(code);
      // The old key has to be read before FRoute is replaced. An equal key means the new line lies
      // on the same map, so the child walks over to it; otherwise it starts afresh at the new
      // line's first point.
      const uint16_t oldKey = FRoute.MapKey;
      FRoute = LineOf(code);
      if (FRoute.MapKey == oldKey)
        ContinueOntoLine(FRoute.MapKey);
      else
        StartLine();
      return;
    }
    // After the last leg the destination decides: a city with a row is reported by its code and
    // its walk begins at point 0, while any other destination is reported as 0.
    const int32_t row = TChild_Route::CityRowOfMapCode(FRoute.Destination);
    SendLineDone(row >= 0 ? FRoute.Destination : 0);
    FRoutePoint = 0;
    if (row < 0) return;
    FCityRow = static_cast<uint8_t>(row);
    StartCityPointAt();
    return;
  }
  if (TChild_Route::IsCityMapCode(FRoute.Destination)) {
    FState = 0;
    if (table) table->RemoveChild(FId);  // after the frame's loop when inside it
    return;
  }
  FAction = kStand;
  FRoutePoint = 20;
}

// ---- The roster's travellers ----

bool TOzm_KidManager::CityRouteOnThisMap(int32_t Row) {
  const int32_t map = CurrentMapNo();
  const std::vector<TCityPoint>& row = CityRowPoints(Row);
  return std::any_of(row.begin(), row.end(), [map](const TCityPoint& p) { return p.MapNo == map; });
}

// Turns a roster entry into a child on the map at the point its walking time has reached. It does
// nothing when the child is already there, so repeated calls make no duplicates.
void TOzm_KidManager::PlaceOnRoute(int32_t Index, int32_t City) {
  TOzm_ChildManager* children = SessionSlot(&TWorldState::wb_ChildManager);
  const TOzm_KidRecord* k = GetByIndex(Index);
  if (!children || !k || !wb_ChildRoute || children->FindById(k->Id)) return;
  const int32_t row = TChild_Route::CityRowOf(City);
  // The stored seconds plus the whole seconds since they were stored: 40 stored 12,500 ms ago
  // gives 52. The unsigned difference stays right when the clock wraps, and the sum is capped at
  // 255.
  const uint32_t walked = k->WalkedSeconds + (wb_NowTime - k->StoredAt) / 1000u;
  const int32_t seconds = static_cast<int32_t>(std::min<uint32_t>(255, walked));
  bool found = false;
  int32_t index = 0;
  // A traveller's Line holds either a city map code or a line code, and each has its own position
  // search.
  if (TChild_Route::IsCityMapCode(k->Line))
    wb_ChildRoute->CityPositionAt(row, seconds, found, index);
  else
    wb_ChildRoute->LinePositionAt(k->Line, seconds, found, index);
  if (!found) return;
  if (row != -1 && !CityRouteOnThisMap(row)) return;
  TChildMapRecord m;
  if (GetMapRecord(k->Id, m) < 0) return;
  children->ApplyMapRecord(m);
  // The child is looked up again because applying the record may not have produced one.
  TOzm_ChildMan* c = children->FindById(k->Id);
  if (!c) return;
  if (WalksLines(City)) {
    c->FRoute = wb_ChildRoute->GetLine(k->Line);
    // From index kPoints - 2 on, the child is put at the line's last point and no walk is started.
    if (index < TChildLine::kPoints - 2) {
      c->StartLineAt(index);
    } else {
      const TRoutePoint end = c->FRoute.Points[TChildLine::kPoints - 1];
      c->PlaceAt(end.X, end.Y, c->FDirection);
    }
    return;
  }
  const std::vector<TCityPoint>& points = CityRowPoints(row);
  if (index < static_cast<int32_t>(points.size()) - 1) {
    c->FCityRow = static_cast<uint8_t>(row);
    c->FRoutePoint = static_cast<int8_t>(index);
    c->StartCityPointAt();
    return;
  }
  // Past the last stretch the child is left hidden at the final point, matching the end of a city
  // walk in NextRoutePoint.
  if (points.empty()) return;
  const TCityPoint& last = points.back();
  c->PlaceAt(last.X, last.Y, c->FDirection);
  c->FMapNo = static_cast<uint16_t>(last.MapNo);
  c->FVisible = 0;
}

void TOzm_KidManager::LoadTravellers(TPayloadReader& R) {
  const int32_t city = CurrentCity();
  TOzm_ChildManager* children = SessionSlot(&TWorldState::wb_ChildManager);
  // Checking for a whole record first means the read cannot run short. With 80 bytes, two records
  // of 35 are read and the 10 left over are logged.
  while (R.Has(TChildTravelRecord::kSize)) {
    const TChildTravelRecord t = ReadChildTravelRecord(R);
    if (wb_PlayerManager)
      if (Twb_Player* p = wb_PlayerManager->GetByIndex(wb_PlayerManager->IndexOfId(ParentIdOf(t.Id)))) p->FHasChild = 1;
    const int32_t index = SetTravelRecord(t);
    // The hundreds of a line code name its city: 1305 / 100 is 13.
    const bool here = t.Line / 100 == city;
    const int32_t slot = children ? children->IndexOfId(t.Id) : -1;
    if (TOzm_ChildMan* c = children ? children->GetByIndex(slot) : nullptr) {
      c->FRoute = LineOf(t.Line);
      c->FState = t.State;
      if (t.DisguiseSprite != 0) {
        c->FDisguised = 1;
        c->FDisguiseSprite = t.DisguiseSprite;
      }
      // A child already on the map is not placed again; it only takes the new line and state, and
      // the wind kind depends on whether the line belongs to this city.
      children->StartWind(slot, here ? 1 : 3);
    } else if (here && index >= 0) {
      PlaceOnRoute(index, city);
    }
  }
  if (!R.AtEnd()) WriteErrorLog(Format("Child travel records: %u bytes after the last whole record", unsigned(R.Left())));
}

// Moves a child to a new line. A line of another city takes the child off the map and keeps only
// its roster entry; a line of this city starts the child at the beginning, creating it first when
// needed.
void TOzm_KidManager::SetLine(int32_t Id, uint16_t LineCode) {
  const int32_t city = CurrentCity();
  TOzm_ChildManager* children = SessionSlot(&TWorldState::wb_ChildManager);
  TOzm_ChildMan* c = children ? children->FindById(Id) : nullptr;
  const int32_t index = IndexOfId(Id);
  auto store = [&](bool resetWalk) {
    if (index < 0) return;
    TOzm_KidRecord& k = FRecords[static_cast<size_t>(index)];
    k.Line = LineCode;
    // Zero seconds with a fresh time stamp lets PlaceOnRoute count from the start of the new line.
    if (resetWalk) k.WalkedSeconds = 0;
    k.StoredAt = wb_NowTime;
  };
  auto startHere = [&](TOzm_ChildMan* child) {
    if (WalksLines(city)) {
      child->FRoute = LineOf(LineCode);
      child->StartLine();
    } else {
      child->FCityRow = static_cast<uint8_t>(TChild_Route::CityRowOf(city));
      child->FRoutePoint = 0;
      child->StartCityPointAt();
    }
  };
  if (LineCode / 100 != city) {
    if (c) {
      c->FState = 0;
      children->RemoveChild(Id);
    }
    store(false);
    return;
  }
  if (c) {
    startHere(c);
    store(true);
    return;
  }
  const int32_t row = TChild_Route::CityRowOf(city);
  // The city's route does not touch this map, so only the roster is updated.
  if (row >= 0 && !CityRouteOnThisMap(row)) {
    store(true);
    return;
  }
  TChildMapRecord m;
  if (!children || GetMapRecord(Id, m) < 0) return;
  children->ApplyMapRecord(m);
  store(true);
  if (TOzm_ChildMan* made = children->FindById(Id)) startHere(made);
}

void TOzm_KidManager::PlaceTravellersOnMapEnter() {
  const int32_t city = CurrentCity();
  for (int32_t i = 0; i < FCount; ++i) {
    const TOzm_KidRecord& k = FRecords[static_cast<size_t>(i)];
    if (k.Id != 0 && IsTravelState(k.State) && k.Line / 100 == city) PlaceOnRoute(i, city);
  }
}

void TOzm_KidManager::ExpireTravellers() {
  const uint32_t now = wb_NowTime;
  // Counts down so that a removal which moves later entries forward makes the loop skip none.
  for (int32_t i = FCount - 1; i >= 0; --i) {
    const TOzm_KidRecord& k = FRecords[static_cast<size_t>(i)];
    if (k.Id != 0 && IsTravelState(k.State) && now - k.StoredAt > kTravelExpiryMs) Remove(k.Id);
  }
}
