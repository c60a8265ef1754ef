#pragma once
// The data the scheduled carriages and ferries run on: the stations, routes and leg
// paths of the three cart files under "dat", and the fixed tables of the lines that
// the client carries itself (legs, station and entry legs, facings, dock points,
// seats, names, looks and timetable). The file tables are process-wide: loaded with
// every cart manager, kept until the program ends.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

constexpr int kCartStationCap = 200;   // station table entries 1..200
constexpr int kCartRouteCap = 150;     // route table entries 1..150
constexpr int kCartPathRecordCap = 150;
constexpr int kCartRouteEntryCap = 30;  // stations and stops of one route
constexpr int kCartPathPointCap = 49;
constexpr int kCartRoutes = 6;
constexpr size_t kCartStationSize = 36, kCartRouteSize = 572, kCartPathSize = 256;

// Bytes of Value, lowest first, onto Out (a cart request's fields).
inline void PutLE(std::string& Out, uint32_t Value, int Bytes) {
  for (int i = 0; i < Bytes; ++i) Out += static_cast<char>((Value >> (8 * i)) & 0xFF);
}

struct TCartPoint {
  int32_t X = 0, Y = 0;
  bool operator==(const TCartPoint&) const = default;
};

struct TCartStation {
  uint16_t Id = 0;
  TCartPoint DockA, DockB, OffA, OffB;
};

struct TCartRouteStation {
  uint16_t StationId = 0;
  int32_t Arrive = 0, Depart = 0;
};

struct TCartRouteStop {
  uint16_t MapNo = 0, Tick = 0;
  TCartPoint At;
};

struct TCartRoute {
  uint16_t StationCount = 0;
  std::array<TCartRouteStation, kCartRouteEntryCap + 1> Stations{};  // 1..30
  int32_t StopCount = 0;
  std::array<TCartRouteStop, kCartRouteEntryCap + 1> Stops{};  // 1..30
};

using TCartPath = std::vector<TCartPoint>;
using TCartLeg = std::pair<uint8_t, uint8_t>;

struct TCartTables {
  std::array<TCartStation, kCartStationCap + 1> Stations{};  // 1..200
  std::array<TCartRoute, kCartRouteCap + 1> Routes{};        // 1..150
  // Paths[route][leg], route 1..6, leg 1..27.
  std::array<std::array<TCartPath, 28>, kCartRoutes + 1> Paths{};

  const TCartRoute* Route(int32_t r) const { return r >= 1 && r <= kCartRouteCap ? &Routes[static_cast<size_t>(r)] : nullptr; }
  const TCartPath* Path(int32_t route, int32_t leg) const;
};

// The tables of the running client.
TCartTables& CartTables();

// The three files' contents as read from disk. Each accepts the whole file or
// nothing: a count beyond its table, a record cut short, a route with more than 30
// stations or stops (or an arrival tick beyond 16 bits), or a leg with more than 49
// points leaves the table as it was and writes one error-log line. Answers whether
// the file was taken.
bool LoadCartStations(std::string_view File, TCartTables& Tables);
bool LoadCartRoutes(std::string_view File, TCartTables& Tables);
bool LoadCartPaths(std::string_view File, TCartTables& Tables);
// The three files of the program folder; a missing one is skipped.
void LoadCartFiles(TCartTables& Tables);

// ---- The fixed tables ----
// The legs of a route in route order (leg number = place + 1); empty outside 1..6.
const std::vector<TCartLeg>& CartLegTable(int32_t Route);
// Leg number (1-based) of the pair on the route; 0 when the route has no such leg.
int32_t CartLegNumber(int32_t Route, TCartLeg Leg);
// Station n's leg and facing, route stop n's entry leg and facing; false outside the
// route's list.
bool CartStationLeg(int32_t Route, int32_t N, TCartLeg& Leg, uint8_t& Facing);
bool CartEntryLeg(int32_t Route, int32_t N, TCartLeg& Leg, uint8_t& Facing);
// Routes 3 and 4: the dock point of station n (1..12).
bool CartDockPoint(int32_t Route, int32_t N, TCartPoint& At);
// Seat 1..20 inside the vehicles of the route's group.
TCartPoint CartSeatPosition(int32_t Route, int32_t Seat);
// Drive-on and station points of the leg ends.
bool CartDriveOnPoint(int32_t Route, int32_t Point);
bool CartStationPoint(int32_t Route, int32_t Point);
std::string CartRouteName(int32_t Route);
// The name of station number n on the route; empty beyond its list.
std::string CartStationName(int32_t Route, int32_t N);
int32_t CartStationNameCount(int32_t Route);
// The name of station id 1..19; empty otherwise.
std::string CartStationIdName(int32_t Id);
// The stop number (1-based) at which the route first calls at station id Id; 0 when
// it does not call there (or either is out of range).
int32_t CartStationPosition(int32_t Route, int32_t Id);

struct TCartLook {
  int32_t Sprite = 0, Speed = 0;
  uint16_t FrameInterval = 0;
};
TCartLook CartLookOf(int32_t Route);
bool CartIsFerry(int32_t Route);
// The station id at which a run of the route ends.
int32_t CartTerminalStation(int32_t Route);
// The departure tick of run r.
int32_t CartDepartureTick(int32_t Route, int32_t Run);

// A timetable row: for the route, the even position code and the map, the target
// is route stop Index (Station false) or the arrival at route station Index.
struct TCartTarget {
  bool Station = false;
  int32_t Index = 0;
};
bool CartTimetableTarget(int32_t Route, int32_t Code, int32_t MapNo, TCartTarget& Target);
