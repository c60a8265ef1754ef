/*
 * Seeds for the tile map: each joins a flags byte, a map, a sea mask, the component tables and a
 * walk, in the order the target reads them.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/TileMapWriter.h"

namespace {

// The walk: a start point and steps in every direction.
std::string TileWalk(uint32_t x, uint32_t y) {
  // After the start point, each step holds two 16-bit moves, then a byte each for the fight
  // ground, the rescue point and the choice to draw.
  std::string w = fuzz::U32(x) + fuzz::U32(y);
  for (int i = 0; i < 40; ++i) w += fuzz::U16(static_cast<uint16_t>(i * 7)) + fuzz::U16(static_cast<uint16_t>(i * 13)) + std::string{static_cast<char>(i % 3), static_cast<char>(i % 7), static_cast<char>(i)};
  return w;
}

// The unpacked map without its walk mask (a cut mask reads as clear), plus a few cells.
std::string Unpacked(const fixtures::TTileMapSpec& m) {
  // The mask ends the built data, so it is cut from the back; the 64 filler bytes then stand where
  // its first bytes were.
  std::string b = fixtures::BuildTileMapData(m);
  return b.substr(0, b.size() - fixtures::kWalkMaskBytes) + std::string(64, '\x5A');
}

}  // namespace

FUZZ_SEEDS(tile_map) {
  fixtures::TTileMapSpec m(12, 9);
  m.Fill(0, 0, 11, 8, 0, 44);
  m.Fill(3, 3, 6, 5, 0, 80);
  m.Layer(2, 1, 1) = 1;
  m.Layer(3, 1, 3) = 4;
  m.Layer(1, 2, 4) = 49;
  // Component 3290 is not in the table built below, which holds only 5 and 7, so this list names
  // one without a record.
  m.Lists[0] = {{5, 1, 1}, {3290, 2, 2}};
  m.Lists[1] = {{5, 3, 3}};
  m.Lists[2] = {{5, 0, 0}, {7, 11, 8}};
  m.Lists[3] = {{5, 4, 3}};
  m.BlockTile(2, 2);
  std::string sea = fixtures::EmptySeaMask();
  fixtures::SetSeaTile(sea, 4, 4);
  fixtures::SetSeaTile(sea, 0, 0);
  const fixtures::TComponentTable coms = fixtures::BuildComponentTable({{5, "box.bmp", 48, 48, 5, 10}, {7, "tree.bmp", 96, 144, 20, 120, 0, 4, 1}});
  const std::string tail = fuzz::Part(sea) + fuzz::Part(coms.Index) + fuzz::Part(coms.Pak);
  seeds.Add("small", std::string(1, '\0') + fuzz::Part(Unpacked(m)) + tail + TileWalk(200, 150));
  // Flag 1 makes the target take the entry as it is, already packed, and this map keeps the walk
  // mask that Unpacked cuts off.
  seeds.Add("packed", std::string(1, '\1') + fuzz::Part(fixtures::BuildTileMapEntry(m)) + tail + TileWalk(500, 400));
  fixtures::TTileMapSpec wide(640, 2);
  wide.Fill(0, 0, 639, 1, 0, 18);
  // 640 columns is the most the target allows.
  seeds.Add("widest", std::string(1, '\0') + fuzz::Part(Unpacked(wide)) + fuzz::Part(sea) + fuzz::U16(0) + fuzz::U16(0) + TileWalk(30000, 40));
  seeds.Add("empty", std::string(1, '\0'));
}
