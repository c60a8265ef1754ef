// fuzz_seeds FOLDER: writes every target's seed corpus into FOLDER/<target>/, replacing
// what was there, so that a seed dropped from a writer does not linger.
#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/Seeds.h"

namespace fuzz {
std::vector<TSeedTarget>& SeedTargets() {
  static std::vector<TSeedTarget> targets;
  return targets;
}
}  // namespace fuzz

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  if (argc != 2) {
    std::fprintf(stderr, "usage: fuzz_seeds FOLDER\n");
    return 2;
  }
  const fs::path root(argv[1]);
  for (const fuzz::TSeedTarget& t : fuzz::SeedTargets()) {
    fuzz::TSeeds seeds;
    t.Write(seeds);
    const fs::path dir = root / t.Name;
    std::error_code ec;
    fs::remove_all(dir, ec);
    fs::create_directories(dir, ec);
    if (ec || seeds.All().empty()) {
      std::fprintf(stderr, "%s: %s\n", dir.c_str(), ec ? ec.message().c_str() : "no seeds");
      return 1;
    }
    for (const auto& [name, bytes] : seeds.All()) {
      std::ofstream out(dir / name, std::ios::binary);
      out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
      if (!out) {
        std::fprintf(stderr, "cannot write %s\n", (dir / name).c_str());
        return 1;
      }
    }
  }
  return 0;
}
