#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/KFNameWriter.h"

FUZZ_SEEDS(art_names) {
  // Looked up: a standard art, one of its moves, a special move and a self-made art.
  const std::string ids = fuzz::U32(3202) + fuzz::U32(320201) + fuzz::U32(550101) + fuzz::U32(12030);
  const std::string demo = fixtures::BuildKFNameFile(fixtures::DemoArtNames());
  seeds.Add("demo", std::string(1, '\1') + fuzz::Part(demo) + ids);
  seeds.Add("short", std::string(1, '\1') + fuzz::Part(fixtures::BuildKFNameFile(fixtures::DemoArtNames(), 9)) + ids);
  seeds.Add("cut", std::string(1, '\1') + fuzz::Part(demo.substr(0, demo.size() - 7)) + ids);
  seeds.Add("long_name",
            std::string(1, '\1') + fuzz::Part(fixtures::BuildKFNameFile({{3202, std::string(30, 'x'), 255}})) + ids);
  seeds.Add("missing", std::string(1, '\0') + fuzz::Part("") + ids);
}
