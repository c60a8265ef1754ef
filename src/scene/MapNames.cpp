// The names the player knows the maps by. Most numbers take an entry of the place-name
// table, a few one of the region table, and maze floors and houses are named from
// their number. Entries whose texts the client does not carry yet are empty rows.
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>

#include "scene/SceneCtrl.h"

namespace {

constexpr size_t kPlaceNameCount = 543;
constexpr size_t kRegionNameCount = 12;

struct TPlaceText {
  uint16_t Entry;
  const char* Text;
};
// The place-name entries the client carries; every other entry is an empty row.
constexpr TPlaceText kPlaceTexts[] = {
    {0, "高昌"}, {1, "高昌迷宫"}, {3, "西夏城门"}, {104, "擂台"}, {108, "野外"}, {247, "村庄"}, {248, "城镇"},
};
constexpr TPlaceText kRegionTexts[] = {{0, "野外"}, {1, "大漠"}, {5, "农田"}};

std::string PlaceName(size_t entry) {
  if (entry >= kPlaceNameCount) return {};
  for (const TPlaceText& t : kPlaceTexts)
    if (t.Entry == entry) return t.Text;
  return {};
}

std::string RegionName(size_t entry) {
  if (entry >= kRegionNameCount) return {};
  for (const TPlaceText& t : kRegionTexts)
    if (t.Entry == entry) return t.Text;
  return {};
}

// A run of map numbers that take one place-name entry, sorted by First.
struct TNameRange {
  int32_t First, Last;
  uint16_t Entry;
};
constexpr TNameRange kNameRanges[] = {
    {1, 1, 104},         {1000, 1000, 108},   {1100, 1100, 0},     {1101, 1177, 1},     {1300, 1300, 3},
    {3000, 3000, 108},   {3703, 3703, 194},   {4000, 4000, 108},   {5000, 5000, 108},   {9001, 9020, 105},
    {9601, 9601, 173},   {9606, 9606, 173},   {9701, 9701, 178},   {14101, 14142, 228}, {14177, 14219, 228},
    {15186, 15595, 419}, {15934, 15934, 441}, {21000, 21000, 208}, {22000, 22000, 243}, {22004, 22004, 347},
    {22005, 22005, 348}, {22006, 22006, 349},
};

}  // namespace

std::string Twb_SceneCtrl::GetRegionName(int32_t Entry) {
  return Entry < 0 ? std::string() : RegionName(static_cast<size_t>(Entry));
}

std::string Twb_SceneCtrl::GetTownSuffix(int32_t N) { return N % 2 != 0 ? "1楼" : "2楼"; }

std::string Twb_SceneCtrl::GetMapName(int32_t Map) {
  if (Map >= 15904 && Map <= 15933) return "迷宫" + std::to_string(Map - 15903) + "层";
  if (Map >= 15935 && Map <= 15949) return "迷宫" + std::to_string(Map - 15934) + "层";
  if (Map >= 23001 && Map <= 23846) return PlaceName(247) + GetTownSuffix(Map);
  if (Map >= 24001 && Map <= 24344) return PlaceName(248) + GetTownSuffix(Map);
  if (Map == 4396) return PlaceName(91) + PlaceName(92);
  if (Map == 7000 || Map == 8000) return RegionName(0);
  if (Map == 9000) return RegionName(1);
  if (Map == 9851) return RegionName(2);
  if (Map == 9852) return RegionName(3);
  if (Map == 9151) return RegionName(4);
  if (Map >= 9501 && Map <= 9529) return RegionName(5);
  if (Map >= 9350 && Map <= 9355) return RegionName(static_cast<size_t>(6 + Map - 9350));
  const auto* end = std::end(kNameRanges);
  const auto* it = std::upper_bound(std::begin(kNameRanges), end, Map,
                                    [](int32_t m, const TNameRange& r) { return m < r.First; });
  if (it == std::begin(kNameRanges)) return {};
  --it;
  return Map <= it->Last ? PlaceName(it->Entry) : std::string();
}
