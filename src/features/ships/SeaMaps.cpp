/*
 * Answers questions about the sea maps from small constant tables: names, safe rectangles, leaving
 * points and course bearings. The lookups that fill reference parameters write them only on a
 * match, so a caller's values survive a miss. Zone names are put together from Numeral, and
 * CourseBearing joins a direction code with an angle found in the tangent table.
 */
#include "features/ships/SeaMaps.h"

#include <cmath>
#include <cstdlib>
#include <numbers>

#include "scene/Ozm_CartData.h"

namespace {

constexpr std::array<const char*, 10> kNumerals = {"一", "二", "三", "四", "五", "六", "七", "八", "九", "十"};

struct TSafeHarbour {
  int32_t Map;
  TRect Zone;
};
constexpr TSafeHarbour kSafeHarbours[] = {
    {9801, {10320, 1776, 10512, 2016}}, {9804, {1200, 4704, 1487, 5072}}, {9812, {10944, 8736, 11088, 9120}},
    {9813, {9936, 720, 10176, 912}},    {9823, {11616, 4752, 11808, 5040}},
};

// The harbour waters named by the ferry system's station names: entries 15 and 14 of
// its 0-based name table, station ids 16 and 15.
constexpr int32_t kStationOf9853 = 16, kStationOf9854 = 15;

}  // namespace

std::string Numeral(int32_t N) { return N >= 1 && N <= 10 ? kNumerals[static_cast<size_t>(N - 1)] : ""; }

int32_t NumeralIndex(std::string_view Text) {
  for (size_t i = 0; i < kNumerals.size(); ++i)
    if (Text == kNumerals[i]) return static_cast<int32_t>(i + 1);
  return 0;
}

std::string GetSeaZoneName(int32_t Map) {
  if (Map == 9853) return CartStationIdName(kStationOf9853);
  if (Map == 9854) return CartStationIdName(kStationOf9854);
  const int32_t n = Map - 9800;
  if (n < 1 || n > 30) return "";
  // Standard numerals: 十一 for eleven, 二十五 for twenty-five.
  const int32_t tens = n / 10, units = n % 10;
  // The tens digit is spelled only from 20 up and the units only when not 0: 9820 has tens 2,
  // units 0 and reads 第二十海域, while 9810 reads 第十海域.
  std::string number;
  if (tens >= 2) number += Numeral(tens);
  if (tens >= 1) number += Numeral(10);
  if (units > 0) number += Numeral(units);
  return "第" + number + "海域";
}

bool SeaSafeZoneOf(int32_t Map, TRect& Zone) {
  for (const TSafeHarbour& h : kSafeHarbours)
    if (h.Map == Map) {
      Zone = h.Zone;
      return true;
    }
  return false;
}

bool IsInSeaSafeZone(int32_t Map, int32_t X, int32_t Y) {
  TRect zone{};
  // The lookup must come first: on a map without a harbour the rectangle is still the empty one.
  return SeaSafeZoneOf(Map, zone) && zone.Contains(X, Y);
}

const std::array<uint16_t, 91> kShipTangents = {
    0,    2,    3,    5,    7,    9,    11,   12,   14,   16,   18,   19,   21,   23,   25,   27,
    29,   31,   32,   34,   36,   38,   40,   42,   45,   47,   49,   51,   53,   55,   58,   60,
    62,   65,   67,   70,   73,   75,   78,   81,   84,   87,   90,   93,   97,   100,  104,  107,
    111,  115,  119,  123,  128,  133,  138,  143,  148,  154,  160,  166,  173,  180,  188,  196,
    205,  214,  225,  236,  248,  261,  275,  290,  308,  327,  349,  372,  401,  433,  470,  514,
    567,  631,  712,  814,  951,  1143, 1430, 1908, 2864, 5729, 65535};

int32_t CourseBearing(int Direction, int32_t X0, int32_t Y0, int32_t X1, int32_t Y1) {
  // Level courses leave here, so dy is never 0 in the scan below. Two equal points also leave
  // here, with 90.
  if (Y1 == Y0) return X0 > X1 ? 270 : 90;
  if (X1 == X0) return Y1 < Y0 ? 0 : 180;
  // k: the angle from the vertical rounded up, the smallest with |dx| / |dy| <= T[k] /
  // 100, compared in integers so that a ratio of exactly T[k] / 100 gives k; a ratio
  // past T[90] is as good as level.
  const int64_t dx = std::llabs(static_cast<int64_t>(X0) - X1), dy = std::llabs(static_cast<int64_t>(Y0) - Y1);
  int32_t k = 90;
  for (int32_t i = 1; i <= 90; ++i)
    if (dx * 100 <= int64_t{kShipTangents[static_cast<size_t>(i)]} * dy) {
      k = i;
      break;
    }
  // The code picks the quadrant and k is the offset in it. From (0, 0) to (-100, -100) dx * 100 is
  // 10000, first reached by T[45] = 100 times dy, so k is 45 and code 1 gives 315. The codes 0, 2,
  // 4 and 6 cover courses leaning to either side, so they also compare the coordinates.
  switch (Direction) {
    case 0: return X1 > X0 ? k : 360 - k;
    case 1: return 360 - k;
    case 2: return Y1 > Y0 ? 180 + k : 360 - k;
    case 3: return 180 + k;
    case 4: return X1 > X0 ? 180 - k : 180 + k;
    case 5: return 180 - k;
    case 6: return Y1 > Y0 ? 180 - k : k;
    case 7: return k;
    default: return 0;
  }
}

void BuildSineTable(TSineTable& Table) {
  for (size_t i = 0; i < Table.size(); ++i) Table[i] = -std::sin(static_cast<double>(i) * std::numbers::pi / 180.0);
}

bool GetSeaZoneExit(int32_t Zone, int32_t& X, int32_t& Y, int32_t& Map) {
  struct TExit {
    int32_t Zone, X, Y, Map;
  };
  // These are the same five zones that have a safe harbour above.
  static constexpr TExit kExits[] = {
      {9801, 1125, 1618, 10400}, {9804, 880, 312, 66}, {9812, 602, 1000, 10200}, {9813, 790, 576, 10100}, {9823, 594, 643, 10300}};
  for (const TExit& e : kExits)
    if (e.Zone == Zone) {
      X = e.X;
      Y = e.Y;
      Map = e.Map;
      return true;
    }
  return false;
}
