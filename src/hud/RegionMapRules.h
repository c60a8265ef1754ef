#pragma once
// Where a map lies on the four region pictures of the region map: each region picture
// covers the maps of one area, and each map of it is either a scaled area (its pixel
// coordinates shrunk by 0.10625 from a corner) or a single fixed point.
#include <cstdint>
#include <string>

namespace regionmap {

struct TRegionPicture {
  const char* Key = "";
  int32_t Width = 0, Height = 0;
};

struct TRegionPlace {
  uint8_t Region = 0;    // 1..4, 0 outside the regions
  int32_t X = 0, Y = 0;  // (0, 0) when the map has no place on it
};

// Regions 1..4; an empty key for any other.
TRegionPicture PictureOf(uint8_t Region);
// Whether the region map may open for the map (some maps of the regions have no
// picture of their own part; maps outside the regions pass).
bool IsOnRegionMap(uint16_t Map);
// The region and the point on its picture of the map position (X, Y).
TRegionPlace PlaceOnRegionMap(uint16_t Map, int32_t X, int32_t Y);
// V x 0.10625 to the nearest whole number, halves to even.
int32_t ScaleToRegion(int32_t V);

}  // namespace regionmap
