/*
 * Packs a map number, a day tick and the three cart files into inputs: a demo set whole, cut short
 * or left empty, and a ferry case with coinciding path points.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/CartFileWriter.h"

namespace {
std::string Input(uint16_t map, uint16_t tick, const std::string& s, const std::string& r, const std::string& p) {
  // Low byte first, so map 1000 becomes E8 03. The braces list four characters, which keeps zero
  // bytes in the string.
  const std::string head{static_cast<char>(map), static_cast<char>(map >> 8), static_cast<char>(tick),
                         static_cast<char>(tick >> 8)};
  return head + fuzz::Part(s) + fuzz::Part(r) + fuzz::Part(p);
}
}  // namespace

FUZZ_SEEDS(cart_files) {
  const fixtures::TDemoCartFiles demo = fixtures::BuildDemoCartFiles(1000);
  seeds.Add("demo", Input(1000, 30, demo.Stations, demo.Routes, demo.Paths));
  seeds.Add("demo_elsewhere", Input(9351, 300, demo.Stations, demo.Routes, demo.Paths));
  // Equal points (steps of no length) and a ferry timetable on map 9804.
  fixtures::TCartRouteSpec ferry;
  ferry.Stations = {{14, 0, 0}, {16, 200, 210}, {14, 400, 0}};
  ferry.Stops = {{9804, 100, 10, 10}};
  // The last path runs between opposite corners of the 16-bit grid, the longest step its
  // coordinates allow.
  const std::string paths = fixtures::BuildCartPaths({{5, 1, {{5, 5}, {5, 5}, {9, 9}, {9, 9}}},
                                                      {1, 1, {{440, 600}, {440, 600}}},
                                                      {5, 2, {{0, 0}, {65535, 65535}}}});
  // Four empty routes put the ferry fifth, matching the 5 that leads two of the path entries.
  seeds.Add("ferry", Input(9804, 300, demo.Stations, fixtures::BuildCartRoutes({{}, {}, {}, {}, ferry}), paths));
  seeds.Add("cut", Input(1000, 0, demo.Stations.substr(0, 30), demo.Routes.substr(0, 600), demo.Paths.substr(0, 300)));
  seeds.Add("empty", Input(0, 0, "", "", ""));
}
