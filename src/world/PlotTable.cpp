/*
 * Holds the fixed plot, house style and anchor data and answers lookups in it. The constant arrays
 * hold one layout for all villages and one for all towns; BuildPlotTable spreads them over the
 * maps into one flat list, and Styles does the same for the twenty kinds. Both tables are built at
 * the first call and then stay unchanged, so the pointers and references handed out remain valid
 * while the program runs. Plot numbers, kinds and table indexes count from 1 while the arrays
 * count from 0, which is why lookups subtract one after checking the range.
 */
#include "world/PlotTable.h"

namespace plot_table {
namespace {

// The click rectangles (left, top, right, bottom) of plots 1..23 of every village
// and of plots 1..22 of every town.
constexpr std::array<TRect, kVillagePlots> kPlotTableVillageRects{{
    {2900, 120, 3060, 180},   {870, 120, 1030, 180},    {1300, 260, 1460, 320},   {1740, 400, 1900, 460},
    {2180, 545, 2340, 605},   {2905, 793, 3065, 853},   {440, 640, 600, 700},     {890, 783, 1050, 843},
    {2190, 1210, 2350, 1290}, {2595, 1355, 2755, 1415}, {3020, 1500, 3180, 1560}, {1110, 1570, 1290, 1630},
    {1545, 1705, 1705, 1785}, {1980, 1855, 2140, 1920}, {2400, 2000, 2565, 2060}, {2840, 2140, 3020, 2205},
    {530, 2010, 710, 2070},   {985, 2165, 1170, 2230},  {2565, 440, 2725, 520},   {1560, 770, 1780, 825},
    {1150, 885, 1330, 970},   {560, 1090, 760, 1170},   {140, 1250, 340, 1310},
}};
constexpr std::array<TRect, kTownPlots> kPlotTableTownRects{{
    {2115, 199, 2315, 259},   {2565, 327, 2743, 407},   {2993, 481, 3170, 560},   {1570, 717, 1732, 777},
    {2000, 860, 2180, 920},   {2448, 990, 2608, 1070},  {2867, 1144, 3030, 1205}, {300, 1000, 480, 1060},
    {747, 1148, 947, 1208},   {1172, 1280, 1332, 1355}, {1330, 1995, 1510, 2067}, {1750, 2135, 1930, 2210},
    {898, 212, 1078, 280},    {460, 350, 640, 430},     {20, 500, 220, 580},      {1960, 1252, 2140, 1333},
    {1515, 1405, 1710, 1485}, {860, 1640, 1040, 1700},  {440, 1780, 600, 1858},   {20, 1928, 180, 2007},
    {2488, 1852, 2668, 1933}, {2065, 2000, 2245, 2080},
}};
// Town anchors of plots 1..22, then village anchors of plots 1..23.
constexpr std::array<TPoint, kAnchors> kPlotTableAnchors{{
    {2274, 385},  {2716, 525},  {3156, 645},  {1736, 885},  {2176, 1025}, {2596, 1165}, {3036, 1325}, {116, 1047},
    {536, 1185},  {934, 1325},  {1516, 2185}, {1936, 2320}, {1256, 287},  {836, 447},   {396, 567},   {2356, 1347},
    {1896, 1485}, {1256, 1705}, {856, 1827},  {396, 1985},  {2876, 1925}, {2456, 2069},
    {3058, 311},  {960, 311},   {1436, 443},  {1876, 585},  {2280, 731},  {3056, 985},  {214, 689},   {656, 843},
    {1974, 1269}, {2374, 1409}, {2806, 1561}, {910, 1619},  {1336, 1765}, {1776, 1905}, {2202, 2061}, {2624, 2207},
    {316, 2085},  {756, 2225},  {2894, 521},  {1960, 813},  {1540, 965},  {936, 1185},  {496, 1325},
}};

// Indexed by map number minus 21000, so the order of the names is tied to the map numbers and not
// to kPlotTableMapOrder.
constexpr const char* kPlotTableVillageNames[] = {"百花村", "雁阳村", "绿柳村", "剑芫村", "怀湘村",
                                                  "天禄村", "梅村",   "欣合村", "沁扬村", "青郎村"};
// Indexed by map number minus 22000, in the same way.
constexpr const char* kPlotTableTownNames[] = {"大理镇",          "京城小镇", "西夏镇", "扬州小镇",
                                               "艋\xA1\xF5小镇", "打狗小镇", "莞香镇"};

// The maps in the order the table lists their plots.
constexpr uint16_t kPlotTableMapOrder[] = {21000, 21001, 21002, 21003, 21004, 21005, 21006, 21007, 22000,
                                           22001, 22002, 22003, 21008, 21009, 22004, 22005, 22006};

bool PlotTableIsTown(int32_t Map) { return Map >= 22000 && Map <= 22006; }
bool PlotTableIsVillage(int32_t Map) { return Map >= 21000 && Map <= 21009; }

// Ten villages of 23 plots and seven towns of 22 make 230 + 154 = 384 records, exactly kPlots. A
// map added to the order or a changed plot count needs kPlots changed with it, or the index runs
// past the array or leaves empty records at its end.
std::array<TPlotRecord, kPlots> BuildPlotTable() {
  std::array<TPlotRecord, kPlots> out{};
  size_t i = 0;
  for (uint16_t map : kPlotTableMapOrder) {
    const bool town = PlotTableIsTown(map);
    const int count = town ? kTownPlots : kVillagePlots;
    for (int p = 1; p <= count; ++p) {
      TPlotRecord& r = out[i++];
      r.Map = map;
      r.PlotNo = static_cast<uint8_t>(p);
      // For map 21001 and plot 3 this gives "雁阳村3号".
      r.PlaceName = MapName(map) + std::to_string(p) + "号";
      // Price and tax depend only on whether the map is a town; all plots of one sort cost the
      // same.
      r.LandPrice = town ? 3000000 : 1000000;
      r.LandTax = town ? 1600000 : 800000;
      r.ClickRect = town ? kPlotTableTownRects[static_cast<size_t>(p - 1)]
                         : kPlotTableVillageRects[static_cast<size_t>(p - 1)];
    }
  }
  return out;
}

// The values follow the field order of THomeStyle: name, kind, size, down payment, total price,
// house tax, loan instalment. Changing the order of the fields there would silently shift these
// numbers.
THomeStyle PlotTableStyle(uint8_t Kind) {
  switch (Kind) {
    case 1: case 2: case 7: case 8: return {"村庄大房子", Kind, 2, 4000000, 9000000, 20000, 1000000};
    case 3: case 4: case 5: case 6: case 9: case 10: case 11:
      return {"村庄小房子", Kind, 1, 3600000, 6000000, 12500, 500000};
    case 12: case 13: case 17: case 18: return {"城镇大房子", Kind, 2, 6000000, 20000000, 40000, 2600000};
    // Within 1..20 this takes kinds 14, 15, 16, 19 and 20. Any other number would land here too,
    // so the range has to be checked by the caller, as Styles and StyleOf do.
    default: return {"城镇小房子", Kind, 1, 5000000, 12000000, 25000, 1400000};
  }
}

}  // namespace

// The range tests also guard the array access, so a map number outside both ranges never becomes
// an index. BuildPlotTable calls this while filling the table, so it must not use Plots itself.
std::string MapName(int32_t Map) {
  if (PlotTableIsVillage(Map)) return kPlotTableVillageNames[Map - 21000];
  if (PlotTableIsTown(Map)) return kPlotTableTownNames[Map - 22000];
  return {};
}

// The local static is built once, at the first call, so code that runs during start-up can already
// use it.
const std::array<TPlotRecord, kPlots>& Plots() {
  static const std::array<TPlotRecord, kPlots> table = BuildPlotTable();
  return table;
}

// Index 0 gives null, which lets Find pass on the 0 that IndexOf returns for an unknown plot.
const TPlotRecord* PlotAt(uint32_t Index) { return Index >= 1 && Index <= kPlots ? &Plots()[Index - 1] : nullptr; }

// The index follows the table's map order, not the map numbers. Map 22000 plot 1 comes after eight
// villages, 8 * 23 = 184 records, and has index 185; map 21008 plot 1 comes after four more towns,
// 184 + 88 = 272, and has index 273.
uint32_t IndexOf(int32_t Map, int32_t PlotNo) {
  const auto& table = Plots();
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i].Map == Map && table[i].PlotNo == PlotNo) return static_cast<uint32_t>(i + 1);
  return 0;
}

const TPlotRecord* Find(int32_t Map, int32_t PlotNo) { return PlotAt(IndexOf(Map, PlotNo)); }

const std::array<THomeStyle, kStyles>& Styles() {
  static const std::array<THomeStyle, kStyles> table = [] {
    std::array<THomeStyle, kStyles> out{};
    // Place k holds kind k + 1, the relation StyleOf relies on.
    for (size_t k = 0; k < kStyles; ++k) out[k] = PlotTableStyle(static_cast<uint8_t>(k + 1));
    return out;
  }();
  return table;
}

const THomeStyle* StyleOf(int32_t Kind) {
  return Kind >= 1 && Kind <= static_cast<int32_t>(kStyles) ? &Styles()[static_cast<size_t>(Kind - 1)] : nullptr;
}

const std::array<TPoint, kAnchors>& Anchors() { return kPlotTableAnchors; }

// Village anchors start behind the 22 town anchors: village plot 1 is at place 22 and plot 23 at
// place 44, the last. The same plot number therefore gives different points for a town and a
// village.
const TPoint* AnchorOf(bool Town, int32_t PlotNo) {
  if (Town) return PlotNo >= 1 && PlotNo <= kTownPlots ? &kPlotTableAnchors[static_cast<size_t>(PlotNo - 1)] : nullptr;
  return PlotNo >= 1 && PlotNo <= kVillagePlots ? &kPlotTableAnchors[static_cast<size_t>(kTownPlots + PlotNo - 1)]
                                                : nullptr;
}

}  // namespace plot_table
