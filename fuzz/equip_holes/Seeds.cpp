/*
 * Builds equipment-hole inputs: the table as a part, then two-byte numbers to look up.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/EquipBookWriter.h"

FUZZ_SEEDS(equip_holes) {
  const std::string demo = fixtures::DemoEquipHoleFile();
  // The target reads these low byte first, as 0x2BAA and 4; the explicit length keeps the zero
  // byte.
  seeds.Add("demo", fuzz::Part(demo) + fuzz::Part(std::string("\xAA\x2B", 2)) + fuzz::Part(std::string("\x04\x00", 2)));
  seeds.Add("cut", fuzz::Part(demo.substr(0, demo.size() - 3)) + fuzz::Part(std::string("\xAA\x2B", 2)));
  seeds.Add("trailing", fuzz::Part(demo + "x") + fuzz::Part(std::string("\x04\x00", 2)));
  seeds.Add("too_many_stones", fuzz::Part(std::string("EQH1\x00\x00\xF5\x01", 8)));
}
