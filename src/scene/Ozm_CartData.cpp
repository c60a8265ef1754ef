/*
 * Answers questions about six fixed carriage routes from constant tables, and loads stations,
 * routes and leg paths from three files into one shared TCartTables. Each file passes a size and
 * count check before its records are read, and a rejected file leaves the tables as they were.
 * Routes, legs, stations and seats are numbered from 1; the per-route lists keep an empty row 0,
 * so a lookup with an unknown route finds nothing instead of reading outside. Leg numbers join the
 * two halves: the path loader takes a record only if its leg exists in the constant leg table.
 */
#include "scene/Ozm_CartData.h"

#include <algorithm>
#include <cstring>

#include "engine/Folders.h"
#include "engine/util/FileLog.h"
#include "engine/util/WireBytes.h"
#include "platform/Files.h"

namespace {

using Legs = std::vector<TCartLeg>;

// ---- Leg tables ----
const Legs kLegs[kCartRoutes + 1] = {
    {},
    {{1, 2},   {3, 4},   {5, 6},   {6, 7},   {8, 9},   {10, 11}, {11, 12}, {13, 14}, {15, 16},
     {16, 17}, {17, 18}, {19, 20}, {21, 22}, {23, 24}, {24, 25}, {26, 27}, {27, 28}, {29, 30},
     {31, 32}, {33, 34}, {34, 35}, {36, 37}, {38, 39}, {40, 41}, {41, 42}, {43, 44}, {45, 46}},
    {{1, 2},   {3, 4},   {5, 6},   {6, 7},   {8, 9},   {10, 11}, {12, 13}, {13, 14}, {15, 16},
     {17, 18}, {19, 20}, {20, 21}, {22, 23}, {23, 24}, {25, 26}, {27, 28}, {29, 30}, {30, 31},
     {31, 32}, {33, 34}, {35, 36}, {36, 37}, {38, 39}, {40, 41}, {41, 42}, {43, 44}, {45, 46}},
    {{1, 2},   {2, 3},   {4, 5},   {5, 6},   {7, 8},   {9, 10},  {10, 11}, {12, 13},
     {14, 15}, {15, 16}, {17, 18}, {18, 19}, {20, 21}, {21, 22}, {22, 23}, {24, 25},
     {26, 27}, {27, 28}, {28, 29}, {30, 31}, {31, 32}, {33, 34}, {35, 36}},
    {{1, 2},   {3, 4},   {5, 6},   {6, 7},   {8, 9},   {9, 10},  {10, 11}, {12, 13},
     {14, 15}, {15, 16}, {16, 17}, {18, 19}, {19, 20}, {21, 22}, {22, 23}, {24, 25},
     {26, 27}, {27, 28}, {29, 30}, {31, 32}, {32, 33}, {34, 35}, {35, 36}},
    {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {8, 9}, {10, 11}, {12, 13}, {14, 15}},
    {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {8, 9}, {10, 11}, {12, 13}, {14, 15}},
};

// Two parallel lists: Facing[i] belongs to Legs[i]. LegOf checks its number against Legs alone, so
// both must keep the same length.
struct TLegsWithFacing {
  std::vector<TCartLeg> Legs;
  std::vector<uint8_t> Facing;
};

// Entry N belongs to station name N of the route. The last entry repeats the first leg because a
// run ends where it began, but its facing may differ: route 1 has 5 at the start and 1 at the end.
const TLegsWithFacing kStationLegs[kCartRoutes + 1] = {
    {},
    {{{1, 2}, {6, 7}, {11, 12}, {16, 17}, {17, 18}, {24, 25}, {27, 28}, {34, 35}, {41, 42}, {1, 2}},
     {5, 0, 3, 5, 3, 6, 5, 5, 3, 1}},
    {{{1, 2}, {6, 7}, {13, 14}, {20, 21}, {23, 24}, {30, 31}, {31, 32}, {36, 37}, {41, 42}, {1, 2}},
     {3, 3, 3, 5, 6, 6, 7, 7, 6, 7}},
    {{{1, 2}, {2, 3}, {5, 6}, {10, 11}, {15, 16}, {18, 19}, {21, 22}, {22, 23}, {27, 28}, {28, 29}, {31, 32}, {1, 2}},
     {3, 4, 6, 7, 4, 2, 4, 7, 5, 2, 4, 1}},
    {{{1, 2}, {6, 7}, {9, 10}, {10, 11}, {15, 16}, {16, 17}, {19, 20}, {22, 23}, {27, 28}, {32, 33}, {35, 36}, {1, 2}},
     {6, 5, 2, 5, 6, 3, 2, 4, 7, 2, 4, 6}},
    {{{1, 2}, {8, 9}, {1, 2}}, {7, 1, 3}},
    {{{1, 2}, {8, 9}, {1, 2}}, {7, 3, 3}},
};

// Entry k is the leg for the timetable's stop k of the same route. The first point of each leg
// also stands in kDriveOn, so a change here has to be made there too.
const TLegsWithFacing kEntryLegs[kCartRoutes + 1] = {
    {},
    {{{3, 4},   {5, 6},   {8, 9},   {10, 11}, {13, 14}, {15, 16}, {19, 20}, {21, 22}, {23, 24},
      {26, 27}, {29, 30}, {31, 32}, {33, 34}, {36, 37}, {38, 39}, {40, 41}, {43, 44}, {45, 46}},
     {4, 4, 0, 2, 2, 4, 0, 0, 3, 2, 6, 6, 5, 5, 0, 0, 4, 4}},
    {{{3, 4},   {5, 6},   {8, 9},   {10, 11}, {12, 13}, {15, 16}, {17, 18}, {19, 20}, {22, 23},
      {25, 26}, {27, 28}, {29, 30}, {33, 34}, {35, 36}, {38, 39}, {40, 41}, {43, 44}, {45, 46}},
     {0, 0, 4, 4, 2, 1, 3, 2, 6, 6, 4, 4, 0, 6, 5, 4, 0, 7}},
    {{{4, 5}, {7, 8}, {9, 10}, {12, 13}, {14, 15}, {17, 18}, {20, 21}, {24, 25}, {26, 27}, {30, 31}, {33, 34}, {35, 36}},
     {6, 4, 6, 3, 4, 7, 5, 0, 0, 2, 1, 3}},
    {{{3, 4}, {5, 6}, {8, 9}, {12, 13}, {14, 15}, {18, 19}, {21, 22}, {24, 25}, {26, 27}, {29, 30}, {31, 32}, {34, 35}},
     {6, 5, 6, 4, 4, 0, 2, 2, 4, 0, 0, 2}},
    {{{3, 4}, {5, 6}, {7, 8}, {10, 11}, {12, 13}, {14, 15}}, {6, 6, 5, 0, 2, 2}},
    {{{3, 4}, {5, 6}, {7, 8}, {10, 11}, {12, 13}, {14, 15}}, {6, 6, 7, 2, 2, 2}},
};

// The first and last points are equal, as the terminal is both start and end of the run. Route 4
// passes the docks in the reverse order of route 3, but the terminal and three others have
// slightly different points, so neither table can be derived from the other.
const TCartPoint kDock3[12] = {{5686, 3727}, {550, 2095},  {3574, 8287}, {8422, 5359}, {4438, 5647}, {2854, 6367},
                               {4582, 4639}, {8614, 5551}, {9334, 3007}, {3766, 3103}, {5158, 1759}, {5686, 3727}};
const TCartPoint kDock4[12] = {{5926, 3823}, {5158, 1759}, {3766, 3103}, {9334, 3007}, {8614, 5551}, {4582, 4639},
                               {2854, 6367}, {4486, 5647}, {8422, 5359}, {3958, 8335}, {454, 2335},  {5926, 3823}};

// Rows are chosen by CartSeatPosition: routes 1 and 2, routes 3 and 4, then the rest.
const TCartPoint kSeats[3][20] = {
    {{491, 314}, {551, 334}, {610, 354}, {671, 373}, {431, 334}, {492, 353}, {552, 373}, {612, 393}, {371, 354}, {432, 373},
     {492, 394}, {552, 414}, {314, 374}, {372, 393}, {432, 414}, {491, 434}, {251, 394}, {312, 413}, {373, 433}, {191, 413}},
    {{393, 353}, {431, 374}, {469, 391}, {510, 411}, {553, 430}, {354, 374}, {391, 392}, {430, 413}, {471, 431}, {513, 453},
     {309, 391}, {350, 411}, {391, 433}, {431, 453}, {471, 473}, {269, 413}, {310, 432}, {352, 451}, {230, 433}, {276, 451}},
    {{610, 410}, {670, 390}, {750, 370}, {810, 350}, {870, 330}, {930, 310}, {730, 550}, {790, 510}, {870, 490}, {930, 470},
     {990, 450}, {1050, 410}, {550, 430}, {590, 510}, {1030, 330}, {1090, 350}, {650, 550}, {1130, 310}, {1190, 310}, {530, 550}},
};

// These are the first points of the legs in kEntryLegs, in the same order.
const std::vector<int32_t> kDriveOn[kCartRoutes + 1] = {
    {},
    {3, 5, 8, 10, 13, 15, 19, 21, 23, 26, 29, 31, 33, 36, 38, 40, 43, 45},
    {3, 5, 8, 10, 12, 15, 17, 19, 22, 25, 27, 29, 33, 35, 38, 40, 43, 45},
    {4, 7, 9, 12, 14, 17, 20, 24, 26, 30, 33, 35},
    {3, 5, 8, 12, 14, 18, 21, 24, 26, 29, 31, 34},
    {3, 5, 7, 10, 12, 14},
    {3, 5, 7, 10, 12, 14},
};
// The first points of the legs in kStationLegs, without the repeated terminal. Routes 3 to 6 also
// list their final point, 36 or 15, at which the last leg ends.
const std::vector<int32_t> kStationPoints[kCartRoutes + 1] = {
    {},
    {1, 6, 11, 16, 17, 24, 27, 34, 41},
    {1, 6, 13, 20, 23, 30, 31, 36, 41},
    {1, 2, 5, 10, 15, 18, 21, 22, 27, 28, 31, 36},
    {1, 6, 9, 10, 15, 16, 19, 22, 27, 32, 35, 36},
    {1, 8, 15},
    {1, 8, 15},
};

// Unlike the lists with an empty row 0, this one starts at route 1, hence the Route - 1 in
// CartRouteName.
const char* const kRouteNames[kCartRoutes] = {"京华上行线", "京衡下行线", "西雁下行线",
                                              "西高上行线", "扬州艋舯线", "扬州赤嵌线"};
// The terminal is named twice, first and last, so the count is one more than the number of
// different stations: 10 for route 1, which has 9 entries in CartStationPosition.
const std::vector<const char*> kStationNames[kCartRoutes + 1] = {
    {},
    {"京 城 站", "扬 州 站", "衡 山 站", "大 理 站", "苗族市集", "西 夏 站", "回族市集", "华 山 站", "外国市集", "京 城 站"},
    {"京 城 站", "外国市集", "华 山 站", "回族市集", "西 夏 站", "苗族市集", "大 理 站", "衡 山 站", "扬 州 站", "京 城 站"},
    {"西夏站", "高昌迷宫站", "血刀山洞站", "大理站", "峨嵋逍遥洞站", "梅庄山洞站", "扬州山洞站", "扬州站", "京城站",
     "丐帮山洞站", "雁门马洞站", "西夏站"},
    {"西夏站", "雁门马洞站", "丐帮山洞站", "京城站", "扬州站", "扬州山洞站", "梅庄山洞站", "峨嵋逍遥洞站", "大理站",
     "血刀山洞站", "高昌迷宫站", "西夏站"},
    {"扬州港", "艋舯港", "扬州港"},
    {"扬州港", "赤嵌港", "扬州港"},
};
// Indexed by station id minus 1. The ids are the ones CartStationPosition searches for, not a
// station's place on a route.
const char* const kStationIdNames[19] = {"京城站",   "衡山站",   "大理站",   "西夏站",       "华山站",
                                         "高昌迷宫站", "血刀山洞站", "峨嵋逍遥洞站", "雁门马洞站", "扬州",
                                         "梅庄山洞", "扬州山洞", "丐帮山洞", "扬州港",     "赤嵌港",
                                         "艋舯港",   "外国市集", "苗族市集", "回族市集"};

// ---- Timetable: route, even code, map -> stop k ('p') or station k ('s') ----
struct TRow {
  uint8_t Route, Code;
  uint16_t Map;
  char Kind;
  uint8_t Index;
};
// A code stands for the stretch that ends at station Code / 2 + 1, and the rows of one code tell
// what comes next on each map of that stretch. Route 1, code 4 passes stop 3 on map 8000 and stop
// 4 on map 7000, and reaches station 3 on map 4000. Route, code and map together occur once, so
// the order of the rows does not matter to the search.
constexpr TRow kTimetable[] = {
    {1, 2, 5000, 'p', 1},   {1, 2, 7000, 'p', 2},   {1, 2, 8000, 's', 2},   {1, 4, 4000, 's', 3},
    {1, 4, 7000, 'p', 4},   {1, 4, 8000, 'p', 3},   {1, 6, 3000, 'p', 6},   {1, 6, 4000, 'p', 5},
    {1, 6, 9351, 's', 4},   {1, 8, 9351, 's', 5},   {1, 10, 1000, 'p', 9},  {1, 10, 3000, 'p', 8},
    {1, 10, 6000, 's', 6},  {1, 10, 9351, 'p', 7},  {1, 12, 6000, 'p', 10}, {1, 12, 9352, 's', 7},
    {1, 14, 1000, 'p', 13}, {1, 14, 2000, 's', 8},  {1, 14, 6000, 'p', 12}, {1, 14, 9352, 'p', 11},
    {1, 16, 2000, 'p', 14}, {1, 16, 5000, 'p', 15}, {1, 16, 9151, 'p', 16}, {1, 16, 9350, 's', 9},
    {1, 18, 5000, 's', 10}, {1, 18, 9151, 'p', 18}, {1, 18, 9350, 'p', 17},
    {2, 2, 5000, 'p', 1},   {2, 2, 9151, 'p', 2},   {2, 2, 9350, 's', 2},   {2, 4, 2000, 's', 3},
    {2, 4, 5000, 'p', 5},   {2, 4, 9151, 'p', 4},   {2, 4, 9350, 'p', 3},   {2, 6, 1000, 'p', 7},
    {2, 6, 2000, 'p', 6},   {2, 6, 6000, 'p', 8},   {2, 6, 9352, 's', 4},   {2, 8, 6000, 's', 5},
    {2, 8, 9352, 'p', 9},   {2, 10, 1000, 'p', 11}, {2, 10, 3000, 'p', 12}, {2, 10, 6000, 'p', 10},
    {2, 10, 9351, 's', 6},  {2, 12, 9351, 's', 7},  {2, 14, 3000, 'p', 14}, {2, 14, 4000, 's', 8},
    {2, 14, 9351, 'p', 13}, {2, 16, 4000, 'p', 15}, {2, 16, 7000, 'p', 16}, {2, 16, 8000, 's', 9},
    {2, 18, 5000, 's', 10}, {2, 18, 7000, 'p', 18}, {2, 18, 8000, 'p', 17},
    {3, 2, 6000, 's', 2},   {3, 4, 1000, 's', 3},   {3, 4, 6000, 'p', 1},   {3, 6, 1000, 'p', 2},
    {3, 6, 3000, 'p', 3},   {3, 6, 9351, 's', 4},   {3, 8, 3000, 'p', 5},   {3, 8, 4000, 's', 5},
    {3, 8, 9351, 'p', 4},   {3, 10, 4000, 'p', 6},  {3, 10, 7000, 's', 6},  {3, 12, 7000, 'p', 7},
    {3, 12, 8000, 's', 7},  {3, 14, 8000, 's', 8},  {3, 16, 5000, 's', 9},  {3, 16, 7000, 'p', 9},
    {3, 16, 8000, 'p', 8},  {3, 18, 5000, 's', 10}, {3, 20, 2000, 's', 11}, {3, 20, 5000, 'p', 10},
    {3, 22, 1000, 'p', 12}, {3, 22, 2000, 'p', 11}, {3, 22, 6000, 's', 12},
    {4, 2, 1000, 'p', 2},   {4, 2, 2000, 's', 2},   {4, 2, 6000, 'p', 1},   {4, 4, 2000, 'p', 3},
    {4, 4, 5000, 's', 3},   {4, 6, 5000, 's', 4},   {4, 8, 5000, 'p', 4},   {4, 8, 7000, 'p', 5},
    {4, 8, 8000, 's', 5},   {4, 10, 8000, 's', 6},  {4, 12, 7000, 's', 7},  {4, 12, 8000, 'p', 6},
    {4, 14, 4000, 's', 8},  {4, 14, 7000, 'p', 7},  {4, 16, 3000, 'p', 9},  {4, 16, 4000, 'p', 8},
    {4, 16, 9351, 's', 9},  {4, 18, 1000, 's', 10}, {4, 18, 3000, 'p', 11}, {4, 18, 9351, 'p', 10},
    {4, 20, 1000, 'p', 12}, {4, 20, 6000, 's', 11}, {4, 22, 6000, 's', 12},
    {5, 2, 9804, 'p', 1},   {5, 2, 9809, 'p', 2},   {5, 2, 9819, 'p', 3},   {5, 2, 9853, 's', 2},
    {5, 4, 9804, 's', 3},   {5, 4, 9809, 'p', 6},   {5, 4, 9819, 'p', 5},   {5, 4, 9853, 'p', 4},
    {6, 2, 9804, 'p', 1},   {6, 2, 9809, 'p', 2},   {6, 2, 9819, 'p', 3},   {6, 2, 9854, 's', 2},
    {6, 4, 9804, 's', 3},   {6, 4, 9809, 'p', 6},   {6, 4, 9819, 'p', 5},   {6, 4, 9854, 'p', 4},
};

bool ValidRoute(int32_t r) { return r >= 1 && r <= kCartRoutes; }

// Reads four bytes, lowest first: 2C 01 00 00 gives 300. The inner cast to uint8_t stops a byte of
// 80 or more from spreading its sign over the higher bits. The range is not checked here; the
// callers have passed CountFits first.
int32_t I32At(std::string_view b, size_t at) {
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i) v |= static_cast<uint32_t>(static_cast<uint8_t>(b[at + i])) << (8 * i);
  return static_cast<int32_t>(v);
}
// X then Y, two unsigned 16-bit values, four bytes in all.
TCartPoint PointAt(std::string_view b, size_t at) { return {LeU16At(b, at), LeU16At(b, at + 2)}; }

// The count of a file and whether its records are all there; one log line otherwise.
bool CountFits(std::string_view File, const char* Name, size_t RecordSize, int32_t Cap, int32_t& Count) {
  if (File.size() < 4) {
    WriteErrorLog(std::string("cart file ") + Name + ": shorter than its count");
    return false;
  }
  // The count is limited before it is used below: a negative one would turn into a huge size_t in
  // the multiplication.
  Count = I32At(File, 0);
  if (Count < 0 || Count > Cap) {
    WriteErrorLog(std::string("cart file ") + Name + ": count " + std::to_string(Count) + " outside 0.." +
                  std::to_string(Cap));
    return false;
  }
  // The subtraction cannot wrap, as files under 4 bytes were turned away above. Extra bytes after
  // the last record are accepted.
  if (File.size() - 4 < static_cast<size_t>(Count) * RecordSize) {
    WriteErrorLog(std::string("cart file ") + Name + ": " + std::to_string(Count) + " records do not fit its " +
                  std::to_string(File.size()) + " bytes");
    return false;
  }
  return true;
}

}  // namespace

// 27 is the length of the longest leg tables, those of routes 1 and 2. Null means a number out of
// range; a leg no record filled still gets a pointer, to an empty path, so callers must check for
// both.
const TCartPath* TCartTables::Path(int32_t route, int32_t leg) const {
  if (!ValidRoute(route) || leg < 1 || leg > 27) return nullptr;
  return &Paths[static_cast<size_t>(route)][static_cast<size_t>(leg)];
}

// Built on the first call and shared by all callers; LoadCartFiles fills whichever tables it is
// given.
TCartTables& CartTables() {
  static TCartTables tables;
  return tables;
}

bool LoadCartStations(std::string_view File, TCartTables& Tables) {
  int32_t count = 0;
  if (!CountFits(File, "CartSta.dat", kCartStationSize, kCartStationCap, count)) return false;
  // Records go to slot k by their position in the file, not by their Id. Slots after the last
  // record keep what they held.
  for (int32_t k = 1; k <= count; ++k) {
    const size_t at = 4 + static_cast<size_t>(k - 1) * kCartStationSize;
    TCartStation& s = Tables.Stations[static_cast<size_t>(k)];
    s.Id = LeU16At(File, at);
    s.DockA = PointAt(File, at + 20);
    s.DockB = PointAt(File, at + 24);
    s.OffA = PointAt(File, at + 28);
    s.OffB = PointAt(File, at + 32);
  }
  return true;
}

bool LoadCartRoutes(std::string_view File, TCartTables& Tables) {
  int32_t count = 0;
  if (!CountFits(File, "CartRoot.dat", kCartRouteSize, kCartRouteCap, count)) return false;
  // Routes are gathered here first, so that a bad record late in the file does not leave the
  // tables half replaced.
  std::vector<TCartRoute> routes(static_cast<size_t>(count));
  for (int32_t k = 0; k < count; ++k) {
    const size_t at = 4 + static_cast<size_t>(k) * kCartRouteSize;
    TCartRoute& r = routes[static_cast<size_t>(k)];
    r.StationCount = LeU16At(File, at + 26);
    r.StopCount = I32At(File, at + 328);
    // StationCount comes from an unsigned 16-bit field and needs no lower bound; StopCount is a
    // signed 32-bit value and does.
    if (r.StationCount > kCartRouteEntryCap || r.StopCount < 0 || r.StopCount > kCartRouteEntryCap) {
      WriteErrorLog("cart file CartRoot.dat: route " + std::to_string(k + 1) + " has " +
                    std::to_string(r.StationCount) + " stations and " + std::to_string(r.StopCount) +
                    " stops, at most 30 each");
      return false;
    }
    // All 30 slots are copied whatever the counts say, since the record has a fixed layout. Users
    // must stop at StationCount and StopCount.
    for (size_t i = 1; i <= kCartRouteEntryCap; ++i) {
      // Ten bytes per station: an id and two 32-bit ticks. Entry 1 lies at offset 28 and entry 30
      // ends at 328, where the stop count begins.
      const size_t e = at + 28 + (i - 1) * 10;
      TCartRouteStation& st = r.Stations[i];
      st.StationId = LeU16At(File, e);
      st.Arrive = I32At(File, e + 2);
      st.Depart = I32At(File, e + 6);
      // Only slots in use are checked, so leftover values in unused ones do not reject the file.
      if (i <= r.StationCount && (st.Arrive < 0 || st.Arrive > 0xFFFF)) {
        WriteErrorLog("cart file CartRoot.dat: route " + std::to_string(k + 1) + " arrival tick " +
                      std::to_string(st.Arrive) + " beyond 16 bits");
        return false;
      }
      // Eight bytes per stop: map, tick and point, the first at offset 332.
      const size_t p = at + 332 + (i - 1) * 8;
      TCartRouteStop& sp = r.Stops[i];
      sp.MapNo = LeU16At(File, p);
      sp.Tick = LeU16At(File, p + 2);
      sp.At = PointAt(File, p + 4);
    }
  }
  // Nothing can fail from here on. File record 0 becomes route 1.
  for (int32_t k = 0; k < count; ++k) Tables.Routes[static_cast<size_t>(k + 1)] = routes[static_cast<size_t>(k)];
  return true;
}

bool LoadCartPaths(std::string_view File, TCartTables& Tables) {
  int32_t count = 0;
  if (!CountFits(File, "CartPath.dat", kCartPathSize, kCartPathRecordCap, count)) return false;
  // This first pass only checks the point counts, so that one bad record rejects the file before
  // any path has been replaced.
  for (int32_t k = 0; k < count; ++k) {
    // The cast matters where char is signed: a byte of 200 would otherwise be negative and slip
    // past the cap.
    const uint8_t c = static_cast<uint8_t>(File[4 + static_cast<size_t>(k) * kCartPathSize + 3]);
    if (c > kCartPathPointCap) {
      WriteErrorLog("cart file CartPath.dat: record " + std::to_string(k + 1) + " has " + std::to_string(c) +
                    " points, at most 49");
      return false;
    }
  }
  for (int32_t k = 0; k < count; ++k) {
    const size_t at = 4 + static_cast<size_t>(k) * kCartPathSize;
    const uint8_t route = static_cast<uint8_t>(File[at]), leg = static_cast<uint8_t>(File[at + 1]);
    const uint8_t c = static_cast<uint8_t>(File[at + 3]);
    // A record for an unknown route or leg is skipped without failing the load. The leg test also
    // keeps the index into Paths in range.
    if (!ValidRoute(route) || leg < 1 || leg > CartLegTable(route).size()) continue;
    TCartPath path;
    // A point takes five bytes, of which the first is skipped: point 1 is read from offsets 12 to
    // 15 of the record. If a route and leg appear twice, the later record wins.
    path.reserve(c);
    // Point 0 of a record is not part of the path.
    for (size_t i = 1; i <= c; ++i) path.push_back(PointAt(File, at + 6 + i * 5 + 1));
    Tables.Paths[route][leg] = std::move(path);
  }
  return true;
}

// Each file stands alone: one that is missing or rejected leaves its own part of the tables as it
// was, and the others still load. The results are not passed on, so callers cannot tell from here
// what was filled.
void LoadCartFiles(TCartTables& Tables) {
  std::string data;
  if (ReadWholeFile(wb_ProgramFolder + "dat\\CartSta.dat", data)) LoadCartStations(data, Tables);
  if (ReadWholeFile(wb_ProgramFolder + "dat\\CartRoot.dat", data)) LoadCartRoutes(data, Tables);
  if (ReadWholeFile(wb_ProgramFolder + "dat\\CartPath.dat", data)) LoadCartPaths(data, Tables);
}

// An unknown route gets the empty row 0, so the reference can always be used.
const std::vector<TCartLeg>& CartLegTable(int32_t Route) { return kLegs[ValidRoute(Route) ? Route : 0]; }

// The result is the number Paths is indexed by, or 0 if the route has no such leg. On route 5 the
// leg from 7 to 8 is number 4.
int32_t CartLegNumber(int32_t Route, TCartLeg Leg) {
  const Legs& legs = CartLegTable(Route);
  const auto it = std::find(legs.begin(), legs.end(), Leg);
  return it == legs.end() ? 0 : static_cast<int32_t>(it - legs.begin()) + 1;
}

namespace {
// N counts from 1. On false, Leg and Facing are left untouched, so callers must look at the result
// before using them.
bool LegOf(const TLegsWithFacing (&Table)[kCartRoutes + 1], int32_t Route, int32_t N, TCartLeg& Leg, uint8_t& Facing) {
  if (!ValidRoute(Route)) return false;
  const TLegsWithFacing& t = Table[Route];
  if (N < 1 || N > static_cast<int32_t>(t.Legs.size())) return false;
  Leg = t.Legs[static_cast<size_t>(N - 1)];
  Facing = t.Facing[static_cast<size_t>(N - 1)];
  return true;
}
}  // namespace

// Takes a station's place on the route, not its id: route 1, N 10 gives the leg from 1 to 2 with
// facing 1.
bool CartStationLeg(int32_t Route, int32_t N, TCartLeg& Leg, uint8_t& Facing) {
  return LegOf(kStationLegs, Route, N, Leg, Facing);
}
bool CartEntryLeg(int32_t Route, int32_t N, TCartLeg& Leg, uint8_t& Facing) {
  return LegOf(kEntryLegs, Route, N, Leg, Facing);
}

// Only routes 3 and 4 have dock points here; others answer false and leave At alone. Route 3, N 2
// gives (550, 2095).
bool CartDockPoint(int32_t Route, int32_t N, TCartPoint& At) {
  if ((Route != 3 && Route != 4) || N < 1 || N > 12) return false;
  At = (Route == 3 ? kDock3 : kDock4)[N - 1];
  return true;
}

// The route is not validated: anything up to 2 uses the first seat group and anything above 4 the
// third. Route 4, seat 6 gives (354, 374).
TCartPoint CartSeatPosition(int32_t Route, int32_t Seat) {
  if (Seat < 1 || Seat > 20) return {};
  const int group = Route <= 2 ? 0 : Route <= 4 ? 1 : 2;
  return kSeats[group][Seat - 1];
}

bool CartDriveOnPoint(int32_t Route, int32_t Point) {
  const auto& l = kDriveOn[ValidRoute(Route) ? Route : 0];
  return std::find(l.begin(), l.end(), Point) != l.end();
}
bool CartStationPoint(int32_t Route, int32_t Point) {
  const auto& l = kStationPoints[ValidRoute(Route) ? Route : 0];
  return std::find(l.begin(), l.end(), Point) != l.end();
}

std::string CartRouteName(int32_t Route) { return ValidRoute(Route) ? kRouteNames[Route - 1] : std::string(); }
// Counts the terminal twice, and is 0 for an unknown route.
int32_t CartStationNameCount(int32_t Route) {
  return static_cast<int32_t>(kStationNames[ValidRoute(Route) ? Route : 0].size());
}
std::string CartStationName(int32_t Route, int32_t N) {
  // This also covers a bad Route: its count is 0, so every N fails before kStationNames is indexed
  // with it.
  if (N < 1 || N > CartStationNameCount(Route)) return std::string();
  return kStationNames[Route][static_cast<size_t>(N - 1)];
}
std::string CartStationIdName(int32_t Id) { return Id >= 1 && Id <= 19 ? kStationIdNames[Id - 1] : std::string(); }

// Turns a station id into its place on the route, which CartStationName takes as N: on route 2, id
// 5 is third. The terminal always gives 1, never its second visit at the end, and an id not on the
// route gives 0.
int32_t CartStationPosition(int32_t Route, int32_t Id) {
  // The station ids in stop order; the terminal (the first id again) is left out.
  static const std::array<std::vector<int32_t>, kCartRoutes + 1> kStops{{
      {},
      {1, 10, 2, 3, 18, 4, 19, 5, 17},
      {1, 17, 5, 19, 4, 18, 3, 2, 10},
      {4, 6, 7, 3, 8, 11, 12, 10, 1, 13, 9},
      {4, 9, 13, 1, 10, 12, 11, 8, 3, 7, 6},
      {14, 16},
      {14, 15},
  }};
  if (!ValidRoute(Route)) return 0;
  const std::vector<int32_t>& stops = kStops[static_cast<size_t>(Route)];
  for (size_t i = 0; i < stops.size(); ++i)
    if (stops[i] == Id) return static_cast<int32_t>(i) + 1;
  return 0;
}

TCartLook CartLookOf(int32_t Route) {
  if (Route == 1 || Route == 2) return {42104, 700, 30};
  if (Route == 3 || Route == 4) return {42106, 850, 30};
  if (Route == 5 || Route == 6) return {20605, 600, 120};
  return {};
}
bool CartIsFerry(int32_t Route) { return Route == 5 || Route == 6; }
// These are the first ids of the stop lists in CartStationPosition and must change with them. An
// unknown route gives -1, which is no station id.
int32_t CartTerminalStation(int32_t Route) {
  if (Route == 1 || Route == 2) return 1;
  if (Route == 3 || Route == 4) return 4;
  if (Route == 5 || Route == 6) return 14;
  return -1;
}
// Run 1 leaves at tick 120 on routes 1 and 2, at 150 on routes 3 and 4, and at 120 on the others;
// run 2 at 240, 270 and 180. A route outside 1..6 also takes the last formula.
int32_t CartDepartureTick(int32_t Route, int32_t Run) {
  if (Route == 1 || Route == 2) return Run * 120;
  if (Route == 3 || Route == 4) return Run * 120 + 30;
  return Run * 60 + 60;
}

// Code must match exactly, and as the table holds only even codes, an odd one answers false with
// Target unchanged. Route 1, code 4, map 8000 gives stop 3, whose entry leg runs from 8 to 9.
bool CartTimetableTarget(int32_t Route, int32_t Code, int32_t MapNo, TCartTarget& Target) {
  for (const TRow& r : kTimetable) {
    if (r.Route == Route && r.Code == Code && r.Map == MapNo) {
      Target = {r.Kind == 's', r.Index};
      return true;
    }
  }
  return false;
}
