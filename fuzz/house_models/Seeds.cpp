/*
 * Feeds the model pack reader a demo pack, two cut ones, two with overstated counts and an empty
 * one.
 */
#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/DemoHouse.h"

FUZZ_SEEDS(house_models) {
  const std::string demo = fixtures::BuildModelDefinitions(fixtures::DemoHouseModels());
  seeds.Add("demo", demo);
  seeds.Add("cut", demo.substr(0, demo.size() - 7));
  seeds.Add("size_table_cut", demo.substr(0, 9));
  // Two parts are listed but 200 declared, well above the 51 a model may hold.
  fixtures::THouseModel claims{0, 2, 2, {{443, 0, 0}, {444, 1, 1}}, 200};
  seeds.Add("claims_more_parts", fixtures::BuildModelDefinitions({claims}));
  seeds.Add("declares_more", fixtures::BuildModelDefinitions({claims, claims}, 2'000));
  seeds.Add("empty", "");
}
