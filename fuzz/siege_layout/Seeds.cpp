#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"

FUZZ_SEEDS(siege_layout) {
  // Walls joined in a line, a gate, an arrow tower, a record cut short.
  std::string file;
  for (char c = 20; c < 26; ++c) file += std::string{1, c, 50, 0};
  file += std::string{78, 60, 70, 0} + std::string{100, 40, 60, 0} + std::string{2, 30, 30, 0};
  seeds.Add("walls", file);
  seeds.Add("cut", file.substr(0, file.size() - 2));
  seeds.Add("edge_cells", std::string{5, static_cast<char>(255), static_cast<char>(255), 0, 5, 0, 0, 0});
  seeds.Add("empty", "");
}
