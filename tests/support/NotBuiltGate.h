#pragma once
// What a whole-client road may reach of the register of places not built: the lines
// "- `area`: what" of docs/limits.md's section "## Not built on the demo's roads", as
// "area: what", and the places a run reached since a mark, so that a road's fixture
// fails on any place the document does not list or whose area is no folder of src/.
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/util/NotBuilt.h"

inline std::string NotBuiltSourceRoot() {
  const char* root = std::getenv("WB_TEST_SOURCE_DIR");
  return root ? root : ".";
}

inline std::set<std::string> NotBuiltAllowedOnTheRoads(bool& Found) {
  std::ifstream limits(NotBuiltSourceRoot() + "/docs/limits.md");
  Found = limits.good();
  std::set<std::string> allowed;
  bool inSection = false;
  for (std::string line; std::getline(limits, line);) {
    if (line.rfind("## ", 0) == 0) inSection = line == "## Not built on the demo's roads";
    if (!inSection || line.rfind("- `", 0) != 0) continue;
    const size_t close = line.find("`: ", 3);
    if (close != std::string::npos) allowed.insert(line.substr(3, close - 3) + ": " + line.substr(close + 3));
  }
  return allowed;
}

// Whether Area names a folder under src/, as every place's area must.
inline bool NotBuiltAreaIsAFolder(const std::string& Area) {
  std::error_code failed;
  return !Area.empty() && std::filesystem::is_directory(NotBuiltSourceRoot() + "/src/" + Area, failed);
}

// The register's call counts as they stand, to tell later which places a run reached.
class TNotBuiltMark {
 public:
  TNotBuiltMark() {
    for (const TNotBuiltSite& s : NotBuiltSites()) FCalls[{s.Area, s.What}] = s.Calls;
  }
  // The places called since the mark.
  std::vector<TNotBuiltSite> ReachedSince() const {
    std::vector<TNotBuiltSite> reached;
    for (const TNotBuiltSite& s : NotBuiltSites()) {
      const auto at = FCalls.find({s.Area, s.What});
      if (at == FCalls.end() || at->second < s.Calls) reached.push_back(s);
    }
    return reached;
  }

 private:
  std::map<std::pair<std::string, std::string>, uint64_t> FCalls;
};
