// mrgpack FOLDER ARCHIVE: packs every file directly inside FOLDER into one .mrg
// archive, each under its file name.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "fixtures/MrgWriter.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mrgpack FOLDER ARCHIVE\n");
    return 2;
  }
  std::vector<fixtures::TMrgEntry> entries;
  std::error_code ec;
  for (const auto& item : std::filesystem::directory_iterator(argv[1], ec)) {
    if (!item.is_regular_file()) continue;
    std::ifstream f(item.path(), std::ios::binary);
    std::ostringstream data;
    data << f.rdbuf();
    entries.push_back({item.path().filename().string(), data.str()});
  }
  if (ec) {
    std::fprintf(stderr, "mrgpack: cannot list %s: %s\n", argv[1], ec.message().c_str());
    return 1;
  }
  try {
    if (!fixtures::WriteMrg(argv[2], std::move(entries))) {
      std::fprintf(stderr, "mrgpack: cannot write %s\n", argv[2]);
      return 1;
    }
  } catch (const std::invalid_argument& e) {
    std::fprintf(stderr, "mrgpack: %s\n", e.what());
    return 1;
  }
  return 0;
}
