/*
 * Builds inputs that share one list of id and level pairs behind different table files: whole,
 * cut, with duplicate ids, without a whole count, and absent. Each starts with the flag byte that
 * says whether the file is present.
 */
#include <string>

#include "common/FuzzTarget.h"
#include "common/Seeds.h"
#include "fixtures/KFAtrWriter.h"

FUZZ_SEEDS(art_attributes) {
  // Looked up at a level: a standard art, one of its moves, a special move, a
  // self-made art and a negative id.
  const std::string ids = fuzz::U32(1022) + fuzz::U32(95) + fuzz::U32(133501) + fuzz::U32(60) +
                          fuzz::U32(552201) + fuzz::U32(1) + fuzz::U32(10023) + fuzz::U32(3) +
                          fuzz::U32(static_cast<uint32_t>(-1203)) + fuzz::U32(static_cast<uint32_t>(-4));
  const std::string demo = fixtures::BuildKFAtrFile(fixtures::DemoAtrRecords());
  seeds.Add("demo", std::string(1, '\1') + fuzz::Part(demo) + ids);
  seeds.Add("short", std::string(1, '\1') + fuzz::Part(fixtures::BuildKFAtrFile(fixtures::DemoAtrRecords(), 90)) + ids);
  seeds.Add("cut", std::string(1, '\1') + fuzz::Part(demo.substr(0, demo.size() - 30)) + ids);
  // Both records carry id 1022, so a lookup must answer with ArtClass 1, the first one.
  seeds.Add("duplicates", std::string(1, '\1') +
                              fuzz::Part(fixtures::BuildKFAtrFile({{.Id = 1022, .ArtClass = 1}, {.Id = 1022, .ArtClass = 2}})) +
                              ids);
  seeds.Add("count_cut", std::string(1, '\1') + fuzz::Part(std::string(1, '\7')) + ids);
  seeds.Add("missing", std::string(1, '\0') + fuzz::Part("") + ids);
}
