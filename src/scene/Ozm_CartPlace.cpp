// Where a reported vehicle stands on the current map: at a station, where its route
// enters the map, or on the map's leg at the point the timetable and the game clock
// give.
#include <cmath>

#include "engine/util/FrameClock.h"
#include "scene/Ozm_CartManager.h"
#include "scene/SceneCtrl.h"
#include "world/SceneState.h"

// Splits on the parity of the code: 7 docks the vehicle at route entry 4, while 6 puts it on the
// way after entry 3, at the point the clock gives.
bool TOzm_CartManager::PlaceByPosition(int32_t Slot, int32_t Code) {
  TOzm_Cart* c = CartAt(Slot);
  if (!c) return false;
  const int32_t s = StationIdOfPosition(Code, c->FRoute);
  if (Code % 2 == 1) {
    const int32_t index = StationIndexOf(s);
    return index >= 0 && PlaceAtStation(Slot, index, Code / 2 + 1);
  }
  // PlaceByTimetable touches neither the station nor the docked flag, so both are set here, and
  // they stay set even if no place on the leg is found.
  c->FStationId = static_cast<uint8_t>(s);
  c->FDocked = false;
  return PlaceByTimetable(c->FRoute, Slot, Code);
}

// StationIndex is the row in the station table and N the entry on the route; the two are not
// interchangeable. Every lookup comes before the first write, so a false result leaves the vehicle
// as it was.
bool TOzm_CartManager::PlaceAtStation(int32_t Slot, int32_t StationIndex, int32_t N) {
  TOzm_Cart* c = CartAt(Slot);
  if (!c || StationIndex < 1 || StationIndex > kCartStationCap) return false;
  const TCartStation& st = CartTables().Stations[static_cast<size_t>(StationIndex)];
  TCartPoint at;
  // Routes 1 and 5 share one dock of the station and 2 and 6 the other; the remaining routes look
  // their dock up by entry.
  if (c->FRoute == 1 || c->FRoute == 5) at = st.DockA;
  else if (c->FRoute == 2 || c->FRoute == 6) at = st.DockB;
  else if (!CartDockPoint(c->FRoute, N, at)) return false;
  TCartLeg leg;
  uint8_t facing = 0;
  if (!CartStationLeg(c->FRoute, N, leg, facing)) return false;
  // Position, start and target are made equal, so a later Move sees a finished step and fetches
  // the next waypoint rather than driving towards an old target.
  c->FX = c->FTargetX = c->FStartX = at.X;
  c->FY = c->FTargetY = c->FStartY = at.Y;
  c->FLegFrom = leg.first;
  c->FLegTo = leg.second;
  c->FDirection = facing;
  // The departure drives the station leg from its first point.
  c->FWaypoint = 0;
  c->FState = 0;
  c->FStationId = static_cast<uint8_t>(st.Id);
  c->FDocked = true;
  c->FLegStart = wb_NowTime;
  return true;
}

bool TOzm_CartManager::DockCart(int32_t Slot, int32_t StationId) {
  TOzm_Cart* c = CartAt(Slot);
  if (!c) return false;
  const int32_t index = StationIndexOf(StationId);
  if (index < 0) return false;
  // Uses the old stop index, which tells the first entry of a ring route from its last, so
  // FStopIndex may be renewed only after this. Position 5 becomes entry 3; a station not on the
  // route gives 0 and so entry 1.
  const int32_t n = PositionOfStation(StationId, c->FRoute, c->FStopIndex) / 2 + 1;
  if (!PlaceAtStation(Slot, index, n)) return false;
  c->FStopIndex = static_cast<uint8_t>(StopIndexOfStation(c->FRoute, 0, n));
  if (StationId == CartTerminalStation(c->FRoute) && c->FStopIndex != 0) c->FNotTerminal = false;
  return true;
}

// Puts the vehicle at the first stop on the current map, searching from its stop index on, so a
// route that crosses the map twice is not put back at its earlier crossing. False when no such
// stop is left.
bool TOzm_CartManager::EnterAlongRoute(int32_t Slot) {
  TOzm_Cart* c = CartAt(Slot);
  const TCartRoute* r = c ? CartTables().Route(c->FRoute) : nullptr;
  if (!r) return false;
  const int32_t map = CurrentMapNo();
  for (int32_t i = c->FStopIndex > 1 ? c->FStopIndex : 1; i <= r->StopCount && i <= kCartRouteEntryCap; ++i) {
    const TCartRouteStop& stop = r->Stops[static_cast<size_t>(i)];
    if (stop.MapNo != map) continue;
    // Checked before the position is written, so a stop without an entry leg leaves the vehicle
    // where it was.
    if (!SetEntryLeg(Slot, i)) return false;
    c->FX = c->FTargetX = c->FStartX = stop.At.X;
    c->FY = c->FTargetY = c->FStartY = stop.At.Y;
    c->FState = 1;
    ++c->FStopIndex;
    c->FLegStart = wb_NowTime;
    return true;
  }
  return false;
}

bool TOzm_CartManager::SetEntryLeg(int32_t Slot, int32_t N) {
  TOzm_Cart* c = CartAt(Slot);
  TCartLeg leg;
  uint8_t facing = 0;
  if (!c || !CartEntryLeg(c->FRoute, N, leg, facing)) return false;
  c->FLegFrom = leg.first;
  c->FLegTo = leg.second;
  c->FDirection = facing;
  // FollowPath counts up before it reads, so 0 makes the path's first point the next target.
  c->FWaypoint = 0;
  return true;
}

// The timetable names the place the vehicle is heading for, and the leg that starts there is
// looked up first. The vehicle is still on the leg before it.
bool TOzm_CartManager::TimetableLeg(int32_t Route, int32_t Code, int32_t MapNo, TCartLeg& Leg) const {
  TCartTarget target;
  if (!CartTimetableTarget(Route, Code, MapNo, target)) return false;
  TCartLeg starts;
  uint8_t facing = 0;
  if (!(target.Station ? CartStationLeg(Route, target.Index, starts, facing)
                       : CartEntryLeg(Route, target.Index, starts, facing)))
    return false;
  const std::vector<TCartLeg>& legs = CartLegTable(Route);
  const int32_t n = CartLegNumber(Route, starts);
  if (n == 0) return false;
  // The leg before it, the first one's being the route's last.
  Leg = legs[static_cast<size_t>(n >= 2 ? n - 2 : legs.size() - 1)];
  return true;
}

// Turns the time left until the target into the distance left on the leg. With departure 600,
// target 30, now 620 and speed 100, 10 remain: 10 x 5 x 100 / 2.3 is about 2174. An overdue
// vehicle gets a negative distance, which puts it on the leg's last point.
bool TOzm_CartManager::PlaceByTimetable(int32_t Route, int32_t Slot, int32_t Code) {
  TOzm_Cart* c = CartAt(Slot);
  if (!c) return false;
  const int32_t departure = CartDepartureTick(Route, c->FRun);
  int32_t target = 0;
  TCartTarget row;
  const TCartRoute* r = CartTables().Route(Route);
  if (r && CartTimetableTarget(Route, Code, CurrentMapNo(), row))
    target = row.Station ? r->Stations[static_cast<size_t>(row.Index)].Arrive : r->Stops[static_cast<size_t>(row.Index)].Tick;
  const int32_t now = wb_SceneCtrl ? wb_SceneCtrl->GetDayMinute() : 0;
  const int64_t product = (static_cast<int64_t>(departure) + target - now) * 5 * c->FSpeed;
  return PlaceOnLeg(Slot, Code, static_cast<double>(product) / 2.3);
}

bool TOzm_CartManager::PlaceOnLeg(int32_t Slot, int32_t Code, double Distance) {
  // PointAtDistanceFromEnd adds to this member without clearing it, so the reset must come before
  // each walk.
  FWalkLength = 0;
  TOzm_Cart* c = CartAt(Slot);
  TCartLeg leg;
  if (!c || !TimetableLeg(c->FRoute, Code, CurrentMapNo(), leg)) return false;
  const TCartPath* path = CartTables().Path(c->FRoute, CartLegNumber(c->FRoute, leg));
  if (!path || path->empty()) return false;
  PlaceAtPathPoint(Slot, *path, PointAtDistanceFromEnd(*path, Distance), leg);
  return true;
}

// Walks back from the last point and returns the nearer end of the segment in which the distance
// is reached. On five points 100 apart, a distance of 150 is passed in the second segment and
// gives index 3. A distance longer than the path gives the middle point.
int32_t TOzm_CartManager::PointAtDistanceFromEnd(const TCartPath& Path, double Distance) {
  const int32_t h = static_cast<int32_t>(Path.size()) - 1;
  if (h < 0) return 0;
  for (int32_t k = h; k >= 1; --k) {
    const int64_t dx = Path[static_cast<size_t>(k)].X - Path[static_cast<size_t>(k - 1)].X;
    const int64_t dy = Path[static_cast<size_t>(k)].Y - Path[static_cast<size_t>(k - 1)].Y;
    FWalkLength += static_cast<float>(std::sqrt(static_cast<double>(dx * dx + dy * dy)));
    if (std::trunc(static_cast<double>(FWalkLength)) >= Distance) return k;
  }
  return h / 2;
}

void TOzm_CartManager::PlaceAtPathPoint(int32_t Slot, const TCartPath& Path, int32_t Point, TCartLeg Leg) {
  TOzm_Cart* c = CartAt(Slot);
  if (!c || Point < 0 || Point >= static_cast<int32_t>(Path.size())) return;
  const TCartPoint at = Path[static_cast<size_t>(Point)];
  c->FX = c->FTargetX = c->FStartX = at.X;
  c->FY = c->FTargetY = c->FStartY = at.Y;
  c->FState = 1;
  c->FLegFrom = Leg.first;
  c->FLegTo = Leg.second;
  // FollowPath adds one and then reads the entry below the new number: from point 3 the waypoint
  // is 4, becomes 5 and reads index 4, the point after this one. The facing is set in that same
  // step.
  c->FWaypoint = static_cast<int8_t>(Point + 1);
  c->FLegStart = wb_NowTime;
}
