#include <string>

#include "common/Seeds.h"
#include "fixtures/ShipTableWriter.h"

FUZZ_SEEDS(npc_ships) {
  const std::string file = fixtures::WriteNpcShipFile(fixtures::DemoNpcShips());
  seeds.Add("demo", file);
  seeds.Add("cut", file.substr(0, file.size() - 5));
  std::string many;
  while (many.size() < 31 * 502) many += file;
  seeds.Add("past_500", many);
}
