/*
 * Seeds the goods-table target: a flags byte whose low bit says the file is present, then the file
 * as a part.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/ZoneGoodsWriter.h"

FUZZ_SEEDS(zone_goods) {
  const std::string whole = fixtures::WriteZoneGoods({{0, 28007, 1, 150}, {1, 0, 0, 0}, {5, 20101, 200, -3}});
  seeds.Add("whole", std::string(1, '\1') + fuzz::Part(whole));
  seeds.Add("short", std::string(1, '\1') + fuzz::Part(whole.substr(0, 96 * 6 + 40)));
  seeds.Add("missing", std::string(1, '\0') + fuzz::Part(""));
  std::vector<fixtures::TZoneGoodSpec> many;
  // 300 records with an item number, past the 255 goods kept.
  for (int i = 0; i < 300; ++i) many.push_back({i, static_cast<uint16_t>(1000 + i), 0, i});
  seeds.Add("many", std::string(1, '\1') + fuzz::Part(fixtures::WriteZoneGoods(many)));
}
