/*
 * Writes whole and cut route files as starting inputs, each led by a byte whose parity picks the
 * reader: even for lines, odd for city rows.
 */
#include <string>

#include "common/Seeds.h"
#include "fixtures/ChildRouteWriter.h"

FUZZ_SEEDS(child_routes) {
  const std::string lines = WriteChildLineFile({StraightLine(4, 6000, 2800, 100, 100, 130, 0),
                                                StraightLine(1, 9852, 10701, 50, 60, 3, 4)});
  seeds.Add("lines", std::string(1, '\0') + lines);
  seeds.Add("lines_cut", std::string(1, '\0') + lines.substr(0, lines.size() - 30));
  const std::string city = WriteCityChildFile({{{10701, 100, 100}, {10701, 229, 100}, {10702, 9, 9}}, {{1300, 5, 5}}});
  seeds.Add("city", std::string(1, '\1') + city);
  seeds.Add("city_cut", std::string(1, '\1') + city.substr(0, 900));
}
