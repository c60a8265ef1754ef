/*
 * Scans a fixed table for the port's map and copies the matching row out; a row whose sea map is 0
 * answers with the port map itself, so 9853 gives 422, 800 on 9853.
 */
#include "features/ships/PortSeaPosition.h"

namespace {

struct TPortSea {
  int32_t Map;
  int32_t X, Y;
  int32_t SeaMap;  // 0: the port map itself
};

constexpr TPortSea kPorts[] = {
    {66, 1318, 4869, 9804},      {9853, 422, 800, 0},         {9854, 422, 800, 0},
    {9855, 422, 800, 0},         {9856, 422, 800, 0},         {10100, 10089, 865, 9813},
    {10110, 3984, 4848, 9804},   {10200, 11084, 8944, 9812},  {10300, 11708, 4875, 9823},
    {10400, 10300, 1945, 9801},
};

}  // namespace

bool GetPortSeaPosition(int32_t Map, int32_t& X, int32_t& Y, int32_t& SeaMap) {
  for (const TPortSea& p : kPorts) {
    if (p.Map != Map) continue;
    X = p.X;
    Y = p.Y;
    SeaMap = p.SeaMap ? p.SeaMap : Map;
    return true;
  }
  return false;
}
