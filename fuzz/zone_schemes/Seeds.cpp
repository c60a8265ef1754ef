#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "features/orgs/ZoneSchemes.h"

FUZZ_SEEDS(zone_schemes) {
  // A whole file with two named schemes, one of them holding an entry off the grid and
  // a model out of range; the same cut inside the names and inside a scheme; a name
  // whose length byte is too large; nothing at all.
  TZoneSchemes s;
  s.SetName(0, 0, "东墙");
  s.SetEntries(0, 0, {{0, 98, 120, 110}, {0, 98, 121, 110}, {0, 100, 130, 112}});
  s.SetName(3, 3, std::string(32, 'a'));
  s.SetEntries(3, 3, {{0, 99, 300, 5}, {0, 163, 1, 1}, {0, 1, 0, 299}});
  std::string file = s.Bytes();
  seeds.Add("whole", file);
  seeds.Add("cut_in_names", file.substr(0, 1000));
  seeds.Add("cut_in_scheme", file.substr(0, TZoneSchemes::ContentOffset(0, 0) + 13));
  file[TZoneSchemes::NameOffset(1, 0)] = static_cast<char>(255);
  seeds.Add("long_name", file.substr(0, TZoneSchemes::kNamesBytes));
  seeds.Add("empty", "");
}
