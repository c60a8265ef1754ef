#include "features/houses/Wix_homeHandle.h"
#include "platform/Types.h"

#include <algorithm>

namespace {

// The plot layout all villages share, and the one all towns share: the top-left
// corner of each plot's click area (where its labels go) and its house anchor (where
// its signboard hangs), for plots 1..23 (villages) and 1..22 (towns).
constexpr std::array<TPoint, 23> kVillageCorner{{
    {2900, 120},  {870, 120},   {1300, 260},  {1740, 400},  {2180, 545},  {2905, 793},  {440, 640},   {890, 783},
    {2190, 1210}, {2595, 1355}, {3020, 1500}, {1110, 1570}, {1545, 1705}, {1980, 1855}, {2400, 2000}, {2840, 2140},
    {530, 2010},  {985, 2165},  {2565, 440},  {1560, 770},  {1150, 885},  {560, 1090},  {140, 1250},
}};
constexpr std::array<TPoint, 23> kVillageAnchor{{
    {3058, 311},  {960, 311},   {1436, 443},  {1876, 585}, {2280, 731},  {3056, 985},  {214, 689},   {656, 843},
    {1974, 1269}, {2374, 1409}, {2806, 1561}, {910, 1619}, {1336, 1765}, {1776, 1905}, {2202, 2061}, {2624, 2207},
    {316, 2085},  {756, 2225},  {2894, 521},  {1960, 813}, {1540, 965},  {936, 1185},  {496, 1325},
}};
constexpr std::array<TPoint, 22> kTownCorner{{
    {2115, 199},  {2565, 327},  {2993, 481},  {1570, 717},  {2000, 860},  {2448, 990},  {2867, 1144}, {300, 1000},
    {747, 1148},  {1172, 1280}, {1330, 1995}, {1750, 2135}, {898, 212},   {460, 350},   {20, 500},    {1960, 1252},
    {1515, 1405}, {860, 1640},  {440, 1780},  {20, 1928},   {2488, 1852}, {2065, 2000},
}};
constexpr std::array<TPoint, 22> kTownAnchor{{
    {2274, 385},  {2716, 525},  {3156, 645},  {1736, 885},  {2176, 1025}, {2596, 1165}, {3036, 1325}, {116, 1047},
    {536, 1185},  {934, 1325},  {1516, 2185}, {1936, 2320}, {1256, 287},  {836, 447},   {396, 567},   {2356, 1347},
    {1896, 1485}, {1256, 1705}, {856, 1827},  {396, 1985},  {2876, 1925}, {2456, 2069},
}};

// The layout point of a plot, or null for a plot its map does not have.
template <size_t N>
const TPoint* PointOf(const std::array<TPoint, N>& Table, uint8_t PlotNo) {
  return PlotNo >= 1 && PlotNo <= N ? &Table[PlotNo - 1u] : nullptr;
}

uint32_t U32At(std::string_view B, size_t At) {
  return static_cast<uint32_t>(static_cast<uint8_t>(B[At])) |
         static_cast<uint32_t>(static_cast<uint8_t>(B[At + 1])) << 8 |
         static_cast<uint32_t>(static_cast<uint8_t>(B[At + 2])) << 16 |
         static_cast<uint32_t>(static_cast<uint8_t>(B[At + 3])) << 24;
}

}  // namespace

bool Rwix_PlotData::Parse(std::string_view Bytes, Rwix_PlotData& Out) {
  if (Bytes.size() != kSize) return false;
  Out.OwnerId = U32At(Bytes, 0);
  Out.TenantId = U32At(Bytes, 4);
  Out.PlotNo = static_cast<uint8_t>(Bytes[8]);
  Out.HouseKind = static_cast<uint8_t>(Bytes[9]);
  Out.Door1 = static_cast<uint8_t>(Bytes[10]);
  Out.Door2 = static_cast<uint8_t>(Bytes[11]);
  Out.State3 = static_cast<uint8_t>(Bytes[12]);
  const size_t length = std::min<size_t>(static_cast<uint8_t>(Bytes[13]), kSignCapacity);
  Out.SignText = std::string(Bytes.substr(14, length));
  Out.Raw = std::string(Bytes);
  return true;
}

uint16_t Twix_homeHandle::HouseMapOf(int32_t PlotMap, int32_t PlotNo) {
  if (PlotNo < 1 || PlotNo > 23) PlotNo = 1;
  if (IsVillageMap(PlotMap)) return static_cast<uint16_t>(23000 + (PlotMap - 21000) * 100 + 2 * PlotNo - 1);
  if (IsTownMap(PlotMap)) return static_cast<uint16_t>(24000 + (PlotMap - 22000) * 100 + 2 * PlotNo - 1);
  return 0;
}

Rwix_EmptySpace Twix_homeHandle::EntryOf(uint16_t Map, const Rwix_PlotData& Record) {
  Rwix_EmptySpace e;
  e.Map = Map;
  e.OwnerId = Record.OwnerId;
  e.TenantId = Record.TenantId;
  e.PlotNo = Record.PlotNo;
  e.HouseKind = Record.HouseKind;
  e.HouseMaps[0] = HouseMapOf(Map, Record.PlotNo);
  e.HouseMaps[1] = e.HouseMaps[0] == 0 ? 0 : static_cast<uint16_t>(e.HouseMaps[0] + 1);
  e.Door1 = Record.Door1;
  e.Door2 = Record.Door2;
  e.State3 = Record.State3;
  e.SignText = Record.SignText;
  return e;
}

bool Twix_homeHandle::SetPlotList(uint16_t Map, const std::vector<Rwix_PlotData>& Records) {
  if (Records.size() > kMaxPlots) return false;
  FRawPlots.clear();
  FPlots.clear();
  for (const Rwix_PlotData& r : Records) {
    FRawPlots.push_back(r.Raw);
    FPlots.push_back(EntryOf(Map, r));
  }
  // The list changed under the current house: it is found again on the next select.
  FCurrentIndex = -1;
  FillPlotDefaults();
  SetPlotScreenPositions();
  return true;
}

void Twix_homeHandle::SetPlot(uint16_t Map, const Rwix_PlotData& Record) {
  FRawPlots.assign(1, Record.Raw);
  const int32_t i = IndexOfPlot(Record.PlotNo);
  if (i >= 0 && Record.OwnerId != 0) {
    FPlots[static_cast<size_t>(i)] = EntryOf(Map, Record);
  } else if (i >= 0) {
    FPlots.erase(FPlots.begin() + i);
    if (FCurrentIndex == i)
      FCurrentIndex = -1;
    else if (FCurrentIndex > i)
      --FCurrentIndex;
  } else if (Record.OwnerId != 0 && FPlots.size() < kMaxPlots) {
    FPlots.push_back(EntryOf(Map, Record));
  }
  FillPlotDefaults();
  SetPlotScreenPositions();
}

int32_t Twix_homeHandle::IndexOfPlot(uint8_t PlotNo) const {
  for (size_t i = 0; i < FPlots.size(); ++i)
    if (FPlots[i].PlotNo == PlotNo) return static_cast<int32_t>(i);
  return -1;
}

void Twix_homeHandle::FillPlotDefaults() {
  for (Rwix_EmptySpace& e : FPlots) {
    const TPoint* at = IsTownMap(e.Map)      ? PointOf(kTownCorner, e.PlotNo)
                       : IsVillageMap(e.Map) ? PointOf(kVillageCorner, e.PlotNo)
                                             : nullptr;
    if (!at) continue;
    e.LabelX = at->X;
    e.LabelY = at->Y;
  }
}

void Twix_homeHandle::SetPlotScreenPositions() {
  for (Rwix_EmptySpace& e : FPlots) {
    const TPoint* at = e.Map >= 22000 ? PointOf(kTownAnchor, e.PlotNo) : PointOf(kVillageAnchor, e.PlotNo);
    if (!at) continue;
    // The signboard hangs above and right of the house's anchor.
    e.SignX = at->X + 25;
    e.SignY = at->Y - 218;
  }
}

void Twix_homeHandle::SelectPlotOfMap(int32_t Map) {
  for (size_t i = 0; i < FPlots.size(); ++i) {
    Rwix_EmptySpace& e = FPlots[i];
    if (e.HouseMaps[0] != Map && e.HouseMaps[1] != Map) continue;
    FCurrentIndex = static_cast<int32_t>(i);
    FPlotMap = e.Map;
    FPlotNo = e.PlotNo;
    FOwnerId = e.OwnerId;
    FTenantId = e.TenantId;
    FHouseKind = e.HouseKind;
    FDoor1 = e.Door1;
    FDoor2 = e.Door2;
    FHouseState3 = e.State3;
    FSignText = e.SignText;
    e.LoanLeft = FLoanLeft;
    return;
  }
}

Rwix_EmptySpace* Twix_homeHandle::CurrentPlot() {
  if (FCurrentIndex < 0 || static_cast<size_t>(FCurrentIndex) >= FPlots.size()) return nullptr;
  return &FPlots[static_cast<size_t>(FCurrentIndex)];
}
