/*
 * Packs a small picture archive, a random table and a draw script in the order the target reads
 * them, varying the table's length against its 256-byte records.
 */
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/MrgWriter.h"
#include "fixtures/PictureWriter.h"

FUZZ_SEEDS(battle_sheets) {
  // "Chip2" and "Bar1" for the life bars, a keyed sheet of four cells and a monster.
  std::vector<uint8_t> cells(40 * 20, 1);
  for (size_t i = 0; i < cells.size(); i += 7) cells[i] = 0;
  const std::string archive = fixtures::BuildMrg(
      {{"Chip2", fixtures::BuildRle8Picture(840, 20, 0, 0, {0, 0xF800}, std::vector<uint8_t>(840 * 20, 1))},
       {"Bar1", fixtures::BuildRle8Picture(46, 19, 0, 0, {0x07E0}, std::vector<uint8_t>(46 * 19, 0))},
       {"Table2", fixtures::BuildRle8Picture(40, 20, 0, 0, {0, 0x1234}, cells)},
       {"Taco", fixtures::BuildRle8Picture(40, 20, 0, 0, {0, 0x4321}, cells)}});
  // Draws: a cell of "Table2" (slot 1) in every blend kind, then life bars.
  std::string draws;
  // Kinds are stored raised by 2 because the target's range starts at -2: 2 stands for kind 0 and
  // 14 for kind 12.
  for (int kind = 0; kind <= 12; ++kind)
    draws += std::string{1, 1} + fuzz::U32(3) + fuzz::U32(5) + fuzz::U32(static_cast<uint32_t>(kind + 2)) +
             std::string{1} + fuzz::U32(160) + fuzz::U32(150) + fuzz::U32(15) + fuzz::U32(15) + fuzz::U32(0) +
             fuzz::U32(0);
  draws += std::string{0} + fuzz::U32(3500) + fuzz::U32(1750) + std::string{2} + fuzz::U32(300) + fuzz::U32(300);
  // 0xFFFFFFFF is read as the signed value -1, for which the bar's length must still lie in 0..35.
  draws += std::string{0} + fuzz::U32(17) + fuzz::U32(0xFFFFFFFF) + std::string{0} + fuzz::U32(320) + fuzz::U32(320);
  // Of 300 table bytes only the first 256 form a whole record; the other 44 must leave the table's
  // old bytes in place.
  seeds.Add("sheets", fuzz::Part(archive) + fuzz::Part(std::string(300, '\x11')) + draws);
  seeds.Add("full_table", fuzz::Part(archive) + fuzz::Part(std::string(65'536 + 100, '\x22')) + draws);
  seeds.Add("nothing", fuzz::Part("") + fuzz::Part(""));
}
