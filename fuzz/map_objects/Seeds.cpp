#include <string>
#include <vector>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/EventObjectWriter.h"

FUZZ_SEEDS(map_objects) {
  std::vector<fixtures::TEventObjectSpec> objects(4);
  objects[0].Slot = 2, objects[0].Type = 1, objects[0].Code = 1;
  objects[1].Slot = 9, objects[1].Type = 1, objects[1].Code = 3;
  objects[2].Slot = 4, objects[2].Type = 3, objects[2].Code = 77;
  objects[3].Slot = 5, objects[3].Type = 0;
  seeds.Add("village", fixtures::BuildEventObjectData("village map", objects));
  seeds.Add("scene", fixtures::BuildEventObjectData("village MAP", objects));
  seeds.Add("many", fixtures::BuildEventObjectData("x map", std::vector<fixtures::TEventObjectSpec>(900)));
  seeds.Add("empty", std::string());
  objects[2].Width = 96, objects[2].Height = 48, objects[2].RequirementA = {23, 0, 50};
  objects[2].RequirementB = {61, 3, -1};
  objects[3].Width = objects[3].Height = 96, objects[3].Events = {0, 1, 2};
  seeds.Add("requirements", fixtures::BuildEventObjectData("meadow map", objects));
  // Anchor cells whose pixel does not fit 32 bits, both ways.
  objects[0].X = 0x7FFFFFFF, objects[0].Y = 44'739'243;
  objects[1].X = -0x7FFFFFFF - 1, objects[1].Y = -44'739'243;
  seeds.Add("far-anchors", fixtures::BuildEventObjectData("meadow map", objects));
}
