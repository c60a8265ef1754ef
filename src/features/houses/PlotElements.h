#pragma once
// What the plot records make the village and town scenes show. Each plot of a plot
// map owns three element slots of its scene (its house, its door and its signboard);
// a slot's element value is the number of the picture it shows (21002..2200806, the
// picture's key), 2 to keep the element's own picture, or 5 (or any other value) to
// hide it. A village scene has 100 slots, a town scene 87.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

struct Rwix_PlotData;

namespace plot_elements {

// The number of element slots of a plot map's scene; 0 for any other map.
size_t SlotCount(int32_t Map);
// A value that names a picture to show.
inline bool IsPictureValue(int32_t V) { return V > 21001 && V < 2200807; }

// The slots of a plot (house, door, signboard); none for a plot its map lacks.
struct TPlotSlots {
  uint8_t House, Door, Sign;
};
std::optional<TPlotSlots> SlotsOf(int32_t Map, uint8_t PlotNo);
// The slots of plots 1..23 of a village and 1..22 of a town.
inline constexpr std::array<TPlotSlots, 23> kVillagePlotSlots{{
    {0, 3, 8},    {1, 4, 6},    {7, 11, 12},  {13, 14, 19}, {20, 21, 27}, {33, 34, 37}, {25, 26, 22}, {32, 35, 31},
    {50, 51, 49}, {57, 58, 56}, {64, 66, 62}, {67, 69, 65}, {72, 73, 71}, {77, 78, 75}, {84, 87, 81}, {89, 94, 88},
    {85, 86, 83}, {91, 92, 90}, {17, 18, 15}, {29, 30, 28}, {38, 40, 36}, {45, 48, 46}, {54, 55, 52},
}};
inline constexpr std::array<TPlotSlots, 22> kTownPlotSlots{{
    {0, 3, 6},    {7, 10, 13},  {12, 18, 20}, {22, 24, 26}, {27, 29, 32}, {35, 36, 38}, {41, 43, 47}, {31, 37, 34},
    {39, 42, 40}, {48, 51, 46}, {71, 76, 79}, {77, 82, 84}, {1, 4, 2},    {8, 11, 9},   {15, 17, 16}, {45, 49, 50},
    {52, 54, 53}, {57, 59, 58}, {61, 64, 62}, {67, 70, 69}, {65, 68, 66}, {73, 75, 74},
}};
// The slots of the scenery, which always show their own pictures.
inline constexpr std::array<uint8_t, 31> kVillageFixedSlots{2,  5,  9,  10, 16, 23, 24, 39, 41, 42, 43,
                                                            44, 47, 53, 59, 60, 61, 63, 68, 70, 74, 76,
                                                            79, 80, 82, 93, 95, 96, 97, 98, 99};
inline constexpr std::array<uint8_t, 21> kTownFixedSlots{5,  14, 19, 21, 23, 25, 28, 30, 33, 44, 55,
                                                         56, 60, 63, 72, 78, 80, 81, 83, 85, 86};

// The values a plot record writes into its slots (house, door, signboard).
std::array<int32_t, 3> ValuesOf(int32_t Map, const Rwix_PlotData& Record);

// The values of a freshly listed plot map: every slot hidden but the fixed ones,
// which keep their own pictures. Empty for any other map.
std::vector<int32_t> BaseValues(int32_t Map);

// Writes a record's three values into Values; a slot past the array's end is not
// written, and stops the writing there (the values before it stay). False then.
bool WritePlot(std::vector<int32_t>& Values, int32_t Map, const Rwix_PlotData& Record);

}  // namespace plot_elements
