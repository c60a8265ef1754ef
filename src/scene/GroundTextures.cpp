/*
 * Answers lookups on ground codes: their texture, their priority and their animation phases. One
 * constant table feeds two arrays, built together on first use, that give the row for a code and
 * the name for a texture number. Row order is itself the priority, so moving a row changes what
 * GroundTexturePriority returns.
 */
#include "scene/GroundTextures.h"

#include <iterator>

namespace {

constexpr TGroundTexture kTextureRows[] = {
    {0, 0, "Dirt1"},        {1, 1, "Poison"},      {2, 2, "Blood"},       {3, 3, "FireSt"},   {10, 4, "GWater2"},
    {4, 5, "Dirt2"},        {8, 21, "Dirt4"},      {12, 6, "Dirt3"},      {20, 7, "Road1"},   {24, 14, "StonePlace1"},
    {30, 15, "MudPlace1"},  {34, 13, "Desert2"},   {35, 29, "Desert3"},   {36, 30, "Desert4"}, {37, 31, "DRoad"},
    {38, 8, "Desert1"},     {40, 9, "Leave"},      {44, 10, "Grass1"},    {48, 11, "Grass2"}, {52, 12, "Grass3"},
    {54, 26, "Grass4"},     {56, 27, "Grass5"},    {60, 22, "SnowGround"}, {62, 16, "Ice1"},  {64, 17, "Snow1"},
    {80, 18, "Water1"},     {84, 19, "Water2"},    {88, 20, "Water3"},    {90, 23, "Water4"}, {92, 24, "Water5"},
    {94, 25, "Water6"},     {96, 28, "GWater1"},   {98, 32, "water13"},   {99, 33, "water14"}, {100, 34, "water15"},
};
static_assert(std::size(kTextureRows) == 35);

// Row index + 1 by ground code (0 for none), made once.
struct TByCode {
  std::array<int8_t, 256> Row{};
  std::array<const char*, 35> Names{};
  TByCode() {
    for (size_t i = 0; i < std::size(kTextureRows); ++i) {
      Row[static_cast<size_t>(kTextureRows[i].Code)] = static_cast<int8_t>(i + 1);
      // Texture numbers index Names directly, so they must stay within 0 to 34 without repeats.
      Names[static_cast<size_t>(kTextureRows[i].Texture)] = kTextureRows[i].Name;
    }
  }
};
const TByCode& ByCode() {
  static const TByCode table;
  return table;
}

}  // namespace

// Code 8 stands in the seventh row and gives 7; a code without a row, such as 5, gives 0.
int32_t GroundTexturePriority(int32_t Code) {
  if (Code < 0 || Code > 255) return 0;
  return ByCode().Row[static_cast<size_t>(Code)];
}

const TGroundTexture* FindGroundTexture(int32_t Code) {
  const int32_t row = GroundTexturePriority(Code);
  return row > 0 ? &kTextureRows[row - 1] : nullptr;
}

const char* GroundTextureName(int32_t Texture) {
  if (Texture < 0 || Texture >= 35) return "";
  return ByCode().Names[static_cast<size_t>(Texture)];
}

TPhaseCodes AnimatedGroundCodes(int32_t Code) {
  switch (Code) {
    case 80:
      return {{80, 84, 88}, 3};
    case 90:
      return {{90, 92, 94}, 3};
    case 98:
      return {{98, 99, 100}, 3};
    default:
      return {{Code, 0, 0}, 1};
  }
}

// Code 80 gives 84 in phase 1 and stays 80 in phase 3; code 84 starts no cycle and stays 84.
int32_t PhaseGroundCode(int32_t Code, int32_t Phase) {
  const TPhaseCodes codes = AnimatedGroundCodes(Code);
  return codes.Count == 3 && Phase >= 0 && Phase < 3 ? codes.Codes[static_cast<size_t>(Phase)] : Code;
}
