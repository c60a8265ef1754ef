#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/SimulateFileWriter.h"

FUZZ_SEEDS(sect_help_pages) {
  // The demo's pages; a count that promises more pages than follow; a page cut short;
  // a count alone; nothing.
  const std::vector<fixtures::TSimulatePageSpec> demo = fixtures::DemoSimulatePages();
  const std::string file = fixtures::BuildSimulateFile(demo);
  seeds.Add("demo", file);
  seeds.Add("promises_more", fixtures::BuildSimulateFile(demo, 200));
  seeds.Add("cut", file.substr(0, 4 + 1799 + 900));
  seeds.Add("count_only", std::string("\x05\x00\x00\x00", 4));
  seeds.Add("empty", "");
}
