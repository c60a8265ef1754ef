/*
 * Writes ship part files for the table's loader: one whole, one cut, two with a false count and
 * one that repeats a part.
 */
#include <string>

#include "common/Seeds.h"
#include "fixtures/ShipTableWriter.h"

FUZZ_SEEDS(ship_items) {
  const auto parts = fixtures::DemoShipItems();
  const std::string file = fixtures::WriteShipItemFile(parts);
  seeds.Add("demo", file);
  seeds.Add("cut", file.substr(0, file.size() - 30));
  seeds.Add("count_negative", fixtures::WriteShipItemFile(parts, -1));
  seeds.Add("count_huge", fixtures::WriteShipItemFile(parts, 2147483647));
  // The code of parts[3] then stands first at index 0 and last at index 2.
  seeds.Add("twice", fixtures::WriteShipItemFile({parts[3], parts[0], parts[3]}));
}
