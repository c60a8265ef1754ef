#pragma once
// A fresh folder under the system's temporary folder for one test, removed with
// everything in it afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "platform/Files.h"
#include "platform/Paths.h"

class TTempFolder {
 public:
  TTempFolder() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::random_device rd;
    std::ostringstream name;
    name << "wb_" << (info ? info->name() : "test") << "_" << std::hex << rd() << rd();
    FPath = std::filesystem::temp_directory_path() / name.str();
    std::filesystem::create_directories(FPath);
  }
  // Also makes the folder the current one until the end of the test (the logs and the
  // tuning settings live relative to the current folder).
  struct Enter {};
  explicit TTempFolder(Enter) : TTempFolder() {
    FOldCwd = std::filesystem::current_path();
    std::filesystem::current_path(FPath);
    ClearPathCache();
  }
  ~TTempFolder() {
    std::error_code ec;
    if (!FOldCwd.empty()) {
      std::filesystem::current_path(FOldCwd, ec);
      ClearPathCache();
    }
    std::filesystem::remove_all(FPath, ec);
  }
  TTempFolder(const TTempFolder&) = delete;
  TTempFolder& operator=(const TTempFolder&) = delete;

  // The real path of a POSIX-relative name inside the folder.
  std::string Real(const std::string& rel = "") const { return rel.empty() ? FPath.string() : (FPath / rel).string(); }
  // A client-style name: the folder in client style, then `rel` as the client spells it.
  std::string Client(const std::string& rel = "") const { return ToClientPath(FPath.string()) + "\\" + rel; }

  // Creates a file (and its folders) behind the resolver's back.
  void Put(const std::string& rel, const std::string& bytes = "") const {
    const auto p = FPath / rel;
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::string Get(const std::string& rel) const {
    std::ifstream in(FPath / rel, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  bool Exists(const std::string& rel) const { return std::filesystem::exists(FPath / rel); }

 private:
  std::filesystem::path FPath;
  std::filesystem::path FOldCwd;
};

// The bytes of a file the client names (through the client's own resolver); "" when
// it cannot be read.
inline std::string Slurp(const std::string& clientName) {
  std::string data;
  ReadWholeFile(clientName, data);
  return data;
}
