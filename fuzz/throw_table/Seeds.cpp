/*
 * Seeds for the throw table: the demo file whole, cut inside its fourth row, and with five rows
 * appended, plus one row with damaged cells.
 */
#include <string>

#include "common/Seeds.h"
#include "fixtures/ThrowTableWriter.h"

FUZZ_SEEDS(throw_table) {
  const std::string file = fixtures::WriteThrowTableFile(fixtures::DemoThrowTable());
  seeds.Add("demo", file);
  seeds.Add("short_last_row", file.substr(0, 124 * 3 + 50));
  std::string bad = fixtures::WriteThrowRow(fixtures::RisingThrowRow(100, 10));
  // Each replacement is as long as what it overwrites, so the row keeps its length and only its
  // cells change.
  bad.replace(0, 3, "x1 ");
  bad.replace(4, 3, "\t7\n");
  seeds.Add("bad_cells", bad);
  seeds.Add("past_360", file + file.substr(0, 124 * 5));
}
