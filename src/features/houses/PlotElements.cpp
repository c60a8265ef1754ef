/*
 * Turns plot records into the picture values of a scene's element slots. BaseValues makes the
 * starting array for a map, and WritePlot then lays one record over it, taking the positions from
 * SlotsOf and the values from ValuesOf. No state is kept; the map number decides between the
 * village and town tables throughout.
 */
#include "features/houses/PlotElements.h"

#include "features/houses/Wix_homeHandle.h"

namespace plot_elements {
namespace {

constexpr size_t kVillageSlots = 100;
constexpr size_t kTownSlots = 87;
constexpr int32_t kHidden = 5;
constexpr int32_t kOwnPicture = 2;
// The house style an empty plot counts with: far past every picture number, so that
// its house and door slots hide.
constexpr int32_t kNoHouse = 3000000;

}  // namespace

size_t SlotCount(int32_t Map) {
  if (Twix_homeHandle::IsVillageMap(Map)) return kVillageSlots;
  if (Twix_homeHandle::IsTownMap(Map)) return kTownSlots;
  return 0;
}

// Plot numbers start at 1, so plot 1 reads entry 0. Plot 0, or 23 on a town map, gives none.
std::optional<TPlotSlots> SlotsOf(int32_t Map, uint8_t PlotNo) {
  if (Twix_homeHandle::IsVillageMap(Map) && PlotNo >= 1 && PlotNo <= kVillagePlotSlots.size())
    return kVillagePlotSlots[PlotNo - 1u];
  if (Twix_homeHandle::IsTownMap(Map) && PlotNo >= 1 && PlotNo <= kTownPlotSlots.size())
    return kTownPlotSlots[PlotNo - 1u];
  return std::nullopt;
}

// Village plot 3 with HouseKind 1, Door1 2 and State3 2 gives 2100301, 2100601 and 21032.
std::array<int32_t, 3> ValuesOf(int32_t Map, const Rwix_PlotData& Record) {
  // An empty village plot 5 gives 2100000 + 3000000 = 5100000, which IsPictureValue rejects.
  const int32_t s = Record.HouseKind == 0 ? kNoHouse : Record.HouseKind;
  const bool closed = Record.Door1 == 2;
  const int32_t sign = Record.State3 != 0 ? 21030 + Record.State3 : kHidden;
  const uint8_t p = Record.PlotNo;
  if (Twix_homeHandle::IsTownMap(Map)) {
    // Plot 13's house has pictures of its own, whatever its style.
    if (p == 13) return {Record.HouseKind != 0 ? 2200806 : 5200806, closed ? 2200606 : 5200606, sign};
    const int32_t house = (p == 1 || p == 15 || p == 20) ? 2200689 + s : 2199989 + s;
    return {house, closed ? 2200589 + s : kHidden, sign};
  }
  const int32_t house = (p == 1 || p == 2) ? 2100200 + s : (p == 3 || p == 23) ? 2100300 + s : 2100000 + s;
  return {house, closed ? 2100600 + s : kHidden, sign};
}

std::vector<int32_t> BaseValues(int32_t Map) {
  std::vector<int32_t> values(SlotCount(Map), kHidden);
  if (Twix_homeHandle::IsVillageMap(Map))
    for (uint8_t i : kVillageFixedSlots) values[i] = kOwnPicture;
  if (Twix_homeHandle::IsTownMap(Map))
    for (uint8_t i : kTownFixedSlots) values[i] = kOwnPicture;
  return values;
}

bool WritePlot(std::vector<int32_t>& Values, int32_t Map, const Rwix_PlotData& Record) {
  const std::optional<TPlotSlots> slots = SlotsOf(Map, Record.PlotNo);
  // A plot without slots has nothing to write and does not count as a failure.
  if (!slots) return true;
  const std::array<int32_t, 3> v = ValuesOf(Map, Record);
  const std::array<uint8_t, 3> at{slots->House, slots->Door, slots->Sign};
  for (size_t k = 0; k < 3; ++k) {
    // Tested slot by slot, as Values may be shorter than the map's full slot count.
    if (at[k] >= Values.size()) return false;
    Values[at[k]] = v[k];
  }
  return true;
}

}  // namespace plot_elements
