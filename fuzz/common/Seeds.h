#pragma once
// The seed corpora: each target's Seeds.cpp registers a writer that builds valid
// inputs of its format with the fixture writers (tools/fixtures), and fuzz_seeds writes
// them at build time, one folder per target. Nothing of any game data is used.
#include <string>
#include <utility>
#include <vector>

namespace fuzz {

class TSeeds {
 public:
  void Add(std::string name, std::string bytes) { FSeeds.emplace_back(std::move(name), std::move(bytes)); }
  const std::vector<std::pair<std::string, std::string>>& All() const { return FSeeds; }

 private:
  std::vector<std::pair<std::string, std::string>> FSeeds;
};

using TSeedWriter = void (*)(TSeeds&);
struct TSeedTarget {
  const char* Name;
  TSeedWriter Write;
};
std::vector<TSeedTarget>& SeedTargets();

struct TSeedRegistration {
  TSeedRegistration(const char* name, TSeedWriter write) { SeedTargets().push_back({name, write}); }
};

}  // namespace fuzz

// FUZZ_SEEDS(target) { seeds.Add("name", bytes); ... }
#define FUZZ_SEEDS(target) \
  static void WriteSeeds_##target(::fuzz::TSeeds& seeds); \
  static const ::fuzz::TSeedRegistration kSeedRegistration_##target(#target, &WriteSeeds_##target); \
  static void WriteSeeds_##target(::fuzz::TSeeds& seeds)
