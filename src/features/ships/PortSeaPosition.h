#pragma once
// Where a ship sets out from a port: the point on the sea and the sea map it sails
// into, by the port's map.
#include <cstdint>

// True (and the three set) for a port map of the table; any other map leaves them as
// the caller preset them.
bool GetPortSeaPosition(int32_t Map, int32_t& X, int32_t& Y, int32_t& SeaMap);
