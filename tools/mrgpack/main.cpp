// mrgpack FOLDER ARCHIVE: packs every file directly inside FOLDER into one .mrg
// archive, each under its file name. The names are sorted with the comparison the
// client's archive reader looks them up with (CompareText), so every entry is found.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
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
    // A file that cannot be read must not become an empty entry.
    std::error_code sizeEc;
    const auto size = std::filesystem::file_size(item.path(), sizeEc);
    std::ifstream f(item.path(), std::ios::binary);
    std::string data(sizeEc ? 0 : static_cast<size_t>(size), '\0');
    if (sizeEc || !f || !f.read(data.data(), static_cast<std::streamsize>(data.size()))) {
      std::fprintf(stderr, "mrgpack: cannot read %s\n", item.path().string().c_str());
      return 1;
    }
    entries.push_back({item.path().filename().string(), std::move(data)});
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
  } catch (const std::exception& e) {
    std::fprintf(stderr, "mrgpack: %s\n", e.what());
    return 1;
  }
  return 0;
}
