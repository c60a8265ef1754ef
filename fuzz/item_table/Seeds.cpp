/*
 * Writes one four-record item file and one suit-stone file, then combines them whole, shortened or
 * absent behind a flags byte: 1 for Item3, 2 for Item4, 4 for SuitStone.
 */
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/ItemTableWriter.h"

FUZZ_SEEDS(item_table) {
  std::vector<fixtures::TItemSpec> items(4);
  for (size_t i = 0; i < items.size(); ++i) {
    items[i].Name = "item" + std::to_string(i);
    items[i].Number = static_cast<uint16_t>(100 + i % 3);
    items[i].Description = std::string(40, 'd');
    items[i].EquipPictureKey = "gd071";
    items[i].Price = 1000u * static_cast<uint32_t>(i);
  }
  // The index prefers a named record, so a number with only nameless records must lead to the
  // first of them.
  items[2].Name = "";
  // The target expects handling class 4 for this number once unscrambled.
  items[3].Number = 58276;
  const std::string file = fixtures::BuildItemFile(items, true);
  fixtures::TSuitStoneSpec stone;
  stone.StoneNumber = 7;
  fixtures::TSuitStoneSpec end;
  const std::string stones = fixtures::BuildSuitStoneFile({stone, stone, end, stone});
  // Dropping the first 566-byte record still repeats the other three numbers across both files, so
  // the index has to choose.
  seeds.Add("all", std::string(1, '\7') + fuzz::Part(file) + fuzz::Part(file.substr(566)) + fuzz::Part(stones));
  // 100 bytes hold one whole 65-byte stone record and 35 bytes of the next.
  seeds.Add("first_only", std::string(1, '\5') + fuzz::Part(file) + fuzz::Part("") + fuzz::Part(stones.substr(0, 100)));
  seeds.Add("second_only", std::string(1, '\2') + fuzz::Part("") + fuzz::Part(file + "tail") + fuzz::Part(""));
  seeds.Add("none", std::string(1, '\0') + fuzz::Part("") + fuzz::Part("") + fuzz::Part(""));
}
