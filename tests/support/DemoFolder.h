#pragma once
// The demo game folder that the whole-client tests start from. Writing it takes seconds
// under the sanitizers (pictures encoded, fonts, tables and the tile world made), and
// every such test needs a folder of its own (the client writes its settings and logs
// into it, and tests change or remove its files): the folder is written once a
// process, and each test gets a copy of it. The character archives are mostly padding;
// the copy leaves their zero blocks as holes, as the writer did.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <string_view>

#include "fixtures/DemoGame.h"
#include "support/ProcessId.h"

namespace demo_folder {

using ::ProcessId;

// Copies the folder tree From into To (which may exist); a block of zeros is skipped,
// and the file's length set at the end, so sparse files stay sparse.
inline bool CopyTree(const std::filesystem::path& From, const std::filesystem::path& To, std::string& why) {
  namespace fs = std::filesystem;
  constexpr size_t kBlock = 1 << 16;
  static const std::array<char, kBlock> zeros{};
  std::array<char, kBlock> block;
  std::error_code ec;
  fs::create_directories(To, ec);
  for (fs::recursive_directory_iterator it(From, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path target = To / fs::relative(it->path(), From);
    if (it->is_directory()) {
      fs::create_directories(target, ec);
      continue;
    }
    std::ifstream in(it->path(), std::ios::binary);
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    if (!in || !out) {
      why = "cannot copy " + it->path().string() + " to " + target.string();
      return false;
    }
    while (in.read(block.data(), kBlock) || in.gcount() > 0) {
      const auto n = static_cast<size_t>(in.gcount());
      if (n == kBlock && std::memcmp(block.data(), zeros.data(), kBlock) == 0)
        out.seekp(static_cast<std::streamoff>(kBlock), std::ios::cur);
      else
        out.write(block.data(), static_cast<std::streamsize>(n));
    }
    out.close();
    fs::resize_file(target, it->file_size(), ec);
    if (!out || ec) {
      why = "cannot write " + target.string();
      return false;
    }
  }
  if (ec) why = "cannot read " + From.string() + ": " + ec.message();
  return !ec;
}

// A master folder's name carries the id of the process that wrote it. A process that
// died before its exit handlers (a sanitizer abort, a killed test) leaves its master
// behind, some hundred megabytes each: the next process removes those whose writer is
// gone, and no other, since parallel tests keep theirs in use.
inline constexpr std::string_view kMasterPrefix = "wb_demo_master_";

inline void SweepOrphanMasters(const std::filesystem::path& Temp) {
  namespace fs = std::filesystem;
  std::error_code ec;
  for (fs::directory_iterator it(Temp, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.rfind(kMasterPrefix, 0) != 0) continue;
    const std::string rest = name.substr(kMasterPrefix.size());
    const size_t cut = rest.find('_');
    if (cut == 0 || cut == std::string::npos || rest.find_first_not_of("0123456789") != cut) continue;
    std::error_code alive;
    if (fs::exists(fs::path("/proc") / rest.substr(0, cut), alive) || alive) continue;
    std::error_code gone;
    fs::remove_all(it->path(), gone);
  }
}

// The folder written once, removed when the process ends.
struct TMaster {
  std::filesystem::path Path;
  std::string Why;
  bool Written = false;
  TMaster() {
    const auto temp = std::filesystem::temp_directory_path();
    SweepOrphanMasters(temp);
    std::random_device rd;
    Path = temp / (std::string(kMasterPrefix) + ProcessId() + "_" + std::to_string(rd()));
    Written = fixtures::WriteDemoGame(Path.string(), Why);
  }
  ~TMaster() {
    std::error_code ec;
    std::filesystem::remove_all(Path, ec);
  }
};

}  // namespace demo_folder

// The demo game folder (fixtures::WriteDemoGame) in Folder.
inline bool CopyDemoGame(const std::string& Folder, std::string& why) {
  static const auto master = std::make_unique<demo_folder::TMaster>();
  if (!master->Written) {
    why = master->Why;
    return false;
  }
  return demo_folder::CopyTree(master->Path, Folder, why);
}
