#pragma once
// What all ship code shares about the sea maps: map numbers 9800 to 9899 are sea maps
// (a plane of 12800 by 9600 map pixels), 9801 to 9830 the numbered sea zones, 9853 to
// 9856 harbour waters. Also the compass bearings of a course, and the sine table the
// projectiles fly on.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Types.h"

// The numerals "一" to "十" of entries 1 to 10; empty outside.
std::string Numeral(int32_t N);
// 1 to 10 for a numeral of the table, 0 for any other text.
int32_t NumeralIndex(std::string_view Text);

// The harbour waters 9853 to 9856, where every ship starts from the harbour's own point.
inline bool IsHarbourWater(int32_t Map) { return Map >= 9853 && Map <= 9856; }

// The name of a sea map: "第" + the zone's number in standard numerals + "海域" for
// zones 1 to 30, the harbour names for 9853 and 9854, empty for any other map.
std::string GetSeaZoneName(int32_t Map);

// The safe harbour rectangle of a sea map (left and top edges inside, right and
// bottom outside); false on a map without one.
bool SeaSafeZoneOf(int32_t Map, TRect& Zone);
// The point lies in the map's safe harbour; a ship there may not fire.
bool IsInSeaSafeZone(int32_t Map, int32_t X, int32_t Y);

// T[k] = 100 tan(k degrees) rounded, k = 1 to 89 (T[75] is 372), T[90] = 65535;
// T[0] is 0.
extern const std::array<uint16_t, 91> kShipTangents;

// The compass bearing 0 to 359 (clockwise from up) of the course from (X0, Y0) to
// (X1, Y1) whose direction code (DirectionTowards of the widget helpers: 0 up, 2 left,
// 4 down, 6 right) is Direction, rounded up to a whole degree from the
// nearer vertical. Straight up is 0, straight down 180; any other code gives 0.
int32_t CourseBearing(int Direction, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1);

// Entry i = -sin(i degrees), i = 0 to 360: negative because map y grows downwards.
using TSineTable = std::array<double, 361>;
void BuildSineTable(TSineTable& Table);

// Where a player put ashore from a sea zone lands: the map and the point (9804 gives
// map 66 at 880, 312). False for a zone without a leaving point.
bool GetSeaZoneExit(int32_t Zone, int32_t& X, int32_t& Y, int32_t& Map);
