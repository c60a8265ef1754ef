#pragma once
// The tile map's ground texture table: each ground code (layer 0 of a tile) names a
// texture number, and the texture number names its picture. The order of the rows is
// the blending priority: a ground of a later row is blended over one of an earlier.
#include <array>
#include <cstdint>

struct TGroundTexture {
  int32_t Code;
  int32_t Texture;
  const char* Name;
};

// The row of a ground code, null for a code without one.
const TGroundTexture* FindGroundTexture(int32_t Code);
// 1 + the row of the code; 0 for a code without a row (below every ground).
int32_t GroundTexturePriority(int32_t Code);
// The picture name of a texture number (0..34); "" outside.
const char* GroundTextureName(int32_t Texture);

// The codes whose textures a tile of this code shows: animated water (80, 90, 98)
// shows three, one per water phase; every other code its own.
struct TPhaseCodes {
  std::array<int32_t, 3> Codes{};
  int32_t Count = 0;
  const int32_t* begin() const { return Codes.data(); }
  const int32_t* end() const { return Codes.data() + Count; }
};
TPhaseCodes AnimatedGroundCodes(int32_t Code);
// The code whose texture a tile of Code shows in water phase Phase (0..2).
int32_t PhaseGroundCode(int32_t Code, int32_t Phase);
