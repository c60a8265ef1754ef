/*
 * Gives the page-file target a whole file with three filled slots, an empty one, the first 1,000
 * bytes of the former and one whose 77 exceeds the 50 pages.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/CharacterFiles.h"

FUZZ_SEEDS(item_bar_pages) {
  const std::string pages = fixtures::ItemBarFile(
      3, {{1, 0, 10002, 0, 10, 1, 0, 0, 1}, {3, 7, 44051, 0x8001, 1, 1, 514, 1, 3}, {50, 4, 10004, 7, 2, 1, 12, 1, 50}});
  seeds.Add("three_slots", pages);
  seeds.Add("empty", fixtures::ItemBarFile(1, {}));
  seeds.Add("cut", pages.substr(0, 1000));
  seeds.Add("bad_values", fixtures::ItemBarFile(77, {{9, 1, 10002, 0, 1, 1, 999, 1, 0}}));
}
