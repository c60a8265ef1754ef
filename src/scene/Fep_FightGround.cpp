// What the scene controller asks the tile map about one point: the battle ground code
// of the own character's surroundings when a battle starts, and the free tile a blocked
// arrival on one of the big world maps is moved to.
#include <cstdlib>

#include "scene/Fep_Draw.h"

namespace {

// Rescue tiles (column, row) of the 6 x 5 regions of the maps 1000..6000, by region
// row, then region column.
constexpr int16_t kRescueTiles[6][5][6][2] = {
    {{{25, 21}, {55, 15}, {93, 15}, {146, 19}, {180, 22}, {235, 22}},
     {{16, 58}, {73, 57}, {108, 54}, {145, 51}, {167, 49}, {227, 51}},
     {{19, 89}, {61, 94}, {105, 95}, {139, 104}, {177, 103}, {233, 100}},
     {{25, 153}, {68, 143}, {102, 142}, {129, 135}, {182, 134}, {235, 123}},
     {{25, 171}, {74, 173}, {106, 179}, {134, 185}, {168, 185}, {230, 178}}},
    {{{27, 21}, {71, 18}, {101, 32}, {127, 33}, {188, 28}, {243, 15}},
     {{20, 55}, {66, 57}, {95, 64}, {138, 62}, {189, 63}, {239, 64}},
     {{16, 81}, {69, 84}, {97, 99}, {145, 97}, {174, 99}, {233, 100}},
     {{4, 145}, {43, 142}, {99, 151}, {142, 143}, {176, 153}, {233, 137}},
     {{16, 185}, {55, 179}, {98, 183}, {139, 173}, {173, 176}, {226, 176}}},
    {{{11, 20}, {68, 22}, {99, 21}, {127, 20}, {185, 23}, {224, 23}},
     {{20, 51}, {63, 66}, {103, 65}, {126, 65}, {185, 62}, {236, 70}},
     {{22, 108}, {58, 103}, {102, 108}, {143, 109}, {182, 110}, {226, 111}},
     {{22, 136}, {54, 136}, {99, 151}, {91, 140}, {145, 141}, {219, 142}},
     {{8, 177}, {70, 172}, {109, 192}, {140, 183}, {194, 193}, {228, 180}}},
    {{{20, 20}, {53, 30}, {98, 24}, {150, 21}, {181, 15}, {227, 16}},
     {{19, 61}, {61, 76}, {107, 58}, {131, 52}, {175, 62}, {241, 55}},
     {{11, 100}, {48, 99}, {92, 101}, {143, 103}, {171, 110}, {220, 103}},
     {{20, 113}, {64, 134}, {109, 132}, {136, 133}, {200, 128}, {217, 139}},
     {{30, 183}, {64, 184}, {100, 176}, {136, 173}, {175, 172}, {235, 183}}},
    {{{28, 18}, {63, 21}, {108, 23}, {156, 23}, {198, 26}, {242, 20}},
     {{21, 64}, {74, 65}, {114, 59}, {153, 57}, {198, 58}, {243, 58}},
     {{16, 102}, {65, 92}, {116, 104}, {160, 105}, {200, 105}, {237, 102}},
     {{29, 140}, {59, 149}, {106, 144}, {156, 146}, {190, 144}, {239, 132}},
     {{24, 176}, {70, 178}, {120, 178}, {136, 173}, {195, 181}, {233, 175}}},
    {{{28, 18}, {63, 21}, {110, 23}, {152, 25}, {198, 26}, {242, 20}},
     {{21, 64}, {74, 65}, {114, 59}, {157, 58}, {198, 58}, {243, 61}},
     {{16, 102}, {59, 103}, {116, 105}, {160, 105}, {200, 99}, {237, 102}},
     {{29, 140}, {59, 140}, {106, 144}, {156, 146}, {185, 144}, {239, 132}},
     {{20, 173}, {74, 175}, {120, 178}, {136, 173}, {197, 173}, {233, 175}}},
};

// The ground classes of the battle background: dirt, dark dirt, grass, snow, desert.
int32_t GroundClass(int32_t Code) {
  switch (Code) {
    case 0: case 4: case 8: case 24: return 0;
    case 12: return 1;
    case 40: case 44: case 48: case 52: case 54: return 2;
    case 60: case 62: case 64: return 3;
    case 30: case 34: case 38: return 4;
    // Codes outside the five classes give -1 and are left out of the tally in ComputeFightGround.
    default: return -1;
  }
}

}  // namespace

// Must run before RescuePoint, which searches these regions. Index 0 belongs to map 1000, and the
// regions lie row by row: row 2, column 3 is entry 15.
void TFep_Draw::InitRescuePoints() {
  for (size_t map = 0; map < FRescue.size(); ++map)
    for (int32_t i = 0; i < 5; ++i)
      for (int32_t j = 0; j < 6; ++j) {
        TRescueRegion& g = FRescue[map][static_cast<size_t>(i * 6 + j)];
        // The right edge is exclusive, so the last pixel column of each region is in
        // none; the last region column reaches to 12815.
        g.Area = TRect{j * 2112, i * 1920, j == 5 ? 12815 : j * 2112 + 2111, i * 1920 + 1919};
        g.Col = kRescueTiles[map][i][j][0];
        g.Row = kRescueTiles[map][i][j][1];
      }
}

// Moves the point to the rescue tile of its region. On map 1000 the point (3000, 500) lies in the
// second region of the first row, tile (55, 15), and becomes (2640, 720). On other maps, or in no
// region, it stays as it is.
void TFep_Draw::RescuePoint(int32_t MapId, int32_t& X, int32_t& Y) const {
  if (MapId % 1000 != 0 || MapId < 1000 || MapId > 6000) return;
  // The search goes on after a hit, so it must test the original point; the moved one could match
  // a later region.
  const int32_t x = X, y = Y;
  for (const TRescueRegion& g : FRescue[static_cast<size_t>(MapId / 1000 - 1)])
    if (g.Area.Contains(x, y)) {
      X = g.Col * 48;
      Y = g.Row * 48;
    }
}

// Looks at objects at most one tile away in either direction, diagonals included. The first one
// whose number falls in a listed range decides; others are passed over. 0 means no such building.
int32_t TFep_Draw::FightGroundNearBuilding(int32_t tx, int32_t ty) const {
  for (int32_t i = 0; i < FObjectCount[0]; ++i) {
    const TFep_MapObject& o = FObjects[0][static_cast<size_t>(i)];
    if (std::llabs(int64_t{o.Col} - tx) > 1 || std::llabs(int64_t{o.Row} - ty) > 1) continue;
    const uint32_t n = o.Com;
    if (n >= 3250 && n <= 3269) return 311;
    if (n >= 3270 && n <= 3285) return 310;
    if (n >= 3286 && n <= 3301) return 314;
    if (n >= 3302 && n <= 3309) return 313;
    if (n >= 3310 && n <= 3333) return 312;
  }
  return 0;
}

// Builds the code from a base chosen by Mode plus either a building's number or the relief and
// ground class. Mode 2 beside a building of 311 gives 10311.
void TFep_Draw::ComputeFightGround(uint16_t X, uint16_t Y, uint8_t Mode) {
  int32_t code = Mode >= 1 && Mode <= 4 ? 10000 : 11000;
  // Rounds up to the next tile: 96 gives 2, 97 gives 3.
  const int32_t tx = X / 48 + (X % 48 != 0 ? 1 : 0);
  const int32_t ty = Y / 48 + (Y % 48 != 0 ? 1 : 0);
  if (const int32_t building = FightGroundNearBuilding(tx, ty); building != 0) {
    FFightGround = static_cast<uint16_t>(code + building);
    return;
  }
  // The windows below can reach past the map's edge, so each tile is tested before its layer is
  // read.
  const auto inside = [&](int32_t c, int32_t r) { return c >= 0 && c < FWidth && r >= 0 && r < FHeight; };
  // Water is counted over 6 by 6 tiles, mountains over 9 by 13. When both occur, the larger count
  // wins and a tie goes to water.
  int32_t water = 0, mountains = 0;
  for (int32_t c = tx - 3; c <= tx + 2; ++c)
    for (int32_t r = ty - 3; r <= ty + 2; ++r)
      if (inside(c, r) && (Layer(c, r, 0) == 80 || Layer(c, r, 0) == 90)) ++water;
  for (int32_t c = tx - 4; c <= tx + 4; ++c)
    for (int32_t r = ty - 6; r <= ty + 6; ++r)
      if (inside(c, r) && Layer(c, r, 3) != 0) ++mountains;
  int32_t classes[5] = {};
  for (int32_t c = tx - 5; c <= tx + 5; ++c)
    for (int32_t r = ty - 5; r <= ty + 5; ++r)
      if (inside(c, r))
        if (const int32_t k = GroundClass(Layer(c, r, 0)); k >= 0) ++classes[k];
  if (mountains != 0 && water != 0)
    code += mountains > water ? 100 : 200;
  else if (mountains != 0)
    code += 100;
  else if (water != 0)
    code += 200;
  // Class 1 stands unless another class clearly dominates.
  int32_t ground = 1;
  // A class needs more than 60 percent of the full 11 by 11 window: 73 tiles give 60 and fail, 74
  // give 61 and pass. Tiles beyond the edge still count in the 121, so in a map corner no class
  // may reach it. At most one class can pass, so the order does not matter.
  for (int32_t k = 0; k < 5; ++k)
    if (classes[k] * 100 / 121 > 60) {
      ground = k;
      break;
    }
  // With base 11000, 10 mountain tiles against 4 of water, and 90 grass tiles, the result is
  // 11102.
  FFightGround = static_cast<uint16_t>(code + ground);
}
