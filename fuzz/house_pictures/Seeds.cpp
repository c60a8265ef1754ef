/*
 * Feeds the picture property reader packs of 9-byte records, including a stray tail, too many
 * records and none.
 */
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/DemoHouse.h"

FUZZ_SEEDS(house_pictures) {
  const std::string demo = fixtures::BuildPictureProperties(fixtures::DemoHousePictureRecords());
  seeds.Add("demo", demo);
  seeds.Add("odd_length", demo + "xy");
  seeds.Add("plinths", fixtures::BuildPictureProperties({{113, 0, 2, 239}, {219, 2, 255, 250}, {0, 1, 0, 0}}));
  std::vector<fixtures::THousePicture> many(2'010);
  // The largest number is 2009 * 31 = 62279, which fits 16 bits, so no picture number repeats.
  for (size_t i = 0; i < many.size(); ++i) many[i] = {static_cast<uint16_t>(i * 31), static_cast<uint8_t>(i % 3), 0, 0};
  seeds.Add("too_many", fixtures::BuildPictureProperties(many));
  seeds.Add("empty", "");
}
